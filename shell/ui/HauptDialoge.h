#pragma once
// The windows of other parts that the main window opens, each behind one function so that the main
// window itself stays free of their details. The setup windows (tournament information, halls,
// teams) are opened through setup/ui/SetupFenster.h.
#include <wx/window.h>

#include <cstdint>
#include <functional>

#include "foundation/Schrift.h"

class TDaten;

// The schedule window on a copy of the schedule, starting on the given page (0, 3 or 4);
// sofortSpeichern saves the tournament at once when the window asks for it.
void SpielplanFensterZeigen(wxWindow* besitzer, TDaten& turnier, int startSeite,
                            const std::function<void()>& sofortSpeichern = {});
// The font and colour dialog; true on OK with the chosen values.
bool SchriftDialogZeigen(wxWindow* besitzer, TSchrift& schrift, uint32_t& hintergrund);
