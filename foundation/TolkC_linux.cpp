// Linux side of the screen-reader output: speech-dispatcher, the speech server that Orca speaks
// through. There is no braille path of our own; Orca brailles what it reads itself.
#include <libspeechd.h>
#include <signal.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>

#include "foundation/TolkC.h"

namespace {

// Writing to a server that went away raises SIGPIPE, which would end the program. While a call to
// the server runs, the signal is blocked on this thread; one it raised is taken off again before the
// old mask returns, and the call reports the failure instead.
class TOhneSigpipe {
 public:
  TOhneSigpipe() {
    sigemptyset(&FPipe);
    sigaddset(&FPipe, SIGPIPE);
    sigset_t wartend;
    sigpending(&wartend);
    FSchonWartendS = sigismember(&wartend, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &FPipe, &FAlt);
  }
  ~TOhneSigpipe() {
    if (!FSchonWartendS) {
      sigset_t wartend;
      sigpending(&wartend);
      if (sigismember(&wartend, SIGPIPE) == 1) {
        const timespec sofort{0, 0};
        while (sigtimedwait(&FPipe, nullptr, &sofort) == -1 && errno == EINTR) {
        }
      }
    }
    pthread_sigmask(SIG_SETMASK, &FAlt, nullptr);
  }
  TOhneSigpipe(const TOhneSigpipe&) = delete;
  TOhneSigpipe& operator=(const TOhneSigpipe&) = delete;

 private:
  sigset_t FPipe;
  sigset_t FAlt;
  bool FSchonWartendS = false;
};

class TScreenReaderDriverSpeechd : public TScreenReaderDriver {
 public:
  TScreenReaderDriverSpeechd() : TScreenReaderDriver("speech-dispatcher", true, false) {}
  ~TScreenReaderDriverSpeechd() override { Trennen(); }

  bool Speak(const std::string& s, bool interrupt) override {
    if (s.empty() || !FVerbindung) return false;
    if (interrupt && !Silence()) return false;
    TOhneSigpipe schutz;
    // SPD_MESSAGE is queued after what is being said and is not dropped for newer text.
    if (spd_say(FVerbindung, SPD_MESSAGE, s.c_str()) < 0) {
      // The server went away: the next detection connects again or finds nothing.
      Trennen();
      return false;
    }
    return true;
  }

  bool Braille(const std::string&) override { return false; }
  bool IsSpeaking() override { return false; }

  bool Silence() override {
    if (!FVerbindung) return false;
    TOhneSigpipe schutz;
    if (spd_cancel(FVerbindung) != 0) {
      Trennen();
      return false;
    }
    return true;
  }

  // Runs when a connection to a running server exists or can be made. The server is never started
  // by us: when no screen reader started it, nothing speaks.
  bool IsActive() override {
    if (FVerbindung) return true;
    TOhneSigpipe schutz;
    char* fehler = nullptr;
    FVerbindung = spd_open2("Ordvane", "main", nullptr, SPD_MODE_SINGLE, nullptr, 0, &fehler);
    if (fehler) std::free(fehler);
    return FVerbindung != nullptr;
  }

 private:
  void Trennen() {
    if (FVerbindung) {
      TOhneSigpipe schutz;
      spd_close(FVerbindung);
      FVerbindung = nullptr;
    }
  }

  SPDConnection* FVerbindung = nullptr;
};

}  // namespace

TScreenReaderDrivers PlattformScreenReaderDrivers() {
  TScreenReaderDrivers treiber;
  treiber.push_back(std::make_unique<TScreenReaderDriverSpeechd>());
  return treiber;
}

TScreenReaderDrivers PlattformScreenReaderDriversOhneNvda() { return PlattformScreenReaderDrivers(); }

bool TolkComInitialisieren() { return false; }
void TolkComFreigeben() {}
bool TolkFokusAnsagenVorgabe() { return false; }
