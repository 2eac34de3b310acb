#pragma once
// Helpers for window tests: a real wx application under Xvfb, driven by keys and events.
#include <wx/wx.h>

#include <functional>
#include <string>

namespace fenstertest {

// Processes pending events for about ms milliseconds.
void Warten(int ms = 50);
// Processes events until bedingung() holds or the time is up; returns bedingung().
bool WartenBis(const std::function<bool()>& bedingung, int maxMs = 3000);

// Sends a real key press (X test extension) to the window that has the input focus. Letters are
// given as upper-case key codes ('A'); with wxMOD_SHIFT they type the capital. Latin-1 letters
// (0xD6 for Ö, 0xC4 for Ä) work too: the harness gives them a key of their own first.
void Taste(int keyCode, int modifiers = wxMOD_NONE);
// Types the text into the focused control.
void Tippen(const std::string& text);
// Gives the window the focus and waits until it has it.
bool Fokussieren(wxWindow* w);
// Waits until a shown top-level window is on screen and gives it the input focus.
void Aktivieren(wxTopLevelWindow* w);
// Shows a top-level window, raises it and waits until it is shown and active.
void ZeigenUndAktivieren(wxTopLevelWindow* w);

// Runs aktion on the next modal dialog that opens, once it is shown (the dialog is passed in).
// Use it before the code that calls ShowModal.
void BeimNaechstenDialog(std::function<void(wxDialog*)> aktion);
// How many modal dialogs have opened since the test started.
int ModalDialogeGeoeffnet();

// The first child of the window (depth first) of type T whose label or name equals text.
wxWindow* KindMitLabel(wxWindow* eltern, const wxString& text);

}  // namespace fenstertest
