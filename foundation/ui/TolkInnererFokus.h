#pragma once
// Some native controls hand the focus to an inner part and never tell their wx window (on GTK: the
// button inside a wxChoice). This reports such a focus change for the window itself.
#include <functional>

class wxWindow;

// Calls beimFokus each time the focus moves into an inner part of w; does nothing where the
// platform already sends w its focus event.
void InnerenFokusMelden(wxWindow* w, std::function<void()> beimFokus);
