// The hall dialog driven by keyboard alone.
#include <gtest/gtest.h>

#include "setup/ui/HalleErstellenForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

// Use and finals keep their defaults, men and none, from which the arrow keys in the first test
// count.
THalleRec Halle(int id, const std::string& name) {
  THalleRec h;
  h.Id = id;
  h.Name = name;
  return h;
}

}  // namespace

TEST(HalleErstellenForm, NameVerwendungUndFinaleMitDerTastatur) {
  TFakeMeldungen meldungen;
  THalleErstellenForm dlg(nullptr);
  dlg.HallenRef.Add(Halle(0, "Nordhalle"));
  dlg.Halle = Halle(1, "2");
  // Has to be set up before ShowModal, which returns only when the dialog has closed; the keys are
  // pressed while it is open.
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_EQ(wxWindow::FindFocus(), dlg.NameEdit());
    // the whole name is selected: typing replaces it
    Tippen("  nordhalle ");
    Taste(WXK_RETURN);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    // Names are compared trimmed and without regard to case, so "  nordhalle " collides with
    // "Nordhalle". The message quotes the typed name without its outer blanks.
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Der Hallenname \"nordhalle\" existiert bereits!");
    EXPECT_EQ(wxWindow::FindFocus(), dlg.NameEdit());
    // blanks only: OK disabled, Enter does nothing
    Tippen("   ");
    EXPECT_FALSE(dlg.OkButton()->IsEnabled());
    Taste(WXK_RETURN);
    EXPECT_TRUE(dlg.IsShown());
    // Selects the blanks left in the field so that the next name replaces them.
    Taste('A', wxMOD_CONTROL);
    Tippen(" Sporthalle ");
    Taste(WXK_TAB);          // use: men
    Taste(WXK_DOWN);         // women
    Taste(WXK_TAB);          // finals: none
    Taste(WXK_DOWN);
    Taste(WXK_DOWN);         // women's finals
    Taste(WXK_RETURN);
  });
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  // The dialog object outlives its modal loop, so the result can still be read here. The Id passes
  // through unchanged and the name arrives trimmed.
  const THalleRec h = dlg.GetDaten();
  EXPECT_EQ(h.Id, 1);
  EXPECT_EQ(h.Name, "Sporthalle");
  EXPECT_EQ(h.Verwendet, hvDamen);
  EXPECT_EQ(h.Finale, hfDamen);
}

TEST(HalleErstellenForm, EscapeBrichtAb) {
  THalleErstellenForm dlg(nullptr);
  dlg.Halle = Halle(0, "1");
  // A single Escape must end the dialog, with no confirmation in between.
  BeimNaechstenDialog([](wxDialog*) { Taste(WXK_ESCAPE); });
  EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
}
