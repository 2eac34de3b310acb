#pragma once
// The teams window: the teams in a list filtered by category and beside it the players of the
// selected team; the nation and club switches; add, edit and remove teams (team dialog) and
// players (player dialog) within the limits. It works on its own copy: the caller puts the
// tournament's teams into Mannschaften before showing it and takes them back only after OK
// (MannschaftenBearbeiten in SetupFenster.h does both, with the structure protection in between).
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <memory>

#include "setup/ui/SetupDialog.h"
#include "foundation/ui/ReportListe.h"
#include "setup/MannschaftenC.h"

class wxMenu;

class TMannschaftenForm : public TSetupDialog {
 public:
  explicit TMannschaftenForm(wxWindow* eltern);

  TMannschaften& Mannschaften;  // the working copy

  // Where fresh team and player ids are checked against (see TMannschaftenC); default: TurnierDaten.
  void IdQuelleSetzen(const TDaten* turnier, const TSpielplan* arbeitsplan);

  wxRadioBox* Filter() const { return FFilter; }
  wxCheckBox* NationBox() const { return FNation; }
  wxCheckBox* VereinBox() const { return FVerein; }
  TReportListe* TeamListe() const { return FTeams; }
  TReportListe* SpielerListe() const { return FSpieler; }
  wxButton* SpielerHinzufuegenButton() const { return FSpielerHinzu; }
  // The popup menus as they would open now.
  std::unique_ptr<wxMenu> TeamMenue();
  std::unique_ptr<wxMenu> SpielerMenue();

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  TMannschaftenC FLogik;
  bool FInitialisierenS = false;
  wxRadioBox* FFilter;
  wxCheckBox* FNation;
  wxCheckBox* FVerein;
  wxTextCtrl* FInfo;
  TReportListe* FTeams;
  TReportListe* FSpieler;
  wxButton* FMannschaftHinzu;
  wxButton* FSpielerHinzu;
  wxButton* FOk;
  wxButton* FSchliessen;
  wxTimer FTimer;

  void SetDaten();
  void SpaltenEinrichten();
  void SetLvMannschaften(bool nurObjekte);
  void TeamZeileFuellen(int zeile);
  void TeamWaehlen(int zeile);
  void SpielerFuellen(int spielerZeile = 0);
  void MannschaftenSpaltenbreiten();
  void SpielerSpaltenbreiten();
  void MannschaftFokussieren(int index);
  int SpielerZeile() const;

  void MannschaftHinzufuegen();
  void MannschaftBearbeiten();
  void MannschaftEntfernen();
  void MannschaftDialog(const TMannschaftRec& m, bool neuS);
  void SpielerHinzufuegen();
  void SpielerBearbeiten();
  void SpielerEntfernen();
  void SpielerDialog(int zeile, const TSpielerRec& s, bool neuS);
  void SchalterClick(int tag);
  void OkClick();

  void BeimZeigen(wxInitDialogEvent& ev);
  void TasteGedrueckt(wxKeyEvent& ev);
};
