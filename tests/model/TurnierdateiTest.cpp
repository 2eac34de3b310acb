/*
 * Feeds the tournament file reader with bytes put together by hand for format versions 01 to 12
 * and checks what it loads, repairs, rejects and writes back. TBau appends single items, Fixture
 * lays out one tournament per version from 2 on, and Erwartet builds the data that layout must
 * load as, for GleichPruefen to compare. Fixture and Erwartet must change together: a field
 * written from some version on needs its default for the earlier ones. Later tests go through
 * SaveToFile and LoadFromFile and check that a failure leaves the target file and the loaded
 * tournament as they were.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "foundation/NamenVergleich.h"
#include "model/TurnierdateiC.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

// Times are fractions of a day: 10.5 hours gives 0.4375. Adding 1 moves to the next day.
TDateTime Uhr(double h) { return h / 24.0; }

// File bytes written by hand, independently of the program's writer.
struct TBau {
  std::string B;
  // High byte first, unlike the doubles. The cast to unsigned keeps the shifts well defined for
  // negatives, and -1 becomes four 0xFF bytes.
  TBau& I(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int s = 24; s >= 0; s -= 8) B.push_back(char((u >> s) & 0xFF));
    return *this;
  }
  TBau& Bo(bool v) { return I(v ? 1 : 0); }
  TBau& D(double d) {
    unsigned char b[8];
    std::memcpy(b, &d, 8);  // little-endian machine: the in-memory order is the file's order
    B.append(reinterpret_cast<char*>(b), 8);
    return *this;
  }
  // The prefix is a 16-bit byte count, high byte first, not a character count: "Pokal Ä" counts 8
  // in UTF-8. 65535 is the longest text it can describe.
  TBau& T(const std::string& s) {
    B.push_back(char(s.size() >> 8));
    B.push_back(char(s.size() & 0xFF));
    B += s;
    return *this;
  }
  TBau& Roh(const std::string& s) {
    B += s;
    return *this;
  }
};

std::string Tag(int v) {
  char t[6];
  std::snprintf(t, sizeof t, "OVQ%02d", v);
  return t;
}

const int32_t Platzhalter = PlatzhalterIdBilden(1, 4, 2);

// A small tournament in the layout of version v (2..12), with some values out of range.
std::string Fixture(int v) {
  // The order of the appends is the file layout. Items carry no markers, so one missing or
  // additional item shifts the meaning of everything after it.
  TBau b;
  b.T(Tag(v)).T("Pokal Ä").T("Mai 2024").T("SV Nord");
  if (v >= 8) b.T("logo.png").T("png").I(4).Roh("\x89PNG");
  if (v >= 5) b.I(3);
  if (v >= 9) b.Bo(true);
  if (v >= 12) b.I(3);
  b.I(2);
  b.I(1).T("Halle 1").I(0).I(2);
  // Use 5 is out of range and loads as hvHerren; finals value 3 is valid and loads as hfGemeinsam.
  b.I(0).T("Halle 2").I(5).I(3);
  b.Bo(true).Bo(false);
  b.I(2);
  // Zeta's group 0 is below the range and loads as 1.
  b.I(4).T("GER").T("").T("Zeta").Bo(false).Bo(false).I(0);
  b.I(2).I(2).T("Eva").T("Zorn").T("1").T("").I(1).T("Abe").T("Alt").T("2").T("x");
  b.I(2).T("AUT").T("").T("Alpha").Bo(true).Bo(true).I(2).I(0);
  // Blocks 0 and 1 are the current settings for men and women, 2 and 3 the planned ones. Finals
  // type 7 in the last block loads as ftKein.
  for (int k = 0; k < 4; ++k) {
    b.I(k % 3).D(Uhr(8 + k));
    if (v >= 12) b.D(Uhr(17 + k % 2));
    b.I(15 + k).I(k == 3 ? 7 : k % 3).I(k + 1).Bo(k % 2 == 0).Bo(true).Bo(false);
    if (v >= 11) b.Bo(k % 2 == 1);
  }
  b.I(2);
  // match 0: a drawn final with extra time and a scorer row
  b.I(7);
  if (v >= 3) b.I(2).I(1);
  // Before version 12 the day is dropped, so day offset 2 at 10:30 loads as 10:30 on the first
  // day. Version 12 stores three days here and keeps its offset of 1.
  b.D(v >= 12 ? 1 + Uhr(10.5) : 2 + Uhr(10.5));
  b.I(4).I(2).I(1).I(6).I(0).I(0).I(1).I(3).I(3);
  if (v >= 7) b.I(1).I(1).I(4).I(2);
  // Scorers of side 1: one row, player 2 with 2 goals. Version 6 appends two columns and version 7
  // two more; the 0 after them is the row count of side 2.
  b.I(1).I(2).I(2);
  if (v >= 6) b.I(1).I(1);
  if (v >= 7) b.I(1).I(0);
  b.I(0);
  if (v >= 10) b.Bo(true).Bo(false).Bo(true);
  // match 1: no number, a placeholder, out-of-range status, round and course
  b.I(3);
  // Number 0 means that none has been given yet, so loading assigns one.
  if (v >= 3) b.I(0).I(9);
  b.D(Uhr(9));
  b.I(Platzhalter).I(-1).I(-1).I(9).I(5).I(0).I(0).I(0).I(0);
  if (v >= 7) b.I(0).I(0).I(0).I(0);
  b.I(0).I(0);
  if (v >= 10) b.Bo(false).Bo(false).Bo(false);
  if (v >= 4) b.I(1).Bo(true).I(300).I(2).I(4).I(-1);
  return b.B;
}

// What Fixture(v) must load as.
void Erwartet(int v, TDaten& d) {
  d.Clear();
  d.Name = "Pokal Ä";
  d.Zeit = "Mai 2024";
  d.Veranstalter = "SV Nord";
  if (v >= 8) d.SetTurnierLogo("logo.png", "png", TBytes{0x89, 'P', 'N', 'G'});
  TSpielplan& p = d.Spielplan;
  // Fields a version does not store get fixed defaults: 2 points for a win before version 5, one
  // day before version 12.
  p.PunkteSieg = v >= 5 ? 3 : 2;
  p.FinalspieleZusammenhaltenS = v >= 9;
  p.TurniertageAnzahl = v >= 12 ? 3 : 1;
  d.Hallen.Add({1, "Halle 1", hvHerren, hfDamen});
  d.Hallen.Add({0, "Halle 2", hvHerren, hfGemeinsam});
  d.Mannschaften.NationS = true;
  d.Mannschaften.VereinS = false;
  TMannschaftRec alpha{2, "AUT", "", "Alpha", true, true, 2, {}};
  TMannschaftRec zeta{4, "GER", "", "Zeta", false, false, 1, {{2, "Eva", "Zorn", "1", ""}, {1, "Abe", "Alt", "2", "x"}}};
  d.Mannschaften.Add(zeta);
  d.Mannschaften.Add(alpha);
  for (int k = 0; k < 4; ++k) {
    TEinstellungen e;
    e.Spieltyp = static_cast<TSpieltyp>(k % 3);
    e.Zeit = Uhr(8 + k);
    // Without a stored end the day runs to 23:59, minute 1439 of 1440.
    e.Ende = v >= 12 ? Uhr(17 + k % 2) : 1439.0 / 1440.0;
    e.Minuten = 15 + k;
    e.Finaltyp = k == 3 ? ftKein : static_cast<TFinaltyp>(k % 3);
    e.HinRueckAnzahl = k + 1;
    e.GruppenS = k % 2 == 0;
    e.ZwischenrundeS = true;
    e.VorrundePlatzierungS = false;
    e.GastFolgerundenS = v >= 11 ? k % 2 == 1 : true;
    (k < 2 ? p.AktEinstellungen : p.PlanEinstellungen)[k % 2] = e;
  }
  TSpielRec s0;
  s0.Id = 7;
  s0.SpielNr = 2;
  // Version 02 stores no status, so the match loads as open although it has goals.
  s0.SpielStatus = v >= 3 ? ssGespielt : ssOffen;
  s0.Zeit = v >= 12 ? 1 + Uhr(10.5) : Uhr(10.5);
  s0.IdM1 = 4;
  s0.IdM2 = 2;
  s0.IdHalle = 1;
  s0.Runde = rtFinale;
  s0.BevorzugteMannschaft = 1;
  s0.Tore[1] = 3;
  s0.Tore[2] = 3;
  if (v >= 7) {
    s0.VerlaengerungTore[1] = 1;
    s0.VerlaengerungTore[2] = 1;
    s0.FreiwurfTreffer[1] = 4;
    s0.FreiwurfTreffer[2] = 2;
  }
  TSpielertoreRec z{2, 2, 0, 0, 0, 0};
  // In version 6 the row holds 2 goals, 1 penalty goal and 1 own goal, and loading adds up 2 + 1 =
  // 3. From version 7 on the columns stay apart.
  if (v == 6) {
    z.Tore = 3;  // the penalty goal belongs to the regular goals
    z.Eigentore = 1;
  } else if (v >= 7) {
    z = {2, 2, 1, 1, 1, 0};
  }
  s0.Spielertore[1] = {z};
  s0.TischprotokollNeuS = v >= 10;
  s0.MannschaftsplanNeuS[2] = v >= 10;
  TSpielRec s1;
  s1.Id = 3;
  // The next number after the 2 just read is 3. Version 02 numbers by time instead, and 9:00 comes
  // before 10:30.
  s1.SpielNr = v >= 3 ? 3 : 1;
  s1.Zeit = Uhr(9);
  s1.IdM1 = Platzhalter;
  s1.IdM2 = -1;
  s1.IdHalle = -1;
  p.Add(s0);
  p.Add(s1);
  if (v >= 4) p.TabellenEntscheidungAnhaengen({true, 300, 2, 4, -1});
}

void GleichPruefen(const TDaten& a, const TDaten& b, const std::string& was) {
  EXPECT_EQ(a.Name, b.Name) << was;
  EXPECT_EQ(a.Zeit, b.Zeit) << was;
  EXPECT_EQ(a.Veranstalter, b.Veranstalter) << was;
  EXPECT_EQ(a.TurnierLogoDateiname, b.TurnierLogoDateiname) << was;
  EXPECT_EQ(a.TurnierLogoFormat, b.TurnierLogoFormat) << was;
  EXPECT_TRUE(a.TurnierLogoDaten == b.TurnierLogoDaten) << was;
  EXPECT_TRUE(a.Hallen.GetListe() == b.Hallen.GetListe()) << was;
  EXPECT_EQ(a.Mannschaften.NationS, b.Mannschaften.NationS) << was;
  EXPECT_EQ(a.Mannschaften.VereinS, b.Mannschaften.VereinS) << was;
  // Asserted rather than expected, here and for the matches, so that the loops do not call Get
  // past the end of a shorter list.
  ASSERT_EQ(a.Mannschaften.Count(), b.Mannschaften.Count()) << was;
  for (int i = 0; i < a.Mannschaften.Count(); ++i)
    EXPECT_TRUE(a.Mannschaften.Get(i) == b.Mannschaften.Get(i)) << was << " team " << i;
  const TSpielplan& p = a.Spielplan;
  const TSpielplan& q = b.Spielplan;
  EXPECT_EQ(p.PunkteSieg, q.PunkteSieg) << was;
  EXPECT_EQ(p.FinalspieleZusammenhaltenS, q.FinalspieleZusammenhaltenS) << was;
  EXPECT_EQ(p.TurniertageAnzahl, q.TurniertageAnzahl) << was;
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(p.AktEinstellungen[k] == q.AktEinstellungen[k]) << was << " current " << k;
    EXPECT_TRUE(p.PlanEinstellungen[k] == q.PlanEinstellungen[k]) << was << " planned " << k;
  }
  ASSERT_EQ(p.Count(), q.Count()) << was;
  for (int i = 0; i < p.Count(); ++i) EXPECT_TRUE(p.Get(i) == q.Get(i)) << was << " match " << i;
  EXPECT_TRUE(p.TabellenEntscheidungen() == q.TabellenEntscheidungen()) << was;
}

// The layout of a fresh tournament, item by item.
std::string LeeresLayout() {
  TBau b;
  b.T("OVQ12").T("").T("").T("");
  b.T("").T("").I(0);
  b.I(2).Bo(false).I(1);
  b.I(0);
  b.Bo(false).Bo(true);
  b.I(0);
  for (int k = 0; k < 4; ++k) b.I(0).D(Uhr(8)).D(Uhr(18)).I(20).I(0).I(1).Bo(true).Bo(true).Bo(true).Bo(true);
  b.I(0).I(0);
  return b.B;
}

// The file up to the hall count, in version 12.
TBau KopfBis12Hallen() {
  // Stops just before the hall count, so that a test can append a bad count or go on from there.
  TBau b;
  b.T("OVQ12").T("a").T("b").T("c").T("").T("").I(0).I(2).Bo(false).I(1);
  return b;
}

// The first text says that the bytes ran out, the second that a count is negative or larger than
// the remaining bytes could hold.
const std::string Unvollstaendig = "Datei unvollständig";
const std::string UngueltigeAnzahl = "Ungültige Anzahl in der Turnierdatei.";
const std::string LogoFehler = "Das Turnierlogo konnte nicht gelesen werden.";

class Turnierdatei : public ::testing::Test {
 protected:
  // Gives every test here the same locale for comparing names; TearDown resets it so that later
  // tests do not inherit it.
  void SetUp() override { VergleichsLocaleSetzen("de_DE"); }
  void TearDown() override { VergleichsLocaleSetzen(""); }
  TTempOrdner Ordner;
};

}  // namespace

TEST_F(Turnierdatei, JedeVersionLaedtMitIhrenReparaturen) {
  for (int v = 2; v <= 12; ++v) {
    TDaten gelesen;
    std::string fehler;
    ASSERT_TRUE(TurnierdateiLesen(Fixture(v), gelesen, fehler)) << v << ": " << fehler;
    TDaten erwartet;
    Erwartet(v, erwartet);
    GleichPruefen(gelesen, erwartet, Tag(v));
  }
}

TEST_F(Turnierdatei, Version01IstAnsi) {
  TBau b;
  // In Windows-1252, 0xE4 is ä and 0x80 is the euro sign. This version stores just these three
  // texts after the tag.
  b.T("OVQ01").T("J\xE4nner-Cup").T("2024").T("Verein \x80");
  TDaten d;
  // A leftover hall shows that loading replaces the tournament instead of adding to it.
  d.Hallen.Add({1, "alt", hvHerren, hfKein});
  std::string fehler;
  ASSERT_TRUE(TurnierdateiLesen(b.B, d, fehler)) << fehler;
  EXPECT_EQ(d.Name, "Jänner-Cup");
  EXPECT_EQ(d.Zeit, "2024");
  EXPECT_EQ(d.Veranstalter, "Verein €");
  EXPECT_EQ(d.Hallen.Count(), 0);
  EXPECT_EQ(d.Spielplan.PunkteSieg, 2);
}

// A version-01 text of 65,535 Windows-1252 bytes "ä" grows to twice that in UTF-8: it is cut at a
// character boundary like every other text, so the tournament that loads can be saved and loads again.
std::string Version01Langtext() { return TBau().T("OVQ01").T(std::string(65535, '\xE4')).T("2024").T("\x80").B; }

TEST_F(Turnierdatei, Version01LangerAnsiTextLaedtUndSpeichert) {
  TDaten d;
  std::string fehler;
  ASSERT_TRUE(TurnierdateiLesen(Version01Langtext(), d, fehler)) << fehler;
  std::string erwartet;
  // ä takes two bytes in UTF-8, and 65535 / 2 leaves 32767 whole characters. They fill 65534
  // bytes, because half a character must not be kept.
  for (int i = 0; i < 32767; ++i) erwartet += "ä";
  EXPECT_EQ(d.Name, erwartet);
  EXPECT_EQ(d.Veranstalter, "€");
  std::string bild;
  ASSERT_TRUE(TurnierdateiErzeugen(d, bild, fehler)) << fehler;
  TDaten wieder;
  ASSERT_TRUE(TurnierdateiLesen(bild, wieder, fehler)) << fehler;
  EXPECT_EQ(wieder.Name, erwartet);
  EXPECT_EQ(wieder.Veranstalter, "€");
}

TEST_F(Turnierdatei, VersionenVorZwoelf) {
  // Version 02: every match open, numbered by time, hall and id.
  TBau b;
  b.T("OVQ02").T("").T("").T("").I(0).Bo(false).Bo(true).I(0);
  for (int k = 0; k < 4; ++k) b.I(0).D(Uhr(8)).I(20).I(0).I(1).Bo(true).Bo(true).Bo(true);
  b.I(3);
  // By time and then hall, 10:00 in hall 0 gets number 1, 10:00 in hall 1 gets 2 and 11:00 gets 3.
  // The list itself keeps the file order.
  const std::pair<double, int> spiele[] = {{Uhr(11), 0}, {Uhr(10), 1}, {Uhr(10), 0}};
  for (int i = 0; i < 3; ++i)
    b.I(i).D(spiele[i].first).I(1).I(2).I(spiele[i].second).I(0).I(0).I(0).I(0).I(0).I(0).I(0).I(0);
  TDaten d;
  std::string fehler;
  ASSERT_TRUE(TurnierdateiLesen(b.B, d, fehler)) << fehler;
  ASSERT_EQ(d.Spielplan.Count(), 3);
  EXPECT_EQ(d.Spielplan.Get(0).SpielNr, 3);
  EXPECT_EQ(d.Spielplan.Get(1).SpielNr, 2);
  EXPECT_EQ(d.Spielplan.Get(2).SpielNr, 1);
  EXPECT_EQ(d.Spielplan.Get(1).SpielStatus, ssOffen);
  EXPECT_NEAR(d.Spielplan.AktEinstellungen[0].Ende, 1439.0 / 1440, 1e-12);
}

TEST_F(Turnierdatei, VieleUnnummerierteSpieleLadenZuegig) {
  // Tens of thousands of matches without numbers: each gets the next number in file order
  // (version 12), or all are numbered by time, hall and id (version 02), without a search of the
  // whole list per match.
  const int n = 50000;
  for (int v : {2, 12}) {
    TBau b;
    b.T(Tag(v)).T("").T("").T("");
    if (v == 12) b.T("").T("").I(0).I(2).Bo(false).I(1);
    b.I(0).Bo(false).Bo(true).I(0);
    for (int k = 0; k < 4; ++k) {
      b.I(0).D(Uhr(8));
      if (v == 12) b.D(Uhr(18));
      b.I(20).I(0).I(1).Bo(true).Bo(true).Bo(true);
      if (v == 12) b.Bo(true);
    }
    b.I(n);
    for (int i = 0; i < n; ++i) {
      // Ids fall as the file goes on. With equal times and halls the id decides in version 02, so
      // the first match, id 49999, gets the last number.
      b.I(n - 1 - i);
      // The counter follows the highest number read so far, not the highest in the file: the first
      // match gets 1, the second brings 70000, the third gets 70001 and the last 70000 + 49998 =
      // 119998.
      if (v == 12) b.I(i == 1 ? 70000 : 0).I(0);
      b.D(Uhr(9)).I(1).I(2).I(0).I(0).I(0).I(0).I(0).I(0).I(0);
      if (v == 12) b.I(0).I(0).I(0).I(0);
      b.I(0).I(0);
      if (v == 12) b.Bo(false).Bo(false).Bo(false);
    }
    if (v == 12) b.I(0);
    TDaten d;
    std::string fehler;
    ASSERT_TRUE(TurnierdateiLesen(b.B, d, fehler)) << fehler;
    ASSERT_EQ(d.Spielplan.Count(), n);
    if (v == 2) {
      EXPECT_EQ(d.Spielplan.Get(0).SpielNr, n);
      EXPECT_EQ(d.Spielplan.Get(n - 1).SpielNr, 1);
    } else {
      EXPECT_EQ(d.Spielplan.Get(0).SpielNr, 1);
      EXPECT_EQ(d.Spielplan.Get(1).SpielNr, 70000);
      EXPECT_EQ(d.Spielplan.Get(2).SpielNr, 70001);
      EXPECT_EQ(d.Spielplan.Get(n - 1).SpielNr, 70000 + n - 2);
    }
  }
}

TEST_F(Turnierdatei, FrischesTurnierErgibtDasLeereLayout) {
  TDaten d;
  const std::string pfad = Ordner.Datei("leer.ovq");
  ASSERT_TRUE(d.SaveToFile(pfad)) << d.SpeicherFehlerText();
  EXPECT_EQ(TTempOrdner::Lesen(pfad), LeeresLayout());
  TDaten gelesen;
  // A name and a flag set beforehand must be gone after loading.
  gelesen.Name = "vorher";
  gelesen.SpeichernS = true;
  ASSERT_TRUE(gelesen.LoadFromFile(pfad, false));
  EXPECT_FALSE(gelesen.SpeichernS);
  GleichPruefen(gelesen, d, "empty");
}

TEST_F(Turnierdatei, GespeichertGleichGelesen) {
  TDaten d;
  Erwartet(12, d);
  d.Name = std::string(65535, 'n');  // the longest text that fits
  d.Zeit = "Zeit mit \r\n Umbruch und ü";
  d.Spielplan.PunkteSieg = 5;  // written as 2
  d.Spielplan.TurniertageAnzahl = 0;  // written as 1
  d.SpeichernS = true;
  const std::string pfad = Ordner.Datei("rund.ovq");
  ASSERT_TRUE(d.SaveToFile(pfad)) << d.SpeicherFehlerText();
  // Saving leaves the flag as it was; loading clears it.
  EXPECT_TRUE(d.SpeichernS);
  // Saving corrects the tournament in memory too, not just the bytes, so the comparison after
  // loading is made against the repaired values.
  EXPECT_EQ(d.Spielplan.PunkteSieg, 2);
  EXPECT_EQ(d.Spielplan.TurniertageAnzahl, 1);
  TDaten gelesen;
  gelesen.SpeichernS = true;
  ASSERT_TRUE(gelesen.LoadFromFile(pfad, false)) << gelesen.LadeFehlerText();
  EXPECT_FALSE(gelesen.SpeichernS);
  GleichPruefen(gelesen, d, "round trip");
}

TEST_F(Turnierdatei, UnbekannteVersionen) {
  // The tag must match exactly, in case and in length.
  for (const std::string tag : {"OVQ13", "ovq12", "OVQ00", "OVQ1", "OVQ120", "XYZ12", ""}) {
    TBau b;
    // The zero bytes keep a lack of data from being the reason for the rejection.
    b.T(tag).Roh(std::string(200, '\0'));
    TDaten d;
    std::string fehler;
    EXPECT_FALSE(TurnierdateiLesen(b.B, d, fehler)) << tag;
    EXPECT_EQ(fehler.rfind("Das Dateiformat ist unbekannt!\r\n", 0), 0u) << tag << ": " << fehler;
  }
}

TEST_F(Turnierdatei, KaputteDateienGebenDenGrund) {
  auto teams = [](int anzahl, bool damen) {
    TBau b = KopfBis12Hallen();
    b.I(0).Bo(false).Bo(true).I(anzahl);
    for (int i = 0; i < anzahl; ++i) b.I(i).T("").T("").T("T" + std::to_string(i)).Bo(damen).Bo(false).I(1).I(0);
    // The zeros are enough for four settings blocks of 48 bytes and two empty lists, so a lack of
    // bytes cannot be what is reported.
    return b.B + std::string(2000, '\0');
  };
  struct Fall {
    std::string Bytes;
    std::string Fehler;
    const char* Was;
  };
  // The smallest team takes 26 bytes: id 4, three empty texts 6, two flags 8, group 4, player
  // count 4. With 37 * 26 bytes the count is plausible and the limit of 36 answers; with 100 bytes
  // the count check answers first. The logo length 10485761 is one over 10 * 1024 * 1024 and is
  // refused although no such bytes follow.
  const std::vector<Fall> faelle = {
      {TBau().T("OVQ12").B, Unvollstaendig, "tag only"},
      {TBau().T("OVQ12").Roh("\x00\x10" "abc").B, Unvollstaendig, "cut in a text"},
      {std::string("\x00", 1), Unvollstaendig, "one byte"},
      {KopfBis12Hallen().I(1000).Roh(std::string(100, '\0')).B, UngueltigeAnzahl, "hall count 1000, 100 bytes left"},
      {KopfBis12Hallen().I(-1).B, UngueltigeAnzahl, "negative count"},
      {KopfBis12Hallen().I(0).Bo(false).Bo(true).I(37).Roh(std::string(37 * 26, '\0')).B,
       "Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!", "37 teams"},
      {KopfBis12Hallen().I(0).Bo(false).Bo(true).I(37).Roh(std::string(100, '\0')).B, UngueltigeAnzahl,
       "37 teams without their bytes"},
      {teams(19, true), "Für Damen sind höchstens 18 Mannschaften zulässig!", "19 women's teams"},
      {teams(19, false), "Für Herren sind höchstens 18 Mannschaften zulässig!", "19 men's teams"},
      {TBau().T("OVQ12").T("").T("").T("").T("").T("").I(-1).B, LogoFehler, "logo length -1"},
      {TBau().T("OVQ12").T("").T("").T("").T("").T("").I(10485761).B, LogoFehler, "logo over 10 MiB"},
      {TBau().T("OVQ12").T("").T("").T("").T("").T("").I(100).Roh("0123456789").B, Unvollstaendig,
       "logo cut"},
  };
  for (const auto& f : faelle) {
    TDaten d;
    std::string fehler;
    EXPECT_FALSE(TurnierdateiLesen(f.Bytes, d, fehler)) << f.Was;
    EXPECT_EQ(fehler, f.Fehler) << f.Was;
  }
  // 18 teams per category load.
  TDaten d;
  std::string fehler;
  TBau b = KopfBis12Hallen();
  b.I(0).Bo(false).Bo(true).I(36);
  // Alternating categories gives exactly 18 teams each, the largest tournament allowed. Equal
  // names are no obstacle to loading.
  for (int i = 0; i < 36; ++i) b.I(i).T("").T("").T("T").Bo(i % 2 == 0).Bo(false).I(1).I(0);
  for (int k = 0; k < 4; ++k) b.I(0).D(Uhr(8)).D(Uhr(18)).I(20).I(0).I(1).Bo(true).Bo(true).Bo(true).Bo(true);
  b.I(0).I(0);
  EXPECT_TRUE(TurnierdateiLesen(b.B, d, fehler)) << fehler;
  EXPECT_EQ(d.Mannschaften.Count(), 36);
}

TEST_F(Turnierdatei, AbgeschnittenAnJederStelle) {
  const std::string voll = Fixture(12);
  // Each proper prefix has to fail. A cut can leave a list count whole but too few bytes behind
  // it, which is why either message is accepted.
  for (std::size_t laenge = 0; laenge < voll.size(); ++laenge) {
    TDaten d;
    std::string fehler;
    ASSERT_FALSE(TurnierdateiLesen(std::string_view(voll).substr(0, laenge), d, fehler)) << laenge;
    EXPECT_TRUE(fehler == Unvollstaendig || fehler == UngueltigeAnzahl) << laenge << ": " << fehler;
  }
  // Bytes after the last item are not read.
  TDaten d;
  std::string fehler;
  EXPECT_TRUE(TurnierdateiLesen(voll + "Rest", d, fehler)) << fehler;
}

TEST_F(Turnierdatei, VeraenderteBytesNieAbsturz) {
  // Random changes of valid files of several versions: any outcome but a crash, a hang or a large
  // allocation; whatever loads writes a file that loads back to the same bytes.
  std::mt19937 zufall(20240501);
  for (int v : {1, 2, 6, 7, 12}) {
    const std::string grund = v == 1 ? TBau().T("OVQ01").T("a").T("b").T("c").B : Fixture(v);
    for (int runde = 0; runde < 400; ++runde) {
      std::string b = grund;
      const int aenderungen = 1 + zufall() % 4;
      for (int k = 0; k < aenderungen; ++k) b[zufall() % b.size()] = static_cast<char>(zufall() % 256);
      TDaten d;
      std::string fehler;
      if (!TurnierdateiLesen(b, d, fehler)) {
        EXPECT_FALSE(fehler.empty());
        continue;
      }
      std::string bild, bild2;
      // The first image may differ from b because loading repairs values. After that nothing may
      // be left to repair, so the second image must be identical to the first.
      ASSERT_TRUE(TurnierdateiErzeugen(d, bild, fehler)) << fehler;
      TDaten e;
      ASSERT_TRUE(TurnierdateiLesen(bild, e, fehler)) << fehler;
      ASSERT_TRUE(TurnierdateiErzeugen(e, bild2, fehler)) << fehler;
      EXPECT_TRUE(bild == bild2) << v << " " << runde;
    }
  }
}

TEST_F(Turnierdatei, UngueltigesUtf8WirdErsetztUndBleibtSpeicherbar) {
  TDaten d;
  std::string fehler;
  std::string voll = Fixture(12);
  // Searched together with its length prefix, because the replacement has another length and must
  // bring its own.
  const std::string alt = TBau().T("Pokal Ä").B;
  voll.replace(voll.find(alt), alt.size(), TBau().T("A\xFF" "B").B);
  const std::string altZeit = TBau().T("Mai 2024").B;
  // Each bad byte becomes a three-byte replacement character, so 65535 bytes would grow to 196605
  // and have to be cut to fit the length field again.
  voll.replace(voll.find(altZeit), altZeit.size(), TBau().T(std::string(65535, '\xFF')).B);
  ASSERT_TRUE(TurnierdateiLesen(voll, d, fehler)) << fehler;
  EXPECT_EQ(d.Name, "A\xEF\xBF\xBD" "B");
  EXPECT_LE(d.Zeit.size(), 65535u);
  EXPECT_EQ(d.Zeit.substr(0, 3), "\xEF\xBF\xBD");
  std::string bild;
  EXPECT_TRUE(TurnierdateiErzeugen(d, bild, fehler)) << fehler;
}

TEST_F(Turnierdatei, NichtEndlicheZeitenWerdenRepariert) {
  std::string voll = Fixture(12);
  TBau alt;
  // The eight bytes of the first match's time, built by the same expression as in Fixture so that
  // the pattern matches bit for bit.
  alt.D(1 + Uhr(10.5));
  const double werte[] = {std::nan(""), -HUGE_VAL, HUGE_VAL, -2.25, 1e300};
  // Not-a-number and both infinities load as 0. A negative time keeps its time of day, -2.25 + 3 =
  // 0.75, and the huge but finite 1e300 is brought down to 8.
  const double erwartet[] = {0, 0, 0, 0.75, 8.0};
  for (int i = 0; i < 5; ++i) {
    std::string b = voll;
    TBau neu;
    neu.D(werte[i]);
    b.replace(b.find(alt.B), 8, neu.B);
    TDaten d;
    std::string fehler;
    ASSERT_TRUE(TurnierdateiLesen(b, d, fehler)) << fehler;
    const TDateTime z = d.Spielplan.Get(d.Spielplan.FindIndex(7)).Zeit;
    EXPECT_TRUE(std::isfinite(z));
    EXPECT_NEAR(z, erwartet[i], 1e-9) << werte[i];
  }
}

TEST_F(Turnierdatei, LadefehlerLassenDasTurnierUnveraendert) {
  const std::string pfad = Ordner.Datei("kaputt.ovq");
  const std::string voll = Fixture(12);
  Ordner.Schreiben("kaputt.ovq", voll.substr(0, 12));  // cut inside the name
  TDaten d;
  Erwartet(9, d);
  d.SpeichernS = true;
  // A copy to compare with, since d is the object the failed loads work on.
  TDaten vorher;
  vorher.Assign(d);
  {
    TFakeMeldungen fake;
    EXPECT_FALSE(d.LoadFromFile(pfad, true));
    ASSERT_EQ(fake.Meldungen.size(), 1u);
    EXPECT_EQ(fake.Meldungen[0].Text, "Die Datei \"" + pfad + "\" konnte nicht geöffnet werden!\r\n\r\n" + Unvollstaendig);
    EXPECT_EQ(fake.Meldungen[0].Art, TMeldungArt::Fehler);
  }
  EXPECT_EQ(d.LadeFehlerText(), Unvollstaendig);
  EXPECT_TRUE(d.SpeichernS);
  GleichPruefen(d, vorher, "after a failed load");

  // A new fake, so counting starts at zero. Of the calls below that permit messages, the empty
  // path and the missing file stay silent with an empty error text; only the unknown format is
  // reported, hence one message.
  TFakeMeldungen fake;
  EXPECT_FALSE(d.LoadFromFile(pfad, false));
  EXPECT_FALSE(d.LoadFromFile("", true));
  EXPECT_EQ(d.LadeFehlerText(), "");
  EXPECT_FALSE(d.LoadFromFile(Ordner.Datei("fehlt.ovq"), true));
  EXPECT_EQ(d.LadeFehlerText(), "");
  EXPECT_FALSE(d.LoadFromFile(Ordner.Pfad().string(), false));  // a folder
  EXPECT_NE(d.LadeFehlerText(), "");
  Ordner.Schreiben("fremd.ovq", TBau().T("OVQ99").B);
  EXPECT_FALSE(d.LoadFromFile(Ordner.Datei("fremd.ovq"), true));
  ASSERT_EQ(fake.Meldungen.size(), 1u);
  EXPECT_NE(fake.Meldungen[0].Text.find("Das Dateiformat ist unbekannt!"), std::string::npos);
  GleichPruefen(d, vorher, "after failed loads");
}

TEST_F(Turnierdatei, FehlgeschlageneSpeicherungLaesstDieDateiStehen) {
  const std::string pfad = Ordner.Datei("turnier.ovq");
  Ordner.Schreiben("turnier.ovq", "alt");
  TDaten d;
  for (int i = 0; i < 19; ++i) {
    TMannschaftRec m;
    m.Id = i;
    m.Name = "H" + std::to_string(i);
    d.Mannschaften.Add(m);
  }
  EXPECT_FALSE(d.SaveToFile(pfad));
  EXPECT_EQ(d.SpeicherFehlerText(), "Für Herren sind höchstens 18 Mannschaften zulässig!");
  EXPECT_EQ(TTempOrdner::Lesen(pfad), "alt");

  // Back to 18 teams, so that the text one byte over the limit is the next thing to fail.
  d.Mannschaften.Delete(0);
  d.Veranstalter = std::string(65536, 'x');
  EXPECT_FALSE(d.SaveToFile(pfad));
  EXPECT_EQ(d.SpeicherFehlerText(), "Text zu lang");
  EXPECT_EQ(TTempOrdner::Lesen(pfad), "alt");

  d.Veranstalter = "ok";
  EXPECT_FALSE(d.SaveToFile(""));
  EXPECT_FALSE(d.SaveToFile(Ordner.Datei("fehlt/turnier.ovq")));
  EXPECT_NE(d.SpeicherFehlerText(), "");

  // The move fails (the target is a folder that is not empty): nothing is left behind.
  fs::create_directory(Ordner.Datei("ordner.ovq"));
  Ordner.Schreiben("ordner.ovq/inhalt", "x");
  EXPECT_FALSE(d.SaveToFile(Ordner.Datei("ordner.ovq")));
  EXPECT_NE(d.SpeicherFehlerText(), "");
  // Counts the entries of the folder: a temporary file left by one of the failed saves would make
  // it more than two.
  int dateien = 0;
  for (const auto& e : fs::directory_iterator(Ordner.Pfad())) {
    (void)e;
    ++dateien;
  }
  EXPECT_EQ(dateien, 2);  // turnier.ovq and ordner.ovq

  EXPECT_TRUE(d.SaveToFile(pfad)) << d.SpeicherFehlerText();
  EXPECT_EQ(d.SpeicherFehlerText(), "");
}

#ifndef _WIN32  // a writer killed in the middle: the test forks it
TEST_F(Turnierdatei, AbbruchWaehrendDesSpeichernsBeschaedigtNichts) {
  // A child saves two large tournaments in turn until it is killed; the target must always load
  // as one of them.
  const std::string pfad = Ordner.Datei("abbruch.ovq");
  TDaten a;
  Erwartet(12, a);
  // 4 MiB make each save long enough that the kill is likely to fall into it.
  a.SetTurnierLogo("gross.png", "png", TBytes(4 * 1024 * 1024, 0x5A));
  a.Name = "A";
  // A complete file has to exist before the first round, as a child may be killed before its first
  // save ends.
  ASSERT_TRUE(a.SaveToFile(pfad));
  std::mt19937 zufall(77);
  for (int runde = 0; runde < 12; ++runde) {
    const pid_t kind = fork();
    // Also protects the kill below: given -1, it would signal every process it is allowed to
    // reach.
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      // The child has no way out of this loop, so it cannot return into the test runner and run
      // the remaining tests a second time.
      for (int i = 0;; ++i) {
        a.Name = (i % 2) ? "B" : "A";
        a.SaveToFile(pfad);
      }
    }
    // Waits between 2 and just under 42 milliseconds, so the kill hits different stages of saving.
    usleep(2000 + zufall() % 40000);
    kill(kind, SIGKILL);
    int status = 0;
    // After this the child is gone, and nothing writes while the file is read.
    waitpid(kind, &status, 0);
    TDaten gelesen;
    ASSERT_TRUE(gelesen.LoadFromFile(pfad, false)) << runde << ": " << gelesen.LadeFehlerText();
    EXPECT_TRUE(gelesen.Name == "A" || gelesen.Name == "B");
    EXPECT_EQ(gelesen.TurnierLogoDaten.size(), 4u * 1024 * 1024);
  }
}
#endif

// Writes small files of several versions as start files for fuzzing, into $OV_KORPUS_ORDNER.
TEST_F(Turnierdatei, KorpusSchreiben) {
  const char* ordner = std::getenv("OV_KORPUS_ORDNER");
  // An unset or empty variable skips the test, so ordinary runs write no files.
  if (!ordner || !*ordner) GTEST_SKIP() << "OV_KORPUS_ORDNER not set";
  fs::create_directories(ordner);
  auto schreiben = [&](const std::string& name, const std::string& bytes) {
    // Binary mode keeps line-feed bytes as they are on every platform. The temporary stream closes
    // at the end of the statement, so the file is complete when the lambda returns.
    std::ofstream(fs::path(ordner) / name, std::ios::binary) << bytes;
  };
  schreiben("v01.ovq", TBau().T("OVQ01").T("J\xE4nner").T("2024").T("V").B);
  for (int v = 2; v <= 12; ++v) schreiben(Tag(v) + ".ovq", Fixture(v));
  schreiben("leer12.ovq", LeeresLayout());
  schreiben("v01lang.ovq", Version01Langtext());
}
