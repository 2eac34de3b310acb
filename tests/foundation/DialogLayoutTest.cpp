// Placement, button rows and letter keys of the dialogs built in code.
#include <gtest/gtest.h>

#include "foundation/DialogLayoutC.h"
#include "foundation/Utf8.h"
#include "tests/fakes/FakeMesser.h"

TEST(DialogLayout, SkalierungUndBereiche) {
  EXPECT_EQ(Skaliert(125, 144), 188);
  EXPECT_EQ(Skaliert(10, 96), 10);
  EXPECT_EQ(Skaliert(0, 96), 1);
  const TRechteck wa{0, 0, 1920, 1040}, primaer{0, 0, 1920, 1040};
  const TRechteck halbDraussen{1500, 500, 800, 800};
  EXPECT_EQ(MeldungReferenzbereich(&halbDraussen, wa, primaer), (TRechteck{1500, 500, 420, 540}));
  const TRechteck ganzDraussen{3000, 0, 400, 300};
  EXPECT_EQ(MeldungReferenzbereich(&ganzDraussen, wa, primaer), ganzDraussen);
  EXPECT_EQ(MeldungReferenzbereich(nullptr, wa, TRechteck{0, 0, 800, 600}), (TRechteck{0, 0, 800, 600}));
  // Clamping: a rectangle larger than the area takes the area; one moved out comes back.
  EXPECT_EQ(RechteckEinklemmen({-50, -50, 3000, 3000}, {10, 20, 300, 200}), (TRechteck{10, 20, 300, 200}));
  EXPECT_EQ(RechteckEinklemmen({900, 900, 100, 100}, {0, 0, 800, 600}), (TRechteck{700, 500, 100, 100}));
  EXPECT_EQ(RechteckEinklemmen({-20, 30, 0, 0}, {0, 0, 800, 600}), (TRechteck{0, 30, 1, 1}));
}

TEST(DialogLayout, MeldungWirdUeberDemBesitzerPlatziert) {
  const TRechteck ref{0, 0, 1000, 800};
  EXPECT_EQ(MeldungPlatzierung(ref, true, 96, 0, 16, 0), (TRechteck{25, 220, 950, 360}));
  EXPECT_EQ(MeldungPlatzierung(ref, true, 144, 0, 24, 0), (TRechteck{37, 130, 925, 540}));
  // Many lines on a small owner: at most 95 % of its visible height.
  EXPECT_EQ(MeldungPlatzierung(TRechteck{100, 100, 300, 200}, true, 96, 0, 16, 30), (TRechteck{125, 105, 250, 190}));
  // Without owner: at least S(640) or 52 "M" wide, centred in the primary work area.
  EXPECT_EQ(MeldungPlatzierung(TRechteck{0, 0, 1920, 1040}, false, 96, 700, 16, 20), (TRechteck{610, 330, 700, 380}));
}

TEST(DialogLayout, KnopfreihenDerMeldung) {
  EXPECT_EQ(MeldungKnopfBreite(40, 96), 125);
  EXPECT_EQ(MeldungKnopfBreite(40, 144), 188);
  EXPECT_EQ(MeldungKnopfBreite(300, 96), 300);
  auto a = MeldungAnordnen(600, 400, {125, 125, 125}, 96, 16);
  EXPECT_EQ(a.Memo, (TRechteck{10, 10, 580, 342}));
  EXPECT_EQ(a.Knoepfe[0], (TRechteck{102, 362, 125, 28}));
  EXPECT_EQ(a.Knoepfe[2], (TRechteck{372, 362, 125, 28}));
  EXPECT_EQ(a.Gesamthoehe, 400);
  // Narrow: two rows, each centred.
  a = MeldungAnordnen(300, 400, {125, 125, 125}, 96, 16);
  EXPECT_EQ(a.Memo.Hoehe, 304);
  EXPECT_EQ(a.Knoepfe[0], (TRechteck{20, 324, 125, 28}));
  EXPECT_EQ(a.Knoepfe[1], (TRechteck{155, 324, 125, 28}));
  EXPECT_EQ(a.Knoepfe[2], (TRechteck{87, 362, 125, 28}));
  // Too low for the buttons: the memo keeps two lines and the content scrolls.
  a = MeldungAnordnen(600, 50, {125}, 96, 16);
  EXPECT_EQ(a.Memo.Hoehe, 40);
  EXPECT_EQ(a.Gesamthoehe, 98);
  // A button wider than the row: alone in its row, left at the margin.
  a = MeldungAnordnen(100, 300, {400}, 96, 16);
  EXPECT_EQ(a.Knoepfe[0].Links, 10);
}

TEST(DialogLayout, LangtextDialog) {
  const TRechteck wa800{0, 0, 800, 600};
  EXPECT_EQ(TextDialogClientGroesse(TFakeMesser(16, 8), wa800), (TGroesse{640, 360}));
  EXPECT_EQ(TextDialogClientGroesse(TFakeMesser(40, 20), wa800), (TGroesse{720, 520}));
  EXPECT_EQ(TextDialogClientGroesse(TFakeMesser(0, 8), TRechteck{}), (TGroesse{640, 360}));
  EXPECT_EQ(TextDialogKnopfBreite(TFakeMesser(16, 8), "&Ja"), 125);
  EXPECT_EQ(TextDialogKnopfBreite(TFakeMesser(16, 12), "S&chließen"), 12 * 12);
  const auto a = TextDialogAnordnen(640, 360, {125, 125}, 28);
  EXPECT_EQ(a.Knoepfe[0], (TRechteck{190, 322, 125, 28}));
  EXPECT_EQ(a.Knoepfe[1], (TRechteck{325, 322, 125, 28}));
  EXPECT_EQ(a.Memo, (TRechteck{10, 10, 620, 302}));
  // Buttons of a large font in a narrow client: as many beside each other as fit, the rest in
  // further centred rows above the bottom margin; one wider than the client at the left margin.
  const auto eng = TextDialogAnordnen(500, 400, {300, 150, 200, 600}, 40);
  EXPECT_EQ(eng.Knoepfe[0], (TRechteck{20, 250, 300, 40}));
  EXPECT_EQ(eng.Knoepfe[1], (TRechteck{330, 250, 150, 40}));
  EXPECT_EQ(eng.Knoepfe[2], (TRechteck{150, 300, 200, 40}));
  EXPECT_EQ(eng.Knoepfe[3], (TRechteck{10, 350, 600, 40}));
  EXPECT_EQ(eng.Memo, (TRechteck{10, 10, 480, 230}));
}

TEST(DialogLayout, BuchstabeDruecktGenauEinenKnopf) {
  const std::vector<std::string> deutsch{"&Ja", "&Nein", "&Abbrechen"};
  EXPECT_EQ(KnopfFuerBuchstabe(deutsch, "n"), 1);
  EXPECT_EQ(KnopfFuerBuchstabe(deutsch, "N"), 1);
  EXPECT_EQ(KnopfFuerBuchstabe(deutsch, "x"), -1);
  EXPECT_EQ(KnopfFuerBuchstabe({"&Ja", "&Jetzt"}, "j"), -1);
  EXPECT_EQ(KnopfFuerBuchstabe({"A&&B", "&&&C", "Ende&"}, "b"), -1);
  EXPECT_EQ(KnopfFuerBuchstabe({"A&&B", "&&&C", "Ende&"}, "c"), 1);
  EXPECT_EQ(KnopfFuerBuchstabe({"&Übernehmen"}, "ü"), 0);
  EXPECT_EQ(KnopfFuerBuchstabe(deutsch, ""), -1);
}

TEST(DialogLayout, KnopfsaetzeUndAbbruchwert) {
  EXPECT_TRUE(MeldungKnopfSatzGueltig(mkOk));
  EXPECT_TRUE(MeldungKnopfSatzGueltig(mkJa | mkNein));
  EXPECT_TRUE(MeldungKnopfSatzGueltig(mkJa | mkNein | mkAbbrechen));
  for (unsigned k : {0u, unsigned(mkJa), unsigned(mkOk | mkAbbrechen), unsigned(mkJa | mkNein | mkOk), 16u})
    EXPECT_FALSE(MeldungKnopfSatzGueltig(k)) << k;
  EXPECT_EQ(MeldungAbbruchWert(mkJa | mkNein | mkAbbrechen), 2);
  EXPECT_EQ(MeldungAbbruchWert(mkJa | mkNein), 7);
  EXPECT_EQ(MeldungAbbruchWert(mkOk), 1);
}

TEST(DialogLayout, EnterOeffnetDenLinkNurAufIhm) {
  // Link at 11, 24 characters long. Caret at the end of a selection (as GTK reports it) counts too.
  EXPECT_TRUE(EnterOeffnetLink(11, 24, 11, 11, 11));
  EXPECT_TRUE(EnterOeffnetLink(11, 24, 20, 20, 20));
  EXPECT_TRUE(EnterOeffnetLink(11, 24, 11, 35, 35));  // exactly the link selected
  EXPECT_FALSE(EnterOeffnetLink(11, 24, 35, 35, 35));  // right after it
  EXPECT_FALSE(EnterOeffnetLink(11, 24, 10, 35, 35));  // more than the link
  EXPECT_FALSE(EnterOeffnetLink(11, 24, 12, 14, 14));  // part of it
  EXPECT_FALSE(EnterOeffnetLink(-1, 24, 0, 0, 0));
}
