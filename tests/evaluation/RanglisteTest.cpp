// Standings engine: scoring, rows, teams that left, guests, tie-breaks with stored decisions,
// place relevance, tables inside a run, best attack and best defence.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "evaluation/RanglisteC.h"
#include "tests/fakes/TurnierBau.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Checks the standings engine directly, without the page around it. The tests fill the plan P and
// the team list M, run TRanglistenBerechnung for an evaluation code, and read rows, counters and
// undecided ties from the finished run. Decisions are stored in the plan and take effect on the
// next run, so a test that stores one runs the evaluation again. Rows are mostly compared as one
// string of names, with or without codes, which pins the order as well.
class Rangliste : public ::testing::Test, protected TTurnierBau {
 protected:
  // The goals 0:0 are only filler here; the open status keeps the match from counting as a draw.
  int Offen(int32_t a, int32_t b, TRundentyp runde = rtPunkterunde) { return Spiel(a, b, 0, 0, runde, ssOffen); }

  // The constructor does not compute the table; rows, counters and ties are there after
  // AuswertungBerechnen. Tests that need the bare object construct it themselves.
  TRanglistenBerechnung Lauf(int32_t code, bool damenS = false, bool ohneGaesteS = false) {
    TRanglistenBerechnung r(P, M, code, damenS, ohneGaesteS);
    r.AuswertungBerechnen();
    return r;
  }

  // Row names include additions such as "(Gast)", so the expected strings must have them too.
  static std::string Namen(const TRangListe& zeilen) {
    std::string s;
    for (const TRangRec& z : zeilen) s += (s.empty() ? "" : " ") + z.Name;
    return s;
  }
  // Shows names and codes in table order. A row without codes appears as "A:", which makes an
  // unexpected code visible.
  static std::string Hinweise(const TRangListe& zeilen) {
    std::string s;
    for (const TRangRec& z : zeilen) s += (s.empty() ? "" : " ") + z.Name + ":" + z.Hinweis;
    return s;
  }
  // A missing team is reported as a failure and row 0 stands in for it, so the test can go on;
  // with no rows at all, at() throws. The reference points into the run, so r has to outlive it.
  static const TRangRec& Zeile(const TRanglistenBerechnung& r, int32_t id) {
    const int i = r.ZeilenIndex(id);
    EXPECT_GE(i, 0) << "no row for team " << id;
    return r.Zeilen().at(static_cast<std::size_t>(i < 0 ? 0 : i));
  }
};

// ---- Scoring ----------------------------------------------------------------------------------

TEST_F(Rangliste, JederStatusWirdMitZweiUndDreiPunktenGewertetUndGebucht) {
  // Points and penalties are given in wins, so the same table serves for two and three points.
  // With three points, -1 stands for -3.
  struct TFall {
    TSpielStatus Status;
    bool Gueltig;
    int T1, T2;            // goals booked; P stands for the points of a win below
    int Pk1, Pk2, St1, St2;  // in units of P (1 = P, -1 = -P)
    int S, U, N;           // of team 1
    const char* Code1;
    const char* Code2;
  };
  // Staying away costs a win's worth of points as a penalty, while breaking off a match just loses
  // it. In both cases the opponent gets a 5:0 win. If both stay away, both are penalised and
  // neither is booked a win or a loss.
  const TFall faelle[] = {
      {ssGespielt, true, 2, 1, 1, 0, 0, 0, 1, 0, 0, "", ""},
      {ssM1NichtAngetreten, true, 0, 5, -1, 1, -1, 0, 0, 0, 1, "NA", ""},
      {ssM2NichtAngetreten, true, 5, 0, 1, -1, 0, -1, 1, 0, 0, "", "NA"},
      // level afterwards, and the only pair of the table: undecided
      {ssBeideNichtAngetreten, true, 0, 0, -1, -1, -1, -1, 0, 0, 0, "NA/DV/FW/!", "NA/DV/FW/!"},
      {ssM1Abgebrochen, true, 0, 5, 0, 1, 0, 0, 0, 0, 1, "Abb", ""},
      {ssM2Abgebrochen, true, 5, 0, 1, 0, 0, 0, 1, 0, 0, "", "Abb"},
      {ssOffen, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, "", ""},
      {ssOhneWertung, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, "oW", "oW"},
  };
  for (int punkte : {2, 3})
    for (const TFall& f : faelle) {
      SCOPED_TRACE(std::to_string(punkte) + " points, status " + std::to_string(f.Status));
      // Teams and plan start empty for each case, so counters and rows come from a single match.
      M.Clear();
      P.Clear();
      P.PunkteSieg = punkte;
      const int32_t a = Team("A"), b = Team("B");
      // The result 2:1 is entered for every status. A 5:0 or 0:0 in the rows therefore shows that
      // the status replaced the entered goals.
      const int i = Spiel(a, b, 2, 1, rtPunkterunde, f.Status);
      TRanglistenBerechnung r = Lauf(awVorrunde);
      // Scores the match by its plan index. The checks below compare this score with what was
      // booked in the rows, so the two cannot drift apart.
      const TRangSpielWertung w = r.SpielErgebnisWerten(i);
      ASSERT_EQ(w.GueltigS, f.Gueltig);
      const TRangRec& za = Zeile(r, a);
      const TRangRec& zb = Zeile(r, b);
      EXPECT_EQ(za.Hinweis, f.Code1);
      EXPECT_EQ(zb.Hinweis, f.Code2);
      if (!f.Gueltig) {
        // A match without a valid score books nothing. An open one and one without scoring are
        // told apart by their counters, and the remaining checks do not apply.
        EXPECT_EQ(za.Sp + zb.Sp, 0);
        EXPECT_EQ(r.Zaehler().OffeneSpiele, f.Status == ssOffen ? 1 : 0);
        EXPECT_EQ(r.Zaehler().OhneWertungSpiele, f.Status == ssOhneWertung ? 1 : 0);
        continue;
      }
      EXPECT_EQ(w.Tore[1], f.T1);
      EXPECT_EQ(w.Tore[2], f.T2);
      EXPECT_EQ(w.Punkte[1], f.Pk1 * punkte);
      EXPECT_EQ(w.Punkte[2], f.Pk2 * punkte);
      EXPECT_EQ(w.Strafe[1], f.St1 * punkte);
      EXPECT_EQ(w.Strafe[2], f.St2 * punkte);
      EXPECT_EQ(za.Sp, 1);
      EXPECT_EQ(zb.Sp, 1);
      EXPECT_EQ(za.Tore, f.T1);
      EXPECT_EQ(za.Gegen, f.T2);
      EXPECT_EQ(za.Diff, f.T1 - f.T2);
      EXPECT_EQ(zb.Diff, f.T2 - f.T1);
      EXPECT_EQ(za.Punkte, f.Pk1 * punkte);
      EXPECT_EQ(za.Strafe, f.St1 * punkte);
      EXPECT_EQ(zb.Strafe, f.St2 * punkte);
      EXPECT_EQ(za.S, f.S);
      EXPECT_EQ(za.U, f.U);
      EXPECT_EQ(za.N, f.N);
      // One team's win is the other's loss, so team 2 needs no columns of its own in the table of
      // cases.
      EXPECT_EQ(zb.S, f.N);
      EXPECT_EQ(zb.N, f.S);
      EXPECT_EQ(r.Zaehler().GewerteteSpiele, 1);
    }
}

TEST_F(Rangliste, VerlaengerungZaehltFreiwuerfeNicht) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C"), d = Team("D");
  const int nachVerlaengerung = Spiel(a, b, 2, 2);
  // Extra-time goals are added to the regular ones: 2:2 becomes 3:2, a win for A.
  Aendern(nachVerlaengerung, [](TSpielRec& s) { s.VerlaengerungTore[1] = 1; });
  const int freiwurf = Spiel(c, d, 1, 1, rtHalbfinale);
  // A level knock-out match needs a free-throw decision to be valid at all. The 3:2 in free throws
  // still changes neither goals nor points: both teams get a draw with one point.
  Aendern(freiwurf, [](TSpielRec& s) {
    s.BevorzugteMannschaft = 1;
    s.FreiwurfTreffer[1] = 3;
    s.FreiwurfTreffer[2] = 2;
  });
  TRanglistenBerechnung r = Lauf(awGesamtstatistik);
  EXPECT_EQ(Zeile(r, a).Tore, 3);
  EXPECT_EQ(Zeile(r, a).Gegen, 2);
  EXPECT_EQ(Zeile(r, a).S, 1);
  EXPECT_EQ(Zeile(r, c).U, 1);
  EXPECT_EQ(Zeile(r, d).U, 1);
  EXPECT_EQ(Zeile(r, c).Punkte, 1);
}

TEST_F(Rangliste, HinweisCodesBleibenEinmaligUndInReihenfolge) {
  std::string liste = "DV/FWX";
  // "FW" is part of "FWX" but not yet in the list as a code of its own, so it is added. Comparing
  // whole codes instead of searching the text makes the difference.
  TRanglistenBerechnung::HinweisCodeHinzufuegen(liste, "FW");
  EXPECT_EQ(liste, "DV/FWX/FW");
  TRanglistenBerechnung::HinweisCodeHinzufuegen(liste, "DV");
  TRanglistenBerechnung::HinweisCodeHinzufuegen(liste, "FW");
  EXPECT_EQ(liste, "DV/FWX/FW");
  std::string leer;
  TRanglistenBerechnung::HinweisCodeHinzufuegen(leer, "!");
  EXPECT_EQ(leer, "!");
}

// ---- Teams that left, guests, counters ---------------------------------------------------------

TEST_F(Rangliste, AusgeschiedeneMannschaftVerschenktAuchOffeneSpiele) {
  P.PunkteSieg = 3;
  const int32_t a = Team("A"), b = Team("B"), c = Team("C"), d = Team("D");
  // The last argument names the side that leaves, here D as side 1 against A.
  Verlassen(d, a, 1);
  // B really won this match, but D's leaving overrides the result. B gets the credited points
  // instead, without a match, win or goal in its row.
  Spiel(b, d, 1, 0);
  Offen(d, c);
  Spiel(a, b, 1, 1);
  Spiel(a, c, 2, 0);
  Spiel(b, c, 0, 1);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  // A has 7 points, C 6, B 4 and D none.
  EXPECT_EQ(Namen(r.Zeilen()), "A C B D");
  const TRangRec& zd = Zeile(r, d);
  EXPECT_TRUE(zd.AusgeschiedenS);
  EXPECT_EQ(zd.Sp, 0);
  EXPECT_EQ(zd.Punkte, 0);
  EXPECT_EQ(zd.Hinweis, "AUS");
  // Each opponent: its own results plus 3 for the match against D, played or not.
  EXPECT_EQ(Zeile(r, a).Punkte, 1 + 3 + 3);
  // The credited match adds points but is not counted as played, so the number of matches stays at
  // A's own two.
  EXPECT_EQ(Zeile(r, a).Sp, 2);
  EXPECT_EQ(Zeile(r, b).Punkte, 1 + 3);
  EXPECT_EQ(Zeile(r, b).Sp, 2);
  EXPECT_EQ(Zeile(r, b).S, 0);
  EXPECT_EQ(Zeile(r, c).Punkte, 3 + 3);
  EXPECT_EQ(Zeile(r, c).Hinweis, "AUS");
  EXPECT_EQ(r.Zaehler().AusstiegsSpiele, 3);
  EXPECT_EQ(r.Zaehler().GewerteteSpiele, 3 + 3);
  // The open match between D and C is among the three credited ones and must not be counted as
  // open again.
  EXPECT_EQ(r.Zaehler().OffeneSpiele, 0);
}

TEST_F(Rangliste, ZweiAusgeschiedeneBekommenNichtsVoneinander) {
  const int32_t a = Team("A"), e = Team("E"), f = Team("F");
  for (int32_t weg : {e, f}) Verlassen(weg, a, 1);
  // Neither team that left may gain from the other, so this match credits nobody. A gets two
  // points for each of the two, four in all.
  Offen(e, f);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  EXPECT_EQ(r.Zaehler().AusstiegsSpiele, 2);
  EXPECT_EQ(Zeile(r, a).Punkte, 4);
  EXPECT_EQ(Zeile(r, e).Punkte, 0);
  EXPECT_EQ(Zeile(r, f).Punkte, 0);
}

TEST_F(Rangliste, GaesteOhneZeileUndOhneWertungInDerMeisterschaftswertung) {
  const int32_t a = Team("A"), b = Team("B"), g = Team("G", 0, false, true);
  Spiel(a, b, 1, 0);
  Spiel(a, g, 0, 1);
  Spiel(b, g, 0, 2);
  TRanglistenBerechnung mit = Lauf(awVorrunde);
  // With guests, G leads with two wins. Without them, both of its matches disappear, and A keeps
  // one match and two points.
  EXPECT_EQ(Namen(mit.Zeilen()), "G (Gast) A B");
  TRanglistenBerechnung ohne = Lauf(awVorrunde, false, true);
  EXPECT_EQ(Namen(ohne.Zeilen()), "A B");
  EXPECT_EQ(Zeile(ohne, a).Sp, 1);
  EXPECT_EQ(Zeile(ohne, a).Punkte, 2);
  EXPECT_EQ(ohne.Zaehler().GewerteteSpiele, 1);
  // In a plain points round the final standings leave guests out from the start ...
  TRanglistenBerechnung liga = Lauf(awEndstand, false, true);
  EXPECT_TRUE(liga.LigaOhneGaesteS());
  EXPECT_EQ(Namen(liga.Zeilen()), "A B");
  // ... with follow-up rounds the guest takes part in the computation of the places and is
  // removed afterwards.
  Offen(PlatzhalterIdBilden(0, phHalbfinalSieger, 1), PlatzhalterIdBilden(0, phHalbfinalSieger, 2), rtFinale);
  TRanglistenBerechnung folge = Lauf(awEndstand, false, true);
  EXPECT_FALSE(folge.LigaOhneGaesteS());
  EXPECT_EQ(Namen(folge.Zeilen()), "A B");
  // Although the guest helped to determine the places, A's row shows just the match against B.
  EXPECT_EQ(Zeile(folge, a).Sp, 1);
}

TEST_F(Rangliste, OffeneUndPlatzhalterspieleWerdenGezaehlt) {
  const int32_t a = Team("A", 1), b = Team("B", 1), c = Team("C", 2);
  // The women's category has a team but no group match, so its group 1 must stay empty further
  // down.
  Team("W", 1, true);
  Spiel(a, b, 1, 0, rtGruppenspiele);
  Offen(b, c, rtGruppenspiele);
  // PlatzhalterWert takes the group first and the place second: this is the winner of group 2.
  Offen(a, PlatzhalterIdBilden(0, phGruppenPlatz, PlatzhalterWert(2, 1)), rtZwischenrunde);
  // This placeholder match belongs to the women. The men's counter must stay at 1 although the
  // plan holds two such matches.
  Offen(PlatzhalterIdBilden(1, phGruppenPlatz, PlatzhalterWert(1, 1)),
        PlatzhalterIdBilden(1, phGruppenPlatz, PlatzhalterWert(2, 1)), rtZwischenrunde);
  TRanglistenBerechnung r = Lauf(awZwischenrunde);
  EXPECT_EQ(r.Zaehler().OffeneSpiele, 1);
  EXPECT_EQ(r.Zaehler().PlatzhalterSpiele, 1);
  EXPECT_EQ(r.Zaehler().GewerteteSpiele, 1);
  // The evaluation has no matches in a category without them: no rows at all.
  EXPECT_TRUE(Lauf(awGruppe1, true).Zeilen().empty());
  // A code that belongs to no evaluation gives an empty table rather than an error.
  EXPECT_TRUE(Lauf(7).Zeilen().empty());
}

TEST_F(Rangliste, NationUndGastStehenImZeilennamen) {
  M.NationS = true;
  TMannschaftRec m;
  m.Id = 5;
  m.Name = "Adler";
  m.Nation = "AUT";
  m.GastS = true;
  M.Add(m);
  m.Id = 6;
  m.Name = "Biber";
  // An empty nation must not leave empty brackets behind the name.
  m.Nation = "";
  m.GastS = false;
  M.Add(m);
  Spiel(5, 6, 1, 0);
  // Nation and guest mark share one pair of brackets. Once nations are switched off, the guest
  // mark remains alone.
  EXPECT_EQ(Namen(Lauf(awVorrunde).Zeilen()), "Adler (AUT, Gast) Biber");
  M.NationS = false;
  M.VereinS = true;
  // Get returns by index, not by id: index 1 is Biber, whose id is 6.
  TMannschaftRec biber = M.Get(1);
  biber.Verein = "SV Nord";
  M.Put(1, biber);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  EXPECT_EQ(Namen(r.Zeilen()), "Adler (Gast) Biber");
  // The club appears in the display name, while the row's own name stays without it.
  EXPECT_EQ(r.ZeilenAnzeigeName(1), "Biber / SV Nord");
}

TEST_F(Rangliste, UngueltigeSpieleZaehlenNirgends) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C");
  Spiel(a, b, 1, 0);
  // A negative number of goals makes the whole match invalid, including the opponent's three
  // goals.
  const int negativ = Spiel(a, c, -1, 3);
  const int doppelt1 = Spiel(b, c, 4, 0);
  // Two matches with the same id cannot be told apart, so both are dropped. A's win over B goes
  // with them.
  Aendern(doppelt1, [](TSpielRec& s) { s.Id = 1; });  // the id of the first match
  // A team cannot play against itself; counting this would book a win and a loss in the same row.
  Spiel(c, c, 2, 0);
  Spiel(b, c, 1, 1, rtFinale);  // level knock-out match without a free-throw decision
  (void)negativ;
  // The statistics must leave out the same matches as the tables, so all four evaluations are run.
  for (int32_t code : {awVorrunde, awGesamtstatistik, awBesteOffensive, awBesteDefensive}) {
    SCOPED_TRACE(code);
    TRanglistenBerechnung r = Lauf(code);
    EXPECT_EQ(Zeile(r, a).Sp, 0) << "the first match shares its id and is invalid as well";
    EXPECT_EQ(Zeile(r, c).Sp, 0);
    EXPECT_EQ(r.Zaehler().GewerteteSpiele, 0);
  }
}

TEST_F(Rangliste, RiesigeTeamIdBelegtKaumSpeicher) {
  const int32_t a = Team("A");
  TMannschaftRec m;
  // The largest id but one leaves INT32_MAX itself free for the search of an unknown team at the
  // end.
  m.Id = INT32_MAX - 1;
  m.Name = "B";
  M.Add(m);
  Spiel(a, m.Id, 3, 1);
#ifdef __GLIBC__
  // Memory the run still holds: a team index by id would take gigabytes.
  const auto belegt = [] {
    const struct mallinfo2 mi = mallinfo2();
    // Large blocks are mapped separately by glibc and missing from the first figure, so both are
    // added up. A huge index would go unnoticed otherwise.
    return mi.uordblks + mi.hblkhd;
  };
  const std::size_t vorher = belegt();
#endif
  TRanglistenBerechnung r(P, M, awVorrunde, false, false);
  r.AuswertungBerechnen();
#ifdef __GLIBC__
  // The run is still alive at this point, so its tables are included in the measurement. One
  // megabyte leaves plenty of room for two teams.
  EXPECT_LT(belegt() - vorher, 1024u * 1024u);
#endif
  EXPECT_EQ(Namen(r.Zeilen()), "A B");
  EXPECT_EQ(Zeile(r, m.Id).Gegen, 3);
  // An unknown id gives a null pointer, and the search copes with the largest value.
  EXPECT_EQ(r.TeamSuchen(INT32_MAX), nullptr);
}

// ---- Order and tie-breaks ---------------------------------------------------------------------

class Gleichstand : public Rangliste {
 protected:
  // These ids are set by Kreis. The tests that do not call it use local ids instead.
  int32_t A = 0, B = 0, C = 0;
  // A beat B, B beat C, C beat A, each 1:0: level in every way, head to head too.
  void Kreis(TRundentyp runde = rtPunkterunde, int32_t gruppe = 0) {
    A = Team("A", gruppe), B = Team("B", gruppe), C = Team("C", gruppe);
    Spiel(A, B, 1, 0, runde);
    Spiel(B, C, 1, 0, runde);
    Spiel(C, A, 1, 0, runde);
  }
};

TEST_F(Gleichstand, KreisVonDreienBleibtUnentschiedenUndWirdGemeldet) {
  Kreis();
  TRanglistenBerechnung r = Lauf(awVorrunde);
  EXPECT_EQ(Hinweise(r.Zeilen()), "A:DV/FW/! B:DV/FW/! C:DV/FW/!");
  // The assertion guards the access to the first tie: an empty list ends the test here.
  ASSERT_EQ(r.OffeneGleichstaende().size(), 1u);
  const TOffenerGleichstand& g = r.OffeneGleichstaende()[0];
  EXPECT_EQ(g.Auswertung, awVorrunde);
  EXPECT_EQ(g.Ids, (std::vector<int32_t>{A, B, C}));
  EXPECT_EQ(g.Namen, (std::vector<std::string>{"A", "B", "C"}));
  // The head-to-head result exists for each pair, but A before B, B before C and C before A give
  // no order for the three together.
  EXPECT_EQ(r.DirekterVergleich(A, B), 1);
  EXPECT_EQ(r.DirekterVergleich(B, A), -1);

  // One decision for each pair of the group settles it on the next run.
  P.SetTabellenEntscheidung(awVorrunde, false, A, C, C);
  P.SetTabellenEntscheidung(awVorrunde, false, B, C, C);
  P.SetTabellenEntscheidung(awVorrunde, false, A, B, B);
  TRanglistenBerechnung neu = Lauf(awVorrunde);
  EXPECT_EQ(Hinweise(neu.Zeilen()), "C:FW B:FW A:FW");
  EXPECT_TRUE(neu.OffeneGleichstaende().empty());
}

TEST_F(Gleichstand, WiderspruechlicheEntscheidungenStellenDieZeilenWiederHer) {
  Kreis();
  P.SetTabellenEntscheidung(awVorrunde, false, A, B, B);
  P.SetTabellenEntscheidung(awVorrunde, false, B, C, C);
  // B before A, C before B and A before C form a circle again. No order satisfies all three, so
  // the rows return to their state before the attempt, with the open codes.
  P.SetTabellenEntscheidung(awVorrunde, false, A, C, A);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  EXPECT_EQ(Hinweise(r.Zeilen()), "A:DV/FW/! B:DV/FW/! C:DV/FW/!");
  EXPECT_EQ(r.OffeneGleichstaende().size(), 1u);
  // A stored winner that is neither team (as a file may hold it) fails as well.
  P.SetTabellenEntscheidung(awVorrunde, false, A, C, -2);
  // The record is appended as it stands, with team 99 as the winner. The two decisions after it
  // agree with each other, so this winner alone makes the group fail.
  P.TabellenEntscheidungAnhaengen({false, awVorrunde, A, C, 99});
  P.SetTabellenEntscheidung(awVorrunde, false, A, B, A);
  P.SetTabellenEntscheidung(awVorrunde, false, B, C, B);
  EXPECT_EQ(Hinweise(Lauf(awVorrunde).Zeilen()), "A:DV/FW/! B:DV/FW/! C:DV/FW/!");
}

TEST_F(Gleichstand, GleichwertungBehaeltDieReihenfolge) {
  Kreis();
  // -1 rates a pair equal. The teams are named in reverse here, so a decision must be found
  // whichever team comes first.
  P.SetTabellenEntscheidung(awVorrunde, false, C, A, -1);
  P.SetTabellenEntscheidung(awVorrunde, false, B, A, -1);
  P.SetTabellenEntscheidung(awVorrunde, false, C, B, -1);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  EXPECT_EQ(Hinweise(r.Zeilen()), "A:= B:= C:=");
  // Equal with one, ahead of another: A and B equal, both before C.
  P.SetTabellenEntscheidung(awVorrunde, false, C, A, A);
  P.SetTabellenEntscheidung(awVorrunde, false, C, B, B);
  EXPECT_EQ(Hinweise(Lauf(awVorrunde).Zeilen()), "A:=/FW B:=/FW C:FW");
}

TEST_F(Gleichstand, OffenesSpielUndGesamtstatistikLassenGleichstaendeInNamensfolge) {
  Kreis();
  // The overall statistics lead to no place that matters, so level teams stay in name order
  // without codes.
  TRanglistenBerechnung statistik = Lauf(awGesamtstatistik);
  EXPECT_EQ(Hinweise(statistik.Zeilen()), "A: B: C:");
  EXPECT_TRUE(statistik.OffeneGleichstaende().empty());
  const int32_t d = Team("D");
  // One open match is enough to hold back all tie-breaks, since the tie may still dissolve by
  // itself.
  Offen(A, d);
  EXPECT_EQ(Hinweise(Lauf(awVorrunde).Zeilen()), "A: B: C: D:");
}

TEST_F(Gleichstand, DirekterVergleichMitUntergruppe) {
  // Dora, Cleo, Bert and Anna are level overall; head to head Dora leads, Anna trails, and
  // Cleo and Bert are level until their own match (Cleo 2:1) decides.
  const int32_t dora = Team("Dora"), cleo = Team("Cleo"), bert = Team("Bert"), anna = Team("Anna");
  const int32_t e = Team("E"), f = Team("F"), g = Team("G");
  // Among the four, Dora wins all three matches; the others win one each. Cleo and Bert have 2:3
  // goals and Anna 1:2, so the difference is the same and Anna falls behind for fewer goals.
  Spiel(dora, cleo, 1, 0);
  Spiel(dora, bert, 1, 0);
  Spiel(dora, anna, 1, 0);
  Spiel(cleo, bert, 2, 1);
  Spiel(anna, cleo, 1, 0);
  Spiel(bert, anna, 1, 0);
  // The matches against E, F and G fill up the totals. Dora has 6 points from the inner matches,
  // and a win and a loss bring her to 8 points and 6:3 goals; the others get there with three
  // wins.
  Spiel(dora, e, 2, 1);
  Spiel(dora, f, 1, 2);
  for (int32_t x : {cleo, bert}) {
    Spiel(x, e, 2, 0);
    Spiel(x, f, 1, 0);
    Spiel(x, g, 1, 0);
  }
  Spiel(anna, e, 3, 1);
  Spiel(anna, f, 1, 0);
  Spiel(anna, g, 1, 0);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  // Makes sure that the four are really level. Otherwise the order below would come from the
  // totals and say nothing about the head-to-head comparison.
  for (int32_t x : {dora, cleo, bert, anna}) {
    EXPECT_EQ(Zeile(r, x).Punkte, 8);
    EXPECT_EQ(Zeile(r, x).Tore, 6);
    EXPECT_EQ(Zeile(r, x).Gegen, 3);
  }
  // F has two points for beating Dora. G and E have none, and G is ahead with a difference of -3
  // against -7.
  EXPECT_EQ(Hinweise(r.Zeilen()), "Dora:DV Cleo:DV Bert:DV Anna:DV F: G: E:");
  EXPECT_TRUE(r.OffeneGleichstaende().empty());
}

TEST_F(Gleichstand, NurPlaetzeMitFolgerundeBrauchenEineEntscheidung) {
  // Group 1 sends only its first two to a follow-up match.
  const int32_t w = Team("W", 1), x = Team("X", 1), y = Team("Y", 1), z = Team("Z", 1);
  // The final takes the first and second of group 1, so these are the two places that matter in
  // the group.
  Offen(PlatzhalterIdBilden(0, phGruppenPlatz, PlatzhalterWert(1, 1)),
        PlatzhalterIdBilden(0, phGruppenPlatz, PlatzhalterWert(1, 2)), rtFinale);
  Spiel(w, x, 1, 0, rtGruppenspiele);
  Spiel(w, y, 1, 0, rtGruppenspiele);
  Spiel(w, z, 1, 0, rtGruppenspiele);
  // X has 4 points as a result, safely second. Y and Z have one point and 0:2 goals each.
  const int xy = Spiel(x, y, 1, 0, rtGruppenspiele);
  Spiel(x, z, 1, 0, rtGruppenspiele);
  const int yz = Spiel(y, z, 0, 0, rtGruppenspiele);
  // Y and Z level for places 3 and 4: no decision needed.
  TRanglistenBerechnung r = Lauf(awGruppe1);
  EXPECT_EQ(Hinweise(r.Zeilen()), "W: X: Y: Z:");
  EXPECT_TRUE(r.OffeneGleichstaende().empty());
  // The argument counts from 0: index 1 is the second place, index 2 the third.
  EXPECT_TRUE(r.PlatzRelevant(1));
  EXPECT_FALSE(r.PlatzRelevant(2));
  // X and Y level for places 2 and 3: undecided.
  Aendern(xy, [](TSpielRec& s) { s.Tore[1] = 0; });
  Aendern(yz, [](TSpielRec& s) { s.Tore[1] = 1; });
  TRanglistenBerechnung r2 = Lauf(awGruppe1);
  // It is enough that one of the tied places matters: the tie covers the second and third place,
  // and just the second leads to the final.
  EXPECT_EQ(Hinweise(r2.Zeilen()), "W: X:DV/FW/! Y:DV/FW/! Z:");
  ASSERT_EQ(r2.OffeneGleichstaende().size(), 1u);
  EXPECT_EQ(r2.OffeneGleichstaende()[0].Auswertung, awGruppe1);
}

TEST_F(Gleichstand, UebersichtEinerGruppenkategorieBrauchtKeineEntscheidung) {
  Kreis(rtGruppenspiele, 1);
  TRanglistenBerechnung uebersicht = Lauf(awVorrunde);
  EXPECT_EQ(Hinweise(uebersicht.Zeilen()), "A: B: C:");
  EXPECT_TRUE(uebersicht.OffeneGleichstaende().empty());
  // The same results do need a decision in the group's own table, so the codes depend on the
  // evaluation and not on the matches alone.
  EXPECT_EQ(Hinweise(Lauf(awGruppe1).Zeilen()), "A:DV/FW/! B:DV/FW/! C:DV/FW/!");
}

TEST_F(Gleichstand, EntscheidungenZwischenVorrundeUndEndstand) {
  const int32_t a = Team("A"), b = Team("B");
  Spiel(a, b, 1, 1);
  // Plain points round: code 0 takes a decision stored for the final standings, and back.
  P.SetTabellenEntscheidung(awEndstand, false, a, b, b);
  // Both codes describe the same table here. A decision stored under either must order both, or
  // the two would contradict each other.
  EXPECT_EQ(Hinweise(Lauf(awVorrunde).Zeilen()), "B:FW A:FW");
  P.SetTabellenEntscheidung(awEndstand, false, a, b, -2);
  P.SetTabellenEntscheidung(awVorrunde, false, a, b, b);
  EXPECT_EQ(Hinweise(Lauf(awEndstand).Zeilen()), "B:FW A:FW");
  // With a final the category is no plain points round: code 0 no longer looks under 300.
  P.SetTabellenEntscheidung(awVorrunde, false, a, b, -2);
  P.SetTabellenEntscheidung(awEndstand, false, a, b, b);
  // Adding the final changes the kind of category without touching any result, so the different
  // outcome below comes from that alone.
  Offen(PlatzhalterIdBilden(0, phHalbfinalSieger, 1), PlatzhalterIdBilden(0, phHalbfinalSieger, 2), rtFinale);
  EXPECT_EQ(Hinweise(Lauf(awVorrunde).Zeilen()), "A:DV/FW/! B:DV/FW/!");
  // The final standings still read their own code directly.
  EXPECT_EQ(Hinweise(Lauf(awEndstand).Zeilen()), "B:FW A:FW");
}

TEST_F(Gleichstand, ZweiGleicheAusgeschiedeneWerdenGemeldetUndEntschieden) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C");
  // Both leave as side 2 against C. C has the credited points, while A and B have nothing that
  // could separate them.
  for (int32_t weg : {a, b}) Verlassen(c, weg, 2);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  EXPECT_EQ(Hinweise(r.Zeilen()), "C:AUS A:AUS/DV/FW/! B:AUS/DV/FW/!");
  ASSERT_EQ(r.OffeneGleichstaende().size(), 1u);
  EXPECT_EQ(r.OffeneGleichstaende()[0].Ids, (std::vector<int32_t>{a, b}));
  P.SetTabellenEntscheidung(awVorrunde, false, a, b, b);
  TRanglistenBerechnung neu = Lauf(awVorrunde);
  // "AUS" belongs to the matches and stays; the decision replaces just the codes of the tie.
  EXPECT_EQ(Hinweise(neu.Zeilen()), "C:AUS B:AUS/FW A:AUS/FW");
  EXPECT_TRUE(neu.OffeneGleichstaende().empty());
}

TEST_F(Gleichstand, GleicheNamenUndWerteTauschenBeimErstenOrdnen) {
  // Equal in every key: the first order's exchange swaps them, so the later team comes first.
  const int32_t x1 = Team("Zwilling"), x2 = Team("Zwilling");
  // The open match gives both teams a row without adding points or goals, so nothing distinguishes
  // them but the id.
  Offen(x1, x2);
  TRanglistenBerechnung r = Lauf(awVorrunde);
  ASSERT_EQ(r.Zeilen().size(), 2u);
  EXPECT_EQ(r.Zeilen()[0].Id, M.Get(1).Id);
  EXPECT_EQ(r.Zeilen()[1].Id, M.Get(0).Id);
}

// ---- Rows of the evaluations and tables inside a run --------------------------------------------

TEST_F(Rangliste, ZwischenrundeNimmtDieBestenDreiJederGruppe) {
  std::vector<int32_t> g1, g2;
  for (const char* n : {"A1", "A2", "A3", "A4"}) g1.push_back(Team(n, 1));
  for (const char* n : {"B1", "B2", "B3", "B4"}) g2.push_back(Team(n, 2));
  for (const auto* g : {&g1, &g2})
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = i + 1; j < 4; ++j)
        Spiel((*g)[j], (*g)[i], 1, 0, rtGruppenspiele);  // the later team wins: A4 leads
  // Only the two group winners meet, yet the table must hold three teams from each group. Its rows
  // come from the group places and not from the teams of this match.
  Offen(g1[3], g2[3], rtZwischenrunde);
  TRanglistenBerechnung r(P, M, awZwischenrunde, false, false);
  r.AuswertungBerechnen();
  EXPECT_EQ(Namen(r.GruppenBeste(1)), "A4 A3 A2");
  std::vector<int32_t> ids;
  for (const TRangRec& z : r.Zeilen()) ids.push_back(z.Id);
  // The ids are sorted because the question here is who is in the table, not in which order.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int32_t>{g1[1], g1[2], g1[3], g2[1], g2[2], g2[3]}));
  EXPECT_EQ(r.Zaehler().OffeneSpiele, 1);

  // A table of another code leaves the run's own rows and counters as they were.
  const TRangListe zeilen = r.Zeilen();
  const TRanglistenZaehler zaehler = r.Zaehler();
  const TRangListe gruppe2 = r.TabelleBerechnen(awGruppe2, nullptr);
  EXPECT_EQ(Namen(gruppe2), "B4 B3 B2 B1");
  // A table computed inside another run must be the same as one from a run of its own.
  EXPECT_EQ(gruppe2, Lauf(awGruppe2).Zeilen());
  const std::vector<int32_t> auswahl = {g2[0], g1[3]};
  // The second argument limits the rows to the teams listed, in place of all teams of the
  // evaluation. The list names B1 first, but the order comes from the results.
  EXPECT_EQ(Namen(r.TabelleBerechnen(awGesamtstatistik, &auswahl)), "A4 B1");
  EXPECT_EQ(r.Zeilen(), zeilen);
  EXPECT_EQ(r.Zaehler(), zaehler);
  // The code is switched for the inner tables as well and must be back afterwards, or later calls
  // would work on the wrong evaluation.
  EXPECT_EQ(r.Auswertung(), awZwischenrunde);
}

// ---- Best attack and best defence ---------------------------------------------------------------

TEST_F(Rangliste, BesteOffensiveTeiltPlaetzeBeiGleichemSchnitt) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C"), d = Team("D"), e = Team("E");
  const int verl = Spiel(a, c, 3, 3, rtFinale);  // 4:3 after extra time counts 3:3
  Aendern(verl, [](TSpielRec& s) { s.VerlaengerungTore[1] = 1; });
  Spiel(a, c, 2, 0);
  Spiel(a, d, 1, 0, rtPlatzierung);  // 6 goals in 3 matches
  Spiel(b, d, 2, 0);
  Spiel(b, c, 2, 5);                 // 4 in 2
  // Decided by status and not by play: the 5:0 for such matches would distort the averages. B
  // keeps two matches and four goals.
  Spiel(b, d, 0, 0, rtPunkterunde, ssM2NichtAngetreten);
  Spiel(a, b, 0, 0, rtPunkterunde, ssM1Abgebrochen);
  Spiel(a, c, 0, 0, rtPunkterunde, ssOhneWertung);
  Offen(c, d);
  Team("F");  // plays nothing: no row
  // The open match against a placeholder gives E a row without a counted match, unlike F, which
  // has no match at all.
  Spiel(e, PlatzhalterIdBilden(0, phVorrundePlatz, 1), 0, 0, rtFinale, ssOffen);
  TRanglistenBerechnung r = Lauf(awBesteOffensive);
  EXPECT_EQ(Zeile(r, a).Sp, 3);
  EXPECT_EQ(Zeile(r, a).Tore, 6);
  EXPECT_EQ(Zeile(r, a).Gegen, 3);
  EXPECT_EQ(Zeile(r, b).Sp, 2);
  EXPECT_EQ(Zeile(r, b).Tore, 4);
  // These evaluations fill matches and goals but neither points nor wins.
  EXPECT_EQ(Zeile(r, a).Punkte + Zeile(r, a).S, 0);
  std::string plaetze;
  for (const TRangRec& z : r.Zeilen()) plaetze += z.Name + std::to_string(z.Platz) + " ";
  // C 8 in 3 (2.67), A and B 2.00, D 0 in 2, E without a counted match.
  EXPECT_EQ(plaetze, "C1 A2 B2 D4 E5 ");
  // The five are the two matches of A against C, A against D, B against D and B against C.
  EXPECT_EQ(r.Zaehler().GewerteteSpiele, 5);

  // E has conceded nothing, but without a counted match this is no average of 0, so E must come
  // last and not first.
  TRanglistenBerechnung def = Lauf(awBesteDefensive);
  plaetze.clear();
  for (const TRangRec& z : def.Zeilen()) plaetze += z.Name + std::to_string(z.Platz) + " ";
  // Conceded: A 3 in 3 (1.00), D 3 in 2 (1.50), C 7 in 3 (2.33), B 5 in 2 (2.50).
  EXPECT_EQ(plaetze, "A1 D2 C3 B4 E5 ");
}

TEST_F(Rangliste, BesteDefensiveVergleichtSchnitteExakt) {
  const int32_t a = Team("A"), b = Team("B"), x = Team("X");
  Spiel(x, a, 1, 0);
  Spiel(x, a, 0, 0);  // A: 1 in 2 = 0.50
  Spiel(x, b, 1, 0);
  Spiel(x, b, 1, 0);
  Spiel(x, b, 0, 0);  // B: 2 in 3 = 0.67
  TRanglistenBerechnung r = Lauf(awBesteDefensive);
  // X concedes nothing in five matches. A and B would be level if the averages were cut to whole
  // numbers: 1 / 2 and 2 / 3 both give 0.
  EXPECT_EQ(Namen(r.Zeilen()), "X A B");
  // Huge goal counts from a file compare without overflow.
  M.Clear();
  P.Clear();
  const int32_t g = Team("G"), h = Team("H"), k = Team("K");
  // G averages INT32_MAX goals and H one goal less. A comparison in 32 bits would overflow, and a
  // coarsely rounded one would miss the difference.
  for (int i = 0; i < 3; ++i) Spiel(g, k, INT32_MAX, 0);
  for (int i = 0; i < 2; ++i) Spiel(h, k, INT32_MAX - 1, 0);
  TRanglistenBerechnung gross = Lauf(awBesteOffensive);
  EXPECT_EQ(Namen(gross.Zeilen()), "G H K");
  // The total is three times the 32-bit limit, so the goals in the row need a wider type.
  EXPECT_EQ(Zeile(gross, g).Tore, 3LL * INT32_MAX);
}

}  // namespace
