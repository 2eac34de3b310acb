// A user's temporary folder or an installation folder may hold any letters (C:\Users\Jürgen\...):
// the updater's file utilities and its log read a UTF-8 path as such, never in the ANSI code page.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/TextdateiC.h"
#include "foundation/ZeitTeile.h"
#include "tests/updater/UpdaterLaufFixture.h"
#include "updater/LogC.h"
#include "updater/UpdaterDateienC.h"

namespace fs = std::filesystem;

TEST(PfadeMitUmlauten, DateiwerkzeugeUndLog) {
  TTempOrdner tmp;
  const fs::path ordner = tmp.Pfad() / fs::path(u8"Jürgen Ωmega");
  const std::string a = tmp.Schreiben("Jürgen Ωmega/äö.txt", "Grüße");
  const std::string b = tmp.Schreiben("Jürgen Ωmega/Kopie.txt", "Grüße");
  EXPECT_EQ(FileTextType(a), ttUtf8);
  EXPECT_EQ(TextdateiLesen(a), "Grüße");
  EXPECT_EQ(DateiGroesse(a), 7);
  const double datum = ZeitZusammensetzen({2024, 3, 5, 12, 34, 56, 0});
  ASSERT_TRUE(DateiDatumSetzen(a, datum));
  EXPECT_DOUBLE_EQ(DateiDatum(a), datum);
  EXPECT_TRUE(DateienVergleichen(a, b));
  std::string fehler;
  ASSERT_TRUE(DateiSicherKopieren(tmp.Schreiben("neu/ß.txt", "neu"), b, fehler)) << fehler;
  EXPECT_EQ(TTempOrdner::Lesen(b), "neu");
  EXPECT_EQ(Baum(ordner).size(), 2u) << "no staged copy left beside it";

  // The log in such a folder is written, continued and removed.
  TTestAbfragen abfragen;
  TFesteUhr uhr(46000.5);
  {
    TLog log(false, tmp.Datei("Jürgen Ωmega"), &abfragen, &uhr);
    log.Add("erster Lauf", litInfo);
    ASSERT_TRUE(log.SaveFile());
  }
  TLog weiter(true, tmp.Datei("Jürgen Ωmega"), &abfragen, &uhr);
  ASSERT_FALSE(weiter.Zeilen().empty());
  EXPECT_NE(weiter.Zeilen().back().find("erster Lauf"), std::string::npos);
  weiter.Leeren();
  EXPECT_TRUE(weiter.SaveFile());
  EXPECT_FALSE(fs::exists(ordner / "Aktualo.log"));
}
