// The hall lists without their controls: row texts, order, the selection a refill makes, labels,
// the popup's states and what the add and edit commands propose.
#include <gtest/gtest.h>

#include "model/PlatzhalterC.h"
#include "schedule/HallenlistenC.h"
#include "tests/schedule/SpielDialogeTestDaten.h"

namespace {

TSpielRec Gespielt(int t1, int t2, int v1 = 0, int v2 = 0, int bevorzugt = 0) {
  TSpielRec s = TDialogTurnier::Spiel(1, Uhr(9, 0), 0, 0, 1);
  s.SpielStatus = ssGespielt;
  s.Tore[1] = t1;
  s.Tore[2] = t2;
  s.VerlaengerungTore[1] = v1;
  s.VerlaengerungTore[2] = v2;
  s.BevorzugteMannschaft = bevorzugt;
  return s;
}

TSpielRec MitStatus(TSpielStatus status) {
  TSpielRec s = TDialogTurnier::Spiel(1, Uhr(9, 0), 0, 0, 1);
  s.SpielStatus = status;
  return s;
}

}  // namespace

TEST(Hallenlisten, ErgebnisZelleJeStatus) {
  const struct {
    TSpielRec Spiel;
    const char* Text;
  } faelle[] = {
      {MitStatus(ssOffen), "Offen"},
      {Gespielt(2, 1), "2:1"},
      {Gespielt(2, 2), "2:2"},                        // level, no free-throw winner
      {Gespielt(2, 2, 1, 1, 2), "3:3 n.V. n.FW."},    // extra time and free throws
      {Gespielt(2, 2, 1, 0), "3:2 n.V."},             // decided in extra time
      {Gespielt(1, 1, 0, 0, 1), "1:1 n.FW."},         // free throws without extra time
      {Gespielt(3, 1, 0, 0, 2), "3:1"},               // a stray winner of an unequal result is not shown
      {MitStatus(ssM1NichtAngetreten), "0:5 n.a."},
      {MitStatus(ssM2NichtAngetreten), "5:0 n.a."},
      {MitStatus(ssBeideNichtAngetreten), "0:0 n.a."},
      {MitStatus(ssOhneWertung), "Ohne Wertung"},
      {MitStatus(ssM1Abgebrochen), "0:5 abbr."},
      {MitStatus(ssM2Abgebrochen), "5:0 abbr."},
      {MitStatus(static_cast<TSpielStatus>(9)), ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(ErgebnisZellenText(f.Spiel), f.Text) << f.Text;
  // Goals near the limit add up without overflow.
  TSpielRec gross = Gespielt(2147483647, 0, 1, 0);
  EXPECT_EQ(ErgebnisZellenText(gross), "2147483648:0 n.V.");
}

TEST(Hallenlisten, ZeileMitMannschaftenNationenTorschuetzenUndKategorie) {
  TDialogTurnier t;
  t.Mannschaften.NationS = true;
  t.Mannschaften.VereinS = true;
  TMannschaftRec& adler = t.Team(20, "Luchs", false, 1);
  adler.Nation = "  ";  // blanks: shown as they are here
  adler.Verein = "SV Mitte";
  TMannschaftRec& gast = t.Team(21, "Marder", false, 1);
  gast.Nation = "AUT";
  gast.GastS = true;
  TSpielRec s = TDialogTurnier::Spiel(7, Uhr(9, 5), 0, 20, 21);
  s.SpielStatus = ssGespielt;
  s.Tore[1] = 1;
  t.Add(s);
  const THallenZeile z = HallenZeile(s, t.Plan, t.Mannschaften, "Gruppenspiele");
  EXPECT_EQ(z.Texte[0], "7");
  EXPECT_EQ(z.Texte[1], "09:05");
  EXPECT_EQ(z.Texte[2], "Luchs (  )");   // no club, the nation untrimmed
  EXPECT_EQ(z.Texte[3], "Marder (AUT, Gast)");
  EXPECT_EQ(z.Texte[4], "1:0");
  EXPECT_EQ(z.Texte[5], "fehlt");        // a goal without scorers
  EXPECT_EQ(z.Texte[6], "Gruppenspiele");
  EXPECT_EQ(z.Texte[7], "Herren");
  EXPECT_EQ(z.Daten, 108);

  // Placeholders on both sides: their texts, and the category of the first one.
  TSpielRec p = TDialogTurnier::Spiel(8, Uhr(10, 0), 0, PlatzhalterIdBilden(true, phGruppenPlatz, 101),
                                      PlatzhalterIdBilden(true, phGruppenPlatz, 201), rtPlatzierung);
  const THallenZeile zp = HallenZeile(p, t.Plan, t.Mannschaften, "Platz 1");
  EXPECT_EQ(zp.Texte[2], "1. Gruppe 1 (Damen)");
  EXPECT_EQ(zp.Texte[4], "Offen");
  EXPECT_EQ(zp.Texte[5], "-");
  EXPECT_EQ(zp.Texte[7], "Damen");
}

TEST(Hallenlisten, SpieleJeHalleUndTagNachZeitDannId) {
  TDialogTurnier t;
  t.Plan.TurniertageAnzahl = 2;
  TSpielRec a = TDialogTurnier::Spiel(1, Uhr(10, 0), 0, 0, 1);
  a.Id = 50;
  TSpielRec b = TDialogTurnier::Spiel(2, Uhr(10, 0), 0, 2, 3);
  b.Id = 40;  // same start, lower id: first
  b.Zeit += 10.0 / 86400.0;  // seconds from a file do not change the order of one minute
  TSpielRec c = TDialogTurnier::Spiel(3, Uhr(9, 0), 0, 0, 2);
  TSpielRec andererTag = TDialogTurnier::Spiel(4, Uhr(8, 0), 0, 1, 3, rtGruppenspiele, 2);
  TSpielRec ohneHalle = TDialogTurnier::Spiel(5, Uhr(8, 0), -1, 1, 3);
  TSpielRec andereHalle = TDialogTurnier::Spiel(6, Uhr(8, 0), 1, 1, 3);
  for (const auto& s : {a, b, c, andererTag, ohneHalle, andereHalle}) t.Add(s);
  EXPECT_EQ(HallenSpielIndizes(t.Plan, 0, 1), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(HallenSpielIndizes(t.Plan, 0, 2), (std::vector<int>{3}));
  EXPECT_EQ(HallenSpielIndizes(t.Plan, 1, 1), (std::vector<int>{5}));
  EXPECT_TRUE(HallenSpielIndizes(t.Plan, -1, 1).empty());  // a match without a hall is in no list
}

TEST(Hallenlisten, AuswahlNachNeufuellen) {
  const std::vector<int32_t> ids = {11, 12, 13};
  const struct {
    int32_t Spiel, Halle;
    int Zeile;
    THallenAuswahl Erwartet;
  } faelle[] = {
      {12, -1, -1, {1, true}},   // the match wherever it stands
      {99, -1, -1, {-1, false}},  // a match that is gone: nothing
      {-1, 7, 1, {1, true}},     // this hall: the row
      {-1, 7, 9, {2, true}},     // beyond the last: the last row
      {-1, 7, -4, {0, true}},    // below 0: the first
      {-1, 8, 1, {-1, false}},   // another hall asked for: nothing here
      {-1, -1, -1, {0, false}},  // nothing asked: the first row, not remembered
  };
  for (const auto& f : faelle) {
    const THallenAuswahl a = HallenlisteAuswahl(ids, 7, f.Spiel, f.Halle, f.Zeile);
    EXPECT_EQ(a.Zeile, f.Erwartet.Zeile) << f.Spiel << " " << f.Halle << " " << f.Zeile;
    EXPECT_EQ(a.GemerktS, f.Erwartet.GemerktS) << f.Spiel << " " << f.Halle << " " << f.Zeile;
  }
  EXPECT_EQ(HallenlisteAuswahl({}, 7, -1, 7, 0).Zeile, -1);  // an empty list selects nothing
  EXPECT_EQ(HallenlisteAuswahl({}, 7, -1, -1, -1).Zeile, -1);
}

TEST(Hallenlisten, FuenfteHalleHatKeineListe) {
  TDialogTurnier t;
  t.Halle(3, "S\xC3\xBC" "d", hvGemeinsam);
  t.Halle(4, "Zusatz", hvGemeinsam);
  EXPECT_EQ(HallenlisteHalleId(t.Hallen, 4), 3);
  EXPECT_EQ(HallenlisteHalleId(t.Hallen, 5), -1);
  EXPECT_EQ(HallenlisteHalleId(t.Hallen, 0), -1);
  EXPECT_EQ(HallenlisteVonHalle(t.Hallen, 3), 4);
  EXPECT_EQ(HallenlisteVonHalle(t.Hallen, 4), 0);  // never attributed to list 4
  EXPECT_EQ(HallenUeberzahlText(5),
            "Das Turnier hat 5 Hallen. Der Spielplan zeigt nur die ersten 4. Spiele der weiteren Hallen werden in "
            "keiner Liste gezeigt. Im Fenster Hallen lassen sich die \xC3\xBC" "brigen Hallen entfernen.");
  EXPECT_EQ(HallenUeberzahlText(4), "");
  EXPECT_EQ(HallenlisteHalleId(THallen{}, 1), -1);
}

TEST(Hallenlisten, LabelMitSichtbaremUndZeichen) {
  EXPECT_EQ(HallenLabelText(1, "Sport & Spiel", "Ctrl+F1"), "Halle Sport && Spiel (Ctrl+F1)");
  EXPECT_EQ(HallenLabelText(3, "Nord", "Ctrl+F3"), "Halle Nord (Ctrl+F3)");
}

TEST(Hallenlisten, PopupZustaende) {
  TDialogTurnier t;
  const TPopupZustand leer = HallenPopupZustand(true, t.Plan, -1);
  EXPECT_EQ(leer, (TPopupZustand{true}));  // only adding
  EXPECT_EQ(HallenPopupZustand(false, t.Plan, -1), TPopupZustand{});
  t.Add(TDialogTurnier::Spiel(1, Uhr(9, 0), 0, 0, 1));
  t.Add(TDialogTurnier::Spiel(2, Uhr(9, 0), 0, 0, PlatzhalterIdBilden(false, phGruppenPlatz, 101)));
  TPopupZustand voll;
  voll.Hinzufuegen = voll.Bearbeiten = voll.Ergebnis = voll.Torschuetzenproblem = voll.Spielprotokolle = true;
  voll.Pause = voll.Spaeter = voll.Frueher = voll.Spielnummern = voll.Platzhalter = voll.Loeschen = true;
  EXPECT_EQ(HallenPopupZustand(true, t.Plan, 0), voll);
  TPopupZustand platzhalter = voll;
  platzhalter.Ergebnis = false;  // team 2 is still a placeholder
  EXPECT_EQ(HallenPopupZustand(true, t.Plan, 1), platzhalter);
  TPopupZustand ohneAuswahl = voll;
  ohneAuswahl.Bearbeiten = ohneAuswahl.Ergebnis = ohneAuswahl.Pause = ohneAuswahl.Spaeter = false;
  ohneAuswahl.Frueher = ohneAuswahl.Loeschen = false;
  EXPECT_EQ(HallenPopupZustand(true, t.Plan, -1), ohneAuswahl);
  EXPECT_EQ(HallenPopupZustand(true, t.Plan, 5), ohneAuswahl);  // an index that is gone
  EXPECT_FALSE(ErgebnisMoeglich(t.Plan, 1));
  EXPECT_TRUE(ErgebnisMoeglich(t.Plan, 0));
}

TEST(Hallenlisten, StartvorschlagUeberDasTagesende) {
  TDialogTurnier t;
  t.Plan.TurniertageAnzahl = 2;
  t.Plan.PlanEinstellungen[0].Ende = Uhr(10, 0) / 1440.0;
  t.Plan.PlanEinstellungen[0].Minuten = 25;
  const int frueh = t.Add(TDialogTurnier::Spiel(1, Uhr(9, 0), 0, 0, 1));
  const int spaet = t.Add(TDialogTurnier::Spiel(2, Uhr(9, 20), 0, 2, 3));
  const int letzterTag = t.Add(TDialogTurnier::Spiel(3, Uhr(9, 20), 0, 2, 3, rtGruppenspiele, 2));
  const auto minuten = [](TDateTime z) { return MinutenAusZeit(z); };
  // 09:25, a slot until 09:50: before the day end.
  EXPECT_EQ(minuten(SpielStartVorschlag(t.Plan, t.Mannschaften, frueh, false, 1)), Uhr(9, 25));
  // 09:45 would end 10:10: the next day's start.
  EXPECT_EQ(minuten(SpielStartVorschlag(t.Plan, t.Mannschaften, spaet, false, 1)), 1440 + Uhr(8, 0));
  // On the last day the late time stays.
  EXPECT_EQ(minuten(SpielStartVorschlag(t.Plan, t.Mannschaften, letzterTag, false, 2)), 1440 + Uhr(9, 45));
  // Without a selection the active day's start of the category; 08:00 when it is not set.
  t.Plan.PlanEinstellungen[1].Zeit = Uhr(9, 30) / 1440.0;
  EXPECT_EQ(minuten(SpielStartVorschlag(t.Plan, t.Mannschaften, -1, true, 2)), 1440 + Uhr(9, 30));
  t.Plan.PlanEinstellungen[1].Zeit = 0;
  EXPECT_EQ(minuten(SpielStartVorschlag(t.Plan, t.Mannschaften, -1, true, 2)), 1440 + Uhr(8, 0));
  // Proposals are whole minutes even behind a start with seconds.
  TSpielRec sek = TDialogTurnier::Spiel(4, Uhr(8, 0), 1, 0, 1);
  sek.Zeit += 20.0 / 86400.0;
  const int i = t.Add(sek);
  const TDateTime v = SpielStartVorschlag(t.Plan, t.Mannschaften, i, false, 1);
  EXPECT_DOUBLE_EQ(v * 1440.0, static_cast<double>(Uhr(8, 25)));
}

TEST(Hallenlisten, NeuesSpielMannschaftenUndKategorie) {
  TDialogTurnier t;
  THalleRec damenHalle = t.Hallen.Get(2), gemeinsam = t.Hallen.Get(0);
  EXPECT_TRUE(NeuesSpielDamenS(t.Plan, t.Mannschaften, -1, damenHalle));
  EXPECT_FALSE(NeuesSpielDamenS(t.Plan, t.Mannschaften, -1, gemeinsam));
  const int damenSpiel = t.Add(TDialogTurnier::Spiel(1, Uhr(9, 0), 0, 10, PlatzhalterIdBilden(true, phVorrundePlatz, 2)));
  EXPECT_TRUE(NeuesSpielDamenS(t.Plan, t.Mannschaften, damenSpiel, gemeinsam));

  const TSpielRec herren = NeuesSpielVorschlag(t.Plan, t.Mannschaften, 0, -1, false, 1);
  EXPECT_EQ(herren.IdM1, 0);  // the first two by name
  EXPECT_EQ(herren.IdM2, 1);
  EXPECT_EQ(herren.IdHalle, 0);
  EXPECT_EQ(herren.SpielStatus, ssOffen);
  EXPECT_EQ(t.Plan.FindIndex(herren.Id), -1);
  const TSpielRec damen = NeuesSpielVorschlag(t.Plan, t.Mannschaften, 2, -1, true, 1);
  EXPECT_EQ(damen.IdM1, 10);  // one team: only side 1
  EXPECT_EQ(damen.IdM2, -1);
  TDialogTurnier ohne;
  ohne.Mannschaften.Clear();
  const TSpielRec leer = NeuesSpielVorschlag(ohne.Plan, ohne.Mannschaften, 0, -1, false, 1);
  EXPECT_EQ(leer.IdM1, -1);
  EXPECT_EQ(leer.IdM2, -1);
}

TEST(Hallenlisten, KategorieVorgabeAusDerZelle) {
  EXPECT_EQ(KategorieVorgabe("Damen"), 1);
  EXPECT_EQ(KategorieVorgabe("damen"), 1);
  EXPECT_EQ(KategorieVorgabe("HERREN"), 0);
  EXPECT_EQ(KategorieVorgabe("Mixed"), -1);
  EXPECT_EQ(KategorieVorgabe(""), -1);
}

TEST(Hallenlisten, AnleitungFuerDenManuellenSpielplan) {
  EXPECT_EQ(ManuellerSpielplanTitel(), "Manuellen Spielplan beginnen");
  const std::string text = ManuellerSpielplanText();
  EXPECT_EQ(text.rfind("Die Einstellungen sind die Soll-Struktur", 0), 0u);
  EXPECT_NE(text.find("\r\n\r\n1. Hallen und Mannschaften vollst\xC3\xA4ndig erfassen.\r\n2. "), std::string::npos);
  EXPECT_NE(text.find("\r\n4. W\xC3\xA4hrend"), std::string::npos);
  EXPECT_NE(text.find("verwenden.\r\n\r\nAbweichende Runden"), std::string::npos);
}
