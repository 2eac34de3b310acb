#pragma once
// Structure protection: once a schedule exists, decides whether an edited hall or team list may
// replace the tournament's list unchanged, only after the schedule's matches are deleted (while no
// match data exists), or not at all. Hints and questions go through the long-text dialogs.
#include "model/DatenC.h"

// Results of the decisions.
enum : int { ssaAblehnen = 0, ssaUebernehmen = 1, ssaSpieleLoeschen = 2 };

int HallenAenderungPruefen(const THallen& aktuell, const THallen& bearbeitet, const TSpielplan& plan);
int MannschaftenAenderungPruefen(const TMannschaften& aktuell, const TMannschaften& bearbeitet,
                                 const TSpielplan& plan);
// Removes all matches and table decisions; points, finals flag, days and settings stay.
void SpielplanSpieleLoeschen(TSpielplan& plan);

bool HalleGleich(const THalleRec& a, const THalleRec& b);
bool HallenGleich(const THallen& a, const THallen& b);
bool SpielerGleich(const TSpielerRec& a, const TSpielerRec& b);
bool MannschaftGleich(const TMannschaftRec& a, const TMannschaftRec& b);
bool MannschaftenGleich(const TMannschaften& a, const TMannschaften& b);

bool SpielplanVorhanden(const TSpielplan& plan);
// A table decision, or a match with a result, special course, free-throw data or scorer row.
bool SpieldatenVorhanden(const TSpielplan& plan);
bool HallenStrukturGeaendert(const THallen& aktuell, const THallen& bearbeitet);
bool MannschaftenStrukturGeaendert(const TMannschaften& aktuell, const TMannschaften& bearbeitet);
bool SpielerHatTorschuetzenzeilen(const TSpielplan& plan, int32_t spielerId);
bool TorschuetzeEntfernt(const TMannschaften& aktuell, const TMannschaften& bearbeitet, const TSpielplan& plan);
