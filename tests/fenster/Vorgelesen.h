#pragma once
// The name a screen reader reads for a control or window: on GTK the name of its accessible object
// (ATK); on Windows the name its MSAA object gives, and for a control without a caption of its own
// (edits, lists, combo boxes) the static text right before it, as the screen readers there take it.
#include <string>

class wxFrame;
class wxWindow;

namespace fenstertest {
std::string VorgelesenerName(wxWindow* w);
// The frame's status line as a screen reader finds it: an object in the role of a status bar and
// its text; a text in angle brackets says what is missing.
std::string VorgeleseneStatuszeile(wxFrame* f);
}  // namespace fenstertest
