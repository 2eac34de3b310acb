#pragma once
// The introduction: a short welcome text with the steps of a tournament, the choice whether it
// shows at every start, and a way to the quick-start help page.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "foundation/ui/BasisFenster.h"

class TEinleitungDialogForm : public TBasisDialog {
 public:
  // anzeigenS: the initial state of the check box "show at start".
  TEinleitungDialogForm(wxWindow* besitzer, bool anzeigenS);

  bool AnzeigenS() const { return FCheckBox->GetValue(); }

  wxTextCtrl* FMemo = nullptr;
  wxCheckBox* FCheckBox = nullptr;
  wxButton* FButtonSchnellstart = nullptr;
  wxButton* FButtonSchliessen = nullptr;

 protected:
  void FensterEinrichten() override;
  void SchalterEinrichten() override;

 private:
  void Anordnen();
};

// Shows the introduction modally. anzeigenS comes in as the check box's state and goes out as its
// final state; true when that changed (the caller saves the settings). When the dialog was closed
// with the quick-start button, the quick-start help page opens afterwards.
bool EinleitungZeigen(wxWindow* besitzer, bool& anzeigenS);
