// The update flow with a scripted window and main program: the branches of the three phases, the
// close requests in every phase, and the finishing steps with their messages and starts.
#include "updater/AblaufC.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <deque>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "tests/updater/UpdaterLaufFixture.h"
#include "updater/AlsBenutzerC.h"
#include "updater/HauptprogrammC.h"
#include "updater/UpdaterMeldungC.h"

namespace fs = std::filesystem;

namespace {
// Scripted main program: public flags decide its answers, while the counters and Gesendet record
// what the flow asked of it. The window queries also depend on LaeuftS, so once a Beenden request
// clears that flag the window is gone too, as with a process that has ended.
class TAblaufFakeHauptprogramm : public IHauptprogramm {
 public:
  bool Laeuft() override { return LaeuftS; }
  bool FensterFinden() override { return LaeuftS && FensterDa; }
  bool FensterGehoertHauptprogramm() override { return LaeuftS && FensterDa; }
  // Counts the call even when it is refused, so a test can tell "not asked" from "asked and
  // refused". The code is 5 in both cases; only the return value tells success from refusal.
  bool VordergrundErlauben(int& code) override {
    code = 5;
    ++Erlaubt;
    return ErlaubenOk;
  }
  // The request is recorded before the outcome is decided, so one that fails to send still shows
  // in Gesendet. With SchliesstS set, Beenden ends the program at once, whatever SendenOk says;
  // with it cleared, the program keeps running after a successful send.
  bool Senden(THauptprogrammAnfrage anfrage, int& code) override {
    code = 1400;
    Gesendet.push_back(anfrage);
    if (anfrage == THauptprogrammAnfrage::Beenden && SchliesstS) LaeuftS = false;
    return SendenOk;
  }
  bool ImVordergrund() override { return Vorne; }
  // The focus hand-over: a usable window of the main program (its main window, or its dialog when
  // the main window is minimised), which comes to the front when asked or activated.
  bool BedienbaresFensterFinden() override { return LaeuftS && FensterDa; }
  bool HauptfensterVerdeckt() override { return Verdeckt; }
  bool DirektAktivieren() override {
    ++Aktiviert;
    if (AktivierenOk) Vorne = true;
    return AktivierenOk;
  }
  bool GefundenesFensterBedienbar() override { return LaeuftS && FensterDa; }
  // This query changes state: a focus request takes effect here and not in Senden. If the last
  // request was Fokus, it was sent, and KommtNachVorne is set, the window moves to the front now.
  // Until this is called, ImVordergrund keeps giving the old answer.
  bool VordergrundBedienbar() override {
    if (!Gesendet.empty() && Gesendet.back() == THauptprogrammAnfrage::Fokus && SendenOk && KommtNachVorne) Vorne = true;
    return Vorne;
  }
  // By default the program is not running but would cooperate in everything. A test sets LaeuftS
  // when it needs the program and then clears the one flag whose failure it wants to see.
  bool LaeuftS = false, FensterDa = true, SchliesstS = true;
  bool Vorne = false, Verdeckt = false, ErlaubenOk = true, SendenOk = true, AktivierenOk = true, KommtNachVorne = true;
  int Erlaubt = 0, Aktiviert = 0;
  std::vector<THauptprogrammAnfrage> Gesendet;
};

// The window: answers its questions from a script, records what it was told.
class TAblaufTestFenster : public IAblaufFenster {
 public:
  void StatusSetzen(const std::string& text) override {
    Status = text;
    Verlauf.push_back(text);
  }
  std::string StatusTextHolen() override { return Status; }
  // A message with only an OK button returns without using up an answer, so Antworten needs one
  // entry for each real question, in order. With the script empty the answer is Nein, so an
  // unplanned question takes the declining branch. Showing a message also clears InTraySichtbar,
  // so a test that needs the tray state afterwards has to set it again.
  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe) override {
    InTraySichtbar = false;
    Meldungen.push_back(text);
    Arten.push_back(art);
    // Runs after the message is recorded but before an answer is picked, so the hook can still
    // change Antworten for this very question.
    if (BeiMeldung) BeiMeldung(text);
    if (knoepfe == TMeldungKnoepfe::Ok) return TModalErgebnis::Ok;
    if (Antworten.empty()) return TModalErgebnis::Nein;
    const TModalErgebnis a = Antworten.front();
    Antworten.pop_front();
    return a;
  }
  // The way into a running phase: whatever a test puts in BeimPumpen is executed each time the
  // flow pumps messages or waits, because the fixture's Warten ends up here as well.
  void NachrichtenVerarbeiten() override {
    if (BeimPumpen) BeimPumpen();
  }
  void SchriftZuweisen(const TSchrift&, uint32_t) override {}
  void FortschrittSetzen(TFortschrittPhase phase, bool fertig, int64_t, int64_t) override {
    Phasen.push_back(phase);
    if (fertig) ++Fertige;
  }
  void InTrayMinimieren(bool an) override { InTraySichtbar = an; }
  bool InTray() override { return InTraySichtbar; }
  // Keeps the history beside the latest value. {false, true} means Cancel was locked and released
  // again; an empty Sperren means it was not touched, which the tests take as proof that the run
  // did not get as far as changing files.
  void AbbrechenErlauben(bool erlaubt) override {
    AbbrechenAn = erlaubt;
    Sperren.push_back(erlaubt);
  }
  // Stores the status shown at that moment, so a test can see that the flow repeated it instead of
  // setting a new one; Verlauf stays unchanged.
  void StatusWiederholen() override { Wiederholt.push_back(Status); }
  void Verbergen() override { ++Verborgen; }

  std::function<void()> BeimPumpen;
  std::function<void(const std::string&)> BeiMeldung;
  std::deque<TModalErgebnis> Antworten;
  std::string Status;
  std::vector<std::string> Verlauf, Meldungen, Wiederholt;
  std::vector<TMeldungArt> Arten;
  std::vector<TFortschrittPhase> Phasen;
  std::vector<bool> Sperren;
  bool InTraySichtbar = false, AbbrechenAn = true;
  int Fertige = 0, Verborgen = 0;
};

// One call of AlsBenutzerStarten as the flow made it. The parameters are kept as one unsplit
// string, so the tests can check that quotes are passed on untouched.
struct TStart {
  std::string Programm, Parameter, Ordner;
};

// Fixture that runs a real TUpdaterAblauf on real files in a temporary folder and replaces only
// the window, the main program and the calls in TAblaufSystem. Ereignisse, Starts and
// ZweiteParameter collect what those calls received, and the order in Ereignisse is itself part of
// what is checked.
class AblaufTest : public ::testing::Test {
 protected:
  AblaufTest() { Neu({"Ordvane.cfg", "/l:de"}); }
  // Builds a new run, main program and flow for tests that go through several cases. The window,
  // the log, Ereignisse, Starts and the answer flags carry over from the case before, so a loop
  // has to clear Meldungen or the log itself before it counts entries.
  void Neu(std::vector<std::string> parameter) {
    Lauf = std::make_unique<TUpdaterLauf>(Fenster, *U.Log, std::move(parameter), U.Inst + "Aktualo", U.Temp);
    // Replaces each wait with a single message pump and ignores the duration. Loops that poll for
    // a change therefore run without delay, and BeimPumpen gets its turn at every wait.
    Lauf->Warten = [this](int) { Fenster.NachrichtenVerarbeiten(); };
    Lauf->MutexTitel = "Ordvane Ablauftest";
    Hp = std::make_shared<TAblaufFakeHauptprogramm>();
    Lauf->Hauptprogramm = Hp;
    TAblaufSystem s;
    // The system lambdas capture the fixture and read its flags when they are called, so a test
    // can change Admin, Internet, StartOk or ZweiteOk after the flow has been built.
    s.IstAdmin = [this] { return Admin; };
    s.BenutzerName = [] { return "anna"; };
    s.InternetVerbunden = [this] { return Internet; };
    s.VerknuepfungenAktualisieren = [this](TUpdaterLauf&) { Ereignisse.push_back("verknuepfungen"); };
    s.SoftwareRegistrieren = [this](TUpdaterLauf&) { Ereignisse.push_back("registrierung"); };
    // The error text is filled in even when the start succeeds, so a flow that judged success by
    // the text and not by the return value would fail the tests.
    s.AlsBenutzerStarten = [this](const std::string& p, const std::string& a, const std::string& o, std::string& f) {
      Starts.push_back({p, a, o});
      f = "EOSError: verweigert";
      return StartOk;
    };
    s.ZweiteKopieStarten = [this](const std::string& p, const std::vector<std::string>& a, const std::string&) {
      Ereignisse.push_back("zweite kopie: " + p);
      ZweiteParameter = a;
      return ZweiteOk;
    };
    s.InstanzFreigeben = [this] { Ereignisse.push_back("freigegeben"); };
    THttpsEinstellungen https;
    // Points at the local machine, so no test contacts a real server. Nothing is expected to
    // answer there, and the test of the manifest that cannot be fetched relies on that.
    https.BasisAdresse = "https://127.0.0.1:9/updates/";
    A = std::make_unique<TUpdaterAblauf>(*Lauf, Fenster, https, s);
  }
  // A loaded configuration and the state the download phases leave for the installation.
  void Installierbereit(const std::string& zeile21 = "0") {
    // The eighth entry is the parameter line for starting the main program. It contains a quoted
    // part with a blank, and the test of the finishing step expects it back character by
    // character.
    U.Konfig({"Ordvane Ablauftest", "Ordvane", U.Inst + "Ordvane", "Ordvane", "12 Arial", "0 0 16777215", "DE",
              "/neu \"mit Blank\""});
    // A fatal gtest assertion needs a function returning void and leaves only this helper, not the
    // calling test.
    ASSERT_TRUE(Lauf->KonfigurationLaden());
    Lauf->KonfigZeileSetzen(21, zeile21);
    Lauf->DownloadOrdnerAnlegen(false);
    // Phase three refuses to install without this mark; the case "inventory incomplete" clears it
    // and gets the message "Vollständiger Serverbestand fehlt."
    Lauf->ServerFilesVollstaendig = true;
    Fenster.Meldungen.clear();
  }
  // Leaves a file as a finished download would: the bytes on disk, the name in ServerFiles, and
  // size and SHA-256 in Empfangen. The name keeps its backslashes in both lists while the path on
  // disk uses slashes: "sub\b.txt" is written to temp/Ordvane/sub/b.txt but listed as "sub\b.txt".
  void Download(const std::string& rel, const std::string& inhalt) {
    std::string pfad = rel;
    for (auto& c : pfad)
      if (c == '\\') c = '/';
    U.Tmp.Schreiben("temp/Ordvane/" + pfad, inhalt);
    Lauf->ServerFiles.Hinzufuegen(rel);
    Lauf->Empfangen.Aufnehmen({rel, static_cast<int64_t>(inhalt.size()), Sha256(inhalt), 46000.5});
  }
  bool LogHat(const std::string& teil) const { return U.LogEnthaelt(teil); }

  // Members are built in the order of declaration, so German is selected before the environment,
  // the window and the run exist, and it stays selected until they are gone. The expected texts in
  // these tests depend on it.
  TSprachWahlLauf Deutsch{0};
  TLaufUmgebung U;
  TAblaufTestFenster Fenster;
  std::unique_ptr<TUpdaterLauf> Lauf;
  std::shared_ptr<TAblaufFakeHauptprogramm> Hp;
  // Has to stay below Lauf and Fenster: it is built on references to both, and members are
  // destroyed in reverse order, so it goes first.
  std::unique_ptr<TUpdaterAblauf> A;
  bool Admin = true, Internet = true, StartOk = true, ZweiteOk = true;
  std::vector<std::string> Ereignisse;
  std::vector<TStart> Starts;
  std::vector<std::string> ZweiteParameter;
};
}  // namespace

// Quotes group text without ending an argument, so a"b c"d gives the single argument "ab cd". An
// empty pair of quotes gives one empty argument, while blanks alone give none. A literal quote
// comes from a doubled quote inside quotes or from a backslash before it; other backslashes stay,
// as paths need them. Shell characters such as ; and $( ) are ordinary text.
TEST(AblaufTexte, ParameterZerlegenFolgtDenRegelnDerKommandozeile) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> faelle = {
      {"", {}},
      {"  ", {}},
      {"/a b", {"/a", "b"}},
      {"\"C:\\Mit Blank\\x.ovt\" /m", {"C:\\Mit Blank\\x.ovt", "/m"}},
      {"a\"b c\"d", {"ab cd"}},
      {"\"\"", {""}},
      {"\"sagt \"\"hallo\"\"\"", {"sagt \"hallo\""}},
      {"x\\\"y", {"x\"y"}},
      {"; rm -rf / $(x)", {";", "rm", "-rf", "/", "$(x)"}},
  };
  for (const auto& [zeile, erwartet] : faelle) EXPECT_EQ(ParameterZerlegen(zeile), erwartet) << zeile;
}

// The homepage address appears only where the user may need it: the unfinished and the failed text
// end with it, while the up-to-date text drops the address it was given. In the log an unfinished
// run counts as a warning and only sError as an error.
TEST(AblaufTexte, KurztexteSchlussmeldungenUndLogArtenJeErgebnis) {
  TSprachWahlLauf deutsch(0);
  EXPECT_EQ(StatusKurztext(sNoUpdated), "Aktualisierung nicht abgeschlossen");
  EXPECT_EQ(StatusKurztext(sYesUpdated), "Aktualisierung erfolgreich abgeschlossen");
  EXPECT_EQ(StatusKurztext(sIsUpdated), "Bereits aktuell");
  EXPECT_EQ(StatusKurztext(sError), "Fehler bei Aktualisierung");
  EXPECT_EQ(Schlussmeldung(sIsUpdated, "Ordvane", "https://h/"), "\"Ordvane\" ist bereits aktuell!");
  EXPECT_EQ(Schlussmeldung(sNoUpdated, "Ordvane", "https://h/"),
            "Die Aktualisierung von \"Ordvane\" wurde nicht abgeschlossen!\r\nSie können auch folgende Homepage "
            "besuchen: https://h/");
  EXPECT_EQ(StatusLogArt(sNoUpdated), litWarning);
  EXPECT_EQ(StatusLogArt(sError), litError);
  EXPECT_EQ(StatusLogArt(sIsUpdated), litInfo);
  // The English choice takes effect although the German one is still in scope, so the object
  // created last decides the language for the checks below.
  TSprachWahlLauf englisch(1);
  EXPECT_EQ(StatusKurztext(sIsUpdated), "Already up to date");
  EXPECT_EQ(Schlussmeldung(sError, "Ordvane", "https://h/"),
            "An error occurred while updating \"Ordvane\"!\r\nThe update could not be completed.\r\nPlease make sure "
            "you have administrator privileges.\r\nIf the error persists, please visit the following website: "
            "https://h/");
  EXPECT_EQ(Schlussmeldung(sYesUpdated, "Ordvane", ""), "The update of \"Ordvane\" was completed successfully!");
}

TEST_F(AblaufTest, AMissingConfigurationEndsPhaseOneAtOnceWithItsOneMessage) {
  // Either flag would lead to a question if phase one went on after the missing file. Exactly one
  // message therefore also proves the order: configuration first, then rights and connection.
  Admin = false;
  Internet = false;
  EXPECT_EQ(A->PhaseAusfuehren(1), TAblaufWeiter::Schliessen);
  ASSERT_EQ(Fenster.Meldungen.size(), 1u);  // no question about rights or the connection follows
  EXPECT_EQ(Fenster.Meldungen[0], "Die Konfigurationsdatei konnte nicht geladen werden!");
  EXPECT_EQ(Lauf->Status, sError);
  EXPECT_TRUE(Lauf->CancelS);
  EXPECT_TRUE(A->Beendet());
  // The configuration was never read: closing tells nothing more.
  ASSERT_TRUE(A->SchliessenAnfrage());
  A->Abschliessen();
  EXPECT_EQ(Fenster.Meldungen.size(), 1u);
  EXPECT_TRUE(Starts.empty());
}

// Phase one must treat whatever already sits at the download folder's path as an obstacle and
// leave it alone. Both cases end with sError and one message that names the path and the reason.
TEST_F(AblaufTest, ADownloadFolderThatCannotBeMadeEndsPhaseOneWithoutFurtherQuestions) {
  // A file in its place, or a link to a folder elsewhere (whose files stay as they are): the run
  // fails with a message that names it.
  U.Tmp.Schreiben("anderswo/behalten.txt", "bleibt");
  // Not every system lets a test create links. The result is kept so that the case with the file
  // still runs, and the test reports itself as skipped only at the end.
  const bool mitVerknuepfung = VerknuepfungAnlegen(U.Tmp.Datei("anderswo"), U.Tmp.Datei("link"));
  for (const bool verknuepfung : {false, true}) {
    SCOPED_TRACE(verknuepfung);
    if (verknuepfung && !mitVerknuepfung) continue;
    Neu({"Ordvane.cfg", "/l:de"});
    A->Installieren.MitArbeitsordner = false;  // the download folder in the temporary folder
    // Without administrator rights the run would normally ask a question. As only the folder
    // message appears, the folder must have been tried before the rights.
    Admin = false;
    Fenster.Meldungen.clear();
    U.Konfig({"M", "F", U.Inst + "Ordvane", "Ordvane"});
    // Clears what the previous case left in this place. remove_all deletes a link itself and does
    // not follow it, so the folder "anderswo" survives this step.
    fs::remove_all(U.Temp + "Ordvane");
    if (verknuepfung) ASSERT_TRUE(VerknuepfungAnlegen(U.Tmp.Datei("anderswo"), U.Temp + "Ordvane"));
    else U.Tmp.Schreiben("temp/Ordvane", "a file in the way");
    EXPECT_EQ(A->PhaseAusfuehren(1), TAblaufWeiter::Schliessen);
    ASSERT_EQ(Fenster.Meldungen.size(), 1u);
    const std::string grund = verknuepfung ? "ist eine Verknüpfung." : "ist kein Ordner.";
    EXPECT_EQ(Fenster.Meldungen[0], "Der Download-Ordner konnte nicht angelegt werden!\r\nDer Download-Ordner \"" +
                                        U.Temp + "Ordvane\" " + grund);
    EXPECT_EQ(Lauf->Status, sError);
    EXPECT_TRUE(LogHat("Download-Ordner konnte nicht angelegt werden: Der Download-Ordner"));
    // The folder behind the link must hold exactly its old file, which shows that the run neither
    // wrote into it nor emptied it.
    EXPECT_EQ(Baum(U.Tmp.Datei("anderswo")), (std::map<std::string, std::string>{{"behalten.txt", "bleibt"}}));
  }
  if (!mitVerknuepfung) GTEST_SKIP() << kKeineVerknuepfung << " (the case ran with the file alone)";
}

// The rights are asked about before the connection, so the third case needs two answers: Ja to go
// on without rights, then Nein at the connection. A refusal gives sNoUpdated, not sError, because
// the user ended the run and nothing failed.
TEST_F(AblaufTest, NoRightsOrNoConnectionAsksAndAnythingButYesEndsTheRunUnfinished) {
  struct TFall {
    bool Admin, Internet;
    std::vector<TModalErgebnis> Antworten;
    std::size_t Fragen;
    std::string Log;
  };
  const std::vector<TFall> faelle = {
      {false, true, {TModalErgebnis::Nein}, 1, "Warnung: Kein Administrator"},
      {true, false, {TModalErgebnis::Nein}, 1, "Fehler: Keine Internetverbindung vorhanden"},
      {false, false, {TModalErgebnis::Ja, TModalErgebnis::Nein}, 2, "Fehler: Keine Internetverbindung vorhanden"},
  };
  for (const auto& f : faelle) {
    Neu({"Ordvane.cfg"});
    Fenster.Meldungen.clear();
    Admin = f.Admin;
    Internet = f.Internet;
    Fenster.Antworten.assign(f.Antworten.begin(), f.Antworten.end());
    U.Konfig({"M", "F", U.Inst + "Ordvane", "Ordvane"});
    EXPECT_EQ(A->PhaseAusfuehren(1), TAblaufWeiter::Schliessen);
    EXPECT_EQ(Fenster.Meldungen.size(), f.Fragen);
    EXPECT_EQ(Lauf->Status, sNoUpdated);
    EXPECT_TRUE(LogHat(f.Log)) << f.Log;
    EXPECT_EQ(Fenster.Status.find("Erstelle"), std::string::npos);
  }
  // The window still holds the messages of the last case, whose first question was about the
  // rights. rfind with position 0 only tests how the text begins. The name "anna" comes from the
  // fixture's BenutzerName.
  EXPECT_EQ(Fenster.Meldungen[0].rfind("Der Benutzer \"anna\" hat keine Administratorrechte!\r\n", 0), 0u);
}

// Configuration, rights and connection are all in order here, so phase one gets as far as fetching
// the manifest and fails there. That is an error and not an unfinished run, and the user gets one
// message that refers to the log for the details.
TEST_F(AblaufTest, AManifestThatCannotBeFetchedFailsWithTheListMessage) {
  U.Konfig({"M", "F", U.Inst + "Ordvane", "Ordvane"});
  EXPECT_EQ(A->PhaseAusfuehren(1), TAblaufWeiter::Schliessen);
  EXPECT_EQ(Lauf->Status, sError);
  ASSERT_EQ(Fenster.Meldungen.size(), 1u);
  EXPECT_EQ(Fenster.Meldungen[0].rfind("Die Update-Liste konnte nicht sicher geladen werden.\r\nBitte versuchen Sie es "
                                       "später erneut. Einzelheiten stehen im Protokoll.\r\n",
                                       0),
            0u);
  EXPECT_EQ(Fenster.Arten[0], TMeldungArt::Fehler);
  EXPECT_TRUE(LogHat("HTTPS-Manifest fehlt oder ist fehlerhaft; Aktualisierung abgebrochen."));
}

TEST_F(AblaufTest, AStopRequestedBetweenPhasesClosesBeforeTheNextPhaseDoesAnything) {
  Installierbereit();
  Download("a.txt", "neu");
  // False means the window may not close yet, but the request is remembered. Phase three finds it
  // before its first step, so no status text is set, the downloaded file stays, and the run ends
  // as unfinished.
  EXPECT_FALSE(A->SchliessenAnfrage());
  EXPECT_EQ(A->PhaseAusfuehren(3), TAblaufWeiter::Schliessen);
  EXPECT_TRUE(Fenster.Verlauf.empty());
  EXPECT_TRUE(fs::exists(U.Temp + "Ordvane/a.txt"));
  EXPECT_EQ(Lauf->Status, sNoUpdated);
}

// The file is listed by the server, but nothing was downloaded, so there is nothing to copy. The
// main program is running on purpose: a needless request to close it would show up in Gesendet.
// The result is sIsUpdated, and the empty download folder is removed.
TEST_F(AblaufTest, NothingToInstallLeavesTheMainProgramAloneAndEndsAlreadyUpToDate) {
  Installierbereit();
  Hp->LaeuftS = true;
  U.Tmp.Schreiben("inst/a.txt", "gleich");
  Lauf->ServerFiles.Hinzufuegen("a.txt");  // found current when the download list was made
  EXPECT_EQ(A->PhaseAusfuehren(3), TAblaufWeiter::Schliessen);
  EXPECT_TRUE(Hp->Gesendet.empty());
  EXPECT_TRUE(Fenster.Meldungen.empty());
  EXPECT_EQ(Lauf->Status, sIsUpdated);
  EXPECT_EQ(Fenster.Status, "Bereits aktuell");
  EXPECT_FALSE(fs::exists(U.Temp + "Ordvane"));
  EXPECT_TRUE(Ereignisse.empty());  // no shortcuts, no registry entry
  EXPECT_TRUE(Fenster.Sperren.empty());
}

// The complete path through phase three. Unlike a stop requested between phases, a close request
// made while files change is refused and leaves no trace: the phase runs to its end with
// sYesUpdated, so the installation is not left half copied.
TEST_F(AblaufTest, ANewFileClosesTheMainProgramInstallsAndRefusesEveryCloseWhileFilesChange) {
  Installierbereit();
  Hp->LaeuftS = true;
  Fenster.Antworten = {TModalErgebnis::Ja};
  U.Tmp.Schreiben("inst/a.txt", "alt");
  Download("a.txt", "neu");
  Download("sub\\b.txt", "neu b");
  int abgelehnt = 0;
  // Called from inside the phase on every pump. The checks only apply while DateienAendern is
  // true, and the counter proves that this happened at least once; without it they could be
  // skipped unnoticed.
  Fenster.BeimPumpen = [&] {
    if (A->DateienAendern()) {
      EXPECT_FALSE(A->SchliessenAnfrage());
      EXPECT_FALSE(Fenster.AbbrechenAn);
      ++abgelehnt;
    }
  };
  EXPECT_EQ(A->PhaseAusfuehren(3), TAblaufWeiter::Schliessen);
  EXPECT_GT(abgelehnt, 0);
  EXPECT_FALSE(Fenster.Wiederholt.empty());
  EXPECT_EQ(Fenster.Sperren, (std::vector<bool>{false, true}));  // Cancel back after the phase
  EXPECT_EQ(Lauf->Status, sYesUpdated);
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "a.txt"), "neu");
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "sub/b.txt"), "neu b");
  // The main program is asked to come to the front before it is asked to end. The order matters,
  // as the list is compared element by element.
  EXPECT_EQ(Hp->Gesendet,
            (std::vector<THauptprogrammAnfrage>{THauptprogrammAnfrage::Fokus, THauptprogrammAnfrage::Beenden}));
  EXPECT_EQ(Ereignisse, (std::vector<std::string>{"verknuepfungen", "registrierung"}));
  // "Prüfe Update-Aufträge..." appears twice on purpose: once before the main program is closed
  // and again after the new files are copied. A step added or moved in phase three has to be
  // reflected here.
  const std::vector<std::string> erwartet = {"Entpacke Archiv...", "Prüfe Update-Aufträge...",
                                             "Beende Hauptprogramm...", "Aktualisiere Verknüpfungen...",
                                             "Neue Daten werden geprüft...", "Neue Daten werden kopiert...",
                                             "Prüfe Update-Aufträge...",
                                             "Aktualisierung erfolgreich abgeschlossen"};
  EXPECT_EQ(Fenster.Verlauf, erwartet);
  EXPECT_FALSE(fs::exists(U.Temp + "Ordvane"));
  EXPECT_FALSE(Lauf->CancelS && Lauf->Status == sError);
  // Only now does a close go through; the finishing steps follow it.
  EXPECT_TRUE(A->SchliessenAnfrage());
}

// Declining to close the main program is the user's choice, so the run ends as sNoUpdated and not
// as sError. The refusal comes before any change: the old file is intact, Cancel was not locked,
// and no shortcut or registry step ran.
TEST_F(AblaufTest, ANoToClosingTheMainProgramChangesNothingAndStaysUnfinished) {
  Installierbereit();
  Hp->LaeuftS = true;
  Fenster.Antworten = {TModalErgebnis::Nein};
  U.Tmp.Schreiben("inst/a.txt", "alt");
  Download("a.txt", "neu");
  EXPECT_EQ(A->PhaseAusfuehren(3), TAblaufWeiter::Schliessen);
  EXPECT_EQ(Lauf->Status, sNoUpdated);
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "a.txt"), "alt");
  EXPECT_TRUE(Fenster.Sperren.empty());
  EXPECT_TRUE(Ereignisse.empty());
  EXPECT_TRUE(fs::exists(U.Temp + "Ordvane/a.txt"));  // the folder is only removed when empty
}

// Each case starts from a run that could be installed and breaks one condition. The downloaded
// a.txt is there every time, so the unchanged "alt" in the installation shows that the failure
// came before any copying.
TEST_F(AblaufTest, PhaseThreeFailuresEachEndAsFailedWithTheirMessage) {
  struct TFall {
    std::string Name;
    std::function<void()> Vorbereiten;
    std::string Meldung;  // empty: none
  };
  const std::vector<TFall> faelle = {
      {"line 21 is -1", [&] { Lauf->KonfigZeileSetzen(21, "-1"); }, ""},
      {"inventory incomplete", [&] { Lauf->ServerFilesVollstaendig = false; },
       "Die Aktualisierung konnte nicht abgeschlossen werden.\r\nVollständiger Serverbestand fehlt."},
      {"job file missing", [&] { Lauf->JobErwartet = true; },
       "Die Aktualisierung konnte nicht abgeschlossen werden.\r\nErwartete Job-Datei fehlt: \"{job}\""},
      {"damaged archive", [&] { Download("paket.zip", "kein zip"); },
       "Beim Entpacken der Daten ist ein Fehler aufgetreten!"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Name);
    Neu({"Ordvane.cfg"});
    Installierbereit();
    Fenster.Meldungen.clear();
    U.Tmp.Schreiben("inst/a.txt", "alt");
    Download("a.txt", "neu");
    // Has to come after Neu and Installierbereit, as the lambdas change the run that exists when
    // they are called, and Installierbereit would set some of these values back.
    f.Vorbereiten();
    EXPECT_EQ(A->PhaseAusfuehren(3), TAblaufWeiter::Schliessen);
    EXPECT_EQ(Lauf->Status, sError);
    // The run looks for the job file in the download folder it made.
    std::string meldung = f.Meldung;
    // The job file's path depends on the temporary folder and is only known now, so the table
    // holds the marker {job}, five characters long, which is replaced by the path with native
    // separators.
    if (const auto p = meldung.find("{job}"); p != std::string::npos)
      meldung.replace(p, 5, U.Temp + NativerPfad("Ordvane/") + "Aktualo.job");
    EXPECT_EQ(Fenster.Meldungen, meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{meldung});
    EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "a.txt"), "alt");
    EXPECT_TRUE(Hp->Gesendet.empty());
  }
  // The log is not cleared between the cases, so the entry written by the case "job file missing"
  // can still be found after the loop.
  EXPECT_TRUE(LogHat("Fehler beim Verarbeiten der Daten/Jobs: Exception: Erwartete Job-Datei fehlt"));
}

// The user agrees and the request is sent, but the program keeps running. That is a failure, so
// the status is sError, unlike the sNoUpdated after a No. The files stay as they were because the
// program has to be gone before anything is copied.
TEST_F(AblaufTest, AMainProgramThatDoesNotCloseFailsTheRunWithNothingChanged) {
  Installierbereit();
  Hp->LaeuftS = true;
  Hp->SchliesstS = false;
  Fenster.Antworten = {TModalErgebnis::Ja};
  U.Tmp.Schreiben("inst/a.txt", "alt");
  Download("a.txt", "neu");
  EXPECT_EQ(A->PhaseAusfuehren(3), TAblaufWeiter::Schliessen);
  EXPECT_EQ(Lauf->Status, sError);
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + "a.txt"), "alt");
  EXPECT_TRUE(LogHat("läuft noch"));
  EXPECT_TRUE(Fenster.Sperren.empty());
}

// When an update contains the updater itself, phase three installs only the second copy of it and
// leaves the new "Aktualo" in the download folder. The outcome is not announced yet, because the
// second copy started by Abschliessen carries on.
TEST_F(AblaufTest, TheUpdaterReplacingItselfKeepsTheDownloadsAndHandsOverToTheSecondCopy) {
  Neu({"Ordvane.cfg", "/M"});
  Installierbereit();
  Fenster.InTraySichtbar = true;
  Download(ZweiterUpdaterName(), "zweite Kopie");
  Download("Aktualo", "neuer Updater");
  Download("a.txt", "neu");
  EXPECT_EQ(A->PhaseAusfuehren(3), TAblaufWeiter::Schliessen);
  EXPECT_TRUE(A->Installieren.StartUpdater2S);
  EXPECT_NE(Lauf->Status, sError);
  EXPECT_TRUE(Fenster.Meldungen.empty());
  EXPECT_TRUE(fs::exists(U.Temp + "Ordvane/Aktualo"));
  EXPECT_EQ(TTempOrdner::Lesen(U.Inst + ZweiterUpdaterName()), "zweite Kopie");
  Fenster.InTraySichtbar = true;
  ASSERT_TRUE(A->SchliessenAnfrage());
  A->Abschliessen();
  // The instance is released before the second copy starts, so that the copy does not find this
  // one still holding it. The "registrierung" of a normal installation does not appear in this
  // run.
  EXPECT_EQ(Ereignisse, (std::vector<std::string>{"verknuepfungen", "freigegeben",
                                                  "zweite kopie: " + U.Inst + ZweiterUpdaterName()}));
  EXPECT_EQ(ZweiteParameter, (std::vector<std::string>{"Ordvane.cfg", "/M"}));
  EXPECT_TRUE(Fenster.Meldungen.empty());
  EXPECT_TRUE(fs::exists(Lauf->CfgFilename));  // the second copy needs it
  EXPECT_TRUE(LogHat("Starte \"" + U.Inst + ZweiterUpdaterName() + "\""));
}

// With the hand-over failed, nobody else will finish the update, so this run has to: the status
// becomes sError, the final message is shown, and the configuration file is deleted, which a
// successful hand-over keeps for the second copy.
TEST_F(AblaufTest, ASecondCopyThatDoesNotStartEndsAsFailedWithItsFinalMessage) {
  Installierbereit();
  Download(ZweiterUpdaterName(), "zweite Kopie");
  Download("Aktualo", "neuer Updater");
  ZweiteOk = false;
  A->PhaseAusfuehren(3);
  ASSERT_TRUE(A->Installieren.StartUpdater2S);
  ASSERT_TRUE(A->SchliessenAnfrage());
  A->Abschliessen();
  EXPECT_EQ(Lauf->Status, sError);
  // The run was started with "/l:de" as well, yet only the configuration name is passed on. In the
  // test before, "/M" is passed too, with the window in the tray.
  EXPECT_TRUE(ZweiteParameter == std::vector<std::string>{"Ordvane.cfg"});
  ASSERT_EQ(Fenster.Meldungen.size(), 1u);
  EXPECT_EQ(Fenster.Meldungen[0].rfind("Ein Fehler trat bei der Aktualisierung von \"Ordvane\" auf!", 0), 0u);
  EXPECT_FALSE(fs::exists(Lauf->CfgFilename));
}

// While the main program runs there is nothing to start, so each of the four results gives a plain
// information message without a question, followed by the focus request. The temporary files are
// deleted whatever the result was.
TEST_F(AblaufTest, FinishingWithTheMainProgramRunningTellsTheOutcomeAndHandsItTheFocus) {
  for (TStatus status : {sNoUpdated, sYesUpdated, sIsUpdated, sError}) {
    Neu({"Ordvane.cfg"});
    Installierbereit();
    U.Tmp.Schreiben("temp/Aktualo.fn", "");
    Hp->LaeuftS = true;
    Lauf->Status = status;
    Lauf->CancelS = true;
    A->Abschliessen();
    ASSERT_EQ(Fenster.Meldungen.size(), 1u);
    EXPECT_EQ(Fenster.Meldungen[0], Schlussmeldung(status, "Ordvane", UpdaterHomepage()));
    EXPECT_EQ(Fenster.Arten[0], TMeldungArt::Information);
    EXPECT_EQ(Hp->Gesendet, std::vector<THauptprogrammAnfrage>{THauptprogrammAnfrage::Fokus});
    EXPECT_TRUE(Starts.empty());
    EXPECT_EQ(Fenster.Verborgen, 1);
    EXPECT_EQ(U.Log->Zeilen().back().find(StatusKurztext(status)) != std::string::npos, true);
    EXPECT_FALSE(fs::exists(Lauf->CfgFilename));
    EXPECT_FALSE(fs::exists(U.Temp + "Aktualo.fn"));
    // Neu keeps the window, so its records have to be reset here; otherwise Verborgen would be 2
    // in the second round.
    Fenster.Meldungen.clear();
    Fenster.Verborgen = 0;
  }
}

// Without a usable window nothing is attempted. Otherwise the focus request goes to the main
// window, even if that is in front already or the permission was refused. When the main window is
// minimised, the request is left out and the visible dialog is activated directly. A failure only
// adds an info line to the log.
TEST_F(AblaufTest, TheFocusGoesToTheMainWindowOrStraightToTheDialogItShows) {
  struct TFall {
    const char* Name;
    std::function<void(TAblaufFakeHauptprogramm&)> Lage;
    int Erlaubt;      // foreground permission asked for
    bool Anfrage;     // focus request sent to the main window
    int Aktiviert;    // window activated directly
    const char* Log;  // the info line logged ("" none)
  };
  const TFall faelle[] = {
      {"main window in front already", [](TAblaufFakeHauptprogramm& h) { h.Vorne = true; }, 0, true, 0, ""},
      {"another program in front", [](TAblaufFakeHauptprogramm&) {}, 1, true, 0, ""},
      {"foreground permission refused", [](TAblaufFakeHauptprogramm& h) { h.ErlaubenOk = false; }, 1, true, 0,
       "Windows hat die zusätzliche Vordergrundfreigabe für \""},
      {"main window minimised, a dialog shows", [](TAblaufFakeHauptprogramm& h) { h.Verdeckt = true; }, 1, false, 1,
       ""},
      {"the dialog cannot be activated",
       [](TAblaufFakeHauptprogramm& h) {
         h.Verdeckt = true;
         h.AktivierenOk = false;
       },
       1, false, 1, "Das sichtbare Meldungsfenster von \""},
      {"the focus request cannot be sent", [](TAblaufFakeHauptprogramm& h) { h.SendenOk = false; }, 1, true, 0,
       "Die Fokusnachricht an \""},
      {"the main program stays behind", [](TAblaufFakeHauptprogramm& h) { h.KommtNachVorne = false; }, 1, true, 0,
       "ist nach der Fokusübergabe noch nicht im Vordergrund."},
      {"no usable window", [](TAblaufFakeHauptprogramm& h) { h.FensterDa = false; }, 0, false, 0,
       "Keine Fokusübergabe an \""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Name);
    Neu({"Ordvane.cfg"});
    Installierbereit();
    // The log outlives Neu, and an info line from an earlier case would spoil the count for cases
    // that expect none.
    U.Log->Leeren();
    Hp->LaeuftS = true;
    f.Lage(*Hp);
    A->FokusUebergeben(false);
    EXPECT_EQ(Hp->Erlaubt, f.Erlaubt);
    EXPECT_EQ(!Hp->Gesendet.empty(), f.Anfrage);
    EXPECT_EQ(Hp->Aktiviert, f.Aktiviert);
    int infos = 0;
    for (const auto& z : U.LogZeilen()) infos += z.find("Info: ") != std::string::npos;
    // A case with an empty Log demands that no info line was written at all; the others only
    // demand that their text is found.
    if (*f.Log) {
      EXPECT_TRUE(LogHat(f.Log)) << f.Log;
    } else {
      EXPECT_EQ(infos, 0);
    }
  }
}

// With the main program not running, the final message becomes a question. After a Ja the program
// is started through AlsBenutzerStarten, in its own folder and with line eight as its parameters,
// and the updater's window is hidden.
TEST_F(AblaufTest, FinishingWithoutTheMainProgramOffersToStartItWithLineEight) {
  Installierbereit();
  Lauf->Status = sYesUpdated;
  Fenster.Antworten = {TModalErgebnis::Ja};
  A->Abschliessen();
  ASSERT_EQ(Fenster.Meldungen.size(), 1u);
  EXPECT_EQ(Fenster.Meldungen[0], "Die Aktualisierung von \"Ordvane\" wurde erfolgreich abgeschlossen!\r\nSoll das "
                                  "Programm gestartet werden?");
  EXPECT_EQ(Fenster.Arten[0], TMeldungArt::Frage);
  ASSERT_EQ(Starts.size(), 1u);
  EXPECT_EQ(Starts[0].Programm, U.Inst + "Ordvane");
  EXPECT_EQ(Starts[0].Parameter, "/neu \"mit Blank\"");
  EXPECT_EQ(Starts[0].Ordner, U.Inst);
  EXPECT_TRUE(LogHat("Starte \"" + U.Inst + "Ordvane\""));
  EXPECT_TRUE(LogHat("Keine Fokusübergabe an"));  // the fake program never showed a window
  EXPECT_EQ(Fenster.Verborgen, 1);
}

TEST_F(AblaufTest, AFailedStartIsLoggedAndToldAndANoOnlyLogsTheOutcome) {
  Installierbereit();
  Lauf->Status = sIsUpdated;
  StartOk = false;
  Fenster.Antworten = {TModalErgebnis::Ja};
  A->Abschliessen();
  ASSERT_EQ(Fenster.Meldungen.size(), 2u);
  EXPECT_EQ(Fenster.Meldungen[1], "Das Hauptprogramm konnte nicht mit normalen Benutzerrechten gestartet werden.\r\n"
                                  "Bitte starte es selbst über das Startmenü oder seine Verknüpfung.");
  EXPECT_EQ(Fenster.Arten[1], TMeldungArt::Fehler);
  EXPECT_TRUE(LogHat("\"" + U.Inst + "Ordvane\" konnte nicht mit normalen Benutzerrechten gestartet werden: "
                     "EOSError: verweigert"));
  // After a failed start the window is not hidden, whereas a successful start hides it once.
  EXPECT_EQ(Fenster.Verborgen, 0);

  Neu({"Ordvane.cfg"});
  Installierbereit();
  Lauf->Status = sNoUpdated;
  A->Abschliessen();  // the script answers No
  // Starts carries over from the first half, where the failed attempt was recorded as well. Still
  // being 1 means that the No caused no further attempt.
  EXPECT_TRUE(Starts.size() == 1u);
  EXPECT_NE(U.Log->Zeilen().back().find("Warnung: Aktualisierung nicht abgeschlossen"), std::string::npos);
}

// The first value wins when both are valid, and -1 means that no caller is known. Zero is rejected
// because it is root itself. Blanks, signs, letters and numbers too large for a user id are
// rejected as a whole and not read in part.
TEST(AlsBenutzerStarten, TheRootsCallerIsOnlyAPlainPositiveNumber) {
  EXPECT_EQ(AufrufenderBenutzer("", ""), -1);
  EXPECT_EQ(AufrufenderBenutzer("1000", "1001"), 1000);
  EXPECT_EQ(AufrufenderBenutzer("", "1001"), 1001);
  EXPECT_EQ(AufrufenderBenutzer("0", ""), -1);
  EXPECT_EQ(AufrufenderBenutzer("x", "0"), -1);
  EXPECT_EQ(AufrufenderBenutzer(" 1000", "-5"), -1);
  EXPECT_EQ(AufrufenderBenutzer("99999999999", ""), -1);
}

// Starting as the desktop's user on Linux (fork, set-user and a shell script as the program).
#ifndef _WIN32
namespace {
// Restores an environment variable at the end of the test.
struct TUmgebungsWert {
  explicit TUmgebungsWert(const char* name) : Name(name) {
    const char* w = std::getenv(name);
    // Remembers whether the variable existed at all, since an unset variable and an empty one are
    // different states. The value is copied because the pointer from getenv may become invalid
    // once the environment changes.
    Hatte = w != nullptr;
    if (w) Alt = w;
  }
  ~TUmgebungsWert() {
    if (Hatte) setenv(Name, Alt.c_str(), 1);
    else unsetenv(Name);
  }
  const char* Name;
  bool Hatte = false;
  std::string Alt;
};

// Waits up to 400 times 25 ms, which is ten seconds. The script writes "ende" last, so once it is
// there the output is complete. After the time is up the text so far is returned, and the caller's
// comparison shows what is missing.
std::string WartenAufDatei(const std::string& pfad) {
  for (int i = 0; i < 400; ++i) {
    const std::string t = TTempOrdner::Lesen(pfad);
    if (t.find("ende") != std::string::npos) return t;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return TTempOrdner::Lesen(pfad);
}
}  // namespace

TEST(AlsBenutzerStarten, StartsWithTheRestartParametersAsAListAndNeverWithRootsRights) {
  TSprachWahlLauf deutsch(0);
  TUmgebungsWert sudo("SUDO_UID"), pkexec("PKEXEC_UID");
  TTempOrdner tmp;
  // Another user must reach and write the folder.
  chmod(tmp.Pfad().c_str(), 0755);
  fs::create_directories(tmp.Pfad() / "inst");
  // When the test runs as root the script is started under another user id, which still has to be
  // able to create aus.txt in this folder.
  chmod((tmp.Pfad() / "inst").c_str(), 0777);
  // The script writes its user id, then each argument on a line of its own, then "ende". It uses a
  // relative path, so the output only appears beside the program if an empty folder argument makes
  // it run in its own folder.
  const std::string programm =
      tmp.Schreiben("inst/Ordvane", "#!/bin/sh\nid -u > aus.txt\nprintf '%s\\n' \"$@\" >> aus.txt\necho ende >> aus.txt\n");
  chmod(programm.c_str(), 0755);
  const std::string aus = (tmp.Pfad() / "inst/aus.txt").string();
  std::string fehler;

  EXPECT_FALSE(AlsBenutzerStarten((tmp.Pfad() / "inst/fehlt").string(), "", "", fehler));
  EXPECT_EQ(fehler, "Exception: Die Programmdatei wurde nicht gefunden.");

  // As root without a known caller the start must be refused and not carried out with root's
  // rights. Both variables are removed first, because a test run through sudo would have one set.
  if (geteuid() == 0) {
    unsetenv("SUDO_UID");
    unsetenv("PKEXEC_UID");
    EXPECT_FALSE(AlsBenutzerStarten(programm, "/a", "", fehler));
    EXPECT_NE(fehler.find("Kein Benutzer der Sitzung bekannt"), std::string::npos) << fehler;
    // Gives a program started by mistake time to write its output before its absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(aus));
    setenv("SUDO_UID", "65534", 1);
  }
  ASSERT_TRUE(AlsBenutzerStarten(programm, "\"mit Blank\" $(touch x) ;b", "", fehler)) << fehler;
  const std::string erwartetUid = geteuid() == 0 ? "65534" : std::to_string(geteuid());
  // The quoted part arrives as one argument, and $(touch x) as the two plain words "$(touch" and
  // "x)". Had a shell interpreted the line, the file x checked below would have been created.
  EXPECT_EQ(WartenAufDatei(aus), erwartetUid + "\nmit Blank\n$(touch\nx)\n;b\nende\n");
  EXPECT_FALSE(fs::exists(tmp.Pfad() / "inst/x"));
}
#endif
