#pragma once
// Installing the downloaded files: the copy list, dropping files already installed, and the copy
// itself, which never leaves a half-updated installation. Every file is first staged beside its
// target; only then are the installed files replaced one by one, each old file kept aside, and the
// job deletions moved aside as well. Any failure puts every file back as it was.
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

// The steps of an installation where a test may inject a failure.
enum class TInstallSchritt { Bereitstellen, Ersetzen, Loeschen };

class TInstallieren {
 public:
  explicit TInstallieren(TUpdaterLauf& lauf);

  // Rebuilds the copy list from the download folder: server files in walk order, with the second
  // updater copy, the updater's own file and the controller library moved to the top.
  void OrdnerDateienErmitteln();
  // An unchanged controller library leaves the copy list; when nothing else is to change (or a
  // continuation run recorded it as installed) the downloaded copy is deleted, so the main program
  // need not close for it. Throws when that copy cannot be deleted.
  void NvdaDllPruefen(const std::vector<std::string>& loeschFiles);
  // Drops downloaded files whose content is installed already (the installed file only gets the
  // downloaded date). False on cancel, error or when the main program runs again.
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
  // Whether phase 3 first moves the downloads into a work folder inside the installation folder
  // (an updater with raised rights never installs from a folder others can change).
  bool MitArbeitsordner = false;
  // Told when installed files start to change (true, once the main program is closed) and when the
  // installation phase is over (false); the window refuses to close in between.
  std::function<void(bool)> DateienAendern;
  // Called before each step (n counts the steps of that kind from 1); throwing makes it fail.
  std::function<void(TInstallSchritt schritt, int n)> Schrittprobe;

 private:
  struct TEintrag;
  bool IstSonderdatei(const std::string& eintrag) const;
  void Melden(TFortschrittPhase phase, bool fertig, int64_t wert);
  void UninstAufnehmen(const std::string& pfad);
  bool Versuchen(int versuche, int abstandMs, const std::function<bool()>& schritt);
  void Bereitstellen(TEintrag& e, int n);
  void Festschreiben(TEintrag& e);
  void Zurueckholen(std::vector<TEintrag>& eintraege, std::vector<TEintrag>& loeschungen,
                    const std::vector<std::string>& neueOrdner);

  TUpdaterLauf& FLauf;
};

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
