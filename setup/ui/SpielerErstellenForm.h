#pragma once
// The player dialog: first name, last name, number or short code and free additional data of one
// player. The teams window fills Spieler and SpielerListe, sets the caption, shows it modally and
// on OK takes GetDaten().
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "setup/ui/SetupDialog.h"
#include "setup/MannschaftenC.h"

class TSpielerErstellenForm : public TSetupDialog {
 public:
  explicit TSpielerErstellenForm(wxWindow* eltern);

  TSpielerRec& Spieler;          // the player being edited; its id passes through
  TSpielerListe& SpielerListe;   // the players of the team, for the number check

  TSpielerRec GetDaten() const;

  wxTextCtrl* Edit(int tag) const;  // 1 first name, 2 last name, 3 number, 4 additional data
  wxButton* OkButton() const { return FOk; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  TSpielerErstellenC FLogik;
  wxStaticText* FLabel[4];
  wxTextCtrl* FEdit[4];
  wxButton* FOk;
  wxButton* FAbbrechen;
  wxBoxSizer* FZeile;  // the three edits: a row, or a column where a row would not fit the screen

  void SetDaten();
  void OkZustand();
  void BeimZeigen(wxInitDialogEvent& ev);
  void OkClick(wxCommandEvent& ev);
  void TasteGedrueckt(wxKeyEvent& ev);
  void DatenGeaendert(wxCommandEvent& ev);
};
