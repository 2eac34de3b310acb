/*
 * Checks how a tournament logo is judged before it is decoded: the format from the file name, the
 * size limit on loading, and the picture size from hand-built PNG, JPEG and BMP headers. The
 * builders write header bytes without image data, and Meldung turns a thrown error into text the
 * tests can compare. The last test covers scaling by DPI.
 */
#include <gtest/gtest.h>

#include "model/TurnierLogoC.h"
#include "tests/fakes/TempOrdner.h"

namespace {

// Gives (none) when f does not throw. Exceptions of other types pass through and fail the test.
std::string Meldung(const std::function<void()>& f) {
  try {
    f();
  } catch (const ETurnierLogo& e) {
    return e.what();
  }
  return "(none)";
}

// Most significant byte first: v = 13 with n = 4 gives 0, 0, 0, 13. Le writes the same value as
// 13, 0, 0, 0.
void Be(TBytes& b, uint32_t v, int n) {
  for (int s = 8 * (n - 1); s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}
void Le(TBytes& b, uint32_t v, int n) {
  for (int s = 0; s < 8 * n; s += 8) b.push_back(uint8_t(v >> s));
}

// Ends after the 13 bytes of IHDR data, 29 bytes in all. The width occupies offsets 16 to 19 and
// the height 20 to 23, so cutting to 20 bytes loses the height.
TBytes Png(uint32_t w, uint32_t h) {
  TBytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Be(b, 13, 4);
  b.insert(b.end(), {'I', 'H', 'D', 'R'});
  Be(b, w, 4);
  Be(b, h, 4);
  b.insert(b.end(), {8, 6, 0, 0, 0});
  return b;
}

// Segment lengths include their own two bytes: 16 covers 14 bytes of JFIF data. The height
// precedes the width. The 0xC4 table matters because its marker lies within the 0xC0 to 0xCF range
// of frame markers without being one.
TBytes Jpeg(uint16_t w, uint16_t h, uint8_t sof = 0xC0) {
  TBytes b = {0xFF, 0xD8, 0xFF, 0xE0};
  Be(b, 16, 2);
  b.insert(b.end(), {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
  b.insert(b.end(), {0xFF, 0xC4});  // a table before the frame header
  Be(b, 4, 2);
  b.insert(b.end(), {0, 0});
  b.insert(b.end(), {0xFF, 0xFF, sof});  // with a fill byte
  Be(b, 11, 2);
  b.push_back(8);
  Be(b, h, 2);
  Be(b, w, 2);
  b.insert(b.end(), {1, 1, 0x11, 0});
  return b;
}

// A 12-byte header stores 16-bit sizes, the other one 32-bit sizes. A negative height means rows
// stored from the top, so -200 reads as 200; a negative width is unreadable.
TBytes Bmp(int32_t w, int32_t h, uint32_t kopf = 40) {
  TBytes b = {'B', 'M'};
  Le(b, 0, 4);
  Le(b, 0, 4);
  Le(b, 54, 4);
  Le(b, kopf, 4);
  if (kopf == 12) {
    Le(b, uint32_t(w), 2);
    Le(b, uint32_t(h), 2);
  } else {
    Le(b, uint32_t(w), 4);
    Le(b, uint32_t(h), 4);
  }
  b.resize(60, 0);
  return b;
}

TBytes Gekuerzt(TBytes b, std::size_t n) {
  b.resize(n);
  return b;
}

}  // namespace

TEST(TurnierLogo, FormatAusDateiname) {
  const std::pair<const char*, const char*> faelle[] = {
      {"logo.JPEG", "jpg"}, {"logo.jpg", "jpg"}, {"a/b.Png", "png"}, {"x.BMP", "bmp"},
      {"logo.gif", ""},     {"logo.png.txt", ""}, {"png", ""},       {"ordner.png/bild", ""}};
  for (const auto& [name, format] : faelle) EXPECT_EQ(LogoFormatAusDateiname(name), format) << name;
  EXPECT_TRUE(LogoFormatUnterstuetzt("JPG"));
  EXPECT_TRUE(LogoFormatUnterstuetzt("jpeg"));
  EXPECT_FALSE(LogoFormatUnterstuetzt("gif"));
  EXPECT_FALSE(LogoFormatUnterstuetzt(""));
}

TEST(TurnierLogo, LadenMitGrenzen) {
  TTempOrdner ordner;
  std::string name, format;
  TBytes daten;
  // The content is plain filler: loading judges the name and the size, and exactly the maximum is
  // still accepted.
  const std::string grenze = ordner.Schreiben("Grenze.JPEG", std::string(MaxTurnierLogoBytes, 'j'));
  TurnierLogoLaden(grenze, name, format, daten);
  EXPECT_EQ(name, "Grenze.JPEG");
  EXPECT_EQ(format, "jpg");
  EXPECT_EQ(daten.size(), static_cast<std::size_t>(MaxTurnierLogoBytes));

  const std::string zuGross = ordner.Schreiben("gross.png", std::string(MaxTurnierLogoBytes + 1, 'p'));
  EXPECT_EQ(Meldung([&] { TurnierLogoLaden(zuGross, name, format, daten); }),
            "Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit maximal 10 MB aus.");
  const std::string leer = ordner.Schreiben("leer.png", "");
  EXPECT_EQ(Meldung([&] { TurnierLogoLaden(leer, name, format, daten); }),
            "Das Turnierlogo konnte nicht gelesen werden.");
  // The format is checked first: a missing .gif gives the format message, not an open error.
  EXPECT_EQ(Meldung([&] { TurnierLogoLaden(ordner.Datei("fehlt.gif"), name, format, daten); }),
            "Bitte wähle eine PNG-, JPG-, JPEG- oder BMP-Datei aus.");
  const std::string offen = Meldung([&] { TurnierLogoLaden(ordner.Datei("fehlt.png"), name, format, daten); });
  EXPECT_NE(offen, "(none)");
  EXPECT_EQ(offen.find("Bitte"), std::string::npos);
  EXPECT_EQ(name, "Grenze.JPEG");  // outputs untouched by failures
}

TEST(TurnierLogo, KopfGroesseVorDemDekodieren) {
  struct Fall {
    const char* Format;
    TBytes Daten;
    bool Lesbar;
    int64_t Breite, Hoehe;
    bool Erlaubt;
  };
  // The limit lies between 8000 x 8000 and 8000 x 8001. A PNG size of 0xFFFFFFFF must come back as
  // 4294967295, not -1, which needs the 64-bit results.
  const Fall faelle[] = {
      {"png", Png(100, 50), true, 100, 50, true},
      {"PNG", Png(8000, 8000), true, 8000, 8000, true},
      {"png", Png(8000, 8001), true, 8000, 8001, false},
      {"png", Png(0xFFFFFFFF, 0xFFFFFFFF), true, 0xFFFFFFFF, 0xFFFFFFFF, false},
      {"png", Png(0, 5), false, 0, 0, false},
      {"png", Gekuerzt(Png(1, 1), 20), false, 0, 0, false},
      {"jpg", Jpeg(640, 480), true, 640, 480, true},
      {"jpeg", Jpeg(65535, 65535, 0xC2), true, 65535, 65535, false},
      {"jpg", TBytes{0xFF, 0xD8, 0xFF, 0xDA, 0, 2}, false, 0, 0, false},
      {"jpg", TBytes{0xFF, 0xD8, 0xFF, 0xE0, 0xFF, 0xFF}, false, 0, 0, false},
      {"bmp", Bmp(300, -200), true, 300, 200, true},
      {"bmp", Bmp(9000, 9000), true, 9000, 9000, false},
      {"bmp", Bmp(20, 10, 12), true, 20, 10, true},
      {"bmp", Bmp(-20, 10), false, 0, 0, false},
      {"png", Jpeg(10, 10), false, 0, 0, false},  // bytes of another format
      {"gif", Png(10, 10), false, 0, 0, false},
  };
  for (const auto& f : faelle) {
    int64_t b = -1, h = -1;
    EXPECT_EQ(LogoBildGroesse(f.Format, f.Daten, b, h), f.Lesbar) << f.Format << " " << f.Breite;
    if (f.Lesbar) {
      EXPECT_EQ(b, f.Breite);
      EXPECT_EQ(h, f.Hoehe);
    }
    EXPECT_EQ(Meldung([&] { LogoDekodierbarPruefen(f.Format, f.Daten); }) == "(none)", f.Erlaubt)
        << f.Format << " " << f.Breite;
  }
}

// Scales from a base of 96 DPI: 220 * 144 / 96 = 330. Halves round away from zero, so 312.5 gives
// 313 and -312.5 gives -313. A DPI of 0 or less leaves the value unchanged.
TEST(TurnierLogo, DpiSkalieren) {
  EXPECT_EQ(DpiSkalieren(144, 220), 330);
  EXPECT_EQ(DpiSkalieren(96, 250), 250);
  EXPECT_EQ(DpiSkalieren(0, 220), 220);
  EXPECT_EQ(DpiSkalieren(-1, 380), 380);
  EXPECT_EQ(DpiSkalieren(120, 250), 313);
  EXPECT_EQ(DpiSkalieren(120, -250), -313);
}
