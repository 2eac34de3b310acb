#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/ProgrammStart.h"
#include "tests/fakes/TempOrdner.h"

TEST(ProgrammStart, SprachUndDateiParameter) {
  struct Fall {
    std::vector<std::string> Parameter;
    std::string Sprache, Datei;
  };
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
  EXPECT_EQ(ParameterText("", {"a", "b", " "}), "a|b|");
  EXPECT_EQ(ParameterText("x", {"a"}), "x");
  EXPECT_EQ(UebergabeDatei(" C:\\a.ovq |/l:en"), "C:\\a.ovq");
  EXPECT_EQ(UebergabeDatei("/t/b.ovq"), "/t/b.ovq");
  EXPECT_EQ(UebergabeDatei("|x"), "");
}

TEST(ProgrammStart, StartspracheUndSplashAusDerEinstellungsdatei) {
  TTempOrdner ordner;
  setenv("APPDATA", ordner.Pfad().c_str(), 1);
  EXPECT_EQ(IniPfad(), (ordner.Pfad() / "Ordvane" / "Ordvane.ini").string());
  EXPECT_EQ(StartSprache({}), "de");
  EXPECT_TRUE(SplashEinstellung());
  ordner.Schreiben("Ordvane/Ordvane.ini", "[Settings]\r\nLanguage=EN\r\nShowSplashScreen=0\r\n");
  EXPECT_EQ(StartSprache({}), "EN");  // used as stored
  EXPECT_EQ(StartSprache({"/l:fr"}), "fr");
  EXPECT_FALSE(SplashEinstellung());
  unsetenv("APPDATA");
}
