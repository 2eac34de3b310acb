#pragma once
// Time and hall planning: places the generated matches of both categories one at a time (a
// greedy list scheduler within the daily windows and the hall rules), pulls them forward into
// gaps, and numbers them in the order of time and hall. All times are whole minutes.
#include "model/DatenC.h"

struct TPlanungsErgebnis {
  bool OkS = true;
  bool FehlerDamenS = false;  // the category whose matches could not all be placed
};

// Places the matches of both lists (men, women) into `plan`, whose match list must be empty,
// using the days, day windows and slot lengths of its PlanEinstellungen and TurniertageAnzahl.
// With `finaleZusammenS` no final or third-place match starts before every other match has
// ended. On failure the matches placed so far stay in `plan`, neither compacted nor renumbered.
TPlanungsErgebnis SpieleEinplanen(TSpielplan& plan, const TMannschaften& mannschaften, const THallen& hallen,
                                  const TSpieleListe& herren, const TSpieleListe& damen, bool finaleZusammenS);
