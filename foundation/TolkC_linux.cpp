// Linux side of the screen-reader output: speech-dispatcher, the speech server that Orca speaks
// through. There is no braille path of our own; Orca brailles what it reads itself.
#include <libspeechd.h>

#include <cstdlib>

#include "foundation/TolkC.h"

namespace {

class TScreenReaderDriverSpeechd : public TScreenReaderDriver {
 public:
  TScreenReaderDriverSpeechd() : TScreenReaderDriver("speech-dispatcher", true, false) {}
  ~TScreenReaderDriverSpeechd() override { Trennen(); }

  bool Speak(const std::string& s, bool interrupt) override {
    if (s.empty() || !FVerbindung) return false;
    if (interrupt && !Silence()) return false;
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
    char* fehler = nullptr;
    FVerbindung = spd_open2("Ordvane", "main", nullptr, SPD_MODE_SINGLE, nullptr, 0, &fehler);
    if (fehler) std::free(fehler);
    return FVerbindung != nullptr;
  }

 private:
  void Trennen() {
    if (FVerbindung) {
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

bool TolkComInitialisieren() { return false; }
void TolkComFreigeben() {}
bool TolkFokusAnsagenVorgabe() { return false; }
