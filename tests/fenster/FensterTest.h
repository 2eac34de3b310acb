#pragma once
// Helpers for window tests: a real wx application under Xvfb, driven by real key presses.
//
// The harness waits for conditions, never for a fixed time alone:
// - before a key goes out, the window that should get it is shown and active and one of its
//   controls has the focus (while a modal dialog runs, the innermost one); TasteAn also checks the
//   control;
// - after it, the key has reached the program and its handlers have run; a test then waits for the
//   effect it expects (Erwarten, or EXPECT_TRUE(WartenBis(...))).
// Every wait has a time-out that fails the test with a message saying what was awaited.
//
// Each test starts with stand-ins for the platform's dialogs (PlattformDialogErsatzSetzen in
// foundation/ui/PlattformDialoge.h) and for the programs of the desktop (AussenProgrammErsatzSetzen in
// foundation/Plattform.h) that fail the test at once; a test that reaches them sets its own. A real
// platform dialog that is shown anyway fails the test and is cancelled. A watchdog ends a test that
// runs longer than OV_FENSTERTEST_GRENZE_S seconds (default 120) with a failure naming it and the
// stack. HOME, the XDG folders, TMPDIR and APPDATA point into a temporary folder of the run, removed
// at its end. OV_FENSTERTEST_PROTOKOLL=1 lists every key and dialog on stderr. A critical or warning
// that GTK, GDK or GLib prints while a test runs fails that test.
#include <wx/wx.h>

#include <functional>
#include <string>

namespace fenstertest {

// Processes pending events for about ms milliseconds (at least once, and once more at the end).
void Warten(int ms = 50);
// Processes events until bedingung() holds or the time is up; returns bedingung().
bool WartenBis(const std::function<bool()>& bedingung, int maxMs = 3000);
// As WartenBis, and a time-out fails the test with "Waited ... in vain for: <was>".
bool Erwarten(const std::function<bool()>& bedingung, const std::string& was, int maxMs = 5000);

// Sends a real key press (X test extension) to the window that has the input focus. Letters are
// given as upper-case key codes ('A'); with wxMOD_SHIFT they type the capital. Latin-1 letters
// (0xD6 for Ö, 0xC4 for Ä) work too: the harness gives them a key of their own first.
void Taste(int keyCode, int modifiers = wxMOD_NONE);
// As Taste, once erwartet has the focus (a time-out fails the test and sends nothing).
void TasteAn(wxWindow* erwartet, int keyCode, int modifiers = wxMOD_NONE);
// Types the text (ASCII and Latin-1 letters) into the focused control.
void Tippen(const std::string& text);
// Gives the window the focus and waits until it has it.
bool Fokussieren(wxWindow* w);
// Waits until a shown top-level window is on screen and gives it the input focus; a window that does
// not become active fails the test.
bool Aktivieren(wxTopLevelWindow* w);
// Shows a top-level window, raises it and waits until it is shown and active.
bool ZeigenUndAktivieren(wxTopLevelWindow* w);

// Runs aktion on the next modal dialog that opens, once it is shown (the dialog is passed in).
// Use it before the code that calls ShowModal. An action still waiting when the test ends fails it.
void BeimNaechstenDialog(std::function<void(wxDialog*)> aktion);
// How many modal dialogs have opened since the test started.
int ModalDialogeGeoeffnet();
// Called by a test's stand-in for a popup menu when it answers: the keys that opened the menu end
// in it, as in the toolkit's own menu.
void MenueErsatzNimmtTasten();

// The first child of the window (depth first) of type T whose label or name equals text.
wxWindow* KindMitLabel(wxWindow* eltern, const wxString& text);

}  // namespace fenstertest
