/*
 * Checks shortening to a pixel width: TextMitteKuerzen cuts out the middle of a text, PfadKuerzen
 * drops folders before the file name and falls back to the former when that is not enough.
 */
#include <gtest/gtest.h>

#include "foundation/Utf8.h"
#include "shell/PfadKuerzenC.h"

namespace {
// Every character is 1 pixel wide.
int Zeichen(const std::string& s) { return static_cast<int>(Utf8Laenge(s)); }
}  // namespace

TEST(PfadKuerzen, MitteUndPfad) {
  EXPECT_EQ(TextMitteKuerzen("abc", 10, Zeichen), "abc");
  EXPECT_EQ(TextMitteKuerzen("abcdefghij", 2, Zeichen), "...");
  // The dots take 3 of the 8 pixels; of the other 5, the head gets 2 and the tail 3.
  EXPECT_EQ(TextMitteKuerzen("abcdefghijkl", 8, Zeichen), "ab...jkl");
  EXPECT_EQ(Zeichen(TextMitteKuerzen("äöüäöüäöüäöü", 7, Zeichen)), 7);
  // A width of 0 leaves the text uncut.
  EXPECT_EQ(TextMitteKuerzen("abc", 0, Zeichen), "abc");

  // The tail "..." + delimiter + file name uses the platform's delimiter.
  struct Fall {
    std::string Pfad;
    int Breite;
    std::string Erwartet;
  };
#ifdef _WIN32
  const std::string p = "C:\\netz\\verein\\turniere\\2025\\herbst\\Herbst.ovq";
  const Fall faelle[] = {
      {p, 100, p},
      {p, 22, "C:\\netz\\...\\Herbst.ovq"},
      {p, 17, "C:\\...\\Herbst.ovq"},
      {"\\\\server\\freigabe\\Herbst.ovq", 23, "\\\\server\\...\\Herbst.ovq"},
  };
#else
  const std::string p = "/netz/verein/turniere/2025/herbst/Herbst.ovq";
  // "/netz/.../Herbst.ovq" has 6 + 4 + 10 = 20 characters and just fits; at 15 the first folder
  // goes too.
  const Fall faelle[] = {
      {p, 100, p},
      {p, 20, "/netz/.../Herbst.ovq"},
      {p, 15, "/.../Herbst.ovq"},
  };
#endif
  for (const auto& f : faelle) EXPECT_EQ(PfadKuerzen(f.Pfad, f.Breite, Zeichen), f.Erwartet) << f.Pfad << " " << f.Breite;
  EXPECT_EQ(PfadKuerzen(p, 12, Zeichen), TextMitteKuerzen(p, 12, Zeichen));  // not even ".../name" fits
  EXPECT_EQ(PfadKuerzen("keinordner-sehr-lang", 10, Zeichen), TextMitteKuerzen("keinordner-sehr-lang", 10, Zeichen));
}
