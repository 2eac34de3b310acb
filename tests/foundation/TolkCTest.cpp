// Screen-reader output: the front end's rules with recording drivers, the JAWS and NVDA driver rules
// over scripted access to the readers, and the speech-dispatcher driver against a small fake server.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "foundation/TolkC.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fakes/TempOrdner.h"

namespace {

// A front end over recording drivers; the pointers stay valid while the front end is loaded.
struct TZweiLeser {
  TAufnahmeTreiber* Jaws = nullptr;
  TAufnahmeTreiber* Nvda = nullptr;
  // The lambda writes the two pointers above through the captured this, so Srd has to stay
  // declared after them: were it first, their nullptr initialisers would run later. The factory
  // runs in Load, which the constructor body calls once every member is ready.
  TTolkSRD Srd{[this] {
    TScreenReaderDrivers treiber;
    auto jaws = std::make_unique<TAufnahmeTreiber>("JAWS");
    auto nvda = std::make_unique<TAufnahmeTreiber>("NVDA");
    // Take the raw pointers before the moves below, because the unique_ptrs are empty afterwards.
    Jaws = jaws.get();
    Nvda = nvda.get();
    treiber.push_back(std::move(jaws));
    treiber.push_back(std::move(nvda));
    return treiber;
  }};
  TZweiLeser() { Srd.Load(); }
};

}  // namespace

// The AktivS flags change between calls without another Load, so each expected reader shows that
// the choice is made anew on every call and not remembered from the first detection.
TEST(TolkSRD, JawsVorNvdaUndNeueErkennungVorJederAusgabe) {
  TZweiLeser leser;
  EXPECT_EQ(leser.Srd.DetectScreenReader(), "JAWS");
  EXPECT_TRUE(leser.Srd.Output("Eins", false));
  EXPECT_EQ(leser.Jaws->Gesprochen, std::vector<std::string>{"Eins"});
  EXPECT_EQ(leser.Jaws->Braillezeilen, std::vector<std::string>{"Eins"});
  EXPECT_TRUE(leser.Nvda->Gesprochen.empty());

  // JAWS closed while the program runs: the next output goes to NVDA.
  leser.Jaws->AktivS = false;
  EXPECT_TRUE(leser.Srd.Speak("Zwei", true));
  EXPECT_EQ(leser.Nvda->Gesprochen, std::vector<std::string>{"Zwei"});
  EXPECT_EQ(leser.Nvda->Unterbrechen, std::vector<bool>{true});
  EXPECT_EQ(leser.Srd.DetectScreenReader(), "NVDA");

  // Neither runs: every operation reports False.
  leser.Nvda->AktivS = false;
  EXPECT_EQ(leser.Srd.DetectScreenReader(), "");
  EXPECT_FALSE(leser.Srd.Output("Drei", false));
  EXPECT_FALSE(leser.Srd.Silence());
  EXPECT_FALSE(leser.Srd.HasSpeech());
  // Still the one text "Zwei" from above: "Drei" did not reach the inactive driver.
  EXPECT_EQ(leser.Nvda->Gesprochen.size(), 1u);

  // JAWS started again takes over at once.
  leser.Jaws->AktivS = true;
  leser.Nvda->AktivS = true;
  EXPECT_TRUE(leser.Srd.Braille("Vier"));
  EXPECT_EQ(leser.Jaws->Braillezeilen.back(), "Vier");
  // NVDA got its only text through Speak, which leaves braille alone, and "Vier" went to JAWS
  // alone, so this list has stayed empty since the start.
  EXPECT_TRUE(leser.Nvda->Braillezeilen.empty());
}

TEST(TolkSRD, LeererTextRuftNichtsAuf) {
  TZweiLeser leser;
  EXPECT_FALSE(leser.Srd.Output("", false));
  EXPECT_FALSE(leser.Srd.Speak("", false));
  EXPECT_FALSE(leser.Srd.Braille(""));
  // Empty text is turned away before a driver is even asked whether it is active. Load does not
  // ask either, otherwise the count would not be 0.
  EXPECT_EQ(leser.Jaws->AktivFragen, 0);
  EXPECT_TRUE(leser.Jaws->Gesprochen.empty());
  EXPECT_TRUE(leser.Jaws->Braillezeilen.empty());
}

// Output succeeds if speech or braille succeeds, and one result must not cut the other short. In
// the row {true, false, true} speech has already worked, yet the braille list must still hold one
// entry; in {false, false, false} both were tried and the result is False.
TEST(TolkSRD, AusgabeIstSprechenUndBrailleBeideImmer) {
  struct TFall {
    bool Sprechen, Braille, Ergebnis;
  };
  for (const TFall f : {TFall{true, true, true}, TFall{true, false, true}, TFall{false, true, true},
                        TFall{false, false, false}}) {
    // A new front end for each row, so that the sizes checked below start from zero.
    TZweiLeser leser;
    leser.Jaws->SprechenOkS = f.Sprechen;
    leser.Jaws->BrailleOkS = f.Braille;
    EXPECT_EQ(leser.Srd.Output("Text", false), f.Ergebnis);
    EXPECT_EQ(leser.Jaws->Gesprochen.size(), 1u);
    EXPECT_EQ(leser.Jaws->Braillezeilen.size(), 1u);
  }
}

TEST(TolkSRD, NichtGeladenUndLadefehler) {
  // Load is not called here: without drivers the front end answers with an empty name and False
  // instead of failing.
  TTolkSRD leer([] { return TScreenReaderDrivers{}; });
  EXPECT_EQ(leer.DetectScreenReader(), "");
  EXPECT_FALSE(leer.Output("x", false));

  // The return type is spelled out because a lambda that only throws would be deduced as void and
  // would not fit the factory's signature.
  TTolkSRD kaputt([]() -> TScreenReaderDrivers { throw std::runtime_error("Treiber"); });
  EXPECT_THROW(kaputt.Load(), std::runtime_error);
  EXPECT_FALSE(kaputt.IsLoaded());

  TZweiLeser leser;
  // Unload ends the time in which leser.Jaws and leser.Nvda may be used, so only the front end is
  // asked from here on.
  leser.Srd.Unload();
  EXPECT_FALSE(leser.Srd.IsLoaded());
  EXPECT_EQ(leser.Srd.DetectScreenReader(), "");
}

namespace {

// The driver takes ownership of its access object, so the script keeps its state outside in a
// TStand that the test owns. The test can then change the reader's behaviour and read the calls
// while the driver lives; the TStand must be declared before the driver so that it outlives it.
class TSkriptJaws : public IJawsZugang {
 public:
  struct TStand {
    bool FensterS = true;
    bool VerbindbarS = true;
    bool VerbundenS = false;
    int Verbindungen = 0;
    std::vector<std::string> Gesagt, Funktionen;
    std::vector<bool> Flush;
  };
  explicit TSkriptJaws(TStand& stand) : S(stand) {}
  bool FensterDa() override { return S.FensterS; }
  // Counts only the change from unconnected to connected. A repeated call on an open connection
  // returns true without raising Verbindungen, even if VerbindbarS has been cleared meanwhile.
  bool Verbinden() override {
    if (S.VerbindbarS && !S.VerbundenS) {
      S.VerbundenS = true;
      ++S.Verbindungen;
    }
    return S.VerbundenS;
  }
  void Trennen() override { S.VerbundenS = false; }
  bool Verbunden() override { return S.VerbundenS; }
  // Success is reported twice, by the return value and by ergebnis. Both are true here, so a False
  // from the driver never comes from this call.
  bool SayString(const std::string& s, bool flush, bool& ergebnis) override {
    S.Gesagt.push_back(s);
    S.Flush.push_back(flush);
    ergebnis = true;
    return true;
  }
  bool RunFunction(const std::string& aufruf, bool& ergebnis) override {
    S.Funktionen.push_back(aufruf);
    ergebnis = true;
    return true;
  }
  bool StopSpeech() override { return true; }
  TStand& S;
};

}  // namespace

TEST(JawsTreiber, BrailleOhneAnfuehrungszeichenSpracheUnveraendert) {
  TSkriptJaws::TStand stand;
  TScreenReaderDriverJAWS jaws("JAWS", true, true, std::make_unique<TSkriptJaws>(stand));
  EXPECT_EQ(stand.Verbindungen, 1);  // the constructor connects once
  EXPECT_TRUE(jaws.Output("Sag \"Tor\"\tjetzt", true));
  EXPECT_EQ(stand.Gesagt, std::vector<std::string>{"Sag \"Tor\"\tjetzt"});
  EXPECT_EQ(stand.Flush, std::vector<bool>{true});
  // Braille text travels inside a quoted argument of a script call, where a raw quotation mark
  // would end the argument early. Quotation marks therefore become apostrophes and the tab a
  // space, while SayString above gets the text unchanged.
  EXPECT_EQ(stand.Funktionen, std::vector<std::string>{"BrailleString(\"Sag 'Tor' jetzt\")"});
  // The driver rejects empty text itself and does not rely on the front end's check.
  EXPECT_FALSE(jaws.Speak("", false));
}

TEST(JawsTreiber, VerbindungFolgtJawsFenster) {
  TSkriptJaws::TStand stand;
  stand.VerbindbarS = false;  // automation object not registered
  TScreenReaderDriverJAWS jaws("JAWS", true, true, std::make_unique<TSkriptJaws>(stand));
  EXPECT_FALSE(jaws.IsActive());
  EXPECT_FALSE(jaws.Speak("x", false));
  stand.VerbindbarS = true;
  // Nothing but IsActive is called after the switch, so the query itself makes the connection that
  // the constructor could not.
  EXPECT_TRUE(jaws.IsActive());
  EXPECT_TRUE(stand.VerbundenS);
  stand.FensterS = false;  // JAWS closed: the connection is dropped
  EXPECT_FALSE(jaws.IsActive());
  EXPECT_FALSE(stand.VerbundenS);
  // The scripted StopSpeech would return true, so this False comes from the driver, which has no
  // connection left.
  EXPECT_FALSE(jaws.Silence());
}

namespace {

// Scripted access to NVDA whose state lives in a TStand owned by the test, as with TSkriptJaws.
// The calls return 0 for success and another number for failure.
class TSkriptNvda : public INvdaZugang {
 public:
  struct TStand {
    // Functions listed here count as missing from the library; an empty list means that all are
    // there.
    std::vector<TNvdaEintrag> Fehlend;
    bool FensterS = true;
    // 0 is the answer of a running NVDA, so the default state describes an active reader.
    unsigned long Laeuft = 0;
    unsigned long Abbruch = 0;
    std::vector<std::string> Gesagt, Braille;
    int Abbrueche = 0;
  };
  explicit TSkriptNvda(TStand& stand) : S(stand) {}
  bool HatEintrag(TNvdaEintrag e) override {
    return std::find(S.Fehlend.begin(), S.Fehlend.end(), e) == S.Fehlend.end();
  }
  unsigned long SpeakText(const std::string& s) override {
    S.Gesagt.push_back(s);
    return 0;
  }
  unsigned long BrailleMessage(const std::string& s) override {
    S.Braille.push_back(s);
    return 0;
  }
  unsigned long CancelSpeech() override {
    // Counted before the result is returned, so a failed cancel counts too.
    ++S.Abbrueche;
    return S.Abbruch;
  }
  unsigned long TestIfRunning() override { return S.Laeuft; }
  bool FensterDa() override { return S.FensterS; }
  TStand& S;
};

}  // namespace

// Interrupting means cancelling first and speaking only if that worked. The two blocks cover the
// two ways it can go wrong: the function is missing, or it is there and returns an error. In both
// the new text is dropped rather than queued behind the old one.
TEST(NvdaTreiber, UnterbrechenBrauchtStille) {
  {
    TSkriptNvda::TStand stand;
    stand.Fehlend = {TNvdaEintrag::CancelSpeech};
    TScreenReaderDriverNVDA nvda("NVDA", true, true, std::make_unique<TSkriptNvda>(stand));
    EXPECT_FALSE(nvda.Speak("Tor", true));
    EXPECT_TRUE(stand.Gesagt.empty());
    EXPECT_TRUE(nvda.Speak("Tor", false));  // without interrupt it still speaks
  }
  {
    TSkriptNvda::TStand stand;
    stand.Abbruch = 5;  // cancel fails
    TScreenReaderDriverNVDA nvda("NVDA", true, true, std::make_unique<TSkriptNvda>(stand));
    EXPECT_FALSE(nvda.Speak("Tor", true));
    EXPECT_TRUE(stand.Gesagt.empty());
    // The same driver works again once the cancel returns 0, so an earlier failure leaves no trace
    // in it.
    stand.Abbruch = 0;
    EXPECT_TRUE(nvda.Output("Tor", true));
    EXPECT_EQ(stand.Gesagt, std::vector<std::string>{"Tor"});
    EXPECT_EQ(stand.Braille, std::vector<std::string>{"Tor"});
  }
}

// Three conditions must hold together: the library has TestIfRunning, the window exists and the
// answer is 0. Each is broken alone and the previous one restored first, so a False points to
// exactly one of them.
TEST(NvdaTreiber, LaeuftNurMitEintragFensterUndAntwort) {
  TSkriptNvda::TStand stand;
  TScreenReaderDriverNVDA nvda("NVDA", true, true, std::make_unique<TSkriptNvda>(stand));
  EXPECT_TRUE(nvda.IsActive());
  stand.FensterS = false;
  EXPECT_FALSE(nvda.IsActive());
  stand.FensterS = true;
  stand.Laeuft = 1717;
  EXPECT_FALSE(nvda.IsActive());
  stand.Laeuft = 0;
  stand.Fehlend = {TNvdaEintrag::TestIfRunning};
  EXPECT_FALSE(nvda.IsActive());
  // A library that did not load: nothing runs, nothing fails.
  TScreenReaderDriverNVDA ohne("NVDA", true, true, nullptr);
  EXPECT_FALSE(ohne.IsActive());
  EXPECT_FALSE(ohne.Output("x", false));
}

TEST(TolkOutput, UndZeichenUndLeerzeichenEntfernt) {
  TFakeSprecher sprecher;
  TolkOutput("&Speichern");
  TolkOutput("  ");
  TolkOutput("&&");
  TolkOutput(" Tor &und& Sieg\r\n");
  // Four calls leave two texts. "&&" and the blanks have nothing left after cleaning and are not
  // passed on, while " Tor &und& Sieg\r\n" loses its ampersands and the white space at both ends
  // but keeps the single spaces inside.
  EXPECT_EQ(sprecher.Gesprochen(), (std::vector<std::string>{"Speichern", "Tor und Sieg"}));
  EXPECT_EQ(sprecher.Treiber().Unterbrechen, (std::vector<bool>{false, false}));
  EXPECT_EQ(sprecher.Treiber().Braillezeilen, (std::vector<std::string>{"Speichern", "Tor und Sieg"}));
}

TEST(TolkOutput, LadefehlerSchaltetSpracheAusOhneAusnahme) {
  int versuche = 0;
  TTolkSRD kaputt([&]() -> TScreenReaderDrivers {
    ++versuche;
    throw std::runtime_error("kein Treiber");
  });
  TolkInstanzSetzen(&kaputt);
  EXPECT_NO_THROW(TolkOutput("eins"));
  EXPECT_NO_THROW(TolkOutput("zwei"));
  // The second call must not run the factory again: one failed load switches speech off for good
  // instead of costing a new attempt with every output.
  EXPECT_EQ(versuche, 1);
  // kaputt is a local variable, so the global pointer has to be cleared before it goes out of
  // scope.
  TolkInstanzSetzen(nullptr);
}

// speech-dispatcher is the Linux driver.
#ifndef _WIN32
namespace {

// A speech-dispatcher stand-in on a socket of its own: answers the protocol's commands and keeps
// the texts it was asked to speak. Destroying it ends the open connection as a server that quits.
class TFakeSpeechd {
 public:
  // Binds and listens before the thread starts, so a client can connect as soon as the constructor
  // returns, even if accept has not been reached yet. The path must fit into sun_path; snprintf
  // would cut off a longer one.
  explicit TFakeSpeechd(const std::string& pfad) {
    FSocket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", pfad.c_str());
    bind(FSocket, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
    listen(FSocket, 4);
    FThread = std::thread([this] { Bedienen(); });
  }
  // The thread may be blocked in accept or in read, and each shutdown wakes one of them: accept
  // then fails and read returns 0. The listening socket is closed only after the join, so that its
  // number cannot be reused while the thread still works with it.
  ~TFakeSpeechd() {
    shutdown(FSocket, SHUT_RDWR);
    const int verbindung = FVerbindung.exchange(-1);
    if (verbindung >= 0) shutdown(verbindung, SHUT_RDWR);
    FThread.join();
    close(FSocket);
  }
  std::vector<std::string> Texte() {
    // Bedienen appends on its own thread, so the list is copied under the lock.
    std::lock_guard<std::mutex> sperre(FMutex);
    return FTexte;
  }

 private:
  // Serves one client at a time until it hangs up, then waits for the next; a failing accept ends
  // the thread.
  void Bedienen() {
    for (;;) {
      const int verbindung = accept(FSocket, nullptr, nullptr);
      if (verbindung < 0) return;
      FVerbindung = verbindung;
      std::string puffer, text;
      bool datenS = false;
      char block[512];
      ssize_t n;
      while ((n = read(verbindung, block, sizeof block)) > 0) {
        // A read may deliver half a line or several at once. The buffer keeps the rest, and the
        // inner loop takes out only lines whose "\r\n" has arrived.
        puffer.append(block, static_cast<std::size_t>(n));
        std::size_t ende;
        while ((ende = puffer.find("\r\n")) != std::string::npos) {
          const std::string zeile = puffer.substr(0, ende);
          puffer.erase(0, ende + 2);
          std::string antwort;
          if (datenS) {
            // A line with a single dot ends the message. The text is stored before the reply goes
            // out, so a client that has read the 225 can rely on finding it in Texte.
            if (zeile == ".") {
              datenS = false;
              std::lock_guard<std::mutex> sperre(FMutex);
              FTexte.push_back(text);
              // One reply in two lines: the hyphen after the code announces a further line, the
              // space marks the last one.
              antwort = "225-1\r\n225 OK MESSAGE QUEUED\r\n";
            } else {
              text += (text.empty() ? "" : "\n") + zeile;
            }
          } else if (zeile == "SPEAK" || zeile == "speak") {
            datenS = true;
            text.clear();
            antwort = "230 OK RECEIVING DATA\r\n";
          } else {
            // Any other command is accepted unchecked, so the driver's settings commands cannot
            // fail here.
            antwort = "200 OK\r\n";
          }
          // Text lines get no reply of their own, antwort is then empty. The break leaves only the
          // loop over the lines.
          if (!antwort.empty() && write(verbindung, antwort.data(), antwort.size()) < 0) break;
        }
      }
      // Cleared before the close, so that the destructor does not pick up a number that is already
      // closed.
      FVerbindung = -1;
      close(verbindung);
    }
  }
  int FSocket;
  std::atomic<int> FVerbindung{-1};
  std::thread FThread;
  std::mutex FMutex;
  std::vector<std::string> FTexte;
};

}  // namespace

TEST(SpeechDispatcher, OhneServerInaktivOhneFehler) {
  TTempOrdner ordner;
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + ordner.Datei("fehlt.sock")).c_str(), 1);
  TScreenReaderDrivers treiber = PlattformScreenReaderDrivers();
  ASSERT_EQ(treiber.size(), 1u);
  EXPECT_EQ(treiber[0]->Name(), "speech-dispatcher");
  EXPECT_FALSE(treiber[0]->IsActive());
  EXPECT_FALSE(treiber[0]->Output("Tor", false));
  EXPECT_FALSE(treiber[0]->Silence());
  // The environment belongs to the whole process, so later tests would otherwise see this address.
  unsetenv("SPEECHD_ADDRESS");
}

TEST(SpeechDispatcher, SprichtWennServerLaeuftUndUeberstehtSeinEnde) {
  TTempOrdner ordner;
  const std::string pfad = ordner.Datei("speechd.sock");
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + pfad).c_str(), 1);
  TTolkSRD srd;
  // The server does not exist yet at this point. Detection below still finds it, so the connection
  // must not depend on a server running at load time.
  srd.Load();
  {
    TFakeSpeechd server(pfad);
    EXPECT_EQ(srd.DetectScreenReader(), "speech-dispatcher");
    EXPECT_TRUE(srd.Output("Spiel 3 gespeichert", false));
    EXPECT_TRUE(srd.Speak("Halle 2", true));
    // Output returned True above although this driver has no braille: speech alone is enough.
    EXPECT_FALSE(srd.HasBraille());
    EXPECT_EQ(server.Texte(), (std::vector<std::string>{"Spiel 3 gespeichert", "Halle 2"}));
  }
  // The server quit while we were connected: writing to it must neither end the program nor count
  // as spoken, and afterwards nothing runs.
  bool gesprochen = false;
  // The call stands before the ||, so it is made in all three rounds, and a single success in any
  // of them would stay recorded.
  for (int i = 0; i < 3; ++i) gesprochen = srd.Output("Tor", false) || gesprochen;
  EXPECT_FALSE(gesprochen);
  EXPECT_EQ(srd.DetectScreenReader(), "");
  unsetenv("SPEECHD_ADDRESS");
}
#endif
