// The start picture as the program start shows it: a good picture stays up for its minimum time,
// a damaged one neither shows an error nor holds up the start.
#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/timer.h>
#include <wx/wx.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/ui/BasisSplashScreen.h"
#include "model/DatenC.h"
#include "shell/Pfade.h"
#include "shell/ui/Haupt.h"
#include "shell/ui/OrdvaneStart.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/shell/ui/StartUmgebung.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {

int Startbilder() {
  int n = 0;
  for (wxWindow* w : wxTopLevelWindows)
    if (dynamic_cast<TSplashScreenForm*>(w) && !wxPendingDelete.Member(w)) ++n;
  return n;
}

class Startbild : public ::testing::Test {
 protected:
  TTempOrdner Tmp;
  TFakeMeldungen Meldungen;
  // The clock stands still: a start that waits for the picture's minimum time never goes on
  // unless the test moves the clock.
  TFesteUhr Uhr_;
  std::unique_ptr<TOrdvaneStart> Start;
  TForm1* Form = nullptr;
  // The picture file the program start looks for. It lies in the test's own folder: beside the test
  // program it would be shared by the shards of this program running side by side.
  const std::string Bild = Tmp.Datei("Ordvane.ss");

  void SetUp() override {
    StartUmgebungEinrichten(Tmp, true);
    TOrdvaneStart::StartbildSetzen(Bild);
  }

  void TearDown() override {
    if (Form) {
      Form->Close(true);
      Warten(100);
    }
    Start.reset();
    TOrdvaneStart::StartbildSetzen("");
    SpracheLaden("de");
    unsetenv("APPDATA");
    unsetenv("XDG_RUNTIME_DIR");
  }

  void Starten() {
    Start = std::make_unique<TOrdvaneStart>();
    ASSERT_TRUE(Start->Starten({}, TurnierDaten));
    Form = Start->Hauptfenster();
    MeldungenSetzen(&Meldungen);  // the start installed the real dialogs
  }
};

}  // namespace

TEST_F(Startbild, GutesBildBleibtBisZurMindestzeit) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
  wxImage bild(120, 80);
  bild.SetRGB(wxRect(0, 0, 120, 80), 20, 60, 160);
  ASSERT_TRUE(bild.SaveFile(wxString::FromUTF8(Bild), wxBITMAP_TYPE_JPEG));
  // The start actions run as soon as the window shows and wait for the picture's 3000 ms; a timer
  // looks at them during the wait and then moves the clock on.
  bool erledigtWaehrendDesWartens = true;
  int bilderWaehrendDesWartens = -1;
  wxTimer weiter;
  weiter.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    erledigtWaehrendDesWartens = Form && Form->StartAktionErledigt();
    bilderWaehrendDesWartens = Startbilder();
    Uhr_.TickWert += 3000;
  });
  weiter.StartOnce(1000);
  Starten();
  EXPECT_TRUE(WartenBis([this] { return Form->StartAktionErledigt(); }, 8000));
  EXPECT_FALSE(erledigtWaehrendDesWartens);
  EXPECT_EQ(bilderWaehrendDesWartens, 1);
  Warten(100);
  EXPECT_EQ(Startbilder(), 0);
}

TEST_F(Startbild, KaputtesBildHaeltDenStartNichtAuf) {
  for (const std::string& inhalt : {std::string("\xFF\xD8\xFF\xE0 kein Bild", 14), std::string()}) {
    FILE* f = std::fopen(Bild.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
    // The start's clock stands still: a start that waited for the picture would never end. Should
    // it wait, the clock is moved after 20 s so the test fails instead of hanging; a start that is
    // only slow on a loaded machine ends long before that.
    bool uhrBewegt = false;
    wxTimer rettung;
    rettung.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      uhrBewegt = true;
      Uhr_.TickWert += 3000;
    });
    rettung.StartOnce(20000);
    Starten();
    EXPECT_TRUE(WartenBis([this] { return Form->StartAktionErledigt(); }, 30000));
    rettung.Stop();
    EXPECT_FALSE(uhrBewegt);
    Warten(100);
    EXPECT_EQ(Startbilder(), 0);
    EXPECT_TRUE(Meldungen.Meldungen.empty());
    Form->Close(true);
    Warten(100);
    Form = nullptr;
    Start.reset();
  }
}
