#pragma once
// The whole update run as the updater window drives it: preparation and download list, download,
// installation, each started by the window's timer and running to its end on the window's thread;
// then the finishing steps when the window closes: the outcome told, the focus handed back to the
// main program or the main program started again, or the work handed to the second updater copy.
// The window is reached through IAblaufFenster alone, so tests run the whole flow without it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "updater/DownloadC.h"
#include "updater/FortschrittC.h"
#include "updater/InstallierenC.h"
#include "updater/KonfigurationC.h"

// What the run needs of its window beyond status, messages and progress.
class IAblaufFenster : public IUpdaterOberflaeche, public IUpdaterFortschritt {
 public:
  // On: the icon in the notification area, the window hidden. Off: the window shown, the icon
  // hidden, the focus asked for.
  virtual void InTrayMinimieren(bool an) = 0;
  // The icon in the notification area is shown instead of the window.
  virtual bool InTray() = 0;
  // Enables or disables Cancel.
  virtual void AbbrechenErlauben(bool erlaubt) = 0;
  // Speaks the status line again (a close that was refused).
  virtual void StatusWiederholen() = 0;
  // Hides the icon and the window at the very end.
  virtual void Verbergen() = 0;
};

// The system services the run uses; tests replace single entries.
struct TAblaufSystem {
  std::function<bool()> IstAdmin;
  std::function<std::string()> BenutzerName;
  std::function<bool()> InternetVerbunden;
  // Replace the installation's own shortcut and uninstall-entry steps when set.
  std::function<void(TUpdaterLauf&)> VerknuepfungenAktualisieren;
  std::function<void(TUpdaterLauf&)> SoftwareRegistrieren;
  // Starts the main program with the user's normal rights (AlsBenutzerStarten).
  std::function<bool(const std::string& programm, const std::string& parameter, const std::string& ordner,
                     std::string& fehler)>
      AlsBenutzerStarten;
  // Starts the second updater copy with its arguments as a list.
  std::function<bool(const std::string& programm, const std::vector<std::string>& parameter, const std::string& ordner)>
      ZweiteKopieStarten;
  // Gives up the updater's single-instance lock, so that the second copy may start.
  std::function<void()> InstanzFreigeben;
};
// The real services.
TAblaufSystem StandardAblaufSystem();

// What the window does after a phase.
enum class TAblaufWeiter { Phase2, Phase3, Schliessen };

// The final message of the outcome for the program name (configuration line 4).
std::string Schlussmeldung(TStatus status, const std::string& programmname, const std::string& homepage);
// The log kind of the outcome: not completed a warning, failed an error, else info.
TLogInfoTyp StatusLogArt(TStatus status);
// A command line split into its arguments: blanks and tabs separate them, double quotes group,
// two double quotes inside quotes stand for one, a backslash before a double quote escapes it.
std::vector<std::string> ParameterZerlegen(const std::string& zeile);

class TUpdaterAblauf {
 public:
  TUpdaterAblauf(TUpdaterLauf& lauf, IAblaufFenster& fenster, THttpsEinstellungen https = StandardHttpsEinstellungen(),
                 TAblaufSystem system = StandardAblaufSystem());

  // Runs phase n (1 to 3) to its end. A stop request met before it starts closes at once.
  TAblaufWeiter PhaseAusfuehren(int n);
  TAblaufWeiter Phase1();
  TAblaufWeiter Phase2();
  TAblaufWeiter Phase3();

  // A request to close the window (Cancel, Esc, Alt+F4, the window manager, a close request of the
  // main program). True only once the flow has ended: then the finishing steps follow. While a
  // phase runs it only sets CancelS (the phase ends and closes the window); while installed files
  // change it is refused and the status spoken again.
  bool SchliessenAnfrage();
  // The finishing steps of the closing window.
  void Abschliessen();
  // Gives the foreground to the main program's checked window; with warten the main program may
  // still be starting.
  void FokusUebergeben(bool warten);

  bool PhaseLaeuft() const { return FPhase != 0; }
  bool DateienAendern() const { return FDateienAendern; }
  bool Beendet() const { return FBeendet; }
  bool IsClosing() const { return FIsClosing; }

  TUpdaterLauf& Lauf;
  IAblaufFenster& Fenster;
  TAblaufSystem System;
  TUpdaterDownload Download;
  TInstallieren Installieren;

 private:
  TAblaufWeiter Ende(TAblaufWeiter weiter);
  // Finishes or takes back an installation a crash interrupted; false (logged, shown, Status sError)
  // when the installation folder could not be brought to one state.
  bool UnterbrocheneInstallationPruefen();
  void Fehler(const std::exception& e);
  IHauptprogramm& Hauptprogramm();
  void DateienAendernSetzen(bool an);

  int FPhase = 0;
  bool FDateienAendern = false;
  bool FBeendet = false;
  bool FIsClosing = false;
};
