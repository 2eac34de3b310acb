#pragma once
// The windows of other parts that the main window opens, each behind one function so that the main
// window itself stays free of their details.
#include <wx/window.h>

#include <cstdint>

#include "foundation/Schrift.h"

class TDaten;

// The tournament information dialog; unless neuS it starts with the tournament's texts and logo.
// On OK the tournament takes them and is marked modified; true then.
bool TurnierInfoBearbeiten(wxWindow* besitzer, bool neuS, TDaten& turnier);
// The halls and teams windows on a copy of the tournament's list; on OK the structure protection
// decides what reaches the tournament. True when the tournament changed.
bool HallenBearbeiten(wxWindow* besitzer, TDaten& turnier);
bool MannschaftenBearbeiten(wxWindow* besitzer, TDaten& turnier);
// The schedule window on a copy of the schedule, starting on the given page (0, 3 or 4).
void SpielplanFensterZeigen(wxWindow* besitzer, TDaten& turnier, int startSeite);
// The font and colour dialog; true on OK with the chosen values.
bool SchriftDialogZeigen(wxWindow* besitzer, TSchrift& schrift, uint32_t& hintergrund);
// The introduction dialog; true when the user changed the check box (anzeigenS then holds it).
bool EinleitungZeigen(wxWindow* besitzer, bool& anzeigenS);
