#include <gtest/gtest.h>
#include <wx/wx.h>

#include <string>
#include <vector>

#include "foundation/Plattform.h"
#include "foundation/ui/WarteSchritt.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"

namespace {

// A program that runs until the file "fertig" appears in its working folder (a few seconds at most).
struct TWarteProgramm {
  std::string Programm;
  std::vector<std::string> Parameter;
};

TWarteProgramm WartetAufDatei() {
#ifdef _WIN32
  return {std::string(std::getenv("SystemRoot") ? std::getenv("SystemRoot") : "C:\\windows") + "\\system32\\cmd.exe",
          {"/c", "(for /l %i in (1,1,10000) do @if exist fertig exit 0) & exit 1"}};
#else
  return {"/bin/sh", {"-c", "i=0; while [ ! -e fertig ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done; [ -e fertig ]"}};
#endif
}

}  // namespace

// While a started program runs, the window keeps handling its events: the program ends only once
// the window has handled one.
TEST(WarteSchritt, FensterBleibtBeimWartenBedienbar) {
  TTempOrdner ordner;
  auto* rahmen = new wxFrame(nullptr, wxID_ANY, "Warten");
  fenstertest::ZeigenUndAktivieren(rahmen);
  int ereignisse = 0;
  rahmen->CallAfter([&] {
    ++ereignisse;
    ordner.Schreiben("fertig", "");
  });
  const TWarteProgramm p = WartetAufDatei();
  int rc = -1;
  EXPECT_TRUE(StartProgramAndWait("", rc, p.Programm, p.Parameter, ordner.Pfad().string(), true, 10000,
                                  FensterWarteSchritt()));
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(ereignisse, 1);
  rahmen->Destroy();
  fenstertest::Warten();
}
