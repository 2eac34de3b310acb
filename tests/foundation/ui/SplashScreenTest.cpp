// The start picture: a JPEG (or bitmap) gives a borderless window of its size in the middle of the
// screen; a damaged file closes the window at once without a message.
#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/wx.h>

#include "foundation/ui/BasisSplashScreen.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/Vorgelesen.h"

using namespace fenstertest;

namespace {

std::string BildSchreiben(const TTempOrdner& ordner, const std::string& name, wxBitmapType typ, int b, int h) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
  wxImage bild(b, h);
  bild.SetRGB(wxRect(0, 0, b, h), 20, 60, 160);
  const std::string pfad = ordner.Datei(name);
  EXPECT_TRUE(bild.SaveFile(wxString::FromUTF8(pfad), typ));
  return pfad;
}

}  // namespace

TEST(SplashScreen, JpegGibtRahmenlosesFensterSeinerGroesseInDerMitte) {
  TTempOrdner ordner;
  const std::string pfad = BildSchreiben(ordner, "Ordvane.ss", wxBITMAP_TYPE_JPEG, 600, 400);
  auto* splash = new TSplashScreenForm(nullptr, pfad, "Ordvane");
  splash->Show();
  Warten(100);
  EXPECT_TRUE(splash->IsShown());
  EXPECT_EQ(splash->GetClientSize(), wxSize(600, 400));
  EXPECT_EQ(splash->GetSize(), wxSize(600, 400));  // no border
  EXPECT_TRUE(splash->HasFlag(wxBORDER_NONE));
  EXPECT_EQ(splash->GetTitle(), "Ordvane");
  // The screen reader names the window after the program.
  EXPECT_EQ(VorgelesenerName(splash), "Ordvane");
  const wxRect bildschirm = wxDisplay(splash).GetGeometry();
  EXPECT_NEAR(splash->GetPosition().x, bildschirm.x + (bildschirm.width - 600) / 2, 1);
  EXPECT_NEAR(splash->GetPosition().y, bildschirm.y + (bildschirm.height - 400) / 2, 1);
  Warten(100);
  EXPECT_TRUE(splash->IsShown());  // a good picture stays until the program closes it
  splash->Destroy();
  Warten();
}

TEST(SplashScreen, BitmapWennKeinJpeg) {
  TTempOrdner ordner;
  const std::string pfad = BildSchreiben(ordner, "Ordvane.ss", wxBITMAP_TYPE_BMP, 120, 80);
  auto* splash = new TSplashScreenForm(nullptr, pfad, "Ordvane");
  splash->Show();
  Warten(50);
  EXPECT_EQ(splash->GetClientSize(), wxSize(120, 80));
  EXPECT_TRUE(splash->IsShown());
  splash->Destroy();
  Warten();
}

TEST(SplashScreen, KaputteOderFehlendeDateiSchliesstSofortOhneMeldung) {
  TTempOrdner ordner;
  TFakeMeldungen meldungen;
  for (const std::string& pfad : {ordner.Schreiben("kaputt.ss", std::string("\xFF\xD8\xFF\xE0 kein Bild", 14)),
                                  ordner.Schreiben("leer.ss", ""), ordner.Datei("fehlt.ss")}) {
    auto* splash = new TSplashScreenForm(nullptr, pfad, "Ordvane");
    splash->Show();
    EXPECT_TRUE(WartenBis([&] { return !splash->IsShown(); }, 1000)) << pfad;
    Warten(100);
    wxYield();
    EXPECT_FALSE(splash->IsShown()) << pfad;
    splash->Destroy();
    Warten();
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}
