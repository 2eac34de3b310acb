#pragma once
// What the window-test harness needs from the window system it runs on: real key presses, the
// input focus, the toolkit's own menus and messages, and the process around the tests. One
// implementation per platform (FensterTestPlattform_linux.cpp: X11 and GTK; _win.cpp: Win32).
#include <wx/toplevel.h>

#include <functional>
#include <string>

namespace fenstertest::plattform {

// Before wxWidgets starts: the display the tests draw on, and whatever must be in place before the
// toolkit's first message. False when the tests cannot run (the reason is printed).
bool Starten();
// After the tests (also from the watchdog): ends what Starten began.
void Beenden();
// Once wxWidgets runs: starts counting the key events that reach the program.
void NachWxStart();

// Sets a variable of the process's environment.
void UmgebungSetzen(const char* name, const std::string& wert);
// Makes a new empty folder of the tests' own below the temporary folder; empty when that fails.
std::string EigenenOrdnerAnlegen();

// Called on the watchdog's thread: prints where the test thread stands, as far as the platform can.
void StapelDesTestsAusgeben();

// Runs schritt from the main loop (also a modal dialog's) every few milliseconds until it returns
// true; never while an earlier call of it still runs.
void Wiederholen(std::function<bool()> schritt);

// Runs one round of event handling (runde). Where a menu's own loop holds the thread until the menu
// closes, the platform lets the test go on while the menu is open.
void Verarbeiten(void (*runde)());

// A menu of the toolkit is open and holds the keyboard.
bool MenueOffen();
// A stand-in for a popup menu takes the releases of the keys that opened it, as the menu's own loop
// would, so that they reach no window.
void MenueErsatzNimmtTasten();

// One key goes down or up as a hand presses it: a modifier (wxMOD_CONTROL, wxMOD_ALT, wxMOD_SHIFT).
// Returns once the program has received it.
void ModifikatorSenden(int maske, bool gedrueckt, const std::string& name);
// Presses and releases the key of one character (lower case for letters, Latin-1 included) or of a
// wx key code (WXK_*), with Shift where the character needs it. Returns once the program has
// received the events.
void ZeichenSenden(int code, const std::string& name);

// Gives a shown top-level window the input focus once; the caller waits for it to become active.
void FokusGeben(wxTopLevelWindow* w);

// Fails the running test for each critical message the toolkit printed since the last call.
void MeldungenMelden(const char* wann);

// How a dialog of the toolkit's own that wx does not know of is met: a test that reaches one fails.
// Called once dialogs of wx are handled by the harness's modal hook.
void FremdeDialogeUeberwachen();

}  // namespace fenstertest::plattform

namespace fenstertest {
// Describes the shown windows and the focus for a failure message.
wxString FensterBeschreibung();
// The test window that should get the next key.
wxTopLevelWindow* AktivesFenster();
}  // namespace fenstertest
