#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "foundation/BasisUtils.h"
#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/Utf8.h"
#include "tests/fakes/TempOrdner.h"

TEST(BasisUtils, ZeichenUndTitel) {
  EXPECT_EQ(UndZeichenEntfernen("&Speichern && Schlie\xC3\x9F" "en"), "Speichern  Schlie\xC3\x9F" "en");
  EXPECT_FALSE(TitelEndetMit("Turnier - Turnier", "Turnier"));
  EXPECT_TRUE(TitelEndetMit("Datei - Turnier", "Turnier"));
  EXPECT_FALSE(TitelEndetMit("", ""));
  EXPECT_EQ(Beschleuniger("&Ja"), "J");
  EXPECT_EQ(Beschleuniger("S&&P &\xC3\x9C" "ber"), "\xC3\x9C");
  EXPECT_EQ(Beschleuniger("Ende&"), "");
  EXPECT_EQ(QuoteIfBlank("a b\"c"), "\"a b\"\"c\"");
  EXPECT_EQ(QuoteIfBlank("ab"), "ab");
}

TEST(BasisUtils, TagesUndMonatsnamen) {
  TDatumsNamen n;
  n.KurzeTage = {"So.", "Mo.", "Di", "Mi.", "Do.", "Fr.", "Sa."};
  n.KurzeMonate = {"JAN", "Feb", "mrz", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  n.LangeMonate = {"Januar", "Februar", "M\xC3\xA4rz", "April", "Mai", "Juni", "Juli", "August", "September",
                   "Oktober", "November", "Dezember"};
  KurzeTagesnamenOhnePunkt(n);
  MonatsnamenOesterreich(n);
  EXPECT_EQ(n.KurzeTage[0], "So");
  EXPECT_EQ(n.KurzeTage[2], "Di");
  EXPECT_EQ(n.KurzeMonate[0], "J\xC3\xA4n");
  EXPECT_EQ(n.KurzeMonate[2], "M\xC3\xA4r");
  EXPECT_EQ(n.LangeMonate[0], "J\xC3\xA4nner");
}

TEST(BasisUtils, Utf8ZaehltZeichen) {
  EXPECT_EQ(Utf8Laenge("\xC3\x96l 2"), 4u);
  EXPECT_EQ(Utf8Teil("\xC3\x96l 2", 1, 2), "l ");
  EXPECT_EQ(Utf8Reparieren("a\xC3"), "a\xEF\xBF\xBD");
  EXPECT_EQ(Cp1252ZuUtf8("\x80\xE4"), "\xE2\x82\xAC\xC3\xA4");
  EXPECT_EQ(Trim(" \t x \r\n"), "x");
  EXPECT_EQ(StrToIntDef("12a", 5), 5);
  EXPECT_EQ(StrToIntDef("99999999999", 5), 5);
  EXPECT_EQ(StrToIntDef("0xFF000008", 0), -16777208);
}

TEST(BasisUtils, NamenVergleichOhneGrossKlein) {
  VergleichsLocaleSetzen("de_DE");
  EXPECT_EQ(NamenVergleichen("\xC3\xB6sterreich", "Polen"), -1);
  EXPECT_EQ(NamenVergleichen("abc", "ABC"), 0);
  EXPECT_LT(NamenVergleichen("Nord", "NORD "), 0);
  EXPECT_TRUE(NamenGleich("Stra\xC3\x9F" "e", "STRASSE"));
  EXPECT_EQ(Kleinschreibung("\xC3\x84RGER"), "\xC3\xA4rger");
  // The environment's locale (the tests run under C.UTF-8) ignores case too: small and capital
  // letters sort together, and a trailing blank makes a name longer, never smaller.
  VergleichsLocaleSetzen("");
  EXPECT_EQ(NamenVergleichen("Nord", "NORD"), 0);
  EXPECT_LT(NamenVergleichen("a", "B"), 0);
  EXPECT_LT(NamenVergleichen("Nord", "NORD "), 0);
  EXPECT_LT(NamenVergleichen(" nord", "Nord"), 0);
}

// The Linux implementation of the platform services; PlattformTest_win.cpp tests the Windows one.
#ifndef _WIN32
TEST(Plattform, StartenUndWarten) {
  int rc = 0;
  EXPECT_FALSE(StartProgramAndWait("", rc, "/bin/false", {}, "", true, 5000));
  EXPECT_EQ(rc, 1);
  EXPECT_TRUE(StartProgramAndWait("", rc, "/bin/true", {}, "", true, 5000));
  EXPECT_EQ(rc, 0);
  EXPECT_FALSE(StartProgramAndWait("", rc, "/gibt/es/nicht", {}, "", true, 5000));
  EXPECT_NE(rc, 0);
  int aufrufe = 0;
  EXPECT_FALSE(StartProgramAndWait("", rc, "/bin/sleep", {"5"}, "", true, 100, [&] { ++aufrufe; }));
  EXPECT_GT(aufrufe, 0);
  // A program left running at the time-out is reaped once it ends: no zombie child stays behind.
  EXPECT_FALSE(StartProgramAndWait("", rc, "/bin/sleep", {"0.2"}, "", true, 20));
  auto zombies = [] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
      std::ifstream stat(e.path() / "stat");
      std::string zeile;
      if (!std::getline(stat, zeile)) continue;
      const auto klammer = zeile.rfind(')');
      if (klammer == std::string::npos) continue;
      std::istringstream rest(zeile.substr(klammer + 2));
      char zustand = 0;
      long eltern = 0;
      rest >> zustand >> eltern;
      if (zustand == 'Z' && eltern == static_cast<long>(getpid())) ++n;
    }
    return n;
  };
  std::this_thread::sleep_for(std::chrono::milliseconds(700));  // the program has ended by now
  EXPECT_EQ(zombies(), 0);
  // A file that does not exist is never handed to an editor.
  EXPECT_FALSE(OpenInTextEditor("/gibt/es/nicht.txt", false));
  EXPECT_FALSE(OpenInTextEditor("/gibt/es/nicht.txt", true));
}

TEST(Plattform, SicheresSchreibenUndTempOrdner) {
  TTempOrdner ordner;
  const std::string ziel = ordner.Schreiben("d.bin", "alt");
  std::string fehler;
  ASSERT_TRUE(DateiSicherSchreiben(ziel, "neu", fehler));
  EXPECT_EQ(TTempOrdner::Lesen(ziel), "neu");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);
  // a target name near the file system's limit can still be replaced
  const std::string lang = ordner.Schreiben(std::string(250, 'n') + ".ovq", "alt");
  ASSERT_TRUE(DateiSicherSchreiben(lang, "neu", fehler)) << fehler;
  EXPECT_EQ(TTempOrdner::Lesen(lang), "neu");
  // a large target, whose old pages are given back after the replace, is replaced as a whole and
  // keeps its permissions
  const std::string gross = ordner.Schreiben("gross.html", std::string(3 << 20, 'a'));
  ASSERT_EQ(chmod(gross.c_str(), 0600), 0);
  ASSERT_TRUE(DateiSicherSchreiben(gross, std::string(2 << 20, 'b'), fehler)) << fehler;
  EXPECT_EQ(TTempOrdner::Lesen(gross), std::string(2 << 20, 'b'));
  struct stat grossSt{};
  ASSERT_EQ(stat(gross.c_str(), &grossSt), 0);
  EXPECT_EQ(grossSt.st_mode & 0777, 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 3);
  const std::string temp = GetTempDirectory();
  ASSERT_FALSE(temp.empty());
  struct stat st{};
  ASSERT_EQ(stat(temp.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Plattform, SicheresSchreibenInZeilen) {
  // The lines form exactly the bytes of the joined text, also across the writer's blocks: short
  // lines, lines longer than a block, an empty line and no lines at all.
  TTempOrdner ordner;
  const std::string ziel = ordner.Schreiben("d.html", "alt");
  std::vector<std::string> zeilen;
  for (int i = 0; i < 20000; ++i) zeilen.push_back("Zeile " + std::to_string(i));
  zeilen.push_back(std::string(200000, 'x'));
  zeilen.push_back("");
  zeilen.push_back(std::string(65534, 'y'));
  zeilen.push_back("Ende");
  std::string erwartet = "\xEF\xBB\xBF";
  for (const std::string& z : zeilen) erwartet += z + "\r\n";
  std::string fehler;
  ASSERT_TRUE(DateiSicherSchreiben(ziel, "\xEF\xBB\xBF", zeilen, "\r\n", fehler)) << fehler;
  EXPECT_EQ(TTempOrdner::Lesen(ziel), erwartet);
  ASSERT_TRUE(DateiSicherSchreiben(ziel, "anfang", {}, "\r\n", fehler)) << fehler;
  EXPECT_EQ(TTempOrdner::Lesen(ziel), "anfang");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);
  // A folder that does not exist: reported, nothing written.
  EXPECT_FALSE(DateiSicherSchreiben((ordner.Pfad() / "fehlt" / "d.html").string(), "", zeilen, "\r\n", fehler));
  EXPECT_FALSE(fehler.empty());
}

TEST(Plattform, AnwendungsdatenOrdnerNachUmgebung) {
  // APPDATA where it is set, else $XDG_CONFIG_HOME, else ~/.config; always with a trailing "/".
  auto lesen = [](const char* n) -> std::optional<std::string> {
    const char* w = std::getenv(n);
    return w ? std::optional<std::string>(w) : std::nullopt;
  };
  const auto altApp = lesen("APPDATA"), altXdg = lesen("XDG_CONFIG_HOME"), altHome = lesen("HOME");
  auto setzen = [](const char* n, const char* w) {
    if (w) setenv(n, w, 1);
    else unsetenv(n);
  };
  struct Fall {
    const char *App, *Xdg, *Erwartet;
  };
  const Fall faelle[] = {
      {"/a/app", "/a/xdg", "/a/app/"},
      {"/a/app/", nullptr, "/a/app/"},
      {"", "/a/xdg", "/a/xdg/"},
      {nullptr, "/a/xdg", "/a/xdg/"},
      {nullptr, "", "/a/heim/.config/"},
      {nullptr, nullptr, "/a/heim/.config/"},
  };
  setenv("HOME", "/a/heim", 1);
  for (const auto& f : faelle) {
    setzen("APPDATA", f.App);
    setzen("XDG_CONFIG_HOME", f.Xdg);
    EXPECT_EQ(AnwendungsdatenOrdner(), f.Erwartet) << (f.App ? f.App : "-") << " " << (f.Xdg ? f.Xdg : "-");
    EXPECT_EQ(GetSpecialFolderPath(CSIDL_APPDATA_NR), f.Erwartet);
  }
  setzen("APPDATA", altApp ? altApp->c_str() : nullptr);
  setzen("XDG_CONFIG_HOME", altXdg ? altXdg->c_str() : nullptr);
  setzen("HOME", altHome ? altHome->c_str() : nullptr);
}
#endif
