#pragma once
// How an edited hall or team list from the setup windows reaches the tournament: unchanged lists
// are left alone; otherwise the structure protection decides whether the change is refused,
// applied, or applied after the schedule's matches are deleted. The main window passes the
// tournament's own schedule, the schedule window its working copy.
#include "model/DatenC.h"

enum class TStammdatenErgebnis {
  Unveraendert,           // the edited list equals the tournament's; nothing done
  Abgelehnt,              // the protection refused (its message is shown); nothing changed
  Uebernommen,            // the edited list replaced the tournament's
  UebernommenSpieleGeloescht  // the schedule's matches were deleted, then the list replaced
};

// On a change that is taken, daten's list takes the edited one and SpeichernS is set.
TStammdatenErgebnis HallenUebernehmen(TDaten& daten, const THallen& bearbeitet, TSpielplan& plan);
TStammdatenErgebnis MannschaftenUebernehmen(TDaten& daten, const TMannschaften& bearbeitet, TSpielplan& plan);
