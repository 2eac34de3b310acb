#pragma once
// Small pieces the setup windows share: text conversion, sizes from the user's font, the placement
// over the main window, the labelled edit, and showing a message of the setup logic.
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "setup/MannschaftenC.h"

inline wxString Wx(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
inline std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

// Width of the text (followed by one blank) in the window's font.
int SetupTextBreite(wxWindow* w, const std::string& text);
// The common width of the buttons: the widest caption (without "&", followed by "MM"), at least
// that of "OK" and at least 75.
int SetupButtonBreite(wxWindow* w, const std::vector<wxString>& captions);
// Height of the button or edit in its font.
int SetupButtonHoehe(wxWindow* w);
int SetupEditHoehe(wxWindow* w);

// Centres the window over the main window; its left and top edges stay inside the work area of
// the main window's monitor. Without a main window it is centred on its owner.
void UeberHauptfensterZentrieren(wxTopLevelWindow* fenster);
// The dialog at the size its sizer asks for, centred over the main window.
void SetupDialogEinpassen(wxTopLevelWindow* fenster);
// A row of the dialog that would make it wider than the work area of the main window's monitor
// (a large font) stands as a column instead, its items 10 apart; otherwise it is a row again.
// Call before SetupDialogEinpassen.
void ZeileOderSpalte(wxTopLevelWindow* fenster, wxBoxSizer* zeile);
// The OK and Cancel row: both buttons with equal space beside and between them.
wxBoxSizer* KnopfZeile(wxWindow* ok, wxWindow* abbrechen);

// A label and the control it names (created right after the label, with the same parent): the
// label's "&" letter moves the focus to the control and the label names it for screen readers.
void Beschriften(wxWindow* control, wxStaticText* label);

// Puts a stored text into an edit that takes at most max characters. A longer stored text (a file
// from elsewhere) shows whole and may be shortened but not lengthened: under the limit GTK would show
// none of it, and OK would store the empty field. ereignisS: the change event is sent.
void BegrenztenTextSetzen(wxTextCtrl* edit, const wxString& text, int max, bool ereignisS = false);

// Shows a message of the setup logic (nothing for an empty one).
void SetupMeldungZeigen(const TSetupMeldung& meldung);
void SetupMeldungZeigen(const std::string& text, TMeldungArt art);

// Whether the key event is Enter / Escape without modifiers.
bool IstEnter(int keyCode);


class TReportListe;
class wxMenu;

// The commands of a list's popup menu: Add (Ctrl+H), Edit (Ctrl+B) and Remove (Del), with their
// captions from the language section. Add is enabled when hinzufuegenAktiv, Edit and Remove when
// the list has a current row.
enum { idListeHinzufuegen = wxID_HIGHEST + 401, idListeBearbeiten, idListeEntfernen };
struct TListenBefehle {
  std::string Sektion;
  std::function<bool()> HinzufuegenAktiv;  // empty: always
  std::function<void()> Hinzufuegen, Bearbeiten, Entfernen;
  std::function<void()> Enter;  // Enter in the list
};
std::unique_ptr<wxMenu> ListenMenue(const TListenBefehle& befehle, TReportListe* liste);
// Installs the shortcuts (while the list has the focus), Enter and the popup menu on the list.
void ListenBefehleAnbinden(TReportListe* liste, TListenBefehle befehle);
