#pragma once
// A slow, literal planner for the tests: every rule of the time and hall planning written out
// the plain way (walk every slot, scan every placed match). The engine's planner must give the
// same schedule on any input.
#include "model/DatenC.h"
#include "model/ZeitplanungC.h"

TPlanungsErgebnis ReferenzEinplanen(TSpielplan& plan, const TMannschaften& mannschaften, const THallen& hallen,
                                    const TSpieleListe& herren, const TSpieleListe& damen, bool finaleZusammenS);

// What the literal planner went through over all its runs, so tests can tell that their cases
// reach the rules they mean to compare.
struct TReferenzZaehler {
  int Verschoben = 0;     // matches moved forward by the compaction
  int OhneLimit = 0;      // choices made only after giving up the day limit
  int Aehnlich = 0;       // choices won by the alike mark
};
extern TReferenzZaehler ReferenzZaehler;
