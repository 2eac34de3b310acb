// The long questions of the schedule window: buttons, Enter and Escape per kind, the answers,
// the layout arithmetic and the twelve questions through the replaceable service.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"
#include "schedule/FrageDialogC.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fakes/FakeMesser.h"

namespace {

// One row holds what a kind of question must show. Buttons count from 1, so 0 in standard names no
// button, and an empty knopf3 means the kind has only two. In every row escape is the number of
// the last button.
struct TArtFall {
  TMemoButtonDialogArt art;
  const char* knopf1;
  const char* knopf2;
  const char* knopf3;
  int standard, escape;
  TFrageSignal signal;
};

}  // namespace

TEST(FrageDialogC, KnoepfeEnterEscapeUndSignalJeArt) {
  const auto W = TFrageSignal::Warnung, F = TFrageSignal::Frage;
  const TArtFall faelle[] = {
      {mdaFolgerunden, "Folgerunden &zurücksetzen", "Folgerunden &behalten", "&Abbrechen", 0, 3, W},
      {mdaPlatzhalter, "&Platzhalter ausfüllen", "&Nicht jetzt", "", 1, 2, F},
      {mdaWarnungen, "Spiel &trotzdem übernehmen", "&Abbrechen", "", 0, 2, W},
      {mdaSpielplanZuruecksetzen, "&Spielplan zurücksetzen", "&Abbrechen", "", 0, 2, W},
      {mdaSpielplandatenLeeren, "Spielplandaten &leeren", "&Abbrechen", "", 0, 2, W},
      {mdaSpielplanLoeschen, "Spielplan &löschen", "&Abbrechen", "", 0, 2, W},
      {mdaHallenBearbeiten, "&Hallen bearbeiten", "&Abbrechen", "", 0, 2, F},
      {mdaMannschaftenBearbeiten, "&Mannschaften bearbeiten", "&Abbrechen", "", 0, 2, F},
      {mdaSpielplanNeuErstellen, "Spielplan &neu erstellen", "&Abbrechen", "", 0, 2, W},
      {mdaEinstellungenAendern, "Einstellung &ändern", "&Abbrechen", "", 0, 2, W},
      {mdaMarkiertesSpielSpeichern, "Spielprotokoll &speichern", "&Abbrechen", "", 1, 2, F},
      {mdaMarkierteMannschaftsplaeneSpeichern, "Mannschaftspläne &speichern", "&Abbrechen", "", 1, 2, F},
      {mdaTestdatenErstellen, "Testdaten &erstellen", "&Abbrechen", "", 0, 2, F},
      {mdaTestergebnisseEintragen, "Testergebnisse &eintragen", "&Abbrechen", "", 0, 2, F},
      {mdaNeueUnterlagen, "&Unterlagen erstellen", "S&chließen", "", 1, 2, F},
  };
  // Ties the table to the number of kinds, so raising that number without adding a row here fails
  // at once.
  ASSERT_EQ(std::size(faelle), static_cast<std::size_t>(kMemoButtonDialogArten));
  for (const TArtFall& f : faelle) {
    // Adds the kind's number to each failure message, since the checks in the loop do not name it.
    SCOPED_TRACE(static_cast<int>(f.art));
    EXPECT_EQ(MemoButtonDialogKnopfCaption(f.art, 1), f.knopf1);
    EXPECT_EQ(MemoButtonDialogKnopfCaption(f.art, 2), f.knopf2);
    EXPECT_EQ(MemoButtonDialogKnopfCaption(f.art, 3), f.knopf3);
    // Looks at the first character of the third caption; an empty caption means two buttons.
    EXPECT_EQ(MemoButtonDialogKnopfAnzahl(f.art), *f.knopf3 ? 3 : 2);
    const TMemoButtonDialogArtDaten& d = MemoButtonDialogArtDaten(f.art);
    EXPECT_EQ(d.Standard, f.standard);
    EXPECT_EQ(d.Escape, f.escape);
    EXPECT_EQ(d.Signal, f.signal);
  }
  // A kind beyond the table is the documents question.
  for (int art : {15, 255, -1}) {
    // The 15 kinds are numbered from 0, so 15 is the first number past the table, and -1 tests the
    // other end.
    EXPECT_EQ(MemoButtonDialogArtBegrenzen(art), mdaNeueUnterlagen) << art;
    EXPECT_EQ(MemoButtonDialogKnopfCaption(art, 1), "&Unterlagen erstellen") << art;
  }
  EXPECT_EQ(TMemoButtonDialogC(200).Art(), mdaNeueUnterlagen);
  // An unknown button number gives an empty caption; it is not moved to a valid one as an unknown
  // kind is.
  EXPECT_EQ(MemoButtonDialogKnopfCaption(mdaFolgerunden, 0), "");
  EXPECT_EQ(MemoButtonDialogKnopfCaption(mdaFolgerunden, 4), "");
}

TEST(FrageDialogC, KnoepfeSetzenDieAntwort) {
  struct TFall {
    TMemoButtonDialogArt art;
    std::vector<int> knoepfe;  // pressed in this order
    // The first value matters only to the follow-up-rounds question, the second is the yes of the
    // two-button kinds. The value a kind does not use keeps its start, faAbbrechen or false.
    TFrageAntwort antwort;
    // This is not the same as a yes: button 2 of the delete question closes with OK and still
    // leaves the answer at no, while the third button of the follow-up-rounds question does not
    // close with OK.
    bool letzterSchliesstMitOk;
  };
  const TFall faelle[] = {
      {mdaFolgerunden, {}, {faAbbrechen, false}, false},
      {mdaFolgerunden, {1}, {faZuruecksetzen, false}, true},
      {mdaFolgerunden, {2}, {faBehalten, false}, true},
      {mdaFolgerunden, {3}, {faAbbrechen, false}, false},
      {mdaSpielplanLoeschen, {}, {faAbbrechen, false}, false},
      {mdaSpielplanLoeschen, {1}, {faAbbrechen, true}, true},
      {mdaSpielplanLoeschen, {2}, {faAbbrechen, false}, true},
      // The hidden third button and buttons that do not exist change nothing.
      {mdaSpielplanLoeschen, {1, 3}, {faAbbrechen, true}, false},
      {mdaSpielplanLoeschen, {1, 0}, {faAbbrechen, true}, false},
      {mdaNeueUnterlagen, {1, 2}, {faAbbrechen, false}, true},
  };
  for (const TFall& f : faelle) {
    TMemoButtonDialogC d(f.art);
    bool ok = false;
    // Only the last press decides ok, but the answer builds up over all of them. After 1 and then
    // 3 on a two-button kind the yes from button 1 remains, although ok is false.
    for (int k : f.knoepfe) ok = d.KnopfDruecken(k);
    EXPECT_EQ(d.Antwort(), f.antwort) << static_cast<int>(f.art) << " " << f.knoepfe.size();
    EXPECT_EQ(ok, f.letzterSchliesstMitOk) << static_cast<int>(f.art) << " " << f.knoepfe.size();
  }
}

TEST(FrageDialogC, GroesseUndAnordnung) {
  // Small font: the fixed minimum; large font: 56 "M" and 20 lines; a small screen caps both.
  EXPECT_EQ(FrageDialogClientGroesse(TFakeMesser(15, 8), {}), (TGroesse{680, 390}));
  // 20 lines of 12 make 240, below the minimum of 390, so the fixed size applies.
  EXPECT_EQ(FrageDialogClientGroesse(TFakeMesser(0, 8), {}), (TGroesse{680, 390}));  // unmeasured: 12 high
  // 20 lines of 30 give the height of 600. In width, 56 times 20 is 1120, and 20 more make 1140.
  EXPECT_EQ(FrageDialogClientGroesse(TFakeMesser(30, 20), {}), (TGroesse{57 * 20, 600}));
  // The screen area caps both values at 80 less than its own size: 1024 - 80 = 944 and 600 - 80 =
  // 520.
  EXPECT_EQ(FrageDialogClientGroesse(TFakeMesser(30, 20), {0, 0, 1024, 600}), (TGroesse{944, 520}));

  // The sum of the widths, 10 between neighbours and 10 at each edge: 125 + 140 + 10 + 20 = 295.
  // With three buttons it is 515 + 20 + 20 = 555.
  EXPECT_EQ(FrageDialogMindestBreite({125, 140}), 295);
  EXPECT_EQ(FrageDialogMindestBreite({200, 190, 125}), 555);

  // The row is 200 + 190 + 125 + 20 = 535 wide, and half of the remaining 145 rounds down to a
  // left edge of 72. Its top is 390 - 10 - 27 = 353, which leaves the memo 353 - 20 = 333 in
  // height.
  const TDialogAnordnung a = FrageDialogAnordnen(680, 390, {200, 190, 125}, 27);
  ASSERT_EQ(a.Knoepfe.size(), 3u);
  EXPECT_EQ(a.Knoepfe[0], (TRechteck{72, 353, 200, 27}));
  EXPECT_EQ(a.Knoepfe[1], (TRechteck{282, 353, 190, 27}));
  EXPECT_EQ(a.Knoepfe[2], (TRechteck{482, 353, 125, 27}));
  EXPECT_EQ(a.Memo, (TRechteck{10, 10, 660, 333}));
  // Narrower than the row: the buttons stand one under the other, each centred, the memo shorter
  // by the second row and still as wide as the client.
  const TDialogAnordnung eng = FrageDialogAnordnen(300, 300, {200, 190}, 27);
  // One row would need 200 + 190 + 10 + 20 = 420 of the 300 available. The last button stands at
  // 300 - 10 - 27 = 263 and the one above it at 263 - 10 - 27 = 226, so the memo keeps 226 - 20 =
  // 206.
  EXPECT_EQ(eng.Knoepfe[0], (TRechteck{50, 226, 200, 27}));
  EXPECT_EQ(eng.Knoepfe[1], (TRechteck{55, 263, 190, 27}));
  EXPECT_EQ(eng.Memo, (TRechteck{10, 10, 280, 206}));
}

TEST(FrageDialogC, ZwoelfFragenLaufenUeberDenDienst) {
  struct TVorgabe {
    std::function<bool(const std::string&, const std::string&)> frage;
    TMemoButtonDialogArt art;
  };
  // These eleven return a plain yes or no. The twelfth, FolgerundenFragen, has a three-way answer
  // and is checked after the loop.
  const TVorgabe vorgaben[] = {
      {PlatzhalterAusfuellenFragen, mdaPlatzhalter},
      {SpielTrotzdemUebernehmenFragen, mdaWarnungen},
      {SpielplandatenLeerenFragen, mdaSpielplandatenLeeren},
      {SpielplanLoeschenFragen, mdaSpielplanLoeschen},
      {HallenBearbeitenFragen, mdaHallenBearbeiten},
      {MannschaftenBearbeitenFragen, mdaMannschaftenBearbeiten},
      {SpielplanNeuErstellenFragen, mdaSpielplanNeuErstellen},
      {EinstellungAendernFragen, mdaEinstellungenAendern},
      {SpielprotokollSpeichernFragen, mdaMarkiertesSpielSpeichern},
      {MannschaftsplaeneSpeichernFragen, mdaMarkierteMannschaftsplaeneSpeichern},
      {UnterlagenErstellenFragen, mdaNeueUnterlagen},
  };
  {
    // The block limits the fake's lifetime, because the checks after it need a state in which no
    // dialog is installed.
    TFakeFrageDialoge fake;
    for (const TVorgabe& v : vorgaben) {
      // Two answers are queued for three calls. They are used in order, and the third call has to
      // come back as a no.
      fake.JaNein(true);
      fake.JaNein(false);
      EXPECT_TRUE(v.frage("Titel", "Text\r\nzwei Zeilen")) << static_cast<int>(v.art);
      EXPECT_FALSE(v.frage("Titel", "")) << static_cast<int>(v.art);
      EXPECT_FALSE(v.frage("Titel", "")) << static_cast<int>(v.art);  // closed: no answer scripted
      ASSERT_EQ(fake.Gestellt.size(), 3u);
      EXPECT_EQ(fake.Gestellt[0].Art, v.art);
      EXPECT_EQ(fake.Gestellt[0].Titel, "Titel");
      EXPECT_EQ(fake.Gestellt[0].Text, "Text\r\nzwei Zeilen");
      // Emptied for the next kind, which again expects exactly three questions with its own one
      // first.
      fake.Gestellt.clear();
    }
    // The follow-up-rounds answer passes through as it is; a byte beyond the three means cancel.
    fake.Folgerunden(faZuruecksetzen);
    fake.Folgerunden(faBehalten);
    fake.Folgerunden(faAbbrechen);
    // 7 is none of the three answers, and the true beside it must not turn it into a consent.
    fake.Antworten.push_back({7, true});
    EXPECT_EQ(FolgerundenFragen("Folgerunden", "a"), faZuruecksetzen);
    EXPECT_EQ(FolgerundenFragen("Folgerunden", "b"), faBehalten);
    EXPECT_EQ(FolgerundenFragen("Folgerunden", "c"), faAbbrechen);
    EXPECT_EQ(FolgerundenFragen("Folgerunden", "d"), faAbbrechen);
    // Nothing is left in the queue for this call, so it stands for a closed dialog.
    EXPECT_EQ(FolgerundenFragen("Folgerunden", "e"), faAbbrechen);
    ASSERT_EQ(fake.Gestellt.size(), 5u);
    EXPECT_EQ(fake.Gestellt[0].Art, mdaFolgerunden);
  }
  // Without an installed dialog nothing is changed behind the user's back.
  EXPECT_EQ(FolgerundenFragen("Folgerunden", "x"), faAbbrechen);
  for (const TVorgabe& v : vorgaben) EXPECT_FALSE(v.frage("Titel", "x")) << static_cast<int>(v.art);
}

TEST(FrageDialogC, KnopftexteAusDerSprachdatei) {
  TTempOrdner ordner;
  // The file leaves out the caption for keeping the rounds on purpose, to test the fallback for a
  // single missing key.
  ordner.Schreiben("Sprachen/en/Ordvane.lng",
                   "[Language]\r\nCode=en\r\nName=English\r\nFileVersion=1\r\n[ScheduleDialogs]\r\n"
                   "DeleteSchedule=&Delete schedule\r\nResetSubsequentRounds=&Reset\r\n[Common]\r\nCancel=Ca&ncel\r\n");
  // The base folder must be set before loading, since the language file is looked up below it.
  SprachBasisOrdnerSetzen(ordner.Pfad().string());
  ASSERT_TRUE(SpracheLaden("en"));
  EXPECT_EQ(MemoButtonDialogKnopfCaption(mdaSpielplanLoeschen, 1), "&Delete schedule");
  EXPECT_EQ(MemoButtonDialogKnopfCaption(mdaSpielplanLoeschen, 2), "Ca&ncel");
  EXPECT_EQ(MemoButtonDialogKnopfCaption(mdaFolgerunden, 1), "&Reset");
  EXPECT_EQ(MemoButtonDialogKnopfCaption(mdaFolgerunden, 2), "Folgerunden &behalten");  // missing: German
  // Cancel comes from the shared Common section, so one entry changes the button in both kinds of
  // question.
  EXPECT_EQ(MemoButtonDialogKnopfCaption(mdaFolgerunden, 3), "Ca&ncel");
  // Language and base folder are global and outlive the test. Without going back to German, later
  // tests that compare German captions would fail.
  SpracheLaden("de");
  SprachBasisOrdnerSetzen("");
}
