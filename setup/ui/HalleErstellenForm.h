#pragma once
// The hall dialog: name, use and finals role of one hall. The halls window fills Halle and
// HallenRef, sets the caption, shows it modally and on OK takes GetDaten().
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "setup/ui/SetupDialog.h"
#include "setup/HallenC.h"

class THalleErstellenForm : public TSetupDialog {
 public:
  explicit THalleErstellenForm(wxWindow* eltern);

  THalleRec& Halle;     // the hall being edited; its id passes through
  THallen& HallenRef;   // the other halls, for the name check

  THalleRec GetDaten() const;

  wxTextCtrl* NameEdit() const { return FName; }
  wxButton* OkButton() const { return FOk; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  THalleErstellenC FLogik;
  wxStaticText* FNameLabel;
  wxTextCtrl* FName;
  wxRadioBox* FVerwendet;
  wxRadioBox* FFinale;
  wxButton* FOk;
  wxButton* FAbbrechen;
  wxBoxSizer* FOben;  // name and the two groups: a row, or a column where a row would not fit the screen

  void SetDaten();
  void OkZustand();
  void BeimZeigen(wxInitDialogEvent& ev);
  void OkClick(wxCommandEvent& ev);
  void TasteGedrueckt(wxKeyEvent& ev);
};
