#pragma once
// The result dialog: status, regular goals, for decision matches extra time and the free-throw
// decision, the special case that a team left the tournament, and the scorers through the scorer
// dialog. An information text on top says what is entered and whether the scorers add up. The
// schedule window installs OnVorUebernehmen, calls Init and shows it modally; on OK the dialog
// writes the match back into the schedule it was given.
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <functional>

#include "schedule/SpielErgebnisC.h"
#include "schedule/ui/SpielDialogUi.h"

class TSpielErgebnisForm : public TSpielDialogMit<TSpielErgebnisC> {
 public:
  explicit TSpielErgebnisForm(wxWindow* eltern);

  void Init(TSpielplan* plan, int index);
  TSpielUebernehmenEvent& OnVorUebernehmen;
  // Runs the scorer dialog on the match (replaceable for tests; default TorschuetzenBearbeiten).
  std::function<bool(TSpielRec&)> TorschuetzenDialog;

  wxTextCtrl* Info() const { return FInfo; }
  wxChoice* StatusListe() const { return FStatus; }
  wxChoice* FreiwurfListe() const { return FFreiwurf; }
  wxChoice* SonderfallListe() const { return FSonderfall; }
  wxTextCtrl* Edit(int feld) const { return FEdits[feld]; }
  wxButton* TorschuetzenKnopf() const { return FTorschuetzen; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;

 private:
  wxTextCtrl* FInfo;
  wxStaticText* FStatusLabel;
  wxChoice* FStatus;
  wxStaticText* FFreiwurfLabel;
  wxChoice* FFreiwurf;
  wxStaticText* FSonderfallLabel;
  wxChoice* FSonderfall;
  std::array<wxStaticText*, 6> FLabels{};
  std::array<wxTextCtrl*, 6> FEdits{};
  wxButton* FTorschuetzen;
  wxFlexGridSizer* FZeilen = nullptr;
  wxFlexGridSizer* FToreGitter = nullptr;

  void Anzeigen();
  void EingabenLesen();
  void ZustandAktualisieren();
  void InfoAktualisieren();
  void BeimZeigen(wxInitDialogEvent& ev);
  void StatusChange();
  void ToreChange();
  void TorschuetzenClick();
  void OkClick();
};
