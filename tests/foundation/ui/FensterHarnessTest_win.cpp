// The window-test harness on Windows: a dialog of the system that a test reaches past the seams
// fails the test with its title and is closed, instead of waiting for a click that never comes.
#include <windows.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/fenster/FensterTest.h"

namespace {
int gAntwort = 0;
}  // namespace

TEST(FensterHarness, SystemdialogWirdGeschlossenUndScheitertMitSeinemTitel) {
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Harness");
  fenstertest::ZeigenUndAktivieren(rahmen);
  gAntwort = 0;
  EXPECT_NONFATAL_FAILURE(gAntwort = MessageBoxW(static_cast<HWND>(rahmen->GetHWND()), L"Weiter?",
                                                 L"Fremde Meldung", MB_YESNO | MB_ICONQUESTION),
                          "\"Fremde Meldung\"");
  EXPECT_NE(gAntwort, IDYES);
  EXPECT_NE(gAntwort, 0);
  // Without an owner, as a library might show it.
  gAntwort = 0;
  EXPECT_NONFATAL_FAILURE(gAntwort = MessageBoxW(nullptr, L"Fehler", L"Ohne Besitzer", MB_OK), "\"Ohne Besitzer\"");
  EXPECT_NE(gAntwort, 0);
  rahmen->Destroy();
  fenstertest::Warten();
}
