/*
 * Tests the rules a schedule has to keep: hall and team collisions, short gaps, day and time
 * windows, halls, the block of finals, matches per team and day, even use of halls and recorded
 * scorers. A test builds a tournament, calls just the rule methods it is about on one
 * TSpielplanPruefung and compares the messages, so faults against other rules in the same data
 * stay silent. FinalblockPruefen and TorschuetzenRegelPruefen are called after SpielRegelnPruefen
 * on the same object; keep that order. Times are fractions of a day, and many cases sit right at
 * the edge of a rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/schedule/SpielplanPruefungTestDaten.h"

namespace {

using TZeilen = std::vector<std::string>;

const std::string ue = "\xC3\xBC";

// Four men's teams in a one-day tournament, 20-minute slots from 08:00 to 18:00.
struct TRegeln : TPruefTurnier {
  // Ids of the four men's teams in the order of creation, filled as soon as the base tournament
  // exists.
  std::vector<int32_t> H;
  TRegeln() { H = Teams(4, false); }
};

}  // namespace

TEST(SpielplanPruefungRegeln, HallenkollisionHalbOffen) {
  // Match 1 takes the hall from 10:00 to 10:20, with the end not included. A second match at
  // minute 20 follows without a collision, at minute 19 the two overlap by one minute, and at
  // minute 0 they coincide.
  struct TFall {
    int minute;
    TZeilen fehler;
  };
  for (const TFall& f : {TFall{20, {}}, TFall{19, {"1. Hallenkollision zwischen Spiel 1 und Spiel 2."}},
                         TFall{0, {"1. Hallenkollision zwischen Spiel 1 und Spiel 2."}}}) {
    TRegeln t;
    t.SpielUm(t.H[0], t.H[1], 10, 0);
    // Four different teams play, so only the shared hall can cause a finding.
    t.SpielUm(t.H[2], t.H[3], 10, f.minute);
    TSpielplanPruefung p = t.Pruefung();
    p.PaarRegelnPruefen();
    EXPECT_EQ(MeldungsZeilen(p.Fehler()), f.fehler) << f.minute;
    EXPECT_EQ(p.Warnungen().Anzahl, 0);
  }
  // Another day at the same time of day never meets.
  TRegeln t;
  t.Plan.TurniertageAnzahl = 2;
  t.SpielUm(t.H[0], t.H[1], 10, 0, 1);
  // Same teams, same time, different day: neither the hall rule nor the team rule may fire.
  t.SpielUm(t.H[0], t.H[1], 10, 0, 2);
  TSpielplanPruefung p = t.Pruefung();
  p.PaarRegelnPruefen();
  EXPECT_EQ(p.Fehler().Anzahl + p.Warnungen().Anzahl, 0);
}

TEST(SpielplanPruefungRegeln, MannschaftskollisionUndKurzerAbstand) {
  // Start of the second match; the first one runs from 10:00 to 10:20. Starts at 10:30 and 9:30
  // leave a gap of 10 minutes and give a warning, starts at 10:40 and 9:20 leave 20 minutes and
  // give nothing. At 10:19 the matches overlap, which is an error without an additional gap
  // warning.
  struct TFall {
    int h, min;
    TZeilen fehler, warnungen;
  };
  const std::string kollision = "1. Mannschaftskollision zwischen Spiel 1 und Spiel 2.";
  const std::string kurz = "1. Sehr kurzer Abstand zwischen Spiel 1 und Spiel 2.";
  for (const TFall& f : {TFall{10, 30, {}, {kurz}}, TFall{10, 40, {}, {}}, TFall{10, 19, {kollision}, {}},
                         TFall{9, 30, {}, {kurz}}, TFall{9, 20, {}, {}}}) {
    TRegeln t;
    // A second hall keeps the hall rule out of the result.
    const int32_t zweite = t.Halle(hvGemeinsam);
    t.SpielUm(t.H[0], t.H[1], 10, 0);
    // The common team is on the first side of one match and on the second side of the other, so
    // the rule has to compare across sides. The message keeps the order 1 and 2 even when match 2
    // starts earlier.
    t.SpielUm(t.H[2], t.H[0], f.h, f.min, 1, zweite);
    TSpielplanPruefung p = t.Pruefung();
    p.PaarRegelnPruefen();
    EXPECT_EQ(MeldungsZeilen(p.Fehler()), f.fehler) << f.h << ":" << f.min;
    EXPECT_EQ(MeldungsZeilen(p.Warnungen()), f.warnungen) << f.h << ":" << f.min;
  }
}

TEST(SpielplanPruefungRegeln, PlatzhalterUndKeineMannschaft) {
  const int32_t sieger = PlatzhalterIdBilden(0, phHalbfinalSieger, 1);
  struct TFall {
    // First sides of the two matches, and the number of errors expected from them.
    int32_t a, b;
    int fehler;
  };
  // A shared placeholder is one team; -1 is no team and never collides.
  for (const TFall& f : {TFall{sieger, sieger, 1}, TFall{-1, -1, 0}}) {
    TRegeln t;
    const int32_t zweite = t.Halle(hvGemeinsam);
    // The second sides are different placeholders, so only f.a and f.b can match. The -1 before
    // the round is the hall argument and not a team.
    t.SpielUm(f.a, PlatzhalterIdBilden(0, phHalbfinalSieger, 2), 10, 0, 1, -1, rtFinale);
    t.SpielUm(f.b, PlatzhalterIdBilden(0, phHalbfinalVerlierer, 2), 10, 0, 1, zweite, rtPlatz3);
    TSpielplanPruefung p = t.Pruefung();
    p.PaarRegelnPruefen();
    EXPECT_EQ(p.Fehler().Anzahl, f.fehler) << f.a;
    if (f.fehler) EXPECT_EQ(MeldungsZeilen(p.Fehler()), TZeilen{"1. Mannschaftskollision zwischen Spiel 1 und Spiel 2."});
  }
}

TEST(SpielplanPruefungRegeln, ZeitTagUndTageszeit) {
  const std::string ausserhalb = "liegt an Tag 1 au\xC3\x9F" "erhalb der eingestellten Tageszeit.";
  const std::string danach = "endet an Tag 1 nach dem eingestellten Tagesende.";
  // The window is 08:00 to 18:00 and a match lasts 20 minutes. A start at 18:00 is already outside
  // and its end is late as well, so two errors result; 17:50 starts in time but ends at 18:10;
  // 17:40 ends exactly at 18:00 and is allowed. Day 3 of a two-day tournament gives the day error
  // alone.
  struct TFall {
    int h, min, tag;
    TZeilen fehler;
  };
  for (const TFall& f : {
           TFall{18, 0, 1, {"1. Spiel 1 " + ausserhalb, "2. Spiel 1 " + danach}},
           TFall{17, 50, 1, {"1. Spiel 1 " + danach}},
           TFall{17, 40, 1, {}},
           TFall{8, 0, 1, {}},
           TFall{7, 59, 1, {"1. Spiel 1 " + ausserhalb}},
           TFall{10, 0, 3, {"1. Spiel 1 verwendet den ung" + ue + "ltigen Spieltag 3."}},
       }) {
    TRegeln t;
    t.Plan.TurniertageAnzahl = 2;
    t.SpielUm(t.H[0], t.H[1], f.h, f.min, f.tag);
    TSpielplanPruefung p = t.Pruefung();
    p.SpielRegelnPruefen();
    EXPECT_EQ(MeldungsZeilen(p.Fehler()), f.fehler) << f.h << ":" << f.min << " Tag " << f.tag;
  }
  // The plan settings count, not the current ones; the women's window is their own.
  TRegeln t;
  // Noon as a fraction of a day. If this value were used, the men's match at 17:00 would be
  // reported as outside the window.
  t.Plan.AktEinstellungen[0].Ende = 12.0 / 24;
  // The women's day now starts at noon, so their match at 11:00 is too early, although the men's
  // window would accept it.
  t.E(true).Zeit = 12.0 / 24;
  const auto damen = t.Teams(2, true);
  t.SpielUm(t.H[0], t.H[1], 17, 0);
  t.SpielUm(damen[0], damen[1], 11, 0);
  TSpielplanPruefung p = t.Pruefung();
  p.SpielRegelnPruefen();
  EXPECT_EQ(MeldungsZeilen(p.Fehler()), TZeilen{"1. Spiel 2 liegt an Tag 1 au\xC3\x9F" "erhalb der eingestellten Tageszeit."});
}

TEST(SpielplanPruefungRegeln, UngueltigeZeitUndNummerStattPosition) {
  // One value is a real but negative time, the other is not a number; both have to give the same
  // first message.
  for (const double zeit : {-0.01, std::numeric_limits<double>::quiet_NaN()}) {
    TRegeln t;
    TSpielRec s = t.SpielUm(t.H[0], t.H[1], 10, 0);
    // The match is first in the plan, so the 47 in the message proves that the number is printed
    // and not the position.
    s.SpielNr = 47;
    s.Zeit = zeit;
    t.Zurueck(s);
    // The valid match is added second on purpose of the check below: every comparison with NaN is
    // false, so a start or end first set from the NaN match would never be replaced by 9:00 and
    // 9:20.
    t.SpielUm(t.H[2], t.H[3], 9, 0);
    TSpielplanPruefung p = t.Pruefung();
    p.SpielRegelnPruefen();
    // Further errors after the first are allowed; the assertion only makes reading element 0
    // valid.
    ASSERT_GE(p.Fehler().Anzahl, 1);
    EXPECT_EQ(MeldungsZeilen(p.Fehler())[0], "1. Spiel 47 hat keine g" + ue + "ltige Zeit.");
    // A time that is not a number does not take over the start and end of the report.
    if (std::isnan(zeit)) {
      EXPECT_EQ(MinutenAusZeit(p.FruehesterBeginn()), 9 * 60);
      EXPECT_EQ(MinutenAusZeit(p.SpaetestesEnde()), 9 * 60 + 20);
    }
  }
}

TEST(SpielplanPruefungRegeln, HallenUndFinalhallen) {
  const std::string falsch = "Spiel 1 liegt in einer falschen Halle.";
  const std::string finalhalle =
      "Spiel 1 ist ein Finalrundenspiel, liegt aber nicht in der speziell markierten Finalhalle.";
  struct TFall {
    const char* name;
    // Who may use the hall of the match, and next to it whose finals it is marked for.
    THalleVerwendet verwendet;
    THalleFinale finale;
    TRundentyp runde;
    // Puts the match into hall 99, an id that no hall here has. That gives one error and no
    // further hall finding, even though the match is a final.
    bool unbekannt;
    TZeilen fehler, warnungen;
  };
  // Besides the hall of the match, the tournament has a men-only finals hall.
  for (const TFall& f : {
           // The hall is allowed for this semi-final, so there is no error, but the hall marked
           // for men's finals takes precedence, hence the warning. In the next row the hall is not
           // marked for finals at all, and the same match gets an error as well as the warning.
           TFall{"gemeinsame Finalhalle", hvGemeinsam, hfGemeinsam, rtHalbfinale, false, {}, {"1. " + finalhalle}},
           TFall{"ohne Finale", hvGemeinsam, hfKein, rtFinale, false, {"1. " + falsch}, {"1. " + finalhalle}},
           TFall{"eigene Finalhalle", hvHerren, hfHerren, rtPlatz3, false, {}, {}},
           TFall{"Damenhalle", hvDamen, hfKein, rtPunkterunde, false, {"1. " + falsch}, {}},
           TFall{"Punkterunde gemeinsam", hvGemeinsam, hfKein, rtPunkterunde, false, {}, {}},
           TFall{"unbekannte Halle", hvGemeinsam, hfKein, rtFinale, true,
                 {"1. Spiel 1 hat keine g" + ue + "ltige Halle."}, {}},
       }) {
    TPruefTurnier t;
    const auto h = t.Teams(2, false);
    // The marked men's finals hall is present in each row; the warnings about finals played
    // elsewhere refer to it.
    t.Halle(hvHerren, hfHerren);
    const int32_t halle = t.Halle(f.verwendet, f.finale);
    t.SpielUm(h[0], h[1], 10, 0, 1, f.unbekannt ? 99 : halle, f.runde);
    TSpielplanPruefung p = t.Pruefung();
    p.SpielRegelnPruefen();
    EXPECT_EQ(MeldungsZeilen(p.Fehler()), f.fehler) << f.name;
    EXPECT_EQ(MeldungsZeilen(p.Warnungen()), f.warnungen) << f.name;
  }
}

TEST(SpielplanPruefungRegeln, FinalblockUeberTage) {
  for (const bool zusammenS : {true, false}) {
    TRegeln t;
    t.Plan.TurniertageAnzahl = 3;
    // With this setting off, the same spread over several days is accepted without a message.
    t.Plan.FinalspieleZusammenhaltenS = zusammenS;
    // The later day is entered first, so the range in the message has to come from the lowest and
    // highest day and not from plan order. Had the semi-final on day 1 counted, it would read from
    // day 1.
    t.SpielUm(t.H[0], t.H[1], 10, 0, 3, -1, rtFinale);
    t.SpielUm(t.H[2], t.H[3], 10, 0, 2, -1, rtPlatz3);
    t.SpielUm(t.H[2], t.H[3], 10, 0, 1, -1, rtHalbfinale);  // a semi-final is no part of the block
    TSpielplanPruefung p = t.Pruefung();
    // Has to come before FinalblockPruefen; in addition the exact comparison below shows that it
    // adds no warning of its own for these matches.
    p.SpielRegelnPruefen();
    p.FinalblockPruefen();
    EXPECT_EQ(MeldungsZeilen(p.Warnungen()),
              zusammenS ? TZeilen{"1. Die Finalrundenspiele sind auf mehrere Turniertage verteilt (Tag 2 bis Tag 3)."}
                        : TZeilen{});
  }
  // On one day: nothing.
  TRegeln t;
  t.Plan.FinalspieleZusammenhaltenS = true;
  t.SpielUm(t.H[0], t.H[1], 10, 0, 1, -1, rtFinale);
  t.SpielUm(t.H[2], t.H[3], 11, 0, 1, -1, rtPlatz3);
  TSpielplanPruefung p = t.Pruefung();
  p.SpielRegelnPruefen();
  p.FinalblockPruefen();
  EXPECT_EQ(p.Warnungen().Anzahl, 0);
}

TEST(SpielplanPruefungRegeln, SpieleJeMannschaftUndTag) {
  for (const int anzahl : {8, 9}) {
    TPruefTurnier t;
    // Ten teams, because the first one needs up to nine different opponents.
    const auto h = t.Teams(10, false);
    t.Plan.TurniertageAnzahl = 2;
    // All of these are on day 2, so the first team reaches 8 or 9 matches there while each
    // opponent gets one. Eight is the highest number allowed, so only the run with nine may warn.
    for (int i = 0; i < anzahl; ++i) t.SpielUm(h[0], h[1 + i], 8 + i, 0, 2);
    t.SpielUm(h[1], h[2], 8, 0, 1);
    TSpielplanPruefung p = t.Pruefung();
    p.SpieleJeTagPruefen();
    EXPECT_EQ(p.MaxSpieleAmTag(), anzahl);
    EXPECT_EQ(MeldungsZeilen(p.Warnungen()),
              anzahl == 9 ? TZeilen{"1. H G1 Adler hat an Tag 2 insgesamt 9 Spiele. Vorgesehen sind h\xC3\xB6" "chstens 8 "
                                    "Spiele je Mannschaft und Turniertag."}
                          : TZeilen{});
  }
}

TEST(SpielplanPruefungRegeln, HallenauslastungBeiDifferenzDreiUndVier) {
  struct TFall {
    THalleVerwendet verwendet;
    // Matches in the first and second hall of the same use. 10 and 6 differ by 4 and warn, 10 and
    // 7 differ by 3 and do not; in the last row a hall without any match still counts, with 0.
    int a, b;
    TZeilen warnungen;
  };
  for (const TFall& f : {
           TFall{hvHerren, 10, 6, {"1. Die Herren-Hallen sind ungleich ausgelastet. Differenz: 4 Spiele."}},
           TFall{hvHerren, 10, 7, {}},
           TFall{hvGemeinsam, 4, 0, {"1. Die gemeinsam verwendeten Hallen sind ungleich ausgelastet. Differenz: 4 Spiele."}},
       }) {
    TPruefTurnier t;
    // Removes the halls the tournament starts with, so that they cannot take part in the
    // comparison.
    t.Hallen.Clear();
    const auto h = t.Teams(2, false);
    const int32_t a = t.Halle(f.verwendet), b = t.Halle(f.verwendet);
    t.Halle(hvDamen);  // a single hall of a use never compares
    // All matches have the same start and the same hall; that is harmless because no collision
    // rule runs in this test.
    for (int i = 0; i < f.a; ++i) t.SpielUm(h[0], h[1], 8, 0, 1, a);
    for (int i = 0; i < f.b; ++i) t.SpielUm(h[0], h[1], 8, 0, 1, b);
    TSpielplanPruefung p = t.Pruefung();
    // For shared halls the word passed is the same as for the men's halls, yet the expected
    // message has its own wording for them.
    for (const THalleVerwendet v : {hvHerren, hvDamen, hvGemeinsam})
      p.HallenauslastungPruefen(v, KategorieWort(v == hvDamen));
    EXPECT_EQ(MeldungsZeilen(p.Warnungen()), f.warnungen) << f.a << "/" << f.b;
  }
}

TEST(SpielplanPruefungRegeln, TorschuetzenListenMitAnhang) {
  // Fifteen played matches with goals and no scorers, one more with scorers: the list of
  // missing scorers keeps 12 numbers and tells the other 3.
  TPruefTurnier t;
  const auto h = t.Teams(2, false);
  t.Mannschaften.AddSpieler(0, {100, "A", "B", "1", ""});
  t.Mannschaften.AddSpieler(1, {200, "C", "D", "1", ""});
  // The fourth argument is the start in minutes after midnight: 480 is 08:00 and the last of the
  // 15 matches starts at 760, or 12:40. They get the numbers 1 to 15.
  for (int i = 0; i < 15; ++i) t.Spiel(h[0], h[1], rtPunkterunde, 480 + 20 * i, 2, 1);
  TSpielRec mit = t.Spiel(h[0], h[1], rtPunkterunde, 800, 1, 0);
  // One goal by player 100 matches the result of 1:0, so match 16 appears in neither warning.
  mit.Spielertore[1].push_back({100, 1, 0, 0, 0, 0});
  t.Zurueck(mit);
  // Two goals in the result but only one recorded below makes match 17 deviate; it has a scorer
  // and therefore does not join the list of matches without any.
  TSpielRec abweichend = t.Spiel(h[0], h[1], rtPunkterunde, 820, 2, 0);
  abweichend.Spielertore[1].push_back({100, 1, 0, 0, 0, 0});
  t.Zurueck(abweichend);
  TSpielplanPruefung p = t.Pruefung();
  p.SpielRegelnPruefen();
  p.TorschuetzenRegelPruefen();
  EXPECT_EQ(MeldungsZeilen(p.Warnungen()),
            (TZeilen{"1. Torsch" + ue + "tzen fehlen bei 15 Spielen mit Toren: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
                     "... und 3 weitere.",
                     "2. Torsch" + ue + "tzen weichen bei 1 abgeschlossenen Spiel vom Ergebnis ab: 17."}));

  // Without a scorer anywhere, the count alone; the singular forms for one match.
  struct TFall {
    int fehlen;
    // Whether another match has a scorer. Then the rule lists the numbers of those without;
    // otherwise it gives the count alone.
    bool erfasst;
    std::string warnung;
  };
  for (const TFall& f : {
           TFall{2, false, "1. Bei 2 gespielten Spielen mit Toren wurden noch keine Torsch" + ue + "tzen erfasst."},
           TFall{1, false, "1. Bei einem gespielten Spiel mit Toren wurden noch keine Torsch" + ue + "tzen erfasst."},
           TFall{1, true, "1. Torsch" + ue + "tzen fehlen bei 1 Spiel mit Toren: 1."},
       }) {
    TPruefTurnier u;
    const auto m = u.Teams(2, false);
    u.Mannschaften.AddSpieler(0, {100, "A", "B", "1", ""});
    for (int i = 0; i < f.fehlen; ++i) u.Spiel(m[0], m[1], rtPunkterunde, 480 + 20 * i, 1, 1);
    if (f.erfasst) {
      // An own goal is a recorded scorer too, and its match is complete.
      TSpielRec s = u.Spiel(m[0], m[1], rtPunkterunde, 700, 0, 1);
      // The fifth value is the own goal. Player 100 is entered on side 1, so the own goal accounts
      // for the single goal of side 2 in this 0:1.
      s.Spielertore[1].push_back({100, 0, 0, 0, 1, 0});
      u.Zurueck(s);
    }
    TSpielplanPruefung q = u.Pruefung();
    q.SpielRegelnPruefen();
    q.TorschuetzenRegelPruefen();
    EXPECT_EQ(MeldungsZeilen(q.Warnungen()), TZeilen{f.warnung}) << f.fehlen << f.erfasst;
  }
}

TEST(SpielplanPruefungRegeln, BeispielListe) {
  TBeispielListe l;
  EXPECT_EQ(TSpielplanPruefung::BeispielListeText(l, 2), "");
  // The limit 2 is passed both when adding and when making the text, and the two have to agree.
  // Entries beyond it still raise Anzahl: after four additions the text shows two and reports 4 -
  // 2 = 2 more.
  for (const char* e : {"a", "b"}) TSpielplanPruefung::BeispielHinzufuegen(l, e, 2);
  EXPECT_EQ(TSpielplanPruefung::BeispielListeText(l, 2), "a, b");
  for (const char* e : {"c", "d"}) TSpielplanPruefung::BeispielHinzufuegen(l, e, 2);
  EXPECT_EQ(l.Anzahl, 4);
  EXPECT_EQ(TSpielplanPruefung::BeispielListeText(l, 2), "a, b, ... und 2 weitere");
}

TEST(SpielplanPruefungRegeln, MannschaftDiagnoseText) {
  TPruefTurnier t;
  // Adds a team with a given group. The ids run from 0 in the order of the calls, which gives the
  // two Kiel teams the ids 2 and 3.
  auto neu = [&t](const std::string& name, bool damenS, int gruppe) {
    TMannschaftRec m;
    m.Id = t.NaechsteId++;
    m.Name = name;
    m.DamenS = damenS;
    m.Gruppe = gruppe;
    t.Mannschaften.Add(m);
    return m;
  };
  // Names that differ only in case (umlauts included) and surrounding blanks.
  const TMannschaftRec a = neu("\xC3\x9C" "berlingen", false, 0);
  // The umlaut differs in its second byte between the two cases, so folding ASCII letters alone
  // would not find this pair equal.
  const TMannschaftRec b = neu(" \xC3\xBC" "BERLINGEN", true, 2);
  const TMannschaftRec c = neu("Kiel", false, 1);
  const TMannschaftRec d = neu("KIEL ", false, 0);
  const TMannschaftRec e = neu("Bonn", true, 1);
  TSpielplanPruefung p = t.Pruefung();
  // The text adds only what is needed to tell teams apart: the category if the name occurs more
  // than once, the id as well if it occurs twice in one category, and nothing for a unique name
  // like Bonn. The name itself is printed raw.
  EXPECT_EQ(p.MannschaftDiagnoseText(a), "\xC3\x9C" "berlingen (Herren)");
  EXPECT_EQ(p.MannschaftDiagnoseText(b), " \xC3\xBC" "BERLINGEN (Damen)");
  EXPECT_EQ(p.MannschaftGruppeText(b), " \xC3\xBC" "BERLINGEN (Damen) (Gruppe 2)");
  EXPECT_EQ(p.MannschaftDiagnoseText(c), "Kiel (Herren) [ID 2]");
  EXPECT_EQ(p.MannschaftGruppeText(c), "Kiel (Herren) [ID 2] (Gruppe 1)");
  EXPECT_EQ(p.MannschaftDiagnoseText(d), "KIEL  (Herren) [ID 3]");
  EXPECT_EQ(p.MannschaftDiagnoseText(e), "Bonn");
  EXPECT_EQ(p.MannschaftGruppeText(e), "Bonn (Gruppe 1)");
}
