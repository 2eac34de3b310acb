#include <gtest/gtest.h>

#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "tests/fakes/TempOrdner.h"

TEST(TextFormat, Platzhalter) {
  struct Fall {
    std::string Format;
    std::vector<TFormatArg> Args;
    std::string Erwartet;
  };
  const std::vector<Fall> faelle = {
      {"Spiel %d von %s", {7, "Halle 1"}, "Spiel 7 von Halle 1"},
      {"%s (Lade: %d %%)", {"x", 42}, "x (Lade: 42 %)"},
      {"%0.4x", {255}, "00FF"},
      {"%.2f %s", {3.14159, "MB"}, "3.14 MB"},
      {"%1:s-%0:s", {"a", "b"}, "b-a"},
      {"[%5d][%-5d]", {42, 42}, "[   42][42   ]"},
      {"[%3s]", {"\xC3\xA4"}, "[  \xC3\xA4]"},
      {"%.2s", {"\xC3\xA4\xC3\xB6\xC3\xBC"}, "\xC3\xA4\xC3\xB6"},
      {"%d", {-2147483648LL}, "-2147483648"},
      {"%.3d", {7}, "007"},
      {"ohne", {1, "x"}, "ohne"},
  };
  for (const auto& f : faelle) {
    const auto r = FormatVersuchen(f.Format, f.Args);
    ASSERT_TRUE(r.has_value()) << f.Format;
    EXPECT_EQ(*r, f.Erwartet) << f.Format;
  }
}

TEST(TextFormat, UnpassendeUebersetzungNimmtDenDeutschenText) {
  for (const std::string falsch : {"%s %s", "%d", "%s%", "%q", "%99999d", "%5:s", "%.99999s"})
    EXPECT_EQ(FormatText(falsch, "Team %s", {"Nord"}), "Team Nord") << falsch;
  EXPECT_EQ(FormatText("Mannschaft %s", "Team %s", {"Nord"}), "Mannschaft Nord");
  // user data is an argument, never a format
  EXPECT_EQ(FormatText("%s", "%s", {"100 %d %s"}), "100 %d %s");
  // One argument can be used again and again by its index: a hostile text with more placeholders
  // than any text of the program has (a million copies of a long name) falls back to German.
  std::string vierundsechzig;
  for (int i = 0; i < 64; ++i) vierundsechzig += "%0:s%%";
  EXPECT_EQ(FormatText(vierundsechzig + "%0:1024s", "Team %s", {"N"}), "Team N");
  EXPECT_EQ(FormatText(vierundsechzig, "Team %s", {"N"}).size(), 128u);
}

TEST(TextFormat, SprachFormatPrueftDieSprachdatei) {
  TTempOrdner ordner;
  ordner.Schreiben("Sprachen/en/Ordvane.lng",
                   "[Language]\nCode=en\nName=English\nFileVersion=1\n[M]\nGut=Match %d\nSchlecht=Match %s\n");
  SprachBasisOrdnerSetzen(ordner.Pfad().string());
  ASSERT_TRUE(SpracheLaden("en"));
  EXPECT_EQ(SprachFormat("M", "Gut", "Spiel %d", {3}), "Match 3");
  EXPECT_EQ(SprachFormat("M", "Schlecht", "Spiel %d", {3}), "Spiel 3");
  SpracheLaden("de");
  SprachBasisOrdnerSetzen("");
}
