#pragma once
// The standings tab of the schedule window on the page the window makes: category, championship
// box, evaluation selector, decision, status and output buttons, the explanation memo and the
// standings list. What it shows comes from TRanglisteAuswertung; the decision dialog stores into
// the window's working copy.
#include <wx/panel.h>

#include <functional>
#include <memory>

#include "schedule/ui/SpielplanSeiten.h"

std::unique_ptr<ISpielplanSeite> RanglisteSeiteNeu(wxPanel* seite, TSpielplanFensterC& zustand);

// The tab's controls, for window tests (all nullptr when seite is not the standings tab).
class TReportListe;
class wxRadioBox;
class wxCheckBox;
class wxChoice;
class wxButton;
class wxTextCtrl;
class wxMenu;
struct TRanglisteSteuerelemente {
  wxRadioBox* Kategorie = nullptr;
  wxCheckBox* Meisterschaft = nullptr;
  wxChoice* Auswahl = nullptr;
  wxButton* Entscheidung = nullptr;
  wxButton* Status = nullptr;
  wxButton* Ausgabe = nullptr;
  wxTextCtrl* Memo = nullptr;
  TReportListe* Liste = nullptr;
  wxMenu* Menue = nullptr;
  // The copy command as the output menu runs it (beideS: men and women).
  std::function<void(bool beideS)> Kopieren;
};
TRanglisteSteuerelemente RanglisteSteuerelemente(ISpielplanSeite* seite);
