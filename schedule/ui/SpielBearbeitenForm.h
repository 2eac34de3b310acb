#pragma once
// The match edit dialog: day, start time, hall, category, round, template and the two sides of one
// match, with a preview that checks every change and lists the matches around it. The schedule
// window installs OnVorUebernehmen, calls Init or InitNeu and shows it modally; on OK the dialog
// writes the match into the schedule it was given.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "foundation/ui/BasisTimePicker.h"
#include "schedule/SpielBearbeitenC.h"
#include "schedule/ui/SpielDialogUi.h"

class TSpielBearbeitenForm : public TSpielDialogMit<TSpielBearbeitenC> {
 public:
  explicit TSpielBearbeitenForm(wxWindow* eltern);

  void Init(TSpielplan* plan, int index, bool kategorieVorgabeS, bool kategorieDamenS);
  void InitNeu(TSpielplan* plan, const TSpielRec& spiel, bool kategorieVorgabeS, bool kategorieDamenS);
  TSpielUebernehmenEvent& OnVorUebernehmen;

  wxChoice* SpieltagListe() const { return FTag; }
  TTimePicker* ZeitPicker() const { return FZeit; }
  wxChoice* HallenListe() const { return FHalle; }
  wxRadioBox* Kategorie() const { return FKategorie; }
  wxChoice* RundenListe() const { return FRunde; }
  wxChoice* VorlagenListe() const { return FVorlage; }
  wxChoice* M1Liste() const { return FM1; }
  wxChoice* M2Liste() const { return FM2; }
  wxTextCtrl* Vorschau() const { return FVorschau; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  wxStaticText* FTagLabel;
  wxChoice* FTag;
  wxStaticText* FZeitLabel;
  TTimePicker* FZeit;
  wxStaticText* FHalleLabel;
  wxChoice* FHalle;
  wxRadioBox* FKategorie;
  wxStaticText* FRundeLabel;
  wxChoice* FRunde;
  wxStaticText* FVorlageLabel;
  wxChoice* FVorlage;
  wxStaticText* FM1Label;
  wxChoice* FM1;
  wxStaticText* FM2Label;
  wxChoice* FM2;
  wxButton* FTauschen;
  wxButton* FPruefen;
  wxStaticText* FVorschauLabel;
  wxTextCtrl* FVorschau;
  wxFlexGridSizer* FFelder = nullptr;

  void Anzeigen();
  void EingabenLesen();
  void VorschauAktualisieren();
  void BeimZeigen(wxInitDialogEvent& ev);
  void EingabeChange();
  void KategorieClick();
  void VorlageChange();
  void TauschenClick();
  void PruefenClick();
  void OkClick();
};
