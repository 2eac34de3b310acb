// Whole updater runs on a real installation folder: the manifests and files come from the local
// HTTPS server with its test-time certificate authority, the main program is a stand-in process on
// the real single-instance lock and request channel. After every run the folder is either fully
// new or exactly as before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <thread>

#include "foundation/InstanzKanal.h"
#include "tests/fakes/HttpsTestServer.h"
#include "tests/updater/Stellvertreter.h"
#include "tests/updater/UpdaterLaufFixture.h"
#include "updater/AblaufC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/zip/ArchivLeserWx.h"

namespace fs = std::filesystem;

namespace {
// Builds a real zip archive in memory from pairs of name and content. Names go in as given, which
// is how the escaping-path case gets its "../../boese.txt" entry.
std::string ZipArchiv(const std::vector<std::pair<std::string, std::string>>& dateien) {
  wxMemoryOutputStream speicher;
  {
    wxZipOutputStream zip(speicher, -1, wxConvUTF8);
    for (const auto& [name, daten] : dateien) {
      auto* eintrag = new wxZipEntry(wxString::FromUTF8(name));
      // PutNextEntry takes ownership of the entry, so it is not deleted here.
      zip.PutNextEntry(eintrag);
      zip.Write(daten.data(), daten.size());
    }
    // Close writes the archive's directory at the end. It has to happen before the length of the
    // memory stream is read, or the copy would be a truncated archive.
    zip.Close();
  }
  std::string r(speicher.GetLength(), '\0');
  speicher.CopyTo(r.data(), r.size());
  return r;
}

// Takes the place of the updater window: it keeps the status and each message text for the tests
// to check, and answers questions from a queue filled beforehand. The other window calls do
// nothing.
class TEndeFenster : public IAblaufFenster {
 public:
  void StatusSetzen(const std::string& text) override { Status = text; }
  std::string StatusTextHolen() override { return Status; }
  TModalErgebnis Meldung(const std::string& text, TMeldungArt, TMeldungKnoepfe knoepfe) override {
    Meldungen.push_back(text);
    // A message with only an Ok button takes nothing from the queue, so Antworten lists the
    // answers to real questions only, in the order they come.
    if (knoepfe == TMeldungKnoepfe::Ok) return TModalErgebnis::Ok;
    // A question nobody planned for gets Nein instead of blocking the run; its text still ends up
    // in Meldungen.
    if (Antworten.empty()) return TModalErgebnis::Nein;
    const TModalErgebnis a = Antworten.front();
    Antworten.pop_front();
    return a;
  }
  void NachrichtenVerarbeiten() override {}
  void SchriftZuweisen(const TSchrift&, uint32_t) override {}
  void FortschrittSetzen(TFortschrittPhase, bool, int64_t, int64_t) override {}
  void InTrayMinimieren(bool) override {}
  bool InTray() override { return false; }
  void AbbrechenErlauben(bool) override {}
  void StatusWiederholen() override {}
  void Verbergen() override {}
  std::string Status;
  std::vector<std::string> Meldungen;
  std::deque<TModalErgebnis> Antworten;
};

constexpr const char* kMutex = "Ordvane Ende zu Ende";
// How long the stand-in main program takes to close once asked.
constexpr int kSchliesstNachMs = 50;

class AblaufEndeZuEnde : public THttpsTestServer {
 protected:
  void SetUp() override {
    // The tests compare message texts word for word in German, so the language is set before any
    // run.
    SpracheSetzen(0);
    fs::create_directories(Tmp.Pfad() / "inst/daten");
    fs::create_directories(Tmp.Pfad() / "temp");
    Tmp.Schreiben("inst/Aktualo", "updater");
    Tmp.Schreiben("inst/a.txt", "alt a");
    Tmp.Schreiben("inst/daten/b.txt", "alt b");
    // The main program file is this test's program, so the stand-in passes the peer check.
    fs::create_symlink(fs::read_symlink("/proc/self/exe"), Tmp.Pfad() / "inst/Ordvane");
    // Both paths end in a slash because the tests append file names directly, as in Inst +
    // "a.txt".
    Inst = (Tmp.Pfad() / "inst").string() + "/";
    Temp = (Tmp.Pfad() / "temp").string() + "/";
    Tmp.Schreiben("temp/Ordvane.cfg", std::string(kMutex) + "\r\nOrdvane\r\n" + Inst + "Ordvane\r\nOrdvane\r\n");
    // Taken last, once everything in the installation folder exists. A file added to it after this
    // line would count as a change made by the run.
    Vorher = Baum(Tmp.Pfad() / "inst");
  }
  // One server folder per test: /baum/<test>/updates/.
  std::string Server(const std::string& relativ, const std::string& inhalt) {
    return BaumSchreiben(Name() + "/updates/" + relativ, inhalt);
  }
  // The running test's name separates its server folder from those of other tests. Angebot, the
  // base address and the connection check must all use it the same way.
  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
  // Each line is path, size in bytes and date, split by tabs: {"a.txt", 5} gives "a.txt", "5" and
  // "2025-06-10 12:00". The date is fixed, so a test that needs a matching local file sets that
  // file to 45818.5.
  static std::string Manifest(const std::vector<std::pair<std::string, std::size_t>>& dateien) {
    std::string t = "# Aktualo manifest V1\r\n";
    for (const auto& [pfad, groesse] : dateien) t += pfad + "\t" + std::to_string(groesse) + "\t2025-06-10 12:00\r\n";
    return t;
  }
  // The updater's manifest (nothing new for it) and the main program's with these files.
  void Angebot(const std::vector<std::pair<std::string, std::string>>& dateien) {
    Server("Aktualo/manifest.txt", Manifest({}));
    std::vector<std::pair<std::string, std::size_t>> liste;
    for (const auto& [pfad, inhalt] : dateien) {
      Server("Ordvane/" + pfad, inhalt);
      // The listed size comes from the served content itself, so a run cannot fail over a wrong
      // size by accident.
      liste.emplace_back(pfad, inhalt.size());
    }
    Server("Ordvane/manifest.txt", Manifest(liste));
  }
  // Runs all phases and the finishing steps as the window would.
  void Ausfuehren() {
    // Log and Lauf are members rather than locals so that a test can still read the status and the
    // log lines after the run.
    Log = std::make_unique<TLog>(false, Temp, &Abfragen, &Uhr);
    Lauf = std::make_unique<TUpdaterLauf>(Fenster, *Log, std::vector<std::string>{"Ordvane.cfg"}, Inst + "Aktualo", Temp);
    Lauf->Warten = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    Lauf->ArchivLeser = &Leser;
    // Starts from the standard system and replaces only these five hooks. Starting a program is
    // merely recorded in Gestartet and reported as successful; everything else runs as it does in
    // the standard system.
    TAblaufSystem s = StandardAblaufSystem();
    s.IstAdmin = [] { return true; };
    s.InternetVerbunden = [] { return true; };
    s.VerknuepfungenAktualisieren = [](TUpdaterLauf&) {};
    s.SoftwareRegistrieren = [](TUpdaterLauf&) {};
    s.AlsBenutzerStarten = [this](const std::string& p, const std::string&, const std::string&, std::string&) {
      Gestartet.push_back(p);
      return true;
    };
    THttpsEinstellungen https;
    https.BasisAdresse = Basis("baum/" + Name() + "/updates");
    https.CaDatei = CaDatei();
    https.GesamtZeit = 20000;
    TUpdaterAblauf ablauf(*Lauf, Fenster, https, s);
    ablauf.Installieren.MitArbeitsordner = MitArbeitsordner;
    int phase = 1;
    // Begins with phase 1 and runs at most three, so a run that never asks to close cannot loop
    // forever. Phase2 leads to phase 2, any other result except Schliessen to phase 3.
    for (int schritt = 0; schritt < 3; ++schritt) {
      if (VorPhase) VorPhase(phase);
      const TAblaufWeiter w = ablauf.PhaseAusfuehren(phase);
      if (w == TAblaufWeiter::Schliessen) break;
      phase = w == TAblaufWeiter::Phase2 ? 2 : 3;
    }
    // A failed ASSERT leaves only this function, not the test: the finishing steps and the saving
    // of the log are then skipped while the test goes on with its own checks.
    ASSERT_TRUE(ablauf.SchliessenAnfrage());
    ablauf.Abschliessen();
    Log->SaveFile();
  }
  bool LogHat(const std::string& teil) const {
    for (const auto& z : Log->Zeilen())
      if (z.find(teil) != std::string::npos) return true;
    return false;
  }
  std::map<std::string, std::string> Jetzt() { return Baum(Tmp.Pfad() / "inst"); }
  // The installation as SetUp made it, for a case after one that updated it.
  void InstallationZuruecksetzen() {
    for (const auto& e : fs::directory_iterator(Tmp.Pfad() / "inst"))
      if (e.path().filename() != "Ordvane") fs::remove_all(e.path());
    Tmp.Schreiben("inst/Aktualo", "updater");
    Tmp.Schreiben("inst/a.txt", "alt a");
    Tmp.Schreiben("inst/daten/b.txt", "alt b");
    Tmp.Schreiben("temp/Ordvane.cfg", std::string(kMutex) + "\r\nOrdvane\r\n" + Inst + "Ordvane\r\nOrdvane\r\n");
    std::error_code ec;
    // If the previous case left a link under this name, remove_all deletes the link and not the
    // folder it points to. With the error code, a folder that is already gone does not throw.
    fs::remove_all(Temp + "Ordvane", ec);
    fs::remove(Temp + "Ordvane", ec);
    // This also empties the answer queue, so a case must set Antworten after the reset.
    Fenster = TEndeFenster();
    // The hook of an earlier case refers to that case's loop variable and must not outlive it.
    VorPhase = nullptr;
    MitArbeitsordner = false;
  }
  // Nothing of the updater is left in the installation folder.
  bool OhneReste() {
    // Looks at the whole relative path, so leftovers in subfolders count too. The uninstall list
    // Aktualo.dat matches neither pattern.
    for (const auto& [rel, _] : Jetzt())
      if (rel.find(".upd_") != std::string::npos || rel.find(".aktualo_") != std::string::npos) return false;
    return true;
  }

  // Called before each phase runs; the run downloads into the work folder.
  std::function<void(int phase)> VorPhase;
  bool MitArbeitsordner = false;

  TInstanzUmgebung Instanz;
  TTempOrdner Tmp;
  TTestAbfragen Abfragen;
  TFesteUhr Uhr{46000.5, 1000};
  TArchivLeserWx Leser;
  TEndeFenster Fenster;
  // Members are destroyed in reverse order: first Lauf, then Log, and only then the window,
  // archive reader, clock and queries they were given. Keep these two below the members they use.
  std::unique_ptr<TLog> Log;
  std::unique_ptr<TUpdaterLauf> Lauf;
  std::string Inst, Temp;
  std::map<std::string, std::string> Vorher;
  std::vector<std::string> Gestartet;
};
}  // namespace

TEST_F(AblaufEndeZuEnde, ANewerVersionClosesTheMainProgramAndInstallsEveryFile) {
  TStellvertreter hauptprogramm(kMutex, kSchliesstNachMs);
  ASSERT_TRUE(hauptprogramm.Bereit);
  // The archive is offered like any other file, but the expected folder holds its content
  // daten/c.txt and no paket.zip: it is unpacked, not installed itself.
  Angebot({{"a.txt", "neu a"}, {"daten/b.txt", "neu b"}, {"paket.zip", ZipArchiv({{"daten/c.txt", "aus dem Archiv"}})}});
  Fenster.Antworten = {TModalErgebnis::Ja, TModalErgebnis::Nein};  // close it; do not start it again
  Ausfuehren();
  EXPECT_EQ(Lauf->Status, sYesUpdated);
  EXPECT_FALSE(hauptprogramm.Laeuft());
  auto erwartet = Vorher;
  erwartet["a.txt"] = "neu a";
  erwartet["daten/b.txt"] = "neu b";
  erwartet["daten/c.txt"] = "aus dem Archiv";
  erwartet["Aktualo.dat"] = Inst + "Aktualo.dat\r\n" + Inst + "a.txt\r\n" + Inst + "daten/b.txt\r\n" + Inst +
                            "daten/c.txt\r\n";
  auto jetzt = Jetzt();
  // The uninstall list names each installed file once, in the order the folder walk met them.
  ASSERT_TRUE(jetzt.count("Aktualo.dat"));
  for (const char* datei : {"a.txt", "daten/b.txt", "daten/c.txt"})
    EXPECT_NE(jetzt["Aktualo.dat"].find(Inst + datei + "\r\n"), std::string::npos) << datei;
  // The list was checked entry by entry above because its order depends on the folder walk.
  // Without it, the rest of the folder can be compared exactly.
  jetzt.erase("Aktualo.dat");
  erwartet.erase("Aktualo.dat");
  EXPECT_EQ(jetzt, erwartet);
  ASSERT_EQ(Fenster.Meldungen.size(), 2u) << Fenster.Meldungen[1];
  EXPECT_EQ(Fenster.Meldungen[1], "Die Aktualisierung von \"Ordvane\" wurde erfolgreich abgeschlossen!\r\nSoll das "
                                  "Programm gestartet werden?");
  // A successful run clears up after itself: both the download folder and its settings file are
  // gone. A test that runs the updater again must write Ordvane.cfg anew.
  EXPECT_FALSE(fs::exists(Temp + "Ordvane"));
  EXPECT_FALSE(fs::exists(Temp + "Ordvane.cfg"));
}

TEST_F(AblaufEndeZuEnde, NothingNewLeavesEverythingAndHandsTheFocusBack) {
  TStellvertreter hauptprogramm(kMutex, kSchliesstNachMs);
  ASSERT_TRUE(hauptprogramm.Bereit);
  // The server offers what is installed: same size, same minute.
  DateiDatumSetzen(Inst + "a.txt", 45818.5);  // 2025-06-10 12:00
  Angebot({{"a.txt", "alt a"}});
  Ausfuehren();
  EXPECT_EQ(Lauf->Status, sIsUpdated);
  EXPECT_TRUE(hauptprogramm.Laeuft());
  EXPECT_EQ(Jetzt(), Vorher);
  // No answers were queued, so a needless question about closing the program would show up here as
  // a second message.
  ASSERT_EQ(Fenster.Meldungen.size(), 1u);
  EXPECT_EQ(Fenster.Meldungen[0], "\"Ordvane\" ist bereits aktuell!");
  // The running program is asked once to come to the front, and no second one is started.
  EXPECT_EQ(hauptprogramm.Fokusanfragen(), 1);
  EXPECT_TRUE(Gestartet.empty());
}

TEST_F(AblaufEndeZuEnde, EveryFailureLeavesTheFolderExactlyAsBefore) {
  struct TFall {
    std::string Name;
    std::function<void()> Vorbereiten;
    // False passes -1 instead of the 50 ms delay, for a main program that stays open.
    bool HauptprogrammSchliesst;
    std::string Log;
  };
  // The first three cases offer a good a.txt next to the bad part. An updater that installed
  // whatever it had would change a.txt and fail the comparison with Vorher.
  const std::vector<TFall> faelle = {
      {"corrupt archive", [&] { Angebot({{"a.txt", "neu a"}, {"paket.zip", std::string(200, 'x')}}); }, true,
       "paket.zip"},
      {"escaping path",
       [&] { Angebot({{"a.txt", "neu a"}, {"paket.zip", ZipArchiv({{"gut.txt", "g"}, {"../../boese.txt", "b"}})}}); },
       true, "boese.txt"},
      {"dropped connection",
       [&] {
         Angebot({{"a.txt", "neu a"}, {"daten/b.txt", "neu b"}});
         Skript(Name() + "/updates/Ordvane/daten/b.txt", {"abbruch"});
       },
       true, "daten/b.txt"},
      {"main program does not close", [&] { Angebot({{"a.txt", "neu a"}}); }, false, "läuft noch"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Name);
    Fenster = TEndeFenster();
    Tmp.Schreiben("temp/Ordvane.cfg", std::string(kMutex) + "\r\nOrdvane\r\n" + Inst + "Ordvane\r\nOrdvane\r\n");
    std::error_code ec;
    fs::remove_all(Temp + "Ordvane", ec);
    TStellvertreter hauptprogramm(kMutex, f.HauptprogrammSchliesst ? kSchliesstNachMs : -1);
    ASSERT_TRUE(hauptprogramm.Bereit);
    f.Vorbereiten();
    Fenster.Antworten = {TModalErgebnis::Ja, TModalErgebnis::Nein};
    Ausfuehren();
    EXPECT_EQ(Lauf->Status, sError);
    EXPECT_EQ(Jetzt(), Vorher);
    // Seen from the download folder temp/Ordvane, "../../boese.txt" lies in the test's root
    // folder; one step up would be temp/boese.txt. Neither may appear.
    EXPECT_FALSE(fs::exists(Tmp.Pfad() / "boese.txt"));
    EXPECT_FALSE(fs::exists(Tmp.Pfad() / "temp/boese.txt"));
    EXPECT_TRUE(LogHat(f.Log)) << f.Log;
    ASSERT_FALSE(Fenster.Meldungen.empty());
    // rfind with position 0 only matches at the start, so the text after this sentence is left
    // open.
    EXPECT_EQ(Fenster.Meldungen.back().rfind("Ein Fehler trat bei der Aktualisierung von \"Ordvane\" auf!", 0), 0u);
  }
}

TEST_F(AblaufEndeZuEnde, WhatOthersPutOrLinkInTheDownloadFolderBeforeTheRunIsNeverTaken) {
  // A folder elsewhere that a link in the download folder points to; it must stay as it is.
  const auto aussen = [&] { return Baum(Tmp.Pfad() / "aussen"); };
  struct TFall {
    const char* Name;
    std::function<bool()> Vorbereiten;  // false: the system cannot make the link the case needs
    bool Arbeitsordner;
  };
  const TFall faelle[] = {
      {"a complete copy of an earlier run, with the listed size and minute",
       [&] {
         // "BOESE" has five bytes, just like "neu a". With the date set below, size and minute
         // both match the manifest, so only a run that downloads regardless ends up with "neu a".
         Tmp.Schreiben("temp/Ordvane/a.txt", "BOESE");
         return DateiDatumSetzen(Temp + "Ordvane/a.txt", 45818.5);  // 2025-06-10 12:00
       },
       false},
      {"a leftover folder that is a link",
       [&] { return VerknuepfungAnlegen(Tmp.Datei("aussen"), Temp + "Ordvane/daten"); }, false},
      {"the download folder a link, with the work folder",
       [&] {
         // The loop has already created this folder, and a link cannot be made where one exists.
         fs::remove_all(Temp + "Ordvane");
         return VerknuepfungAnlegen(Tmp.Datei("aussen"), Temp + "Ordvane");
       },
       true},
  };
  bool ohneVerknuepfung = false;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Name);
    InstallationZuruecksetzen();
    fs::remove_all(Tmp.Pfad() / "aussen");
    // Writing through a link would turn b.txt into "neu b", and clearing a folder through it would
    // delete bleibt.txt. Either would show in the comparison after the run.
    Tmp.Schreiben("aussen/b.txt", "fremd");
    Tmp.Schreiben("aussen/bleibt.txt", "bleibt");
    fs::create_directories(Temp + "Ordvane");
    if (!f.Vorbereiten()) {
      ohneVerknuepfung = true;
      continue;
    }
    const auto aussenVorher = aussen();
    // Set after InstallationZuruecksetzen, which puts it back to false.
    MitArbeitsordner = f.Arbeitsordner;
    TStellvertreter hauptprogramm(kMutex, kSchliesstNachMs);
    ASSERT_TRUE(hauptprogramm.Bereit);
    Angebot({{"a.txt", "neu a"}, {"daten/b.txt", "neu b"}});
    Fenster.Antworten = {TModalErgebnis::Ja, TModalErgebnis::Nein};
    Ausfuehren();
    EXPECT_EQ(Lauf->Status, sYesUpdated);
    EXPECT_EQ(TTempOrdner::Lesen(Inst + "a.txt"), "neu a");
    EXPECT_EQ(TTempOrdner::Lesen(Inst + "daten/b.txt"), "neu b");
    EXPECT_EQ(aussen(), aussenVorher);
    EXPECT_TRUE(OhneReste());
  }
  // Skipping waits until the end so that the cases that need no link still run and can still fail
  // the test.
  if (ohneVerknuepfung) GTEST_SKIP() << kKeineVerknuepfung << " (the other cases ran)";
}

TEST_F(AblaufEndeZuEnde, WhatChangesInTheDownloadFolderAfterTheDownloadFailsTheRunAndNamesTheFile) {
  struct TFall {
    const char* Name;
    int Phase;  // before which phase it happens
    std::function<void()> Aendern;
    std::string Meldung;  // in the run's message
  };
  const std::string down = Temp + "Ordvane";
  // In the first case the size stays at five bytes, so a size check alone would not notice the
  // swap.
  const TFall faelle[] = {
      {"swapped for other bytes of the same size", 3, [&] { Tmp.Schreiben("temp/Ordvane/a.txt", "BOESE"); },
       "\"" + down + "/a.txt\" ist nicht die, die heruntergeladen wurde."},
      {"removed by a virus scanner", 3, [&] { fs::remove(down + "/a.txt"); },
       "Die heruntergeladene Datei \"" + down + "/a.txt\" fehlt."},
      {"a folder swapped for a link", 3,
       [&] {
         // The folder behind the link has a b.txt of its own. Following the link would find that
         // file, whereas the run must report b.txt as missing.
         fs::rename(down + "/daten", down + "/daten.weg");
         fs::create_directory_symlink(Tmp.Datei("aussen"), down + "/daten");
       },
       "Die heruntergeladene Datei \"" + down + "/daten/b.txt\" fehlt."},
      {"the download folder swapped for a link", 2,
       [&] {
         fs::rename(down, down + ".weg");
         fs::create_directory_symlink(Tmp.Datei("aussen"), down);
       },
       "Der Pfad enthält eine Verknüpfung: \"" + down + "\""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Name);
    InstallationZuruecksetzen();
    // The last case moves the download folder here and the reset does not remove it. A later
    // rename onto a folder with files in it would fail.
    fs::remove_all(Temp + "Ordvane.weg");
    fs::remove_all(Tmp.Pfad() / "aussen");
    Tmp.Schreiben("aussen/b.txt", "fremd");
    const auto aussen = Baum(Tmp.Pfad() / "aussen");
    // Runs before every phase but acts only before the chosen one: with 3, phases 1 and 2 have
    // already run on the untouched files.
    VorPhase = [&](int phase) {
      if (phase == f.Phase) f.Aendern();
    };
    TStellvertreter hauptprogramm(kMutex, kSchliesstNachMs);
    ASSERT_TRUE(hauptprogramm.Bereit);
    Angebot({{"a.txt", "neu a"}, {"daten/b.txt", "neu b"}});
    Fenster.Antworten = {TModalErgebnis::Ja, TModalErgebnis::Nein};
    Ausfuehren();
    EXPECT_EQ(Lauf->Status, sError);
    EXPECT_EQ(Jetzt(), Vorher);
    EXPECT_EQ(Baum(Tmp.Pfad() / "aussen"), aussen);
    // Guards the index below: with fewer than two messages, size() - 2 would wrap around to a huge
    // number.
    ASSERT_GE(Fenster.Meldungen.size(), 2u);
    // The cause is in the message before the last; the last one is the general failure text.
    EXPECT_NE(Fenster.Meldungen[Fenster.Meldungen.size() - 2].find(f.Meldung), std::string::npos)
        << Fenster.Meldungen[Fenster.Meldungen.size() - 2];
    EXPECT_EQ(Fenster.Meldungen.back().rfind("Ein Fehler trat bei der Aktualisierung von \"Ordvane\" auf!", 0), 0u);
  }
}

TEST_F(AblaufEndeZuEnde, AnInstalledLinkIsReplacedAndWhatItPointsToKeepsItsDate) {
  // The installed a.txt is a link to a file elsewhere with the new content.
  Tmp.Schreiben("aussen/a.txt", "neu a");
  const double alt = 45000.5;
  // If the run set the manifest's date through the link, this file would jump from 45000.5 to
  // 45818.5, 818 days later.
  ASSERT_TRUE(DateiDatumSetzen(Tmp.Datei("aussen/a.txt"), alt));
  fs::remove(Inst + "a.txt");
  fs::create_symlink(Tmp.Datei("aussen/a.txt"), Inst + "a.txt");
  TStellvertreter hauptprogramm(kMutex, kSchliesstNachMs);
  ASSERT_TRUE(hauptprogramm.Bereit);
  Angebot({{"a.txt", "neu a"}});
  Fenster.Antworten = {TModalErgebnis::Ja, TModalErgebnis::Nein};
  Ausfuehren();
  EXPECT_EQ(Lauf->Status, sYesUpdated);
  EXPECT_FALSE(fs::is_symlink(Inst + "a.txt"));
  EXPECT_EQ(TTempOrdner::Lesen(Inst + "a.txt"), "neu a");
  // Dates count in days, so 2.0 / 86400 allows two seconds for rounding in the file system.
  EXPECT_NEAR(DateiDatum(Tmp.Datei("aussen/a.txt")), alt, 2.0 / 86400);
  EXPECT_TRUE(OhneReste());
}

TEST_F(AblaufEndeZuEnde, TheWholeDownloadTakesOneConnection) {
  TStellvertreter hauptprogramm(kMutex, kSchliesstNachMs);
  ASSERT_TRUE(hauptprogramm.Bereit);
  Angebot({{"a.txt", "neu a"}, {"daten/b.txt", "neu b"}, {"c.txt", "c"}, {"d.txt", "d"}, {"e.txt", "e"}});
  Fenster.Antworten = {TModalErgebnis::Ja, TModalErgebnis::Nein};
  Ausfuehren();
  EXPECT_EQ(Lauf->Status, sYesUpdated);
  // Both manifests and the five files, all on the connection of the first request.
  const auto verbindungen = Verbindungen("/baum/" + Name() + "/");
  ASSERT_EQ(verbindungen.size(), 7u);
  // There is one entry per request. A second connection anywhere in the run would give an entry
  // different from the first and a count below 7.
  EXPECT_EQ(std::count(verbindungen.begin(), verbindungen.end(), verbindungen[0]), 7);
}
