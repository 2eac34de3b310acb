#pragma once
// Where windows meet the help system: every window registers its help topic (1..29) when it is
// created, and F1 opens the topic of the window in front. The help system installs itself with
// HilfeSetzen; until it does, opening a topic does nothing.
#include <wx/window.h>

class IHilfe {
 public:
  virtual ~IHilfe() = default;
  virtual void Oeffnen(int thema) = 0;
};

// Installs the help system (nullptr removes it); the caller keeps ownership.
void HilfeSetzen(IHilfe* hilfe);
IHilfe* HilfeInstanz();

// Opens a topic through the installed help system; nothing without one.
void HilfeOeffnen(int thema);
// Sets the window's help topic (0..255; other values are ignored): Einrichten once at creation,
// Setzen when the window changes its topic.
void HilfeShortcutEinrichten(wxWindow* fenster, int thema);
void HilfeShortcutSetzen(wxWindow* fenster, int thema);
// The window's help topic, 0 when none was set.
int HilfeKontext(wxWindow* fenster);

// The topic F1 opens in fenster: the topic of its top-level window (the main window when there is
// none) when it is 1..29, else 1.
int HilfeThemaFuer(wxWindow* fenster);
// F1 pressed in fenster: without Ctrl, Shift or Alt opens HilfeThemaFuer and returns true (the key
// is used up); with any of them returns false, so the key reaches the window's own commands.
bool HilfeTaste(wxWindow* fenster, int taste, int modifiers);
