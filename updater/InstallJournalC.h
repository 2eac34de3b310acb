#pragma once
// The record of an installation's steps in the installation folder (".aktualo_journal"), written
// durably before the steps it names: the work folder before it is made, the whole plan (new
// folders, each file's temporary copy and the name its old file is kept under, each deletion)
// before the first temporary copy is written, and the mark that every file is in place before the
// kept old files are deleted. The next start of the updater or of the main program reads it: an
// installation that was marked complete is finished (the kept old files go), any other is taken
// back (each kept old file returns to its place, new files and temporary copies go). Either way the
// installation is then exactly the old one or exactly the new one, and every ".upd_" and
// ".aktualo_" entry of the updater is gone. A file that had no old version is only taken away when
// it holds the very bytes the record names: a record that does not fit the folder (copied from
// another installation, or a file put there since) never costs a file that is not the update's.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "updater/Sha256C.h"
#include "updater/SichererOrdnerC.h"

constexpr const char* kJournalName = ".aktualo_journal";

// Steps of an installation; every path is a relative update path below the installation folder.
struct TJournalPlan {
  struct TDatei {
    std::string Ziel, Temp;
    std::string Alt;  // where the old file is kept; empty when there was none
    // The new file's size and fingerprint: the bytes the installation puts at Ziel.
    int64_t Groesse = 0;
    TSha256Wert Sha256{};
  };
  struct TLoeschung {
    std::string Ziel, Alt;
  };
  std::vector<std::string> Ordner;  // folders the installation makes, outermost first
  std::vector<TDatei> Dateien;
  std::vector<TLoeschung> Loeschungen;
  bool Leer() const { return Ordner.empty() && Dateien.empty() && Loeschungen.empty(); }
};

// What the journal holds once read back.
struct TJournalInhalt {
  std::string Arbeitsordner;  // name of the work folder directly in the installation folder, or empty
  TJournalPlan Plan;
  bool PlanVollstaendig = false;
  bool Fertig = false;
};
// Reads a journal's text; only complete lines count. Throws EUpdater when it is not a journal of
// this updater or names a path no installation step can have.
TJournalInhalt JournalLesen(const std::string& text);

// Waits between two attempts of a step that another program blocks for a moment.
using TJournalWarten = std::function<void(int ms)>;
// Called before each rename or deletion that finishing or taking back an installation makes (a test
// stops the process there to show that the next start still brings the folder to one state).
using TJournalSchrittprobe = std::function<void()>;

class TInstallJournal {
 public:
  // Creates and holds the journal of the installation folder. Throws EUpdater when another process
  // holds it or an earlier installation's journal is still there.
  explicit TInstallJournal(TSichererOrdner& installation);
  ~TInstallJournal();
  TInstallJournal(const TInstallJournal&) = delete;
  TInstallJournal& operator=(const TInstallJournal&) = delete;

  void Arbeitsordner(const std::string& name);
  void Plan(const TJournalPlan& plan);
  void Fertig();
  // The recorded installation is over: the journal is deleted.
  void Entfernen();

 private:
  void Schreiben(const std::string& zeilen);
  TSichererOrdner& FOrdner;
  std::unique_ptr<dateizugriff::TExklusiveDatei> FDatei;
};

// True when the file at rel (opened as itself, never through a link) holds exactly groesse bytes
// with this fingerprint.
bool HaeltBytes(TSichererOrdner& installation, const std::string& rel, int64_t groesse, const TSha256Wert& sha256);

// Takes back the steps of a plan not marked complete: each kept old file returns to its place,
// each new file that was put in place and each temporary copy goes, and the new folders go when
// they are empty. Renames blocked by another program are tried again (251 times, 25 ms apart).
// Throws EUpdater naming the file that could not be restored.
void PlanZuruecknehmen(TSichererOrdner& installation, const TJournalPlan& plan, const TJournalWarten& warten,
                       const TJournalSchrittprobe& probe = {});
// Finishes a plan marked complete: the kept old files and any temporary copy left go. False when
// one of them could not be deleted (the journal then stays for the next start).
bool PlanAbschliessen(TSichererOrdner& installation, const TJournalPlan& plan, const TJournalWarten& warten,
                      const TJournalSchrittprobe& probe = {});

enum class TUnterbrocheneInstallation {
  Keine,            // there was no journal
  Zurueckgenommen,  // the installation was taken back
  Abgeschlossen,    // the installation was finished
  Laeuft,           // another process holds the journal: an installation is running now
};
// Finishes or takes back an interrupted installation of the folder and removes every entry of the
// updater there (the work folder and any other ".aktualo_" entry); the journal goes last. Throws
// EUpdater when the installation could not be brought to one state.
TUnterbrocheneInstallation UnterbrocheneInstallationBeenden(const std::string& installOrdner,
                                                            const TJournalWarten& warten = {},
                                                            const TJournalSchrittprobe& probe = {});
