// The halls window driven by keyboard alone: four halls, a refused fifth, edit and remove.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "setup/ui/HalleErstellenForm.h"
#include "setup/ui/HallenForm.h"
#include "setup/ui/SetupUi.h"
#include "tests/fakes/Fakes.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

// Adds a hall through the add button and the hall dialog; name empty keeps the proposal.
void HalleHinzufuegen(wxTopLevelWindow* fenster, const std::string& name, std::string* titel = nullptr,
                      std::string* vorschlag = nullptr) {
  BeimNaechstenDialog([=](wxDialog* d) {
    if (titel) *titel = d->GetTitle().utf8_string();
    if (vorschlag) *vorschlag = static_cast<THalleErstellenForm*>(d)->NameEdit()->GetValue().utf8_string();
    if (!name.empty()) Tippen(name);
    Taste(WXK_RETURN);
  });
  Taste('H', wxMOD_ALT);
  Aktivieren(fenster);  // no window manager gives the focus back after the dialog
}

// A command started by Ctrl+letter opens its dialog while Ctrl is still held down; a hand lets go
// before typing into it.
void StrgLoslassen() {
  {
    wxUIActionSimulator s;
    s.KeyUp(WXK_CONTROL);
  }
  Warten(50);
}

}  // namespace

TEST(HallenForm, AlleSpaltenZentriert) {
  THallenForm fenster(nullptr);
  ASSERT_EQ(fenster.Liste()->Spaltenzahl(), 4);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(fenster.Liste()->SpaltenAusrichtung(s), TSpaltenAusrichtung::Mitte) << s;
}

TEST(HallenForm, VierHallenEineFuenfteBearbeitenUndEntfernen) {
  TFakeMeldungen meldungen;
  TDaten turnier;
  THallenForm fenster(nullptr);
  fenster.IdQuelleSetzen(&turnier, nullptr);
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_EQ(wxWindow::FindFocus(), fenster.Liste());
    EXPECT_FALSE(fenster.Menue()->IsEnabled(idListeBearbeiten));
    std::string titel, vorschlag;
    HalleHinzufuegen(&fenster, "", &titel, &vorschlag);
    EXPECT_EQ(vorschlag, "1");
    EXPECT_EQ(titel, "Halle 1 hinzufügen");
    HalleHinzufuegen(&fenster, "Mitte");
    HalleHinzufuegen(&fenster, "", &titel, &vorschlag);
    EXPECT_EQ(vorschlag, "3");
    EXPECT_EQ(titel, "Halle 3 hinzufügen");
    HalleHinzufuegen(&fenster, "Sued");
    EXPECT_EQ(fenster.Liste()->Zeilenzahl(), 4);
    EXPECT_EQ(fenster.Liste()->Auswahl(), 3);
    EXPECT_EQ(wxWindow::FindFocus(), fenster.Liste());
    // the fifth is refused
    const int dialoge = ModalDialogeGeoeffnet();
    Taste('H', wxMOD_ALT);
    EXPECT_EQ(ModalDialogeGeoeffnet(), dialoge);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Die maximale Hallenanzahl von 4 wurde erreicht!");
    // edit hall 2: Ctrl+B in the list; it keeps its place
    Taste(WXK_HOME);
    Taste(WXK_DOWN);
    BeimNaechstenDialog([&](wxDialog* d) {
      titel = d->GetTitle().utf8_string();
      StrgLoslassen();
      Taste(WXK_TAB);
      Taste(WXK_DOWN);
      Taste(WXK_DOWN);  // both categories
      Taste(WXK_RETURN);
    });
    Taste('B', wxMOD_CONTROL);
    Aktivieren(&fenster);
    EXPECT_EQ(titel, "Halle 2 bearbeiten");
    EXPECT_EQ(fenster.Liste()->Auswahl(), 1);
    EXPECT_EQ(fenster.Liste()->Text(1, 2), "Herren und Damen");
    // remove hall 2 after the question: the former hall 3 becomes number 2 and current
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    Taste(WXK_DELETE);
    ASSERT_EQ(meldungen.Fragen.size(), 1u);
    EXPECT_EQ(meldungen.Fragen[0], "Möchtest du die Halle \"Mitte\" wirklich entfernen?");
    EXPECT_EQ(fenster.Liste()->Zeilenzahl(), 3);
    EXPECT_EQ(fenster.Liste()->Auswahl(), 1);
    EXPECT_EQ(fenster.Liste()->Text(1, 0), "2");
    EXPECT_EQ(fenster.Liste()->Text(1, 1), "3");
    // after removing one, adding works again
    HalleHinzufuegen(&fenster, "Ost");
    Taste(WXK_ESCAPE);  // does not close the window
    EXPECT_TRUE(fenster.IsShown());
    Taste(WXK_RETURN);
    if (fenster.IsShown()) fenster.EndModal(wxID_ABORT);
  });
  ASSERT_EQ(fenster.ShowModal(), wxID_OK);
  ASSERT_EQ(fenster.Hallen.Count(), 4);
  EXPECT_EQ(fenster.Hallen.Get(0).Name, "1");
  EXPECT_EQ(fenster.Hallen.Get(1).Name, "3");
  EXPECT_EQ(fenster.Hallen.Get(2).Name, "Sued");
  EXPECT_EQ(fenster.Hallen.Get(3).Name, "Ost");
}

TEST(HallenForm, LetzteHalleEntfernenUndSchliessen) {
  TFakeMeldungen meldungen;
  THallenForm fenster(nullptr);
  THalleRec h;
  h.Id = 0;
  h.Name = "Einzige";
  fenster.Hallen.Add(h);
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_EQ(fenster.Liste()->Auswahl(), 0);
    meldungen.FrageAntworten = {TFrageErgebnis::Nein, TFrageErgebnis::Ja};
    Taste(WXK_DELETE);
    EXPECT_EQ(fenster.Liste()->Zeilenzahl(), 1);
    Taste(WXK_DELETE);
    EXPECT_EQ(fenster.Liste()->Zeilenzahl(), 0);
    EXPECT_EQ(fenster.Liste()->Auswahl(), -1);
    auto menue = fenster.Menue();
    EXPECT_TRUE(menue->IsEnabled(idListeHinzufuegen));
    EXPECT_FALSE(menue->IsEnabled(idListeBearbeiten));
    EXPECT_FALSE(menue->IsEnabled(idListeEntfernen));
    Taste('C', wxMOD_ALT);
  });
  EXPECT_EQ(fenster.ShowModal(), wxID_CANCEL);
}
