// The player dialog driven by keyboard alone.
#include <gtest/gtest.h>

#include "setup/ui/SpielerErstellenForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

// One run through the checks made on OK: the last name is required, the number must be unique
// among the other players, and the additional data are tidied on the way out.
TEST(SpielerErstellenForm, PflichtfelderNummerUndZusatzdaten) {
  TFakeMeldungen meldungen;
  TSpielerErstellenForm dlg(nullptr);
  TSpielerRec anderer;
  // Ids 3 and 8 differ, so this is another player and its number counts as taken. "a7" collides
  // with "A7", so the comparison ignores case.
  anderer.Id = 3;
  anderer.Nummer = "A7";
  dlg.SpielerListe = {anderer};
  dlg.Spieler.Id = 8;
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_EQ(wxWindow::FindFocus(), dlg.Edit(1));
    Tippen("Anna");
    Taste(WXK_RETURN);  // last name empty: beep, focus there
    EXPECT_EQ(wxWindow::FindFocus(), dlg.Edit(2));
    EXPECT_TRUE(dlg.IsShown());
    Tippen("Berger");
    Taste(WXK_TAB);
    Tippen("   ");
    EXPECT_FALSE(dlg.OkButton()->IsEnabled());
    // Replaces the blanks; typing on would leave them in front of the number.
    Taste('A', wxMOD_CONTROL);
    Tippen("a7");
    Taste(WXK_RETURN);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Die Nummer bzw. das Kürzel \"a7\" existiert bereits!");
    EXPECT_EQ(wxWindow::FindFocus(), dlg.Edit(3));
    Tippen("ABCDEF");  // the whole number was selected; a sixth character cannot be typed
    EXPECT_EQ(dlg.Edit(3)->GetValue(), "ABCDE");
    Taste('D', wxMOD_ALT);  // the label of the additional data
    EXPECT_EQ(wxWindow::FindFocus(), dlg.Edit(4));
    Tippen("  erste Zeile");
    Taste(WXK_RETURN);  // a new line in the memo
    Tippen("zweite  ");
    Taste(WXK_RETURN);
    EXPECT_TRUE(dlg.IsShown());
    // Return only adds lines while the memo has the focus, so OK is reached by its access key.
    Taste('K', wxMOD_ALT);
  });
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  const TSpielerRec s = dlg.GetDaten();
  EXPECT_EQ(s.Id, 8);
  EXPECT_EQ(s.Vorname, "Anna");
  EXPECT_EQ(s.Nachname, "Berger");
  EXPECT_EQ(s.Nummer, "ABCDE");
  // The outer blanks and the last Return are gone, and the inner line break is stored as CR LF.
  EXPECT_EQ(s.Daten, "erste Zeile\r\nzweite");
}

TEST(SpielerErstellenForm, EscapeImMemoBrichtAb) {
  TSpielerErstellenForm dlg(nullptr);
  dlg.Spieler.Daten = "Zeile 1\r\nZeile 2";
  BeimNaechstenDialog([&](wxDialog*) {
    Taste('D', wxMOD_ALT);
    // The control holds LF where the record holds CR LF.
    EXPECT_EQ(dlg.Edit(4)->GetValue(), "Zeile 1\nZeile 2");
    Taste(WXK_ESCAPE);
  });
  EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
}
