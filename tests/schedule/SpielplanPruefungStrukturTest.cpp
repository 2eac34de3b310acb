/*
 * Tests how the schedule check describes the state of each category: the overview of teams and
 * matches, the notice about missing pairings, and the comparison of the schedule with the
 * structure asked for by the settings. The first tests go through the helper Uebersicht, which
 * runs both category overviews and then the pairing notice on one check object. The last test
 * calls StrukturPruefen itself and expects its texts again in the findings and in the text block.
 * Most expected numbers follow from counting pairs, n * (n - 1) / 2 for n teams.
 */
#include <gtest/gtest.h>

#include "schedule/StrukturC.h"
#include "tests/schedule/SpielplanPruefungTestDaten.h"

namespace {

using TZeilen = std::vector<std::string>;

const std::string ae = "\xC3\xA4";
// Includes the running number 1, so it fits only where the pairing notice is the first notice of
// the run.
const std::string PaarungPraefix = "1. Paarungspr\xC3\xBC" "fung laut Einstellungen: ";

// The overview of both categories and the pairing notice, as the full check runs them.
struct TUebersicht {
  // Uebersicht holds the plain text lines; the other two hold messages numbered separately from 1.
  TZeilen Uebersicht, Warnungen, Hinweise;
};
TUebersicht Uebersicht(const TPruefTurnier& t) {
  TSpielplanPruefung p = t.Pruefung();
  // Men before women, then the pairings. All three calls add to the same object, so their order
  // decides the order and the numbers in the lists.
  p.KategorieUebersichtPruefen(false);
  p.KategorieUebersichtPruefen(true);
  p.PaarungsHinweisPruefen();
  TUebersicht u{ZeilenVon(p.MannschaftsUebersicht()), MeldungsZeilen(p.Warnungen()), MeldungsZeilen(p.Hinweise())};
  // Drops the one empty line left at the end when the overview text closes with a line break.
  if (!u.Uebersicht.empty() && u.Uebersicht.back().empty()) u.Uebersicht.pop_back();
  return u;
}

void Loeschen(TPruefTurnier& t, int32_t a, int32_t b) {
  // Runs backwards because deleting an entry moves the later ones down; going forwards would skip
  // the entry after each deletion. Both orders of the two teams are matched.
  for (int i = t.Plan.Count() - 1; i >= 0; --i) {
    const TSpielRec s = t.Plan.Get(i);
    if ((s.IdM1 == a && s.IdM2 == b) || (s.IdM1 == b && s.IdM2 == a)) t.Plan.Delete(i);
  }
}

}  // namespace

TEST(SpielplanPruefungStruktur, PunkterundeVollstaendigUndMitFehlenderPaarung) {
  TPruefTurnier t;
  const auto h = t.Teams(6, false);
  t.Setzen(false, t.Modus(stEinfach, ftKein));
  // Six teams make 15 pairs and 5 matches for each team.
  t.JederGegenJeden(h, rtPunkterunde, 480, false);
  TUebersicht u = Uebersicht(t);
  // The women's overview runs too, but a category without teams adds no line.
  EXPECT_EQ(u.Uebersicht, TZeilen{"Herren: 6 Mannschaften, jeweils 5 Spiele."});
  EXPECT_EQ(u.Hinweise, TZeilen{});

  // One pairing missing: a spread of 1 is accepted silently, the pairing notice names it.
  Loeschen(t, h[0], h[1]);
  u = Uebersicht(t);
  EXPECT_EQ(u.Uebersicht, TZeilen{"Herren: 6 Mannschaften, 4-5 Spiele je Mannschaft."});
  EXPECT_EQ(u.Warnungen, TZeilen{});
  EXPECT_EQ(u.Hinweise, TZeilen{PaarungPraefix + "1 fehlend, 0 unvollst" + ae +
                                "ndig. Beispiele: Herren Punkterunde: H G1 Adler - H G1 Biber."});

  // A spread of 2 is a notice naming the teams with the fewest and the most matches.
  Loeschen(t, h[0], h[2]);
  u = Uebersicht(t);
  EXPECT_EQ(u.Uebersicht, TZeilen{"Herren: 6 Mannschaften, 3-5 Spiele je Mannschaft."});
  // The second notice is the one about pairings. It now carries number 2, so only the first is
  // compared in full.
  ASSERT_EQ(u.Hinweise.size(), 2u);
  EXPECT_EQ(u.Hinweise[0], "1. Herren: unterschiedliche Spielanzahl (3-5). Wenigste: H G1 Adler. Meiste: H G1 Dachs, "
                           "H G1 Elch, H G1 Falke.");
}

TEST(SpielplanPruefungStruktur, UebersichtsFormen) {
  struct TFall {
    // The wording depends on both counts: "jeweils" appears for two teams but not for one, and a
    // single team or match takes the singular.
    int teams, spiele;
    std::string zeile;
  };
  for (const TFall& f : {TFall{1, 1, "Damen: 1 Mannschaft, 1 Spiel."}, TFall{1, 2, "Damen: 1 Mannschaft, 2 Spiele."},
                         TFall{2, 1, "Damen: 2 Mannschaften, jeweils 1 Spiel."}}) {
    TPruefTurnier t;
    const auto d = t.Teams(f.teams, true);
    // Against a placeholder, so one team can play alone.
    for (int i = 0; i < f.spiele; ++i)
      for (const int32_t id : d) t.SpielUm(id, PlatzhalterIdBilden(1, phVorrundePlatz, 1), 8 + i, 0);
    EXPECT_EQ(Uebersicht(t).Uebersicht, TZeilen{f.zeile}) << f.zeile;
  }
}

TEST(SpielplanPruefungStruktur, HinUndRueckUnvollstaendig) {
  TPruefTurnier t;
  const auto h = t.Teams(3, false);
  TEinstellungen e = t.Modus(stHinRueck, ftKein);
  // Each of the three pairs has to meet twice. The round robin below gives the first meeting.
  e.HinRueckAnzahl = 2;
  t.Setzen(false, e);
  t.JederGegenJeden(h, rtHinRueck, 480, false);
  // The pair counts regardless of which team is named first, so this is the second meeting of
  // Adler and Biber. Biber and Condor stay at one, because their second match is in a round that
  // does not count; a pair with some but too few matches is incomplete, not missing.
  t.Spiel(h[1], h[0], rtHinRueck, 600);
  t.Spiel(h[2], h[0], rtPunkterunde, 620);  // the preliminary round counts too
  t.Spiel(h[2], h[1], rtZwischenrunde, 640);  // another round does not
  EXPECT_EQ(Uebersicht(t).Hinweise, TZeilen{PaarungPraefix + "0 fehlend, 1 unvollst" + ae +
                                            "ndig. Beispiele: Herren Hin-/R\xC3\xBC" "ckrunde: H G1 Biber - H G1 Condor "
                                            "nur 1 von 2."});
}

TEST(SpielplanPruefungStruktur, MeisterschaftMitUndOhneGruppen) {
  TPruefTurnier t;
  const auto g1 = t.Teams(2, false, 1);
  const auto g2 = t.Teams(2, false, 2);
  t.Teams(1, false, 0);  // without group: in no pair
  // With groups, pairs are formed inside each group, so two groups of two teams ask for just two
  // pairs. The pair of group 2 did play, but in a round that is no group match, and is reported as
  // missing.
  t.Setzen(false, t.Modus(stMeisterschaft, ftKein, true));
  t.Spiel(g1[0], g1[1], rtGruppenspiele, 480);
  t.Spiel(g2[0], g2[1], rtPunkterunde, 500);  // not a group match
  EXPECT_EQ(Uebersicht(t).Hinweise,
            TZeilen{PaarungPraefix + "1 fehlend, 0 unvollst" + ae +
                    "ndig. Beispiele: Herren Gruppe 2: H G2 Adler - H G2 Biber."});

  // Without groups every pair counts, preliminary and group rounds alike.
  t.Setzen(false, t.Modus(stMeisterschaft, ftKein, false));
  const TZeilen hinweise = Uebersicht(t).Hinweise;
  ASSERT_EQ(hinweise.size(), 1u);
  // rfind with position 0 tests for a prefix, so the examples themselves are left open.
  EXPECT_EQ(hinweise[0].rfind(PaarungPraefix + "8 fehlend, 0 unvollst" + ae + "ndig. Beispiele: Herren Vorrunde: ", 0), 0u)
      << hinweise[0];
}

TEST(SpielplanPruefungStruktur, MannschaftenOhneSpielUndZehnFehlendePaarungen) {
  TPruefTurnier t;
  const auto h = t.Teams(7, false);
  const auto d = t.Teams(3, true);
  t.Setzen(false, t.Modus(stEinfach, ftKein));
  t.Setzen(true, t.Modus(stEinfach, ftKein));
  // The only match in the plan. All men's teams have 0 matches and the women's differ by 1, so no
  // notice about uneven counts joins the pairing notice.
  t.Spiel(d[0], d[1], rtPunkterunde, 480);
  const TUebersicht u = Uebersicht(t);
  const std::string ohne =
      "H G1 Adler (Gruppe 1), H G1 Biber (Gruppe 1), H G1 Condor (Gruppe 1), H G1 Dachs (Gruppe 1), "
      "H G1 Elch (Gruppe 1), H G1 Falke (Gruppe 1), ... und 1 weitere";
  // The list of teams without a match stops at six names and counts the rest, here one of seven.
  EXPECT_EQ(u.Uebersicht, (TZeilen{"Herren: 7 Mannschaften, jeweils 0 Spiele.", "  Ohne Spiel: " + ohne + ".",
                                   "Damen: 3 Mannschaften, 0-1 Spiele je Mannschaft.",
                                   "  Ohne Spiel: D G1 Condor (Gruppe 1)."}));
  EXPECT_EQ(u.Warnungen, (TZeilen{"1. Herren: 7 Mannschaften kommen im Spielplan nicht vor: " + ohne + ".",
                                  "2. Damen: 1 Mannschaften kommen im Spielplan nicht vor: D G1 Condor (Gruppe 1)."}));
  // 21 men's and 2 women's pairings are missing; the examples are the first 8, men's first.
  ASSERT_EQ(u.Hinweise.size(), 1u);
  // The eight examples are all six pairs of Adler and the first two of Biber; 23 - 8 = 15 are only
  // counted.
  EXPECT_EQ(u.Hinweise[0], PaarungPraefix + "23 fehlend, 0 unvollst" + ae +
                               "ndig. Beispiele: Herren Punkterunde: H G1 Adler - H G1 Biber, Herren Punkterunde: "
                               "H G1 Adler - H G1 Condor, Herren Punkterunde: H G1 Adler - H G1 Dachs, Herren "
                               "Punkterunde: H G1 Adler - H G1 Elch, Herren Punkterunde: H G1 Adler - H G1 Falke, "
                               "Herren Punkterunde: H G1 Adler - H G1 Gemse, Herren Punkterunde: H G1 Biber - H G1 "
                               "Condor, Herren Punkterunde: H G1 Biber - H G1 Dachs, ... und 15 weitere.");
}

TEST(SpielplanPruefungStruktur, HinweiseUndBlockJeStrukturstand) {
  // Four men's teams in a round robin; women's teams without a match.
  struct TFall {
    const char* name;
    TFinaltyp finale;
    bool alleGespielt;
    // Expected result of StrukturPruefen. An incomplete structure becomes a warning, a preliminary
    // one a notice, and a complete one gives no finding.
    int stand;
    bool warnungS;  // else a notice
  };
  for (const TFall& f : {
           TFall{"Halbfinale fehlen", ftHalbfinale, true, StrukturUnvollstaendig, true},
           TFall{"ein Spiel offen", ftKein, false, StrukturVorlaeufig, false},
           TFall{"vollstaendig", ftKein, true, StrukturVollstaendig, false},
       }) {
    TPruefTurnier t;
    const auto h = t.Teams(4, false);
    t.Teams(2, true);
    // In the first row the settings ask for semi-finals that the schedule lacks, so the structure
    // is incomplete although every match has been played.
    t.Setzen(false, t.Modus(stEinfach, f.finale));
    t.Setzen(true, t.Modus(stEinfach, ftKein));
    t.JederGegenJeden(h, rtPunkterunde, 480, true);
    if (!f.alleGespielt) {
      // Reopens a single match, which is enough to make the final standing preliminary.
      TSpielRec s = t.Plan.Get(0);
      s.SpielStatus = ssOffen;
      s.Tore[1] = 0;
      t.Zurueck(s);
    }
    std::string erforderlich, abweichung;
    // Besides confirming the state, this call fills erforderlich, which the expected messages
    // below append. They therefore pin that the text is passed on, not its wording.
    ASSERT_EQ(StrukturPruefen(false, erforderlich, abweichung, t.Plan, t.Mannschaften), f.stand) << f.name;
    TSpielplanPruefung p = t.Pruefung();
    p.StrukturHinweisePruefen(false);
    p.StrukturHinweisePruefen(true);
    const TZeilen leer;
    if (f.stand == StrukturVollstaendig) {
      EXPECT_EQ(p.Warnungen().Anzahl + p.Hinweise().Anzahl, 0) << f.name;
    } else if (f.warnungS) {
      EXPECT_EQ(MeldungsZeilen(p.Warnungen()), TZeilen{"1. Herren: Der Endstand ist unvollst" + ae + "ndig. " + erforderlich});
      EXPECT_EQ(p.Hinweise().Anzahl, 0);
    } else {
      EXPECT_EQ(MeldungsZeilen(p.Hinweise()), TZeilen{"1. Herren: Der Endstand ist noch vorl" + ae + "ufig. " + erforderlich});
      EXPECT_EQ(p.Warnungen().Anzahl, 0);
    }
    // Index 3 is the state line, after the title, the required structure and the existing one, as
    // the complete women's block below shows.
    EXPECT_EQ(ZeilenVon(p.StrukturBlockText(false))[3],
              f.stand == StrukturVollstaendig ? "  Aktueller Strukturstand: vollst" + ae + "ndig"
                                              : (f.warnungS ? "  Aktueller Strukturstand: unvollst" + ae + "ndig"
                                                            : "  Aktueller Strukturstand: vorl" + ae + "ufig"));
    // The women have teams but no match: their block reads "offen" and shows what is missing,
    // while no finding is added for them.
    EXPECT_EQ(ZeilenVon(p.StrukturBlockText(true)),
              (TZeilen{"Damen:", "  Soll laut Einstellungen: Einfache Punkterunde; Finale: Kein",
                       "  Ist im Spielplan: noch keine Spiele", "  Aktueller Strukturstand: offen",
                       "  Noch erforderlich: F\xC3\xBCr diese Kategorie sind noch keine Spiele angelegt.",
                       "  Abweichung zwischen Soll und Ist: Laut Einstellungen ist eine einfache Punkterunde "
                       "vorgesehen; im Spielplan ist noch kein Punktespiel angelegt.",
                       ""}));
  }

  // The settings changed against the schedule (a home-and-away round asked for): a deviation.
  TPruefTurnier t;
  const auto h = t.Teams(3, false);
  t.Setzen(false, t.Modus(stEinfach, ftKein));
  t.JederGegenJeden(h, rtPunkterunde, 480, true);
  // Changes the settings after the matches were made, so the schedule still has the single round
  // robin.
  t.E(false).Spieltyp = stHinRueck;
  std::string erforderlich, abweichung;
  StrukturPruefen(false, erforderlich, abweichung, t.Plan, t.Mannschaften);
  // Without this, an empty deviation would make the comparisons below meaningless.
  ASSERT_FALSE(abweichung.empty());
  TSpielplanPruefung q = t.Pruefung();
  q.StrukturHinweisePruefen(false);
  ASSERT_GE(q.Warnungen().Anzahl, 1);
  EXPECT_EQ(MeldungsZeilen(q.Warnungen())[0], "1. Herren: Spielplan und Einstellungen weichen voneinander ab. " + abweichung);
  const TZeilen block = ZeilenVon(q.StrukturBlockText(false));
  // The block ends with a line break, so the last element is empty and the deviation is the one
  // before it.
  EXPECT_EQ(block.at(block.size() - 2), "  Abweichung zwischen Soll und Ist: " + abweichung);
  // No teams: no block.
  TPruefTurnier ohne;
  EXPECT_EQ(ohne.Pruefung().StrukturBlockText(false), "");
}
