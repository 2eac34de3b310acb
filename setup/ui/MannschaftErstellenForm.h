#pragma once
// The team dialog: name, club, nation, category, guest status and group of one team. The teams
// window prepares it (caption, Mannschaft, MannschaftenListe, which boxes are in use, the lists of
// known names, clubs and nations), shows it modally and on OK takes GetDaten().
//
// Each of the three boxes is an edit with the list of known entries always shown below it (a
// wxListBox, which screen readers on every platform read as a list): picking an entry puts it
// into the edit.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

#include "setup/ui/SetupDialog.h"
#include "setup/MannschaftenC.h"

class TMannschaftErstellenForm : public TSetupDialog {
 public:
  explicit TMannschaftErstellenForm(wxWindow* eltern);

  TMannschaftRec& Mannschaft;                  // id and players pass through unchanged
  const TMannschaften*& MannschaftenListe;     // the teams window's copy for the limit check

  // Box 1 name, 2 club, 3 nation.
  void BoxAktivieren(int tag, bool an);
  void ListeSetzen(int tag, const std::vector<std::string>& eintraege);
  TMannschaftRec GetDaten() const;

  wxTextCtrl* Edit(int tag) const;
  wxListBox* Liste(int tag) const;
  wxCheckBox* DamenBox() const { return FDamen; }
  wxCheckBox* GastBox() const { return FGast; }
  wxRadioBox* GruppenWahl() const { return FGruppe; }
  wxButton* OkButton() const { return FOk; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  TMannschaftErstellenC FLogik;
  wxStaticText* FLabel[3];
  wxTextCtrl* FEdit[3];
  wxListBox* FListe[3];
  wxCheckBox* FDamen;
  wxCheckBox* FGast;
  wxRadioBox* FGruppe;
  wxButton* FOk;
  wxButton* FAbbrechen;

  // The sizers: the check boxes under the name and nation boxes, or (haekchenZeileS) in a row of
  // their own under the boxes where a larger font makes them wider than their boxes.
  void Anordnen(bool haekchenZeileS);
  void SetDaten();
  void OkZustand();
  void BeimZeigen(wxInitDialogEvent& ev);
  void OkClick(wxCommandEvent& ev);
  void TasteGedrueckt(wxKeyEvent& ev);
  // Says which field keeps OK disabled.
  void FehlendesFeldAnsagen();
  int BoxVon(wxWindow* w) const;  // 0..2, -1 for none
};
