/*
 * Checks how the program settings travel between INI text and a THauptEinstellungen: defaults,
 * permitted values, limits, colours and a round trip through a real file. EinstellungenLesen and
 * EinstellungenSchreiben work on a TIniDatei in memory, while EinstellungenLaden and
 * EinstellungenSpeichern take a path, and a failed save returns false with a text. The same file
 * also holds sections of the update check and the column widths. Several cases therefore check
 * that a save keeps foreign sections, or leaves the file alone when it could not be read.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/IniDatei.h"
#include "foundation/Plattform.h"
#include "shell/BasisUpdaterC.h"
#include "shell/EinstellungenC.h"
#include "tests/fakes/TempOrdner.h"

namespace {
// Works without a file: each call parses into a fresh TIniDatei and fills a new
// THauptEinstellungen, so nothing carries over between two calls in one test.
THauptEinstellungen Lesen(const std::string& text, THistoryList* h = nullptr, TFensterMasse m = {}) {
  TIniDatei ini;
  ini.TextLaden(text);
  THauptEinstellungen e;
  EinstellungenLesen(ini, m, e, h);
  return e;
}
}  // namespace

TEST(Einstellungen, VorgabenBeiLeererDatei) {
  const auto e = Lesen("");
  EXPECT_EQ(e.Sprache, "de");
  EXPECT_TRUE(e.SplashS);
  EXPECT_TRUE(e.EinleitungS);
  EXPECT_TRUE(e.AutoSicherungenS);
  EXPECT_EQ(e.MaxSicherungen, 10);
  EXPECT_EQ(e.FensterZustand, wsMaximiertZustand);
  EXPECT_EQ(e.Breite, 1200);
  EXPECT_EQ(e.Hoehe, 900);
  EXPECT_EQ(e.Schrift, TSchrift());
  EXPECT_EQ(e.HintergrundFarbe, 0xFFFFFFu);
  EXPECT_EQ(e.LetzterDateiPfad, "");
}

TEST(Einstellungen, ErlaubteWerteUndGrenzen) {
  EXPECT_EQ(Lesen("[MainForm]\nWindowState=1\n").FensterZustand, wsMaximiertZustand);
  EXPECT_EQ(Lesen("[MainForm]\nWindowState=0\n").FensterZustand, wsNormalZustand);
  // A number outside the permitted set falls back to the default and is not rounded: 7 gives 10,
  // although 5 would be nearer.
  EXPECT_EQ(Lesen("[Settings]\nAutoBackupsMax=7\n").MaxSicherungen, 10);
  for (int n : {0, 5, 10, 20, 50}) EXPECT_EQ(Lesen("[Settings]\nAutoBackupsMax=" + std::to_string(n)).MaxSicherungen, n);
  EXPECT_EQ(Lesen("[Settings]\nAutoBackupsMax=abc\n").MaxSicherungen, 10);
  TFensterMasse m;
  m.BereichHoehe = 1000;
  m.BereichBreite = 1000;
  auto e = Lesen("[MainForm]\nHeight=5000\nWidth=100\n", nullptr, m);
  EXPECT_EQ(e.Hoehe, 1000);
  EXPECT_EQ(e.Breite, 1000);  // minimum 1120 is itself limited to the work area
  // Here the minimum of 780 fits into the work area of 1000, so a height of 300 is raised to 780.
  e = Lesen("[MainForm]\nHeight=300\n", nullptr, m);
  EXPECT_EQ(e.Hoehe, 780);
  EXPECT_EQ(Lesen("[Font]\nFontSize=0\n").Schrift.Groesse, 12);
  EXPECT_EQ(Lesen("[Font]\nFontSize=14\n").Schrift.Groesse, 14);
}

TEST(Einstellungen, SchriftStilFarbenUndAlterHintergrund) {
  // FontStyle is a sum of bits, 1 for italic and 2 for bold, so 3 sets both. The colour is stored
  // as a signed 32-bit number: -16777208 + 4294967296 = 4278190088, which is 0xFF000008. An empty
  // font name gives Arial.
  auto e = Lesen("[Font]\nFontStyle=3\nFontColor=-16777208\nFontName=\n");
  EXPECT_TRUE(e.Schrift.Kursiv);
  EXPECT_TRUE(e.Schrift.Fett);
  EXPECT_FALSE(e.Schrift.Unterstrichen);
  EXPECT_EQ(e.Schrift.Name, "Arial");
  EXPECT_EQ(e.Schrift.Farbe, 0xFF000008u);

  e = Lesen("[MainForm]\nBackColor=255\n");
  EXPECT_EQ(e.HintergrundFarbe, 255u);
  TIniDatei ini;
  ini.TextLaden("[MainForm]\r\nBackColor=255\r\n");
  e.Schrift = TSchrift();
  e.Schrift.Fett = true;
  // The background colour is read from [MainForm] but also written to [Font]; the [MainForm] key
  // still holds 255 afterwards.
  EinstellungenSchreiben(ini, e, nullptr);
  EXPECT_EQ(ini.ReadInteger("Font", "BackColor", 0), 255);
  EXPECT_EQ(ini.ReadInteger("MainForm", "BackColor", 0), 255);
  EXPECT_EQ(ini.ReadInteger("Font", "FontStyle", -1), 2);
  EXPECT_EQ(ini.ReadInteger("Font", "FontColor", 0), -16777208);
}

TEST(Einstellungen, DateiRundreiseBehaeltFremdeAbschnitteUndLoeschtAlteHistorie) {
  TTempOrdner ordner;
  const std::string pfad = ordner.Schreiben(
      "Ordvane/Ordvane.ini",
      "[Updater]\r\nCheckMode=2\r\n[ListViewWidths.Teams]\r\nName=120\r\n[FileHistory]\r\nHistory1=/a.ovq\r\n"
      "History2=/b.ovq\r\nHistory7=/alt.ovq\r\n[Settings]\r\nAutoBackupsMax=7\r\n");
  THistoryList h;
  THauptEinstellungen e;
  EinstellungenLaden(pfad, {}, e, &h);
  // Reading does not stop at a gap in the numbering: History7 counts although History3 to History6
  // are missing.
  ASSERT_EQ(h.Count(), 3);
  EXPECT_EQ(h[0], "/a.ovq");
  h.Clear();
  h.AddString("/neu.ovq", false);
  e.Sprache = "en";
  e.LetzterDateiPfad = ordner.Pfad().string();
  e.FensterZustand = wsNormalZustand;
  std::string fehler;
  ASSERT_TRUE(EinstellungenSpeichern(pfad, e, &h, fehler)) << fehler;

  const TIniDatei ini(pfad);
  EXPECT_EQ(ini.ReadInteger("Updater", "CheckMode", 0), 2);
  EXPECT_EQ(ini.ReadInteger("ListViewWidths.Teams", "Name", 0), 120);
  // The list now has one entry, so History2 must go, and History7 beyond the gap as well;
  // otherwise old files would reappear at the next load.
  EXPECT_EQ(ini.ReadSection("FileHistory"), std::vector<std::string>{"History1"});
  EXPECT_EQ(ini.ReadInteger("Settings", "AutoBackupsMax", 0), 10);
  EXPECT_EQ(ini.ReadString("Files", "LastFilePath", ""), MitTrenner(ordner.Pfad().string()));

  THauptEinstellungen zurueck;
  THistoryList h2;
  EinstellungenLaden(pfad, {}, zurueck, &h2);
  EXPECT_EQ(zurueck.Sprache, "en");
  EXPECT_EQ(zurueck.FensterZustand, wsNormalZustand);
  EXPECT_EQ(zurueck.LetzterDateiPfad, MitTrenner(ordner.Pfad().string()));
  EXPECT_EQ(h2.Eintraege(), h.Eintraege());
}

TEST(Einstellungen, SchreibfehlerWirdGemeldet) {
  TTempOrdner ordner;
  // A file where the settings folder should be: no write can succeed, not even as administrator.
  const std::string blockiert = ordner.Schreiben("Ordvane", "kein Ordner");
  THauptEinstellungen e;
  std::string fehler;
  EXPECT_FALSE(EinstellungenSpeichern(blockiert + "/Ordvane.ini", e, nullptr, fehler));
  EXPECT_FALSE(fehler.empty());
  EXPECT_EQ(TTempOrdner::Lesen(blockiert), "kein Ordner");
  EXPECT_FALSE(EinstellungenSpeichern("", e, nullptr, fehler));
}

TEST(Einstellungen, BeschaedigteDateiGibtVorgaben) {
  TTempOrdner ordner;
  // The length is given because the text starts with a null byte, where a plain C string would
  // end. The 20 bytes stop inside the word "Language".
  const std::string pfad = ordner.Schreiben("Ordvane.ini", std::string("\0\xff\xfe[Sett\x01ings\nLanguage", 20) + "\n[Font]\nFontSize=x\n");
  THauptEinstellungen e;
  THistoryList h;
  EinstellungenLaden(pfad, {}, e, &h);
  EXPECT_EQ(e.Sprache, "de");
  EXPECT_EQ(e.Schrift.Groesse, 12);
  EXPECT_EQ(h.Count(), 0);
}

TEST(Einstellungen, UnlesbareDateiWirdNichtErsetzt) {
  TTempOrdner ordner;
  // Far larger than any settings file: it reads as empty, and writing that back would drop the
  // sections of the column widths and of the update check.
  const std::string pfad = ordner.Schreiben("Ordvane.ini", "[Updater]\r\nCheckMode=3\r\n");
  // 65 * 1024 * 1024 = 68157440 bytes; resize_file fills the added part with null bytes.
  const auto groesse = 65u * 1024u * 1024u;
  std::filesystem::resize_file(pfad, groesse);
  THauptEinstellungen e;
  std::string fehler;
  EXPECT_FALSE(EinstellungenSpeichern(pfad, e, nullptr, fehler));
  EXPECT_FALSE(fehler.empty());
  // The updater stores its check mode in the same file, so it must leave an unreadable one alone
  // too; an unchanged size shows that nothing shorter was written over it.
  TUpdater u("Ordvane", "", ucmEveryStart);
  u.UseIniStorage(pfad);
  u.SetCheckMode(ucmWeekly);
  EXPECT_EQ(std::filesystem::file_size(pfad), groesse);
}
