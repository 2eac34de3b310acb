/*
 * Checks how a release manifest, a tab-separated list of paths, sizes and dates, becomes the
 * updater's download queue and its inventory of server files. The first test calls the parsing
 * helpers directly with single values. The others serve manifests from a test server, call
 * DownloadListeErstellen and read the outcome from the downloader D, the run U->Lauf and the log.
 * Vorbereiten comes first in each scenario, then the served files, then the call. A failure in
 * either manifest has to leave the queue empty.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/ZeitTeile.h"
#include "tests/updater/DownloadTestHilfen.h"
#include "updater/UpdaterDateienC.h"

namespace fs = std::filesystem;

TEST(Manifest, ZeilenDatumGroesseUndPfad) {
  std::string p, g, d;
  // A line needs exactly two tabs: with one the date is missing, with three there is a field too
  // many. The blank inside the date does not split it.
  EXPECT_TRUE(ManifestZeileTeilen("a\t1\t2025-01-01 10:00", p, g, d));
  EXPECT_EQ(p + "|" + g + "|" + d, "a|1|2025-01-01 10:00");
  EXPECT_FALSE(ManifestZeileTeilen("a\t1", p, g, d));
  EXPECT_FALSE(ManifestZeileTeilen("a\t1\t2\t3", p, g, d));

  double t = 0;
  EXPECT_TRUE(ManifestDatumLesen(" 2024-02-29 23:59 ", t));
  EXPECT_TRUE(ManifestDatumLesen("2025-06-10 12:00:59", t));
  EXPECT_EQ(ZeitZerlegen(t).Sekunde, 59);
  // Impossible values are refused rather than carried over, so 30 February 2025 must not turn into
  // 2 March. The form is strict as well: two digits each, hyphens, one blank, and a year above 0.
  for (const char* falsch : {"2025-02-30 10:00", "2025-06-10 24:00", "2025-06-10 12:00:60", "2025-6-10 12:00",
                             "2025-06-10T12:00", "2025/06/10 12:00", "2025-06-10 12:00:5", "", "0000-01-01 00:00"})
    EXPECT_FALSE(ManifestDatumLesen(falsch, t)) << falsch;

  int64_t n = 0;
  // The largest int64_t passes, and one more is refused instead of wrapping to a negative size.
  // Outer blanks are dropped, but a blank inside, a sign or a letter makes the size invalid.
  EXPECT_TRUE(ManifestGroesseLesen(" 9223372036854775807 ", n));
  EXPECT_EQ(n, INT64_MAX);
  for (const char* falsch : {"-1", "12a", "", "+5", "9223372036854775808", "1 2"})
    EXPECT_FALSE(ManifestGroesseLesen(falsch, n)) << falsch;

  // A path must be relative and may not lead upwards. A level that consists of two dots is
  // refused, while dots inside a name, as in a..b, are fine.
  for (const char* falsch : {"../x.dll", "/x.dll", "C:/x.dll", "a/../b", ""}) EXPECT_FALSE(ManifestPfadGueltig(falsch));
  EXPECT_TRUE(ManifestPfadGueltig("a/b.dll"));
  EXPECT_TRUE(ManifestPfadGueltig("a..b/c.dll"));
  EXPECT_EQ(BackslashZuSlash("a\\b\\c"), "a/b/c");
  EXPECT_EQ(SlashZuBackslash("a/b/"), "a\\b\\");

  const double mittag = ZeitZusammensetzen({2025, 6, 10, 12, 0, 0, 0});
  EXPECT_TRUE(GleicheMinute(mittag, ZeitZusammensetzen({2025, 6, 10, 12, 0, 58, 0})));
  EXPECT_FALSE(GleicheMinute(mittag, ZeitZusammensetzen({2025, 6, 10, 12, 1, 0, 0})));
}

namespace {
// Adds nothing to the fixture; googletest takes the suite name from the class, so these tests can
// be filtered under their own name.
class ManifestServer : public DownloadServer {};
}  // namespace

// Each case: the main program's manifest (the updater's is a valid empty one), whether the list
// succeeds and the warning the log shows.
TEST_F(ManifestServer, KopfZeilenPfadeGroessenUndDaten) {
  struct Fall {
    std::string Manifest;
    bool Ok;
    std::string Warnung;
  };
  const std::string kopf = "# Aktualo manifest V1\r\n";
  // The accepted case packs the tolerated variations into one text: a byte order mark, empty lines
  // before the header, other letter case, and LF, a lone CR and CRLF as line ends. The path
  // a/con.dll is refused with the inventory's message, not the path message, since con is a
  // Windows device name. x.dll and X.DLL collide because letter case does not count. The byte FF
  // never occurs in UTF-8, so that manifest fails at decoding.
  const Fall faelle[] = {
      {"\xEF\xBB\xBF\n\n# AKTUALO MANIFEST v1 \r# comment\r\n\r\nx.dll\t3\t2025-06-10 12:00\n", true, ""},
      {"x.dll\t3\t2025-06-10 12:00\r\n", false, "Ungültiger Manifestkopf in"},
      {"", false, "Manifestkopf fehlt in"},
      {"\r\n  \r\n", false, "Manifestkopf fehlt in"},
      {kopf + "x.dll\t3\r\n", false, "Ungültige Manifestzeile in"},
      {kopf + "x.dll\t3\t2025-06-10 12:00\tx\r\n", false, "Ungültige Manifestzeile in"},
      {kopf + "../x.dll\t3\t2025-06-10 12:00\r\n", false, "Ungültiger Dateipfad im Manifest"},
      {kopf + "/x.dll\t3\t2025-06-10 12:00\r\n", false, "Ungültiger Dateipfad im Manifest"},
      {kopf + "C:\\x.dll\t3\t2025-06-10 12:00\r\n", false, "\"C:/x.dll\""},
      {kopf + "a/../b\t3\t2025-06-10 12:00\r\n", false, "Ungültiger Dateipfad im Manifest"},
      {kopf + "x.dll\t-1\t2025-06-10 12:00\r\n", false, "Ungültige Dateigröße im Manifest"},
      {kopf + "x.dll\t12a\t2025-06-10 12:00\r\n", false, "Ungültige Dateigröße im Manifest"},
      {kopf + "x.dll\t3\t2025-02-30 12:00\r\n", false, "Ungültiges Dateidatum im Manifest"},
      {kopf + "a/con.dll\t3\t2025-06-10 12:00\r\n", false, "Ungültiger Serverbestand in"},
      // What the updater keeps in the installation folder for itself is no file of a release.
      {kopf + ".Aktualo_journal\t3\t2025-06-10 12:00\r\n", false, "vorbehalten: \".Aktualo_journal\""},
      {kopf + "x.dll\t3\t2025-06-10 12:00\r\nX.DLL\t4\t2025-06-10 12:00\r\n", false, "Ungültiger Serverbestand in"},
      {kopf + "x\xFF.dll\t3\t2025-06-10 12:00\r\n", false, "EEncodingError"},
  };
  int nr = 0;
  for (const auto& f : faelle) {
    Vorbereiten("kopf" + std::to_string(nr++));
    Server("Aktualo/manifest.txt", Manifest({}));
    Server("Ordvane/manifest.txt", f.Manifest);
    EXPECT_EQ(D->DownloadListeErstellen(), f.Ok) << f.Manifest;
    EXPECT_EQ(U->Lauf->ServerFilesVollstaendig, f.Ok);
    if (!f.Ok) {
      // A refused manifest leaves no partial list behind: nothing queued, no bytes to fetch and
      // exactly one warning.
      EXPECT_TRUE(LogEnthaelt(f.Warnung)) << f.Manifest;
      EXPECT_TRUE(D->DownloadFiles.empty());
      EXPECT_EQ(D->MaxSize, 0);
      EXPECT_EQ(U->Log->WarningsCount(), 1) << f.Manifest;
    }
  }
}

TEST_F(ManifestServer, WarteschlangeBestandUndReste) {
  Vorbereiten("liste");
  // The updater's manifest lists the job file and a file the main program's manifest lists again.
  Server("Aktualo/manifest.txt", Manifest({Zeile("Aktualo.job", 5), Zeile("gemeinsam.dll", 7), Zeile("sub/", 0),
                                           Zeile("MANIFEST.BAK", 1)}));
  // gemeinsam.dll is in both manifests and must be fetched once, from the updater's folder.
  // manifest.txt here, and MANIFEST.BAK and the folder entry sub/ above, must reach neither the
  // queue nor the inventory.
  Server("Ordvane/manifest.txt",
         Manifest({Zeile("gemeinsam.dll", 7), Zeile("aktuell.dll", 4, "2025-06-10 12:00:30"), Zeile("neuer.dll", 4),
                   Zeile("sub\\rest.dat", 3), Zeile("sub/falscher.dat", 3), Zeile("manifest.txt", 9)}));
  // Installed: aktuell.dll of the same size with the time differing in seconds; neuer.dll one minute off;
  // verweis.dll a link to a file of the listed size and minute elsewhere, which is no installed file.
  const double mittag = ZeitZusammensetzen({2025, 6, 10, 12, 0, 0, 0});
  const std::string inst = U->Inst;
  U->Tmp.Schreiben("inst/aktuell.dll", "1234");
  ASSERT_TRUE(DateiDatumSetzen(inst + "aktuell.dll", ZeitZusammensetzen({2025, 6, 10, 12, 0, 8, 0})));
  U->Tmp.Schreiben("inst/neuer.dll", "1234");
  ASSERT_TRUE(DateiDatumSetzen(inst + "neuer.dll", ZeitZusammensetzen({2025, 6, 10, 12, 1, 0, 0})));
  U->Tmp.Schreiben("aussen/verweis.dll", "1234");
  ASSERT_TRUE(DateiDatumSetzen(U->Tmp.Datei("aussen/verweis.dll"), mittag));
  // The system may refuse to create links. Then the manifest served above stays without
  // verweis.dll, and the expectations below shrink with it.
  const bool mitVerknuepfung = VerknuepfungAnlegen(U->Tmp.Datei("aussen/verweis.dll"), inst + "verweis.dll");
  if (mitVerknuepfung) {
    // The link's target matches this entry in size and minute, so code that followed the link
    // would take the file for current and not queue it.
    Server("Ordvane/manifest.txt",
           Manifest({Zeile("gemeinsam.dll", 7), Zeile("aktuell.dll", 4, "2025-06-10 12:00:30"), Zeile("neuer.dll", 4),
                     Zeile("sub\\rest.dat", 3), Zeile("sub/falscher.dat", 3), Zeile("manifest.txt", 9),
                     Zeile("verweis.dll", 4)}));
  }
  // Copies an earlier run left in the download folder, one complete with the listed size and minute:
  // the next run makes the folder anew and never takes them, every file not installed is fetched.
  const std::string down = DownloadOrdner();
  U->Tmp.Schreiben("temp/Ordvane/sub/rest.dat", "abc");
  ASSERT_TRUE(DateiDatumSetzen(down + "sub/rest.dat", mittag));
  U->Tmp.Schreiben("temp/Ordvane/sub/falscher.dat", "abcd");
  U->Lauf->DownloadOrdnerAnlegen(false);
  EXPECT_TRUE(Baum(down).empty());

  ASSERT_TRUE(D->DownloadListeErstellen());
  std::vector<std::string> namen;
  for (const auto& f : D->DownloadFiles) namen.push_back(f.ServOrdner + f.Name);
  std::vector<std::string> erwartet{"/Aktualo/Aktualo.job", "/Aktualo/gemeinsam.dll", "/Ordvane/neuer.dll",
                                    "/Ordvane/sub/rest.dat", "/Ordvane/sub/falscher.dat"};
  if (mitVerknuepfung) erwartet.push_back("/Ordvane/verweis.dll");
  EXPECT_EQ(namen, erwartet);
  // 5 + 7 + 4 + 3 + 3 = 22 bytes, or 26 with the link; gemeinsam.dll counts once and aktuell.dll
  // not at all.
  EXPECT_EQ(D->MaxSize, 5 + 7 + 4 + 3 + 3 + (mitVerknuepfung ? 4 : 0));
  EXPECT_EQ(D->DownloadFiles[3].DownOrdner, down + NativerPfad("sub/"));
  EXPECT_EQ(D->DownloadFiles[3].InstOrdner, inst + NativerPfad("sub/"));
  EXPECT_EQ(D->DownloadFiles[3].Pfad, "sub\\rest.dat");
  EXPECT_EQ(D->DownloadFiles[0].DownOrdner, down);
  EXPECT_TRUE(U->Lauf->JobErwartet);
  EXPECT_TRUE(U->Lauf->ServerFilesVollstaendig);
  // The inventory holds files of the main program's manifest whether or not they need fetching:
  // aktuell.dll is in it, Aktualo.job is not.
  std::vector<std::string> bestand(U->Lauf->ServerFiles.begin(), U->Lauf->ServerFiles.end());
  std::vector<std::string> erwarteterBestand{"gemeinsam.dll", "aktuell.dll", "neuer.dll", "sub\\rest.dat",
                                             "sub\\falscher.dat"};
  if (mitVerknuepfung) erwarteterBestand.push_back("verweis.dll");
  EXPECT_EQ(bestand, erwarteterBestand);
  EXPECT_EQ(U->Log->WarningsCount(), 0);

  // The job file is fetched in every run that lists it.
  ASSERT_TRUE(D->DownloadListeErstellen());
  ASSERT_FALSE(D->DownloadFiles.empty());
  EXPECT_EQ(D->DownloadFiles[0].Name, "Aktualo.job");
  if (!mitVerknuepfung) GTEST_SKIP() << kKeineVerknuepfung << " (the rest of the case ran without it)";
}

TEST_F(ManifestServer, ZweitesManifestScheitertOderIstZuGross) {
  Vorbereiten("zweites");
  // This manifest is good and lists a file of 5 bytes; when the second one fails, that file may
  // not stay queued.
  Server("Aktualo/manifest.txt", Manifest({Zeile("Aktualo.dat", 5)}));
  Ablauf("Ordvane/manifest.txt", {"status 404"});
  EXPECT_FALSE(D->DownloadListeErstellen());
  EXPECT_TRUE(D->DownloadFiles.empty());
  EXPECT_EQ(D->MaxSize, 0);
  EXPECT_FALSE(U->Lauf->ServerFilesVollstaendig);
  EXPECT_EQ(D->FManifestFehler.rfind("EUpdaterHttps: HTTPS-Abruf fehlgeschlagen (HTTP 404): https://", 0), 0u)
      << D->FManifestFehler;
  EXPECT_TRUE(LogEnthaelt("HTTPS-Manifest konnte nicht geladen werden: \""));

  // A manifest beyond 4 MiB is refused while it arrives.
  Vorbereiten("gross");
  // The added text is one long run of comment signs, so it is the size that gets this manifest
  // refused, not its content.
  Server("Aktualo/manifest.txt", Manifest({}) + std::string(kManifestMaxBytes, '#'));
  EXPECT_FALSE(D->DownloadListeErstellen());
  EXPECT_NE(D->FManifestFehler.find("4194304"), std::string::npos) << D->FManifestFehler;
  // The updater's manifest is read first, and its failure ends the list before the other one is
  // requested.
  EXPECT_EQ(Anfragen("Ordvane/").size(), 0u);

  // The error kept for the message is cut to 1200 characters.
  Vorbereiten("lang");
  THttpsEinstellungen https;
  https.BasisAdresse = Basis("baum/lang/updates/" + std::string(1500, 'x'));
  https.CaDatei = CaDatei();
  TUpdaterDownload lang(*U->Lauf, Fortschritt, https);
  EXPECT_FALSE(lang.DownloadListeErstellen());
  EXPECT_EQ(lang.FManifestFehler.size(), 1200u);
}

TEST_F(ManifestServer, NamesThatCannotExistAndSizesBeyondTheLimitAreRefusedAtOnce) {
  const std::string zuLang(300, 'n');  // longer than a file system allows for one name
  // Grows by 9 characters a round until it reaches 4194304 - 1000 = 4193304, which gives 4193307.
  // The whole manifest thus stays below 4 MiB, and it is the path that is refused, not the
  // download.
  std::string riesenPfad;
  while (riesenPfad.size() < (4u << 20) - 1000) riesenPfad += "abcdefgh/";
  struct TFall {
    const char* Name;
    std::vector<std::string> Zeilen;
    bool Angenommen;
    const char* Log;
  };
  // In ueberlauf the first two sizes add up to 9223372036854775005, which still fits an int64_t;
  // adding the third would overflow, so the limit must be checked before the sum can wrap. In
  // grenze the size is exactly 4 GiB, which is still allowed.
  const TFall faelle[] = {
      {"zulang", {Zeile(zuLang + ".dll", 5)}, false, "Ungültiger Serverbestand"},
      {"riesenpfad", {Zeile(riesenPfad + "x.dll", 5)}, false, "Ungültiger Serverbestand"},
      {"ueberlauf", {Zeile("x.dll", 5), Zeile("y.dll", 9223372036854775000), Zeile("z.dll", 9223372036854775000)}, false,
       "übersteigt die Grenze von 4 GiB"},
      {"hoechstwert", {Zeile("x.dll", 9223372036854775807)}, false, "übersteigt die Grenze von 4 GiB"},
      {"grenze", {Zeile("x.dll", 4294967296)}, true, ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Name);
    Vorbereiten(f.Name);
    int gewartet = 0;
    U->Lauf->Warten = [&](int) { ++gewartet; };
    Server("Aktualo/manifest.txt", Manifest({}));
    Server("Ordvane/manifest.txt", Manifest(f.Zeilen));
    EXPECT_EQ(D->DownloadListeErstellen(), f.Angenommen);
    // Refused before any file is asked for, without a single wait.
    EXPECT_EQ(gewartet, 0);
    EXPECT_EQ(Anfragen("Ordvane/").size(), 1u);  // the manifest alone
    if (f.Angenommen) {
      // The cast widens the 4 before the shift, since 4294967296 does not fit a 32-bit int.
      EXPECT_EQ(D->MaxSize, int64_t(4) << 30);
    } else {
      EXPECT_EQ(D->MaxSize, 0);
      EXPECT_TRUE(D->DownloadFiles.empty());
      EXPECT_TRUE(LogEnthaelt(f.Log));
    }
  }
}
