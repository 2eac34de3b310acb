#pragma once
// The name a screen reader reads for a control or window: on GTK the name of its accessible object
// (ATK); on Windows the name its MSAA object gives, and for a control without a caption of its own
// (edits, lists, combo boxes) the static text right before it, as the screen readers there take it.
#include <string>

class wxWindow;

namespace fenstertest {
std::string VorgelesenerName(wxWindow* w);
}  // namespace fenstertest
