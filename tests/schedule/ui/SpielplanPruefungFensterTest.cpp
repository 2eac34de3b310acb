// The schedule tab's check button driven by its key: the summary is spoken, the report shown in the
// long-text window of its kind, and nothing in the window or the schedule changes.
#include <gtest/gtest.h>

#include "schedule/SpielplanPruefungC.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/SpielplanAusgabeFenster.h"

using namespace fenstertest;

namespace {

struct TAnzeigeAufnahme : TFakeMeldungen {
  std::vector<TTextAnzeigeArt> Arten;
  void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt art) override {
    Arten.push_back(art);
    TFakeMeldungen::TextAnzeigen(titel, text, art);
  }
};

struct SpielplanPruefungFenster : ::testing::Test {
  TDaten Turnier;
  TAnzeigeAufnahme Meldungen;
  TFakeSprecher Sprecher{false};
  TFakeFrageDialoge Fragen;
  TSpielplanForm* Form = nullptr;

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(VierMannschaftenEineHalle(Turnier, {"Adler", "Biber", "Condor", "Dachs"})); }
  void TearDown() override {
    if (Form) Form->Destroy();
    Warten(50);
  }
  void Oeffnen() {
    Form = new TSpielplanForm(nullptr, Turnier);
    Form->Spielplan.Assign(Turnier.Spielplan);
    Form->StartSeite = 2;
    ASSERT_TRUE(ZeigenUndAktivieren(Form));
  }
};

}  // namespace

TEST_F(SpielplanPruefungFenster, AltPSprichtUndZeigtDenBerichtUndAendertNichts) {
  // Two matches in the same hall at the same time: an error.
  TSpielRec s = Turnier.Spielplan.Get(1);
  s.Zeit = Turnier.Spielplan.Get(0).Zeit;
  Turnier.Spielplan.Put(1, s);
  Oeffnen();
  // The tab is shown once its control has the focus.
  const auto fokusImTab = [&] {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == Form->Seite(2)) return true;
    return false;
  };
  ASSERT_TRUE(WartenBis([&] { return Form->AktiveSeite() == 2 && Form->T2Button1->IsEnabled() && fokusImTab(); }));
  wxWindow* fokus = wxWindow::FindFocus();
  const TSpielplanPruefungErgebnis e = SpielplanPruefen(Turnier.Spielplan, Turnier.Mannschaften, Turnier.Hallen);
  ASSERT_GE(e.Fehler, 1);

  Taste('P', wxMOD_ALT);
  ASSERT_TRUE(WartenBis([&] { return Meldungen.Anzeigen.size() == 1; }));
  EXPECT_EQ(Meldungen.AnzeigenTitel[0], "Spielplan-Pr\xC3\xBC" "fung");
  EXPECT_EQ(Meldungen.Anzeigen[0], e.Bericht);
  EXPECT_EQ(Meldungen.Arten[0], TTextAnzeigeArt::Fehler);
  ASSERT_FALSE(Sprecher.Gesprochen().empty());
  EXPECT_EQ(Sprecher.Gesprochen().back(), e.Zusammenfassung);
  // Nothing changed: the working copy, the Save button, the tab and the focus stay as they were.
  EXPECT_EQ(Form->Spielplan.GetListe(), Turnier.Spielplan.GetListe());
  EXPECT_FALSE(Form->ButtonSpeichern->IsEnabled());
  EXPECT_EQ(Form->AktiveSeite(), 2);
  EXPECT_EQ(wxWindow::FindFocus(), fokus);

  // A second run gives the same report.
  Taste('P', wxMOD_ALT);
  ASSERT_TRUE(WartenBis([&] { return Meldungen.Anzeigen.size() == 2; }));
  EXPECT_EQ(Meldungen.Anzeigen[1], Meldungen.Anzeigen[0]);
}
