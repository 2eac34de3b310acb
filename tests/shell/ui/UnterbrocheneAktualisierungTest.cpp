// The program start finishes an update that was interrupted before the main window shows, so the
// program never runs from half-updated files.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "foundation/SpracheC.h"
#include "model/DatenC.h"
#include "shell/ui/Haupt.h"
#include "shell/ui/OrdvaneStart.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/shell/ui/StartUmgebung.h"
#include "updater/Sha256C.h"

using namespace fenstertest;
namespace fs = std::filesystem;

TEST(UnterbrocheneAktualisierung, TheStartTakesBackAnUpdateStoppedHalfwayBeforeTheMainWindowShows) {
  TTempOrdner tmp;
  StartUmgebungEinrichten(tmp, false);
  // Stopped after the new file was put in place and a second one staged: the record says so.
  tmp.Schreiben("inst/a.txt", "neu a");
  tmp.Schreiben("inst/.upd_1.old", "alt a");
  tmp.Schreiben("inst/Daten/.upd_3.tmp", "neu b");
  tmp.Schreiben("inst/Daten/b.txt", "alt b");
  tmp.Schreiben("inst/.aktualo_journal",
                "Aktualo-Journal 1\ndatei a.txt\t.upd_2.tmp\t.upd_1.old\t5\t" + Sha256Text(Sha256("neu a")) +
                    "\ndatei Daten\\b.txt\tDaten\\.upd_3.tmp\tDaten\\.upd_4.old\t5\t" + Sha256Text(Sha256("neu b")) +
                    "\nplan\n");
  TOrdvaneStart::InstallationsOrdnerSetzen(tmp.Datei("inst"));
  auto start = std::make_unique<TOrdvaneStart>();
  ASSERT_TRUE(start->Starten({}, TurnierDaten));
  TForm1* form = start->Hauptfenster();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(TTempOrdner::Lesen(tmp.Datei("inst/a.txt")), "alt a");
  EXPECT_EQ(TTempOrdner::Lesen(tmp.Datei("inst/Daten/b.txt")), "alt b");
  std::vector<std::string> namen;
  for (const auto& e : fs::recursive_directory_iterator(tmp.Datei("inst"))) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"Daten", "a.txt", "b.txt"}));
  form->Close(true);
  Warten(100);
  start.reset();
  TOrdvaneStart::InstallationsOrdnerSetzen("");
  SpracheLaden("de");
  unsetenv("APPDATA");
  unsetenv("XDG_RUNTIME_DIR");
}
