/*
 * Tests the logic behind the hall setup and the hall dialog without opening a window. The list
 * object hands out a proposed hall, takes it back through a separate add call, and numbers rows by
 * position, while Ids come from the list, the tournament and an optional working schedule. The
 * dialog object checks a typed name against a reference list and then builds the record to be
 * stored.
 */
#include <gtest/gtest.h>

#include "setup/HallenC.h"
#include "tests/fakes/Fakes.h"

namespace {

THalleRec Halle(int id, const std::string& name, THalleVerwendet v = hvHerren, THalleFinale f = hfKein) {
  THalleRec h;
  h.Id = id;
  h.Name = name;
  h.Verwendet = v;
  h.Finale = f;
  return h;
}

}  // namespace

TEST(HallenC, VorschlagTitelUndGrenzeVonVierHallen) {
  TDaten turnier;
  THallenC c;
  c.IdQuelleSetzen(&turnier, nullptr);
  std::vector<int> ids;
  for (int n = 1; n <= MaxHallen; ++n) {
    EXPECT_TRUE(c.HinzufuegenVerweigert().empty());
    const THalleRec h = c.NeueHalle();
    EXPECT_EQ(h.Name, std::to_string(n));
    EXPECT_EQ(h.Verwendet, hvHerren);
    EXPECT_EQ(h.Finale, hfKein);
    // The title is asked for before the hall is stored, so it counts the coming one: with two
    // halls in the list it reads "Halle 3 hinzufügen".
    EXPECT_EQ(c.TitelHinzufuegen(), "Halle " + std::to_string(n) + " hinzufügen");
    ids.push_back(h.Id);
    c.Hinzufuegen(h);
  }
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(c.HinzufuegenVerweigert(), "Die maximale Hallenanzahl von 4 wurde erreicht!");
  // The argument is a zero-based row, the shown number is one higher.
  EXPECT_EQ(c.TitelBearbeiten(1), "Halle 2 bearbeiten");
  c.Entfernen(0);
  EXPECT_TRUE(c.HinzufuegenVerweigert().empty());
}

TEST(HallenC, ZeilenUndNummernNachDemEntfernen) {
  THallenC c;
  c.Hinzufuegen(Halle(0, "Nord"));
  c.Hinzufuegen(Halle(1, "Mitte", hvDamen, hfDamen));
  c.Hinzufuegen(Halle(2, "Süd", hvGemeinsam, hfGemeinsam));
  EXPECT_EQ(c.Zeile(2), (std::vector<std::string>{"3", "Süd", "Herren und Damen", "Herren und Damen"}));
  EXPECT_EQ(c.EntfernenFrage(1), "Möchtest du die Halle \"Mitte\" wirklich entfernen?");
  // removing hall 2 of 3: the former hall 3 becomes number 2 and the current row
  EXPECT_EQ(c.Entfernen(1), 1);
  // The number cell follows the position and not the Id: "Süd" keeps Id 2 but moves from number 3
  // to 2.
  EXPECT_EQ(c.Zeile(1)[0], "2");
  EXPECT_EQ(c.Zeile(1)[1], "Süd");
  // removing the last row makes the new last row current; the only one leaves none
  EXPECT_EQ(c.Entfernen(1), 0);
  EXPECT_EQ(c.Entfernen(0), -1);
  EXPECT_EQ(c.Hallen.Count(), 0);
}

TEST(HallenC, NeueHalleBekommtNieEineIdDieDasTurnierNochKennt) {
  TDaten turnier;
  turnier.Hallen.Add(Halle(0, "A"));
  turnier.Hallen.Add(Halle(1, "B"));
  TSpielRec spiel = turnier.Spielplan.NewSpielRec(-1, -1, 2);  // a match in a hall already removed
  turnier.Spielplan.Add(spiel);
  THallenC c;
  c.Hallen.Assign(turnier.Hallen);
  c.IdQuelleSetzen(&turnier, nullptr);
  c.Entfernen(1);
  // The list now holds only Id 0, but the match still refers to hall 2, so the next Id is 2 + 1 =
  // 3. Reusing 1 or 2 could tie old matches to the new hall.
  EXPECT_EQ(c.NeueHalle().Id, 3);
  // a working schedule of the schedule window counts as well
  TSpielplan arbeit;
  arbeit.Add(arbeit.NewSpielRec(-1, -1, 3));
  c.IdQuelleSetzen(&turnier, &arbeit);
  EXPECT_EQ(c.NeueHalle().Id, 4);
}

TEST(HalleErstellenC, NamenspruefungOhneGrossKleinschreibung) {
  THalleErstellenC d;
  d.HallenRef.Add(Halle(0, "Nordhalle"));
  d.HallenRef.Add(Halle(1, "Südhalle"));
  d.Halle = Halle(1, "Südhalle");
  EXPECT_FALSE(THalleErstellenC::OkErlaubt("   "));
  EXPECT_TRUE(THalleErstellenC::OkErlaubt(" x "));
  // The name is trimmed for both the comparison and the message, which keeps the case as typed.
  EXPECT_EQ(d.SchliessenVerweigert("  NORDHALLE "), "Der Hallenname \"NORDHALLE\" existiert bereits!");
  EXPECT_TRUE(d.SchliessenVerweigert("SÜDHALLE").empty());  // the hall itself is skipped
  const THalleRec h = d.GetDaten("  Osthalle ", hvHerren, hfDamen);  // every combination is accepted
  EXPECT_EQ(h.Id, 1);
  EXPECT_EQ(h.Name, "Osthalle");
  EXPECT_EQ(h.Finale, hfDamen);
}
