// The schedule window opened from the main window and driven by keys alone: settings, creation,
// Apply, Save, the closing question, the tab keys and F1, deleting the schedule.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <memory>

#include "foundation/SpracheC.h"
#include "foundation/ui/HilfeHaken.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"
#include "tests/shell/ui/ProgrammMitTurnier.h"

using namespace fenstertest;

namespace {

class TMerkHilfe : public IHilfe {
 public:
  void Oeffnen(int thema) override { Themen.push_back(thema); }
  std::vector<int> Themen;
};

class SpielplanFenster : public TProgrammMitTurnier {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Starten(false));
    // A saved tournament with two halls and four teams in each category.
    TDaten d;
    TurnierAnlegen(d, "Pokal", false);
    ASSERT_NO_FATAL_FAILURE(TurnierOeffnen(d, "Pokal.ovq"));
  }

  // Opens the schedule window with Enter on the main window's schedule line and runs the steps
  // inside it (a key without modifiers: the steps run before the opening key is released); true
  // when the steps ran and the window closed again.
  bool ImFenster(const std::function<void(TSpielplanForm*)>& schritte) {
    bool fertig = false;
    BeimNaechstenDialog([&](wxDialog* d) {
      auto* f = dynamic_cast<TSpielplanForm*>(d);
      if (!f) return;
      Aktivieren(f);
      schritte(f);
      fertig = true;
      // A failed step leaves the window open: close it so the test ends.
      if (!WartenBis([&] { return !f->IsShown(); }, 5000) && f->IsModal()) f->EndModal(wxID_CANCEL);
    });
    Fokussieren(Form->Edit(6));
    Taste(WXK_RETURN);
    return WartenBis([&] { return fertig && wxGetActiveWindow() != nullptr && !wxDynamicCast(wxGetActiveWindow(), TSpielplanForm); },
                     60000) && fertig;
  }
};

TEST_F(SpielplanFenster, EinstellungenErstellenUebernehmenSpeichernUndSchliessen) {
  ASSERT_TRUE(ImFenster([&](TSpielplanForm* f) {
    // It lies exactly over the main window and starts on the settings tab (no matches yet).
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1RadioGroup1; }));
    EXPECT_EQ(f->GetRect(), Form->GetRect());
    EXPECT_EQ(f->AktiveSeite(), 1);
    EXPECT_FALSE(f->Seite(3)->IsShownOnScreen());
    EXPECT_FALSE(f->ButtonSpeichern->IsEnabled());

    // Mode: home-and-away; finals: final only; days 2; start 09:00; end 19:00; 19 minutes; 3 points.
    Taste(WXK_TAB);
    ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1RadioGroup2 || wxWindow::FindFocus()->GetParent() == f->T1RadioGroup2; }));
    Taste(WXK_DOWN);
    EXPECT_TRUE(WartenBis([&] { return f->Spielplan.PlanEinstellungen[0].Spieltyp == stHinRueck; }));
    EXPECT_TRUE(f->T1LabeledEdit2->IsShown());
    ASSERT_TRUE(TabBis(f->T1RadioGroup3) || wxWindow::FindFocus()->GetParent() == f->T1RadioGroup3);
    Taste(WXK_DOWN);
    EXPECT_TRUE(WartenBis([&] { return f->Spielplan.AktEinstellungen[0].Finaltyp == ftFinale; }));
    Taste(WXK_TAB);
    Taste(WXK_UP);
    Taste(WXK_TAB);  // leaving the day count stores it
    EXPECT_TRUE(WartenBis([&] { return f->Spielplan.TurniertageAnzahl == 2; }));
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1TimePicker1; }));
    Taste(WXK_UP);
    Taste(WXK_TAB);
    Taste(WXK_UP);
    Taste(WXK_TAB);
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1LabeledEdit1 || wxWindow::FindFocus()->GetParent() == f->T1LabeledEdit1; }));
    Taste(WXK_DOWN);
    Taste(WXK_TAB);
    Taste(WXK_DOWN);
    EXPECT_TRUE(WartenBis([&] { return f->Spielplan.PunkteSieg == 3; }));
    EXPECT_NEAR(f->T1TimePicker1->Zeit(), 9.0 / 24.0, 1e-6);
    EXPECT_NEAR(f->T1TimePickerEnde->Zeit(), 19.0 / 24.0, 1e-6);
    EXPECT_EQ(f->T1LabeledEdit1->GetValue(), 19);
    EXPECT_TRUE(f->ButtonSpeichern->IsEnabled());
    EXPECT_EQ(TurnierDaten.Spielplan.PunkteSieg, 2);  // nothing applied yet

    // Create: the schedule tab follows with day 1; creating again asks first.
    ASSERT_TRUE(TabBis(f->T1Button1));
    Taste(WXK_SPACE);
    ASSERT_TRUE(WartenBis([&] { return f->Spielplan.Count() > 0 && f->AktiveSeite() == 2; }));
    EXPECT_EQ(f->Spielplan.AktEinstellungen[0].Minuten, 19);
    EXPECT_TRUE(f->T2ComboBoxSpieltag->IsShown());
    EXPECT_EQ(TurnierDaten.Spielplan.Count(), 0);
    Taste('1', wxMOD_CONTROL);
    ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 1; }));
    Fragen().JaNein(true);
    ASSERT_TRUE(TabBis(f->T1Button1));
    Taste(WXK_SPACE);
    ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 2; }));
    ASSERT_EQ(Fragen().Gestellt.size(), 1u);
    EXPECT_EQ(Fragen().Gestellt[0].Art, mdaSpielplanNeuErstellen);

    // Apply (Alt+Ü) copies into the tournament; Save (Ctrl+S) applies and saves once.
    Taste(0xDC, wxMOD_ALT);
    ASSERT_TRUE(WartenBis([&] { return TurnierDaten.Spielplan.Count() == f->Spielplan.Count(); }));
    EXPECT_EQ(TurnierDaten.Spielplan.PunkteSieg, 3);
    EXPECT_EQ(TurnierDaten.Spielplan.TurniertageAnzahl, 2);
    EXPECT_TRUE(TurnierDaten.SpeichernS);
    int gespeichert = 0;
    const auto speichern = f->Zustand.OnSofortSpeichern;
    f->Zustand.OnSofortSpeichern = [&] {
      ++gespeichert;
      speichern();
    };
    Taste('S', wxMOD_CONTROL);
    ASSERT_TRUE(WartenBis([&] { return gespeichert == 1 && !TurnierDaten.SpeichernS; }));
    EXPECT_FALSE(f->ButtonSpeichern->IsEnabled());
    TDaten pruef;
    ASSERT_TRUE(pruef.LoadFromFile(Datei, false));
    EXPECT_EQ(pruef.Spielplan.Count(), f->Spielplan.Count());
    Taste('S', wxMOD_CONTROL);  // nothing left to save
    Warten(200);
    EXPECT_EQ(gespeichert, 1);

    // A changed setting and Escape: Cancel stays, No closes and discards.
    Taste('1', wxMOD_CONTROL);
    ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 1; }));
    Taste('A', wxMOD_ALT);  // "Spield&auer:"
    ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1LabeledEdit1 || wxWindow::FindFocus()->GetParent() == f->T1LabeledEdit1; }));
    Taste(WXK_UP);
    EXPECT_TRUE(WartenBis([&] { return f->ButtonSpeichern->IsEnabled(); }));
    Meldungen->FrageAntworten = {TFrageErgebnis::Abbrechen, TFrageErgebnis::Nein};
    Taste(WXK_ESCAPE);
    ASSERT_TRUE(WartenBis([&] { return Meldungen->Fragen.size() == 1; }));
    Warten(200);
    EXPECT_TRUE(f->IsShown());
    EXPECT_EQ(TurnierDaten.Spielplan.AktEinstellungen[0].Minuten, 19);
    Taste(WXK_ESCAPE);
  }));
  EXPECT_EQ(Meldungen->Fragen.size(), 2u);
  EXPECT_EQ(TurnierDaten.Spielplan.AktEinstellungen[0].Minuten, 19);
  EXPECT_FALSE(TurnierDaten.SpeichernS);

  // Opened again: the same change and Yes applies it.
  ASSERT_TRUE(ImFenster([&](TSpielplanForm* f) {
    EXPECT_TRUE(WartenBis([&] { return f->AktiveSeite() == 2; }));  // matches: the schedule tab
    EXPECT_FALSE(f->ButtonSpeichern->IsEnabled());
    Taste('1', wxMOD_CONTROL);
    ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 1; }));
    Taste('A', wxMOD_ALT);
    Taste(WXK_UP);
    EXPECT_TRUE(WartenBis([&] { return f->ButtonSpeichern->IsEnabled(); }));
    Meldungen->FrageAntworten = {TFrageErgebnis::Ja};
    Taste(WXK_ESCAPE);
  }));
  EXPECT_EQ(TurnierDaten.Spielplan.AktEinstellungen[0].Minuten, 20);
  EXPECT_TRUE(TurnierDaten.SpeichernS);
}

TEST_F(SpielplanFenster, RegisterTastenHilfeUndSpielplanLoeschen) {
  TFakeSprecher sprecher(false);
  TMerkHilfe hilfe;
  IHilfe* vorher = HilfeInstanz();
  HilfeSetzen(&hilfe);
  TurnierDaten.Spielplan.TurniertageAnzahl = 2;
  ASSERT_TRUE(TurnierDaten.Spielplan.ErstellenOk(-1, false));
  TurnierDaten.SpeichernS = false;
  ASSERT_TRUE(ImFenster([&](TSpielplanForm* f) {
    ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 2; }));
    // Ctrl+Tab to the right up to the scorers and no further; Ctrl+Shift+Tab back.
    for (int ziel : {3, 4, 4}) {
      Taste(WXK_TAB, wxMOD_CONTROL);
      EXPECT_TRUE(WartenBis([&] { return f->AktiveSeite() == ziel; })) << ziel;
    }
    Warten(100);
    EXPECT_EQ(f->AktiveSeite(), 4);
    Taste(WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(WartenBis([&] { return f->AktiveSeite() == 3; }));
    // Ctrl+1..4 and F1 on each tab.
    for (int seite : {1, 2, 3, 4}) {
      Taste('0' + seite, wxMOD_CONTROL);
      EXPECT_TRUE(WartenBis([&] { return f->AktiveSeite() == seite; })) << seite;
      hilfe.Themen.clear();
      Taste(WXK_F1);
      EXPECT_TRUE(WartenBis([&] { return hilfe.Themen == std::vector<int>{11 + seite}; })) << seite;
    }
    // The placeholder line of the scorer tab has the focus.
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() && wxWindow::FindFocus()->GetParent() == f->Seite(4); }));
    // F8 and F5 step the day on the schedule tab and announce it.
    Taste('2', wxMOD_CONTROL);
    ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 2; }));
    Taste(WXK_F8);
    EXPECT_TRUE(WartenBis([&] { return f->Zustand.AktiverSpieltag() == 2; }));
    EXPECT_EQ(f->T2ComboBoxSpieltag->GetSelection(), 1);
    EXPECT_TRUE(WartenBis([&] { return !sprecher.Gesprochen().empty() && sprecher.Gesprochen().back() == "Tag 2"; }));
    Taste(WXK_F5);
    EXPECT_TRUE(WartenBis([&] { return f->Zustand.AktiverSpieltag() == 1; }));

    // Deleting the schedule: asked, announced; tabs 3 and 4 vanish and Ctrl+3 stays put.
    Taste('1', wxMOD_CONTROL);
    ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 1; }));
    Fragen().JaNein(true);
    ASSERT_TRUE(TabBis(f->T1ButtonLoeschen));
    Taste(WXK_SPACE);
    ASSERT_TRUE(WartenBis([&] { return f->Spielplan.Count() == 0; }));
    EXPECT_EQ(Fragen().Gestellt.back().Art, mdaSpielplanLoeschen);
    EXPECT_TRUE(WartenBis([&] { return !sprecher.Gesprochen().empty() && sprecher.Gesprochen().back() == "Spielplan gel\xC3\xB6scht."; }));
    EXPECT_EQ(f->PageControl1->GetPageCount(), 2u);
    EXPECT_GT(TurnierDaten.Spielplan.Count(), 0);  // not applied
    Taste('3', wxMOD_CONTROL);
    Warten(200);
    EXPECT_EQ(f->AktiveSeite(), 1);
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1RadioGroup1 || (wxWindow::FindFocus() && wxWindow::FindFocus()->GetParent() == f->T1RadioGroup1); }));
    Meldungen->FrageAntworten = {TFrageErgebnis::Nein};
    Taste(WXK_ESCAPE);
  }));
  EXPECT_GT(TurnierDaten.Spielplan.Count(), 0);
  HilfeSetzen(vorher);
}

}  // namespace
