#pragma once
// What the match dialogs' windows share: filling a drop-down list from a list of the logic, the
// dialog that Escape does not close, and the read-only memo's text.
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "foundation/ui/BasisFenster.h"
#include "schedule/SpielDialogTexteC.h"

// Refills the list with the items' texts and selects index (nothing for -1).
void AuswahlFuellen(wxChoice* liste, const TAuswahlListe& eintraege, int index);
// The lines as the memo's text, caret and view at the start.
void MemoZeilenSetzen(wxTextCtrl* memo, const std::vector<std::string>& zeilen);

// A match dialog: Escape without modifiers does nothing anywhere in it; its close button and the
// window's close box end it with wxID_CANCEL.
class TSpielDialog : public TBasisDialog {
 protected:
  TSpielDialog(wxWindow* eltern, const wxString& titel, int hilfeThema);
  // A button that closes with wxID_CANCEL without being the Escape button.
  wxButton* SchliessenKnopf(wxWindow* eltern);
  // The dialog at the size its sizer asks for, at least the given client width, placed over its owner.
  void Einpassen(int mindestBreite, int hoechstBreite);
};

// Alt with a letter (wxMOD_ALT alone) that exactly one shown and enabled button below fenster
// carries presses that button once the key is handled, the focus staying where it is; false when
// the key is left to the platform.
bool KnopfBuchstabeDruecken(wxWindow* fenster, const wxKeyEvent& ev);
// The label names the control, its "&" letter and a click on it move the focus there.
void LabelVerbinden(wxStaticText* label, wxWindow* control);
// The edit takes digits only (keys with Alt or Ctrl pass on: a validator would swallow the
// dialog's Alt letters); Up and Down step the number within 0..max as a spin button would.
void ZahlenEdit(wxTextCtrl* edit, int max);

// A match dialog over its logic object: the logic, the OK and close buttons, and the flag that keeps
// the change handlers quiet while the dialog fills its controls.
template <class TLogik>
class TSpielDialogMit : public TSpielDialog {
 public:
  TLogik& Logik() { return FLogik; }
  wxButton* OkKnopf() const { return FOk; }

 protected:
  using TSpielDialog::TSpielDialog;
  void FensterEinrichten() override {}

  TLogik FLogik;
  bool FLadenS = false;
  wxButton* FOk = nullptr;
  wxButton* FSchliessen = nullptr;
};
