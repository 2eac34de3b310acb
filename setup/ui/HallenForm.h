#pragma once
// The halls window: at most four halls with number, name, use and finals role; add, edit and
// remove through the hall dialog. It works on its own copy: the caller puts the tournament's halls
// into Hallen before showing it and takes them back only after OK (HallenBearbeiten in
// SetupFenster.h does both, with the structure protection in between).
#include <wx/button.h>

#include <memory>

#include "setup/ui/SetupDialog.h"
#include "foundation/ui/ReportListe.h"
#include "setup/HallenC.h"

class wxMenu;

class THallenForm : public TSetupDialog {
 public:
  explicit THallenForm(wxWindow* eltern);

  THallen& Hallen;  // the working copy

  // Where fresh hall ids are checked against (see THallenC); default: TurnierDaten.
  void IdQuelleSetzen(const TDaten* turnier, const TSpielplan* arbeitsplan);

  TReportListe* Liste() const { return FListe; }
  wxButton* HinzufuegenButton() const { return FHinzufuegen; }
  // The popup menu as it would open now.
  std::unique_ptr<wxMenu> Menue();

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  THallenC FLogik;
  TReportListe* FListe;
  wxButton* FHinzufuegen;
  wxButton* FOk;
  wxButton* FSchliessen;

  void SetDaten();
  void SetLvItem(int index);
  void Spaltenbreiten();
  void Hinzufuegen();
  void Bearbeiten();
  void Entfernen();
  void BeimZeigen(wxInitDialogEvent& ev);
  void TasteGedrueckt(wxKeyEvent& ev);
};
