// An installation stopped dead at each of its steps: the process is killed (kill -9) right before
// each step of a five-file release (each staged copy, each old file moved aside, each new file put
// in place, the mark of completion, the clean-up), with and without the work folder. The next start
// then finds the installation exactly old or exactly new, with nothing of the updater left.
// Where there is no fork (Windows), the step throws what no handler catches instead, and the run is
// abandoned as a killed process would leave it.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <map>

#include "tests/updater/UpdaterLaufFixture.h"
#include "updater/AblaufC.h"
#include "updater/HauptprogrammC.h"
#include "updater/InstallJournalC.h"
#include "updater/InstallierenC.h"

namespace fs = std::filesystem;

namespace {
// The main program has ended before the update.
class TBeendetesProgramm : public IHauptprogramm {
 public:
  bool Laeuft() override { return false; }
  bool FensterFinden() override { return false; }
  bool FensterGehoertHauptprogramm() override { return false; }
  bool VordergrundErlauben(int&) override { return true; }
  bool Senden(THauptprogrammAnfrage, int&) override { return false; }
  bool ImVordergrund() override { return false; }
  bool BedienbaresFensterFinden() override { return false; }
  bool HauptfensterVerdeckt() override { return false; }
  bool DirektAktivieren() override { return false; }
  bool GefundenesFensterBedienbar() override { return false; }
  bool VordergrundBedienbar() override { return false; }
};

// What a step throws where the process cannot be killed: nothing of the installation catches it.
struct TAbsturz {};

const std::map<std::string, std::string> kAlt = {{"Aktualo", "updater"},   {"Ordvane", "main program"},
                                                 {"a.txt", "alt a"},       {"b.txt", "alt b"},
                                                 {"Daten", "<dir>"},       {"Daten/c.txt", "alt c"},
                                                 {"Daten/d.txt", "alt d"}, {"weg.txt", "alt weg"}};
const std::map<std::string, std::string> kNeu = {{"Aktualo", "updater"},     {"Ordvane", "main program"},
                                                 {"a.txt", "neu a"},         {"b.txt", "neu b"},
                                                 {"Daten", "<dir>"},         {"Daten/c.txt", "neu c"},
                                                 {"Daten/d.txt", "neu d"},   {"Neu", "<dir>"},
                                                 {"Neu/e.txt", "neu e"}};

class InstallAbsturz : public ::testing::Test {
 protected:
  // The installed release, a run with its five received files and a job file that deletes one more.
  void Vorbereiten(bool arbeitsordner) {
    U.Neu({"Ordvane.cfg", "/l:de"});  // an earlier run lets go of its folders
    fs::remove_all(U.Inst);
    fs::create_directories(U.Inst);
    for (const auto& [rel, inhalt] : kAlt)
      if (inhalt != "<dir>") U.Tmp.Schreiben("inst/" + rel, inhalt);
    fs::remove_all(U.Temp + "Ordvane");
    U.Konfig({"Ordvane Absturz", "Ordvane", U.Inst + "Ordvane", "Ordvane"});
    U.Neu({"Ordvane.cfg", "/l:de"});
    TUpdaterLauf& l = *U.Lauf;
    ASSERT_TRUE(l.KonfigurationLaden());
    l.DownloadOrdnerAnlegen(arbeitsordner);
    l.ServerFilesVollstaendig = true;
    l.Hauptprogramm = std::make_shared<TBeendetesProgramm>();
    for (const auto& [rel, inhalt] : kNeu)
      if (inhalt.rfind("neu", 0) == 0) Empfangen(rel, inhalt, true);
    Empfangen("Aktualo.job", "l weg.txt\r\n", false);
    l.JobErwartet = true;
  }
  void Empfangen(std::string rel, const std::string& inhalt, bool serverDatei) {
    const fs::path ziel = PfadVon(U.Lauf->DownloadOrdner) / PfadVon(rel);
    fs::create_directories(ziel.parent_path());
    std::ofstream(ziel, std::ios::binary) << inhalt;
    for (char& c : rel)
      if (c == '/') c = '\\';
    if (serverDatei) U.Lauf->ServerFiles.Hinzufuegen(rel);
    U.Lauf->Empfangen.Aufnehmen({rel, static_cast<int64_t>(inhalt.size()), Sha256(inhalt), 46000.5});
  }
  // Runs the installation phase; the step numbered halt (counted over all steps from 1) is where
  // the process dies. Returns the number of steps the phase went through when it ran to its end.
  int Installieren(int halt, bool toeten) {
    TInstallieren inst(*U.Lauf);
    inst.MitArbeitsordner = U.Lauf->MitArbeitsordner;
    inst.VerknuepfungenErneuern = [] {};
    inst.SoftwareEintragErneuern = [] {};
    int schritte = 0;
    inst.Schrittprobe = [&](TInstallSchritt, int) {
      if (++schritte != halt) return;
#ifndef _WIN32
      if (toeten) raise(SIGKILL);
#endif
      throw TAbsturz{};
    };
    TFortschrittStille fortschritt;
    InstallationAusfuehren(*U.Lauf, inst, fortschritt);
    EXPECT_EQ(U.Lauf->Status, sYesUpdated);
    return schritte;
  }
  // The run stopped dead at step halt, in a process of its own where there is fork.
  void Abstuerzen(int halt) {
#ifndef _WIN32
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Installieren(halt, true);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run did not reach step " << halt;
#else
    EXPECT_THROW(Installieren(halt, false), TAbsturz);
#endif
    // Whatever the dead process held (its journal, its folders) is let go.
    U.Neu({"Ordvane.cfg", "/l:de"});
  }
  struct TFortschrittStille : IUpdaterFortschritt {
    void FortschrittSetzen(TFortschrittPhase, bool, int64_t, int64_t) override {}
  };

  TSprachWahlLauf Deutsch{0};
  TLaufUmgebung U;
};
}  // namespace

TEST_F(InstallAbsturz, AfterAKillAtAnyStepTheNextStartLeavesExactlyTheOldOrTheNewInstallation) {
  for (const bool arbeitsordner : {false, true}) {
    SCOPED_TRACE(arbeitsordner ? "with the work folder" : "without the work folder");
    // The steps of a whole run: five staged copies, four old files and one deletion kept aside,
    // five new files in place, the mark, the clean-up.
    Vorbereiten(arbeitsordner);
    const int schritte = Installieren(0, false);
    EXPECT_EQ(Baum(U.Inst), kNeu);
    ASSERT_EQ(schritte, 5 + 4 + 5 + 1 + 1 + 1);
    int halbfertig = 0;
    for (int halt = 1; halt <= schritte; ++halt) {
      SCOPED_TRACE("killed before step " + std::to_string(halt));
      Vorbereiten(arbeitsordner);
      Abstuerzen(halt);
      // Killed between the renames, the folder holds old and new files and the updater's own.
      const auto abgestuerzt = Baum(U.Inst);
      halbfertig += abgestuerzt != kAlt && abgestuerzt != kNeu;
      const bool fertig = halt == schritte;  // only the clean-up comes after the mark
      // The next start of the updater or of the main program.
      EXPECT_EQ(UnterbrocheneInstallationBeenden(U.Inst),
                fertig ? TUnterbrocheneInstallation::Abgeschlossen : TUnterbrocheneInstallation::Zurueckgenommen);
      EXPECT_EQ(Baum(U.Inst), fertig ? kNeu : kAlt);
      EXPECT_EQ(UnterbrocheneInstallationBeenden(U.Inst), TUnterbrocheneInstallation::Keine);
    }
    EXPECT_EQ(halbfertig, schritte);  // even the first step has left the journal or a staged copy
  }
}

TEST_F(InstallAbsturz, TheUpdatersNextStartFinishesTheInterruptedInstallationFirst) {
  struct TStilleFenster : IAblaufFenster {
    void StatusSetzen(const std::string&) override {}
    std::string StatusTextHolen() override { return {}; }
    TModalErgebnis Meldung(const std::string&, TMeldungArt, TMeldungKnoepfe) override { return TModalErgebnis::Nein; }
    void NachrichtenVerarbeiten() override {}
    void SchriftZuweisen(const TSchrift&, uint32_t) override {}
    void FortschrittSetzen(TFortschrittPhase, bool, int64_t, int64_t) override {}
    void InTrayMinimieren(bool) override {}
    bool InTray() override { return false; }
    void AbbrechenErlauben(bool) override {}
    void StatusWiederholen() override {}
    void Verbergen() override {}
  };
  // The updater of the interrupted installation starts again with these parameters: phase 1.
  auto neuStarten = [&](TLaufUmgebung& u2, TStilleFenster& fenster, std::vector<std::string> parameter) {
    TUpdaterLauf lauf(u2.Fenster, *u2.Log, std::move(parameter), U.Inst + "Aktualo", u2.Temp);
    lauf.Warten = [](int) {};
    lauf.Hauptprogramm = std::make_shared<TBeendetesProgramm>();
    TAblaufSystem system;
    system.IstAdmin = [] { return false; };  // the run stops at the question that follows
    system.BenutzerName = [] { return "anna"; };
    system.InternetVerbunden = [] { return true; };
    TUpdaterAblauf ablauf(lauf, fenster, StandardHttpsEinstellungen(), system);
    // It makes a work folder of its own and ends before its installation: that goes too.
    ablauf.Installieren.MitArbeitsordner = true;
    EXPECT_EQ(ablauf.PhaseAusfuehren(1), TAblaufWeiter::Schliessen);
  };
  {
    Vorbereiten(true);
    Abstuerzen(8);  // a few files replaced already
    ASSERT_NE(Baum(U.Inst), kAlt);
    TLaufUmgebung u2;
    TStilleFenster fenster;
    u2.Konfig({"Ordvane Absturz", "Ordvane", U.Inst + "Ordvane", "Ordvane"});
    neuStarten(u2, fenster, {"Ordvane.cfg", "/l:de"});
    EXPECT_TRUE(u2.LogEnthaelt("Arbeitsordner \"" + U.Inst + ".aktualo_"));
    EXPECT_EQ(Baum(U.Inst), kAlt);
    EXPECT_TRUE(u2.LogEnthaelt("Eine unterbrochene Installation wurde zurückgenommen."));
  }
  {
    // Started by hand, as administrator, without the main program's configuration: the
    // installation is still brought to one state before the run refuses to go on.
    Vorbereiten(false);
    Abstuerzen(12);
    ASSERT_NE(Baum(U.Inst), kAlt);
    TLaufUmgebung u2;
    TStilleFenster fenster;
    neuStarten(u2, fenster, {});
    EXPECT_EQ(Baum(U.Inst), kAlt);
    EXPECT_TRUE(u2.LogEnthaelt("Eine unterbrochene Installation wurde zurückgenommen."));
    EXPECT_EQ(u2.Fenster.Meldungen,
              std::vector<std::string>{"Der Updater darf nur vom Hauptprogramm gestartet werden!"});
  }
}

TEST_F(InstallAbsturz, ARecoveryKilledAtAnyOfItsOwnStepsIsFinishedByTheNextStart) {
  for (const bool arbeitsordner : {false, true}) {
    // Killed right before the mark (everything renamed, so taking back has the most to do) and
    // right before the clean-up (finishing deletes every kept old file).
    for (const int halt : {16, 17}) {
      SCOPED_TRACE(std::string(arbeitsordner ? "with" : "without") + " the work folder, installation killed before step " +
                   std::to_string(halt));
      const auto erwartet = halt == 17 ? kNeu : kAlt;
      Vorbereiten(arbeitsordner);
      Abstuerzen(halt);
      // The steps of an undisturbed recovery, counted on a copy of the state.
      const fs::path kopie = fs::path(U.Inst).parent_path().parent_path() / "kopie";
      fs::remove_all(kopie);
      fs::copy(fs::path(U.Inst).parent_path(), kopie, fs::copy_options::recursive);
      int schritte = 0;
      UnterbrocheneInstallationBeenden(kopie.string(), {}, [&] { ++schritte; });
      EXPECT_EQ(Baum(kopie), erwartet);
      ASSERT_GE(schritte, 3);
      fs::remove_all(kopie);
      for (int k = 1; k <= schritte; ++k) {
        SCOPED_TRACE("recovery killed before its step " + std::to_string(k));
        Vorbereiten(arbeitsordner);
        Abstuerzen(halt);
#ifndef _WIN32
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
          int n = 0;
          UnterbrocheneInstallationBeenden(U.Inst, {}, [&] {
            if (++n == k) raise(SIGKILL);
          });
          _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
#else
        int n = 0;
        EXPECT_THROW(UnterbrocheneInstallationBeenden(U.Inst, {},
                                                      [&] {
                                                        if (++n == k) throw TAbsturz{};
                                                      }),
                     TAbsturz);
#endif
        // The start after that finds the recovery's journal and goes on where it stopped.
        EXPECT_NE(UnterbrocheneInstallationBeenden(U.Inst), TUnterbrocheneInstallation::Keine);
        EXPECT_EQ(Baum(U.Inst), erwartet);
        EXPECT_EQ(UnterbrocheneInstallationBeenden(U.Inst), TUnterbrocheneInstallation::Keine);
      }
    }
  }
}

TEST(InstallJournal, ARecordThatDoesNotFitTheFolderTakesNoFileThatIsNotTheUpdates) {
  TTempOrdner tmp;
  const std::string inst = tmp.Datei("inst");
  // This installation's own files; the record comes from another installation (or its new file was
  // replaced since): e.txt here holds other bytes than the new e.txt it names, and none of the kept
  // old files or staged copies it names are here.
  tmp.Schreiben("inst/e.txt", "eigene e");
  tmp.Schreiben("inst/f.txt", "neu f");
  tmp.Schreiben("inst/a.txt", "eigene a");
  tmp.Schreiben("inst/weg.txt", "eigene weg");
  tmp.Schreiben("inst/.aktualo_journal",
                "Aktualo-Journal 1\ndatei e.txt\t.upd_1.tmp\t\t5\t" + Sha256Text(Sha256("neu e")) +
                    "\ndatei f.txt\t.upd_2.tmp\t\t5\t" + Sha256Text(Sha256("neu f")) +
                    "\ndatei a.txt\t.upd_3.tmp\t.upd_4.old\t5\t" + Sha256Text(Sha256("neu a")) +
                    "\nloeschen weg.txt\t.upd_5.old\nplan\n");
  EXPECT_EQ(UnterbrocheneInstallationBeenden(inst), TUnterbrocheneInstallation::Zurueckgenommen);
  // Only f.txt, which holds exactly the new bytes the record names, was the update's to take back.
  EXPECT_EQ(Baum(inst), (std::map<std::string, std::string>{
                            {"a.txt", "eigene a"}, {"e.txt", "eigene e"}, {"weg.txt", "eigene weg"}}));

  // A damaged record is followed in nothing: the folder stays as it is, and so does the record.
  tmp.Schreiben("inst/.aktualo_journal", "Aktualo-Journal 1\ndatei e.txt\t.upd_1.tmp\t\t5\n");
  EXPECT_THROW(UnterbrocheneInstallationBeenden(inst), EUpdater);
  EXPECT_EQ(Baum(inst).size(), 4u);
  EXPECT_EQ(TTempOrdner::Lesen(tmp.Datei("inst/e.txt")), "eigene e");
}

TEST(InstallJournal, AJournalIsReadOnlyToItsLastCompleteLineAndNothingElseIsTaken) {
  const std::string sha = "\t5\t" + Sha256Text(Sha256("neu e"));
  // A line cut off by the crash never happened.
  const TJournalInhalt j = JournalLesen("Aktualo-Journal 1\narbeit .aktualo_{1}\nordner Neu\ndatei Neu\\e.txt\tNeu\\.upd_1.tmp\t" +
                                        sha + "\ndatei a.txt\t.upd_2.tmp\t.upd_3.old" + sha +
                                        "\nloeschen weg.txt\t.upd_4.old\nplan\nfert");
  EXPECT_EQ(j.Arbeitsordner, ".aktualo_{1}");
  EXPECT_EQ(j.Plan.Ordner, std::vector<std::string>{"Neu"});
  ASSERT_EQ(j.Plan.Dateien.size(), 2u);
  EXPECT_EQ(j.Plan.Dateien[1].Alt, ".upd_3.old");
  EXPECT_EQ(j.Plan.Dateien[0].Groesse, 5);
  EXPECT_EQ(j.Plan.Dateien[0].Sha256, Sha256("neu e"));
  EXPECT_TRUE(j.PlanVollstaendig);
  EXPECT_FALSE(j.Fertig);
  // A record that would touch anything but the updater's own names beside their targets, or leave
  // the installation folder, or that does not say which bytes a new file holds, is refused as a whole.
  for (const std::string& zeile :
       {"datei a.txt\tb.txt\t" + sha, "datei a.txt\t.upd_1.tmp\tb.txt" + sha, "datei a.txt\tDaten\\.upd_1.tmp\t" + sha,
        "datei ..\\x.txt\t.upd_1.tmp\t" + sha, std::string("datei a.txt\t.upd_1.tmp\t"),
        "datei a.txt\t.upd_1.tmp\t\t-5\t" + Sha256Text(Sha256("neu e")), std::string("datei a.txt\t.upd_1.tmp\t\t5\tabc"),
        std::string("loeschen a.txt\tb.txt"), std::string("arbeit Daten"), std::string("arbeit ..\\.aktualo_x"),
        std::string("fertig"), std::string("unbekannt x")}) {
    SCOPED_TRACE(zeile);
    EXPECT_THROW(JournalLesen("Aktualo-Journal 1\n" + zeile + "\n"), EUpdater);
  }
  EXPECT_THROW(JournalLesen("kein Journal\n"), EUpdater);
  EXPECT_FALSE(JournalLesen("Aktualo-Jou").PlanVollstaendig);
}
