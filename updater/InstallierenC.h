#pragma once
// Installing the downloaded files: the copy list, dropping files already installed, and the copy
// itself, which never leaves a half-updated installation. Only bytes this run received are taken:
// every file is staged beside its target from the download folder and checked against what was
// received; only then are the installed files replaced one by one, each old file kept aside, and
// the job deletions moved aside as well. The installation journal records each step before it is
// made. Any failure puts every file back as it was; so does the next start after a crash.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "updater/FortschrittC.h"
#include "updater/KonfigurationC.h"

// The second updater copy's program file ("Aktualo2.exe" on Windows, "Aktualo2" elsewhere).
std::string ZweiterUpdaterName();
// The screen-reader controller library the running programs load; empty where there is none.
std::string NvdaBibliothekName();

// The steps of an installation where a test may inject a failure (or a crash): staging a file,
// keeping an installed file aside, putting a staged file in place, keeping a deleted file aside,
// marking the installation complete, deleting the kept files.
enum class TInstallSchritt { Bereitstellen, Beiseite, Ersetzen, Loeschen, Fertig, Aufraeumen };

class TInstallieren {
 public:
  explicit TInstallieren(TUpdaterLauf& lauf);

  // Rebuilds the copy list from the download folder: the server files this run received and has not
  // installed yet, in walk order (links never entered nor taken), with the second updater copy, the
  // updater's own file and the controller library moved to the top. Throws EUpdater naming a
  // received server file that is no longer there as a plain file.
  void OrdnerDateienErmitteln();
  // An unchanged controller library leaves the copy list; when nothing else is to change (or a
  // continuation run recorded it as installed) the downloaded copy is deleted, so the main program
  // need not close for it. Throws when that copy cannot be deleted.
  void NvdaDllPruefen(const std::vector<std::string>& loeschFiles);
  // Drops downloaded files whose content is installed already (the installed file, never through a
  // link, only gets the manifest's date). False on cancel, error or when the main program runs again.
  bool NeueDatenPruefen();
  // Installs the copy list up to the updater's own file or the controller library (the rest is
  // left to the second updater copy, StartUpdater2S) and deletes the given installed files. All or
  // nothing: false leaves the installation as it was. At a hand-over to the second copy the
  // deletions are left to it as well.
  bool NeueDatenKopieren(const std::vector<std::string>& loeschFiles = {});
  // Loads (true) or saves (false) the uninstall list.
  void UninstListe(bool laden);

  std::vector<std::string> OrdnerFiles;
  int64_t MaxSize = 0, AktSize = 0;
  // Full paths, each once (ignoring case); the list's own path among them.
  std::vector<std::string> UninstSl;
  bool StartUpdater2S = false;

  // Progress of the check (fpPruefen) and copy (fpKopieren) in bytes; none when not set.
  IUpdaterFortschritt* Fortschritt = nullptr;
  // The controller library's name (NvdaBibliothekName()); empty where there is none.
  std::string NvdaName;
  // Rewrites old web shortcuts and updates the uninstall entry; the system's own unless replaced.
  std::function<void()> VerknuepfungenErneuern, SoftwareEintragErneuern;
  // Whether the run downloads into a work folder inside the installation folder instead of the
  // temporary folder (an updater with raised rights never writes into a folder others can change).
  bool MitArbeitsordner = false;
  // Told when installed files start to change (true, once the main program is closed) and when the
  // installation phase is over (false); the window refuses to close in between.
  std::function<void(bool)> DateienAendern;
  // Called before each attempt of a step (n counts the steps of that kind from 1). An EOSError it
  // throws fails the attempt as the system's error would (a passing one is tried again); any other
  // error fails the step.
  std::function<void(TInstallSchritt schritt, int n)> Schrittprobe;
  // Something of the installation could not be cleaned up or taken back; the journal stays for the
  // next start.
  bool Unaufgeraeumt = false;

 private:
  struct TEintrag;
  bool IstSonderdatei(const std::string& eintrag) const;
  void Melden(TFortschrittPhase phase, bool fertig, int64_t wert);
  void UninstAufnehmen(const std::string& pfad);
  // Runs a step up to versuche times abstandMs apart while it fails with a passing error.
  void Wiederholt(TInstallSchritt schritt, int n, const std::function<void()>& aktion);
  bool InhaltGleich(const std::string& rel, const TEmpfang& empfang, int64_t basis);
  void Bereitstellen(TEintrag& e, int n);
  void Festschreiben(TEintrag& e);

  TUpdaterLauf& FLauf;
};

// Every file the manifests list is installed as listed: a plain file of the listed size with the
// listed date to the minute or the bytes this run received for it; every other server file this
// run received is there with its size. Throws EUpdater naming the first that is not.
void InstalliertWieGelistet(TUpdaterLauf& lauf);

// The short text of an outcome ("Aktualisierung erfolgreich abgeschlossen", ...), in the run's language.
std::string StatusKurztext(TStatus status);

// Phase 3 of an update run, once: unpacking the archives, the job file, the controller library,
// closing the main program, the shortcuts, checking and installing (all or nothing), the outcome
// and the clean-up, in this order. Status texts and messages go to lauf.Oberflaeche, which also
// sets lauf.CancelS for a Cancel while it handles its messages; progress goes to fortschritt.
// Afterwards lauf.Status holds the outcome (sYesUpdated or sIsUpdated on success, sError after a
// failure, which was logged and shown, sNoUpdated after a cancel) and CancelS or, for a hand-over
// to the second updater copy, installieren.StartUpdater2S is set. Returns true when the window is
// to close now (always, as the run is over either way). Never throws. installieren lives for the
// whole run: its uninstall list is loaded at the start (UninstListe(true)) and saved when the
// window closes (UninstListe(false)).
bool InstallationAusfuehren(TUpdaterLauf& lauf, TInstallieren& installieren, IUpdaterFortschritt& fortschritt);
