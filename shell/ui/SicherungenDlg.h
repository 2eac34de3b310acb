#pragma once
// The two backup dialogs: the settings (automatic backups on or off, how many per file) and the
// choice of a backup to restore.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <string>

#include "foundation/ui/BasisFenster.h"
#include "foundation/ui/ReportListe.h"
#include "shell/SicherungenC.h"

class TSicherungsEinstellungenForm : public TBasisDialog {
 public:
  TSicherungsEinstellungenForm(wxWindow* besitzer, bool aktivS, int maxAnzahl);
  bool AktivS() const { return FCheckBox->GetValue(); }
  int MaxAnzahl() const;
  wxCheckBox* CheckBox() const { return FCheckBox; }
  wxChoice* ComboBox() const { return FComboBox; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  void Anordnen();
  wxTextCtrl* FMemo;
  wxCheckBox* FCheckBox;
  wxStaticText* FLabelAnzahl;
  wxChoice* FComboBox;
  wxButton* FButtonOk;
  wxButton* FButtonAbbrechen;
};

class TSicherungsAuswahlForm : public TBasisDialog {
 public:
  TSicherungsAuswahlForm(wxWindow* besitzer, TSicherungsEintraege eintraege);
  int GewaehlterIndex() const;
  TReportListe* Liste() const { return FListView; }
  wxTextCtrl* Memo() const { return FMemo; }
  wxButton* OeffnenKnopf() const { return FButtonOeffnen; }

 protected:
  void CaptionZuweisen() override;
  void FensterEinrichten() override;
  void SchalterEinrichten() override;

 private:
  void Fuellen();
  void DetailsZeigen();
  void PfadeKuerzen();
  void Anordnen();
  wxTextCtrl* FMemo;
  wxStaticText* FLabelListe;
  TReportListe* FListView;
  void SpaltenVorgaben();
  void MindestbreitenUndPfade();
  wxButton* FButtonOeffnen;
  wxButton* FButtonAbbrechen;
  TSicherungsEintraege FEintraege;
};

// The settings dialog on the two values; true on OK (both then hold the chosen values).
bool SicherungsEinstellungenBearbeiten(wxWindow* besitzer, bool& aktivS, int& maxAnzahl);
// The restore dialog over all backups; true when the user chose one whose file still exists.
bool SicherungAuswaehlen(wxWindow* besitzer, std::string& sicherungsDatei, std::string& originalDatei);
// The same over the given backup folder (tests).
bool SicherungAuswaehlen(wxWindow* besitzer, const std::string& ordner, std::string& sicherungsDatei,
                         std::string& originalDatei);
