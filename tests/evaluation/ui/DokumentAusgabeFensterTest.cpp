// The team schedules and the three schedule texts from the schedule tab's popup (a hall list takes
// the focus by its key, Shift+F10 opens the popup), and the standings report from the standings
// tab's output menu. The save dialog is a stand-in that answers a file of the test's folder.
// Checked: each file against its builder, the flags cleared only once a file is written, the
// marked-match question, the changed window, each clipboard text and its message, and the
// standings tab showing after the report what it showed before.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/wx.h>

#include "evaluation/EndstandFensterC.h"
#include "evaluation/MannschaftsplaeneC.h"
#include "evaluation/RanglisteBerichtC.h"
#include "evaluation/RanglisteSeiteC.h"
#include "evaluation/TextAusgabeC.h"
#include "evaluation/ui/HtmlDokumentSpeichern.h"
#include "evaluation/ui/RanglisteSeite.h"
#include "foundation/ui/ReportListe.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/SpielplanAusgabeFenster.h"

using namespace fenstertest;

namespace {

struct DokumentAusgabeFenster : TSpielplanAusgabeFenster {
  TFesteUhr Uhr{46000.5};

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TurnierAnlegen("Pokal <A&B>", {"Adler & \"Co\"", "Biber\tB", "Condor", "Dachs"}));
    // Match 1 played; the team schedules of both sides of match 0 and side 1 of match 2 outstanding.
    for (int i : {0, 2}) {
      TSpielRec r = Turnier.Spielplan.Get(i);
      r.MannschaftsplanNeuS[1] = true;
      r.MannschaftsplanNeuS[2] = i == 0;
      Turnier.Spielplan.Put(i, r);
    }
    ASSERT_NO_FATAL_FAILURE(Oeffnen());
  }

  std::string Flags() const {
    std::string f;
    for (const TSpielRec& s : Form->Spielplan.GetListe())
      f += std::string(s.MannschaftsplanNeuS[1] ? "1" : "-") + (s.MannschaftsplanNeuS[2] ? "1" : "-") + " ";
    return f;
  }
  std::string Plaene(int art) {
    const std::vector<int32_t> teams = MannschaftsplanTeams(art, Form->Spielplan, Turnier.Mannschaften, -1);
    return HtmlDokumentInhalt(MannschaftsplaeneHtml(art, teams, Turnier, Form->Spielplan, HtmlAusgabeJetzt(Turnier)));
  }
};

}  // namespace

TEST_F(DokumentAusgabeFenster, MannschaftsplaeneUndTexte) {
  const std::string anfang = Flags();
  ASSERT_EQ(anfang.substr(0, 9), "11 -- 1- ");

  // Supplements, the save dialog cancelled: nothing written, the flags kept.
  Waehlen(TAusgabeArt::MannschaftsplaeneHtml, 2, "");
  ASSERT_EQ(Gefragt.size(), 1u);
  EXPECT_EQ(Gefragt[0].Vorschlag, "mannschaftsspielplaene_ergaenzungen.html");
  EXPECT_EQ(Gefragt[0].Titel.utf8_string(), "Mannschaftsspielpl\xC3\xA4ne als HTML speichern");
  EXPECT_EQ(Flags(), anfang);
  EXPECT_FALSE(Form->ButtonSpeichern->IsEnabled());

  // Written: the file is the builder's document, the flags of its teams cleared, the window changed.
  const std::string erwartet = Plaene(2);
  Waehlen(TAusgabeArt::MannschaftsplaeneHtml, 2, "neu.html");
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("neu.html")), erwartet);
  EXPECT_EQ(Flags().find('1'), std::string::npos) << Flags();
  EXPECT_TRUE(Erwarten([&] { return Form->ButtonSpeichern->IsEnabled(); }, "the window shows a change"));
  EXPECT_TRUE(Turnier.Spielplan.Get(0).MannschaftsplanNeuS[1]);  // the tournament's copy is untouched

  // A second supplement: the message, no dialog.
  Waehlen(TAusgabeArt::MannschaftsplaeneHtml, 2, "");
  EXPECT_EQ(Gefragt.size(), 2u);
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text, "Es gibt keine Erg\xC3\xA4nzungen f\xC3\xBCr neu aufgel\xC3\xB6ste Spiele.");

  // All teams.
  Waehlen(TAusgabeArt::MannschaftsplaeneHtml, 0, "alle.html");
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("alle.html")), Plaene(0));
  EXPECT_NE(Plaene(0).find("Adler &amp; &quot;Co&quot;"), std::string::npos);

  // The marked match (the hall list's selected row): the question, declined and then accepted.
  const int markiert = Form->AusgewaehlterSpielIndex();
  ASSERT_GE(markiert, 0);
  Fragen.JaNein(false);
  Waehlen(TAusgabeArt::MannschaftsplaeneHtml, 3, "");
  ASSERT_EQ(Fragen.Gestellt.size(), 1u);
  EXPECT_EQ(Fragen.Gestellt[0].Art, mdaMarkierteMannschaftsplaeneSpeichern);
  EXPECT_EQ(Fragen.Gestellt[0].Titel, "Mannschaftsspielpl\xC3\xA4ne speichern");
  EXPECT_EQ(Fragen.Gestellt[0].Text,
            MannschaftsplaeneFrageText(Form->Spielplan.Get(markiert), Turnier, Form->Spielplan));
  EXPECT_EQ(Gefragt.size(), 3u);
  Fragen.JaNein(true);
  Waehlen(TAusgabeArt::MannschaftsplaeneHtml, 3, "markiert.html");
  const std::vector<int32_t> teams = MannschaftsplanTeams(3, Form->Spielplan, Turnier.Mannschaften, markiert);
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("markiert.html")),
            HtmlDokumentInhalt(MannschaftsplaeneHtml(3, teams, Turnier, Form->Spielplan, HtmlAusgabeJetzt(Turnier))));

  // The three texts: the clipboard byte for byte, then the message, said as well.
  const struct {
    TAusgabeArt Art;
    TTextAusgabeArt Text;
  } texte[] = {{TAusgabeArt::SpielplanAushang, TTextAusgabeArt::Aushang},
               {TAusgabeArt::Tischuebersicht, TTextAusgabeArt::Tischuebersicht},
               {TAusgabeArt::SpielprotokolleJeHalle, TTextAusgabeArt::Erfassungsblaetter}};
  for (const auto& t : texte) {
    const std::size_t vorher = Meldungen.Meldungen.size();
    Waehlen(t.Art, 0, "");
    ASSERT_TRUE(Erwarten([&] { return Meldungen.Meldungen.size() == vorher + 1; }, "copy message"));
    EXPECT_EQ(ZwischenablageText(), TextAusgabeText(t.Text, Turnier, Form->Spielplan));
    EXPECT_EQ(Meldungen.Meldungen.back().Text, TextAusgabeKopiertText(t.Text));
    EXPECT_TRUE(Gesagt(Sprecher, TextAusgabeKopiertText(t.Text)));
    // A TAB in a name never splits a column of the tables.
    if (t.Text == TTextAusgabeArt::Aushang) EXPECT_NE(ZwischenablageText().find("\tBiber B"), std::string::npos);
  }
}

TEST_F(DokumentAusgabeFenster, RanglistenberichtLaesstDieSeiteWieSieWar) {
  Taste('3', wxMOD_CONTROL);
  ASSERT_TRUE(Erwarten([&] { return Form->AktiveSeite() == 3; }, "the standings tab"));
  const TRanglisteSteuerelemente s = RanglisteSteuerelemente(Form->SeitenInhalt(3));
  ASSERT_TRUE(Erwarten([&] { return s.Liste->Zeilenzahl() > 0; }, "rows"));
  ASSERT_TRUE(Fokussieren(s.Liste));
  Taste(WXK_END);
  ASSERT_TRUE(Erwarten([&] { return s.Liste->Auswahl() == s.Liste->Zeilenzahl() - 1; }, "last row"));
  auto ansicht = [&] {
    std::string a = std::to_string(s.Kategorie->GetSelection()) + "|" + s.Auswahl->GetStringSelection().utf8_string() +
                    "|" + std::to_string(s.Liste->Auswahl()) + "|" + std::to_string(Form->Zustand.LetzteT3MannschaftId);
    for (int i = 0; i < s.Liste->Zeilenzahl(); ++i) a += "|" + s.Liste->Text(i, 1).utf8_string();
    return a;
  };
  const std::string vorher = ansicht();
  const int32_t code = AuswertungCodes()[static_cast<std::size_t>(s.Auswahl->GetSelection())];

  // The complete report: the builder's document over the tab's own evaluations.
  TEndstandFensterDaten fenster(Form->Zustand.StartPlatzCache(), Form->Spielplan, Turnier.Mannschaften, Turnier.Hallen);
  TRanglistenEngineTab tab(Form->Spielplan, Turnier.Mannschaften, false, &fenster);
  int abschnitte = 0;
  const std::string erwartet = HtmlDokumentInhalt(RanglisteBerichtHtml(
      TRanglistenBerichtModus::Vollstaendig, false, code, Turnier, HtmlAusgabeJetzt(Turnier), tab, abschnitte));
  ASSERT_GT(abschnitte, 1);
  Ausloesen(s.Menue, TAusgabeArt::RanglisteHtml, 2, "bericht.html");
  ASSERT_EQ(Gefragt.size(), 1u);
  EXPECT_EQ(Gefragt[0].Vorschlag, "ranglistenbericht_vollstaendig.html");
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("bericht.html")), erwartet);
  EXPECT_EQ(ansicht(), vorher);

  // The evaluation shown.
  int eine = 0;
  const std::string aktuell = HtmlDokumentInhalt(RanglisteBerichtHtml(
      TRanglistenBerichtModus::Aktuell, false, code, Turnier, HtmlAusgabeJetzt(Turnier), tab, eine));
  Ausloesen(s.Menue, TAusgabeArt::RanglisteHtml, 0, "aktuell.html");
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("aktuell.html")), aktuell);
  EXPECT_EQ(eine, 1);
  EXPECT_EQ(ansicht(), vorher);
  EXPECT_FALSE(Form->ButtonSpeichern->IsEnabled());
}
