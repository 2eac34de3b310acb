// The team dialog driven by keyboard alone.
#include <gtest/gtest.h>

#include "setup/ui/MannschaftErstellenForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

TEST(MannschaftErstellenForm, EingabeAuswahlAusDerListeUndGruppe) {
  TFakeMeldungen meldungen;
  TFakeSprecher sprecher(false);
  TMannschaftErstellenForm dlg(nullptr);
  dlg.Mannschaft.Id = 5;
  dlg.Mannschaft.Verein = " Alter Verein ";
  // Groups count from 1 but the selection from 0: the 3 is brought down to group 2, which is index
  // 1. Alt+1 later selects index 0, returned as group 1.
  dlg.Mannschaft.Gruppe = 3;  // opens with group 2
  // Box 2 is the club and box 3 the nation. A disabled box is not required for OK, yet its value
  // is still returned.
  dlg.BoxAktivieren(2, false);
  dlg.ListeSetzen(3, {"GER", "AUT"});
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_EQ(wxWindow::FindFocus(), dlg.Edit(1));
    EXPECT_EQ(dlg.GruppenWahl()->GetSelection(), 1);
    EXPECT_FALSE(dlg.OkButton()->IsEnabled());
    // Enter while OK is disabled says which field is missing; the dialog stays.
    Taste(WXK_RETURN);
    EXPECT_TRUE(dlg.IsShown());
    // Comparing the whole list also proves that nothing was spoken before this Enter; later checks
    // look only at the newest entry.
    EXPECT_EQ(sprecher.Gesprochen(), std::vector<std::string>{"Name fehlt."});
    Tippen("  Wien 1 ");
    EXPECT_FALSE(dlg.OkButton()->IsEnabled());  // the nation is in use and empty
    Taste(WXK_RETURN);
    EXPECT_TRUE(dlg.IsShown());
    EXPECT_EQ(sprecher.Gesprochen().back(), "Nation fehlt.");
    Taste('T', wxMOD_ALT);
    EXPECT_EQ(wxWindow::FindFocus(), dlg.Edit(3));
    Taste(WXK_TAB);
    EXPECT_EQ(wxWindow::FindFocus(), dlg.Liste(3));
    Taste(WXK_DOWN);
    // The choice in the list may reach the edit field only after further events, so the test waits
    // before comparing the two.
    EXPECT_TRUE(WartenBis([&] { return !dlg.Edit(3)->IsEmpty(); }));
    // Compares with the selected entry, not a fixed nation, so the test does not depend on the row
    // where Down lands.
    EXPECT_EQ(dlg.Edit(3)->GetValue(), dlg.Liste(3)->GetStringSelection());
    Taste('D', wxMOD_ALT);
    EXPECT_TRUE(dlg.DamenBox()->GetValue());
    Taste('1', wxMOD_ALT);
    EXPECT_EQ(dlg.GruppenWahl()->GetSelection(), 0);
    Taste(WXK_RETURN);
  });
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  const TMannschaftRec m = dlg.GetDaten();
  EXPECT_EQ(m.Id, 5);
  EXPECT_EQ(m.Name, "Wien 1");
  EXPECT_EQ(m.Verein, "Alter Verein");  // from the disabled box, trimmed
  EXPECT_FALSE(m.Nation.empty());
  EXPECT_TRUE(m.DamenS);
  EXPECT_FALSE(m.GastS);
  EXPECT_EQ(m.Gruppe, 1);
  // Missing fields were only spoken; none of them opened a message.
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST(MannschaftErstellenForm, VolleKategorieWirdAbgelehnt) {
  TFakeMeldungen meldungen;
  TMannschaften liste;
  // Fills the women's category to its limit with Ids 0 to 17. The new team has Id 18, so it is
  // none of these and would be the 19th.
  for (int i = 0; i < 18; ++i) {
    TMannschaftRec m;
    m.Id = i;
    m.Name = "D" + std::to_string(i);
    m.DamenS = true;
    liste.Add(m);
  }
  TMannschaftErstellenForm dlg(nullptr);
  dlg.Mannschaft.Id = 18;
  dlg.MannschaftenListe = &liste;
  // With club and nation switched off, the name alone is enough to enable OK, so the limit is the
  // only obstacle left.
  dlg.BoxAktivieren(2, false);
  dlg.BoxAktivieren(3, false);
  BeimNaechstenDialog([&](wxDialog*) {
    Tippen("Neu");
    Taste('D', wxMOD_ALT);
    Taste('K', wxMOD_ALT);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Für Damen sind höchstens 18 Mannschaften zulässig!");
    // The refusal puts the focus on the box that caused it, which is why Space can clear it
    // directly. The list holds no men's team, so the second OK passes.
    EXPECT_EQ(wxWindow::FindFocus(), dlg.DamenBox());
    Taste(WXK_SPACE);  // a men's team fits
    Taste('K', wxMOD_ALT);
  });
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_FALSE(dlg.GetDaten().DamenS);
}
