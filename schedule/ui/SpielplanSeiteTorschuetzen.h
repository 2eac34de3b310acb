#pragma once
// The scorer tab of the schedule window on the page the window makes: category, championship box,
// status and output buttons, the scorer list and the memo with the evaluation line and legend. The
// list is computed afresh by TorschuetzenlisteErmitteln whenever the tab shows it; the selection
// follows the player across refills. Ctrl+C and Ctrl+Shift+C in the list copy it; the output
// button and the list's context menu offer the copies and the HTML document.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include <memory>

#include "evaluation/ui/AusgabeBefehle.h"
#include "foundation/ui/ReportListe.h"
#include "schedule/ui/SpielplanSeiten.h"

class TTorschuetzenSeite : public ISpielplanSeite {
 public:
  TTorschuetzenSeite(wxPanel* seite, TSpielplanFensterC& zustand);

  void Anzeigen(bool ersteS) override;
  void Aktualisieren(bool aktivS, bool auswahlS) override;
  void KategorieAnwenden(int kategorie) override;
  void Anordnen(int breite, int hoehe) override;
  void CaptionZuweisen() override;

  // Recomputes the list of the chosen category and refills list and memo.
  void UpdateT4ListView();
  // The championship evaluation applies to the category: the box is ticked and it has guest teams.
  bool T4MeisterschaftswertungAktiv(bool damenS) const;
  // Sets the column widths from the list's width and font, then the stored profile.
  void T4SpaltenEinrichten();
  // The output button, its popup items and the list's context menu follow the row count.
  void AusgabeSchalterAktualisieren();
  // Opens the output menu below the button (only while it is enabled).
  void T4AusgabeMenueZeigen();
  // What an output of this tab is called with.
  TAusgabeAufruf Aufruf() const;

  wxRadioBox* T4RadioGroup1;
  wxCheckBox* T4CheckBoxMeisterschaft;
  wxButton* T4ButtonStatus;
  wxButton* T4ButtonAusgabe;
  TReportListe* T4ListView1;
  wxTextCtrl* T4MemoInfo;
  std::unique_ptr<wxMenu> FTorschuetzenPopupMenu;

 private:
  bool DamenS() const { return T4RadioGroup1->GetSelection() == 1; }
  void MeisterschaftZeigen();
  void T4AuswahlMerken();
  void T4AuswahlSetzen(int32_t spielerId);

  wxPanel* FSeite;
  TSpielplanFensterC& Z;
  bool FSyncS = false;
};
