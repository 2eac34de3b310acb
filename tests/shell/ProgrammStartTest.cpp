/*
 * Checks the decisions made at program start: which language and file the parameters name, how
 * parameters are passed on as one text, and what the settings file adds. The last case covers an
 * interrupted update, which must be undone before the program may run;
 * UnterbrocheneAktualisierungBeenden returns false with a message when the start has to stop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "shell/ProgrammStart.h"
#include "tests/fakes/TempOrdner.h"
#include "updater/Sha256C.h"
#include "updater/SichererOrdnerC.h"

TEST(ProgrammStart, SprachUndDateiParameter) {
  struct Fall {
    std::vector<std::string> Parameter;
    std::string Sprache, Datei;
  };
  // The first language switch wins, trimmed and in lower case. The file is the first parameter
  // that is no language switch, even if it is empty: {"", "turnier.ovq"} gives no file.
  const Fall faelle[] = {
      {{"-L: EN "}, "en", ""},
      {{"/l:"}, "", ""},
      {{"/l:en", "turnier.ovq", "/l:de"}, "en", "turnier.ovq"},
      {{"", "turnier.ovq"}, "", ""},
      {{" /L:Fr", "  mein turnier.ovq "}, "fr", "mein turnier.ovq"},
      {{"-l:", "x.ovq"}, "", "x.ovq"},
      {{"/x:en", "y"}, "", "/x:en"},
      {{}, "", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(SprachParameter(f.Parameter), f.Sprache);
    EXPECT_EQ(DateiParameter(f.Parameter), f.Datei);
  }
}

TEST(ProgrammStart, ParameterTextUndUebergabe) {
  EXPECT_EQ(ParameterText("", {"a", " ", "b"}), "a|b");
  // A blank parameter at the end leaves its separator behind. UebergabeDatei cuts at the first
  // "|", so the file name is not affected.
  EXPECT_EQ(ParameterText("", {"a", "b", " "}), "a|b|");
  EXPECT_EQ(ParameterText("x", {"a"}), "x");
  EXPECT_EQ(UebergabeDatei(" C:\\a.ovq |/l:en"), "C:\\a.ovq");
  EXPECT_EQ(UebergabeDatei("/t/b.ovq"), "/t/b.ovq");
  EXPECT_EQ(UebergabeDatei("|x"), "");
}

TEST(ProgrammStart, StartspracheUndSplashAusDerEinstellungsdatei) {
  TTempOrdner ordner;
  // IniPfad builds on APPDATA, so this must come before the first read; it keeps the test away
  // from the user's real settings.
  setenv("APPDATA", ordner.Pfad().c_str(), 1);
  EXPECT_EQ(IniPfad(), (ordner.Pfad() / "Ordvane" / "Ordvane.ini").string());
  EXPECT_EQ(StartSprache({}), "de");
  EXPECT_TRUE(SplashEinstellung());
  ordner.Schreiben("Ordvane/Ordvane.ini", "[Settings]\r\nLanguage=EN\r\nShowSplashScreen=0\r\n");
  EXPECT_EQ(StartSprache({}), "EN");  // used as stored
  // A language given as a parameter takes precedence over the stored one.
  EXPECT_EQ(StartSprache({"/l:fr"}), "fr");
  EXPECT_FALSE(SplashEinstellung());
  unsetenv("APPDATA");
}

TEST(ProgrammStart, AnUpdateInterruptedHalfwayIsTakenBackBeforeTheProgramRuns) {
  TTempOrdner tmp;
  const std::string inst = tmp.Datei("inst");
  std::string meldung;
  // No interrupted update: the start goes on.
  tmp.Schreiben("inst/a.txt", "alt");
  EXPECT_TRUE(UnterbrocheneAktualisierungBeenden(inst, meldung));
  EXPECT_TRUE(meldung.empty());

  // Stopped after the new file was put in place, its old one kept aside.
  tmp.Schreiben("inst/a.txt", "neu");
  tmp.Schreiben("inst/.upd_1.old", "alt");
  tmp.Schreiben("inst/.aktualo_journal", "Aktualo-Journal 1\ndatei a.txt\t.upd_2.tmp\t.upd_1.old\t3\t" +
                                             Sha256Text(Sha256("neu")) + "\nplan\n");
  EXPECT_TRUE(UnterbrocheneAktualisierungBeenden(inst, meldung));
  // The record ties a.txt to its old copy .upd_1.old and to the hash of "neu", which matches the
  // file in place. The old copy goes back, then it and the record disappear.
  EXPECT_EQ(TTempOrdner::Lesen(tmp.Datei("inst/a.txt")), "alt");
  EXPECT_FALSE(std::filesystem::exists(tmp.Datei("inst/.upd_1.old")));
  EXPECT_FALSE(std::filesystem::exists(tmp.Datei("inst/.aktualo_journal")));

  // A record that cannot be followed: the program does not start on what is there.
  tmp.Schreiben("inst/.aktualo_journal", "Aktualo-Journal 1\ndatei ..\\a.txt\t.upd_2.tmp\t\t3\t" +
                                             Sha256Text(Sha256("neu")) + "\nplan\n");
  // The name "..\a.txt" leads out of the installation folder, so the record is refused. It stays
  // on disk, and a later start meets it again.
  EXPECT_FALSE(UnterbrocheneAktualisierungBeenden(inst, meldung));
  EXPECT_EQ(meldung.rfind("Eine Aktualisierung von Ordvane wurde unterbrochen", 0), 0u) << meldung;
  EXPECT_TRUE(std::filesystem::exists(tmp.Datei("inst/.aktualo_journal")));

  // The updater is installing right now (it holds the record): the program waits for it.
  tmp.Schreiben("inst/.aktualo_journal", "Aktualo-Journal 1\n");
  auto ordner = TSichererOrdner::Oeffnen(inst);
  bool belegt = false;
  auto gehalten = ordner->ExklusivOeffnen(".aktualo_journal", false, belegt);
  ASSERT_NE(gehalten, nullptr);
  EXPECT_FALSE(UnterbrocheneAktualisierungBeenden(inst, meldung));
  EXPECT_EQ(meldung, "Eine Aktualisierung von Ordvane wird gerade installiert. Bitte starten Sie Ordvane, wenn sie "
                     "abgeschlossen ist.");
  // Releasing the handle ends the hold. The record has only its header line and names no file to
  // take back, so the start goes on.
  gehalten.reset();
  EXPECT_TRUE(UnterbrocheneAktualisierungBeenden(inst, meldung));
}
