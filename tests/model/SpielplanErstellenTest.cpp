/*
 * Runs the complete schedule creation, from generated matches to numbered ones with hall and start
 * time, and checks the results and the messages. Each test builds a TTestTurnier with teams, halls
 * and settings and then calls Erstellen, whose first argument picks the category and whose second
 * one switches messages on. Small tournaments are compared match by match through PlanPruefen;
 * larger ones are tested for rules that must hold for every match. The later tests cover failures:
 * which message appears and what is left in the plan. The last test goes through the global
 * tournament data instead.
 */
#include <gtest/gtest.h>

#include "model/SpielplanErstellenC.h"
#include "tests/fakes/Fakes.h"
#include "tests/model/SpielplanTestDaten.h"

namespace {

// Start and end are given in minutes from midnight and stored as fractions of a day, so 8*60
// becomes 480/1440. Length and hours matter for the expected times: by default a day runs from
// 08:00 to 18:00 in steps of 20 minutes.
TEinstellungen Einfach(TFinaltyp fin = ftKein, int minuten = 20, int von = 8 * 60, int bis = 18 * 60) {
  TEinstellungen e;
  e.Spieltyp = stEinfach;
  e.Finaltyp = fin;
  e.Minuten = minuten;
  e.Zeit = von / 1440.0;
  e.Ende = bis / 1440.0;
  return e;
}

int Anzahl(const TTestTurnier& t, bool damenS) {
  int n = 0;
  // The comparison adds 1 for a match of the wanted category and 0 otherwise.
  for (const auto& s : t.Plan.GetListe()) n += SpielKategorie(s, t.Mannschaften) == damenS;
  return n;
}

// The match number is no field of its own: it is the position in the expected list plus one.
struct TErwartet {
  int64_t Beginn;  // minutes from 00:00 of day 1
  int32_t Halle;
  int32_t IdM1, IdM2;
  TRundentyp Runde;
};

// The schedule in the order of the match numbers, compared match by match.
void PlanPruefen(const TTestTurnier& t, const std::vector<TErwartet>& erwartet) {
  // The ASSERT lines guard the index into the expected list. When one fails it ends this helper
  // but not the calling test, which carries on after the call.
  ASSERT_EQ(t.Plan.Count(), static_cast<int>(erwartet.size()));
  for (const auto& s : t.Plan.GetListe()) {
    ASSERT_GE(s.SpielNr, 1);
    ASSERT_LE(s.SpielNr, static_cast<int>(erwartet.size()));
    const TErwartet& e = erwartet[s.SpielNr - 1];
    // Times are compared as whole minutes, so rounding in the day fractions cannot make equal
    // start times differ.
    EXPECT_EQ(Min(s.Zeit), e.Beginn) << "match " << s.SpielNr;
    EXPECT_EQ(s.IdHalle, e.Halle) << "match " << s.SpielNr;
    EXPECT_EQ(s.IdM1, e.IdM1) << "match " << s.SpielNr;
    EXPECT_EQ(s.IdM2, e.IdM2) << "match " << s.SpielNr;
    EXPECT_EQ(s.Runde, e.Runde) << "match " << s.SpielNr;
    EXPECT_EQ(s.SpielStatus, ssOffen);
  }
}

// The category comes last here, unlike in PlatzhalterIdBilden, so that men's placeholders need
// just kind and value.
int32_t Ph(int art, int wert, int kat = 0) { return PlatzhalterIdBilden(kat, art, wert); }

}  // namespace

// Six round-robin matches fill three slots in two halls and end at 09:00. The semi-finals may
// start at that very minute, and the last two matches follow at 09:20.
TEST(SpielplanErstellen, KleinerPlanZweiHallenMitHalbfinale) {
  TFesterZufall zufall;
  TTestTurnier t;
  const auto id = t.Teams(4, false);
  const int32_t a = t.Halle(hvGemeinsam), b = t.Halle(hvGemeinsam);
  t.Setzen(false, Einfach(ftHalbfinale));
  ASSERT_TRUE(t.Erstellen(0));
  // Numbers run by start time and then by hall. At 09:20 both last matches start together, and the
  // third-place match takes the lower number.
  PlanPruefen(t, {
                     {Uhr(8, 0), a, id[0], id[1], rtPunkterunde},
                     {Uhr(8, 0), b, id[2], id[3], rtPunkterunde},
                     {Uhr(8, 20), a, id[0], id[3], rtPunkterunde},
                     {Uhr(8, 20), b, id[1], id[2], rtPunkterunde},
                     {Uhr(8, 40), a, id[3], id[1], rtPunkterunde},
                     {Uhr(8, 40), b, id[2], id[0], rtPunkterunde},
                     {Uhr(9, 0), a, Ph(1, 1), Ph(1, 4), rtHalbfinale},
                     {Uhr(9, 0), b, Ph(1, 2), Ph(1, 3), rtHalbfinale},
                     {Uhr(9, 20), a, Ph(5, 1), Ph(5, 2), rtPlatz3},
                     {Uhr(9, 20), b, Ph(4, 1), Ph(4, 2), rtFinale},
                 });
  // Ids in the order of placement.
  for (int i = 0; i < t.Plan.Count(); ++i) EXPECT_EQ(t.Plan.Get(i).Id, i);
}

// Three teams play three matches in one hall, so the short day forces a break after the second and
// the final depends on the last day's date.
TEST(SpielplanErstellen, TagesendeUndFinaleAmLetztenTag) {
  TFesterZufall zufall;
  TTestTurnier t;
  const auto id = t.Teams(3, false);
  const int32_t h = t.Halle(hvHerren);
  // Two slots fit from 08:00 to 08:50; the third would end at 09:00 and moves to day 2. There is
  // no rest between a team's matches: the first team plays both slots of day 1.
  t.Setzen(false, Einfach(ftFinale, 20, 8 * 60, 8 * 60 + 50));
  t.Plan.TurniertageAnzahl = 2;
  ASSERT_TRUE(t.Erstellen(0));
  // The final follows directly on day 2: its last qualifying match ends at 08:20, and day 2 is the
  // last day.
  PlanPruefen(t, {
                     {Uhr(8, 0), h, id[0], id[1], rtPunkterunde},
                     {Uhr(8, 20), h, id[2], id[0], rtPunkterunde},
                     {Uhr(8, 0, 2), h, id[1], id[2], rtPunkterunde},
                     {Uhr(8, 20, 2), h, Ph(1, 1), Ph(1, 2), rtFinale},
                 });

  // With three days, the final waits for the last day although day 2 has room.
  t.Plan.TurniertageAnzahl = 3;
  // Creating again replaces the earlier schedule, so position 3 is once more the final, the fourth
  // match placed.
  ASSERT_TRUE(t.Erstellen(0));
  EXPECT_EQ(Min(t.Plan.Get(3).Zeit), Uhr(8, 0, 3));
}

// Each category has one hall closed to it for ordinary matches, and the finals settings are chosen
// so that the men have an exclusive finals hall besides the shared one.
TEST(SpielplanErstellen, HallenFuerKategorienUndFinalhallen) {
  TFesterZufall zufall;
  TTestTurnier t;
  t.Teams(5, false);
  t.Teams(5, true);
  const int32_t herren = t.Halle(hvHerren, hfDamen);  // men's hall hosting the women's finals
  const int32_t damen = t.Halle(hvDamen);
  const int32_t eigene = t.Halle(hvGemeinsam, hfHerren);
  const int32_t geteilt = t.Halle(hvGemeinsam, hfGemeinsam);
  t.Setzen(false, Einfach(ftHalbfinale));
  t.Setzen(true, Einfach(ftHalbfinale));
  ASSERT_TRUE(t.Erstellen());
  for (const auto& s : t.Plan.GetListe()) {
    const bool damenS = SpielKategorie(s, t.Mannschaften);
    // The men's hall is open to the women because of their finals alone, so a women's round-robin
    // match there would be wrong.
    if (damenS && s.IdHalle == herren) {
      EXPECT_TRUE(IstKoRunde(s.Runde));
    }
    if (!damenS) {
      EXPECT_NE(s.IdHalle, damen);
    }
    // The men's knock-out matches all go to their own finals hall, never the shared one.
    if (!damenS && IstKoRunde(s.Runde)) {
      EXPECT_EQ(s.IdHalle, eigene);
    }
    // The women have two finals halls of equal rank (their own men's hall and the shared one).
    if (damenS && IstKoRunde(s.Runde)) {
      EXPECT_TRUE(s.IdHalle == herren || s.IdHalle == geteilt);
    }
  }

  // Without any finals hall a category plays its knock-out matches in its own halls.
  TTestTurnier o;
  // This tournament has no finals settings on any hall, so the semi-finals and finals must fall
  // back on the women's ordinary hall.
  o.Teams(4, true);
  const int32_t nurHerren = o.Halle(hvHerren);
  o.Halle(hvDamen);
  o.Setzen(true, Einfach(ftHalbfinale));
  ASSERT_TRUE(o.Erstellen());
  for (const auto& s : o.Plan.GetListe()) EXPECT_NE(s.IdHalle, nurHerren);
}

// The categories are of unequal length: four men's teams play 6 matches plus four finals matches,
// six women's teams 15 plus a final. Without the switch the men's finals could be played long
// before the women are done.
TEST(SpielplanErstellen, FinalspieleZusammen) {
  TFesterZufall zufall;
  TTestTurnier t;
  t.Teams(4, false);
  t.Teams(6, true);
  t.Halle(hvGemeinsam);
  t.Halle(hvGemeinsam);
  t.Setzen(false, Einfach(ftHalbfinale));
  t.Setzen(true, Einfach(ftFinale));
  t.Plan.FinalspieleZusammenhaltenS = true;
  ASSERT_TRUE(t.Erstellen());
  // The start values make the first match found win each comparison. For platz3 the value -1 also
  // stands for a match that was never found, which is checked below.
  int64_t letztesEnde = 0, ersterFinalbeginn = INT64_MAX;
  int32_t platz3 = -1, ersteFinale = INT32_MAX;
  for (const auto& s : t.Plan.GetListe()) {
    if (IstFinalspiel(s.Runde)) {
      ersterFinalbeginn = std::min(ersterFinalbeginn, Min(s.Zeit));
      if (s.Runde == rtPlatz3) platz3 = s.Id;  // ids follow the order of placing
      if (s.Runde == rtFinale) ersteFinale = std::min(ersteFinale, s.Id);
    } else {
      // 20 is the match length that Einfach sets by default; the two have to be changed together.
      letztesEnde = std::max(letztesEnde, Min(s.Zeit) + 20);
    }
  }
  // Equal is allowed: the first final may start in the minute in which the last other match ends.
  EXPECT_GE(ersterFinalbeginn, letztesEnde);
  // Only final matches left: the third-place match is placed before both finals.
  EXPECT_GE(platz3, 0);
  // Ids are compared rather than times, because matches in two halls can start together and would
  // not show which was placed first.
  EXPECT_LT(platz3, ersteFinale);

  // One category only: the finals are not held back.
  ASSERT_TRUE(t.Erstellen(0));
  EXPECT_EQ(Anzahl(t, true), 0);
}

// 45 matches in three halls are 15 per hall, which a day of twelve hours can hold. Space therefore
// does not push matches to day 2; the limit of eight per team and day does.
TEST(SpielplanErstellen, TageslimitMehrtaegig) {
  TFesterZufall zufall;
  TTestTurnier t;
  t.Teams(10, false);  // nine matches per team
  t.Halle(hvHerren);
  t.Halle(hvHerren);
  t.Halle(hvHerren);
  t.Setzen(false, Einfach(ftKein, 10, 8 * 60, 20 * 60));
  t.Plan.TurniertageAnzahl = 2;
  ASSERT_TRUE(t.Erstellen());
  // Both sides of a match are counted under team and day, so a team's matches add up whichever
  // side it is on.
  std::map<std::pair<int32_t, int>, int> proTag;
  for (const auto& s : t.Plan.GetListe())
    for (int32_t id : {s.IdM1, s.IdM2}) ++proTag[{id, TurniertagAusZeit(s.Zeit)}];
  // With nine matches each, no team can finish on one day without exceeding eight, so both days
  // must be used.
  for (const auto& [k, n] : proTag) EXPECT_LE(n, 8);
  // On one day the same teams play all their nine matches.
  t.Plan.TurniertageAnzahl = 1;
  // The limit must not make a one-day tournament fail: nine matches per team are accepted when
  // there is no other day.
  ASSERT_TRUE(t.Erstellen());
  EXPECT_EQ(t.Plan.Count(), 45);
}

// Three men's teams give 3 matches and four women's teams 6, so the counts alone tell which
// categories were scheduled.
TEST(SpielplanErstellen, KategorienUndLeereTurniere) {
  TFesterZufall zufall;
  TFakeMeldungen meldungen;
  TTestTurnier t;
  t.Teams(3, false);
  t.Teams(4, true);
  t.Halle(hvGemeinsam);
  t.Setzen(false, Einfach());
  t.Setzen(true, Einfach());
  ASSERT_TRUE(t.Erstellen(7, true));  // any other value: both
  EXPECT_EQ(Anzahl(t, false), 3);
  EXPECT_EQ(Anzahl(t, true), 6);
  // One category clears the other one's matches as well.
  ASSERT_TRUE(t.Erstellen(0, true));
  EXPECT_EQ(Anzahl(t, false), 3);
  EXPECT_EQ(Anzahl(t, true), 0);
  // The calls share one tournament on purpose: the men's matches from the call before have to
  // disappear when just the women are created.
  ASSERT_TRUE(t.Erstellen(1, true));
  EXPECT_EQ(Anzahl(t, false), 0);
  EXPECT_EQ(Anzahl(t, true), 6);
  // Messages were switched on in all three runs, so an empty list shows that success stays silent.
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // No teams: success with an empty schedule, even without halls; decisions and settings stay.
  TTestTurnier leer;
  // An old match, a table decision and changed points are put in first, to separate what creation
  // clears from what it keeps.
  leer.Plan.Add(leer.Plan.NewSpielRec(1, 2, 0));
  leer.Plan.SetTabellenEntscheidung(1, false, 3, 4, 3);
  leer.Plan.PunkteSieg = 3;
  leer.Plan.TurniertageAnzahl = 0;
  EXPECT_TRUE(leer.Erstellen(-1, true));
  EXPECT_EQ(leer.Plan.Count(), 0);
  EXPECT_EQ(leer.Plan.TabellenEntscheidungenCount(), 1);
  EXPECT_EQ(leer.Plan.PunkteSieg, 3);
  EXPECT_EQ(leer.Plan.TurniertageAnzahl, 1);  // normalised
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// Each case is set up to fail in one particular way and names the exact text. Where two things are
// wrong, the expected text also fixes which one is reported.
TEST(SpielplanErstellen, Meldungen) {
  // Umlauts are written as UTF-8 bytes so that the text does not depend on the source encoding. A
  // hex escape swallows any hex digits after it, so a letter from a to f directly behind one would
  // need a split string.
  const std::string hallenText0 = "F\xC3\xBCr die Herren-Spiele ist keine passende Halle vorhanden!";
  const std::string hallenText1 = "F\xC3\xBCr die Damen-Spiele ist keine passende Halle vorhanden!";
  // Aufbau runs after both categories have received plain settings, so a case states just its
  // deviations.
  struct Fall {
    const char* Name;
    std::function<void(TTestTurnier&)> Aufbau;
    int Kategorie;
    std::string Text;
  };
  const std::vector<Fall> faelle = {
      {"no hall, men", [](TTestTurnier& t) { t.Teams(3, false); t.Teams(3, true); }, -1, hallenText0},
      {"no hall, women only", [](TTestTurnier& t) { t.Teams(3, true); }, -1, hallenText1},
      {"women's hall only, men fail first",
       [](TTestTurnier& t) {
         // The women could be placed, but the men come first and have no hall, so the men's text
         // is expected.
         t.Teams(3, false);
         t.Teams(3, true);
         t.Halle(hvDamen);
       },
       -1, hallenText0},
      {"day full",
       [](TTestTurnier& t) {
         // Six teams need 15 matches, while two hours at 30 minutes give four slots. On a single
         // day, lack of time is reported with the same text as a missing hall.
         t.Teams(6, true);
         t.Halle(hvDamen);
         t.Setzen(true, Einfach(ftKein, 30, 8 * 60, 10 * 60));
       },
       1, hallenText1},
      {"two days full",
       [](TTestTurnier& t) {
         // Two days give eight slots for 15 matches. With several days the text speaks of days,
         // hours and halls instead.
         t.Teams(6, false);
         t.Halle(hvHerren);
         t.Setzen(false, Einfach(ftKein, 30, 8 * 60, 10 * 60));
         t.Plan.TurniertageAnzahl = 2;
       },
       0,
       "Der Spielplan kann innerhalb von 2 Turniertagen nicht vollst\xC3\xA4ndig erstellt werden.\r\n"
       "Verl\xC3\xA4ngere die Tageszeiten, erh\xC3\xB6he die Anzahl der Turniertage oder verwende weitere Hallen."},
      {"two days, no hall for the women",
       [](TTestTurnier& t) {
         // Here the women have no hall at all, yet the text about the days appears: the number of
         // days selects the message, not the cause.
         t.Teams(3, true);
         t.Halle(hvHerren);
         t.Plan.TurniertageAnzahl = 2;
       },
       -1,
       "Der Spielplan kann innerhalb von 2 Turniertagen nicht vollst\xC3\xA4ndig erstellt werden.\r\n"
       "Verl\xC3\xA4ngere die Tageszeiten, erh\xC3\xB6he die Anzahl der Turniertage oder verwende weitere Hallen."},
      {"men's group of two",
       [](TTestTurnier& t) {
         t.Teams(4, false, 1);
         t.Teams(2, false, 2);
         t.E(false).Spieltyp = stMeisterschaft;
       },
       -1, "Es m\xC3\xBCssen mindestens 3 Herrenmannschaften in Gruppe 2 vorhanden sein!"},
      {"women's group of two, men fine",
       [](TTestTurnier& t) {
         // There is no hall either, but the group error is reported. The matches of both
         // categories are generated before any hall is looked for, so errors in the teams come
         // first.
         t.Teams(4, false, 1);
         t.Teams(2, true, 1);
         t.Teams(3, true, 2);
         t.E(true).Spieltyp = stMeisterschaft;
       },
       -1, "Es m\xC3\xBCssen mindestens 3 Damenmannschaften in Gruppe 1 vorhanden sein!"},
      {"men's qualifiers",
       [](TTestTurnier& t) {
         // Group 2 has three teams and is large enough to play, but one is a guest, which leaves
         // two of the three needed to qualify.
         t.Teams(3, false, 1);
         t.Teams(3, false, 2, 1);
         t.E(false).Spieltyp = stMeisterschaft;
         t.E(false).GastFolgerundenS = false;
       },
       0,
       "F\xC3\xBCr diese Folge- oder Finalrunde m\xC3\xBCssen in Gruppe 2 mindestens 3 qualifikationsberechtigte "
       "Herrenmannschaften vorhanden sein."},
      {"women's qualifiers",
       [](TTestTurnier& t) {
         // Two of the three teams in group 1 are guests. The one left is too few, because
         // semi-finals straight from the groups take two teams from each.
         t.Teams(3, true, 1, 2);
         t.Teams(3, true, 2);
         t.E(true).Spieltyp = stMeisterschaft;
         t.E(true).ZwischenrundeS = false;
         t.E(true).Finaltyp = ftHalbfinale;
         t.E(true).GastFolgerundenS = false;
       },
       1,
       "F\xC3\xBCr diese Folge- oder Finalrunde m\xC3\xBCssen in Gruppe 1 mindestens 2 qualifikationsberechtigte "
       "Damenmannschaften vorhanden sein."},
      {"men's final, women fail too",
       [](TTestTurnier& t) {
         // Both categories lack a second team for the final. The run stops at the men, so their
         // text is the single message.
         t.Teams(1, false);
         t.E(false).Finaltyp = ftFinale;
         t.Teams(1, true);
         t.E(true).Finaltyp = ftFinale;
       },
       -1,
       "F\xC3\xBCr ein Herren-Finale m\xC3\xBCssen mindestens 2 qualifikationsberechtigte Herrenmannschaften "
       "vorhanden sein!"},
      {"women's final",
       [](TTestTurnier& t) {
         t.Teams(3, true, 1, 2);
         t.E(true).Finaltyp = ftFinale;
         t.E(true).GastFolgerundenS = false;
       },
       -1,
       "F\xC3\xBCr ein Damen-Finale m\xC3\xBCssen mindestens 2 qualifikationsberechtigte Damenmannschaften "
       "vorhanden sein!"},
      {"men's semi-finals",
       [](TTestTurnier& t) {
         t.Teams(3, false);
         t.E(false).Finaltyp = ftHalbfinale;
       },
       -1,
       "F\xC3\xBCr Halbfinale+Finale m\xC3\xBCssen mindestens 4 qualifikationsberechtigte Herrenmannschaften "
       "vorhanden sein!"},
      {"women's semi-finals",
       [](TTestTurnier& t) {
         // The two men's teams play without finals and are valid, so the error has to come from
         // the women, who are one team short of four.
         t.Teams(2, false);
         t.Teams(3, true);
         t.E(true).Finaltyp = ftHalbfinale;
       },
       -1,
       "F\xC3\xBCr Halbfinale+Finale m\xC3\xBCssen mindestens 4 qualifikationsberechtigte Damenmannschaften "
       "vorhanden sein!"},
      {"19 men's teams",
       [](TTestTurnier& t) {
         // A suitable hall exists, so the team count is the sole reason for failing. The text
         // comes from the function that builds it, which keeps the limit itself out of this test.
         t.Teams(19, false);
         t.Halle(hvGemeinsam);
       },
       -1, GrenzenMeldungText(mgsKategorie, false)},
  };
  for (const auto& f : faelle) {
    TFesterZufall zufall;
    TTestTurnier t;
    t.Setzen(false, Einfach());
    t.Setzen(true, Einfach());
    f.Aufbau(t);
    {
      // The silent run comes first and has its own fake, which is gone before the next one is
      // created, so the messages of the two runs cannot mix.
      TFakeMeldungen meldungen;
      EXPECT_FALSE(t.Erstellen(f.Kategorie, false)) << f.Name;
      EXPECT_TRUE(meldungen.Meldungen.empty()) << f.Name;
    }
    TFakeMeldungen meldungen;
    // The same tournament fails again in the same way, which also shows that the first failed run
    // did not change the outcome.
    EXPECT_FALSE(t.Erstellen(f.Kategorie, true)) << f.Name;
    // Exactly one message is allowed per failed run, and the checks below read the first entry.
    ASSERT_EQ(meldungen.Meldungen.size(), 1u) << f.Name;
    EXPECT_EQ(meldungen.Meldungen[0].Text, f.Text) << f.Name;
    EXPECT_EQ(meldungen.Meldungen[0].Art, TMeldungArt::Information) << f.Name;
    EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, TMeldungKnoepfe::Ok) << f.Name;
  }
}

TEST(SpielplanErstellen, FehlschlagHinterlaesstDenPlan) {
  TFesterZufall zufall;
  TFakeMeldungen meldungen;
  // Over the team limit: the schedule is not touched at all.
  TTestTurnier t;
  t.Teams(19, false);
  t.Halle(hvGemeinsam);
  // This old match is the marker: if it survives, the limit was checked before the plan was
  // cleared.
  t.Plan.Add(t.Plan.NewSpielRec(0, 1, 10));
  t.Plan.TurniertageAnzahl = 12;
  EXPECT_FALSE(t.Erstellen());
  EXPECT_EQ(t.Plan.Count(), 1);
  // The day count must be unchanged as well, so the team limit has to be checked before any of the
  // settings are adjusted.
  EXPECT_EQ(t.Plan.TurniertageAnzahl, 12);

  // A women's group that is too small ends the run with an empty schedule; the men's list built
  // before is dropped.
  TTestTurnier g;
  // The men are valid and are generated first, so their matches exist by the time the women's
  // group of two is found.
  g.Teams(4, false);
  g.Teams(3, true, 1);
  g.Teams(2, true, 2);
  g.Halle(hvGemeinsam);
  g.Setzen(false, Einfach());
  g.E(true).Spieltyp = stMeisterschaft;
  g.Plan.Add(g.Plan.NewSpielRec(0, 1, 10));
  EXPECT_FALSE(g.Erstellen());
  // The old match is gone too: unlike the team limit, this error shows up after the plan has been
  // cleared.
  EXPECT_EQ(g.Plan.Count(), 0);

  // A placement failure keeps the matches placed before it, in the order they were placed.
  TTestTurnier v;
  // One hall has four slots of 30 minutes between 08:00 and 10:00, so 4 of the 15 matches can be
  // placed before the run fails.
  v.Teams(6, false);
  v.Halle(hvHerren);
  v.Setzen(false, Einfach(ftKein, 30, 8 * 60, 10 * 60));
  EXPECT_FALSE(v.Erstellen());
  ASSERT_EQ(v.Plan.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    // The matches that were placed are numbered from 1 even though the run failed. The start for i
    // = 3 is 08:00 plus 90 minutes, that is 09:30.
    EXPECT_EQ(v.Plan.Get(i).SpielNr, i + 1);
    EXPECT_EQ(Min(v.Plan.Get(i).Zeit), Uhr(8, 30 * i));
  }
}

// ErstellenOk gets neither teams nor halls, so it has to take them from TurnierDaten. Both are
// assigned before the call, and the global data is cleared first to drop anything an earlier test
// left.
TEST(SpielplanErstellen, UeberDieGlobalenTurnierdaten) {
  TFesterZufall zufall;
  TFakeMeldungen meldungen;
  TurnierDaten.Clear();
  TTestTurnier t;
  t.Teams(4, true);
  t.Halle(hvDamen);
  TurnierDaten.Mannschaften.Assign(t.Mannschaften);
  TurnierDaten.Hallen.Assign(t.Hallen);
  // This is a fresh plan with default settings; nothing from t.Plan is used.
  TSpielplan p;
  EXPECT_TRUE(p.ErstellenOk(-1, true));
  // Four teams play six round-robin matches, and the default settings add two semi-finals, the
  // third-place match and the final.
  EXPECT_EQ(p.Count(), 6 + 4);
  // The data is global to the process, so it is emptied again for the tests that follow.
  TurnierDaten.Clear();
}
