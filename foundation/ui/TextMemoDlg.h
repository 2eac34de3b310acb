#pragma once
// The long-text dialogs: a long text in a read-only memo that has the focus, with a Close button
// (TextAnzeigen) or with Yes and No and optionally Cancel (TextFragen); and the letter keys that
// press a button of a dialog built in code while the focus stays in its read-only text.
#include <wx/button.h>
#include <wx/textctrl.h>

#include <string>

#include "foundation/Dienste.h"
#include "foundation/ui/BasisFenster.h"

// A printable character typed without Ctrl, Alt or Shift into the focused read-only edit of the
// dialog presses the one visible, enabled button of the dialog whose accelerator letter it is;
// true when a button was pressed (the caller then drops the key). Nothing for several matches.
bool DialogTasteBehandeln(wxWindow* dialog, wxWindow* control, int zeichen, int modifiers);
// The same with the key event of the control (wxEVT_KEY_DOWN or wxEVT_CHAR).
bool DialogTasteBehandeln(wxWindow* dialog, wxKeyEvent& taste);

// The read-only text of a dialog built in code: its screen-reader name, the read-only edit menu,
// letter keys that press the dialog's buttons, and the focus with the caret at its start, nothing
// selected, once the dialog is shown.
void DialogMemoEinrichten(wxDialog* dialog, wxTextCtrl* memo, const wxString& name);
// Only the last of these: the focus on the text once the dialog is shown.
void MemoFokusBeimZeigen(wxDialog* dialog, wxTextCtrl* memo);

class TTextMemoForm : public TBasisDialog {
 public:
  wxTextCtrl* FMemo = nullptr;

 protected:
  TTextMemoForm(wxWindow* besitzer, const wxString& titel, const std::string& text);
  void FensterEinrichten() override;
  void Anordnen();
  virtual std::vector<wxButton*> SichtbareKnoepfe() const = 0;
  void KnopfBeenden(wxButton* knopf, int ergebnis);
  // Escape (no modifier) ends the dialog with escape, Return or Enter in the text with eingabe,
  // the close box with schliessfeld; every other key goes on.
  void TastenBeenden(int escape, int eingabe, int schliessfeld);
};

class TTextMemoDialogForm : public TTextMemoForm {
 public:
  // ShowModal returns 1 (OK) when closed in any way.
  TTextMemoDialogForm(wxWindow* besitzer, const std::string& titel, const std::string& text);
  wxButton* FButtonSchliessen = nullptr;

 protected:
  std::vector<wxButton*> SichtbareKnoepfe() const override { return {FButtonSchliessen}; }
};

class TTextMemoQuestionForm : public TTextMemoForm {
 public:
  // ShowModal returns 6 (Yes), 7 (No) or 2 (Cancel, also for the close box).
  TTextMemoQuestionForm(wxWindow* besitzer, const std::string& text, TTextFrageKnoepfe knoepfe,
                        const std::string& titel = "");
  wxButton* FButtonYes = nullptr;
  wxButton* FButtonNo = nullptr;
  wxButton* FButtonCancel = nullptr;
  int FButtonCount = 2;

 protected:
  std::vector<wxButton*> SichtbareKnoepfe() const override;
};

// The beeps of the dialogs (none for a kind outside 0..3).
void MeldungsSignal(int meldungArt);
void TextAnzeigenDlg(const std::string& titel, const std::string& text, TTextAnzeigeArt art);
TFrageErgebnis TextFragenDlg(const std::string& text, TTextFrageKnoepfe knoepfe, const std::string& titel = "");
// The owner of the program's dialogs: the active window, else the main window.
wxWindow* AktivesFenster();
