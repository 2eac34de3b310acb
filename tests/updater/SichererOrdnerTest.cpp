// The updater's own folders: nothing is ever read, written, dated or removed through a link, on the
// way to a path or at its end, and a folder whose path no longer names the folder held is noticed.
#include "updater/SichererOrdnerC.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/updater/UpdaterLaufFixture.h"
#include "updater/UpdaterFehlerC.h"

namespace fs = std::filesystem;

namespace {
std::string Fehlertext(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(SichererOrdner, AFreshFolderIsMadeOnlyWhereNothingIs) {
  TTempOrdner tmp;
  const std::string neu = tmp.Datei("neu");
  auto ordner = TSichererOrdner::Anlegen(neu);
  EXPECT_EQ(ordner->Pfad(), neu + PfadTrenner());
  EXPECT_THROW(TSichererOrdner::Anlegen(neu), EOSError);
  tmp.Schreiben("datei", "x");
  EXPECT_THROW(TSichererOrdner::Anlegen(tmp.Datei("datei")), EOSError);

  // Levels made below it, reported once; a file in the way of a level is refused.
  EXPECT_EQ(ordner->OrdnerAnlegen("a\\b"), (std::vector<std::string>{"a", "a\\b"}));
  EXPECT_TRUE(ordner->OrdnerAnlegen("a\\b").empty());
  ordner->NeueDatei("a\\b\\c.txt")->Schliessen();
  EXPECT_THROW(ordner->NeueDatei("a\\b\\c.txt"), EOSError);  // never opened again as a new file
  EXPECT_THROW(ordner->OrdnerAnlegen("a\\b\\c.txt\\d"), EOSError);
  EXPECT_EQ(ordner->Art("a\\b\\c.txt"), TPfadArt::Datei);
  EXPECT_EQ(ordner->Art("a\\fehlt\\x"), TPfadArt::Fehlt);
  int code = 0;
  EXPECT_TRUE(ordner->Entfernen("a\\fehlt\\x", code));
}

TEST(SichererOrdner, NoStepGoesThroughALink) {
  TTempOrdner tmp;
  tmp.Schreiben("aussen/ziel.txt", "fremd");
  const std::string aussen = tmp.Datei("aussen");
  auto ordner = TSichererOrdner::Anlegen(tmp.Datei("eigen"));
  ordner->OrdnerAnlegen("sub");
  if (!VerknuepfungAnlegen(aussen, ordner->Voll("verweis")) ||
      !VerknuepfungAnlegen(aussen + PfadTrenner() + "ziel.txt", ordner->Voll("sub\\datei.txt")))
    GTEST_SKIP() << kKeineVerknuepfung;
  ASSERT_TRUE(DateiDatumSetzen(aussen + PfadTrenner() + "ziel.txt", 45000.5));
  const auto vorher = Baum(aussen);

  // A link on the way: every step refuses it, naming it.
  const std::string weg = "Der Pfad enthält eine Verknüpfung: \"" + ordner->Voll("verweis") + "\"";
  EXPECT_EQ(Fehlertext([&] { ordner->NeueDatei("verweis\\neu.txt"); }), weg);
  EXPECT_EQ(Fehlertext([&] { ordner->LeseDatei("verweis\\ziel.txt"); }), weg);
  EXPECT_EQ(Fehlertext([&] { ordner->Art("verweis\\ziel.txt"); }), weg);
  EXPECT_EQ(Fehlertext([&] { ordner->OrdnerAnlegen("verweis\\neu"); }), weg);
  EXPECT_EQ(Fehlertext([&] { ordner->Umbenennen("sub\\datei.txt", "verweis\\ziel.txt"); }), weg);
  EXPECT_EQ(Fehlertext([&] { ordner->Leeren("verweis"); }), weg);

  // A link at the end is the link itself: never read or dated through, removed as a link.
  EXPECT_EQ(ordner->Art("sub\\datei.txt"), TPfadArt::Verknuepfung);
  EXPECT_THROW(ordner->LeseDatei("sub\\datei.txt"), EFOpenError);
  int64_t groesse = 0;
  double datum = 0;
  EXPECT_FALSE(ordner->DateiInfo("sub\\datei.txt", groesse, datum));
  EXPECT_FALSE(ordner->DatumSetzen("sub\\datei.txt", 46000.5));
  EXPECT_THROW(ordner->NeueDatei("sub\\datei.txt"), EOSError);
  ordner->Leeren("");
  EXPECT_TRUE(ordner->Liste("").empty());
  EXPECT_EQ(Baum(aussen), vorher);
  EXPECT_NEAR(DateiDatum(aussen + PfadTrenner() + "ziel.txt"), 45000.5, 2.0 / 86400);
  EXPECT_THROW(TSichererOrdner::Oeffnen(tmp.Datei("verweis-auf-aussen")), EUpdater);
  ASSERT_TRUE(VerknuepfungAnlegen(aussen, tmp.Datei("verweis-auf-aussen")));
  EXPECT_EQ(Fehlertext([&] { TSichererOrdner::Oeffnen(tmp.Datei("verweis-auf-aussen")); }),
            "Der Pfad enthält eine Verknüpfung: \"" + tmp.Datei("verweis-auf-aussen") + "\"");
}

TEST(SichererOrdner, AFolderMovedAwayOrReplacedIsNoticedAndNeverFollowed) {
  TTempOrdner tmp;
  const std::string pfad = tmp.Datei("download");
  auto ordner = TSichererOrdner::Anlegen(pfad);
  ordner->Pruefen();
  // Another program moves the folder away and puts a folder of its own in its place.
  std::error_code ec;
  fs::rename(PfadVon(pfad), PfadVon(pfad + ".weg"), ec);
#ifdef _WIN32
  // Windows refuses to move a folder while it is held.
  EXPECT_TRUE(ec);
  ordner->Pruefen();
  return;
#endif
  ASSERT_FALSE(ec);
  fs::create_directory(PfadVon(pfad));
  EXPECT_EQ(Fehlertext([&] { ordner->Pruefen(); }),
            "Der Ordner \"" + pfad + "\" wurde verschoben oder ersetzt.");
  // Whatever lies at the path now, the steps stay in the folder held (on Windows the move itself
  // is refused while the folder is held).
  ordner->NeueDatei("a.txt")->Schliessen();
  EXPECT_FALSE(fs::exists(PfadVon(pfad + PfadTrenner() + "a.txt")));
  fs::remove(PfadVon(pfad));
  if (!VerknuepfungAnlegen(tmp.Datei("anderswo"), pfad)) GTEST_SKIP() << kKeineVerknuepfung;
  EXPECT_EQ(Fehlertext([&] { ordner->Pruefen(); }), "Der Pfad enthält eine Verknüpfung: \"" + pfad + "\"");
}

TEST(SichererOrdner, AFileHeldExclusivelyIsRefusedToASecondHolder) {
  TTempOrdner tmp;
  auto ordner = TSichererOrdner::Anlegen(tmp.Datei("inst"));
  bool belegt = true;
  EXPECT_EQ(ordner->ExklusivOeffnen("j", false, belegt), nullptr);
  EXPECT_FALSE(belegt);
  auto erster = ordner->ExklusivOeffnen("j", true, belegt);
  ASSERT_NE(erster, nullptr);
  erster->Anhaengen("eins\n");
  auto zweiter = TSichererOrdner::Oeffnen(tmp.Datei("inst"));
  EXPECT_EQ(zweiter->ExklusivOeffnen("j", true, belegt), nullptr);
  EXPECT_TRUE(belegt);
  erster.reset();
  auto dritter = zweiter->ExklusivOeffnen("j", false, belegt);
  ASSERT_NE(dritter, nullptr);
  EXPECT_EQ(dritter->AllesLesen(), "eins\n");
}
