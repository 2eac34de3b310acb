/*
 * Checks the rules of TNeuC without a window: which name and period allow OK, where Enter leads,
 * and when a logo is taken, refused or cleared. The logo test keeps one TNeuC throughout, so its
 * steps depend on their order: the first load succeeds, and the refusals after it must leave that
 * logo alone. Decoding is passed in as a callback, which lets plain filler bytes stand for a
 * picture.
 */
#include <gtest/gtest.h>

#include "setup/NeuC.h"
#include "tests/fakes/TempOrdner.h"

TEST(NeuC, OkUndEnterZiel) {
  struct Fall {
    std::string Name, Zeit;
    bool Ok;
    TNeuEnterZiel Ziel;
  };
  // Blanks and tabs count as missing. When both fields are missing, Name is the target, so the
  // name is checked before the period.
  const std::vector<Fall> faelle = {
      {"Cup", "Mai", true, TNeuEnterZiel::Ok},
      {"   ", "Mai", false, TNeuEnterZiel::Name},
      {"", "", false, TNeuEnterZiel::Name},
      {"Cup", " \t", false, TNeuEnterZiel::Zeitraum},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(TNeuC::OkErlaubt(f.Name, f.Zeit), f.Ok) << f.Name << "|" << f.Zeit;
    EXPECT_EQ(TNeuC::EnterZiel(f.Name, f.Zeit), f.Ziel) << f.Name << "|" << f.Zeit;
  }
}

TEST(NeuC, LogoLadenGrenzenUndFehler) {
  TTempOrdner ordner;
  TNeuC c;
  // Counts the decoder calls: the total of 1 further down shows that the oversized, empty and .gif
  // files are turned away before decoding.
  int dekodiert = 0;
  auto immer = [&](const std::string&, const TBytes&) {
    ++dekodiert;
    return true;
  };
  // 10 * 1024 * 1024 = 10485760 bytes is the largest size accepted; one byte more is refused. The
  // format is the extension in lower case, while the file name keeps its spelling.
  const std::string genau = ordner.Schreiben("genau.PNG", std::string(10485760, 'x'));
  EXPECT_EQ(c.LogoLaden(genau, immer), "");
  EXPECT_EQ(c.TurnierLogoDateiname, "genau.PNG");
  EXPECT_EQ(c.TurnierLogoFormat, "png");
  EXPECT_EQ(c.TurnierLogoDaten.size(), 10485760u);
  EXPECT_TRUE(c.LogoEntfernbar());

  const std::string gross = ordner.Schreiben("gross.jpeg", std::string(10485761, 'x'));
  EXPECT_EQ(c.LogoLaden(gross, immer),
            "Das Turnierlogo ist zu groß. Bitte wähle eine Datei mit maximal 10 MB aus.");
  EXPECT_EQ(c.LogoLaden(ordner.Schreiben("leer.bmp", ""), immer), "Das Turnierlogo konnte nicht gelesen werden.");
  EXPECT_EQ(c.LogoLaden(ordner.Schreiben("bild.gif", "GIF89a"), immer),
            "Bitte wähle eine PNG-, JPG-, JPEG- oder BMP-Datei aus.");
  EXPECT_EQ(dekodiert, 1);
  // a picked file that does not decode is refused with the read error; the old logo stays
  const std::string kaputt = ordner.Schreiben("kaputt.jpg", "kein Bild");
  EXPECT_EQ(c.LogoLaden(kaputt, [](const std::string& f, const TBytes&) { return f != "jpg"; }),
            "Das Turnierlogo konnte nicht gelesen werden.");
  EXPECT_EQ(c.TurnierLogoDateiname, "genau.PNG");

  c.ClearTurnierLogo();
  EXPECT_FALSE(c.LogoEntfernbar());
  EXPECT_TRUE(c.TurnierLogoDateiname.empty() && c.TurnierLogoFormat.empty());
  // a stored logo with a blank format cannot be removed through the button, bytes alone stay
  c.SetTurnierLogo("a.png", "  ", TBytes{1, 2});
  EXPECT_FALSE(c.LogoEntfernbar());
  // Without bytes there is no logo, so the name passed along is dropped too.
  c.SetTurnierLogo("a.png", "png", TBytes{});
  EXPECT_TRUE(c.TurnierLogoDaten.empty() && c.TurnierLogoDateiname.empty());
}
