// The schedule window's state without a display: changed or not, Apply, Save, Close, tabs, the
// settings tab's commands and schedule creation; and the window's layout arithmetic.
#include "schedule/SpielplanFormC.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "schedule/SpielplanLayoutC.h"
#include "schedule/SpielplanTexteC.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/fakes/Sprecher.h"
#include "tests/model/SpielplanTestDaten.h"

namespace {

struct TMerkAnsicht : ISpielplanAnsicht {
  int Gezeigt = 0, NeuGezeigt = 0;
  std::vector<int> Seiten;
  TStammdatenAenderung Antwort = TStammdatenAenderung::Keine;
  std::function<void()> BeimBearbeiten;
  void EinstellungenZeigen() override { ++Gezeigt; }
  void SpielplanNeuZeigen() override { ++NeuGezeigt; }
  void SeiteZeigen(int nr) override { Seiten.push_back(nr); }
  TStammdatenAenderung StammdatenBearbeiten(bool) override {
    if (BeimBearbeiten) BeimBearbeiten();
    return Antwort;
  }
};

// Men and women, four teams each, two halls: points round, semi-finals, final, third place.
struct Fenster : ::testing::Test {
  TDaten Turnier;
  TMerkAnsicht Ansicht;
  TSpielplanFensterC Z{Turnier, Ansicht};
  TFakeMeldungen Meldungen;
  TFakeFrageDialoge Fragen;
  TFesterZufall Zufall;

  void Aufbauen(bool mitSpielplanS) {
    TTestTurnier t;
    t.Teams(4, false);
    t.Teams(4, true);
    t.Halle(hvGemeinsam);
    t.Halle(hvGemeinsam);
    for (bool damen : {false, true}) {
      TEinstellungen e;
      e.Finaltyp = ftHalbfinale;
      t.Setzen(damen, e);
    }
    if (mitSpielplanS) EXPECT_TRUE(t.Erstellen());
    Turnier.Hallen.Assign(t.Hallen);
    Turnier.Mannschaften.Assign(t.Mannschaften);
    Turnier.Spielplan.Assign(t.Plan);
    Z.Spielplan.Assign(Turnier.Spielplan);
  }
  // Index of the first match of a round of a category.
  int Erstes(TRundentyp r, bool damenS) const {
    for (int i = 0; i < Z.Spielplan.Count(); ++i)
      if (Z.Spielplan.Get(i).Runde == r && SpielDamenS(Z.Spielplan.Get(i), Turnier.Mannschaften) == damenS) return i;
    return -1;
  }
  // A semi-final of the men with real teams and a result.
  void HalbfinaleAusfuellen() {
    const int i = Erstes(rtHalbfinale, false);
    TSpielRec s = Z.Spielplan.Get(i);
    s.IdM1 = 0;
    s.IdM2 = 1;
    s.SpielStatus = ssGespielt;
    s.Tore[1] = 2;
    Z.Spielplan.Put(i, s);
  }
  void Ergebnis(int i) {
    TSpielRec s = Z.Spielplan.Get(i);
    s.SpielStatus = ssGespielt;
    s.Tore[1] = 3;
    s.Spielertore[1].push_back({-1, 3, 0, 0, 0, 0});
    Z.Spielplan.Put(i, s);
  }
};

TEST_F(Fenster, GeaendertNachJederArtVonAenderungUndNichtOhne) {
  Aufbauen(true);
  // Settings that a file holds out of range count as their normal form: opening asks nothing.
  Turnier.Spielplan.AktEinstellungen[0].Spieltyp = static_cast<TSpieltyp>(5);
  Turnier.Spielplan.PunkteSieg = 7;
  Z.Spielplan.Assign(Turnier.Spielplan);
  EXPECT_EQ(Z.Zeigen(0), SeiteSpielplan);
  EXPECT_FALSE(Z.Geaendert());
  EXPECT_FALSE(Z.SpeichernAktiv());
  EXPECT_TRUE(Z.SchliessenErlaubt());
  EXPECT_TRUE(Meldungen.Fragen.empty());

  // Each kind of change: a setting only shown in the controls, a setting stored, a match.
  const std::vector<std::function<void()>> aenderungen = {
      [&] { Z.Anzeige.E.Minuten = 25; },
      [&] { Z.Anzeige.PunkteSieg = 3; },
      [&] { Z.Anzeige.Turniertage = 2; },
      [&] { Z.Spielplan.FinalspieleZusammenhaltenS = true; },
      [&] { Ergebnis(0); },
      [&] { Z.Spielplan.SetTabellenEntscheidung(0, false, 0, 1, 1); },
  };
  for (std::size_t k = 0; k < aenderungen.size(); ++k) {
    Z.Spielplan.Assign(Turnier.Spielplan);
    Z.SetEinstellungen(0);
    ASSERT_FALSE(Z.Geaendert()) << k;
    aenderungen[k]();
    EXPECT_TRUE(Z.Geaendert()) << k;
    EXPECT_TRUE(Z.SpeichernAktiv()) << k;
  }
  // Changed back by hand counts as unchanged.
  Z.Spielplan.Assign(Turnier.Spielplan);
  Z.SetEinstellungen(0);
  Z.Anzeige.E.Minuten = 25;
  Z.Anzeige.E.Minuten = Turnier.Spielplan.AktEinstellungen[0].Minuten;
  EXPECT_FALSE(Z.Geaendert());
}

TEST_F(Fenster, EinstellungenAllein_UebernehmenSpeichernSchliessen) {
  Aufbauen(false);
  EXPECT_EQ(Z.Zeigen(0), SeiteEinstellungen);
  EXPECT_FALSE(Z.Geaendert());
  Z.Anzeige.E.Minuten = 12;
  Z.Anzeige.PunkteSieg = 3;
  ASSERT_TRUE(Z.Geaendert());

  // Apply copies the working copy with the shown settings; Save applies and calls back once.
  int gespeichert = 0;
  Z.OnSofortSpeichern = [&] {
    ++gespeichert;
    EXPECT_EQ(Turnier.Spielplan.AktEinstellungen[0].Minuten, 12);
    Turnier.SpeichernS = false;
  };
  Z.Speichern();
  EXPECT_EQ(gespeichert, 1);
  EXPECT_EQ(Turnier.Spielplan.PunkteSieg, 3);
  EXPECT_FALSE(Z.Geaendert());
  EXPECT_FALSE(Z.SpeichernAktiv());
  // Apply without a change leaves the modified flag alone.
  Z.Uebernehmen();
  EXPECT_FALSE(Turnier.SpeichernS);

  // Closing with a change: Cancel stays, No discards, Yes applies.
  Z.Anzeige.E.Minuten = 14;
  Meldungen.FrageAntworten = {TFrageErgebnis::Abbrechen, TFrageErgebnis::Nein, TFrageErgebnis::Ja};
  EXPECT_FALSE(Z.SchliessenErlaubt());
  EXPECT_EQ(Turnier.Spielplan.AktEinstellungen[0].Minuten, 12);
  EXPECT_TRUE(Z.SchliessenErlaubt());
  EXPECT_EQ(Turnier.Spielplan.AktEinstellungen[0].Minuten, 12);
  EXPECT_TRUE(Z.SchliessenErlaubt());
  EXPECT_EQ(Turnier.Spielplan.AktEinstellungen[0].Minuten, 14);
  EXPECT_TRUE(Turnier.SpeichernS);
  EXPECT_EQ(Meldungen.Fragen.size(), 3u);
}

TEST_F(Fenster, SeitenStartSprungUndSichtbarkeit) {
  Aufbauen(false);
  for (int start : {1, 3, 4, 0, 9}) EXPECT_EQ(Z.Zeigen(start), SeiteEinstellungen) << start;
  EXPECT_EQ(Z.Zeigen(2), SeiteSpielplan);
  EXPECT_EQ(Z.SprungZiel(true), SeiteSpielplan);  // no tab 3: stays
  Z.SeiteGewechselt(SeiteSpielplan);
  EXPECT_EQ(Z.SprungZiel(true), SeiteSpielplan);
  EXPECT_EQ(Z.SprungZiel(false), SeiteEinstellungen);

  Aufbauen(true);
  EXPECT_EQ(Z.Zeigen(0), SeiteSpielplan);
  EXPECT_EQ(Z.Zeigen(4), SeiteTorschuetzen);
  EXPECT_EQ(Z.SprungZiel(true), SeiteTorschuetzen);  // no wrap
  EXPECT_EQ(Z.SprungZiel(false), SeiteRangliste);
  EXPECT_EQ(TSpielplanFensterC::HilfeThema(1), 12);
  EXPECT_EQ(TSpielplanFensterC::HilfeThema(4), 15);

  // Deleting the schedule hides tabs 3 and 4; the active scorer tab falls back to the settings.
  Z.LetzteT3MannschaftId = 4;
  Fragen.JaNein(true);
  Z.SpielplanLoeschen();
  EXPECT_FALSE(Z.SeiteSichtbar(SeiteRangliste));
  EXPECT_EQ(Z.AktiveSeite(), SeiteEinstellungen);
  EXPECT_EQ(Z.LetzteT3MannschaftId, -1);
}

TEST_F(Fenster, FragenNurMitSpielenOderEntscheidungen) {
  Aufbauen(false);
  Z.Zeigen(1);
  // No schedule: structure, day end and finals change without a question; each is stored at once.
  Z.Anzeige.E.Spieltyp = stMeisterschaft;
  Z.Anzeige.E.GruppenS = true;
  EXPECT_TRUE(Z.StrukturAendern());
  EXPECT_EQ(Z.Spielplan.PlanEinstellungen[0].Spieltyp, stMeisterschaft);
  Z.Anzeige.E.Spieltyp = stEinfach;
  EXPECT_TRUE(Z.StrukturAendern());
  EXPECT_FALSE(Z.Spielplan.PlanEinstellungen[0].GruppenS);  // cleared with the mode, in both
  EXPECT_FALSE(Z.Spielplan.AktEinstellungen[0].GruppenS);
  Z.Anzeige.Turniertage = 3;
  EXPECT_TRUE(Z.TagesendeOderTageAendern());
  EXPECT_EQ(Z.Spielplan.TurniertageAnzahl, 3);
  EXPECT_TRUE(Fragen.Gestellt.empty());
  Z.SpielplandatenLeeren();
  Z.SpielplanLoeschen();
  EXPECT_TRUE(Fragen.Gestellt.empty());

  // A stored decision alone is enough for the question; refused, every control shows the stored
  // settings again, also those the user changed besides the refused one.
  Z.Spielplan.SetTabellenEntscheidung(300, false, 0, 1, 1);
  Z.SetEinstellungen(0);
  const TEinstellungenAnzeige gespeichert = Z.Anzeige;
  const int gezeigt = Ansicht.Gezeigt;
  Z.Anzeige.E.Finaltyp = ftKein;
  Z.Anzeige.E.Minuten = 17;
  Z.Anzeige.PunkteSieg = 3;
  Fragen.JaNein(false);
  EXPECT_FALSE(Z.StrukturAendern());
  EXPECT_EQ(Fragen.Gestellt.back().Art, mdaEinstellungenAendern);
  EXPECT_EQ(Z.Anzeige, gespeichert);
  EXPECT_GT(Ansicht.Gezeigt, gezeigt);
  // Match length alone never asks; a day end within one second neither.
  const std::size_t vorher = Fragen.Gestellt.size();
  Z.Anzeige.E.Ende = Z.Spielplan.AktEinstellungen[0].Ende + 0.5 / 86400.0;
  EXPECT_FALSE(Z.TagesendeOderTageAendern());
  EXPECT_EQ(Fragen.Gestellt.size(), vorher);
  // A refused day count keeps the old count, and the controls show the stored settings again.
  Z.Anzeige.Turniertage = 5;
  Z.Anzeige.E.Minuten = 17;
  Fragen.JaNein(false);
  EXPECT_FALSE(Z.TagesendeOderTageAendern());
  EXPECT_EQ(Z.Spielplan.TurniertageAnzahl, 3);
  EXPECT_EQ(Z.Anzeige, gespeichert);
}

TEST_F(Fenster, PunkteJeSiegMitAusgefuelltenFolgerunden) {
  // Without filled follow-up rounds the value is taken without a question.
  Aufbauen(true);
  Z.Zeigen(1);
  Z.Anzeige.PunkteSieg = 3;
  EXPECT_TRUE(Z.PunkteSiegAendern());
  EXPECT_EQ(Z.Spielplan.PunkteSieg, 3);
  EXPECT_TRUE(Fragen.Gestellt.empty());

  struct TFall {
    TFolgerundenAntwort Antwort;
    bool HallenWegS;    // the reset cannot be done
    bool WeiterS;       // after a failed reset: go on without it
    int32_t Punkte;     // afterwards
    bool ZurueckS;      // the semi-final is back on its placeholders
  };
  const std::vector<TFall> faelle = {
      {faZuruecksetzen, false, false, 2, true}, {faBehalten, false, false, 2, false},
      {faAbbrechen, false, false, 3, false},    {faZuruecksetzen, true, true, 2, false},
      {faZuruecksetzen, true, false, 3, false},
  };
  for (const auto& f : faelle) {
    Aufbauen(true);
    Z.Spielplan.PunkteSieg = 3;
    HalbfinaleAusfuellen();
    Z.Zeigen(1);
    THallen hallen;
    hallen.Assign(Turnier.Hallen);
    if (f.HallenWegS) Turnier.Hallen.Clear();
    const TSpieleListe vorher = Z.Spielplan.GetListe();
    Fragen.Gestellt.clear();
    Fragen.Folgerunden(f.Antwort);
    Meldungen.Fragen.clear();
    if (f.HallenWegS) Meldungen.FrageAntworten = {f.WeiterS ? TFrageErgebnis::Ja : TFrageErgebnis::Nein};
    Z.Anzeige.PunkteSieg = 2;
    Z.PunkteSiegAendern();
    ASSERT_EQ(Fragen.Gestellt.size(), 1u);
    EXPECT_EQ(Fragen.Gestellt[0].Art, mdaFolgerunden);
    EXPECT_NE(Fragen.Gestellt[0].Text.find("Halbfinale"), std::string::npos);
    EXPECT_EQ(Meldungen.Fragen.size(), f.HallenWegS ? 1u : 0u);
    EXPECT_EQ(Z.Spielplan.PunkteSieg, f.Punkte) << f.Antwort;
    EXPECT_EQ(Z.Anzeige.PunkteSieg, f.Punkte);
    const TSpielRec hf = Z.Spielplan.Get(Erstes(rtHalbfinale, false));
    EXPECT_EQ(hf.IdM1 < 0, f.ZurueckS);
    EXPECT_EQ(hf.SpielStatus == ssOffen, f.ZurueckS);
    if (!f.ZurueckS) EXPECT_EQ(Z.Spielplan.GetListe(), vorher);
    Turnier.Hallen.Assign(hallen);
  }
}

// A reset that cannot be done for one category (no hall for the men) still resets the other when the
// user goes on without it; cancelled, neither changes.
TEST_F(Fenster, PunkteJeSiegSetztDieAndereKategorieAuchZurueck) {
  for (const bool weiterS : {true, false}) {
    Aufbauen(true);
    Z.Spielplan.PunkteSieg = 3;
    HalbfinaleAusfuellen();
    const int hfD = Erstes(rtHalbfinale, true);
    TSpielRec s = Z.Spielplan.Get(hfD);
    s.IdM1 = 4;
    s.IdM2 = 5;
    s.SpielStatus = ssGespielt;
    Z.Spielplan.Put(hfD, s);
    Z.Zeigen(1);
    Turnier.Hallen.Clear();
    Turnier.Hallen.Add({7, "Damenhalle", hvDamen, hfKein});
    const TSpieleListe vorher = Z.Spielplan.GetListe();
    Fragen.Folgerunden(faZuruecksetzen);
    Meldungen.Fragen.clear();
    Meldungen.FrageAntworten = {weiterS ? TFrageErgebnis::Ja : TFrageErgebnis::Nein};
    Z.Anzeige.PunkteSieg = 2;
    EXPECT_EQ(Z.PunkteSiegAendern(), weiterS);
    EXPECT_EQ(Meldungen.Fragen.size(), 1u);
    EXPECT_EQ(Z.Spielplan.PunkteSieg, weiterS ? 2 : 3);
    const TSpielRec herren = Z.Spielplan.Get(Erstes(rtHalbfinale, false));
    EXPECT_EQ(herren.IdM1, 0) << weiterS;
    EXPECT_EQ(herren.SpielStatus, ssGespielt) << weiterS;
    const TSpielRec damen = Z.Spielplan.Get(hfD);
    EXPECT_EQ(damen.IdM1 < 0, weiterS);
    EXPECT_EQ(damen.SpielStatus == ssOffen, weiterS);
    if (!weiterS) EXPECT_EQ(Z.Spielplan.GetListe(), vorher);
  }
}

TEST_F(Fenster, SpielplandatenLeerenUndSpielplanLoeschen) {
  TFakeSprecher sprecher;
  Aufbauen(true);
  Z.Zeigen(0);
  Ergebnis(Erstes(rtPunkterunde, false));
  HalbfinaleAusfuellen();
  Z.Spielplan.SetTabellenEntscheidung(300, true, 4, 5, 5);
  const int anzahl = Z.Spielplan.Count();
  Fragen.JaNein(false);
  Z.SpielplandatenLeeren();
  EXPECT_EQ(Z.Spielplan.TabellenEntscheidungenCount(), 1);
  Fragen.JaNein(true);
  Z.SpielplandatenLeeren();
  EXPECT_EQ(Z.Spielplan.Count(), anzahl);
  for (const auto& s : Z.Spielplan.GetListe()) {
    EXPECT_EQ(s.SpielStatus, ssOffen);
    EXPECT_TRUE(s.Spielertore[1].empty());
  }
  EXPECT_LT(Z.Spielplan.Get(Erstes(rtHalbfinale, false)).IdM1, 0);
  EXPECT_EQ(Z.Spielplan.TabellenEntscheidungenCount(), 0);
  EXPECT_TRUE(Z.SeiteSichtbar(SeiteRangliste));
  EXPECT_EQ(sprecher.Gesprochen().back(), "Spielplandaten geleert.");

  // Clearing with a reset that cannot be done: the user cancels and nothing changes.
  Ergebnis(0);
  const TSpieleListe vorher = Z.Spielplan.GetListe();
  Turnier.Hallen.Clear();
  Fragen.JaNein(true);
  Meldungen.FrageAntworten = {TFrageErgebnis::Nein};
  Z.SpielplandatenLeeren();
  EXPECT_EQ(Z.Spielplan.GetListe(), vorher);

  Z.Spielplan.TurniertageAnzahl = 2;
  Z.SetEinstellungen(0);
  Z.Anzeige.E.Minuten = 22;
  Fragen.JaNein(true);
  Z.SpielplanLoeschen();
  EXPECT_EQ(Z.Spielplan.Count(), 0);
  EXPECT_EQ(Z.Spielplan.TurniertageAnzahl, 2);
  EXPECT_EQ(Z.Spielplan.PlanEinstellungen, Z.Spielplan.AktEinstellungen);
  EXPECT_EQ(Z.Spielplan.AktEinstellungen[0].Minuten, 22);
  EXPECT_EQ(sprecher.Gesprochen().back(), "Spielplan gel\xC3\xB6scht.");
  EXPECT_TRUE(Z.Geaendert());
}

TEST_F(Fenster, ErstellenPruefungenUndFragen) {
  // No hall: the halls question; yes opens the halls window.
  Aufbauen(false);
  Turnier.Hallen.Clear();
  Z.Zeigen(1);
  Fragen.JaNein(true);
  int bearbeitet = 0;
  Ansicht.BeimBearbeiten = [&] { ++bearbeitet; };
  EXPECT_FALSE(Z.SpielplanErstellen());
  EXPECT_EQ(Fragen.Gestellt.back().Art, mdaHallenBearbeiten);
  EXPECT_EQ(bearbeitet, 1);

  // Two women's teams: the teams question; men alone are enough.
  Aufbauen(false);
  Turnier.Mannschaften.Delete(Turnier.Mannschaften.FindIndex(7));
  Turnier.Mannschaften.Delete(Turnier.Mannschaften.FindIndex(6));
  Fragen.JaNein(false);
  EXPECT_FALSE(Z.SpielplanErstellen());
  EXPECT_EQ(Fragen.Gestellt.back().Art, mdaMannschaftenBearbeiten);
  Turnier.Mannschaften.Delete(Turnier.Mannschaften.FindIndex(5));
  Turnier.Mannschaften.Delete(Turnier.Mannschaften.FindIndex(4));
  const std::size_t vorher = Fragen.Gestellt.size();
  Ansicht.Seiten.clear();
  EXPECT_TRUE(Z.SpielplanErstellen());
  EXPECT_EQ(Fragen.Gestellt.size(), vorher);
  EXPECT_GT(Z.Spielplan.Count(), 0);
  EXPECT_EQ(Ansicht.Seiten, std::vector<int>{SeiteSpielplan});
  EXPECT_EQ(Z.AktiverSpieltag(), 1);
  // Creating again asks first; no keeps the schedule.
  const TSpieleListe alt = Z.Spielplan.GetListe();
  Fragen.JaNein(false);
  EXPECT_FALSE(Z.SpielplanErstellen());
  EXPECT_EQ(Fragen.Gestellt.back().Art, mdaSpielplanNeuErstellen);
  EXPECT_EQ(Z.Spielplan.GetListe(), alt);
}

TEST_F(Fenster, TagesendeAnpassenNurFuerDieKategorieDieEsBraucht) {
  Aufbauen(false);
  Z.Zeigen(1);
  // The women's day ends early; the men's is wide.
  Z.Spielplan.AktEinstellungen[1].Ende = 8.5 / 24.0;
  const TDateTime herrenEnde = Z.Spielplan.AktEinstellungen[0].Ende;
  Meldungen.FrageAntworten = {TFrageErgebnis::Ja};
  ASSERT_TRUE(Z.SpielplanErstellen());
  ASSERT_EQ(Meldungen.Fragen.size(), 1u);
  EXPECT_NE(Meldungen.Fragen[0].find("Damen: von 08:30 auf"), std::string::npos);
  EXPECT_EQ(Meldungen.Fragen[0].find("Herren"), std::string::npos);
  EXPECT_GT(Z.Spielplan.AktEinstellungen[1].Ende, 8.5 / 24.0);
  EXPECT_EQ(Z.Spielplan.PlanEinstellungen[1].Ende, Z.Spielplan.AktEinstellungen[1].Ende);
  EXPECT_EQ(Z.Spielplan.AktEinstellungen[0].Ende, herrenEnde);
  // Every women's match ends by the new day end.
  for (const auto& s : Z.Spielplan.GetListe())
    if (SpielDamenS(s, Turnier.Mannschaften))
      EXPECT_LE(TagesminutenAusZeit(s.Zeit) + 20, TagesminutenAusZeit(Z.Spielplan.AktEinstellungen[1].Ende));

  // With two days no end is offered: the engine's message, nothing changes.
  Aufbauen(false);
  Z.Spielplan.TurniertageAnzahl = 2;
  Z.Zeigen(1);
  Z.Spielplan.AktEinstellungen[1].Ende = 8.5 / 24.0;
  Meldungen.Fragen.clear();
  EXPECT_FALSE(Z.SpielplanErstellen());
  EXPECT_TRUE(Meldungen.Fragen.empty());
  EXPECT_EQ(Z.Spielplan.Count(), 0);
  EXPECT_FALSE(Meldungen.Meldungen.empty());
}

TEST_F(Fenster, HallenUndMannschaftenNachDemSchutz) {
  Aufbauen(true);
  Z.Zeigen(0);
  Z.Anzeige.E.Minuten = 25;
  Z.LetzteT2SpielId = 3;
  // Refused or unchanged: nothing is reloaded.
  Z.StammdatenBearbeiten(false);
  EXPECT_EQ(Ansicht.NeuGezeigt, 0);
  EXPECT_EQ(Z.LetzteT2SpielId, 3);
  // The protection deleted the matches: the tournament took the emptied working copy at once,
  // so the window holds no change, and tabs 3 and 4 are gone.
  Ansicht.Antwort = TStammdatenAenderung::SpieleGeloescht;
  Ansicht.BeimBearbeiten = [&] {
    EXPECT_EQ(Z.Spielplan.AktEinstellungen[0].Minuten, 25);  // stored before the window opened
    Z.Spielplan.Assign([&] {
      TSpielplan p;
      p.Assign(Z.Spielplan);
      while (p.Count() > 0) p.Delete(0);
      return std::move(p);
    }());
    Turnier.Spielplan.Assign(Z.Spielplan);
  };
  Z.StammdatenBearbeiten(false);
  EXPECT_EQ(Ansicht.NeuGezeigt, 1);
  EXPECT_EQ(Z.LetzteT2SpielId, -1);
  EXPECT_FALSE(Z.Geaendert());
  EXPECT_FALSE(Z.SeiteSichtbar(SeiteTorschuetzen));
}

TEST_F(Fenster, SpieltageUndFinalspieleZusammen) {
  TFakeSprecher sprecher;
  Aufbauen(false);
  for (auto [ein, aus] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {1, 1}, {9, 9}, {12, 9}})
    EXPECT_EQ(TurniertageBegrenzen(ein), aus);
  Z.Zeigen(1);
  EXPECT_FALSE(Z.VorherigerTagMoeglich());
  EXPECT_FALSE(Z.NaechsterTagMoeglich());
  Z.Anzeige.Turniertage = 3;
  Z.TagesendeOderTageAendern();
  EXPECT_FALSE(Z.VorherigerTagMoeglich());
  EXPECT_TRUE(Z.NaechsterTagMoeglich());
  Z.AktiverSpieltagSetzen(7, true);
  EXPECT_EQ(Z.AktiverSpieltag(), 3);
  EXPECT_EQ(sprecher.Gesprochen().back(), "Tag 3");
  Z.Anzeige.Turniertage = 2;
  Z.TagesendeOderTageAendern();
  EXPECT_EQ(Z.AktiverSpieltag(), 2);

  // Finals kept together only when both categories have finals; otherwise cleared.
  Z.Anzeige.FinalspieleZusammenhaltenS = true;
  EXPECT_TRUE(Z.FinalspieleAendern(true));
  EXPECT_TRUE(Z.Spielplan.FinalspieleZusammenhaltenS);
  Z.Anzeige.E.Finaltyp = ftKein;
  EXPECT_FALSE(Z.FinalspieleMoeglich());
  Z.StrukturAendern();
  EXPECT_FALSE(Z.Spielplan.FinalspieleZusammenhaltenS);
  EXPECT_FALSE(Z.Anzeige.FinalspieleZusammenhaltenS);
}

TEST(SpielplanLayout, ReihenBeiSchmalenFensternUndNieNegativ) {
  TEinstellungenMasse m;
  m.Breite = 900;
  m.Hoehe = 500;
  m.EditHoehe = m.CheckHoehe = 24;
  m.KnopfHoehe = 28;
  m.KategorieBreite = 120;
  m.KategorieHoehe = m.ModusHoehe = m.FinaleHoehe = 110;
  m.ModusBreite = m.FinaleBreite = 200;
  m.ErstellenKnopf = m.LeerenKnopf = m.LoeschenKnopf = m.StatusKnopf = 150;
  const TEinstellungenLayout breit = EinstellungenAnordnen(m);
  EXPECT_FALSE(breit.ZweiZeilenS);
  EXPECT_EQ(breit.Erstellen.Oben, breit.Status.Oben);
  EXPECT_EQ(breit.Erstellen.Breite, 187);  // largest + 25 %
  EXPECT_EQ(breit.Erstellen.Hoehe, 42);    // + 50 %
  EXPECT_EQ(breit.Status.Unten(), 490);
  EXPECT_EQ(breit.Kategorie.Breite, 135);  // 15 % of the width beats the measure
  m.KategorieBreite = 300;                 // a large font
  m.Breite = 600;
  const TEinstellungenLayout schmal = EinstellungenAnordnen(m);
  EXPECT_TRUE(schmal.ZweiZeilenS);
  EXPECT_EQ(schmal.Kategorie.Breite, 300);
  EXPECT_EQ(schmal.Loeschen.Oben, schmal.Erstellen.Unten() + 10);
  // The row of days, start, end and match length: one row where it fits, else two, each inside the page.
  m.TageLabel = m.StartLabel = m.EndeLabel = m.MinutenLabel = 100;
  m.ZahlBreite = 60;
  m.PickerBreite = 120;
  m.Breite = 1000;
  const TEinstellungenLayout eineReihe = EinstellungenAnordnen(m);
  EXPECT_FALSE(eineReihe.ZweiReihenS);
  EXPECT_EQ(eineReihe.Minuten.Oben, eineReihe.Tage.Oben);
  EXPECT_EQ(eineReihe.Punkte.Oben, eineReihe.Tage.Unten() + 10);
  m.Breite = 800;
  const TEinstellungenLayout zweiReihen = EinstellungenAnordnen(m);
  EXPECT_TRUE(zweiReihen.ZweiReihenS);
  EXPECT_EQ(zweiReihen.Ende.Oben, zweiReihen.Start.Unten() + 10);
  EXPECT_EQ(zweiReihen.EndeLabel.Links, (800 - (100 + 5 + 120 + 10 + 100 + 5 + 60)) / 2);
  EXPECT_EQ(zweiReihen.Punkte.Oben, zweiReihen.Minuten.Unten() + 10);
  for (const TRechteck* r : {&zweiReihen.Tage, &zweiReihen.Start, &zweiReihen.Ende, &zweiReihen.Minuten})
    EXPECT_LE(r->Rechts(), 790);

  TSpielplanTabMasse t;
  t.Breite = 300;
  t.Hoehe = 200;
  t.KnopfHoehe = 28;
  t.HallenAnzahl = 3;
  t.ListeSichtbar = {true, true, true, false};
  t.KnopfBreiten = {100, 100, 180, 150};
  const TSpielplanTabLayout l = SpielplanTabAnordnen(t);
  EXPECT_EQ(l.KnopfZeilen, 4);
  EXPECT_TRUE(l.HallenBoxenSichtbarS);
  t.HallenAnzahl = 1;
  EXPECT_FALSE(SpielplanTabAnordnen(t).HallenBoxenSichtbarS);

  // A window far too small for anything: no width or height below 0.
  TRahmenMasse r{40, 30, 28, {100, 100, 100, 100}};
  for (const auto& k : RahmenAnordnen(r).Knoepfe) EXPECT_GE(k.Breite, 0);
  EXPECT_GE(RahmenAnordnen(r).Seiten.Hoehe, 0);
  m.Breite = m.Hoehe = 5;
  const TEinstellungenLayout winzig = EinstellungenAnordnen(m);
  for (const TRechteck* x : {&winzig.Kategorie, &winzig.Finalspiele, &winzig.Gast, &winzig.Erstellen, &winzig.Tage})
    EXPECT_TRUE(x->Breite >= 0 && x->Hoehe >= 0);
  // ...and no check box narrower than its own width: the toolkit cannot draw it smaller.
  EXPECT_EQ(winzig.Finalspiele.Breite, m.FinalspieleBreite);
  EXPECT_EQ(winzig.Gast.Breite, m.GastBreite);
  EXPECT_GE(winzig.Cb2.Breite, m.Cb2Breite);
  EXPECT_GE(winzig.Cb3.Breite, m.Cb3Breite);
  EXPECT_GE(winzig.Cb1.Breite, m.Cb1Breite);
  t.Breite = t.Hoehe = 5;
  t.HallenAnzahl = 4;
  t.ListeSichtbar = {true, true, true, true};
  for (const auto& x : SpielplanTabAnordnen(t).Listen) EXPECT_TRUE(x.Breite >= 0 && x.Hoehe >= 0);
}

// At a large font the settings tab stands its groups one below the other, breaks the row of days
// and times into a row per pair and its large buttons into a row each, and ends below its content
// however low the page: no two controls that show together overlap, none reaches beyond the width
// it needs. Legs and championship options never show together.
TEST(SpielplanLayout, EinstellungenBeiGrosserSchriftUntereinander) {
  TEinstellungenMasse m;
  m.Breite = 700;
  m.Hoehe = 400;
  m.EditHoehe = m.CheckHoehe = 64;
  m.KnopfHoehe = 68;
  m.KategorieBreite = 300;
  m.KategorieHoehe = m.ModusHoehe = m.FinaleHoehe = 264;
  m.ModusBreite = 650;
  m.FinaleBreite = 450;
  m.Cb1Breite = 400;
  m.Cb2Breite = 420;
  m.Cb3Breite = 680;
  m.FinalspieleBreite = m.GastBreite = 680;
  m.TageLabel = m.StartLabel = m.EndeLabel = m.MinutenLabel = m.DurchgaengeLabel = m.PunkteLabel = 300;
  m.ZahlBreite = 170;
  m.PickerBreite = 290;
  m.PunkteBreite = 320;
  m.HallenKnopf = m.MannschaftenKnopf = 240;
  m.ErstellenKnopf = m.LeerenKnopf = m.LoeschenKnopf = m.StatusKnopf = 500;
  const TEinstellungenLayout l = EinstellungenAnordnen(m);
  EXPECT_TRUE(l.UntereinanderS);
  EXPECT_TRUE(l.ZweiZeilenS);
  const std::vector<const TRechteck*> immer = {
      &l.Kategorie, &l.Modus, &l.Finale, &l.TageLabel, &l.Tage, &l.StartLabel, &l.Start, &l.EndeLabel, &l.Ende,
      &l.MinutenLabel, &l.Minuten, &l.PunkteLabel, &l.Punkte, &l.Finalspiele, &l.Gast, &l.Hallen, &l.Mannschaften,
      &l.Erstellen, &l.Leeren, &l.Loeschen, &l.Status};
  const auto ueberlappen = [](const TRechteck& a, const TRechteck& b) {
    return a.Links < b.Rechts() && b.Links < a.Rechts() && a.Oben < b.Unten() && b.Oben < a.Unten();
  };
  for (const auto& gruppe : {std::vector<const TRechteck*>{&l.DurchgaengeLabel, &l.Durchgaenge},
                             std::vector<const TRechteck*>{&l.Cb1, &l.Cb2, &l.Cb3}}) {
    std::vector<const TRechteck*> alle = immer;
    alle.insert(alle.end(), gruppe.begin(), gruppe.end());
    for (std::size_t i = 0; i < alle.size(); ++i) {
      EXPECT_LE(alle[i]->Rechts(), std::max(m.Breite - 10, 10 + alle[i]->Breite)) << i;
      for (std::size_t j = i + 1; j < alle.size(); ++j) EXPECT_FALSE(ueberlappen(*alle[i], *alle[j])) << i << " " << j;
    }
  }
  EXPECT_EQ(l.Leeren.Oben, l.Erstellen.Unten() + 10);
  EXPECT_EQ(l.Finale.Oben, l.Cb3.Unten() + 10);
  EXPECT_EQ(l.Tage.Unten() + 10, l.Start.Oben);
  // Stacked, the controls start at the left margin, where the view of the scrolling tab starts.
  for (const TRechteck* r : {&l.Kategorie, &l.Modus, &l.Finale, &l.TageLabel, &l.PunkteLabel, &l.Finalspiele, &l.Gast})
    EXPECT_EQ(r->Links, 10);
}

// A narrow tab (a large font) puts the hall boxes in pairs or one per row, keeps each list at its
// least height and the buttons below the last list: nothing overlaps, the tab scrolls instead.
TEST(SpielplanLayout, SchmalerSpielplanTabStapeltHallenUndListen) {
  TSpielplanTabMasse t;
  t.Hoehe = 500;
  t.CheckHoehe = t.LabelHoehe = 64;
  t.KnopfHoehe = 68;
  t.Cb1Breite = 500;
  t.HallenAnzahl = 4;
  t.ListeSichtbar = {true, true, true, true};
  t.ListeMindesthoehe = 150;
  t.KnopfBreiten = {300, 300, 600, 400};
  for (const auto& [breite, jeZeile] : std::vector<std::pair<int, int>>{{2050, 4}, {1030, 2}, {700, 1}}) {
    SCOPED_TRACE(breite);
    t.Breite = breite;
    const TSpielplanTabLayout l = SpielplanTabAnordnen(t);
    EXPECT_EQ(l.HallenBoxen[jeZeile % 4].Oben, jeZeile == 4 ? l.HallenBoxen[0].Oben : l.HallenBoxen[0].Unten() + 10);
    std::vector<TRechteck> alle(l.HallenBoxen.begin(), l.HallenBoxen.end());
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(l.Listen[i].Hoehe, 150);
      alle.push_back(l.HallenLabels[i]);
      alle.push_back(l.Listen[i]);
    }
    alle.insert(alle.end(), l.Knoepfe.begin(), l.Knoepfe.end());
    EXPECT_GE(l.Knoepfe[0].Oben, l.Listen[3].Unten() + 10);
    for (std::size_t i = 0; i < alle.size(); ++i)
      for (std::size_t j = i + 1; j < alle.size(); ++j) {
        const TRechteck &a = alle[i], &b = alle[j];
        EXPECT_FALSE(a.Links < b.Rechts() && b.Links < a.Rechts() && a.Oben < b.Unten() && b.Oben < a.Unten()) << i << " " << j;
      }
  }
}

// The window's buttons wrap into pairs, then one per row, when the client is too narrow for one
// row; the tabs end above the first row and the last row ends 10 above the client's bottom.
TEST(SpielplanLayout, RahmenKnoepfeBrechenUm) {
  struct TFall {
    int Breite;
    int Zeilen;
  };
  for (const TFall f : {TFall{600, 1}, TFall{450, 1}, TFall{449, 2}, TFall{230, 2}, TFall{229, 4}, TFall{50, 4}}) {
    SCOPED_TRACE(f.Breite);
    const TRahmenLayout l = RahmenAnordnen({f.Breite, 800, 30, {100, 100, 100, 100}});
    ASSERT_EQ(l.Knoepfe.size(), 4u);
    std::vector<int> reihen;
    for (const TRechteck& k : l.Knoepfe)
      if (reihen.empty() || reihen.back() != k.Oben) reihen.push_back(k.Oben);
    EXPECT_EQ(static_cast<int>(reihen.size()), f.Zeilen);
    EXPECT_EQ(reihen.front(), l.Seiten.Unten() + 10);
    EXPECT_EQ(l.Knoepfe.back().Unten(), 800 - 10);
    for (std::size_t i = 1; i < reihen.size(); ++i) EXPECT_EQ(reihen[i], reihen[i - 1] + 40);
    for (std::size_t i = 1; i < 4; ++i)
      if (l.Knoepfe[i].Oben == l.Knoepfe[i - 1].Oben) {
        EXPECT_GE(l.Knoepfe[i].Links, l.Knoepfe[i - 1].Rechts() + 10);
      }
    if (f.Breite >= 120) {
      for (const TRechteck& k : l.Knoepfe) EXPECT_LE(k.Rechts(), f.Breite - 10);
    }
  }
}

// The visible hall lists stand one below the other, each the tab's width, sharing the height
// between the hall boxes and the buttons.
TEST(SpielplanLayout, HallenlistenUntereinanderMitVollerBreite) {
  TSpielplanTabMasse t;
  t.Breite = 900;
  t.Hoehe = 600;
  t.CheckHoehe = 24;
  t.KnopfHoehe = 30;
  t.LabelHoehe = 20;
  t.HallenAnzahl = 4;
  t.KnopfBreiten = {100, 100, 180, 150};
  const std::vector<std::vector<bool>> faelle = {
      {true, true, true, true}, {true, false, true, true}, {false, true, false, true}, {true, false, false, false}};
  for (const auto& sichtbar : faelle) {
    t.ListeSichtbar = sichtbar;
    const TSpielplanTabLayout l = SpielplanTabAnordnen(t);
    const int k = static_cast<int>(std::count(sichtbar.begin(), sichtbar.end(), true));
    const int oben = 10 + t.CheckHoehe + 10;  // below the hall boxes
    const int verfuegbar = l.Knoepfe[0].Oben - oben - 10;
    const int hoehe = (verfuegbar - k * (t.LabelHoehe + 3) - (k - 1) * 10) / k;
    int y = oben;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(testing::Message() << "k=" << k << " list " << i + 1);
      if (!sichtbar[i]) {
        EXPECT_EQ(l.Listen[i].Hoehe, 0);
        continue;
      }
      EXPECT_EQ(l.HallenLabels[i].Oben, y);
      EXPECT_EQ(l.Listen[i].Oben, y + t.LabelHoehe + 3);
      EXPECT_EQ(l.Listen[i].Links, 10);
      EXPECT_EQ(l.Listen[i].Breite, t.Breite - 20);
      EXPECT_EQ(l.HallenLabels[i].Breite, t.Breite - 20);
      EXPECT_EQ(l.Listen[i].Hoehe, hoehe);
      y = l.Listen[i].Unten() + 10;
    }
    // The last list ends above the buttons, losing at most the remainder of the division.
    EXPECT_LE(y - 10, l.Knoepfe[0].Oben - 10);
    EXPECT_GT(y - 10 + k, l.Knoepfe[0].Oben - 10);
  }
}

}  // namespace
