#pragma once
// The state of one updater run that its steps share, and the configuration file the main program
// hands over: read, checked, padded to 21 lines, given the updater's own lines and saved back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Dienste.h"
#include "foundation/Schrift.h"
#include "updater/ArchivC.h"
#include "updater/LogC.h"
#include "updater/PfadRegelnC.h"
#include "updater/Sha256C.h"
#include "updater/UpdaterStartC.h"

// What the update steps need from the updater window. The window implements it; tests script it.
class IUpdaterOberflaeche {
 public:
  virtual ~IUpdaterOberflaeche() = default;
  virtual void StatusSetzen(const std::string& text) = 0;
  virtual std::string StatusTextHolen() = 0;
  // Brings the window out of the notification area first, then shows the message.
  virtual TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe) = 0;
  // Handles pending window messages; a Cancel met there sets CancelS of the run.
  virtual void NachrichtenVerarbeiten() = 0;
  // The user's font and colours from the configuration (colours as stored, system colours negative).
  virtual void SchriftZuweisen(const TSchrift& schrift, uint32_t hintergrund) = 0;
};

class TUpdaterJobs;
class IHauptprogramm;
class TSichererOrdner;
class TInstallJournal;

// A file this run received over HTTPS, or unpacked from an archive it received: the only bytes the
// installation ever takes.
struct TEmpfang {
  std::string Pfad;  // relative update path in the download folder
  int64_t Groesse = 0;
  TSha256Wert Sha256{};
  double Datum = 0;       // the date the installed file gets
  bool Erledigt = false;  // installed, or the installed file was found to hold these bytes
};

// The files received, by relative update path (ignoring case).
class TEmpfangsListe {
 public:
  // Records a file, replacing an earlier record of the same path.
  void Aufnehmen(TEmpfang empfang);
  TEmpfang* Finden(const std::string& pfad);
  const TEmpfang* Finden(const std::string& pfad) const;
  void Entfernen(const std::string& pfad);
  void Leeren() {
    FEintraege.clear();
    FIndex.clear();
  }
  const std::vector<TEmpfang>& Alle() const { return FEintraege; }

 private:
  std::vector<TEmpfang> FEintraege;
  std::unordered_map<std::string, std::size_t> FIndex;  // case-folded path to its place
};

// A file of a manifest with its listed size and date.
struct TGelistet {
  std::string Pfad;  // relative update path
  int64_t Groesse = 0;
  double Datum = 0;
};

// Number of lines of the configuration file once the updater has read it.
constexpr int kKonfigZeilen = 21;

class TUpdaterLauf {
 public:
  // parameter: the command line without the program (parameter 1 at index 0); updaterPfad: the
  // updater's own program file (its folder is the installation folder); tempOrdner: the private
  // temporary folder with trailing delimiter.
  TUpdaterLauf(IUpdaterOberflaeche& oberflaeche, TLog& log, std::vector<std::string> parameter,
               std::string updaterPfad, std::string tempOrdner);
  virtual ~TUpdaterLauf();

  // Reads, checks and saves back the configuration; false (after the log line and the message)
  // when the run cannot go on.
  bool KonfigurationLaden();
  // Writes the lines as UTF-8 with byte-order mark (attributes cleared, up to 101 attempts 10 ms
  // apart); false when every attempt failed.
  bool KonfigurationSpeichern();
  // Configuration line n (1-based); empty beyond the list.
  std::string KonfigZeile(int n) const;
  void KonfigZeileSetzen(int n, const std::string& text);

  // The main program's lock is gone; otherwise the error is logged and Status becomes sError.
  virtual bool HauptprogrammBeendet();
  // The running main program; when not set, its lock or mutex is probed directly.
  std::shared_ptr<IHauptprogramm> Hauptprogramm;

  // Unpacks every server archive "*.zip" directly in the download folder; false as soon as one fails.
  bool ArchiveEntpacken();
  bool ArchivEntpacken(const std::string& archiv);
  // Deletes the files the job file lists now (paths checked again right before each deletion).
  void JobsAusfuehren(TUpdaterJobs& jobs, std::vector<std::string>& loeschFiles);

  // Deletes a file (a link itself, never its target), trying again abstandMs apart while another
  // program holds it (until a Cancel, when abbrechbar); true when it is gone.
  bool Loeschen(const std::string& pfad, int versuche, int abstandMs, bool abbrechbar = true);
  // Tries a step up to versuche times, abstandMs apart, while it fails (false, with the system's
  // error code). Stops at once on an error no later attempt can mend (DauerhafterFehler) and,
  // when abbrechbar, as soon as CancelS is set. True when the step succeeded.
  bool Wiederholen(int versuche, int abstandMs, const std::function<bool(int& code)>& schritt, bool abbrechbar = true);

  // Makes the download folder for this run: with the work folder a fresh folder ".aktualo_{GUID}"
  // inside the installation folder (recorded in the installation journal before it is made), else
  // DownloadOrdner in the temporary folder, emptied and made anew. Throws EUpdater naming the
  // folder when it cannot (a link in its place among others).
  void DownloadOrdnerAnlegen(bool arbeitsordner);
  // The download folder held for this run (opened as a real folder when a step starts without
  // phase 1, as the tests do).
  TSichererOrdner& Download();
  // The installation folder, read and changed without following links.
  TSichererOrdner& Installation();
  // Removes the download folder at the end of the installation phase: the work folder with all it
  // holds; the folder in the temporary folder only with its empty sub-folders (the rest stays, with
  // a warning). False when a work folder stayed. Never throws.
  bool DownloadOrdnerEntfernen();
  // The run ends before its installation phase: a work folder goes with the journal that records
  // it (a download folder in the temporary folder stays, as after a failed installation).
  void ArbeitsordnerAufgeben();
  // The relative update path of a full path below the installation folder (the job file's targets).
  std::string InstallRelativ(const std::string& pfad) const;

  // Waits between attempts (the window keeps handling its messages); tests may replace it.
  std::function<void(int ms)> Warten;
  // The ZIP reader the window layer provides.
  IArchivLeser* ArchivLeser = nullptr;
  TArchivGrenzen ArchivGrenzen;

  TStatus Status = sNoUpdated;
  bool CancelS = false;
  TSchrift FAktFont;
  uint32_t FAktBackColor = 0xFFFFFF;
  std::vector<std::string> Parameter;
  std::string UpdaterPfad, TempOrdner;
  std::string CfgFilename;
  std::vector<std::string> CfgSl;
  std::string UninstFilename, VergleichFilename, JobsFilename;
  std::string MutexTitel, FensterTitel, InstallOrdner, DownloadOrdner, UpdaterOrdner, ServerOrdner;
  // Server inventory: relative update paths.
  TPfadListe ServerFiles;
  bool ServerFilesVollstaendig = false;
  bool JobErwartet = false;
  // What this run received, and what the manifests list.
  TEmpfangsListe Empfangen;
  std::vector<TGelistet> Gelistet;
  // The installation journal of this run (made with the work folder, or when the installation
  // plans its steps); removed at the end of the installation phase.
  std::unique_ptr<TInstallJournal> Journal;
  bool MitArbeitsordner = false;

  IUpdaterOberflaeche& Oberflaeche;
  TLog& Log;

  // The updater's own file name ("Aktualo.exe" on Windows, "Aktualo" elsewhere).
  std::string UpdaterDateiname() const;
  // The job file's name: the updater's name with the extension ".job" ("Aktualo.job").
  std::string JobDateiname() const;
  // The window caption and single-instance name.
  std::string Titel() const { return UpdaterTitel(Parameter); }

 private:
  bool KonfigurationFehlgeschlagen();
  void KonfigurationAuswerten();
  std::unique_ptr<TSichererOrdner> FDownload, FInstallation;
};
