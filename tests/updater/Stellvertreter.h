#pragma once
// The main program as the updater meets it, for tests on the real single-instance lock and request
// channel: a private instance folder, and a stand-in main program in a process of its own.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "foundation/InstanzKanal.h"
#include "tests/fakes/TempOrdner.h"

// The private instance folder inside a test folder, for as long as the object lives.
struct TInstanzUmgebung {
  TTempOrdner Tmp;
  TInstanzUmgebung() { setenv("XDG_RUNTIME_DIR", Tmp.Pfad().c_str(), 1); }
  ~TInstanzUmgebung() { unsetenv("XDG_RUNTIME_DIR"); }
};

// A stand-in main program in a process of its own (running this test's program file): it holds the
// single-instance lock, listens on the request channel, counts focus requests and, asked to close,
// ends after the delay (never with a negative delay, until the test ends it).
class TStellvertreter {
 public:
  TStellvertreter(const std::string& name, int verzoegerungMs) {
    int bereit[2], ende[2], fokus[2];
    if (pipe(bereit) != 0 || pipe(ende) != 0 || pipe(fokus) != 0) std::abort();
    FPid = fork();
    if (FPid == 0) {
      close(bereit[0]);
      close(ende[1]);
      close(fokus[0]);
      const int fd = open((InstanzOrdner() + name).c_str(), O_WRONLY | O_CREAT, 0600);
      struct flock l{};
      l.l_type = F_WRLCK;
      l.l_whence = SEEK_SET;
      std::atomic<bool> schliessen{false};
      TInstanzServer server;
      std::string fehler;
      const bool ok = fd >= 0 && fcntl(fd, F_SETLK, &l) == 0 &&
                      server.Starten(name, [&](const TInstanzNachricht& n) {
                        if (n.Art == TInstanzAnfrage::Schliessen) schliessen = true;
                        if (n.Art == TInstanzAnfrage::NachVorne) (void)!write(fokus[1], "F", 1);
                      }, fehler);
      (void)!write(bereit[1], ok ? "1" : "0", 1);
      for (;;) {
        pollfd p{ende[0], POLLIN, 0};
        if (poll(&p, 1, 10) > 0) _exit(0);  // the test closed its end
        if (schliessen && verzoegerungMs >= 0) {
          std::this_thread::sleep_for(std::chrono::milliseconds(verzoegerungMs));
          _exit(0);
        }
      }
    }
    close(bereit[1]);
    close(ende[0]);
    close(fokus[1]);
    FEnde = ende[1];
    FFokus = fokus[0];
    fcntl(FFokus, F_SETFL, O_NONBLOCK);
    char c = 0;
    Bereit = read(bereit[0], &c, 1) == 1 && c == '1';
    close(bereit[0]);
  }
  ~TStellvertreter() {
    close(FEnde);
    close(FFokus);
    int status = 0;
    waitpid(FPid, &status, 0);
  }
  bool Laeuft() { return waitpid(FPid, &FStatus, WNOHANG) == 0; }
  // The focus requests it received so far.
  int Fokusanfragen() {
    char puffer[16];
    for (ssize_t n; (n = read(FFokus, puffer, sizeof puffer)) > 0;) FFokusZahl += static_cast<int>(n);
    return FFokusZahl;
  }
  bool Bereit = false;

 private:
  pid_t FPid = -1;
  int FEnde = -1, FFokus = -1, FStatus = 0, FFokusZahl = 0;
};
