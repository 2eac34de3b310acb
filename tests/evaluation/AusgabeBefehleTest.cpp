// Decoding the Tag of an output command: what each kind does with a Tag out of range or a call
// that does not come from a menu item.
#include <gtest/gtest.h>

#include "evaluation/AusgabeBefehleC.h"

TEST(AusgabeBefehle, TagZerlegen) {
  using A = TAusgabeArt;
  struct Fall {
    A Art;
    bool Menue;
    int Tag;
    bool Ausfuehren;
    int Typ, Wert;
  };
  const Fall faelle[] = {
      // Match sheets: kind * 10 + selection, kinds and selections 0..3; anything else does nothing.
      {A::SpielprotokolleHtml, true, 0, true, 0, 0},
      {A::SpielprotokolleHtml, true, 23, true, 2, 3},
      {A::SpielprotokolleHtml, true, 33, true, 3, 3},
      {A::SpielprotokolleHtml, true, 14, false, 0, 0},
      {A::SpielprotokolleHtml, true, 40, false, 0, 0},
      {A::SpielprotokolleHtml, true, -1, false, 0, 0},
      {A::SpielprotokolleHtml, false, 12, false, 0, 0},
      // Pre-tournament package: parts 0..4.
      {A::VorabUnterlagenHtml, true, 12, true, 1, 2},
      {A::VorabUnterlagenHtml, true, 4, true, 0, 4},
      {A::VorabUnterlagenHtml, true, 5, false, 0, 0},
      {A::VorabUnterlagenHtml, true, 42, false, 0, 0},
      {A::VorabUnterlagenHtml, false, 0, false, 0, 0},
      // Team schedules: 0..3 from a menu item, else 0.
      {A::MannschaftsplaeneHtml, true, 3, true, 0, 3},
      {A::MannschaftsplaeneHtml, true, 4, true, 0, 0},
      {A::MannschaftsplaeneHtml, false, 2, true, 0, 0},
      // Copies of the standings and scorer tabs and the scorer document: 0..1 from a menu item.
      {A::RanglisteKopieren, true, 1, true, 0, 1},
      {A::RanglisteKopieren, false, 1, true, 0, 0},
      {A::TorschuetzenKopieren, true, 2, true, 0, 0},
      {A::TorschuetzenHtml, true, 1, true, 0, 1},
      {A::TorschuetzenHtml, true, -1, true, 0, 0},
      {A::TorschuetzenHtml, false, 1, true, 0, 0},
      // The standings document takes 0..2 from any sender.
      {A::RanglisteHtml, false, 2, true, 0, 2},
      {A::RanglisteHtml, true, 3, true, 0, 0},
      // The clipboard texts of the schedule tab have no variants.
      {A::SpielplanAushang, false, 7, true, 0, 0},
      {A::Anzahl, true, 0, false, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE("Art " + std::to_string(static_cast<int>(f.Art)) + ", Tag " + std::to_string(f.Tag) +
                 (f.Menue ? ", Menue" : ""));
    const auto a = AusgabeTagZerlegen(f.Art, f.Menue, f.Tag);
    ASSERT_EQ(a.has_value(), f.Ausfuehren);
    if (!a) continue;
    EXPECT_EQ(*a, (TAusgabeAuftrag{f.Art, f.Typ, f.Wert}));
  }
}
