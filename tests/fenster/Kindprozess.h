#pragma once
// Programs of the build that a window test starts (the main program a second time, the updater),
// and what the platform's file chooser takes for a file pattern.
#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

namespace fenstertest {

// The program of the build beside the test program ("Ordvane": Ordvane, or Ordvane.exe on Windows).
std::string ProgrammDesBuilds(const std::string& name);

class TKindprozess {
 public:
  // Starts the program with the arguments as a list (no shell).
  TKindprozess(const std::string& programm, const std::vector<std::string>& parameter);
  // Ends the program if it still runs.
  ~TKindprozess();
  TKindprozess(const TKindprozess&) = delete;
  TKindprozess& operator=(const TKindprozess&) = delete;
  bool Gestartet() const;
  // Waits, handling the test's events, until the program has ended; false at the time-out.
  bool Beendet(int& exitCode, int maxMs);
  bool Laeuft();
  // Asks the program to end and waits a little; then ends it for sure.
  void Beenden();

 private:
  struct TDaten;
  std::unique_ptr<TDaten> F;
};

// The platform's file chooser shows the file for the pattern of a filter ("*.OVQ", "*.[oO][vV][qQ]").
bool DateimusterPasst(const wxString& muster, const std::string& dateiname);

}  // namespace fenstertest
