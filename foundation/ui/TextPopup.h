#pragma once
// Context menus of edits and editable combo boxes with the program's own, translated captions:
// Undo, Cut, Copy, Paste, Delete and Select all for editable texts, Select all and Copy for
// read-only ones. The menu opens with the mouse, the context-menu key and Shift+F10; its items are
// enabled from the text's state at the moment it opens. A control that handles the context-menu
// event itself keeps its own menu (the handler sits on the window and sees only what the control
// passes on).
#include <wx/menu.h>
#include <wx/window.h>

#include <memory>

// The commands by their numbers (the menu item of command n has the id TextMenueId(n)).
enum TTextBefehl : int {
  tbRueckgaengig = 1,
  tbAusschneiden = 2,
  tbKopieren = 3,
  tbEinfuegen = 4,
  tbLoeschen = 5,
  tbAllesMarkieren = 6
};
int TextMenueId(int befehl);

// Gives the edit (a wxTextCtrl or an editable wxComboBox) the read-only or the editable menu.
void TextPopupNurLesen(wxWindow* edit);
void TextPopupBearbeiten(wxWindow* edit);
// Every edit below the window gets the menu that fits it (read-only or editable, decided when the
// menu opens); every editable combo box gets the editable menu; drop-down lists get none.
void TextPopupsZuweisen(wxWindow* fenster);
// True when the control carries one of the text menus.
bool HatTextPopup(wxWindow* control);

// The menu for the control as it would open now: captions from the language file, items enabled
// from the control's state. nullptr when the control carries no text menu.
std::unique_ptr<wxMenu> TextMenueErstellen(wxWindow* control);
// Runs a command on the control as its menu item would; commands whose condition does not hold do
// nothing. False when the control carries no text menu or the number is unknown.
bool TextBefehlAusfuehren(wxWindow* control, int befehl);
