// The folder's permissions stop an ordinary user; root passes them, so for root every file write of
// the process fails while the lock is held (a size limit of zero).
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/fenster/Schreibsperre.h"

namespace fenstertest {

struct TSchreibsperre::TDaten {
  std::string Ordner;
  rlimit Vorher{};
  void (*SignalVorher)(int) = SIG_DFL;
  bool GrenzeS = false;
};

TSchreibsperre::TSchreibsperre(const std::string& ordner) : F(std::make_unique<TDaten>()) {
  F->Ordner = ordner;
  chmod(F->Ordner.c_str(), 0500);
  if (geteuid() == 0) {
    getrlimit(RLIMIT_FSIZE, &F->Vorher);
    rlimit null = F->Vorher;
    null.rlim_cur = 0;
    F->SignalVorher = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &null);
    F->GrenzeS = true;
  }
}

TSchreibsperre::~TSchreibsperre() {
  if (F->GrenzeS) {
    setrlimit(RLIMIT_FSIZE, &F->Vorher);
    std::signal(SIGXFSZ, F->SignalVorher);
  }
  chmod(F->Ordner.c_str(), 0755);
}

}  // namespace fenstertest
