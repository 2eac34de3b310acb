#pragma once
// A slow, literal planner for the tests: every rule of the time and hall planning written out
// the plain way (walk every slot, scan every placed match). The engine's planner must give the
// same schedule on any input.
#include "model/DatenC.h"
#include "model/ZeitplanungC.h"

TPlanungsErgebnis ReferenzEinplanen(TSpielplan& plan, const TMannschaften& mannschaften, const THallen& hallen,
                                    const TSpieleListe& herren, const TSpieleListe& damen, bool finaleZusammenS);
