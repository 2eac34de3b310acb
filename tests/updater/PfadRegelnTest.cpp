// Path rules, the job file and its deletions, and the removal of empty folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Utf8.h"
#include "tests/updater/UpdaterLaufFixture.h"
#include "updater/UpdaterDateienC.h"
#include "updater/PfadRegelnC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterJobsC.h"

namespace fs = std::filesystem;

namespace {
// Runs f and returns the message of the exception it throws, or an empty text if it returns
// normally. An empty error in the tables below therefore means that the call must succeed.
std::string Fehlertext(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TPfadListe Liste(const std::vector<std::string>& pfade) {
  TPfadListe l;
  for (const auto& p : pfade) l.Hinzufuegen(p);
  return l;
}
}  // namespace

TEST(PfadRegeln, UpdatePfadPruefen) {
  TSprachWahlLauf englisch(1);
  struct TFall {
    std::string pfad, ergebnis, fehler;
  };
  const std::string leer = "Empty or absolute update path.";
  // One separator at the end is dropped (a/b/ becomes a\b), but two leave an empty level and are
  // refused. Device names are refused in other letter cases, with an extension and in a
  // sub-folder, while COM10 is an ordinary name. A level may not end in a dot or a blank, which
  // Windows strips, so the name checked and the file touched could differ. The message shows a tab
  // as the two characters \t.
  const TFall faelle[] = {
      {"COM10", "COM10", ""},
      {"a/b/", "a\\b", ""},
      {"a\\b\\c.dll", "a\\b\\c.dll", ""},
      {"Sub/Old File.dll", "Sub\\Old File.dll", ""},
      {".hidden", ".hidden", ""},
      {"a..b", "a..b", ""},
      {"", "", leer},
      {"/x.dll", "", leer},
      {"\\x.dll", "", leer},
      {"a/./b", "", "Invalid update path: \"a/./b\""},
      {"a/../b", "", "Invalid update path: \"a/../b\""},
      {"../evil.dll", "", "Invalid update path: \"../evil.dll\""},
      {"a/b.", "", "Invalid update path: \"a/b.\""},
      {"a/b ", "", "Invalid update path: \"a/b \""},
      {"a//b", "", "Invalid update path: \"a//b\""},
      {"a/b//", "", "Invalid update path: \"a/b//\""},
      {"con.txt", "", "Invalid update path: \"con.txt\""},
      {"Com1", "", "Invalid update path: \"Com1\""},
      {"LPT9.log", "", "Invalid update path: \"LPT9.log\""},
      {"sub/NUL", "", "Invalid update path: \"sub/NUL\""},
      {"x:y", "", "Invalid update path: \"x:y\""},
      {"C:/x", "", "Invalid update path: \"C:/x\""},
      {"a*b", "", "Invalid update path: \"a*b\""},
      {"a\tb", "", "Invalid update path: \"a\\tb\""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfad);
    // Declared anew for each case, so it stays empty when the check throws.
    std::string ergebnis;
    EXPECT_EQ(Fehlertext([&] { ergebnis = UpdatePfadPruefen(f.pfad); }), f.fehler);
    EXPECT_EQ(ergebnis, f.ergebnis);
  }
}

TEST(PfadRegeln, PfadPruefenWurzelUndEbenen) {
  TSprachWahlLauf englisch(1);
  TTempOrdner tmp;
  const std::string inst = tmp.Datei("inst") + PfadTrenner();
  tmp.Schreiben("inst/sub/datei.dll", "x");
  tmp.Schreiben("draussen/datei.dll", "y");
  TUpdaterJobs jobs(inst);
  EXPECT_EQ(jobs.InstallOrdner(), inst);
  const std::string aussen = "Job path is outside the installation folder.";
  struct TFall {
    std::string pfad, fehler;
  };
  // The root is matched by whole folder names: inst2/x.dll begins with the same letters as inst
  // yet lies outside. The root with its separator leaves an empty rest, hence the message about an
  // empty path; without the separator it does not count as inside. A step like a/../ is refused
  // even though it would end up inside again.
  const TFall faelle[] = {
      {inst + "sub/datei.dll", ""},
      {inst + NativerPfad("sub/datei.dll"), ""},
      {inst + "sub/neu/noch/nicht.dll", ""},  // levels that do not exist yet are fine
      {inst + "sub", ""},
      {inst, "Empty or absolute update path."},
      {inst.substr(0, inst.size() - 1), aussen},
      {tmp.Datei("draussen/datei.dll"), aussen},
      {tmp.Datei("inst2/x.dll"), aussen},
      // The path as the rules read it, with the platform's separators.
      {inst + "a/../sub/datei.dll", "Invalid update path: \"" + NativerPfad("a/../sub/datei.dll") + "\""},
      {inst + "./sub/datei.dll", "Invalid update path: \"" + NativerPfad("./sub/datei.dll") + "\""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfad);
    EXPECT_EQ(Fehlertext([&] { jobs.PfadPruefen(f.pfad); }), f.fehler);
  }
  // Windows ignores letter cases: another case is the same folder. Linux tells them apart.
  TUpdaterJobs gross(tmp.Datei("INST"));
#ifdef _WIN32
  EXPECT_EQ(Fehlertext([&] { gross.PfadPruefen(inst + "sub/datei.dll"); }), "");
#else
  EXPECT_EQ(Fehlertext([&] { gross.PfadPruefen(inst + "sub/datei.dll"); }), aussen);
#endif
}

TEST(PfadRegeln, PfadPruefenVerknuepfungen) {
  TSprachWahlLauf englisch(1);
  TTempOrdner tmp;
  const std::string inst = tmp.Datei("inst") + PfadTrenner();
  tmp.Schreiben("inst/sub/datei.dll", "x");
  tmp.Schreiben("draussen/datei.dll", "y");
  if (!VerknuepfungAnlegen(tmp.Datei("draussen"), inst + "link")) GTEST_SKIP() << kKeineVerknuepfung;
  // The first link worked, so a failure from here on is an error and no reason to skip.
  ASSERT_TRUE(VerknuepfungAnlegen(tmp.Datei("draussen/datei.dll"), inst + NativerPfad("sub/dateilink.dll")));
  ASSERT_TRUE(VerknuepfungAnlegen(tmp.Datei("inst"), tmp.Datei("instlink")));
  TUpdaterJobs jobs(inst);
  const std::string link = "Job path contains a reparse point: \"";
  struct TFall {
    std::string pfad, fehler;
  };
  // The message names the level that is the link, not the whole path: for link/datei.dll it ends
  // at link. A link as the last level is refused as well.
  const TFall faelle[] = {
      {inst + "link/datei.dll", link + inst + "link\""},  // target exists
      {inst + "link", link + inst + "link\""},
      {inst + "sub/dateilink.dll", link + inst + NativerPfad("sub/dateilink.dll") + "\""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfad);
    EXPECT_EQ(Fehlertext([&] { jobs.PfadPruefen(f.pfad); }), f.fehler);
  }
  // The root itself may not be a link either.
  TUpdaterJobs ueberLink(tmp.Datei("instlink"));
  EXPECT_EQ(Fehlertext([&] { ueberLink.PfadPruefen(tmp.Datei("instlink") + "/sub/datei.dll"); }),
            link + tmp.Datei("instlink") + "\"");
}

TEST(UpdaterJobs, LadenZeilenUndFehler) {
  TSprachWahlLauf englisch(1);
  TTempOrdner tmp;
  tmp.Schreiben("inst/Sub/Old File.dll", "alt");
  const TPfadListe server = Liste({"Ordvane", "Plugins\\neu.dll", "Hilfe\\index.html"});
  TUpdaterJobs jobs(tmp.Datei("inst"));

  const std::string gut = tmp.Schreiben("gut.job", "\r\nL  \"Sub\\Old File.dll\"\r\n   \r\ns Plugins\r\nl \"\r\nS\tDocs/Alt/\r\n");
  // A lone quote is a file name of its own (too short to be quoted); it is refused as a path character.
  EXPECT_EQ(Fehlertext([&] { jobs.Laden(gut, server); }),
            "Error in \"" + gut + "\", line 5: Invalid update path: \"\"\"");
  const std::string gut2 = tmp.Schreiben("gut2.job", "\r\nL  \"Sub\\Old File.dll\"\r\n   \r\ns Plugins\r\nS\tDocs/Alt/\r\n");
  jobs.Laden(gut2, server);
  // Commands are kept in one form: small letter, one blank, no quotes, backslashes and no
  // separator at the end. The failed load before had already passed two valid commands; exactly
  // three entries show that nothing of it is left over.
  EXPECT_EQ(jobs.Befehle(), (std::vector<std::string>{"l Sub\\Old File.dll", "s Plugins", "s Docs\\Alt"}));

  struct TFall {
    std::string inhalt, fehler;
  };
  // Targets are compared with the inventory level by level, ignoring letter case. Plugins is
  // refused for l because the server file Plugins\neu.dll lies beneath it, while Plugin merely
  // shares its first letters and passes. The command s works on a folder, so Hilfe is allowed but
  // a server file is not. Names starting with .aktualo_ are reserved at the top level;
  // Sub\.aktualo_x is accepted.
  const TFall faelle[] = {
      {"l a.dll\nx b.dll\n", "line 2: Unknown job command."},
      {"\n\nlx a.dll", "line 3: Unknown job command."},
      {"l Sub/", "line 1: Delete command requires a file name."},
      {"l \"Sub\\\"", "line 1: Delete command requires a file name."},
      {"l ../x.dll", "line 1: Invalid update path: \"../x.dll\""},
      {"l aktualo.JOB", "line 1: The job file cannot be a deletion target."},
      {"l Ordvane", "line 1: Deletion target is also present in the server inventory."},
      {"l ordvane", "line 1: Deletion target is also present in the server inventory."},
      {"l Plugins", "line 1: Deletion target is also present in the server inventory."},
      {"l Plugin", ""},
      {"s Plugins\\neu.dll", "line 1: Synchronization target is a server file."},
      {"s Hilfe", ""},
      {"l C:/x", "line 1: Invalid update path: \"C:/x\""},
      {"l .AKTUALO_journal", "line 1: The name is reserved for the updater: \".AKTUALO_journal\""},
      {"s .aktualo_{1}", "line 1: The name is reserved for the updater: \".aktualo_{1}\""},
      {"l Sub\\.aktualo_x", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.inhalt);
    const std::string datei = tmp.Schreiben("fall.job", f.inhalt);
    const std::string fehler = Fehlertext([&] { jobs.Laden(datei, server); });
    EXPECT_EQ(fehler, f.fehler.empty() ? "" : "Error in \"" + datei + "\", " + f.fehler);
  }
  // German texts as well.
  TSprachWahlLauf deutsch(0);
  const std::string datei = tmp.Schreiben("de.job", "x a");
  EXPECT_EQ(Fehlertext([&] { jobs.Laden(datei, server); }), "Fehler in \"" + datei + "\", Zeile 1: Unbekannter Job-Befehl.");
}

TEST(UpdaterJobs, LadenVerweigertEinenWegUeberEineVerknuepfung) {
  TSprachWahlLauf englisch(1);
  TTempOrdner tmp;
  const std::string inst = tmp.Datei("inst") + PfadTrenner();
  tmp.Schreiben("inst/Sub/Old File.dll", "alt");
  // This link leads to a folder inside the installation, and the job is refused all the same: what
  // counts is the link on the way, not where it ends.
  if (!VerknuepfungAnlegen(tmp.Datei("inst/Sub"), inst + "Verweis")) GTEST_SKIP() << kKeineVerknuepfung;
  TUpdaterJobs jobs(inst);
  const std::string datei = tmp.Schreiben("fall.job", "l Verweis/Old File.dll");
  EXPECT_EQ(Fehlertext([&] { jobs.Laden(datei, Liste({"Ordvane"})); }),
            "Error in \"" + datei + "\", line 1: Job path contains a reparse point: \"" + inst + "Verweis\"");
}

TEST(UpdaterJobs, LoeschlisteUndAusfuehren) {
  TLaufUmgebung u;
  const std::string inst = u.Inst;
  u.Tmp.Schreiben("inst/Sub/Old File.dll", "alt");
  u.Tmp.Schreiben("inst/Plugins/neu.dll", "server");
  u.Tmp.Schreiben("inst/Plugins/alt.dll", "weg");
  u.Tmp.Schreiben("inst/Plugins/Alt2.txt", "weg");
  u.Tmp.Schreiben("inst/Plugins/Unter/bleibt.dll", "bleibt");
  u.Konfig({"M", "F", inst + "Ordvane", "Ordvane"});
  ASSERT_TRUE(u.Lauf->KonfigurationLaden());
  // The inventory spells the name in other letter cases than the disk does, and that must still
  // keep Plugins/neu.dll from deletion.
  u.Lauf->ServerFiles = Liste({"Ordvane", "plugins\\NEU.dll"});
  TUpdaterJobs jobs(inst);
  // alt.dll is hit twice, by the folder command and by its own line. fehlt.dll does not exist and
  // so gives no entry.
  const std::string job = u.Tmp.Schreiben("temp/Ordvane/Aktualo.job",
                                          "L  \"Sub\\Old File.dll\"\r\ns Plugins\r\nl Plugins\\alt.dll\r\nl fehlt.dll\r\n");
  jobs.Laden(job, u.Lauf->ServerFiles);
  std::vector<std::string> loesch;
  jobs.Loeschliste(u.Lauf->ServerFiles, loesch);
  // The first entry comes from the first command. The order in which a folder's files are read is
  // not fixed, so the rest is sorted; by character code Alt2.txt comes before alt.dll.
  std::vector<std::string> sortiert(loesch.begin() + 1, loesch.end());
  std::sort(sortiert.begin(), sortiert.end());
  EXPECT_EQ(loesch.front(), inst + NativerPfad("Sub/Old File.dll"));
  EXPECT_EQ(sortiert, (std::vector<std::string>{inst + NativerPfad("Plugins/Alt2.txt"),
                                                inst + NativerPfad("Plugins/alt.dll")}));  // each once

  // Windows refuses to delete a read-only file, so the cleanup has to lift that protection itself.
  fs::permissions(inst + "Plugins/alt.dll", fs::perms::owner_write, fs::perm_options::remove);
  u.Lauf->JobsAusfuehren(jobs, loesch);
  EXPECT_FALSE(fs::exists(inst + "Sub/Old File.dll"));
  EXPECT_FALSE(fs::exists(inst + "Plugins/alt.dll"));
  EXPECT_FALSE(fs::exists(inst + "Plugins/Alt2.txt"));
  EXPECT_TRUE(fs::exists(inst + "Plugins/neu.dll"));
  EXPECT_TRUE(fs::exists(inst + "Plugins/Unter/bleibt.dll"));  // sub-folders are left alone
  EXPECT_EQ(u.Fenster.Status, "Bereinige Dateien...");
  EXPECT_TRUE(u.LogEnthaelt("Info: Job: \"" + inst + NativerPfad("Sub/Old File.dll") + "\" gelöscht"));
  EXPECT_EQ(u.Lauf->KonfigZeile(21), "1");
  EXPECT_EQ(ZeilenTeilen(TextdateiLesen(u.Lauf->CfgFilename))[20], "1");
  // Nothing left to do: the list is empty the next time.
  jobs.Loeschliste(u.Lauf->ServerFiles, loesch);
  // The list went in with three entries, so Loeschliste has to empty it before it collects.
  EXPECT_TRUE(loesch.empty());
}

namespace {
// Replaces the query for a running main program with a switch, so that a test can change the
// answer between two calls.
class TLaufMitHauptprogramm : public TUpdaterLauf {
 public:
  using TUpdaterLauf::TUpdaterLauf;
  bool HauptprogrammBeendet() override {
    ++Abfragen;
    return !Laeuft;
  }
  bool Laeuft = false;
  int Abfragen = 0;
};
}  // namespace

TEST(UpdaterJobs, AusfuehrenPrueftVorJederLoeschung) {
  TSprachWahlLauf englisch(1);
  TLaufUmgebung u;
  const std::string inst = u.Inst;
  u.Tmp.Schreiben("inst/a.dll", "a");
  u.Tmp.Schreiben("inst/b.dll", "b");
  u.Tmp.Schreiben("inst/ziel/c.dll", "c");
  u.Konfig({"M", "F", inst + "Ordvane", "Ordvane"});
  TLaufMitHauptprogramm lauf(u.Fenster, *u.Log, {"Ordvane.cfg"}, inst + "Aktualo", u.Temp);
  lauf.Warten = [](int) {};
  ASSERT_TRUE(lauf.KonfigurationLaden());
  TUpdaterJobs jobs(inst);
  jobs.Laden(u.Tmp.Schreiben("j.job", "l a.dll\nl b.dll\nl ordner\\c.dll\n"), lauf.ServerFiles);
  // Not filled by Loeschliste here, yet a.dll and b.dll are gone at the end: JobsAusfuehren works
  // out the targets from the jobs itself.
  std::vector<std::string> loesch;

  // The main program runs again: nothing is deleted.
  lauf.Laeuft = true;
  EXPECT_EQ(Fehlertext([&] { lauf.JobsAusfuehren(jobs, loesch); }),
            "The main program is still running. Job cleanup was stopped.");
  EXPECT_TRUE(fs::exists(inst + "a.dll"));
  // A refused cleanup must not be recorded as done, so the line stays at 0.
  EXPECT_EQ(lauf.KonfigZeile(21), "0");

  // A cancel stops before the next file.
  lauf.Laeuft = false;
  lauf.CancelS = true;
  // A cancel is no error: the call returns normally, and the same jobs can be run again once
  // CancelS is cleared.
  lauf.JobsAusfuehren(jobs, loesch);
  EXPECT_TRUE(fs::exists(inst + "a.dll"));
  lauf.CancelS = false;
  lauf.JobsAusfuehren(jobs, loesch);
  EXPECT_FALSE(fs::exists(inst + "a.dll"));
  EXPECT_FALSE(fs::exists(inst + "b.dll"));
  EXPECT_EQ(lauf.KonfigZeile(21), "1");
}

TEST(UpdaterJobs, EineSpaeterGelegteVerknuepfungStopptVorDerLoeschung) {
  TSprachWahlLauf englisch(1);
  TLaufUmgebung u;
  const std::string inst = u.Inst;
  u.Tmp.Schreiben("inst/a.dll", "a");
  u.Tmp.Schreiben("inst/ziel/c.dll", "c");
  u.Konfig({"M", "F", inst + "Ordvane", "Ordvane"});
  ASSERT_TRUE(u.Lauf->KonfigurationLaden());
  TUpdaterJobs jobs(inst);
  // ordner does not exist yet, so loading finds no link on the way and accepts the path.
  jobs.Laden(u.Tmp.Schreiben("j.job", "l a.dll\nl ordner\\c.dll\n"), u.Lauf->ServerFiles);
  std::vector<std::string> loesch;
  // A link planted after the check on the way to a target is refused right before the deletion.
  if (!VerknuepfungAnlegen(inst + "ziel", inst + "ordner")) GTEST_SKIP() << kKeineVerknuepfung;
  EXPECT_EQ(Fehlertext([&] { u.Lauf->JobsAusfuehren(jobs, loesch); }),
            "Job path contains a reparse point: \"" + inst + "ordner\"");
  EXPECT_TRUE(fs::exists(inst + "ziel/c.dll"));
  // a.dll is an ordinary file and comes first in the job; that it is still there shows that the
  // refusal came before the first deletion.
  EXPECT_TRUE(fs::exists(inst + "a.dll"));
}

TEST(UpdaterJobs, LeereOrdnerLoeschen) {
  TLaufUmgebung u;
  const std::string d = u.Temp + "Ordvane" + PfadTrenner();
  u.Lauf->DownloadOrdner = d;
  // A folder can be removed only when it is empty, so a can go only after c and then b have gone.
  fs::create_directories(d + "a/b/c");
  fs::create_directories(d + "leer");
  u.Tmp.Schreiben("temp/Ordvane/voll/datei.dll", "x");
  u.Lauf->DownloadOrdnerEntfernen();
  EXPECT_FALSE(fs::exists(d + "a"));
  EXPECT_FALSE(fs::exists(d + "leer"));
  EXPECT_TRUE(fs::exists(d + "voll/datei.dll"));
  // The folder itself is not empty: a warning with the system's error.
  EXPECT_TRUE(u.LogEnthaelt("Warnung: Ordner \"" + d + "\" konnte nicht gelöscht werden. Windows-Fehler "));
  fs::remove_all(d + "voll");
  // Nothing is left beneath it now, so the same call removes the download folder itself.
  u.Lauf->DownloadOrdnerEntfernen();
  EXPECT_FALSE(fs::exists(d));
  u.Lauf->DownloadOrdnerEntfernen();  // gone already: nothing happens
}

TEST(UpdaterJobs, LeereOrdnerLoeschenBetrittKeineVerknuepfung) {
  TLaufUmgebung u;
  const std::string d = u.Temp + "Ordvane" + PfadTrenner();
  u.Lauf->DownloadOrdner = d;
  fs::create_directories(d + "leer");
  u.Tmp.Schreiben("draussen/leer/bleibt.txt", "");
  // This empty folder can be reached from the download folder only through the link, so a cleanup
  // that followed the link would delete it. Its neighbour leer holds a file and would survive
  // either way.
  fs::create_directories(u.Tmp.Datei("draussen/leerer"));
  if (!VerknuepfungAnlegen(u.Tmp.Datei("draussen"), d + "link")) GTEST_SKIP() << kKeineVerknuepfung;
  u.Lauf->DownloadOrdnerEntfernen();
  EXPECT_FALSE(fs::exists(d + "leer"));
  EXPECT_TRUE(fs::exists(u.Tmp.Datei("draussen/leerer")));  // a link is never entered
  // The link itself stays too, so the download folder is not empty and its own removal ends in the
  // warning below.
  EXPECT_TRUE(fs::is_symlink(d + "link"));
  EXPECT_TRUE(u.LogEnthaelt("Warnung: Ordner \"" + d + "\" konnte nicht gelöscht werden. Windows-Fehler "));
}
