/*
 * Carries an edited hall or team list into the tournament: compare, ask the protection check, then
 * replace the list and mark the tournament as needing to be saved. Both functions take the same
 * path.
 */
#include "setup/StammdatenUebernahmeC.h"

#include "model/StammdatenSchutzC.h"

namespace {

// Turns the check's number into a result: 2 also empties the plan, 1 accepts, and every other
// number counts as refused.
TStammdatenErgebnis Anwenden(int entscheidung, TSpielplan& plan) {
  if (entscheidung == 2) {
    SpielplanSpieleLoeschen(plan);
    return TStammdatenErgebnis::UebernommenSpieleGeloescht;
  }
  return entscheidung == 1 ? TStammdatenErgebnis::Uebernommen : TStammdatenErgebnis::Abgelehnt;
}

}  // namespace

TStammdatenErgebnis HallenUebernehmen(TDaten& daten, const THallen& bearbeitet, TSpielplan& plan) {
  if (HallenGleich(daten.Hallen, bearbeitet)) return TStammdatenErgebnis::Unveraendert;
  // The check needs the old list beside the edited one, so it runs before Assign.
  const TStammdatenErgebnis e = Anwenden(HallenAenderungPruefen(daten.Hallen, bearbeitet, plan), plan);
  if (e == TStammdatenErgebnis::Abgelehnt) return e;
  daten.Hallen.Assign(bearbeitet);
  daten.SpeichernS = true;
  return e;
}

TStammdatenErgebnis MannschaftenUebernehmen(TDaten& daten, const TMannschaften& bearbeitet, TSpielplan& plan) {
  if (MannschaftenGleich(daten.Mannschaften, bearbeitet)) return TStammdatenErgebnis::Unveraendert;
  const TStammdatenErgebnis e =
      Anwenden(MannschaftenAenderungPruefen(daten.Mannschaften, bearbeitet, plan), plan);
  if (e == TStammdatenErgebnis::Abgelehnt) return e;
  daten.Mannschaften.Assign(bearbeitet);
  daten.SpeichernS = true;
  return e;
}
