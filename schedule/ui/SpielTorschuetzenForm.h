#pragma once
// The scorer dialog: per side and player the regular goals, extra-time goals, free-throw hits,
// own goals and extra-time own goals of one match. It works on a copy; TorschuetzenBearbeiten hands
// the edited match back only on OK.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <optional>

#include "foundation/ui/ReportListe.h"
#include "schedule/SpielTorschuetzenC.h"
#include "schedule/ui/SpielDialogUi.h"

class TSpielTorschuetzenForm : public TSpielDialogMit<TSpielTorschuetzenC> {
 public:
  explicit TSpielTorschuetzenForm(wxWindow* eltern);
  void Init(const TSpielRec& spiel);

  wxTextCtrl* Info() const { return FInfo; }
  wxChoice* MannschaftListe() const { return FMannschaft; }
  TReportListe* SpielerListe() const { return FSpieler; }
  wxChoice* TorartListe() const { return FTorart; }
  wxTextCtrl* AnzahlEdit() const { return FAnzahl; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  wxScrolledWindow* FInhalt;
  wxTextCtrl* FInfo;
  wxStaticText* FMannschaftLabel;
  wxChoice* FMannschaft;
  wxStaticText* FSpielerLabel;
  TReportListe* FSpieler;
  wxStaticText* FTorartLabel;
  wxChoice* FTorart;
  wxStaticText* FAnzahlLabel;
  wxTextCtrl* FAnzahl;

  int Seite() const;
  int Torart() const;
  std::optional<int32_t> Spieler() const;
  void DialogFuellen();
  void SpielerlisteFuellen();
  void AnzahlAnzeigen();
  void AnzahlUebernehmen();
  void TorwertLoeschen();
  void InfoAktualisieren();
  void Spaltenbreiten();
  void OkClick();
};

// Runs the dialog on the match with the teams given (nullptr: TurnierDaten's); true (and the match
// replaced) on OK.
bool TorschuetzenBearbeiten(TSpielRec& spiel, wxWindow* eltern = nullptr, const TMannschaften* mannschaften = nullptr);
