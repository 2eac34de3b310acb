#pragma once
// Placing the controls of the standings and scorer tabs where their layout puts them.
#include <wx/window.h>

#include <algorithm>

#include "foundation/LayoutC.h"

// Places a control at its computed rectangle, never smaller than the toolkit's best size for it:
// GTK cannot draw a check box, radio group, button or choice below that size and complains for
// every drawing when given less. Lists and memos take any size and are placed directly.
inline void SeitenControlSetzen(wxWindow* control, const TRechteck& r) {
  const wxSize best = control->GetBestSize();
  control->SetSize(r.Links, r.Oben, std::max(r.Breite, best.x), std::max(r.Hoehe, best.y));
}
