#pragma once
// A screen reader for tests: records what would have been spoken and brailled.
#include <memory>
#include <string>
#include <vector>

#include "foundation/TolkC.h"

class TAufnahmeTreiber : public TScreenReaderDriver {
 public:
  explicit TAufnahmeTreiber(std::string name = "Aufnahme", bool speech = true, bool braille = true);

  bool Speak(const std::string& s, bool interrupt) override;
  bool Braille(const std::string& s) override;
  bool IsSpeaking() override { return false; }
  bool Silence() override;
  bool IsActive() override;

  bool AktivS = true;         // what IsActive answers
  bool SprechenOkS = true;    // what Speak answers
  bool BrailleOkS = true;     // what Braille answers
  std::vector<std::string> Gesprochen;
  std::vector<bool> Unterbrechen;  // the interrupt flag of each Speak
  std::vector<std::string> Braillezeilen;
  int Stille = 0;
  int AktivFragen = 0;
};

// Installs a screen reader with one recording driver as the program's own for its lifetime, with
// focus announcements on (or as given); restores both afterwards.
class TFakeSprecher {
 public:
  explicit TFakeSprecher(bool fokusAnsagenS = true);
  ~TFakeSprecher();
  TFakeSprecher(const TFakeSprecher&) = delete;
  TFakeSprecher& operator=(const TFakeSprecher&) = delete;

  TAufnahmeTreiber& Treiber() { return *FTreiber; }
  const std::vector<std::string>& Gesprochen() const { return FTreiber->Gesprochen; }
  void Leeren() { FTreiber->Gesprochen.clear(); FTreiber->Braillezeilen.clear(); }

 private:
  TAufnahmeTreiber* FTreiber = nullptr;
  std::unique_ptr<TTolkSRD> FSrd;
  bool FVorherFokusS;
};
