// Control sizes and dialog placement from font metrics, measured with a fake screen.
#include <gtest/gtest.h>

#include "foundation/LayoutC.h"
#include "foundation/Utf8.h"
#include "tests/fakes/FakeMesser.h"

TEST(Layout, MulDivRundetWieDiePlattform) {
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(800, 95, 100), 760);
  EXPECT_EQ(MulDiv(125, 144, 96), 188);  // 187.5
  EXPECT_EQ(MulDiv(7, 3, 0), -1);
}

TEST(Layout, HoehenNachArtUndSchrift) {
  const TFakeMesser null(0, 8), minus(-3, 8), h16(16, 8), h24(24, 12);
  EXPECT_EQ(ControlHoehe(null, TControlArt::Button), 24);
  EXPECT_EQ(ControlHoehe(minus, TControlArt::Edit), 20);
  EXPECT_EQ(ControlHoehe(h16, TControlArt::StatusBar), 22);
  EXPECT_EQ(ControlHoehe(h16, TControlArt::CheckBox), 24);
  EXPECT_EQ(ControlHoehe(h16, TControlArt::Sonstige), 16);
  EXPECT_EQ(ControlHoehe(h24, TControlArt::Button), 36);  // the same font at 144 pixels per inch
  EXPECT_EQ(RadioGroupHoehe(3, ControlHoehe(h16, TControlArt::RadioGroup), 0), 104);
  EXPECT_EQ(RadioGroupHoehe(3, 24, 200), 200);
  // An empty list view for 10 rows: header max(24, 26), row max(22, 20).
  const int ch = ControlHoehe(h16, TControlArt::Sonstige);
  EXPECT_EQ(ListViewHoehe(ListViewZeilenHoehe(0, ch), ch, 10), 254);
  EXPECT_EQ(ListViewHoehe(ListViewZeilenHoehe(30, ch), ch, 0), 26 + 30 + 8);
  EXPECT_EQ(ListViewHoeheOhneListe(0), 54);
  EXPECT_EQ(ListBoxHoehe(16, 5), 18 * 5 + 12);
  EXPECT_EQ(ListBoxHoeheOhneListe(3), 76);
}

TEST(Layout, BreitenMessenMitEinemLeerzeichenSpielraum) {
  const TFakeMesser m96(16, 8), m144(24, 12);
  // "O&K" is measured as "OKMM " and never narrower than 75.
  EXPECT_EQ(ButtonBreite(m96, "O&K"), 75);
  EXPECT_EQ(ButtonBreite(m96, "&Übernehmen"), (10 + 2 + 1) * 8);
  EXPECT_EQ(ButtonBreite(m144, "&Übernehmen"), (10 + 2 + 1) * 12);
  EXPECT_EQ(CheckBoxBreite(m96, "&Gast", 13), 7 * 8 + 13 + 12);
  // Combo box items keep their "&"; the current text counts when it is not empty.
  EXPECT_EQ(ComboBoxBreite(m96, {"A&B"}, "", 0, 17), 80);
  EXPECT_EQ(ComboBoxBreite(m96, {"Halle &Nord"}, "", 0, 17), 14 * 8 + 27);
  EXPECT_EQ(ComboBoxBreite(m96, {"x"}, "Sporthalle Süd", 0, 17), 17 * 8 + 27);
  EXPECT_EQ(ComboBoxBreite(m96, {"x"}, "", 500, 17), 500);
  EXPECT_EQ(ListBoxBreite(m144, {"Herren", "Damen"}, 0, 17), 9 * 12 + 27);
  EXPECT_EQ(ListBoxBreite(m96, {"A"}, 0, 17), 80);
  EXPECT_EQ(RadioGroupBreite(m96, "&Kategorie der Mannschaft", {"&Herren"}, 0, 13), 27 * 8 + 24);
  EXPECT_EQ(RadioGroupBreite(m96, "K", {"&Herren und Damen gemeinsam"}, 0, 13), 29 * 8 + 13 + 28);
}

TEST(Layout, GrenzenEinesDialogsUeberSeinemBesitzer) {
  const TRechteck wa{0, 0, 1920, 1040};
  const TRechteck besitzer{100, 100, 1000, 800};
  EXPECT_EQ(DialogGrenzen(&besitzer, wa, 25, 95), (TGroesse{950, 760}));
  EXPECT_EQ(DialogGrenzen(&besitzer, wa, 25, 20), (TGroesse{950, 400}));
  EXPECT_EQ(DialogGrenzen(&besitzer, wa, 25, 120), (TGroesse{950, 800}));
  // A tiny owner on a tiny area: the floors hold.
  const TRechteck klein{0, 0, 100, 100};
  EXPECT_EQ(DialogGrenzen(&klein, TRechteck{0, 0, 150, 120}, 25, 95), (TGroesse{180, 160}));
  EXPECT_EQ(DialogGrenzen(nullptr, wa, 25, 95), (TGroesse{1900, 1020}));
  EXPECT_EQ(DialogMaximalClient(&besitzer, wa, {600, 400}, {590, 370}, 25, 95), (TGroesse{940, 730}));
  EXPECT_EQ(DialogMaximalClient(&besitzer, wa, {600, 400}, {700, 500}, 25, 95), (TGroesse{950, 760}));
}

TEST(Layout, PlatzierungUeberDemBesitzer) {
  struct TFall {
    const char* name;
    TRechteck besitzer, wa;
    TGroesse form, minimum;
    TPlatzierung pl;
    TRechteck erwartet;
    TGroesse minimumDanach;
  };
  const TRechteck wa{0, 0, 1920, 1040};
  const TFall faelle[] = {
      {"zentriert", {100, 100, 1000, 800}, wa, {400, 300}, {-1, -1}, {}, {400, 350, 400, 300}, {-1, -1}},
      {"volle Breite", {100, 100, 1000, 800}, wa, {400, 300}, {-1, -1}, {.VollBreiteS = true},
       {125, 350, 950, 300}, {-1, -1}},
      {"volle Hoehe", {100, 100, 1000, 800}, wa, {400, 300}, {-1, -1}, {.VollHoeheS = true, .Prozent = 95},
       {400, 120, 400, 760}, {-1, -1}},
      // Near the right edge the dialog is pulled left until its right edge meets the area's.
      {"rechter Rand", {1700, 100, 400, 400}, wa, {600, 300}, {-1, -1}, {}, {1570, 150, 350, 300}, {-1, -1}},
      // Wider than the area: the right edge wins and the left edge leaves the area.
      {"breiter als Bereich", {0, 0, 3000, 800}, TRechteck{0, 0, 150, 600}, {2000, 300}, {-1, -1},
       {.VollBreiteS = true}, {-30, 250, 180, 300}, {-1, -1}},
      // The designed minimum is lowered instead of overflowing the owner.
      {"Minimum gesenkt", {0, 0, 500, 400}, wa, {300, 200}, {700, 500}, {}, {100, 100, 300, 200}, {450, 380}},
      // An owner on a second monitor to the right: placed and clamped in that monitor's area.
      {"zweiter Monitor", {1920, -50, 800, 600}, TRechteck{1920, 0, 1280, 1000}, {500, 700}, {-1, -1}, {},
       {2070, 0, 500, 570}, {-1, -1}},
  };
  for (const auto& f : faelle) {
    const auto e = DialogPlatzRechnen(&f.besitzer, f.wa, f.form, f.minimum, f.pl);
    EXPECT_EQ(e.Rechteck, f.erwartet) << f.name << ": " << e.Rechteck.Links << "," << e.Rechteck.Oben << " "
                                      << e.Rechteck.Breite << "x" << e.Rechteck.Hoehe;
    EXPECT_EQ(e.Minimum, f.minimumDanach) << f.name;
  }
}

TEST(Layout, OhneBesitzerMittigImArbeitsbereich) {
  const auto e = DialogPlatzRechnen(nullptr, TRechteck{0, 30, 1024, 738}, {2000, 500}, {-1, -1},
                                    {.VollBreiteS = true, .VollHoeheS = true});
  EXPECT_EQ(e.Rechteck, (TRechteck{10, 149, 1004, 500}));
}

TEST(Layout, FensterBleibtImArbeitsbereich) {
  const TRechteck wa{0, 30, 1280, 994};
  const struct {
    TRechteck Fenster, Erwartet;
  } faelle[] = {
      {{100, 100, 800, 600}, {100, 100, 800, 600}},     // inside: unchanged
      {{440, 387, 1280, 579}, {0, 387, 1280, 579}},     // as wide as the area: to its left edge
      {{-1720, 252, 3000, 520}, {0, 252, 1280, 520}},   // wider than the area, left of it
      {{41, 10, 1197, 1024}, {41, 30, 1197, 994}},      // higher than the area, above it
      {{900, 800, 500, 400}, {780, 624, 500, 400}},     // beyond the right and bottom edges
  };
  for (const auto& f : faelle) EXPECT_EQ(ImBereich(f.Fenster, wa), f.Erwartet) << f.Fenster.Links << "," << f.Fenster.Oben;
}
