#include "schedule/PlatzhalterAufloesungC.h"

#include <gtest/gtest.h>

#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fakes/TurnierBau.h"

namespace {

struct TTurnier : TTurnierBau {
  TTurnier() { NaechsteSpielId = 0; }
  int32_t Team(const std::string& name, int gruppe = 1, bool damenS = false, bool gastS = false) {
    return TTurnierBau::Team(name, gruppe, damenS, gastS);
  }
  // Without goals the match is open; numbers count from 1, ids from 0.
  int Spiel(TRundentyp runde, int32_t m1, int32_t m2, int t1 = -1, int t2 = -1,
            TSpielStatus status = ssGespielt) {
    TSpielRec s = t1 >= 0 ? NeuesSpiel(m1, m2, t1, t2, runde, status) : NeuesSpiel(m1, m2, 0, 0, runde, ssOffen);
    s.SpielNr = s.Id + 1;
    P.Add(s);
    return P.Count() - 1;
  }
  // Every pair of the ids, in order, with the results given (team of the pair first : second).
  void Jeder(TRundentyp runde, const std::vector<int32_t>& ids, const std::vector<std::pair<int, int>>& ergebnisse) {
    std::size_t k = 0;
    for (std::size_t i = 0; i < ids.size(); ++i)
      for (std::size_t j = i + 1; j < ids.size(); ++j, ++k)
        Spiel(runde, ids[i], ids[j], ergebnisse[k].first, ergebnisse[k].second);
  }
  std::vector<int32_t> Tabelle(int modus, int gruppe, bool* vollstaendig = nullptr, bool damenS = false) const {
    TRangMiniListe t;
    bool v = false;
    TPlatzhalterAufloesung a(P, M);
    if (!a.TabelleBerechnen(damenS, modus, gruppe, t, v)) return {};
    if (vollstaendig) *vollstaendig = v;
    std::vector<int32_t> r;
    for (const auto& z : t) r.push_back(z.EindeutigS ? z.Id : -1 - z.Id);  // undecided rows as -1 - id
    return r;
  }
  int32_t Platz(int modus, int gruppe, int platz, bool damenS = false) const {
    int32_t id = -1;
    TPlatzhalterAufloesung a(P, M);
    return a.TabellenPlatzAufloesen(damenS, modus, gruppe, platz, id) ? id : -1;
  }
};

int32_t G(int gruppe, int platz, int kat = 0) { return PlatzhalterIdBilden(kat, phGruppenPlatz, PlatzhalterWert(gruppe, platz)); }

// Group of four: C first on difference, A and B equal in all three with B winning their match, D last.
struct TVierer : TTurnier {
  int32_t A, B, C, D;
  TVierer() {
    A = Team("Adler");
    B = Team("Biber");
    C = Team("Condor");
    D = Team("Dachs");
    // pairs: A-B, A-C, A-D, B-C, B-D, C-D
    Jeder(rtGruppenspiele, {A, B, C, D}, {{0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 0}, {2, 0}});
  }
};

TEST(PlatzhalterTabelle, DirektvergleichUndVollstaendigkeit) {
  TVierer t;
  bool voll = false;
  EXPECT_EQ(t.Tabelle(pmGruppe, 1, &voll), (std::vector<int32_t>{t.C, t.B, t.A, t.D}));
  EXPECT_TRUE(voll);
  for (int platz = 1; platz <= 4; ++platz) EXPECT_EQ(t.Platz(pmGruppe, 1, platz), t.Tabelle(pmGruppe, 1)[platz - 1]);
  EXPECT_EQ(t.Platz(pmGruppe, 1, 5), -1);
  EXPECT_EQ(t.Platz(pmGruppe, 1, 0), -1);
  EXPECT_EQ(t.Platz(pmGruppe, 2, 1), -1);  // no such group: no table

  // One open match: nothing of the group resolves, not even the leader.
  TSpielRec s = t.P.Get(5);
  s.SpielStatus = ssOffen;
  t.P.Put(5, s);
  t.Tabelle(pmGruppe, 1, &voll);
  EXPECT_FALSE(voll);
  EXPECT_EQ(t.Platz(pmGruppe, 1, 1), -1);
}

TEST(PlatzhalterTabelle, WertungDerSpielarten) {
  TTurnier t;
  t.P.PunkteSieg = 3;
  const int32_t a = t.Team("A"), b = t.Team("B");
  struct TFall {
    TSpielStatus Status;
    int T1, T2;
    int64_t P1, P2, Tore1, Tore2;
    bool Gewertet;
  };
  const std::vector<TFall> faelle = {
      {ssGespielt, 2, 1, 3, 0, 2, 1, true},         {ssGespielt, 1, 1, 1, 1, 1, 1, true},
      {ssM1NichtAngetreten, 4, 4, -3, 3, 0, 5, true}, {ssM2NichtAngetreten, 0, 0, 3, -3, 5, 0, true},
      {ssBeideNichtAngetreten, 2, 0, -3, -3, 0, 0, true}, {ssM1Abgebrochen, 3, 0, 0, 3, 0, 5, true},
      {ssM2Abgebrochen, 0, 3, 3, 0, 5, 0, true},    {ssOhneWertung, 3, 0, 0, 0, 0, 0, false},
      {ssOffen, 0, 0, 0, 0, 0, 0, false},
  };
  const int i = t.Spiel(rtGruppenspiele, a, b, 0, 0);
  for (const auto& f : faelle) {
    TSpielRec s = t.P.Get(i);
    s.SpielStatus = f.Status;
    s.Tore[1] = f.T1;
    s.Tore[2] = f.T2;
    s.VerlaengerungTore[1] = 5;  // extra time never counts for the tables
    t.P.Put(i, s);
    TSpielWertung w;
    ASSERT_EQ(SpielWerten(t.P.Get(i), t.P, t.M, w), f.Gewertet) << f.Status;
    if (!f.Gewertet) continue;
    EXPECT_EQ(w.Punkte1, f.P1) << f.Status;
    EXPECT_EQ(w.Punkte2, f.P2) << f.Status;
    EXPECT_EQ(w.Tore1, f.Tore1) << f.Status;
    EXPECT_EQ(w.Tore2, f.Tore2) << f.Status;
  }
  // A match the schedule rejects (negative goals) is not scored.
  TSpielRec s = t.P.Get(i);
  s.SpielStatus = ssGespielt;
  s.Tore[1] = -1;
  t.P.Put(i, s);
  TSpielWertung w;
  EXPECT_FALSE(SpielWerten(t.P.Get(i), t.P, t.M, w));
}

// Three teams beat each other in a circle and all beat the fourth by the same score.
struct TKreis : TTurnier {
  int32_t A, B, C, D;
  explicit TKreis(TRundentyp runde = rtGruppenspiele) {
    A = Team("Adler");
    B = Team("Biber");
    C = Team("Condor");
    D = Team("Dachs");
    // pairs: A-B, A-C, A-D, B-C, B-D, C-D
    Jeder(runde, {A, B, C, D}, {{1, 0}, {0, 1}, {1, 0}, {1, 0}, {1, 0}, {1, 0}});
  }
};

TEST(PlatzhalterTabelle, GleichstandMitGespeichertenEntscheidungen) {
  struct TFall {
    std::string Name;
    std::vector<std::array<int, 3>> Entscheidungen;  // team indexes: first, second, winner (-1 equal)
    std::vector<int> Erwartet;                       // team indexes, undecided as -1 - index
  };
  // 0 A, 1 B, 2 C, 3 D
  const std::vector<TFall> faelle = {
      {"none", {}, {-1, -2, -3, 3}},
      {"transitive", {{0, 1, 0}, {1, 2, 1}, {0, 2, 0}}, {0, 1, 2, 3}},
      {"reversed", {{0, 1, 1}, {1, 2, 2}, {0, 2, 2}}, {2, 1, 0, 3}},
      {"cyclic", {{0, 1, 0}, {1, 2, 1}, {2, 0, 2}}, {-1, -2, -3, 3}},
      {"one missing", {{0, 1, 0}, {1, 2, 1}}, {-1, -2, -3, 3}},
      {"two equal on top", {{0, 1, -1}, {0, 2, 0}, {1, 2, 1}}, {-1, -2, 2, 3}},
      {"equal judged apart", {{0, 1, -1}, {0, 2, 0}, {1, 2, 2}}, {-1, -2, -3, 3}},
  };
  for (const auto& f : faelle) {
    TKreis t;
    const int32_t ids[] = {t.A, t.B, t.C, t.D};
    for (const auto& e : f.Entscheidungen)
      t.P.SetTabellenEntscheidung(1, false, ids[e[0]], ids[e[1]], e[2] < 0 ? -1 : ids[e[2]]);
    // Decisions of another table or the other category do not count.
    t.P.SetTabellenEntscheidung(2, false, t.A, t.B, t.B);
    t.P.SetTabellenEntscheidung(1, true, t.A, t.C, t.C);
    std::vector<int32_t> erwartet;
    for (int e : f.Erwartet) erwartet.push_back(e >= 0 ? ids[e] : -1 - ids[-1 - e]);
    EXPECT_EQ(t.Tabelle(pmGruppe, 1), erwartet) << f.Name;
    // Places inside an undecided run stay open; the ones outside resolve.
    for (int platz = 1; platz <= 4; ++platz)
      EXPECT_EQ(t.Platz(pmGruppe, 1, platz), erwartet[platz - 1] >= 0 ? erwartet[platz - 1] : -1) << f.Name << platz;
  }
}

TEST(PlatzhalterTabelle, VorrundeNimmtOhneEigeneEntscheidungDieDesEndstands) {
  TKreis t(rtPunkterunde);
  const int32_t vorrunde1 = PlatzhalterIdBilden(0, phVorrundePlatz, 1);
  TPlatzhalterAufloesung a(t.P, t.M);
  int32_t id = 0;
  EXPECT_FALSE(a.PlatzhalterAufloesen(vorrunde1, id));
  for (auto [x, y] : {std::pair{t.A, t.B}, std::pair{t.B, t.C}, std::pair{t.A, t.C}})
    t.P.SetTabellenEntscheidung(300, false, x, y, y);  // C over B over A
  EXPECT_TRUE(a.PlatzhalterAufloesen(vorrunde1, id));
  EXPECT_EQ(id, t.C);
  // A decision of the preliminary round's own code comes first.
  for (auto [x, y] : {std::pair{t.A, t.B}, std::pair{t.B, t.C}, std::pair{t.A, t.C}})
    t.P.SetTabellenEntscheidung(0, false, x, y, x);
  EXPECT_TRUE(a.PlatzhalterAufloesen(vorrunde1, id));
  EXPECT_EQ(id, t.A);
}

TEST(PlatzhalterTabelle, DirektvergleichInnerhalbEinesTeilsDesGleichstands) {
  // Four teams equal on points, difference and goals. Their head-to-head puts A first (more goals)
  // and leaves B, C, D equal; the matches among those three alone then order them B, C, D. Names
  // sort the other way round, so only the head-to-head gives this order.
  TTurnier t;
  const int32_t a = t.Team("Zander"), b = t.Team("Wal"), c = t.Team("Hai"), d = t.Team("Aal"), e = t.Team("Barsch");
  t.Spiel(rtGruppenspiele, b, c, 1, 0);
  t.Spiel(rtGruppenspiele, c, d, 1, 0);
  t.Spiel(rtGruppenspiele, d, b, 0, 0);
  t.Spiel(rtGruppenspiele, a, b, 2, 1);
  t.Spiel(rtGruppenspiele, a, c, 1, 1);
  t.Spiel(rtGruppenspiele, a, d, 1, 2);
  t.Spiel(rtGruppenspiele, a, e, 1, 0);
  t.Spiel(rtGruppenspiele, b, e, 3, 2);
  t.Spiel(rtGruppenspiele, c, e, 3, 2);
  t.Spiel(rtGruppenspiele, d, e, 3, 2);
  EXPECT_EQ(t.Tabelle(pmGruppe, 1), (std::vector<int32_t>{a, b, c, d, e}));
}

TEST(PlatzhalterAufloesen, HalbfinaleNachVerlaengerungUndFreiwuerfen) {
  TTurnier t;
  const int32_t a = t.Team("A"), b = t.Team("B"), x = t.Team("X"), y = t.Team("Y");
  const int hf1 = t.Spiel(rtHalbfinale, a, b, 2, 2);
  t.Spiel(rtHalbfinale, x, y, 0, 0, ssM1NichtAngetreten);  // X absent: Y wins 0:5
  TPlatzhalterAufloesung aufl(t.P, t.M);
  int32_t id = 0;
  TSpielRec s = t.P.Get(hf1);
  s.VerlaengerungTore[1] = 1;
  s.VerlaengerungTore[2] = 1;
  s.FreiwurfTreffer[1] = 3;
  s.FreiwurfTreffer[2] = 4;
  t.P.Put(hf1, s);
  // Level after extra time without a free-throw winner: neither resolves.
  EXPECT_FALSE(aufl.HalbfinaleAufloesen(false, 1, true, id));
  EXPECT_FALSE(aufl.HalbfinaleAufloesen(false, 1, false, id));
  s.BevorzugteMannschaft = 2;
  t.P.Put(hf1, s);
  ASSERT_TRUE(aufl.HalbfinaleAufloesen(false, 1, true, id));
  EXPECT_EQ(id, b);
  ASSERT_TRUE(aufl.HalbfinaleAufloesen(false, 1, false, id));
  EXPECT_EQ(id, a);
  // Extra-time goals decide before the free throws.
  s.VerlaengerungTore[1] = 2;
  s.BevorzugteMannschaft = 0;
  s.FreiwurfTreffer = {};
  t.P.Put(hf1, s);
  ASSERT_TRUE(aufl.HalbfinaleAufloesen(false, 1, true, id));
  EXPECT_EQ(id, a);
  ASSERT_TRUE(aufl.HalbfinaleAufloesen(false, 2, true, id));
  EXPECT_EQ(id, y);
  EXPECT_FALSE(aufl.HalbfinaleAufloesen(false, 3, true, id));
  EXPECT_FALSE(aufl.HalbfinaleAufloesen(true, 1, true, id));
  // An open semi-final resolves nothing.
  s.SpielStatus = ssOffen;
  t.P.Put(hf1, s);
  EXPECT_FALSE(aufl.HalbfinaleAufloesen(false, 1, true, id));
}

TEST(PlatzhalterAufloesen, GaesteNurWennSieInFolgerundenDuerfen) {
  TTurnier t;
  const int32_t gast = t.Team("Aaa Gast", 1, false, true);
  const int32_t b = t.Team("Biber"), c = t.Team("Condor");
  t.Jeder(rtGruppenspiele, {gast, b, c}, {{5, 0}, {5, 0}, {1, 0}});
  t.P.PlanEinstellungen[0].GastFolgerundenS = false;
  // The guest and its matches are out of the table: B beat C.
  EXPECT_EQ(t.Tabelle(pmGruppe, 1), (std::vector<int32_t>{b, c}));
  t.P.PlanEinstellungen[0].GastFolgerundenS = true;
  EXPECT_EQ(t.Tabelle(pmGruppe, 1), (std::vector<int32_t>{gast, b, c}));
  // A semi-final with a guest needs the same permission.
  const int hf = t.Spiel(rtHalbfinale, gast, b, 1, 0);
  (void)hf;
  TPlatzhalterAufloesung a(t.P, t.M);
  int32_t id = 0;
  EXPECT_TRUE(a.HalbfinaleAufloesen(false, 1, true, id));
  t.P.PlanEinstellungen[0].GastFolgerundenS = false;
  EXPECT_FALSE(a.HalbfinaleAufloesen(false, 1, true, id));
}

TEST(PlatzhalterAufloesen, ZwischenrundeErstVollstaendigOhnePlatzhalter) {
  TTurnier t;
  const int32_t a = t.Team("A", 1), b = t.Team("B", 1), c = t.Team("C", 2), d = t.Team("D", 2);
  t.Spiel(rtGruppenspiele, a, b, 1, 0);  // counts once both take part in the intermediate round
  t.Spiel(rtGruppenspiele, c, d, 1, 0);  // never: D does not take part
  t.Spiel(rtZwischenrunde, b, c, 0, 0);
  const int zr = t.Spiel(rtZwischenrunde, a, G(2, 1));
  bool voll = true;
  // B and C level without decisions, and a side still a placeholder: incomplete.
  EXPECT_EQ(t.Tabelle(pmZwischenrunde, 0, &voll), (std::vector<int32_t>{-1 - b, -1 - c}));
  EXPECT_FALSE(voll);
  EXPECT_EQ(t.Platz(pmZwischenrunde, 0, 1), -1);
  TSpielRec s = t.P.Get(zr);
  s.IdM2 = c;
  s.SpielStatus = ssGespielt;
  s.Tore[1] = 0;
  s.Tore[2] = 3;
  t.P.Put(zr, s);
  EXPECT_EQ(t.Tabelle(pmZwischenrunde, 0, &voll), (std::vector<int32_t>{c, a, b}));
  EXPECT_TRUE(voll);
  EXPECT_EQ(t.Platz(pmZwischenrunde, 0, 2), a);
  EXPECT_EQ(t.Platz(pmZwischenrunde, 0, 1, true), -1);  // no women's intermediate round
}

struct TMitFolgespielen : TVierer {
  int32_t E, F;
  int Platzierung, Halbfinale, Finale;
  TMitFolgespielen() {
    E = Team("Elch", 2);
    F = Team("Falke", 2);
    Spiel(rtGruppenspiele, E, F, 0, 2);
    Platzierung = Spiel(rtPlatzierung, G(1, 1), G(2, 2));
    Halbfinale = Spiel(rtHalbfinale, G(1, 2), G(2, 1));
    Finale = Spiel(rtFinale, PlatzhalterIdBilden(0, phHalbfinalSieger, 1), G(1, 4));
  }
};

TEST(PlatzhalterAktualisieren, ZaehlenAendertNichtsSchreibenSiehtFruehereErsetzungen) {
  TFakeMeldungen meldungen;
  TFakeSprecher sprecher;
  TMitFolgespielen t;
  const TSpieleListe vorher = t.P.GetListe();
  // Counting: the final's winner side cannot resolve before the semi-final is played.
  EXPECT_EQ(PlatzhalterAktualisieren(t.P, t.M, true, true), 4);
  EXPECT_EQ(t.P.GetListe(), vorher);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(sprecher.Gesprochen().empty());

  int geaendert = 0;
  TPlatzhalterFenster fenster;
  fenster.SpielplanGeaendert = [&] { ++geaendert; };
  EXPECT_EQ(PlatzhalterAktualisieren(t.P, t.M, false, true, fenster), 4);
  EXPECT_EQ(geaendert, 1);
  EXPECT_EQ(t.P.Get(t.Platzierung).IdM1, t.C);
  EXPECT_EQ(t.P.Get(t.Platzierung).IdM2, t.E);
  EXPECT_EQ(t.P.Get(t.Halbfinale).IdM1, t.B);
  EXPECT_EQ(t.P.Get(t.Halbfinale).IdM2, t.F);
  EXPECT_TRUE(t.P.Get(t.Halbfinale).TischprotokollNeuS);  // resolved open matches need new sheets
  EXPECT_TRUE(IstPlatzhalter(t.P.Get(t.Finale).IdM1));    // one side alone is never taken over
  EXPECT_EQ(t.P.Get(t.Finale).IdM2, vorher[t.Finale].IdM2);
  ASSERT_EQ(sprecher.Gesprochen().size(), 1u);
  EXPECT_EQ(sprecher.Gesprochen()[0], "Platzhalter aktualisiert. 4 Eintr\xC3\xA4ge ge\xC3\xA4ndert.");
  // No match-sheet menu yet: the short report is shown.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, sprecher.Gesprochen()[0]);

  // Playing the semi-final resolves the final; the later match sees the earlier write.
  TSpielRec hf = t.P.Get(t.Halbfinale);
  hf.SpielStatus = ssGespielt;
  hf.Tore[1] = 3;
  t.P.Put(t.Halbfinale, hf);
  TFakeFrageDialoge fragen;
  fragen.JaNein(true);
  bool menue = false;
  fenster.SpielprotokolleMenueZeigen = [&] { menue = true; };
  EXPECT_EQ(PlatzhalterAktualisieren(t.P, t.M, false, true, fenster), 2);
  EXPECT_EQ(t.P.Get(t.Finale).IdM1, t.B);
  EXPECT_EQ(t.P.Get(t.Finale).IdM2, t.D);
  ASSERT_EQ(fragen.Gestellt.size(), 1u);
  EXPECT_EQ(fragen.Gestellt[0].Titel, "Neue Turnierunterlagen");
  EXPECT_NE(fragen.Gestellt[0].Text.find("Ge\xC3\xA4nderte Eintr\xC3\xA4ge: 2\r\nNeu aufgel\xC3\xB6ste Spiele: 1"),
            std::string::npos);
  EXPECT_TRUE(menue);

  // Nothing left: told so.
  sprecher.Leeren();
  EXPECT_EQ(PlatzhalterAktualisieren(t.P, t.M, false, true, fenster), 0);
  EXPECT_EQ(sprecher.Gesprochen(), (std::vector<std::string>{"Keine Platzhalter konnten aktualisiert werden."}));
  EXPECT_EQ(meldungen.Meldungen.back().Text, "Keine Platzhalter konnten aktualisiert werden.");
  EXPECT_EQ(geaendert, 2);
}

TEST(PlatzhalterAktualisieren, AngebotFragtUndFuelltAufJa) {
  TFakeMeldungen meldungen;
  TFakeSprecher sprecher;
  TFakeFrageDialoge fragen;
  TMitFolgespielen t;
  const TSpieleListe vorher = t.P.GetListe();
  fragen.JaNein(false);
  EXPECT_EQ(PlatzhalterAusfuellenAnbieten(t.P, t.M), 0);
  EXPECT_EQ(t.P.GetListe(), vorher);
  ASSERT_EQ(fragen.Gestellt.size(), 1u);
  EXPECT_EQ(fragen.Gestellt[0].Titel, "Platzhalter ausf\xC3\xBCllen");
  fragen.JaNein(true);
  EXPECT_EQ(PlatzhalterAusfuellenAnbieten(t.P, t.M), 4);
  EXPECT_EQ(t.P.Get(t.Platzierung).IdM1, t.C);
  EXPECT_EQ(sprecher.Gesprochen().size(), 1u);
  // Nothing to fill: no question.
  EXPECT_EQ(PlatzhalterAusfuellenAnbieten(t.P, t.M), 0);
  EXPECT_EQ(fragen.Gestellt.size(), 2u);
}

}  // namespace
