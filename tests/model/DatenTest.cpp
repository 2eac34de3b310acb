/*
 * Exercises the tournament data model without opening a window, from the whole document with its
 * logo, halls and schedule down to placeholder ids, day arithmetic and display texts. The tests
 * build small records, pass them through the model and read the result back; functions with many
 * branches are driven by tables of cases. Schedule records are read as copies, so a change reaches
 * the plan through Put and has to be fetched again. Times are doubles counted in days: the whole
 * part selects the tournament day, starting at 0 for day 1, and the fraction is the time of day.
 * List reads outside the range give a default record, while a side index other than 1 or 2 throws.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/DatenC.h"

namespace {
// Gives a fraction of a day: 09:00 is 540 / 1440 = 0.375. Adding 1 moves the time to day 2.
TDateTime Uhr(int h, int m) { return (h * 60 + m) / 1440.0; }
}  // namespace

TEST(Daten, LogoWirdBeimAssignKopiertUndLeereBytesLoeschenAlles) {
  TDaten quelle;
  quelle.Name = "Cup";
  ASSERT_TRUE(quelle.SetTurnierLogo("l.png", "png", TBytes{1, 2, 3}));
  TDaten ziel;
  ziel.Assign(quelle);
  // Clearing the source after the copy shows that the target owns its bytes and does not share
  // them.
  quelle.ClearTurnierLogo();
  EXPECT_EQ(ziel.TurnierLogoDaten, (TBytes{1, 2, 3}));
  EXPECT_EQ(ziel.TurnierLogoFormat, "png");
  EXPECT_TRUE(ziel.TurnierLogoVorhanden());

  // Empty bytes remove the file name and format as well, so no half-filled logo remains.
  ziel.SetTurnierLogo("x.png", "png", TBytes{});
  EXPECT_EQ(ziel.TurnierLogoDateiname, "");
  EXPECT_EQ(ziel.TurnierLogoFormat, "");

  // A format of blanks counts as no format, and the logo is then absent despite its one byte of
  // data.
  ziel.SetTurnierLogo("x.png", "  ", TBytes{1});
  EXPECT_FALSE(ziel.TurnierLogoVorhanden());

  // Over the limit: refused, the logo stays as it was.
  ziel.SetTurnierLogo("a.png", "png", TBytes{9});
  EXPECT_FALSE(ziel.SetTurnierLogo("b.png", "png", TBytes(MaxTurnierLogoBytes + 1)));
  EXPECT_EQ(ziel.TurnierLogoDateiname, "a.png");
  // The limit is inclusive: exactly MaxTurnierLogoBytes is accepted, one byte more is not.
  EXPECT_TRUE(ziel.SetTurnierLogo("c.png", "png", TBytes(MaxTurnierLogoBytes)));
}

TEST(Daten, AssignUndClearLassenFlagsUndFehlertextAus) {
  TDaten a;
  a.SpeichernS = true;
  a.Name = "A";
  a.Hallen.Add({3, "Halle", hvDamen, hfGemeinsam});
  a.Spielplan.PunkteSieg = 3;
  TDaten b;
  b.Assign(a);
  EXPECT_FALSE(b.SpeichernS);
  EXPECT_EQ(b.Hallen.Get(0).Name, "Halle");
  EXPECT_EQ(b.Spielplan.PunkteSieg, 3);
  // Clear restores defaults, which are not all zero: PunkteSieg goes from 3 back to 2 and VereinS
  // is true. SpeichernS, set to true above, is false afterwards.
  a.Clear();
  EXPECT_FALSE(a.SpeichernS);
  EXPECT_EQ(a.Hallen.Count(), 0);
  EXPECT_EQ(a.Spielplan.PunkteSieg, 2);
  EXPECT_FALSE(a.Mannschaften.NationS);
  EXPECT_TRUE(a.Mannschaften.VereinS);
}

// Sides are numbered from 1 while the array W behind them starts at 0, so Tore[1] is W[0]. Loops
// over sides must run from 1 to 2.
TEST(Daten, SeitenIndexAusserhalbWirft) {
  TSpielRec s;
  s.Tore[1] = 4;
  s.Tore[2] = 5;
  EXPECT_EQ(s.Tore.W[0], 4);
  EXPECT_THROW(s.Tore[0], std::out_of_range);
  EXPECT_THROW(s.Tore[3], std::out_of_range);
}

// The scorer lists must be copied too: setting the copy's goals to 9 leaves the 2 in the original.
TEST(Daten, SpielRecKopierenHatEigeneTorschuetzen) {
  TSpielRec a;
  a.Spielertore[1].push_back({7, 2, 0, 0, 0, 0});
  TSpielRec b;
  SpielRecKopieren(a, b);
  b.Spielertore[1][0].Tore = 9;
  EXPECT_EQ(a.Spielertore[1][0].Tore, 2);
  EXPECT_EQ(b.Spielertore[1][0].Tore, 9);
}

// The result is true when a played final or placement match is level after extra time and has no
// consistent throw-off decision. In the first row 2 + 1 equals 3 + 0 and no side is preferred, so
// it is true. A preferred side with hits of 0:0 is accepted, but recorded hits must favour that
// side. A level group match needs no decision.
TEST(Daten, FreiwurfStatus) {
  struct Fall {
    TSpielStatus Status;
    TRundentyp Runde;
    int T1, V1, T2, V2, Bevorzugt, F1, F2;
    bool Erwartet;
  };
  // Two of these add up to 4294967294. The last two rows differ by a single goal, so a sum that
  // wrapped or was capped at the 32-bit limit could not tell them apart reliably.
  const int32_t gross = std::numeric_limits<int32_t>::max();
  const Fall faelle[] = {
      {ssGespielt, rtFinale, 2, 1, 3, 0, 0, 0, 0, true},       // decision missing
      {ssGespielt, rtFinale, 2, 1, 3, 0, 1, 4, 3, false},      // consistent
      {ssGespielt, rtFinale, 2, 1, 3, 0, 1, 3, 3, true},       // level hits
      {ssGespielt, rtFinale, 2, 1, 3, 0, 1, 0, 0, false},      // no hits recorded
      {ssGespielt, rtFinale, 2, 1, 3, 0, 2, 4, 3, true},       // contradicts
      {ssGespielt, rtPlatz3, 1, 0, 1, 0, 2, 2, 5, false},
      {ssGespielt, rtPlatzierung, 1, 0, 1, 0, 3, 2, 5, true},  // side 3 is no side
      {ssGespielt, rtHalbfinale, 4, 0, 3, 0, 0, 0, 0, false},  // has a winner
      {ssGespielt, rtGruppenspiele, 3, 0, 3, 0, 0, 0, 0, false},
      {ssOffen, rtFinale, 0, 0, 0, 0, 0, 0, 0, false},
      {ssM1NichtAngetreten, rtFinale, 0, 0, 0, 0, 0, 0, 0, false},
      // sums beyond 32 bits stay exact
      {ssGespielt, rtFinale, gross, gross, gross, gross - 1, 0, 0, 0, false},
      {ssGespielt, rtFinale, gross, gross, gross, gross, 0, 0, 0, true},
  };
  for (const auto& f : faelle) {
    TSpielRec s;
    s.SpielStatus = f.Status;
    s.Runde = f.Runde;
    s.Tore[1] = f.T1;
    s.VerlaengerungTore[1] = f.V1;
    s.Tore[2] = f.T2;
    s.VerlaengerungTore[2] = f.V2;
    s.BevorzugteMannschaft = f.Bevorzugt;
    s.FreiwurfTreffer[1] = f.F1;
    s.FreiwurfTreffer[2] = f.F2;
    EXPECT_EQ(FreiwurfStatus(s), f.Erwartet) << int(f.Runde) << " " << f.T1 << ":" << f.T2 << " b" << f.Bevorzugt
                                             << " " << f.F1 << ":" << f.F2;
  }
}

TEST(Hallen, ListeUndZaehlung) {
  THallen h;
  h.Add({0, "A", hvHerren, hfKein});
  h.Add({2, "B", hvGemeinsam, hfHerren});
  // Counting by use is an exact match: the shared hall B does not count as a hall for the men.
  EXPECT_EQ(h.Count(hvHerren), 1);
  EXPECT_EQ(h.Count(hvGemeinsam), 1);
  EXPECT_EQ(h.Count(hvDamen), 0);
  EXPECT_EQ(h.Get(5), THalleRec{});
  // Put and Delete with an index outside the list do nothing, so the count stays 2.
  h.Put(9, {9, "X", hvDamen, hfKein});
  h.Delete(-1);
  EXPECT_EQ(h.Count(), 2);
  // FindIndex searches by id, not by position: id 2 sits at index 1, and id 1 does not exist
  // although index 1 does.
  EXPECT_EQ(h.FindIndex(2), 1);
  EXPECT_EQ(h.FindIndex(1), -1);
  TDaten leer;
  // Ids 0 and 2 are taken, so the gap at 1 is filled instead of continuing with 3.
  EXPECT_EQ(h.NewId(leer, nullptr), 1);
}

TEST(Spielplan, AddVergibtNummerUndGetIstTiefeKopie) {
  TSpielplan p;
  TSpielRec s = p.NewSpielRec(1, 2, 0);
  p.Add(s);
  EXPECT_EQ(p.Get(0).SpielNr, 1);
  s = p.NewSpielRec(1, 2, 0);
  EXPECT_EQ(s.Id, 1);
  EXPECT_EQ(s.Runde, rtPunkterunde);
  // A number set by hand is kept, and the next match continues from it: the third match gets 8,
  // not its list position 3.
  s.SpielNr = 7;
  p.Add(s);
  s = p.NewSpielRec(3, 4, -1);
  p.Add(s);
  EXPECT_EQ(p.Get(2).SpielNr, 8);
  EXPECT_EQ(p.FindIndex(-1), -1);
  EXPECT_EQ(p.FindIndex(2), 2);

  // Get hands out an independent copy including the scorer lists, so adding a scorer here leaves
  // the stored match unchanged.
  TSpielRec kopie = p.Get(0);
  kopie.Spielertore[1].push_back({1, 1, 0, 0, 0, 0});
  EXPECT_TRUE(p.Get(0).Spielertore[1].empty());
  EXPECT_EQ(p.Get(99), TSpielRec{});
}

// Put compares the new record with the stored one to decide the three document flags. A
// placeholder replaced by a real team on an open match sets them. A match that is played, or still
// has a placeholder or no team on a side, clears them. Otherwise the caller's values stand.
TEST(Spielplan, PutDokumentFlags) {
  // Built as -(1000000 + 4 * 1000 + 1) = -1004001. The plain -1 in the table means no team and
  // lies outside the placeholder range.
  const int32_t platzhalter = PlatzhalterIdBilden(0, 4, 1);
  struct Fall {
    int32_t AltM1;
    int32_t NeuM1;
    TSpielStatus Status;
    bool FlagsEin;  // flags passed in
    bool Erwartet;
    const char* Was;
  };
  const Fall faelle[] = {
      {platzhalter, 5, ssOffen, false, true, "placeholder replaced on an open match"},
      {platzhalter, 5, ssGespielt, true, false, "played match clears"},
      {5, 5, ssOffen, true, true, "only the time changed keeps the flags given"},
      {5, 5, ssOffen, false, false, "only the time changed keeps cleared flags"},
      {platzhalter, platzhalter, ssOffen, true, false, "still a placeholder clears"},
      {5, -1, ssOffen, true, false, "no team clears"},
      {-1, 5, ssOffen, false, false, "no team is no placeholder"},
  };
  for (const auto& f : faelle) {
    TSpielplan p;
    TSpielRec alt = p.NewSpielRec(f.AltM1, 8, 0);
    p.Add(alt);
    // Starting from the stored match keeps everything else equal. Side 2 stays the real team 8, so
    // side 1 and the status decide the outcome.
    TSpielRec neu = p.Get(0);
    neu.IdM1 = f.NeuM1;
    neu.SpielStatus = f.Status;
    neu.Zeit = 0.5;
    neu.TischprotokollNeuS = f.FlagsEin;
    neu.MannschaftsplanNeuS[1] = f.FlagsEin;
    neu.MannschaftsplanNeuS[2] = f.FlagsEin;
    p.Put(0, neu);
    const TSpielRec r = p.Get(0);
    EXPECT_EQ(r.TischprotokollNeuS, f.Erwartet) << f.Was;
    EXPECT_EQ(r.MannschaftsplanNeuS[1], f.Erwartet) << f.Was;
    EXPECT_EQ(r.MannschaftsplanNeuS[2], f.Erwartet) << f.Was;
    EXPECT_EQ(r.Zeit, 0.5);
  }
}

TEST(Spielplan, SpielnummernNachZeitHalleId) {
  TSpielplan p;
  struct S {
    int32_t Id;
    TDateTime Zeit;
    int32_t Halle;
  };
  // Id 4 is at 10:00 plus float noise: whole minutes decide, so the hall comes next.
  const S spiele[] = {{0, Uhr(11, 0), 0}, {1, Uhr(10, 0), 1}, {2, Uhr(10, 0), 0},
                      {3, Uhr(10, 0), 0}, {4, Uhr(10, 0) + 1e-9, 0}, {5, 1 + Uhr(9, 0), 0}};
  for (const auto& s : spiele) {
    TSpielRec r = p.NewSpielRec(1, 2, s.Halle);
    r.Id = s.Id;
    r.Zeit = s.Zeit;
    // All matches start with the same number, so the expected values can only come from the
    // renumbering.
    r.SpielNr = 50;
    p.Add(r);
  }
  p.SpielnummernNeuVergeben();
  // Sorted by minute, hall and id, the ids run 2, 3, 4, 1, 0, 5. Comparing the exact times would
  // put id 4 behind id 1, because its noise makes it later than 10:00. Id 5 is last despite 09:00,
  // as it belongs to day 2.
  const int erwartet[] = {5, 4, 1, 2, 3, 6};  // SpielNr per list position
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.Get(i).SpielNr, erwartet[i]) << i;
  EXPECT_EQ(p.Get(0).Id, 0);  // the list order itself is unchanged

  // Matches sharing minute, hall and id (a damaged file) keep the exchange sort's order on ties,
  // which is not their list order: A1 A2 B A3 C with A at 10:00, B at 09:00, C at 08:00.
  TSpielplan q;
  for (double h : {10.0, 10.0, 9.0, 10.0, 8.0}) {
    TSpielRec r = q.NewSpielRec(1, 2, 0);
    r.Id = 7;
    r.Zeit = h / 24;
    q.Add(r);
  }
  q.SpielnummernNeuVergeben();
  // The first pass swaps B and then C to the front, giving C A2 A1 A3 B. The second swaps B with
  // A2, giving C B A1 A3 A2. A1 therefore gets 3, A2 gets 5 and A3 gets 4; a stable sort would
  // give A2 4 and A3 5.
  const int gleich[] = {3, 5, 2, 4, 1};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(q.Get(i).SpielNr, gleich[i]) << i;
}

// Days and HinRueckAnzahl are held to 1..9 and minutes to at most 30. Missing values in
// AktEinstellungen become 08:00, 18:00 and 20 minutes, while PlanEinstellungen falls back on the
// already repaired AktEinstellungen, so that one has to be repaired first. In the first row 45
// minutes become 30, and the plan's 0 then becomes 30 too, not 20.
TEST(Spielplan, TurniertageNormalisieren) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Fall {
    int Tage;
    TDateTime AktZeit, AktEnde;
    int AktMin;
    TDateTime PlanZeit, PlanEnde;
    int PlanMin, HinRueck;
    int ErwTage;
    TDateTime ErwAktZeit, ErwAktEnde;
    int ErwAktMin;
    TDateTime ErwPlanZeit, ErwPlanEnde;
    int ErwPlanMin, ErwHinRueck;
  };
  const Fall faelle[] = {
      {0, 0, Uhr(18, 0), 45, Uhr(9, 0), Uhr(17, 0), 0, 1,
       1, Uhr(8, 0), Uhr(18, 0), 30, Uhr(9, 0), Uhr(17, 0), 30, 1},
      {12, Uhr(10, 0), Uhr(9, 0), 0, 0, Uhr(9, 0), 31, 0,
       9, Uhr(10, 0), Uhr(18, 0), 20, Uhr(10, 0), Uhr(18, 0), 30, 1},
      // start after 18:00 with an earlier end: the end becomes 18:00, still before the start
      {3, Uhr(19, 0), Uhr(9, 0), 20, Uhr(19, 0), Uhr(9, 0), 20, 1000000,
       3, Uhr(19, 0), Uhr(18, 0), 20, Uhr(19, 0), Uhr(18, 0), 20, 9},
      // days are cut off; non-finite values repair like missing ones
      {2, 2 + Uhr(7, 30), 1 + Uhr(16, 0), 25, nan, inf, -5, -3,
       2, Uhr(7, 30), Uhr(16, 0), 25, Uhr(7, 30), Uhr(16, 0), 25, 1},
      {1, nan, nan, 20, Uhr(8, 0), Uhr(12, 0), 20, 2,
       1, Uhr(8, 0), Uhr(18, 0), 20, Uhr(8, 0), Uhr(12, 0), 20, 2},
  };
  for (const auto& f : faelle) {
    TSpielplan p;
    p.TurniertageAnzahl = f.Tage;
    // Both categories get the same input, so a repair that skipped one of them would show up
    // below.
    for (bool d : {false, true}) {
      p.AktEinstellungen[d].Zeit = f.AktZeit;
      p.AktEinstellungen[d].Ende = f.AktEnde;
      p.AktEinstellungen[d].Minuten = f.AktMin;
      p.PlanEinstellungen[d].Zeit = f.PlanZeit;
      p.PlanEinstellungen[d].Ende = f.PlanEnde;
      p.PlanEinstellungen[d].Minuten = f.PlanMin;
      p.AktEinstellungen[d].HinRueckAnzahl = f.HinRueck;
      p.PlanEinstellungen[d].HinRueckAnzahl = f.HinRueck;
      // Set to check that the repair leaves the match type alone.
      p.AktEinstellungen[d].Spieltyp = stMeisterschaft;
    }
    p.TurniertageNormalisieren();
    EXPECT_EQ(p.TurniertageAnzahl, f.ErwTage);
    for (bool d : {false, true}) {
      const auto& a = p.AktEinstellungen[d];
      const auto& pl = p.PlanEinstellungen[d];
      // Cutting the day off a value such as 1 + 16:00 leaves rounding noise, hence the tolerance.
      EXPECT_NEAR(a.Zeit, f.ErwAktZeit, 1e-9) << f.Tage;
      EXPECT_NEAR(a.Ende, f.ErwAktEnde, 1e-9) << f.Tage;
      EXPECT_EQ(a.Minuten, f.ErwAktMin) << f.Tage;
      EXPECT_NEAR(pl.Zeit, f.ErwPlanZeit, 1e-9) << f.Tage;
      EXPECT_NEAR(pl.Ende, f.ErwPlanEnde, 1e-9) << f.Tage;
      EXPECT_EQ(pl.Minuten, f.ErwPlanMin) << f.Tage;
      EXPECT_EQ(a.HinRueckAnzahl, f.ErwHinRueck);
      EXPECT_EQ(pl.HinRueckAnzahl, f.ErwHinRueck);
      EXPECT_EQ(a.Spieltyp, stMeisterschaft);
    }
  }
}

TEST(Spielplan, TagesBeginnUndEnde) {
  TSpielplan p;
  p.PlanEinstellungen[true].Zeit = Uhr(9, 0);
  p.PlanEinstellungen[true].Ende = Uhr(17, 0);
  EXPECT_DOUBLE_EQ(p.TagesBeginn(true, 2), 1 + Uhr(9, 0));
  // Day 0 is treated as day 1, so the result does not slip to a negative time.
  EXPECT_DOUBLE_EQ(p.TagesBeginn(true, 0), Uhr(9, 0));
  EXPECT_DOUBLE_EQ(p.TagesEnde(true, 3), 2 + Uhr(17, 0));
  // The settings are kept per category: false was not touched above and still has the default
  // start of 08:00.
  EXPECT_DOUBLE_EQ(p.TagesBeginn(false, 1), Uhr(8, 0));
}

TEST(Spielplan, Tabellenentscheidungen) {
  TSpielplan p;
  p.SetTabellenEntscheidung(0, false, 3, 5, 5);
  p.SetTabellenEntscheidung(0, true, 3, 5, 3);
  p.SetTabellenEntscheidung(300, false, 1, 2, -1);
  p.SetTabellenEntscheidung(0, false, 4, 4, 4);   // equal ids: nothing
  p.SetTabellenEntscheidung(0, false, -1, 4, 4);  // negative id: nothing
  ASSERT_EQ(p.TabellenEntscheidungenCount(), 3);
  // The lookup ignores the order of the two ids but keeps the categories apart. A result of -2
  // means there is no entry for the pair, whereas -1 is a value that can be stored, as for 300.
  EXPECT_EQ(p.GetTabellenEntscheidung(0, false, 5, 3), 5);
  EXPECT_EQ(p.GetTabellenEntscheidung(0, true, 3, 5), 3);
  EXPECT_EQ(p.GetTabellenEntscheidung(0, false, 3, 6), -2);
  EXPECT_EQ(p.GetTabellenEntscheidung(300, false, 2, 1), -1);

  // The reversed pair replaces in place with the ids in the new order.
  p.SetTabellenEntscheidung(0, false, 5, 3, 3);
  EXPECT_EQ(p.TabellenEntscheidung(0), (TTabellenEntscheidungRec{false, 0, 5, 3, 3}));
  // A winner that is neither id removes.
  p.SetTabellenEntscheidung(0, false, 3, 5, -2);
  ASSERT_EQ(p.TabellenEntscheidungenCount(), 2);
  EXPECT_EQ(p.TabellenEntscheidung(0).DamenS, true);
  p.SetTabellenEntscheidung(0, true, 3, 5, 99);
  EXPECT_EQ(p.TabellenEntscheidungenCount(), 1);

  p.SetTabellenEntscheidung(0, false, 7, 8, 7);
  p.SetTabellenEntscheidung(300, false, 7, 8, 8);
  // Removes both entries under 300, the older pair 1 and 2 as well as 7 and 8, and leaves the one
  // under 0.
  p.ClearTabellenEntscheidungen(300, false);
  ASSERT_EQ(p.TabellenEntscheidungenCount(), 1);
  EXPECT_EQ(p.TabellenEntscheidung(0).Id1, 7);
  EXPECT_EQ(p.TabellenEntscheidung(5), TTabellenEntscheidungRec{});
}

TEST(Gruppen, TeilenNachGruppe) {
  TMannschaftenListe liste;
  for (int i = 0; i < 5; ++i) {
    TMannschaftRec m;
    m.Id = i;
    // Ids 1 and 3 go to group 1, ids 0 and 2 to group 2. Id 4 has group 0, which means none, and
    // appears in no group.
    m.Gruppe = (i == 4) ? 0 : (i % 2 == 0 ? 2 : 1);
    liste.push_back(m);
  }
  TGruppen g;
  g.Add(liste);
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.Get(0).size(), 2u);
  EXPECT_EQ(g.Get(0)[0].Id, 1);
  EXPECT_EQ(g.Get(1)[0].Id, 0);
  EXPECT_EQ(g.Get(1)[1].Id, 2);
  EXPECT_TRUE(g.Get(2).empty());

  TGruppen nurZwei;
  // Groups without teams take up no position: group 2 is at index 0 here, so an index must not be
  // read as a group number.
  nurZwei.Add({liste[0], liste[2]});
  ASSERT_EQ(nurZwei.Count(), 1);
  EXPECT_EQ(nurZwei.Get(0)[0].Gruppe, 2);
}

// A placeholder id is -(1000000 + 100000 for the women + kind * 1000 + value). For example,
// -1103102 splits into women, kind 3 and value 102. Ids above -1000000 are no placeholders and
// give zeros.
TEST(Platzhalter, BildenUndZerlegen) {
  struct Fall {
    int32_t Id;
    bool Damen;
    int Art, Wert;
  };
  const Fall faelle[] = {
      {-1000000, false, 0, 0},
      {-1100000, true, 0, 0},
      {-1099999, false, 99, 999},
      {-(1000000 + 100000 + 3 * 1000 + 102), true, 3, 102},
      {-(1000000 + 4 * 1000 + 2), false, 4, 2},
      {-999999, false, 0, 0},
      {-1, false, 0, 0},
      {0, false, 0, 0},
      {17, false, 0, 0},
      // the most negative id decodes without overflow
      {std::numeric_limits<int32_t>::min(), true, 2146383, 648},
  };
  for (const auto& f : faelle) {
    // The start values differ from most expected results, so an output that was left unwritten
    // would be noticed.
    bool damen = true;
    int art = -1, wert = -1;
    const int r = PlatzhalterIdZerlegen(f.Id, damen, art, wert);
    EXPECT_EQ(damen, f.Damen) << f.Id;
    EXPECT_EQ(art, f.Art) << f.Id;
    EXPECT_EQ(wert, f.Wert) << f.Id;
    // The return value has two meanings: the unchanged id for a real team or no team, and the kind
    // for a placeholder.
    EXPECT_EQ(r, f.Id > -1000000 ? f.Id : f.Art);
  }
  EXPECT_EQ(PlatzhalterIdBilden(1, 3, PlatzhalterWert(1, 2)), -(1000000 + 100000 + 3 * 1000 + 102));
  EXPECT_EQ(PlatzhalterIdBilden(0, 4, 2), -1004002);
  EXPECT_EQ(PlatzhalterIdBilden(129, 1, 1), PlatzhalterIdBilden(1, 1, 1));  // low seven bits
  // 3000000 * 1000 does not fit into 32 bits, so the id stops at the smallest value instead of
  // wrapping into the range of real teams.
  EXPECT_EQ(PlatzhalterIdBilden(1, 3000000, 0), std::numeric_limits<int32_t>::min());
  // A negative kind would otherwise give a positive number that looks like a team id; the result
  // stays within the placeholder range.
  EXPECT_LE(PlatzhalterIdBilden(0, -5000, 0), -1000000);

  // Equal ids are not enough: two sides without a team are not the same side. Only real teams from
  // 0 upwards and placeholders can match.
  EXPECT_FALSE(GleicheSeite(-1, -1));
  EXPECT_FALSE(GleicheSeite(-999999, -999999));
  EXPECT_TRUE(GleicheSeite(-1004001, -1004001));
  EXPECT_TRUE(GleicheSeite(0, 0));
  EXPECT_FALSE(GleicheSeite(3, 4));
}

TEST(Turniertage, Arithmetik) {
  EXPECT_EQ(TurniertagAusZeit(1.375), 2);
  EXPECT_EQ(TurniertagAusZeit(0), 1);
  // Times before the start and NaN count as day 1, so a day number is at least 1.
  EXPECT_EQ(TurniertagAusZeit(-0.5), 1);
  EXPECT_EQ(TurniertagAusZeit(std::nan("")), 1);
  EXPECT_DOUBLE_EQ(TageszeitAusZeit(1.375), 0.375);
  // The fraction is taken from the next lower whole day: -0.25 - (-1) = 0.75.
  EXPECT_DOUBLE_EQ(TageszeitAusZeit(-0.25), 0.75);
  // -1e-18 + 1 rounds to exactly 1.0 in a double, which would be a whole day; the result has to
  // stay below that.
  EXPECT_LT(TageszeitAusZeit(-1e-18), 1.0);
  // The day in the given time is replaced, not added to: 1.25 moved to day 3 is 2 + 0.25.
  EXPECT_DOUBLE_EQ(TurniertagZeit(3, 1.25), 2.25);
  EXPECT_DOUBLE_EQ(TurniertagZeit(0, 0.5), 0.5);
  EXPECT_EQ(MinutenAusZeit(0.375), 540);
  EXPECT_EQ(MinutenAusZeit(0.5 / 1440), 0);    // half to even
  EXPECT_EQ(MinutenAusZeit(1.5 / 1440), 2);
  EXPECT_EQ(MinutenAusZeit(std::numeric_limits<double>::infinity()), 0);
  EXPECT_TRUE(TurniertagGueltig(1, 1));
  EXPECT_FALSE(TurniertagGueltig(0, 3));
  EXPECT_FALSE(TurniertagGueltig(4, 3));

  // The start belongs to the window and the end does not.
  EXPECT_TRUE(ZeitfensterPruefen(Uhr(10, 0), Uhr(10, 0), Uhr(11, 0)));
  EXPECT_FALSE(ZeitfensterPruefen(Uhr(11, 0), Uhr(10, 0), Uhr(11, 0)));
  // A window with its start after its end is not swapped round: 10:30 lies between the two times
  // and is still refused.
  EXPECT_FALSE(ZeitfensterPruefen(Uhr(10, 30), Uhr(11, 0), Uhr(10, 0)));
  // Only the time of day is compared, so 10:15 on day 2 fits as well.
  EXPECT_TRUE(ZeitfensterPruefen(1 + Uhr(10, 15), Uhr(10, 0), Uhr(11, 0)));
  EXPECT_FALSE(ZeitfensterPruefen(Uhr(9, 59), Uhr(10, 0), Uhr(11, 0)));
}

TEST(Turniertage, Texte) {
  EXPECT_EQ(TagText(0), "Tag 1");
  EXPECT_EQ(TagText(3), "Tag 3");
  const TDateTime t = 1 + Uhr(9, 5);
  EXPECT_EQ(TagZeitKurzText(true, t), "T2 09:05");
  EXPECT_EQ(TagZeitKurzText(false, t), "09:05");
  EXPECT_EQ(TagZeitText(true, t), "Tag 2, 09:05");
  EXPECT_EQ(TagZeitText(false, t), "09:05");
  // The time is rounded to the minute; cutting it off would show 10:29.
  EXPECT_EQ(UhrzeitText(Uhr(10, 30) - 1e-10), "10:30");
  EXPECT_EQ(UhrzeitText(Uhr(23, 59)), "23:59");
}

TEST(ResConst, TexteJeOrdinal) {
  EXPECT_EQ(RundenName(rtPlatz3), "Platz 3");
  // The literal is split because a hex escape takes in every hex digit that follows, and the "c"
  // of "ck" is one.
  EXPECT_EQ(RundenName(rtHinRueck), "Hin/R\xC3\xBC" "ck");
  // An ordinal without a name gives an empty text instead of reading past the table.
  EXPECT_EQ(RundenName(8), "");
  EXPECT_EQ(SpielStatusName(ssM2Abgebrochen), "Mannschaft 2 Spiel abgebrochen");
  EXPECT_EQ(KategorieName(true), "Damen");
  EXPECT_EQ(HalleVerwendetName(hvGemeinsam), "Herren und Damen");
  EXPECT_EQ(HalleFinaleName(hfKein), "Kein");
  // This compares the pattern itself, whose %s is still to be filled in by the caller.
  EXPECT_STREQ(NationGastFormate[3], " (%s, Gast)");
}
