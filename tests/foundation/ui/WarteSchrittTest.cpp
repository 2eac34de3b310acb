#include <gtest/gtest.h>
#include <wx/wx.h>

#include "foundation/Plattform.h"
#include "foundation/ui/WarteSchritt.h"
#include "tests/fenster/FensterTest.h"

// While a started program runs, the window keeps handling its events.
TEST(WarteSchritt, FensterBleibtBeimWartenBedienbar) {
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Warten");
  fenstertest::ZeigenUndAktivieren(rahmen);
  int ereignisse = 0;
  rahmen->CallAfter([&] { ++ereignisse; });
  int rc = 0;
  EXPECT_TRUE(StartProgramAndWait("", rc, "/bin/sleep", {"0.3"}, "", true, 5000, FensterWarteSchritt()));
  EXPECT_EQ(ereignisse, 1);
  rahmen->Destroy();
  fenstertest::Warten();
}
