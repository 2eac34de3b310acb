#pragma once
// The schedule window as the document tests drive it: a round robin of four teams in one hall with
// match 1 played 2:1, opened on the schedule tab. The save dialog is a stand-in that answers a file
// of the test's folder, and the hall lists' popup menu is taken by the test (a GTK popup grabs the
// keyboard). Its output items are chosen by key: Ctrl+F1 into the hall list, Shift+F10 for the popup.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "evaluation/ui/AusgabeBefehle.h"
#include "foundation/ui/PlattformDialoge.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"

namespace fenstertest {

// The submenu and id of the output item of that kind and Tag below menu; nullptr when none.
inline wxMenu* AusgabeEintragSuchen(wxMenu* menu, TAusgabeArt art, int tag, int& id) {
  for (wxMenuItem* item : menu->GetMenuItems()) {
    if (auto* a = dynamic_cast<TAusgabeMenuItem*>(item); a && a->Art == art && a->Tag == tag) {
      id = item->GetId();
      return menu;
    }
    if (item->GetSubMenu())
      if (wxMenu* m = AusgabeEintragSuchen(item->GetSubMenu(), art, tag, id)) return m;
  }
  return nullptr;
}

// A round robin of the four teams of these names in one hall, without finals, its schedule created.
inline void VierMannschaftenEineHalle(TDaten& turnier, const char* const (&namen)[4]) {
  turnier.Hallen.Add({0, "Nordhalle", hvGemeinsam, hfKein});
  for (int i = 0; i < 4; ++i) {
    TMannschaftRec m;
    m.Id = i;
    m.Name = namen[i];
    m.Verein.clear();
    turnier.Mannschaften.Add(m);
  }
  for (auto* e : {&turnier.Spielplan.AktEinstellungen, &turnier.Spielplan.PlanEinstellungen})
    for (auto& k : *e) k.Finaltyp = ftKein;
  ASSERT_TRUE(turnier.Spielplan.ErstellenOk(turnier.Mannschaften, turnier.Hallen, 0, false));
}

struct TSpielplanAusgabeFenster : ::testing::Test {
  TTempOrdner Tmp;
  TDaten Turnier;
  TFakeMeldungen Meldungen;
  TFakeSprecher Sprecher{false};
  TFakeFrageDialoge Fragen;
  TSpielplanForm* Form = nullptr;
  std::vector<TDateiDialogAngaben> Gefragt;
  std::string Antwort;
  wxMenu* Popup = nullptr;

  // The tournament of that name with the four teams in one hall, its schedule created, match 1
  // played 2:1.
  void TurnierAnlegen(const std::string& name, const char* const (&namen)[4]) {
    Turnier.Name = name;
    ASSERT_NO_FATAL_FAILURE(VierMannschaftenEineHalle(Turnier, namen));
    TSpielRec s = Turnier.Spielplan.Get(1);
    s.SpielStatus = ssGespielt;
    s.Tore[1] = 2;
    s.Tore[2] = 1;
    Turnier.Spielplan.Put(1, s);
  }
  // The save dialog's stand-in, then the window over the tournament on its schedule tab.
  void Oeffnen() {
    TPlattformDialogErsatz ersatz;
    ersatz.Datei = [this](const TDateiDialogAngaben& a, std::string& datei) {
      Gefragt.push_back(a);
      datei = Antwort;
      return !Antwort.empty();
    };
    PlattformDialogErsatzSetzen(ersatz);

    Form = new TSpielplanForm(nullptr, Turnier);
    Form->Spielplan.Assign(Turnier.Spielplan);
    Form->StartSeite = 2;
    ASSERT_TRUE(ZeigenUndAktivieren(Form));
    Form->PopupZeigen = [this](wxMenu* menu, TReportListe*, wxPoint) { Popup = menu; };
    ASSERT_TRUE(Erwarten([&] { return Form->AktiveSeite() == 2; }, "the schedule tab"));
  }
  void TearDown() override {
    if (Form) Form->Destroy();
    Warten(50);
  }

  bool FokusIn(wxWindow* ziel) const {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == ziel) return true;
    return false;
  }
  // The item of that kind and Tag of the menu. The save dialog answers the file datei of the test's
  // folder (empty: it is cancelled, or not asked); a written file's saved-file dialog is closed by
  // Escape.
  void Ausloesen(wxMenu* popup, TAusgabeArt art, int tag, const std::string& datei) {
    Antwort = datei.empty() ? "" : Tmp.Datei(datei);
    int id = 0;
    wxMenu* menu = AusgabeEintragSuchen(popup, art, tag, id);
    ASSERT_NE(menu, nullptr) << tag;
    if (!Antwort.empty())
      BeimNaechstenDialog([&](wxDialog* d) {
        TModalEnde ende{d};
        Taste(WXK_ESCAPE);
      });
    menu->SendEvent(id);
  }
  // Ctrl+F1 into the hall list, Shift+F10 for its popup, then the item.
  void Waehlen(TAusgabeArt art, int tag, const std::string& datei) {
    Taste(WXK_F1, wxMOD_CONTROL);
    ASSERT_TRUE(Erwarten([&] { return FokusIn(Form->T2ListView[0]); }, "focus in the hall list"));
    Popup = nullptr;
    Taste(WXK_F10, wxMOD_SHIFT);
    ASSERT_TRUE(Erwarten([&] { return Popup != nullptr; }, "the hall list's popup menu"));
    Ausloesen(Popup, art, tag, datei);
  }
};

}  // namespace fenstertest
