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
  EXPECT_EQ(TextMitteKuerzen("abcdefghijkl", 8, Zeichen), "ab...jkl");
  EXPECT_EQ(Zeichen(TextMitteKuerzen("äöüäöüäöüäöü", 7, Zeichen)), 7);
  EXPECT_EQ(TextMitteKuerzen("abc", 0, Zeichen), "abc");

  const std::string p = "/netz/verein/turniere/2025/herbst/Herbst.ovq";
  EXPECT_EQ(PfadKuerzen(p, 100, Zeichen), p);
  EXPECT_EQ(PfadKuerzen(p, 20, Zeichen), "/netz/.../Herbst.ovq");
  EXPECT_EQ(PfadKuerzen(p, 15, Zeichen), "/.../Herbst.ovq");
  EXPECT_EQ(PfadKuerzen(p, 12, Zeichen), TextMitteKuerzen(p, 12, Zeichen));  // not even ".../name" fits
  EXPECT_EQ(PfadKuerzen("keinordner-sehr-lang", 10, Zeichen), TextMitteKuerzen("keinordner-sehr-lang", 10, Zeichen));
}
