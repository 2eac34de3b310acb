// Closing the main program: the question, the window check before any request, the waits; with a
// scripted main program and with a stand-in process on the real lock and request channel.
#include "updater/HauptprogrammC.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "foundation/InstanzKanal.h"
#include "tests/updater/Stellvertreter.h"
#include "tests/updater/UpdaterLaufFixture.h"

namespace fs = std::filesystem;

namespace {
// A main program scripted through its public fields. With the defaults a close succeeds: Senden
// with Beenden sets Beendet, and the next Laeuft answers false. Each test changes just the fields
// its case needs.
class TFakeHauptprogramm : public IHauptprogramm {
 public:
  // The counter goes up before the hook is called, so the hook sees 1 on the first query. A hook
  // that is set decides alone; Beendet is then ignored.
  bool Laeuft() override {
    ++Abfragen;
    if (LaeuftNoch) return LaeuftNoch(Abfragen);
    return !Beendet;
  }
  bool FensterFinden() override { return FensterDa; }
  bool FensterGehoertHauptprogramm() override { return Eigenes; }
  // The code is filled in even on success. A refused foreground must turn up in the log as
  // "Windows-Fehler 5", which shows that this value is carried through.
  bool VordergrundErlauben(int& code) override {
    code = 5;
    return VordergrundOk;
  }
  // The request is recorded before the failure check, so a failed send still counts: with SendenOk
  // false, one attempt leaves Gesendet at size 1.
  bool Senden(THauptprogrammAnfrage anfrage, int& code) override {
    code = 1400;
    Gesendet.push_back(anfrage);
    if (!SendenOk) return false;
    if (anfrage == THauptprogrammAnfrage::Beenden && SchliesstAufAnfrage) Beendet = true;
    return true;
  }
  bool ImVordergrund() override { return true; }
  bool BedienbaresFensterFinden() override { return false; }
  bool HauptfensterVerdeckt() override { return false; }
  bool DirektAktivieren() override { return false; }
  bool GefundenesFensterBedienbar() override { return false; }
  bool VordergrundBedienbar() override { return false; }

  std::function<bool(int)> LaeuftNoch;
  bool Beendet = false, FensterDa = true, Eigenes = true, VordergrundOk = true, SendenOk = true;
  // When false, Senden still reports success but Beendet stays false: the request is accepted and
  // the program keeps running.
  bool SchliesstAufAnfrage = true;
  int Abfragen = 0;
  std::vector<THauptprogrammAnfrage> Gesendet;
};

// The base class still records text and kind in Meldungen and Arten; its own result is dropped in
// favour of Antwort, which a test sets before the call.
class TAntwortOberflaeche : public TTestOberflaeche {
 public:
  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe k) override {
    TTestOberflaeche::Meldung(text, art, k);
    return Antwort;
  }
  TModalErgebnis Antwort = TModalErgebnis::Ja;
};

// A run wired to the fake. Lauf is built on Fenster and the log in U, so it is declared after both
// and destroyed before them. Fake is shared with Lauf, which lets a test change the script and
// read the requests afterwards.
struct THauptprogrammLauf {
  THauptprogrammLauf() {
    Lauf = std::make_unique<TUpdaterLauf>(Fenster, *U.Log, std::vector<std::string>{"Ordvane.cfg"}, U.Inst + "Aktualo",
                                          U.Temp);
    // Waits return at once. The fake changes its state in Senden, not with time, so nothing is
    // lost by skipping them.
    Lauf->Warten = [](int) {};
    Lauf->MutexTitel = "Ordvane V1.0.0";
    Fake = std::make_shared<TFakeHauptprogramm>();
    Lauf->Hauptprogramm = Fake;
  }
  TSprachWahlLauf Deutsch{0};
  TLaufUmgebung U;
  TAntwortOberflaeche Fenster;
  std::unique_ptr<TUpdaterLauf> Lauf;
  std::shared_ptr<TFakeHauptprogramm> Fake;
};
}  // namespace

TEST(HauptprogrammSchliessen, ANotRunningProgramIsNeitherAskedNorSentAnything) {
  THauptprogrammLauf t;
  t.Fake->Beendet = true;
  EXPECT_TRUE(HauptprogrammSchliessen(*t.Lauf));
  EXPECT_TRUE(t.Fenster.Meldungen.empty());
  EXPECT_TRUE(t.Fake->Gesendet.empty());
}

// The vector comparison also fixes the order: Fokus has to go out before Beenden.
TEST(HauptprogrammSchliessen, AsksThenRequestsFocusAndCloseAndWaitsForTheLockToGo) {
  THauptprogrammLauf t;
  EXPECT_TRUE(HauptprogrammSchliessen(*t.Lauf));
  ASSERT_EQ(t.Fenster.Meldungen.size(), 1u);
  EXPECT_EQ(t.Fenster.Meldungen[0],
            "\"Ordvane V1.0.0\" muss beendet werden, um die Aktualisierung fortsetzen zu können!\r\nSoll das "
            "Programm geschlossen werden?");
  EXPECT_EQ(t.Fenster.Arten[0], TMeldungArt::Frage);
  EXPECT_EQ(t.Fake->Gesendet,
            (std::vector<THauptprogrammAnfrage>{THauptprogrammAnfrage::Fokus, THauptprogrammAnfrage::Beenden}));
  EXPECT_EQ(t.Fenster.Status, "Beende Hauptprogramm...");
  EXPECT_NE(t.Lauf->Status, sError);
}

// Each row changes one thing in an otherwise successful run. Gesendet shows how far it got: 0
// stops before any request, 1 at the failed focus request, 2 after both went out. A No or a cancel
// is the user's choice and must not set sError.
TEST(HauptprogrammSchliessen, EndsWithoutChangeOrWithAnErrorInEachRefusedCase) {
  struct TFall {
    const char* Name;
    std::function<void(THauptprogrammLauf&)> Einrichten;
    bool Fehler;            // Status sError
    std::size_t Gesendet;   // requests that went out
    // An empty string skips the log check.
    const char* Logteil;
  };
  // The last two rows reach the same end differently: in "never closes" Beendet stays false, while
  // in "failing probe" Beenden does set it, but the hook goes on answering true.
  const TFall faelle[] = {
      {"No", [](THauptprogrammLauf& t) { t.Fenster.Antwort = TModalErgebnis::Nein; }, false, 0, ""},
      {"cancelled", [](THauptprogrammLauf& t) { t.Lauf->CancelS = true; }, false, 0, ""},
      {"no window", [](THauptprogrammLauf& t) { t.Fake->FensterDa = false; }, true, 0, "sein Fenster wurde nicht"},
      {"foreign window", [](THauptprogrammLauf& t) { t.Fake->Eigenes = false; }, true, 0, "nicht sicher zugeordnet"},
      {"send fails", [](THauptprogrammLauf& t) { t.Fake->SendenOk = false; }, true, 1, "Windows-Fehler 1400"},
      {"never closes", [](THauptprogrammLauf& t) { t.Fake->SchliesstAufAnfrage = false; }, true, 2, "läuft noch"},
      // A probe that cannot be made answers "running" every time.
      {"failing probe", [](THauptprogrammLauf& t) { t.Fake->LaeuftNoch = [](int) { return true; }; }, true, 2,
       "läuft noch"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.Name);
    THauptprogrammLauf t;
    fall.Einrichten(t);
    EXPECT_FALSE(HauptprogrammSchliessen(*t.Lauf));
    EXPECT_EQ(t.Lauf->Status == sError, fall.Fehler);
    EXPECT_EQ(t.Fake->Gesendet.size(), fall.Gesendet);
    if (*fall.Logteil) {
      EXPECT_TRUE(t.U.LogEnthaelt(fall.Logteil));
    }
  }
}

TEST(HauptprogrammSchliessen, ARefusedForegroundIsOnlyAWarning) {
  THauptprogrammLauf t;
  t.Fake->VordergrundOk = false;
  EXPECT_TRUE(HauptprogrammSchliessen(*t.Lauf));
  EXPECT_TRUE(t.U.LogEnthaelt("Windows-Fehler 5"));
  EXPECT_EQ(t.U.Log->WarningsCount(), 1);
}

namespace {
std::string EigeneProgrammdatei() { return fs::read_symlink("/proc/self/exe").string(); }

// Unlike THauptprogrammLauf, this leaves Lauf->Hauptprogramm as the run set it up, so the queries
// meet a real process.
struct TEchterLauf {
  explicit TEchterLauf(const std::string& programm) {
    Lauf = std::make_unique<TUpdaterLauf>(Fenster, *U.Log, std::vector<std::string>{"Ordvane.cfg"},
                                          U.Inst + "Aktualo", U.Temp);
    // Every wait takes about 1 ms whatever was asked for, which keeps the case that waits in vain
    // short.
    Lauf->Warten = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    Lauf->MutexTitel = "Ordvane Stellvertreter";
    // The list needs its full length before entry 2, the program path, can be assigned.
    Lauf->CfgSl.assign(kKonfigZeilen, "");
    Lauf->CfgSl[2] = programm;
  }
  TSprachWahlLauf Deutsch{0};
  TInstanzUmgebung Instanz;
  TLaufUmgebung U;
  TAntwortOberflaeche Fenster;
  std::unique_ptr<TUpdaterLauf> Lauf;
};
}  // namespace

TEST(HauptprogrammSchliessen, AStandInOnTheLockAndChannelClosesAfterADelay) {
  TEchterLauf t(EigeneProgrammdatei());
  t.Lauf->Warten = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  TStellvertreter s(t.Lauf->MutexTitel, 150);
  ASSERT_TRUE(s.Bereit);
  EXPECT_TRUE(HauptprogrammSchliessen(*t.Lauf));
  EXPECT_NE(t.Lauf->Status, sError);
  EXPECT_FALSE(t.Lauf->Hauptprogramm->Laeuft());
}

TEST(HauptprogrammSchliessen, AStandInThatNeverClosesEndsInAnError) {
  TEchterLauf t(EigeneProgrammdatei());
  TStellvertreter s(t.Lauf->MutexTitel, -1);
  ASSERT_TRUE(s.Bereit);
  EXPECT_FALSE(HauptprogrammSchliessen(*t.Lauf));
  EXPECT_EQ(t.Lauf->Status, sError);
  EXPECT_TRUE(t.U.LogEnthaelt("läuft noch"));
  EXPECT_TRUE(t.Lauf->Hauptprogramm->Laeuft());
}

TEST(HauptprogrammSchliessen, AStandInRunningAnotherProgramFileIsRefusedBeforeAnyRequest) {
  TEchterLauf t("/usr/bin/true");
  TStellvertreter s(t.Lauf->MutexTitel, 0);
  ASSERT_TRUE(s.Bereit);
  EXPECT_FALSE(HauptprogrammSchliessen(*t.Lauf));
  EXPECT_EQ(t.Lauf->Status, sError);
  EXPECT_TRUE(t.U.LogEnthaelt("nicht sicher zugeordnet"));
  // It got no close request: it still runs.
  EXPECT_TRUE(t.Lauf->Hauptprogramm->Laeuft());
}
