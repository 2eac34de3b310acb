// The schedule window's own keys on a small tournament: Return where a user reads never presses
// OK, every command says what it did or why it did nothing, the standings' status report reads the
// tab as it stands, and the settings tab's Tab order is the one the help pages describe.
#include <gtest/gtest.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/wx.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "foundation/BasisUtils.h"
#include "foundation/Plattform.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

// Men: Adler, Biber and Condor in a round robin over the halls Nord and Süd, the first match played
// without scorers. Women: Dachs, Elch, Fuchs (a guest) and Gams, no matches yet.
class SpielplanTasten : public ::testing::Test {
 protected:
  TDaten Turnier;
  TFakeMeldungen Meldungen;
  TFakeSprecher Sprecher{false};
  TFakeFrageDialoge Fragen;
  TSpielplanForm* Form = nullptr;
  int Gespeichert = 0;

  void SetUp() override {
    Turnier.Name = "Pokal";
    Turnier.Hallen.Add({0, "Nord", hvGemeinsam, hfKein});
    Turnier.Hallen.Add({1, "S\xC3\xBC" "d", hvGemeinsam, hfKein});
    const char* namen[7] = {"Adler", "Biber", "Condor", "Dachs", "Elch", "Fuchs", "Gams"};
    for (int i = 0; i < 7; ++i) {
      TMannschaftRec m;
      m.Id = i;
      m.Name = namen[i];
      m.DamenS = i >= 3;
      m.GastS = i == 5;
      Turnier.Mannschaften.Add(m);
    }
    TSpielplan& p = Turnier.Spielplan;
    for (int k = 0; k < 2; ++k)
      for (auto* e : {&p.AktEinstellungen[k], &p.PlanEinstellungen[k]}) {
        e->Spieltyp = stEinfach;
        e->Finaltyp = ftKein;
        e->Zeit = 8.0 / 24;
        e->Ende = 18.0 / 24;
        e->Minuten = 20;
      }
    Spiel(201, 1, 9 * 60, 0, 0, 1, true);
    Spiel(202, 2, 9 * 60, 1, 0, 2, false);
    Spiel(203, 3, 9 * 60 + 20, 0, 1, 2, false);
  }

  void Spiel(int32_t id, int nr, int minute, int32_t halle, int32_t m1, int32_t m2, bool gespieltS) {
    TSpielRec s;
    s.Id = id;
    s.SpielNr = nr;
    s.Zeit = minute / 1440.0;
    s.IdHalle = halle;
    s.IdM1 = m1;
    s.IdM2 = m2;
    s.Runde = rtPunkterunde;
    if (gespieltS) {
      s.SpielStatus = ssGespielt;
      s.Tore[1] = 2;
      s.Tore[2] = 1;
    }
    Turnier.Spielplan.Add(s);
  }

  void Oeffnen(int startSeite) {
    Form = new TSpielplanForm(nullptr, Turnier);
    Form->Spielplan.Assign(Turnier.Spielplan);
    Form->StartSeite = startSeite;
    Form->Zustand.OnSofortSpeichern = [this] {
      ++Gespeichert;
      Turnier.SpeichernS = false;
    };
    ASSERT_TRUE(ZeigenUndAktivieren(Form));
    // The start tab is shown once the window runs: its main control takes the focus.
    ASSERT_TRUE(Erwarten([&] { return Form->AktiveSeite() == startSeite && FokusIn(Form->Seite(startSeite)); },
                         "the start tab with the focus"));
  }

  void TearDown() override {
    if (Form) Form->Destroy();
    Warten(50);
  }

  // The page's read-only text (the standings' explanation).
  wxTextCtrl* NurLeseText(int seite) const {
    for (wxWindow* k : Form->Seite(seite)->GetChildren())
      if (auto* t = dynamic_cast<wxTextCtrl*>(k); t && !t->IsEditable()) return t;
    return nullptr;
  }
  bool FokusIn(wxWindow* ziel) const {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == ziel) return true;
    return false;
  }
  // Return pressed there: no OK, the window stays and nothing reaches the tournament.
  void EnterAendertNichts(const std::string& wo) {
    const int dialoge = ModalDialogeGeoeffnet();
    Taste(WXK_RETURN);
    Warten(300);
    EXPECT_TRUE(Form->IsShown()) << wo;
    EXPECT_EQ(ModalDialogeGeoeffnet(), dialoge) << wo;
    EXPECT_FALSE(Turnier.SpeichernS) << wo;
  }
  std::string ZuletztGesagt() const { return Sprecher.Gesprochen().empty() ? "" : Sprecher.Gesprochen().back(); }
};

// The bold field names of the help page's list of the settings tab, in their order.
std::vector<std::string> HilfeFelderInTabReihenfolge() {
  namespace fs = std::filesystem;
  const fs::path seite = fs::path(ProgrammOrdner()) / "Hilfetexte" / "de" / "RegisterEinstellungen.md";
  std::ifstream datei(seite);
  EXPECT_TRUE(datei.good()) << seite;
  std::vector<std::string> felder;
  bool liste = false;
  const std::regex eintrag(R"(^\d+\. \*\*([^*]+)\*\*)");
  for (std::string zeile; std::getline(datei, zeile);) {
    if (zeile.rfind("## ", 0) == 0) liste = zeile.find("Tab-Reihenfolge") != std::string::npos;
    std::smatch m;
    if (liste && std::regex_search(zeile, m, eintrag)) felder.push_back(m[1]);
  }
  return felder;
}

}  // namespace

TEST_F(SpielplanTasten, EnterBeimLesenDrueckt_OK_Nicht) {
  // A change waits in the window: OK would apply it to the tournament.
  Oeffnen(3);
  TSpielRec s = Form->Spielplan.Get(1);
  s.SpielStatus = ssGespielt;
  Form->Spielplan.Put(1, s);

  // The standings' explanation, read line by line.
  wxTextCtrl* erklaerung = NurLeseText(3);
  ASSERT_NE(erklaerung, nullptr);
  ASSERT_TRUE(Fokussieren(erklaerung));
  EnterAendertNichts("explanation of the standings");

  // The scorer list without a single scorer.
  Taste('4', wxMOD_CONTROL);
  ASSERT_TRUE(Erwarten([&] { return Form->AktiveSeite() == 4; }, "the scorer tab"));
  auto* liste = dynamic_cast<TReportListe*>(wxWindow::FindFocus());
  for (wxWindow* w = wxWindow::FindFocus(); w && !liste; w = w->GetParent()) liste = dynamic_cast<TReportListe*>(w);
  ASSERT_NE(liste, nullptr) << "the focus is not in the scorer list";
  EXPECT_EQ(liste->Zeilenzahl(), 0);
  EnterAendertNichts("empty scorer list");
}

TEST_F(SpielplanTasten, JederBefehlSagtWasErTatOderWarumNicht) {
  Oeffnen(2);
  // Hall keys beyond the two halls, and a hall whose list is hidden.
  Taste(WXK_F3, wxMOD_CONTROL);
  EXPECT_TRUE(Erwarten([&] { return ZuletztGesagt() == "Es gibt keine Halle 3."; }, "Ctrl+F3 announced"));
  Taste(WXK_F4, wxMOD_CONTROL);
  EXPECT_TRUE(Erwarten([&] { return ZuletztGesagt() == "Es gibt keine Halle 4."; }, "Ctrl+F4 announced"));
  ASSERT_TRUE(Fokussieren(Form->T2CheckBox[1]));
  Taste(WXK_SPACE);
  ASSERT_TRUE(Erwarten([&] { return !Form->T2ListViewNr(2)->IsShown(); }, "hall list 2 hidden"));
  Taste(WXK_F2, wxMOD_CONTROL);
  EXPECT_TRUE(Erwarten([&] { return ZuletztGesagt() == "Die Liste der Halle S\xC3\xBC" "d ist ausgeblendet."; },
                       "Ctrl+F2 announced"));
  Taste(WXK_F1, wxMOD_CONTROL);
  EXPECT_TRUE(Erwarten([&] { return FokusIn(Form->T2ListViewNr(1)); }, "hall list 1"));
  EXPECT_EQ(ZuletztGesagt(), Form->T2Label[0]->GetLabelText().utf8_string());

  // Apply and Save with nothing to do say so; nothing is saved.
  ASSERT_TRUE(Fokussieren(Form->Button1));
  Taste(WXK_SPACE);
  EXPECT_TRUE(Erwarten([&] { return ZuletztGesagt() == "Keine \xC3\x84nderungen zu \xC3\xBC" "bernehmen."; },
                       "Apply announced"));
  Taste('S', wxMOD_CONTROL);
  EXPECT_TRUE(Erwarten([&] { return ZuletztGesagt() == "Keine ungespeicherten \xC3\x84nderungen."; }, "Ctrl+S announced"));
  EXPECT_EQ(Gespeichert, 0);

  // With a change: Apply says it applied, and Ctrl+S saves.
  TSpielRec s = Form->Spielplan.Get(1);
  s.SpielStatus = ssGespielt;
  Form->Spielplan.Put(1, s);
  ASSERT_TRUE(Fokussieren(Form->Button1));
  Taste(WXK_SPACE);
  EXPECT_TRUE(Erwarten([&] { return ZuletztGesagt() == "\xC3\x84nderungen \xC3\xBC" "bernommen."; }, "Apply announced"));
  EXPECT_EQ(Turnier.Spielplan.Get(1).SpielStatus, ssGespielt);
  EXPECT_TRUE(Turnier.SpeichernS);
  Taste('S', wxMOD_CONTROL);
  EXPECT_TRUE(Erwarten([&] { return Gespeichert == 1; }, "Ctrl+S saved"));
}

TEST_F(SpielplanTasten, StatusDerRanglisteLiestDenStandVonJetzt) {
  Oeffnen(3);
  // The two open matches are played behind the tab's back; the report reads the standings anew.
  for (int i : {1, 2}) {
    TSpielRec s = Form->Spielplan.Get(i);
    s.SpielStatus = ssGespielt;
    s.Tore[1] = 1;
    Form->Spielplan.Put(i, s);
  }
  Taste('U', wxMOD_ALT);
  ASSERT_TRUE(Erwarten([&] { return !Meldungen.Anzeigen.empty(); }, "the status report"));
  EXPECT_NE(Meldungen.Anzeigen.back().find("Bewertung: Die aktuelle Auswertung ist abgeschlossen."), std::string::npos)
      << Meldungen.Anzeigen.back();
}

TEST_F(SpielplanTasten, EinstellungenInDerReihenfolgeDerHilfe) {
  // Championship with groups, an intermediate round and finals in both categories, a guest among
  // the women: every control of the tab is there but the legs of a home-and-away round.
  for (int k = 0; k < 2; ++k)
    for (auto* e : {&Turnier.Spielplan.AktEinstellungen[k], &Turnier.Spielplan.PlanEinstellungen[k]}) {
      e->Spieltyp = stMeisterschaft;
      e->GruppenS = e->ZwischenrundeS = true;
      e->Finaltyp = ftHalbfinale;
    }
  Oeffnen(1);
  Taste(WXK_DOWN);  // the women's settings, which have the guest
  ASSERT_TRUE(Erwarten([&] { return Form->T1CheckBoxGastFolgerunden->IsEnabled(); }, "the guest option"));

  // Tab from the category choice to the window's buttons, each stop named as a screen reader names it.
  std::vector<std::string> stopps;
  wxWindow* seite = Form->Seite(1);
  for (int i = 0; i < 30 && !FokusIn(Form->Button1); ++i) {
    wxWindow* w = wxWindow::FindFocus();
    while (w && w->GetParent() != seite) w = w->GetParent();
    ASSERT_NE(w, nullptr) << "the focus left the settings tab after " << ::testing::PrintToString(stopps);
    wxString name = w->GetLabel();
    if (!dynamic_cast<wxRadioBox*>(w) && !dynamic_cast<wxButton*>(w) && !dynamic_cast<wxCheckBox*>(w)) {
      const wxWindowList& kinder = seite->GetChildren();
      auto it = kinder.Find(w);
      if (it && it->GetPrevious()) name = it->GetPrevious()->GetData()->GetLabel();
    }
    std::string text = UndZeichenEntfernen(name.utf8_string());
    if (!text.empty() && text.back() == ':') text.pop_back();
    stopps.push_back(text);
    wxWindow* vorher = wxWindow::FindFocus();
    Taste(WXK_TAB);
    WartenBis([&] { return wxWindow::FindFocus() != vorher; }, 1000);
  }
  std::vector<std::string> hilfe = HilfeFelderInTabReihenfolge();
  ASSERT_EQ(hilfe.size(), 20u);
  std::erase(hilfe, "Durchg\xC3\xA4nge");  // shown in a home-and-away round only
  EXPECT_EQ(stopps, hilfe);
}
