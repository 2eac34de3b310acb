#pragma once
// Speech and braille output through the running screen reader.
//
// One driver per screen reader (JAWS and NVDA on Windows, speech-dispatcher on Linux) behind
// TScreenReaderDriver; TTolkSRD owns the platform's drivers and finds out before every output which
// one runs. TolkOutput is what the program calls: it holds the one shared TTolkSRD, created on first
// use. A reader or library that is missing means "nothing runs", never an error.
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TScreenReaderDriver {
 public:
  TScreenReaderDriver(std::string aScreenReaderName, bool aSpeech, bool aBraille);
  virtual ~TScreenReaderDriver();
  TScreenReaderDriver(const TScreenReaderDriver&) = delete;
  TScreenReaderDriver& operator=(const TScreenReaderDriver&) = delete;

  const std::string& Name() const { return FName; }
  bool HasSpeech() const { return FHasSpeech; }
  bool HasBraille() const { return FHasBraille; }

  virtual bool Speak(const std::string& s, bool interrupt) = 0;
  virtual bool Braille(const std::string& s) = 0;
  virtual bool IsSpeaking() = 0;
  virtual bool Silence() = 0;
  // Whether the screen reader runs now; may connect to it or drop the connection.
  virtual bool IsActive() = 0;
  // Speak and then Braille, both always; true when either succeeded.
  virtual bool Output(const std::string& s, bool interrupt);

 protected:
  std::string FName;
  bool FHasSpeech;
  bool FHasBraille;
};

// What the JAWS driver needs of JAWS (its COM automation object and its window), so the driver's
// rules hold the same whatever stands behind it. The Windows build provides the real one.
class IJawsZugang {
 public:
  virtual ~IJawsZugang() = default;
  // A top-level window of JAWS's class "JFWUI2" exists.
  virtual bool FensterDa() = 0;
  // Initialises COM when needed and creates the automation object; false when that failed.
  virtual bool Verbinden() = 0;
  // Releases the object and gives back COM when Verbinden initialised it.
  virtual void Trennen() = 0;
  virtual bool Verbunden() = 0;
  // Each call: false when the call failed; ergebnis is the Boolean JAWS returned.
  virtual bool SayString(const std::string& s, bool flush, bool& ergebnis) = 0;
  virtual bool RunFunction(const std::string& aufruf, bool& ergebnis) = 0;
  virtual bool StopSpeech() = 0;
};

class TScreenReaderDriverJAWS : public TScreenReaderDriver {
 public:
  // Connects once.
  TScreenReaderDriverJAWS(std::string aScreenReaderName, bool aSpeech, bool aBraille,
                          std::unique_ptr<IJawsZugang> zugang);
  ~TScreenReaderDriverJAWS() override;
  bool Speak(const std::string& s, bool interrupt) override;
  // Brailles through a JAWS script call; double quotes become single quotes and control characters
  // blanks, so the text can never end the call's quoted argument.
  bool Braille(const std::string& s) override;
  bool IsSpeaking() override { return false; }
  bool Silence() override;
  // JAWS runs while its window exists: then connected (connecting when needed), else disconnected.
  bool IsActive() override;

 private:
  std::unique_ptr<IJawsZugang> FZugang;
};

// What the NVDA driver needs of NVDA: the entry points of its controller client library (each may be
// missing; each returns 0 on success) and its window.
enum class TNvdaEintrag { SpeakText, BrailleMessage, CancelSpeech, TestIfRunning };
class INvdaZugang {
 public:
  virtual ~INvdaZugang() = default;
  virtual bool HatEintrag(TNvdaEintrag eintrag) = 0;
  virtual unsigned long SpeakText(const std::string& s) = 0;
  virtual unsigned long BrailleMessage(const std::string& s) = 0;
  virtual unsigned long CancelSpeech() = 0;
  virtual unsigned long TestIfRunning() = 0;
  // A top-level window of class "wxWindowClassNR" with the title "NVDA" exists.
  virtual bool FensterDa() = 0;
};

class TScreenReaderDriverNVDA : public TScreenReaderDriver {
 public:
  TScreenReaderDriverNVDA(std::string aScreenReaderName, bool aSpeech, bool aBraille,
                          std::unique_ptr<INvdaZugang> zugang);
  ~TScreenReaderDriverNVDA() override;
  // With interrupt, speech is silenced first; when that fails nothing is spoken.
  bool Speak(const std::string& s, bool interrupt) override;
  bool Braille(const std::string& s) override;
  bool IsSpeaking() override { return false; }
  bool Silence() override;
  bool IsActive() override;

 private:
  std::unique_ptr<INvdaZugang> FZugang;
};

using TScreenReaderDrivers = std::vector<std::unique_ptr<TScreenReaderDriver>>;
// Creates the drivers in order of precedence (the first running one is used).
using TScreenReaderDriverFactory = std::function<TScreenReaderDrivers()>;

// The platform's drivers in order of precedence: JAWS, NVDA on Windows; speech-dispatcher on Linux.
TScreenReaderDrivers PlattformScreenReaderDrivers();
// The same without NVDA's driver, whose creation loads NVDA's library: for a program that replaces
// that library and so must never load it.
TScreenReaderDrivers PlattformScreenReaderDriversOhneNvda();

class TTolkSRD {
 public:
  // With the platform's drivers, or (tests) with drivers from the given factory.
  TTolkSRD();
  explicit TTolkSRD(TScreenReaderDriverFactory factory);
  ~TTolkSRD();
  TTolkSRD(const TTolkSRD&) = delete;
  TTolkSRD& operator=(const TTolkSRD&) = delete;

  // Creates the drivers (does nothing when loaded). An error while creating them is passed on after
  // everything made so far was undone.
  void Load();
  void Unload();
  bool IsLoaded() const { return FIsLoaded; }

  // Name of the running screen reader, empty when none; runs before every operation below.
  std::string DetectScreenReader();
  bool HasSpeech();
  bool HasBraille();
  // False for an empty text or when no screen reader runs.
  bool Output(const std::string& s, bool interrupt);
  bool Speak(const std::string& s, bool interrupt);
  bool Braille(const std::string& s);
  bool IsSpeaking();
  bool Silence();
  bool Stop() { return Silence(); }

 private:
  TScreenReaderDriverFactory FFactory;
  bool FIsLoaded = false;
  bool FComInitialized = false;
  TScreenReaderDrivers List;
  TScreenReaderDriver* CurrentSRD = nullptr;
};

// Speaks and brailles the text (after removing "&" and trimming) through the running screen reader,
// queued after what it is saying; an empty text is dropped. Never throws: an error while loading the
// drivers turns speech off for the rest of the run.
void TolkOutput(const std::string& text);

// Creates and loads the shared instance when there is none yet (false when loading failed and
// speech is off) / frees it.
bool TolkGlobalLaden();
void TolkGlobalFreigeben();
// The shared instance (or the installed one) when it exists and is loaded, else nullptr; for windows
// that speak through it directly.
TTolkSRD* TolkInstanz();
// Installs an instance in place of the shared one (tests: a recording driver); nullptr returns to
// the program's own instance. The caller keeps ownership.
void TolkInstanzSetzen(TTolkSRD* instanz);

// Whether controls announce themselves when they get the focus. On by default on Windows; off on
// Linux, where Orca already reads the focused native control. Results of commands are spoken always.
bool TolkFokusAnsagen();
void TolkFokusAnsagenSetzen(bool an);
