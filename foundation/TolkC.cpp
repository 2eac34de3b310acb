/*
 * Passes text to whichever screen reader runs at that moment. TolkOutput cleans the text and makes
 * sure an instance is loaded; TTolkSRD then asks its drivers anew before each operation, and the
 * chosen driver talks to its reader through an interface. An instance set with TolkInstanzSetzen
 * takes precedence over the program's own. CurrentSRD points into List, and COM must outlive the
 * drivers, which fixes the order of steps in Load and Unload.
 */
#include "foundation/TolkC.h"

#include <exception>

#include "foundation/BasisUtils.h"
#include "foundation/Utf8.h"

// The platform part: COM for the JAWS automation object on Windows, nothing elsewhere.
bool TolkComInitialisieren();
void TolkComFreigeben();
bool TolkFokusAnsagenVorgabe();

TScreenReaderDriver::TScreenReaderDriver(std::string aScreenReaderName, bool aSpeech, bool aBraille)
    : FName(std::move(aScreenReaderName)), FHasSpeech(aSpeech), FHasBraille(aBraille) {}

TScreenReaderDriver::~TScreenReaderDriver() = default;

bool TScreenReaderDriver::Output(const std::string& s, bool interrupt) {
  // Two separate calls, because joining them with || would skip braille once speech had succeeded.
  const bool gesprochen = Speak(s, interrupt);
  const bool gezeigt = Braille(s);
  return gesprochen || gezeigt;
}

TScreenReaderDriverJAWS::TScreenReaderDriverJAWS(std::string aScreenReaderName, bool aSpeech, bool aBraille,
                                                 std::unique_ptr<IJawsZugang> zugang)
    : TScreenReaderDriver(std::move(aScreenReaderName), aSpeech, aBraille), FZugang(std::move(zugang)) {
  // The result can be ignored: IsActive tries to connect again once the window is there.
  if (FZugang) FZugang->Verbinden();
}

TScreenReaderDriverJAWS::~TScreenReaderDriverJAWS() {
  if (FZugang) FZugang->Trennen();
}

bool TScreenReaderDriverJAWS::Speak(const std::string& s, bool interrupt) {
  if (s.empty() || !FZugang || !FZugang->Verbunden()) return false;
  bool ergebnis = false;
  return FZugang->SayString(s, interrupt, ergebnis) && ergebnis;
}

bool TScreenReaderDriverJAWS::Braille(const std::string& s) {
  if (s.empty() || !FZugang || !FZugang->Verbunden()) return false;
  std::string text;
  text.reserve(s.size());
  for (char c : s) {
    // As signed chars the bytes of a non-ASCII UTF-8 character would be negative, count as below
    // 32 and turn into blanks. The text say "hi" is sent as BrailleString("say 'hi'").
    const auto b = static_cast<unsigned char>(c);
    if (c == '"')
      text += '\'';
    else if (b < 32 || b == 127)
      text += ' ';
    else
      text += c;
  }
  bool ergebnis = false;
  return FZugang->RunFunction("BrailleString(\"" + text + "\")", ergebnis) && ergebnis;
}

bool TScreenReaderDriverJAWS::Silence() {
  if (!FZugang || !FZugang->Verbunden()) return false;
  return FZugang->StopSpeech();
}

bool TScreenReaderDriverJAWS::IsActive() {
  if (!FZugang) return false;
  if (FZugang->FensterDa()) {
    // The reader may have started after the program, so the connection is made on demand; once the
    // window is gone it is released below.
    if (!FZugang->Verbunden()) FZugang->Verbinden();
    return FZugang->Verbunden();
  }
  FZugang->Trennen();
  return false;
}

TScreenReaderDriverNVDA::TScreenReaderDriverNVDA(std::string aScreenReaderName, bool aSpeech, bool aBraille,
                                                 std::unique_ptr<INvdaZugang> zugang)
    : TScreenReaderDriver(std::move(aScreenReaderName), aSpeech, aBraille), FZugang(std::move(zugang)) {}

TScreenReaderDriverNVDA::~TScreenReaderDriverNVDA() = default;

bool TScreenReaderDriverNVDA::Speak(const std::string& s, bool interrupt) {
  // Silencing comes before the test for empty text, so an empty string with interrupt still stops
  // the speech.
  if (interrupt && !Silence()) return false;
  if (s.empty() || !FZugang || !FZugang->HatEintrag(TNvdaEintrag::SpeakText)) return false;
  return FZugang->SpeakText(s) == 0;
}

bool TScreenReaderDriverNVDA::Braille(const std::string& s) {
  if (s.empty() || !FZugang || !FZugang->HatEintrag(TNvdaEintrag::BrailleMessage)) return false;
  return FZugang->BrailleMessage(s) == 0;
}

bool TScreenReaderDriverNVDA::Silence() {
  if (!FZugang || !FZugang->HatEintrag(TNvdaEintrag::CancelSpeech)) return false;
  return FZugang->CancelSpeech() == 0;
}

bool TScreenReaderDriverNVDA::IsActive() {
  return FZugang && FZugang->HatEintrag(TNvdaEintrag::TestIfRunning) && FZugang->FensterDa() &&
         FZugang->TestIfRunning() == 0;
}

TTolkSRD::TTolkSRD() : FFactory(&PlattformScreenReaderDrivers) {}

TTolkSRD::TTolkSRD(TScreenReaderDriverFactory factory) : FFactory(std::move(factory)) {}

TTolkSRD::~TTolkSRD() { Unload(); }

void TTolkSRD::Load() {
  if (FIsLoaded) return;
  // COM comes first because the JAWS driver connects in its constructor. If the factory throws,
  // COM is given back and the instance stays unloaded, so Load can be called again.
  FComInitialized = TolkComInitialisieren();
  try {
    List = FFactory ? FFactory() : TScreenReaderDrivers{};
    CurrentSRD = nullptr;
    FIsLoaded = true;
  } catch (...) {
    List.clear();
    if (FComInitialized) {
      FComInitialized = false;
      TolkComFreigeben();
    }
    throw;
  }
}

void TTolkSRD::Unload() {
  if (!FIsLoaded) return;
  FIsLoaded = false;
  CurrentSRD = nullptr;
  List.clear();  // the drivers disconnect before COM is given back
  if (FComInitialized) {
    FComInitialized = false;
    TolkComFreigeben();
  }
}

// Takes the first active driver in List and asks it once more, so a reader that closed meanwhile
// counts as none. Exceptions while asking also mean none. The methods below call this for its
// effect on CurrentSRD, not for the name.
std::string TTolkSRD::DetectScreenReader() {
  if (!FIsLoaded) return {};
  try {
    CurrentSRD = nullptr;
    for (auto& treiber : List) {
      if (treiber && treiber->IsActive()) {
        CurrentSRD = treiber.get();
        break;
      }
    }
    if (CurrentSRD && CurrentSRD->IsActive()) return CurrentSRD->Name();
    CurrentSRD = nullptr;
    return {};
  } catch (...) {
    CurrentSRD = nullptr;
    return {};
  }
}

bool TTolkSRD::HasSpeech() {
  DetectScreenReader();
  return CurrentSRD && CurrentSRD->HasSpeech();
}

bool TTolkSRD::HasBraille() {
  DetectScreenReader();
  return CurrentSRD && CurrentSRD->HasBraille();
}

bool TTolkSRD::Output(const std::string& s, bool interrupt) {
  if (s.empty()) return false;
  DetectScreenReader();
  // Exceptions from the driver's own output are not caught here; TolkOutput catches them, while
  // direct callers must be ready for them.
  return CurrentSRD && CurrentSRD->Output(s, interrupt);
}

bool TTolkSRD::Speak(const std::string& s, bool interrupt) {
  if (s.empty()) return false;
  DetectScreenReader();
  return CurrentSRD && CurrentSRD->Speak(s, interrupt);
}

bool TTolkSRD::Braille(const std::string& s) {
  if (s.empty()) return false;
  DetectScreenReader();
  return CurrentSRD && CurrentSRD->Braille(s);
}

bool TTolkSRD::IsSpeaking() {
  DetectScreenReader();
  return CurrentSRD && CurrentSRD->IsSpeaking();
}

bool TTolkSRD::Silence() {
  DetectScreenReader();
  return CurrentSRD && CurrentSRD->Silence();
}

namespace {

std::unique_ptr<TTolkSRD> gTolkInstanz;
TTolkSRD* gEingesetzt = nullptr;
// Set once loading the drivers failed: speech stays off for the rest of the run.
bool gSpracheAus = false;
int gFokusAnsagen = -1;  // -1: the platform's default

}  // namespace

bool TolkGlobalLaden() {
  if (gSpracheAus) return false;
  if (gEingesetzt) {
    if (gEingesetzt->IsLoaded()) return true;
    try {
      gEingesetzt->Load();
      return true;
    } catch (...) {
      gSpracheAus = true;
      return false;
    }
  }
  if (gTolkInstanz) return true;
  try {
    auto instanz = std::make_unique<TTolkSRD>();
    instanz->Load();
    // Stored only after Load succeeded, so a half-made instance is never found; a failure sets
    // gSpracheAus and later outputs return at once.
    gTolkInstanz = std::move(instanz);
    return true;
  } catch (...) {
    gSpracheAus = true;
    return false;
  }
}

// Frees only the program's own instance; the next TolkOutput with something to say creates a new
// one, unless another is installed or speech is off.
void TolkGlobalFreigeben() { gTolkInstanz.reset(); }

TTolkSRD* TolkInstanz() {
  TTolkSRD* instanz = gEingesetzt ? gEingesetzt : gTolkInstanz.get();
  return instanz && instanz->IsLoaded() ? instanz : nullptr;
}

void TolkInstanzSetzen(TTolkSRD* instanz) {
  gEingesetzt = instanz;
  // An earlier failure belonged to another instance, so loading gets a new try.
  gSpracheAus = false;
}

void TolkOutput(const std::string& text) {
  const std::string s = Trim(UndZeichenEntfernen(text));
  // Tested before loading, so a text with nothing to say creates no drivers.
  if (s.empty()) return;
  if (!TolkGlobalLaden()) return;
  try {
    TTolkSRD* instanz = gEingesetzt ? gEingesetzt : gTolkInstanz.get();
    if (instanz) instanz->Output(s, false);
  } catch (...) {
    // A failing driver never reaches the event handler that wanted to speak.
  }
}

bool TolkFokusAnsagen() {
  // The platform is asked once, and not at all when TolkFokusAnsagenSetzen was called first.
  if (gFokusAnsagen < 0) gFokusAnsagen = TolkFokusAnsagenVorgabe() ? 1 : 0;
  return gFokusAnsagen == 1;
}

void TolkFokusAnsagenSetzen(bool an) { gFokusAnsagen = an ? 1 : 0; }
