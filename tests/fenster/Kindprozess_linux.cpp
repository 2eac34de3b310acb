// Programs started with fork and exec, ended with signals; file patterns as GTK's file chooser
// matches them (fnmatch, case counts).
#include <fnmatch.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "tests/fenster/FensterTest.h"
#include "tests/fenster/Kindprozess.h"

namespace fenstertest {

// Finds sibling programs through the running executable's own path and controls a child process by
// polling. Laeuft reaps the child without blocking and stores its exit code; Beendet and Beenden
// build on that poll. Once Fertig is set, the process id is neither waited for nor signalled
// again.
std::string ProgrammDesBuilds(const std::string& name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

struct TKindprozess::TDaten {
  pid_t Pid = -1;
  bool Fertig = false;
  int Code = -1;
};

TKindprozess::TKindprozess(const std::string& programm, const std::vector<std::string>& parameter)
    : F(std::make_unique<TDaten>()) {
  F->Pid = fork();
  if (F->Pid == 0) {
    std::string prog = programm;
    std::vector<std::string> kopie = parameter;
    // argv points into prog and kopie, so both must live until execv.
    std::vector<char*> argv{prog.data()};
    for (auto& p : kopie) argv.push_back(p.data());
    argv.push_back(nullptr);
    execv(prog.c_str(), argv.data());
    // Reached only when execv fails; the parent then sees a started program that ended with 127.
    _exit(127);
  }
}

TKindprozess::~TKindprozess() {
  if (Gestartet() && !F->Fertig) Beenden();
}

bool TKindprozess::Gestartet() const { return F->Pid > 0; }

bool TKindprozess::Laeuft() {
  if (!Gestartet() || F->Fertig) return false;
  int status = 0;
  if (waitpid(F->Pid, &status, WNOHANG) != F->Pid) return true;
  F->Fertig = true;
  // Exit code 3 gives 3; death by a signal gives -1.
  F->Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

bool TKindprozess::Beendet(int& exitCode, int maxMs) {
  const bool ende = WartenBis([this] { return !Laeuft(); }, maxMs);
  exitCode = F->Code;
  // After a failed fork the wait succeeds at once, so Gestartet turns the result into false.
  return ende && Gestartet();
}

void TKindprozess::Beenden() {
  if (!Laeuft()) return;
  kill(F->Pid, SIGTERM);
  int code = 0;
  if (Beendet(code, 5000)) return;
  kill(F->Pid, SIGKILL);
  int status = 0;
  // SIGKILL cannot be caught, so this blocking wait reaps the child.
  waitpid(F->Pid, &status, 0);
  F->Fertig = true;
}

bool DateimusterPasst(const wxString& muster, const std::string& dateiname) {
  // Without flags, "*.OVQ" does not match "a.ovq".
  return fnmatch(muster.utf8_str(), dateiname.c_str(), 0) == 0;
}

}  // namespace fenstertest
