// The match-sheet documents and the pre-tournament package from the schedule tab: a hall list
// takes the focus by its key, its popup menu opens by Shift+F10 and the document item is chosen
// there; the save dialog is a stand-in that answers a file of the test's folder. Checked: the
// marked-match question, the file against the builder, the flags cleared only by complete and
// compact sheets, the window's changed state, and the focus back in the hall list.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include "evaluation/SpielprotokolleHtmlC.h"
#include "evaluation/VorabUnterlagenC.h"
#include "evaluation/ui/HtmlDokumentSpeichern.h"
#include "tests/evaluation/DokumentTestHilfen.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/SpielplanAusgabeFenster.h"

using namespace fenstertest;

namespace {

struct SpielprotokolleFenster : TSpielplanAusgabeFenster {
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TurnierAnlegen("Pokal", {"Adler", "Biber", "Condor", "Dachs"}));
    // Two sheets outstanding (matches 0 and 2), match 1 played.
    for (int i : {0, 2}) {
      TSpielRec s = Turnier.Spielplan.Get(i);
      s.TischprotokollNeuS = true;
      Turnier.Spielplan.Put(i, s);
    }
    ASSERT_NO_FATAL_FAILURE(Oeffnen());
  }

  bool FokusInListe() const { return FokusIn(Form->T2ListView[0]); }

  // The item from the hall list's popup; the focus then returns to the hall list.
  void Waehlen(TAusgabeArt art, int tag, const std::string& datei) {
    TSpielplanAusgabeFenster::Waehlen(art, tag, datei);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(Erwarten([&] { return FokusInListe(); }, "focus back in the hall list"));
  }
  std::string Flags() const {
    std::string f;
    for (const TSpielRec& s : Form->Spielplan.GetListe()) f += s.TischprotokollNeuS ? "1" : "-";
    return f;
  }
  std::string Erwartet(const TDokumentZeilen& z) const { return HtmlDokumentInhalt(z); }
};

}  // namespace

TEST_F(SpielprotokolleFenster, SpielprotokolleAusDemPopup) {
  const std::string anfang = Flags();
  ASSERT_EQ(anfang.substr(0, 3), "1-1");
  std::vector<int> alle;
  for (int i = 0; i < Form->Spielplan.Count(); ++i) alle.push_back(i);
  SpielIndizesSortieren(alle, Form->Spielplan, Turnier.Hallen);
  const THtmlAusgabe ausgabe = HtmlAusgabeJetzt(Turnier);

  // Throw sheets of every match: the file, no flag cleared, the window unchanged.
  Waehlen(TAusgabeArt::SpielprotokolleHtml, ptWurf * 10 + paAlle, "wurf");
  ASSERT_EQ(Gefragt.size(), 1u);
  EXPECT_EQ(Gefragt[0].Vorschlag, "wurfprotokolle_alle.html");
  EXPECT_EQ(Gefragt[0].Titel.utf8_string(), "Wurfprotokoll");
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("wurf.html")),
            Erwartet(SpielprotokolleHtml(ptWurf, alle, Turnier, Form->Spielplan, ausgabe)));
  EXPECT_EQ(Flags(), anfang);
  EXPECT_FALSE(Form->ButtonSpeichern->IsEnabled());

  // The save dialog cancelled: nothing written, flags kept.
  Waehlen(TAusgabeArt::SpielprotokolleHtml, ptKomplett * 10 + paNeu, "");
  EXPECT_EQ(Gefragt.size(), 2u);
  EXPECT_EQ(Flags(), anfang);

  // Complete sheets of the newly resolved matches: the two flags cleared, the window changed.
  Waehlen(TAusgabeArt::SpielprotokolleHtml, ptKomplett * 10 + paNeu, "neu.html");
  std::vector<int> neu = {0, 2};
  SpielIndizesSortieren(neu, Form->Spielplan, Turnier.Hallen);
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("neu.html")),
            Erwartet(SpielprotokolleHtml(ptKomplett, neu, Turnier, Form->Spielplan, ausgabe)));
  EXPECT_EQ(Flags().find('1'), std::string::npos);
  EXPECT_TRUE(Erwarten([&] { return Form->ButtonSpeichern->IsEnabled(); }, "the window shows a change"));
  EXPECT_TRUE(Turnier.Spielplan.Get(0).TischprotokollNeuS);  // the tournament's copy is untouched

  // Now nothing is new: the message, no dialog.
  Waehlen(TAusgabeArt::SpielprotokolleHtml, ptKompakt * 10 + paNeu, "");
  EXPECT_EQ(Gefragt.size(), 3u);
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text,
            "Es sind keine neu aufgel\xC3\xB6sten Spiele mit noch auszugebendem Tischprotokoll vorhanden.");
}

TEST_F(SpielprotokolleFenster, MarkiertesSpielMitFrage) {
  // The marked match: the first open match below the hall list's first row, reached by Down.
  Taste(WXK_F1, wxMOD_CONTROL);
  ASSERT_TRUE(Erwarten([&] { return FokusInListe() && Form->AusgewaehlterSpielIndex() >= 0; }, "a selected row"));
  int index = Form->AusgewaehlterSpielIndex();
  for (int zeile = 1; zeile < Form->Spielplan.Count(); ++zeile) {
    const int vorher = index;
    Taste(WXK_DOWN);
    ASSERT_TRUE(Erwarten([&] { return Form->AusgewaehlterSpielIndex() != vorher; }, "the next row"));
    index = Form->AusgewaehlterSpielIndex();
    if (Form->Spielplan.Get(index).SpielStatus == ssOffen) break;
  }
  const TSpielRec spiel = Form->Spielplan.Get(index);

  // Declined: nothing else happens.
  Fragen.JaNein(false);
  Waehlen(TAusgabeArt::SpielprotokolleHtml, ptKompakt * 10 + paMarkiert, "");
  ASSERT_EQ(Fragen.Gestellt.size(), 1u);
  EXPECT_EQ(Fragen.Gestellt[0].Art, mdaMarkiertesSpielSpeichern);
  EXPECT_EQ(Fragen.Gestellt[0].Titel, "Kompaktes Erfassungsblatt");
  EXPECT_EQ(Fragen.Gestellt[0].Text, SpielprotokollFrageText(spiel, Turnier, Form->Spielplan));
  EXPECT_TRUE(Gefragt.empty());

  // Accepted: the sheet of that match; its flag (set for the test in the tournament and the
  // window alike) cleared, the window changed.
  TSpielRec s = Form->Spielplan.Get(index);
  s.TischprotokollNeuS = true;
  Form->Spielplan.Put(index, s);
  Turnier.Spielplan.Put(index, s);
  EXPECT_FALSE(Form->Zustand.Geaendert());
  Fragen.JaNein(true);
  Waehlen(TAusgabeArt::SpielprotokolleHtml, ptKompakt * 10 + paMarkiert, "markiert.html");
  ASSERT_EQ(Gefragt.size(), 1u);
  EXPECT_EQ(Gefragt[0].Vorschlag, "erfassungsblaetter_spiel_" + std::to_string(spiel.SpielNr) + ".html");
  EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("markiert.html")),
            Erwartet(SpielprotokolleHtml(ptKompakt, {index}, Turnier, Form->Spielplan, HtmlAusgabeJetzt(Turnier))));
  EXPECT_FALSE(Form->Spielplan.Get(index).TischprotokollNeuS);
  EXPECT_TRUE(Erwarten([&] { return Form->ButtonSpeichern->IsEnabled(); }, "the window shows a change"));
}

TEST_F(SpielprotokolleFenster, VorabUnterlagenAusDemPopup) {
  const std::string anfang = Flags();
  const THtmlAusgabe ausgabe = HtmlAusgabeJetzt(Turnier);
  // The complete package (complete sheets), the hall schedules, the blank throw sheets.
  struct Fall {
    int Tag;
    std::string Vorschlag;
    TVorabTeil Teil;
    TProtokollTyp Typ;
  };
  const Fall faelle[] = {{0, "vorabunterlagen_komplett.html", vtKomplett, ptKomplett},
                         {1, "vorabunterlagen_hallenspielplaene.html", vtHallen, ptKomplett},
                         {12, "vorab_wurfprotokolle.html", vtBlanko, ptWurf}};
  for (const Fall& f : faelle) {
    Waehlen(TAusgabeArt::VorabUnterlagenHtml, f.Tag, "vorab" + std::to_string(f.Tag) + ".html");
    ASSERT_FALSE(Gefragt.empty());
    EXPECT_EQ(Gefragt.back().Vorschlag, f.Vorschlag);
    EXPECT_EQ(Gefragt.back().Titel.utf8_string(), "Vorab-Unterlagen als HTML speichern");
    EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("vorab" + std::to_string(f.Tag) + ".html")),
              Erwartet(VorabUnterlagenHtml(f.Teil, f.Typ, Turnier, Form->Spielplan, ausgabe)));
  }
  EXPECT_EQ(Gefragt.size(), 3u);
  // A round robin has no follow-up match: slips and overview say so, no dialog.
  Waehlen(TAusgabeArt::VorabUnterlagenHtml, 3, "");
  Waehlen(TAusgabeArt::VorabUnterlagenHtml, 4, "");
  EXPECT_EQ(Gefragt.size(), 3u);
  ASSERT_EQ(Meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(Meldungen.Meldungen[1].Text, "Es sind keine Spiele mit noch nicht aufgel\xC3\xB6sten Platzhaltern vorhanden.");
  // The package changes nothing.
  EXPECT_EQ(Flags(), anfang);
  EXPECT_FALSE(Form->ButtonSpeichern->IsEnabled());
}
