/*
 * Checks which matches one category gets before halls and times exist, and then the small rule
 * functions that the placement relies on. The generation tests fill a TTestTurnier with teams,
 * store the settings through Setzen and run KategorieSpieleErzeugen, mostly by way of Erzeugen.
 * The resulting list is compared as short texts, as counts per round or field by field. Teams have
 * to be added and settings stored before the generation runs, since it reads both from the
 * tournament. The last two tests need no generated list and call the hall, round, category and
 * dependency rules directly.
 */
#include <gtest/gtest.h>

#include <map>

#include "model/SpielGenerierungC.h"
#include "model/SpielplanErstellenC.h"
#include "tests/fakes/Fakes.h"
#include "tests/model/SpielplanTestDaten.h"

namespace {

// "r:a-b" with the round's ordinal and each side as a team id or as "<kind>.<value>" (women's
// placeholders with a leading "d").
std::string Seite(int32_t id) {
  // Plain team ids are printed as they are; only placeholder ids can be split into category, kind
  // and value.
  if (!IstPlatzhalter(id)) return std::to_string(id);
  bool damenS = false;
  int art = 0, wert = 0;
  PlatzhalterIdZerlegen(id, damenS, art, wert);
  return std::string(damenS ? "d" : "") + std::to_string(art) + "." + std::to_string(wert);
}

std::string Text(const TSpielRec& s) {
  return std::to_string(static_cast<int>(s.Runde)) + ":" + Seite(s.IdM1) + "-" + Seite(s.IdM2);
}

// The start index lets a test skip the round robin, whose ids depend on the team list, and compare
// just the placeholder matches after it.
std::vector<std::string> Texte(const TSpieleListe& l, size_t ab = 0) {
  std::vector<std::string> v;
  for (size_t i = ab; i < l.size(); ++i) v.push_back(Text(l[i]));
  return v;
}

// A round without matches gets no key, so comparing the whole map also proves that no unexpected
// round was generated.
std::map<int, int> Runden(const TSpieleListe& l) {
  std::map<int, int> r;
  for (const auto& s : l) ++r[s.Runde];
  return r;
}

// Spiele is compared after a success and Fehler after a failure, so a test looks at OkS first.
struct TErgebnis {
  bool OkS = false;
  TSpieleListe Spiele;
  TErstellFehler Fehler;
};

// The random source is created anew on each call, so repeated calls on the same tournament start
// from the same draws and differ only through changed settings.
TErgebnis Erzeugen(TTestTurnier& t, bool damenS) {
  TFesterZufall zufall;  // always 0: the teams keep their name order
  TErgebnis e;
  e.OkS = KategorieSpieleErzeugen(t.Plan, t.Mannschaften, damenS, zufall, e.Spiele, e.Fehler);
  return e;
}

// The defaults switch on groups, intermediate round, placement matches and guests in later rounds;
// a case names just what it turns off. Fields not set here, such as times and match length, keep
// the defaults of TEinstellungen.
TEinstellungen Modus(TSpieltyp typ, TFinaltyp fin, int hinRueck = 1, bool gruppen = true, bool zr = true,
                     bool platz = true, bool gast = true) {
  TEinstellungen e;
  e.Spieltyp = typ;
  e.Finaltyp = fin;
  e.HinRueckAnzahl = hinRueck;
  e.GruppenS = gruppen;
  e.ZwischenrundeS = zr;
  e.VorrundePlatzierungS = platz;
  e.GastFolgerundenS = gast;
  return e;
}

}  // namespace

// Five teams give 5*4/2 = 10 round-robin matches; two semi-finals, the third-place match and the
// final bring the list to 14.
TEST(SpielGenerierung, EinfacheRundeMitFinalrunde) {
  TTestTurnier t;
  const auto ids = t.Teams(5, false);
  t.Setzen(false, Modus(stEinfach, ftHalbfinale));
  const auto e = Erzeugen(t, false);
  ASSERT_TRUE(e.OkS);
  ASSERT_EQ(e.Spiele.size(), 14u);
  // The round robin in the order of the pairing for five teams (team list in name order).
  const int paare[10][2] = {{1, 2}, {3, 4}, {5, 1}, {2, 3}, {4, 5}, {3, 1}, {4, 2}, {5, 3}, {1, 4}, {2, 5}};
  // The table counts teams from 1 and ids from 0, hence the minus one. Both sides are compared
  // separately because the order of home and away is part of the expected pairing.
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(e.Spiele[i].IdM1, ids[paare[i][0] - 1]) << i;
    EXPECT_EQ(e.Spiele[i].IdM2, ids[paare[i][1] - 1]) << i;
    EXPECT_EQ(e.Spiele[i].Runde, rtPunkterunde);
    // Hall, number and time must still be at their unset values, because generation decides who
    // plays whom and leaves these three to the placement.
    EXPECT_EQ(e.Spiele[i].IdHalle, -1);
    EXPECT_EQ(e.Spiele[i].SpielNr, 0);
    EXPECT_EQ(e.Spiele[i].Zeit, 0.0);
  }
  // First meets fourth and second meets third. The third-place match stands before the final
  // although its round ordinal 7 is higher than the final's 6.
  EXPECT_EQ(Texte(e.Spiele, 10), (std::vector<std::string>{"5:1.1-1.4", "5:1.2-1.3", "7:5.1-5.2", "6:4.1-4.2"}));
}

TEST(SpielGenerierung, AnzahlenJeModus) {
  // One row of the table: the settings and team counts going in, the total and the matches per
  // round coming out. The loop reads just the first element of Gruppe1.
  struct Fall {
    const char* Name;
    TEinstellungen E;
    std::vector<int> Gruppe1;  // teams per group (1 and 2); women when Damen
    int Gruppe2;
    bool DamenS;
    size_t Spiele;
    std::map<int, int> Runden;
  };
  // The counts follow from n*(n-1)/2 per round robin: 18 teams give 153 matches, and nine legs
  // give 9*153 = 1377. Two groups of nine give 2*36 = 72, then 3*3 = 9 intermediate matches, six
  // placement matches for places 4 to 9 and four finals matches. With all teams in group 2 there
  // is no intermediate round even though the switch is on, and the final follows the group
  // matches.
  const std::vector<Fall> faelle = {
      {"kein Team", Modus(stEinfach, ftHalbfinale), {0}, 0, false, 0, {}},
      {"ein Team ohne Finale", Modus(stEinfach, ftKein), {1}, 0, false, 0, {}},
      {"zwei Teams Finale", Modus(stEinfach, ftFinale), {2}, 0, true, 2, {{rtPunkterunde, 1}, {rtFinale, 1}}},
      {"18 einfach", Modus(stEinfach, ftHalbfinale), {18}, 0, false, 157,
       {{rtPunkterunde, 153}, {rtHalbfinale, 2}, {rtPlatz3, 1}, {rtFinale, 1}}},
      {"18 hin/rueck 9", Modus(stHinRueck, ftKein, 9), {18}, 0, true, 1377, {{rtHinRueck, 1377}}},
      {"hin/rueck 1", Modus(stHinRueck, ftFinale, 1), {4}, 0, false, 7, {{rtHinRueck, 6}, {rtFinale, 1}}},
      {"meisterschaft ohne gruppen", Modus(stMeisterschaft, ftKein, 1, false), {3}, 2, false, 10,
       {{rtPunkterunde, 10}}},
      {"gruppen 3+3 ohne zr, finale", Modus(stMeisterschaft, ftFinale, 1, true, false), {3}, 3, false, 7,
       {{rtGruppenspiele, 6}, {rtFinale, 1}}},
      {"gruppen 9+9 zr platz", Modus(stMeisterschaft, ftHalbfinale), {9}, 9, true, 72 + 9 + 6 + 4,
       {{rtGruppenspiele, 72}, {rtZwischenrunde, 9}, {rtPlatzierung, 6}, {rtHalbfinale, 2}, {rtPlatz3, 1},
        {rtFinale, 1}}},
      {"gruppen 3+3 zr ohne finale", Modus(stMeisterschaft, ftKein), {3}, 3, false, 15,
       {{rtGruppenspiele, 6}, {rtZwischenrunde, 9}}},
      {"nur gruppe 2", Modus(stMeisterschaft, ftFinale), {0}, 4, false, 7, {{rtGruppenspiele, 6}, {rtFinale, 1}}},
  };
  for (const auto& f : faelle) {
    TTestTurnier t;
    // Both calls run even for a count of zero, so the modes without groups also see teams spread
    // over two groups: 3+2 then plays as one field of five with 10 matches.
    t.Teams(f.Gruppe1[0], f.DamenS, 1);
    t.Teams(f.Gruppe2, f.DamenS, 2);
    t.Setzen(f.DamenS, f.E);
    const auto e = Erzeugen(t, f.DamenS);
    // A failed generation ends the whole table here, so the case name and the error key are
    // printed to show which row was responsible.
    ASSERT_TRUE(e.OkS) << f.Name << ": " << e.Fehler.Schluessel;
    EXPECT_EQ(e.Spiele.size(), f.Spiele) << f.Name;
    EXPECT_EQ(Runden(e.Spiele), f.Runden) << f.Name;
    // Every placeholder carries the category, and the other category's list stays empty.
    for (const auto& s : e.Spiele)
      for (int32_t id : {s.IdM1, s.IdM2})
        if (IstPlatzhalter(id)) {
          bool d = false;
          int art = 0, wert = 0;
          PlatzhalterIdZerlegen(id, d, art, wert);
          EXPECT_EQ(d, f.DamenS) << f.Name;
        }
    EXPECT_TRUE(Erzeugen(t, !f.DamenS).Spiele.empty()) << f.Name;
  }
}

// Four teams need six matches per leg, so three legs give 18, stored leg after leg.
TEST(SpielGenerierung, HinUndRueckrunden) {
  TTestTurnier t;
  t.Teams(4, false);
  t.Setzen(false, Modus(stHinRueck, ftKein, 3));
  const auto e = Erzeugen(t, false);
  ASSERT_TRUE(e.OkS);
  ASSERT_EQ(e.Spiele.size(), 18u);
  // Index i+6 is the same pairing in the second leg with the sides swapped; i+12 is the third leg,
  // which has the sides of the first again.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(e.Spiele[i + 6].IdM1, e.Spiele[i].IdM2);
    EXPECT_EQ(e.Spiele[i + 6].IdM2, e.Spiele[i].IdM1);
    EXPECT_EQ(e.Spiele[i + 12].IdM1, e.Spiele[i].IdM1);
    EXPECT_EQ(e.Spiele[i + 12].IdM2, e.Spiele[i].IdM2);
  }
  for (const auto& s : e.Spiele) EXPECT_EQ(s.Runde, rtHinRueck);
}

// Groups of five and four give 10 and 6 matches, and the four finals matches bring the total to
// 20.
TEST(SpielGenerierung, GruppenOhneZwischenrundeMitGekreuztemHalbfinale) {
  TTestTurnier t;
  const auto g1 = t.Teams(5, true, 1);
  const auto g2 = t.Teams(4, true, 2);
  t.Setzen(true, Modus(stMeisterschaft, ftHalbfinale, 1, true, false));
  const auto e = Erzeugen(t, true);
  ASSERT_TRUE(e.OkS);
  ASSERT_EQ(e.Spiele.size(), 20u);
  // Both sides must be found exactly once in the same group, so a match across the groups or one
  // with a placeholder fails.
  auto inGruppe = [](const std::vector<int32_t>& g, const TSpielRec& s) {
    return std::count(g.begin(), g.end(), s.IdM1) == 1 && std::count(g.begin(), g.end(), s.IdM2) == 1;
  };
  // Merged by position: group 1, group 2 alternately for six pairs, then the last four of group 1.
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(inGruppe(i % 2 == 0 ? g1 : g2, e.Spiele[i])) << i;
  // Group 2 has run out after its six matches, so the rest of the list belongs to group 1 without
  // alternation.
  for (int i = 12; i < 16; ++i) EXPECT_TRUE(inGruppe(g1, e.Spiele[i])) << i;
  for (int i = 0; i < 16; ++i) EXPECT_EQ(e.Spiele[i].Runde, rtGruppenspiele);
  // In the values the hundreds give the group and the rest the place: 101 is first in group 1 and
  // 202 second in group 2. Each group winner therefore meets the other group's runner-up.
  EXPECT_EQ(Texte(e.Spiele, 16),
            (std::vector<std::string>{"5:d3.101-d3.202", "5:d3.201-d3.102", "7:d5.1-d5.2", "6:d4.1-d4.2"}));
}

TEST(SpielGenerierung, ZwischenrundePlatzierungUndHalbfinale) {
  TTestTurnier t;
  t.Teams(5, false, 1);
  t.Teams(6, false, 2);
  t.Setzen(false, Modus(stMeisterschaft, ftHalbfinale));
  const auto e = Erzeugen(t, false);
  ASSERT_TRUE(e.OkS);
  // The sum is written in stages: group 1, group 2, intermediate round, placement, finals.
  ASSERT_EQ(e.Spiele.size(), 10u + 15u + 9u + 2u + 4u);
  // The first 25 entries are group matches. After them the top three of one group meet the top
  // three of the other in three shifted passes, so each of the six plays once per pass. Placement
  // stops at place 5 because the smaller group has no sixth team. The semi-finals use placeholders
  // of kind 2, where a single round robin leads to kind 1.
  EXPECT_EQ(Texte(e.Spiele, 25),
            (std::vector<std::string>{"3:3.101-3.201", "3:3.102-3.202", "3:3.103-3.203", "3:3.101-3.202",
                                      "3:3.102-3.203", "3:3.103-3.201", "3:3.101-3.203", "3:3.102-3.201",
                                      "3:3.103-3.202", "4:3.104-3.204", "4:3.105-3.205", "5:2.1-2.4",
                                      "5:2.2-2.3", "7:5.1-5.2", "6:4.1-4.2"}));
}

TEST(SpielGenerierung, GaesteZaehlenNurMitGastFolgerunden) {
  TTestTurnier t;
  t.Teams(5, false, 1, 2);  // two guests
  // Five teams less two guests leave three that qualify, one short of the four that semi-finals
  // need.
  t.Setzen(false, Modus(stEinfach, ftHalbfinale, 1, true, true, true, false));
  auto e = Erzeugen(t, false);
  EXPECT_FALSE(e.OkS);
  EXPECT_EQ(e.Fehler.Schluessel, "MinSemiTeams0");
  // Guests play their round robin; with the switch on they also count for the finals.
  t.E(false).GastFolgerundenS = true;
  // All five count now, so the list has the same 14 matches as a field without guests.
  e = Erzeugen(t, false);
  EXPECT_TRUE(e.OkS);
  EXPECT_EQ(e.Spiele.size(), 14u);

  // Placement matches only down to the smaller count of qualifying teams per group.
  TTestTurnier g;
  // One guest leaves five qualifying teams in group 1 against six in group 2, so five is the count
  // that limits the placement matches.
  g.Teams(6, false, 1, 1);
  g.Teams(6, false, 2);
  g.Setzen(false, Modus(stMeisterschaft, ftFinale, 1, true, true, true, false));
  e = Erzeugen(g, false);
  ASSERT_TRUE(e.OkS);
  EXPECT_EQ(Runden(e.Spiele)[rtPlatzierung], 2);  // places 4 and 5
}

// Each case breaks one minimum. The key ends in 0 for men and 1 for women, and the arguments carry
// the numbers for the message text.
TEST(SpielGenerierung, Fehler) {
  struct Fall {
    const char* Name;
    TEinstellungen E;
    int G1, G2, Gaeste1;
    bool DamenS;
    std::string Schluessel;
    std::vector<int64_t> Argumente;
  };
  // The order of the arguments depends on the key: MinGroupTeams has the minimum first and then
  // the group, so {3, 2} is three teams in group 2. MinQualificationGroupTeams has the group
  // first, so {1, 3} is group 1 with a minimum of three. That minimum is 3 for an intermediate
  // round, 2 for semi-finals straight from the groups and 1 for a final.
  const std::vector<Fall> faelle = {
      {"ein Team, Halbfinale", Modus(stEinfach, ftHalbfinale), 1, 0, 0, false, "MinSemiTeams0", {}},
      {"ein Team, Finale", Modus(stEinfach, ftFinale), 1, 0, 0, true, "MinFinalTeams1", {}},
      {"drei Teams, Halbfinale", Modus(stHinRueck, ftHalbfinale, 2), 3, 0, 0, true, "MinSemiTeams1", {}},
      {"Gruppe 2 mit zwei", Modus(stMeisterschaft, ftKein), 5, 2, 0, false, "MinGroupTeams0", {3, 2}},
      {"Gruppe 1 mit zwei", Modus(stMeisterschaft, ftKein), 2, 5, 0, true, "MinGroupTeams1", {3, 1}},
      {"Gast in Gruppe 1, ZR", Modus(stMeisterschaft, ftKein, 1, true, true, true, false), 3, 3, 1, false,
       "MinQualificationGroupTeams0", {1, 3}},
      {"Gaeste, Halbfinale aus Gruppen", Modus(stMeisterschaft, ftHalbfinale, 1, true, false, true, false), 3, 3, 2,
       true, "MinQualificationGroupTeams1", {1, 2}},
      {"Gaeste, Finale aus Gruppen", Modus(stMeisterschaft, ftFinale, 1, true, false, true, false), 3, 3, 3, false,
       "MinQualificationGroupTeams0", {1, 1}},
  };
  for (const auto& f : faelle) {
    TTestTurnier t;
    t.Teams(f.G1, f.DamenS, 1, f.Gaeste1);
    t.Teams(f.G2, f.DamenS, 2);
    t.Setzen(f.DamenS, f.E);
    const auto e = Erzeugen(t, f.DamenS);
    EXPECT_FALSE(e.OkS) << f.Name;
    EXPECT_EQ(e.Fehler.Schluessel, f.Schluessel) << f.Name;
    // The sizes must agree before the loop, which indexes both lists with the same i.
    ASSERT_EQ(e.Fehler.Argumente.size(), f.Argumente.size()) << f.Name;
    for (size_t i = 0; i < f.Argumente.size(); ++i)
      EXPECT_EQ(std::get<int64_t>(e.Fehler.Argumente[i].Wert()), f.Argumente[i]) << f.Name;
  }

  // Teams in no group at all: as if group 1 had none.
  TTestTurnier t;
  // The four teams would be enough for a group, but with group number 0 they count for neither.
  t.Teams(4, false, 0);
  t.Setzen(false, Modus(stMeisterschaft, ftKein));
  const auto e = Erzeugen(t, false);
  EXPECT_FALSE(e.OkS);
  EXPECT_EQ(e.Fehler.Schluessel, "MinGroupTeams0");
}

TEST(SpielGenerierung, TeamfolgeKommtAusDerZufallsquelle) {
  TTestTurnier t;
  const auto ids = t.Teams(4, false);
  t.Setzen(false, Modus(stEinfach, ftKein));
  // Picks: index 2 of four, then 0 of three, then 1 of two: order ids[2], ids[0], ids[3], ids[1].
  TFesterZufall zufall({2, 0, 1});
  TSpieleListe spiele;
  TErstellFehler fehler;
  ASSERT_TRUE(KategorieSpieleErzeugen(t.Plan, t.Mannschaften, false, zufall, spiele, fehler));
  ASSERT_EQ(spiele.size(), 6u);
  // The pairing starts with first against second and third against fourth of the drawn order, so
  // the first two matches reveal all four positions.
  EXPECT_EQ(spiele[0].IdM1, ids[2]);
  EXPECT_EQ(spiele[0].IdM2, ids[0]);
  EXPECT_EQ(spiele[1].IdM1, ids[3]);
  EXPECT_EQ(spiele[1].IdM2, ids[1]);
  // The recorded bounds shrink with the teams still to be drawn. The last team needs no draw, so
  // four teams make three requests.
  EXPECT_EQ(zufall.Anfragen, (std::vector<int>{4, 3, 2}));

  // Two teams of one club come first in the shuffled order and so meet in the first match.
  TTestTurnier v;
  // The two club mates are taken from positions 1 and 4, which the name order alone would not pair
  // in the first match.
  const auto vids = v.Teams(6, false);
  TMannschaftRec a, b;
  v.Mannschaften.FindMannschaft(vids[1], a);
  v.Mannschaften.FindMannschaft(vids[4], b);
  a.Verein = b.Verein = "SV Musterstadt";
  // The changed records go back under their existing ids, and this must happen before the
  // generation reads the team list.
  v.Mannschaften.Add(a);
  v.Mannschaften.Add(b);
  v.Mannschaften.VereinS = true;
  v.Setzen(false, Modus(stEinfach, ftKein));
  TFesterZufall z2;
  ASSERT_TRUE(KategorieSpieleErzeugen(v.Plan, v.Mannschaften, false, z2, spiele, fehler));
  // Smaller and larger id are compared so that the test does not depend on which of the two is
  // listed first.
  EXPECT_EQ(std::min(spiele[0].IdM1, spiele[0].IdM2), vids[1]);
  EXPECT_EQ(std::max(spiele[0].IdM1, spiele[0].IdM2), vids[4]);
}

// The four halls combine a use for ordinary matches with a use for finals, because the two
// settings are judged separately: a men's hall can still host the women's finals.
TEST(SpielplanRegeln, HallenRundenUndMannschaften) {
  THallen hallen;
  THalleRec herren{1, "H", hvHerren, hfKein}, damenFinale{2, "D", hvDamen, hfDamen},
      gemeinsam{3, "G", hvGemeinsam, hfGemeinsam}, herrenFinDamen{4, "HD", hvHerren, hfDamen};
  // All halls go into the list first, since several rules ask whether a category has a finals hall
  // anywhere and not just what the hall at hand allows.
  for (const auto& h : {herren, damenFinale, gemeinsam, herrenFinDamen}) hallen.Add(h);
  EXPECT_TRUE(HalleFuerKategorie(herren, false));
  EXPECT_FALSE(HalleFuerKategorie(herren, true));
  EXPECT_TRUE(HalleFuerKategorie(gemeinsam, true));
  EXPECT_TRUE(HalleFuerFinale(gemeinsam, false));
  // A shared finals hall serves the men's finals but is not theirs alone. This distinction decides
  // later whether the penalty applies.
  EXPECT_FALSE(HalleNurFinaleKategorie(gemeinsam, false));
  EXPECT_TRUE(HalleNurFinaleKategorie(herrenFinDamen, true));
  EXPECT_TRUE(FinalhalleVorhanden(false, hallen));
  EXPECT_FALSE(ExklusiveFinalhalleVorhanden(false, hallen));
  EXPECT_TRUE(ExklusiveFinalhalleVorhanden(true, hallen));
  // A women's knock-out match may go to a men's hall that hosts the women's finals, a group match not.
  EXPECT_TRUE(HallePasst(herrenFinDamen, true, rtFinale, hallen));
  EXPECT_FALSE(HallePasst(herrenFinDamen, true, rtGruppenspiele, hallen));
  EXPECT_FALSE(HallePasst(damenFinale, false, rtHalbfinale, hallen));
  // The women have own finals halls: the shared one costs the penalty.
  EXPECT_EQ(FinalhallenMalus(gemeinsam, true, rtHalbfinale, hallen), 500000);
  EXPECT_EQ(FinalhallenMalus(damenFinale, true, rtHalbfinale, hallen), 0);
  // The men have no finals hall of their own here, so the shared one costs them nothing; group
  // matches are free of the penalty as well.
  EXPECT_EQ(FinalhallenMalus(gemeinsam, false, rtFinale, hallen), 0);
  EXPECT_EQ(FinalhallenMalus(herren, false, rtGruppenspiele, hallen), 0);

  // The two tests overlap but differ: a semi-final is a knock-out match without being a final
  // match, and a placement match is no knock-out match.
  EXPECT_TRUE(IstKoRunde(rtHalbfinale));
  EXPECT_FALSE(IstKoRunde(rtPlatzierung));
  EXPECT_TRUE(IstFinalspiel(rtPlatz3));
  EXPECT_FALSE(IstFinalspiel(rtHalbfinale));
  // The rank follows the playing order and not the enum value: the third-place match ranks 5,
  // before the final with 6, although its ordinal is the higher one.
  EXPECT_EQ(RundenRang(rtHinRueck), 1);
  EXPECT_EQ(RundenRang(rtPlatz3), 5);
  EXPECT_EQ(RundenRang(rtFinale), 6);

  TSpielRec a, b;
  a.IdM1 = -1;
  a.IdM2 = 7;
  b.IdM1 = -1;
  b.IdM2 = 8;
  EXPECT_FALSE(GemeinsameMannschaft(a, b));  // "no team" never counts
  // Placeholders do count as teams: two matches waiting for the same semi-final winner would put
  // one team in both.
  b.IdM1 = PlatzhalterIdBilden(0, phHalbfinalSieger, 1);
  a.IdM1 = b.IdM1;
  EXPECT_TRUE(GemeinsameMannschaft(a, b));

  // Category: a known team decides, else the first placeholder.
  TMannschaften m;
  TMannschaftRec d;
  d.Id = 5;
  d.Name = "Damen";
  d.DamenS = true;
  m.Add(d);
  TSpielRec s;
  // Id 99 is in no team list, so the known women's team on the other side decides.
  s.IdM1 = 99;
  s.IdM2 = 5;
  EXPECT_TRUE(SpielKategorie(s, m));
  // With two placeholders of different categories the first one wins, here the men's. Once the
  // first side is -1 it is skipped and the women's placeholder decides.
  s.IdM1 = PlatzhalterIdBilden(0, phVorrundePlatz, 1);
  s.IdM2 = PlatzhalterIdBilden(1, phVorrundePlatz, 2);
  EXPECT_FALSE(SpielKategorie(s, m));
  s.IdM1 = -1;
  EXPECT_TRUE(SpielKategorie(s, m));

  TSpielplan plan;
  // Index 1 holds the women's settings and index 0 the men's. A length of 45 minutes is cut to 30,
  // and 0 yields 20.
  plan.PlanEinstellungen[1].Minuten = 45;
  plan.PlanEinstellungen[0].Minuten = 0;
  EXPECT_EQ(SpielDauerMinuten(true, plan), 30);
  // Durations are fractions of a day, so 20 minutes are 20/1440.
  EXPECT_DOUBLE_EQ(SpielDauer(false, plan), 20 / 1440.0);
}

TEST(SpielplanRegeln, Abhaengigkeiten) {
  // A round set is a bit mask. The three round-robin kinds are joined because a preliminary place
  // does not tell which of them the tournament plays.
  const TRundenMenge vorrunde = RundenBit(rtPunkterunde) | RundenBit(rtHinRueck) | RundenBit(rtGruppenspiele);
  EXPECT_EQ(SpielAbhaengigkeit(PlatzhalterIdBilden(0, phVorrundePlatz, 1), PlatzhalterIdBilden(0, phVorrundePlatz, 4),
                               rtHalbfinale),
            vorrunde);
  EXPECT_EQ(SpielAbhaengigkeit(PlatzhalterIdBilden(1, phGruppenPlatz, 104), PlatzhalterIdBilden(1, phGruppenPlatz, 204),
                               rtPlatzierung),
            RundenBit(rtGruppenspiele) | RundenBit(rtZwischenrunde));
  // One placeholder is enough to decide: the real team 3 on the other side adds nothing to wait
  // for.
  EXPECT_EQ(SpielAbhaengigkeit(PlatzhalterIdBilden(0, phHalbfinalVerlierer, 1), 3, rtPlatz3), RundenBit(rtHalbfinale));
  // Real teams: the round decides.
  EXPECT_EQ(SpielAbhaengigkeit(1, 2, rtZwischenrunde), vorrunde);
  // Without placeholders a semi-final waits for all the rounds that can come before it, while a
  // final waits for the semi-finals alone.
  EXPECT_EQ(SpielAbhaengigkeit(1, 2, rtHalbfinale), vorrunde | RundenBit(rtZwischenrunde));
  EXPECT_EQ(SpielAbhaengigkeit(1, 2, rtFinale), RundenBit(rtHalbfinale));
  EXPECT_EQ(SpielAbhaengigkeit(1, 2, rtGruppenspiele), 0);
  // Kind 0 names no source round, so nothing has to be finished first.
  EXPECT_EQ(PlatzhalterAbhaengigkeit(PlatzhalterIdBilden(0, 0, 0)), 0);
}
