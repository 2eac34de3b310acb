// The installation phase of an update run as the window's flow calls it: the order of its steps
// and texts, when the main program is asked to close, the outcome, the clean-up afterwards, the
// controller library that only changed its date, and the work folder of an updater with raised
// rights.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "tests/updater/UpdaterLaufFixture.h"
#include "tests/updater/ZipTestHilfen.h"
#include "updater/InstallJournalC.h"
#include "updater/HauptprogrammC.h"
#include "updater/InstallierenC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/zip/ArchivLeserWx.h"

namespace fs = std::filesystem;

namespace {
// A main program that runs until it is asked to close (or never closes).
class TLaufendesProgramm : public IHauptprogramm {
 public:
  // Turns false only through Senden, so the installation sees the main program end only after
  // asking it to close.
  bool Laeuft() override { return !Beendet; }
  bool FensterFinden() override { return true; }
  bool FensterGehoertHauptprogramm() override { return true; }
  bool VordergrundErlauben(int&) override { return true; }
  bool Senden(THauptprogrammAnfrage anfrage, int&) override {
    Gesendet.push_back(anfrage);
    // Only the close request ends the program; a focus request is merely recorded. With
    // SchliesstAufAnfrage false the request still counts as delivered (true is returned) while
    // Laeuft stays true, which is the program that never closes.
    if (anfrage == THauptprogrammAnfrage::Beenden && SchliesstAufAnfrage) Beendet = true;
    return true;
  }
  bool ImVordergrund() override { return true; }
  bool BedienbaresFensterFinden() override { return false; }
  bool HauptfensterVerdeckt() override { return false; }
  bool DirektAktivieren() override { return false; }
  bool GefundenesFensterBedienbar() override { return false; }
  bool VordergrundBedienbar() override { return false; }
  bool Beendet = false, SchliesstAufAnfrage = true;
  std::vector<THauptprogrammAnfrage> Gesendet;
};

// Answers a yes/no question with Antwort and every other message with Ok. The base class is called
// first so that the message is recorded for the tests; its own answer is dropped.
class TAntwortFenster : public TTestOberflaeche {
 public:
  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe k) override {
    TTestOberflaeche::Meldung(text, art, k);
    return k == TMeldungKnoepfe::JaNein ? Antwort : TModalErgebnis::Ok;
  }
  TModalErgebnis Antwort = TModalErgebnis::Ja;
};

class TFortschrittVerlauf : public IUpdaterFortschritt {
 public:
  void FortschrittSetzen(TFortschrittPhase phase, bool fertig, int64_t wert, int64_t gesamt) override {
    Eintraege.push_back({phase, fertig, wert, gesamt});
  }
  struct TEintrag {
    TFortschrittPhase Phase;
    bool Fertig;
    int64_t Wert, Gesamt;
  };
  std::vector<TEintrag> Eintraege;
};

// The members are public because the case table's lambdas reach them through an
// InstallationsPhase&, which protected access from the derived test class would not allow.
class InstallationsPhase : public ::testing::Test {
 public:
  void SetUp() override { Starten({"Ordvane.cfg", "/l:de"}); }
  void Starten(std::vector<std::string> parameter, std::vector<std::string> zusatz = {}) {
    // The run before lets go of its folders first.
    Inst.reset();
    // Inst was built on this run and therefore goes before it. The explicit reset matters too: the
    // assignment below alone would construct the new run while the old one still held its folders.
    Lauf.reset();
    Lauf = std::make_unique<TUpdaterLauf>(Fenster, *U.Log, std::move(parameter), U.Inst + "Aktualo", U.Temp);
    // Waiting takes no time, so the case whose main program never closes still ends at once.
    Lauf->Warten = [](int) {};
    std::vector<std::string> zeilen{"Ordvane V1.0.0", "Ordvane", U.Inst + "Ordvane", "Ordvane"};
    zeilen.insert(zeilen.end(), zusatz.begin(), zusatz.end());
    U.Konfig(zeilen);
    ASSERT_TRUE(Lauf->KonfigurationLaden());
    Lauf->DownloadOrdnerAnlegen(false);
    Lauf->ServerFilesVollstaendig = true;
    Lauf->ArchivLeser = &Leser;
    // Shared with the run, so that a test can steer the program and read its requests while the
    // run uses it.
    Programm = std::make_shared<TLaufendesProgramm>();
    Lauf->Hauptprogramm = Programm;
    Inst = std::make_unique<TInstallieren>(*Lauf);
    Inst->MitArbeitsordner = false;
    // These two only count their calls, which lets a test tell whether the installation got as far
    // as the shortcuts and the software entry.
    Inst->VerknuepfungenErneuern = [this] { ++Verknuepfungen; };
    Inst->SoftwareEintragErneuern = [this] { ++Registriert; };
    // Both files are written anew on every start, but the installation folder is not emptied:
    // a.txt is "alt a" again after a case that installed "neu a", while other files added by a
    // case would stay.
    U.Tmp.Schreiben("inst/a.txt", "alt a");
    U.Tmp.Schreiben("inst/Plugins/alt.dll", "alt");
  }
  // A file this run downloaded (relative update path with "\\"), by default a server file, with the
  // date the manifest gives it.
  void Download(const std::string& rel, const std::string& inhalt, bool serverDatei = true, double datum = 46000.5) {
    // The path is needed in two forms: "Plugins\neu.dll" goes into the run's lists as it is, while
    // the file is created under "Plugins/neu.dll", which works on every platform.
    std::string pfad = rel;
    std::replace(pfad.begin(), pfad.end(), '\\', '/');
    const fs::path ziel = PfadVon(Lauf->DownloadOrdner) / PfadVon(pfad);
    fs::create_directories(ziel.parent_path());
    // Binary mode keeps "\r\n" as two bytes, so the file matches the size and hash recorded below.
    // The temporary stream closes at the end of this statement.
    std::ofstream(ziel, std::ios::binary) << inhalt;
    // A file left out of this list counts as received but not as part of the release; the job file
    // and notiz.txt are such files.
    if (serverDatei) Lauf->ServerFiles.Hinzufuegen(rel);
    Lauf->Empfangen.Aufnehmen({rel, static_cast<int64_t>(inhalt.size()), Sha256(inhalt), datum});
  }
  // What is left of the updater in the installation folder: ".upd_" and ".aktualo_" entries.
  std::vector<std::string> Reste() const {
    std::vector<std::string> r;
    // The names are searched for anywhere in the relative path, so a leftover in a subfolder such
    // as Plugins is found as well.
    for (const auto& [rel, _] : Baum(U.Inst))
      if (rel.find(".upd_") != std::string::npos || rel.find(".aktualo_") != std::string::npos) r.push_back(rel);
    return r;
  }
  bool Ausfuehren() { return InstallationAusfuehren(*Lauf, *Inst, Fortschritt); }
  // Holds only for a run without the work folder; with it, the path is in Lauf->DownloadOrdner.
  std::string DownloadOrdner() const { return U.Temp + "Ordvane"; }

  // The language is fixed for the whole fixture because the tests compare German texts word for
  // word.
  TSprachWahlLauf Deutsch{0};
  TLaufUmgebung U;
  TAntwortFenster Fenster;
  TArchivLeserWx Leser;
  TFortschrittVerlauf Fortschritt;
  // The order of declaration counts: members are destroyed in reverse, so Inst goes before Lauf,
  // and both go before the window, the archive reader and the folders they use.
  std::unique_ptr<TUpdaterLauf> Lauf;
  std::unique_ptr<TInstallieren> Inst;
  std::shared_ptr<TLaufendesProgramm> Programm;
  int Verknuepfungen = 0, Registriert = 0;
};
}  // namespace

TEST_F(InstallationsPhase, AnUpdateWithArchiveAndJobFileRunsEveryStepInOrder) {
  Download("a.txt", "neu a");
  // The job file comes only out of the archive, so the run can find it only if it unpacks before
  // looking for jobs. Its one line deletes the alt.dll that Starten put in place.
  Download("paket.zip", WxArchiv({{"Plugins/neu.dll", "neu"}, {"Aktualo.job", "l \"Plugins\\alt.dll\"\r\n"}}));

  EXPECT_TRUE(Ausfuehren());
  EXPECT_EQ(Lauf->Status, sYesUpdated);
  // CancelS is set after a success too, not only when the user cancels. It stays false when the
  // second copy is to take over.
  EXPECT_TRUE(Lauf->CancelS);
  EXPECT_FALSE(Inst->StartUpdater2S);
  // The whole sequence is compared. The jobs are checked twice: once before the main program is
  // asked to close, so that a bad job file disturbs nobody, and once after the copy.
  EXPECT_EQ(Fenster.Verlauf,
            (std::vector<std::string>{"Entpacke Archiv...", "Entpacke Archiv...", "Entpacke Archiv...",
                                      "Prüfe Update-Aufträge...", "Beende Hauptprogramm...",
                                      "Aktualisiere Verknüpfungen...", "Neue Daten werden geprüft...",
                                      "Neue Daten werden kopiert...", "Bereinige Dateien...",
                                      "Prüfe Update-Aufträge...", "Aktualisierung erfolgreich abgeschlossen"}));
  // One request of each kind is enough here, as the program ends on the first request to close.
  EXPECT_EQ(Programm->Gesendet, (std::vector<THauptprogrammAnfrage>{THauptprogrammAnfrage::Fokus,
                                                                    THauptprogrammAnfrage::Beenden}));
  // Comparing the whole folder proves both halves at once: neu.dll has arrived and alt.dll is
  // gone.
  EXPECT_EQ(Baum(U.Inst + "Plugins"), (std::map<std::string, std::string>{{"neu.dll", "neu"}}));
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "a.txt"), "neu a");
  EXPECT_FALSE(fs::exists(DownloadOrdner()));  // job file, archive and installed files gone, folder removed
  EXPECT_EQ(Lauf->KonfigZeile(21), "1");
  EXPECT_EQ(Verknuepfungen, 1);
  EXPECT_EQ(Registriert, 1);
  EXPECT_TRUE(Fenster.Meldungen.size() == 1 && Fenster.Meldungen[0].find("muss beendet werden") != std::string::npos);
  ASSERT_FALSE(Fortschritt.Eintraege.empty());
  EXPECT_EQ(Fortschritt.Eintraege.back().Phase, fpKopieren);
  EXPECT_TRUE(Fortschritt.Eintraege.back().Fertig);
  // The job names the file with a backslash, but the log shows the platform's own separator, hence
  // NativerPfad.
  EXPECT_TRUE(U.LogEnthaelt("Job: \"" + U.Inst + NativerPfad("Plugins/alt.dll") + "\" gelöscht"));
}

TEST_F(InstallationsPhase, NothingToInstallOrDeleteLeavesTheMainProgramAloneAndIsUpToDate) {
  // Received but not a server file, so there is nothing to install and no reason to ask the main
  // program to close.
  Download("notiz.txt", "kein Serverbestand", false);
  EXPECT_TRUE(Ausfuehren());
  EXPECT_EQ(Lauf->Status, sIsUpdated);
  EXPECT_TRUE(Programm->Gesendet.empty());
  EXPECT_TRUE(Fenster.Meldungen.empty());
  EXPECT_EQ(Verknuepfungen, 0);
  EXPECT_EQ(Registriert, 0);
  EXPECT_EQ(Fenster.Status, "Bereits aktuell");
  // Only an empty download folder is removed; what is not ours stays, with a warning.
  EXPECT_TRUE(fs::exists(DownloadOrdner() + "/notiz.txt"));
  EXPECT_TRUE(U.LogEnthaelt("konnte nicht gelöscht werden"));
}

// Every case has a.txt waiting to be replaced and then changes one thing that must stop the run.
// An unchanged installation therefore shows that the run stopped, not that it had nothing to do.
TEST_F(InstallationsPhase, EveryWayOutBeforeTheCopyLeavesTheInstallationAsItWas) {
  struct TFall {
    const char* Name;
    std::function<void(InstallationsPhase&)> Vorbereiten;
    TStatus Status;
    const char* Meldung;  // part of the one message shown ("" none)
    // Part of a log line the case must leave. Unlike an empty Meldung, which demands that no
    // message appeared, an empty Log checks nothing.
    const char* Log;
  };
  const std::vector<TFall> faelle = {
      {"Zeile 21 ist -1", [](InstallationsPhase& t) { t.Lauf->KonfigZeileSetzen(21, "-1"); }, sError, "", ""},
      {"Bestand unvollständig", [](InstallationsPhase& t) { t.Lauf->ServerFilesVollstaendig = false; }, sError,
       "Vollständiger Serverbestand fehlt.", "Fehler beim Verarbeiten der Daten/Jobs"},
      {"Job-Datei fehlt", [](InstallationsPhase& t) { t.Lauf->JobErwartet = true; }, sError,
       "Erwartete Job-Datei fehlt", "Erwartete Job-Datei fehlt"},
      {"Job-Datei fehlerhaft",
       [](InstallationsPhase& t) {
         // The first line is a valid deletion, the second an unknown command. The whole job file
         // is refused, with the number of the bad line in the message.
         t.Lauf->JobErwartet = true;
         t.Download("Aktualo.job", "l weg.txt\r\nx b.txt\r\n", false);
       },
       sError, "Zeile 2: Unbekannter Job-Befehl.", "Zeile 2"},
      {"Job-Datei nicht die empfangene",
       [](InstallationsPhase& t) {
         t.Lauf->JobErwartet = true;
         t.Download("Aktualo.job", "l weg.txt\r\n", false);
         // Overwrites the file after its size and hash were recorded: 11 bytes were received, 9
         // are there now. The changed job would delete a.txt, so following it would show in the
         // comparison of the folder.
         t.U.Tmp.Schreiben("temp/Ordvane/Aktualo.job", "l a.txt\r\n");
       },
       sError, "ist nicht die, die heruntergeladen wurde", "Aktualo.job"},
      {"Archiv kaputt", [](InstallationsPhase& t) { t.Download("paket.zip", "PK kein Archiv"); }, sError,
       "Beim Entpacken der Daten ist ein Fehler aufgetreten!", "Beim Entpacken von"},
      {"Nein zum Schließen", [](InstallationsPhase& t) { t.Fenster.Antwort = TModalErgebnis::Nein; }, sNoUpdated,
       "muss beendet werden", ""},
      {"Hauptprogramm schließt nie", [](InstallationsPhase& t) { t.Programm->SchliesstAufAnfrage = false; }, sError,
       "muss beendet werden", "läuft noch"},
      {"Abbruch beim Warten",
       [](InstallationsPhase& t) { t.Fenster.BeimPumpen = [&t] { t.Lauf->CancelS = true; }; }, sNoUpdated,
       "muss beendet werden", ""},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    // The old run has to let go of the download folder before it is removed; Starten comes too
    // late for that.
    Inst.reset();
    Lauf.reset();
    // Needed because each of these cases leaves its download in place, and the next one must not
    // find it.
    fs::remove_all(DownloadOrdner());
    // Assigning a new window clears the messages, the answer and the BeimPumpen hook of the case
    // before. The object keeps its address.
    Fenster = TAntwortFenster();
    U.Log->Leeren();
    Starten({"Ordvane.cfg"});
    Download("a.txt", "neu a");
    fall.Vorbereiten(*this);
    // Taken after the preparation, so that only changes made by the run itself count.
    const auto vorher = Baum(U.Inst);
    EXPECT_TRUE(Ausfuehren());
    EXPECT_EQ(Baum(U.Inst), vorher);
    EXPECT_EQ(Lauf->Status, fall.Status);
    EXPECT_TRUE(Lauf->CancelS);
    EXPECT_EQ(Registriert, 0);
    EXPECT_TRUE(fs::exists(DownloadOrdner() + "/a.txt"));  // the download stays for a later run
    // The last message is the one compared, since the reason for stopping comes last.
    const std::string meldungen = Fenster.Meldungen.empty() ? "" : Fenster.Meldungen.back();
    if (*fall.Meldung) {
      EXPECT_NE(meldungen.find(fall.Meldung), std::string::npos) << meldungen;
    } else {
      EXPECT_TRUE(Fenster.Meldungen.empty());
    }
    if (*fall.Log) {
      EXPECT_TRUE(U.LogEnthaelt(fall.Log));
    }
  }
}

// b.txt is not installed beforehand, so restoring means bringing back the old a.txt and also
// leaving no b.txt behind.
TEST_F(InstallationsPhase, AFailedCopyRestoresEverythingAndTheEntryIsNotRegistered) {
  Download("a.txt", "neu a");
  Download("b.txt", "neu b");
  Download("Aktualo.job", "s Plugins\r\n", false);
  Lauf->JobErwartet = true;
  Inst->Schrittprobe = [](TInstallSchritt s, int n) {
    // The failure strikes at a deletion, when the installation is already under way. An EUpdater
    // is handled by the installation, which takes its changes back and ends with sError instead of
    // letting it through.
    if (s == TInstallSchritt::Loeschen && n == 1) throw EUpdater("eingespielter Fehler");
  };
  const auto vorher = Baum(U.Inst);
  EXPECT_TRUE(Ausfuehren());
  EXPECT_EQ(Baum(U.Inst), vorher);
  EXPECT_EQ(Lauf->Status, sError);
  EXPECT_EQ(Lauf->KonfigZeile(21), "0");
  EXPECT_EQ(Registriert, 0);
  EXPECT_EQ(Baum(DownloadOrdner()).count("a.txt"), 1u);
}

// "Aktualo" is the program file this run was started as. It is not replaced by the run itself: the
// second copy is installed under its own name and is left to do the rest.
TEST_F(InstallationsPhase, TheUpdatersOwnFileHandsOverWithTheDeletionsLeftToTheSecondCopy) {
  Download("Aktualo", "updater neu");
  Download(ZweiterUpdaterName(), "zweite Kopie");
  Download("a.txt", "neu a");
  Download("Aktualo.job", "l Plugins\\alt.dll\r\n", false);
  Lauf->JobErwartet = true;
  EXPECT_TRUE(Ausfuehren());
  EXPECT_TRUE(Inst->StartUpdater2S);
  // False, unlike at every other end tested here: the update is not over but goes on in the second
  // copy.
  EXPECT_FALSE(Lauf->CancelS);
  EXPECT_NE(Lauf->Status, sError);
  EXPECT_TRUE(Fenster.Arten.size() == 1);  // the question to close, no failure message
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + ZweiterUpdaterName()), "zweite Kopie");
  // The running updater's file and the file named by the job are both untouched, because replacing
  // and deleting them is left to the second copy.
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "Aktualo"), "updater");
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "Plugins/alt.dll"), "alt");
  // The configuration and the rest of the download stay for the second copy.
  EXPECT_TRUE(fs::exists(DownloadOrdner() + "/Aktualo.job"));
  EXPECT_TRUE(fs::exists(DownloadOrdner() + "/a.txt"));
  EXPECT_EQ(Registriert, 0);
}

TEST_F(InstallationsPhase, AControllerLibraryThatOnlyChangedItsDateIsLeftAlone) {
  struct TFall {
    const char* Name;
    bool Fortsetzung;        // "/U" with lines 15 to 18 recorded for the downloaded library
    bool Anderes;            // another file changes as well
    std::string Bibliothek;  // downloaded content (installed: "nvda")
    TStatus Status;
    bool BibliothekWeg;      // the downloaded library was deleted
    bool Geschlossen;        // the main program was asked to close
    bool ZweiteKopie;        // the copy reached the library and hands over
  };
  // With the library alone and its content equal, the download is dropped, nothing remains and the
  // program is left running. As soon as a.txt changes too, the equal library leads to a hand-over,
  // unless a continuation already has it recorded as current; then a.txt is installed directly.
  // Changed content always hands over here.
  const TFall faelle[] = {
      {"nur Datum", false, false, "nvda", sIsUpdated, true, false, false},
      {"nur Datum, andere Datei", false, true, "nvda", sNoUpdated, false, true, true},
      {"erfasst, andere Datei", true, true, "nvda", sYesUpdated, true, true, false},
      {"Inhalt geändert", false, false, "nvda neu", sNoUpdated, false, true, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    Inst.reset();
    Lauf.reset();
    fs::remove_all(DownloadOrdner());
    Fenster = TAntwortFenster();
    U.Log->Leeren();
    std::vector<std::string> parameter{"Ordvane.cfg"};
    if (fall.Fortsetzung) parameter.push_back("/U");
    std::vector<std::string> zusatz;
    if (fall.Fortsetzung)
      zusatz = {"", "", "", "", "", "", "", "", "", "", "aktuell", PfadVollstaendig(U.Inst + "nvdaControllerClient64.dll"),
                "09.12.2025 12:00", std::to_string(fall.Bibliothek.size()), "", "", "0"};
    Starten(parameter, zusatz);
    // Set after Starten, which creates a new Inst and would lose the name.
    Inst->NvdaName = "nvdaControllerClient64.dll";
    U.Tmp.Schreiben("inst/nvdaControllerClient64.dll", "nvda");
    Download("nvdaControllerClient64.dll", fall.Bibliothek, true, 46000.5);  // 09.12.2025 12:00
    if (fall.Anderes) Download("a.txt", "neu a");
    EXPECT_TRUE(Ausfuehren());
    EXPECT_EQ(Lauf->Status, fall.Status);
    // Holds even for changed content, because this run hands over before replacing the library.
    EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "nvdaControllerClient64.dll"), "nvda");
    EXPECT_EQ(!fs::exists(DownloadOrdner() + "/nvdaControllerClient64.dll"), fall.BibliothekWeg);
    EXPECT_EQ(!Programm->Gesendet.empty(), fall.Geschlossen);
    EXPECT_EQ(Inst->StartUpdater2S, fall.ZweiteKopie);
    EXPECT_EQ(U.LogEnthaelt("ist inhaltlich aktuell"), fall.BibliothekWeg);
    // This line belongs to the comparison made by the run itself. In the continuation the library
    // is dropped because of the recorded lines, so only the general line above appears.
    EXPECT_EQ(U.LogEnthaelt("Nur das Datum der identischen NVDA-DLL"), fall.BibliothekWeg && !fall.Fortsetzung);
  }
}

TEST_F(InstallationsPhase, WithRaisedRightsEverythingIsDownloadedToAndInstalledFromTheWorkFolder) {
  Inst->MitArbeitsordner = true;
  // Starten has already made the ordinary download folder; this second call moves the run to the
  // work folder, and Download writes there from now on.
  Lauf->DownloadOrdnerAnlegen(true);
  const std::string arbeit = Lauf->DownloadOrdner;
  EXPECT_EQ(arbeit.rfind(U.Inst + ".aktualo_", 0), 0u) << arbeit;
  // The work folder is recorded before it is made: a crash now leaves nothing the next start keeps.
  EXPECT_TRUE(fs::exists(U.Inst + kJournalName));
  Download("a.txt", "neu a");
  Download("Plugins\\neu.dll", "neu");
  U.Tmp.Schreiben("fremd/x.dll", "fremd");
  // A file link and a folder link among the downloads are neither taken nor entered; where the
  // system cannot make links, the case runs without them and says so at its end.
  const bool mitVerknuepfungen =
      VerknuepfungAnlegen(U.Tmp.Datei("temp/Ordvane.cfg"), arbeit + "verweis.txt") &&
      VerknuepfungAnlegen(U.Tmp.Datei("fremd"), arbeit + "Bibliothek");
  // Listed as a server file on purpose: if x.dll is not installed, that is due to the folder link
  // and not to a missing entry in the list.
  if (mitVerknuepfungen) Lauf->ServerFiles.Hinzufuegen("Bibliothek\\x.dll");
  // Another program's file in the temporary folder is no part of it.
  U.Tmp.Schreiben("temp/Ordvane/a.txt", "untergeschoben");
  EXPECT_TRUE(Ausfuehren());
  EXPECT_EQ(Lauf->Status, sYesUpdated);
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "a.txt"), "neu a");
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "Plugins/neu.dll"), "neu");
  EXPECT_FALSE(fs::exists(U.Inst + "verweis.txt"));
  EXPECT_FALSE(fs::exists(U.Inst + "Bibliothek"));
  // The folder behind the link is unchanged, so removing the work folder did not delete through
  // the link.
  EXPECT_EQ(Baum(U.Tmp.Pfad() / "fremd"), (std::map<std::string, std::string>{{"x.dll", "fremd"}}));
  EXPECT_EQ(Reste(), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(U.Inst + kJournalName));
  // Stands last because GTEST_SKIP leaves the test at once; all checks above have run by then.
  if (!mitVerknuepfungen) GTEST_SKIP() << kKeineVerknuepfung << " (the rest of the case ran without links)";
}

TEST_F(InstallationsPhase, AHandOverToTheSecondCopyRemovesTheWorkFolder) {
  Inst->MitArbeitsordner = true;
  Lauf->DownloadOrdnerAnlegen(true);
  Download("Aktualo", "updater neu");
  Download(ZweiterUpdaterName(), "zweite Kopie");
  Download("a.txt", "neu a");
  EXPECT_TRUE(Ausfuehren());
  // Without the work folder a hand-over keeps the download for the second copy. Here the folder
  // belongs to this run alone and has to go, together with its journal.
  EXPECT_TRUE(Inst->StartUpdater2S);
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + ZweiterUpdaterName()), "zweite Kopie");
  // The second copy downloads what is left anew; nothing of the work folder stays.
  EXPECT_EQ(Reste(), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(U.Inst + kJournalName));
}

TEST(Statustexte, EachOutcomeHasItsShortText) {
  // This test has no fixture and so chooses its own language: 1 gives the English texts, where the
  // fixture's 0 gives the German ones.
  TSprachWahlLauf englisch(1);
  EXPECT_EQ(StatusKurztext(sNoUpdated), "Update not completed");
  EXPECT_EQ(StatusKurztext(sYesUpdated), "Update completed successfully");
  EXPECT_EQ(StatusKurztext(sIsUpdated), "Already up to date");
  EXPECT_EQ(StatusKurztext(sError), "Update failed");
}
