/*
 * Runs the backup functions against real files in temporary folders, with a fixed clock where the
 * time goes into a name. Creating a backup leaves a copy in the folder and a section about it in
 * an index there; listing joins the two again, and pruning deletes the oldest copies of an
 * original. The text functions for names, hashes and stamps come first, then that path, then
 * damaged input and failures that must leave nothing behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/IniDatei.h"
#include "shell/SicherungenC.h"
#include "shell/ZeitC.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"

namespace fs = std::filesystem;

namespace {
double Zeit(int j, int mo, int t, int h, int mi, int s, int ms) {
  return ZeitZusammensetzen(TZeitTeile{j, mo, t, h, mi, s, ms});
}

// Sorted because directory_iterator gives no fixed order. The extension filter leaves out the
// index, and a missing folder throws.
std::vector<std::string> Dateien(const fs::path& ordner) {
  std::vector<std::string> r;
  for (const auto& e : fs::directory_iterator(ordner))
    if (e.path().extension() == ".ovq") r.push_back(e.path().filename().string());
  std::sort(r.begin(), r.end());
  return r;
}
}  // namespace

TEST(Sicherungen, NameHashUndZeitstempel) {
  // Each of the nine characters that Windows forbids in file names becomes one underscore; blanks
  // at both ends go.
  EXPECT_EQ(SicherungsName(" Herbst \"a*b/c:d<e>f?g\\h|i "), "Herbst _a_b_c_d_e_f_g_h_i");
  EXPECT_EQ(SicherungsName("Ünïcode Tür"), "Ünïcode Tür");
  EXPECT_EQ(SicherungsName("  "), "Turnier");

#ifdef _WIN32
  // h = (h*131 + c) mod 1000000007 over the full path in upper case, "C:\A":
  // ((67*131 + 58)*131 + 92)*131 + 65 = 151629552
  EXPECT_EQ(PfadHash("C:\\a"), 151629552u);
  // 151629552 is 0909AEF0 in hexadecimal, so a slash and a lower-case drive letter lead to the
  // same hash as a backslash and a capital.
  EXPECT_EQ(PfadHashText("c:/a"), "0909AEF0");
  EXPECT_EQ(PfadHash("C:\\t\\..\\t\\x.ovq"), PfadHash("C:\\t\\x.ovq"));
  EXPECT_EQ(PfadHash("C:\\t\\X.ovq"), PfadHash("C:\\t\\x.ovq"));  // Windows file names ignore case
#else
  // h = (h*131 + c) mod 1000000007 over "/a": 47*131 + 97 = 6254
  EXPECT_EQ(PfadHash("/a"), 6254u);
  EXPECT_EQ(PfadHashText("/a"), "0000186E");
  EXPECT_EQ(PfadHash("/t/../t/x.ovq"), PfadHash("/t/x.ovq"));
  EXPECT_NE(PfadHash("/t/X.ovq"), PfadHash("/t/x.ovq"));  // Linux file names keep their case
#endif

  EXPECT_DOUBLE_EQ(ZeitstempelLesen("20240131_235959_999"), Zeit(2024, 1, 31, 23, 59, 59, 999));
  // 0 stands for an unreadable stamp: a day that does not exist, an underscore one place too early
  // at the right total length, a wrong separator, hour 24, a letter among the digits, empty text.
  for (const char* falsch : {"20240231_000000_000", "2024013_1235959_999", "20240131-235959_999",
                             "20240131_245959_000", "2024013a_235959_999", ""})
    EXPECT_EQ(ZeitstempelLesen(falsch), 0) << falsch;
  // The original's own name may contain something like a stamp. The one next to the hash counts,
  // here 2 January and not 1 January.
  EXPECT_DOUBLE_EQ(ZeitAusDateiname("/s/T_20240101_100000_000_x_20240102_100000_000_ABCDEF01.ovq"),
                   Zeit(2024, 1, 2, 10, 0, 0, 0));
  EXPECT_EQ(ZeitAusDateiname("/s/20240101_100000_000_A.ovq"), 0);  // no "_" before the window
  EXPECT_EQ(ZeitAusDateiname("/s/kurz.ovq"), 0);
}

TEST(Sicherungen, ErstellenImSelbenMillisekundeUndBegrenzenJeOriginal) {
  TTempOrdner tmp;
  // The clock stands still, so the first two backups get the same stamp and need different names.
  TFesteUhr uhr(Zeit(2025, 3, 4, 5, 6, 7, 8));
  const std::string ordner = (tmp.Pfad() / "Sicherungen").string();
  // The index holds the full path as the platform writes it.
  tmp.Schreiben("daten/Herbst.ovq", "A1");
  tmp.Schreiben("daten/Winter.ovq", "B1");
  const std::string a = (tmp.Pfad() / "daten" / "Herbst.ovq").string();
  const std::string b = (tmp.Pfad() / "daten" / "Winter.ovq").string();
  std::string fehler;
  ASSERT_TRUE(SicherungErstellen(ordner, a, 0, fehler)) << fehler;
  ASSERT_TRUE(SicherungErstellen(ordner, a, 0, fehler)) << fehler;
  const std::string h = PfadHashText(a);
  // The second copy takes the suffix _1 instead of overwriting the first. The plain name sorts
  // first because '.' comes before '_'.
  EXPECT_EQ(Dateien(ordner), (std::vector<std::string>{"Herbst_20250304_050607_008_" + h + ".ovq",
                                                        "Herbst_20250304_050607_008_" + h + "_1.ovq"}));
  const TIniDatei index(SicherungsIndexDatei(ordner));
  EXPECT_EQ(index.ReadString("Backup.Herbst_20250304_050607_008_" + h, "OriginalDatei", ""), a);
  EXPECT_EQ(index.ReadString("Backup.Herbst_20250304_050607_008_" + h, "ZeitpunktExakt", ""),
            "20250304_050607_008");

  // A missing file needs no backup.
  EXPECT_TRUE(SicherungErstellen(ordner, tmp.Datei("daten/neu.ovq"), 5, fehler));

  for (int i = 0; i < 6; ++i) {
    uhr.JetztWert = Zeit(2025, 3, 5, 10, i, 0, 0);
    ASSERT_TRUE(SicherungErstellen(ordner, b, 0, fehler));
  }
  uhr.JetztWert = Zeit(2025, 3, 6, 0, 0, 0, 0);
  // Herbst has two copies already and this makes three, exactly the limit. Winter's six exceed 3
  // and still stay, hence 3 + 6 = 9 entries.
  ASSERT_TRUE(SicherungErstellen(ordner, a, 3, fehler));  // prunes a's backups only
  const auto liste = SicherungenAuflisten(ordner);
  ASSERT_EQ(liste.size(), 9u);
  EXPECT_EQ(liste[0].OriginalDatei, a);
  int vonA = 0;
  for (const auto& e : liste) vonA += e.OriginalDatei == a;
  EXPECT_EQ(vonA, 3);
  // Newest first; equal times are allowed because Herbst's first two copies share one.
  for (std::size_t i = 1; i < liste.size(); ++i) EXPECT_GE(liste[i - 1].Zeitpunkt, liste[i].Zeitpunkt);

  AlleSicherungenBegrenzen(ordner, 2);
  EXPECT_EQ(SicherungenAuflisten(ordner).size(), 4u);
  AlleSicherungenBegrenzen(ordner, 0);  // unlimited: nothing goes
  EXPECT_EQ(SicherungenAuflisten(ordner).size(), 4u);
  // Pruning has to drop the index sections along with the files, or the index would keep entries
  // without a backup.
  const TIniDatei nachher(SicherungsIndexDatei(ordner));
  EXPECT_EQ(nachher.ReadSections().size(), 4u);
}

TEST(Sicherungen, AuflistenMitBeschaedigtemIndexUndFremdenDateien) {
  TTempOrdner tmp;
  const std::string ordner = (tmp.Pfad() / "S").string();
  tmp.Schreiben("S/T_20240105_120000_000_00000001.ovq", "x");   // index time damaged -> name
  // Written just now, so its file time puts it ahead of the two entries from 2024.
  tmp.Schreiben("S/von Hand.ovq", "x");                          // no index, no name stamp -> file time
  tmp.Schreiben("S/Z_kaputt.ovq", "x");                          // index "Zeitpunkt" only
  tmp.Schreiben("S/notiz.txt", "x");
  // A folder must not count as a backup, even with the right extension.
  fs::create_directories(tmp.Pfad() / "S" / "ordner.ovq");
  tmp.Schreiben("S/Sicherungen.ini",
                "[Backup.T_20240105_120000_000_00000001]\r\nOriginalDatei=/d/T.ovq\r\nZeitpunktExakt=2024x105_120000_000\r\n"
                "[Backup.Z_kaputt]\r\nOriginalDatei=/d/Z.ovq\r\nZeitpunkt=03.02.2024 10:11:12\r\n");
  const auto liste = SicherungenAuflisten(ordner);
  ASSERT_EQ(liste.size(), 3u);
  EXPECT_EQ(fs::path(liste[0].SicherungsDatei).filename(), "von Hand.ovq");
  EXPECT_EQ(liste[0].OriginalDatei, "");
  EXPECT_EQ(fs::path(liste[1].SicherungsDatei).filename(), "Z_kaputt.ovq");
  // The day comes first in this format, so 03.02. is 3 February, and the milliseconds are 0.
  EXPECT_DOUBLE_EQ(liste[1].Zeitpunkt, Zeit(2024, 2, 3, 10, 11, 12, 0));
  EXPECT_DOUBLE_EQ(liste[2].Zeitpunkt, Zeit(2024, 1, 5, 12, 0, 0, 0));
  EXPECT_TRUE(SicherungenAuflisten((tmp.Pfad() / "fehlt").string()).empty());
}

TEST(Sicherungen, BegrenzenLoeschtNurDateienImSicherungsordner) {
  TTempOrdner tmp;
  const std::string ordner = (tmp.Pfad() / "S").string();
  const std::string fremd = tmp.Schreiben("woanders/wichtig.ovq", "nicht loeschen");
  tmp.Schreiben("S/a_20240101_000000_000_1.ovq", "1");
  tmp.Schreiben("S/a_20240102_000000_000_1.ovq", "2");
  // An index that names a file outside the folder under the section of a backup.
  tmp.Schreiben("S/Sicherungen.ini",
                "[Backup.a_20240101_000000_000_1]\r\nOriginalDatei=/d/a.ovq\r\n"
                "[Backup.a_20240102_000000_000_1]\r\nOriginalDatei=/d/a.ovq\r\n"
                "[Backup.wichtig]\r\nOriginalDatei=/d/a.ovq\r\nZeitpunktExakt=20200101_000000_000\r\n");
  // Three sections name the same original, but only two have a file in the folder. With a limit of
  // 1 the older of these goes.
  SicherungenBegrenzen(ordner, "/d/a.ovq", 1);
  EXPECT_TRUE(fs::exists(fremd));
  EXPECT_TRUE(fs::exists(tmp.Pfad() / "S" / "a_20240102_000000_000_1.ovq"));
  EXPECT_FALSE(fs::exists(tmp.Pfad() / "S" / "a_20240101_000000_000_1.ovq"));
  SicherungenBegrenzen(ordner, "/D/A.ovq", 0);
  // One backup is left by now, so a limit of 1 keeps it whether or not case matters in the path.
  SicherungenBegrenzen(ordner, "/D/A.ovq", 1);  // another file on Linux: nothing of /d/a.ovq goes
  EXPECT_EQ(SicherungenAuflisten(ordner).size(), 1u);
}

TEST(Sicherungen, FehlerLaesstKeineSicherungZurueck) {
  TTempOrdner tmp;
  const std::string a = tmp.Schreiben("a.ovq", "A");
  std::string fehler;
  // The backup folder cannot be made: a file is in its place.
  const std::string blockiert = tmp.Schreiben("S", "Datei");
  EXPECT_FALSE(SicherungErstellen(blockiert, a, 5, fehler));
  EXPECT_FALSE(fehler.empty());
  // The index cannot be written: a folder holds its name. The copy made before is removed again.
  const std::string ordner = (tmp.Pfad() / "S2").string();
  fs::create_directories(tmp.Pfad() / "S2" / "Sicherungen.ini");
  EXPECT_FALSE(SicherungErstellen(ordner, a, 5, fehler));
  EXPECT_TRUE(SicherungenAuflisten(ordner).empty());
  EXPECT_EQ(TTempOrdner::Lesen(a), "A");
}
