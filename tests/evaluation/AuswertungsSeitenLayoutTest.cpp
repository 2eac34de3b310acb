// Where the controls of the standings and scorer tabs stand: the buttons in one row beside the
// selector or the category while they fit, below otherwise, the list 12 rows high under everything
// above it, the memo below the list.
#include <gtest/gtest.h>

#include "evaluation/AuswertungsSeitenLayoutC.h"

namespace {

TRanglisteTabMasse RanglisteMasse(int breite, int hoehe, bool meisterschaftS = true) {
  TRanglisteTabMasse m;
  m.Breite = breite;
  m.Hoehe = hoehe;
  m.KategorieBreite = 120;  // below the minimum 170 by 84
  m.KategorieHoehe = 70;
  m.MeisterschaftSichtbarS = meisterschaftS;
  m.MeisterschaftBreite = 300;
  m.CheckHoehe = 23;
  m.LabelBreite = 90;
  m.LabelHoehe = 23;
  m.AuswahlBreite = 320;
  m.KnopfHoehe = 28;
  m.EntscheidungBreite = 200;
  m.StatusBreite = 80;
  m.AusgabeBreite = 150;
  m.ListeHoehe12 = 300;
  return m;
}

TEST(RanglisteTabLayout, KnoepfeInEinerZeileOderUnterDerAuswahl) {
  struct Fall {
    int Breite;
    TRechteck Label, Auswahl, Entscheidung, Status, Ausgabe;
    int ListeOben;
  };
  const Fall faelle[] = {
      // Wide: selector, decision, status and output in one row at the top.
      {1200, {190, 15, 90, 23}, {285, 10, 320, 28}, {615, 10, 200, 28}, {825, 10, 80, 28}, {915, 10, 150, 28}, 137},
      // The decision button does not fit beside the selector: the selector gives way, status and
      // output go below it side by side.
      {800, {190, 15, 90, 23}, {285, 10, 295, 28}, {590, 10, 200, 28}, {285, 48, 80, 28}, {375, 48, 150, 28}, 137},
      // Narrower: the selector gives way down to 180.
      {690, {190, 15, 90, 23}, {285, 10, 185, 28}, {480, 10, 200, 28}, {285, 48, 80, 28}, {375, 48, 150, 28}, 137},
      // Not even so: the selector below the championship box, the buttons below it as they fit.
      {500, {10, 142, 90, 23}, {105, 137, 320, 28}, {10, 175, 200, 28}, {220, 175, 80, 28}, {310, 175, 150, 28}, 213},
      {300, {10, 137, 90, 23}, {10, 165, 320, 28}, {10, 203, 200, 28}, {10, 241, 80, 28}, {100, 241, 150, 28}, 279},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Breite);
    const TRanglisteTabLayout l = RanglisteTabAnordnen(RanglisteMasse(f.Breite, 1000));
    EXPECT_EQ(l.Kategorie, (TRechteck{10, 10, 170, 84}));
    EXPECT_EQ(l.Meisterschaft, (TRechteck{10, 104, 300, 23}));
    EXPECT_EQ(l.Label, f.Label);
    EXPECT_EQ(l.Auswahl, f.Auswahl);
    EXPECT_EQ(l.Entscheidung, f.Entscheidung);
    EXPECT_EQ(l.Status, f.Status);
    EXPECT_EQ(l.Ausgabe, f.Ausgabe);
    // The list starts 10 below the lowest control above it.
    EXPECT_EQ(l.Liste, (TRechteck{10, f.ListeOben, f.Breite - 20, 300}));
    EXPECT_EQ(l.Memo, (TRechteck{10, f.ListeOben + 305, f.Breite - 20, 1000 - 10 - f.ListeOben - 305}));
  }
  // Without the championship box the selector moved below the group starts 10 below the group, and
  // the buttons below it are the lowest controls above the list.
  const TRanglisteTabLayout ohne = RanglisteTabAnordnen(RanglisteMasse(500, 700, false));
  EXPECT_EQ(ohne.Auswahl.Oben, 104);
  EXPECT_EQ(ohne.Liste.Oben, 180);
}

TEST(RanglisteTabLayout, MemoBleibtSichtbarUndDieListeBehaeltAchtzigPixel) {
  // A lower tab: the memo top moves up to 70 above the bottom; the list keeps at least 80 - 5.
  TRanglisteTabLayout l = RanglisteTabAnordnen(RanglisteMasse(1200, 400));
  EXPECT_EQ(l.Liste, (TRechteck{10, 137, 1180, 188}));
  EXPECT_EQ(l.Memo, (TRechteck{10, 330, 1180, 60}));
  l = RanglisteTabAnordnen(RanglisteMasse(1200, 200));
  EXPECT_EQ(l.Liste, (TRechteck{10, 137, 1180, 75}));
  EXPECT_EQ(l.Memo.Oben, 217);
  EXPECT_EQ(l.Memo.Hoehe, 0);
  // With a least height for the memo (the tab scrolls then) it takes that room from the list first.
  TRanglisteTabMasse mitMemo = RanglisteMasse(1200, 400);
  mitMemo.MemoMindesthoehe = 90;
  EXPECT_EQ(RanglisteTabAnordnen(mitMemo).Memo, (TRechteck{10, 300, 1180, 90}));
  mitMemo.Hoehe = 200;
  EXPECT_EQ(RanglisteTabAnordnen(mitMemo).Memo, (TRechteck{10, 217, 1180, 90}));
  // A least height for the list wins over the memo's; the tab scrolls to the memo then.
  mitMemo.ListeMindesthoehe = 150;
  EXPECT_EQ(RanglisteTabAnordnen(mitMemo).Liste, (TRechteck{10, 137, 1180, 150}));
  EXPECT_EQ(RanglisteTabAnordnen(mitMemo).Memo, (TRechteck{10, 292, 1180, 90}));
  // Far too small: nothing below 0.
  l = RanglisteTabAnordnen(RanglisteMasse(5, 5));
  for (const TRechteck& r : {l.Kategorie, l.Auswahl, l.Entscheidung, l.Status, l.Ausgabe, l.Liste, l.Memo})
    EXPECT_TRUE(r.Breite >= 0 && r.Hoehe >= 0);
}

TEST(TorschuetzenTabLayout, KnoepfeNebenDerKategorieOderDarunter) {
  TTorschuetzenTabMasse m;
  m.Hoehe = 700;
  m.KategorieBreite = 120;
  m.KategorieHoehe = 70;
  m.MeisterschaftSichtbarS = true;
  m.MeisterschaftBreite = 300;
  m.CheckHoehe = 23;
  m.KnopfHoehe = 28;
  m.StatusBreite = 80;
  m.AusgabeBreite = 150;
  m.ListeHoehe12 = 300;
  struct Fall {
    int Breite;
    TRechteck Status, Ausgabe;
    int ListeOben;
  };
  const Fall faelle[] = {
      {800, {190, 10, 80, 28}, {280, 10, 150, 28}, 137},  // beside the category group
      {400, {10, 137, 80, 28}, {100, 137, 150, 28}, 175},  // below the championship box, side by side
      {200, {10, 137, 80, 28}, {10, 175, 150, 28}, 213},   // one below the other
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Breite);
    m.Breite = f.Breite;
    const TTorschuetzenTabLayout l = TorschuetzenTabAnordnen(m);
    EXPECT_EQ(l.Kategorie, (TRechteck{10, 10, 170, 84}));
    EXPECT_EQ(l.Meisterschaft, (TRechteck{10, 104, 300, 23}));
    EXPECT_EQ(l.Status, f.Status);
    EXPECT_EQ(l.Ausgabe, f.Ausgabe);
    EXPECT_EQ(l.Liste, (TRechteck{10, f.ListeOben, f.Breite - 20, 300}));
    EXPECT_EQ(l.Memo, (TRechteck{10, f.ListeOben + 305, f.Breite - 20, 700 - 10 - f.ListeOben - 305}));
  }
  // A tab too low for the memo (it scrolls then) still gives it its least height.
  m.Hoehe = 500;
  m.MemoMindesthoehe = 90;
  EXPECT_EQ(TorschuetzenTabAnordnen(m).Memo.Hoehe, 90);
  m.Hoehe = 700;
  // Without the championship box the buttons below the group start 10 below it.
  m.MeisterschaftSichtbarS = false;
  m.Breite = 400;
  EXPECT_EQ(TorschuetzenTabAnordnen(m).Status.Oben, 104);
  m.Breite = m.Hoehe = 5;
  const TTorschuetzenTabLayout winzig = TorschuetzenTabAnordnen(m);
  for (const TRechteck& r : {winzig.Liste, winzig.Memo, winzig.Status}) EXPECT_TRUE(r.Breite >= 0 && r.Hoehe >= 0);
}

}  // namespace
