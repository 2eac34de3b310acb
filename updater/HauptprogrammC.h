#pragma once
// Closing the running main program before its files are replaced. The main program is reached
// through one interface: on Windows its mutex, its main window and window messages; on Linux its
// single-instance lock and request channel, where the "window" counts as the main program's only
// when the process at the other end runs this installation's program file.
#include <memory>
#include <string>

#include "updater/KonfigurationC.h"

enum class THauptprogrammAnfrage { Fokus, Beenden };

class IHauptprogramm {
 public:
  virtual ~IHauptprogramm() = default;
  // The main program's lock or mutex is held; a probe that cannot be made counts as running.
  virtual bool Laeuft() = 0;
  // Looks for the main window (on Linux: the request channel answers); false when there is none.
  virtual bool FensterFinden() = 0;
  // The window found belongs to a process running the main program's file.
  virtual bool FensterGehoertHauptprogramm() = 0;
  // Lets the main program take the foreground; false with the system's error code when refused.
  virtual bool VordergrundErlauben(int& code) = 0;
  // Sends the request to the checked window; false with the error code when it could not be sent.
  virtual bool Senden(THauptprogrammAnfrage anfrage, int& code) = 0;
  // The foreground window belongs to the main program.
  virtual bool ImVordergrund() = 0;

  // For the focus hand-over at the end: finds the main window by its exact caption, else as the
  // window whose caption ends with it, checks that its process runs the main program's file and
  // takes that process's first top-level window in z-order that is visible, enabled and not
  // minimised. False when there is none.
  virtual bool BedienbaresFensterFinden() = 0;
  // The main window is gone, hidden or minimised: what shows of the main program is a dialog.
  virtual bool HauptfensterVerdeckt() = 0;
  // Makes the window found the foreground window directly.
  virtual bool DirektAktivieren() = 0;
  // The window found is still visible, enabled and not minimised.
  virtual bool GefundenesFensterBedienbar() = 0;
  // The foreground window belongs to the main program and is visible, enabled and not minimised.
  virtual bool VordergrundBedienbar() = 0;
};

// The real main program of the mutex name, window caption ending and program file.
std::unique_ptr<IHauptprogramm> HauptprogrammZugang(const std::string& mutexTitel, const std::string& fensterTitel,
                                                    const std::string& programmDatei);

// Asks the user and closes the main program; true when it is not running (any more). Never
// kills it: a window that cannot be verified, a refused request or a program still running after
// about 15 seconds end with Status sError. Uses lauf.Hauptprogramm, set to the real one when empty
// (configuration line 3 names the main program's file).
bool HauptprogrammSchliessen(TUpdaterLauf& lauf);
