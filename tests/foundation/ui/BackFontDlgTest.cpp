// The font and colour dialog driven by keyboard: size, bold and colours change, OK returns them, and
// each field is spoken as it gets the focus.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <algorithm>

#include "foundation/AktSchriftC.h"
#include "foundation/ui/BasisBackFontDlg.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

const uint32_t kSchwarz = RgbZuFarbe({0, 0, 0});
const uint32_t kWeiss = RgbZuFarbe({255, 255, 255});

// Delivers the key events that reached the X server and lets the dialog react.
void Verarbeiten() { WartenBis([] { return false; }, 80); }

void Druecken(int code, int mod = wxMOD_NONE) {
  Taste(code, mod);
  Verarbeiten();
}

bool Gesagt(const TFakeSprecher& sprecher, const std::string& text) {
  const auto& g = sprecher.Gesprochen();
  return std::find(g.begin(), g.end(), text) != g.end();
}

}  // namespace

TEST(BackFontDlg, TastaturAendertGroesseFettUndFarben) {
  TFakeSprecher sprecher;
  TFakeMeldungen meldungen;
  TSchrift alt;
  alt.Name = "DejaVu Sans";
  alt.Groesse = 12;
  alt.Kursiv = true;
  alt.Farbe = kSchwarz;
  TBackFontDlg dlg(nullptr, kWeiss, alt, TolkInstanz());
  BeimNaechstenDialog([&](wxDialog*) {
    // The font list takes the focus a moment after the window opened.
    ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg.LvFonts; }));
    Verarbeiten();
    // The list's name and row, once per focus event (a loaded X server may deliver a second one).
    ASSERT_FALSE(sprecher.Gesprochen().empty());
    for (const auto& g : sprecher.Gesprochen()) EXPECT_EQ(g, "Schriftart: *DejaVu Sans");
    TSchrift jetzt;
    dlg.GetNewFont(jetzt);
    EXPECT_EQ(jetzt.Name, "DejaVu Sans");  // the face from the row's data, not its starred text
    Druecken(WXK_DOWN);
    Druecken(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), dlg.LeSize);
    EXPECT_EQ(sprecher.Gesprochen().back(), "Schriftgröße (5 bis 35): 12");
    Druecken('A', wxMOD_CONTROL);
    Tippen("4");
    Verarbeiten();
    EXPECT_FALSE(dlg.Btn1OK->IsEnabled());
    Druecken(WXK_BACK);
    Tippen("20");
    Verarbeiten();
    EXPECT_TRUE(dlg.Btn1OK->IsEnabled());
    Druecken(WXK_TAB);
    ASSERT_EQ(wxWindow::FindFocus(), dlg.CbBold);
    EXPECT_EQ(dlg.UpDown1->GetValue(), 20);
    Druecken(WXK_SPACE);
    Druecken(WXK_TAB);
    EXPECT_TRUE(Gesagt(sprecher, "Schriftfarbe: *Schwarz"));
    Druecken(WXK_DOWN);
    EXPECT_EQ(dlg.CoBoColors->GetSelection(), 1);
    Druecken(WXK_TAB);
    EXPECT_TRUE(Gesagt(sprecher, "Hintergrundfarbe: *Weiß (Hintergrund)"));
    Druecken(WXK_UP);
    EXPECT_EQ(dlg.CoBoBackColors->GetSelection(), 0);
    // The preview shows the choice.
    EXPECT_EQ(dlg.EditTest->GetBackgroundColour(), wxColour(0, 0, 0));
    EXPECT_TRUE(dlg.EditTest->GetFont().GetWeight() >= wxFONTWEIGHT_BOLD);
    Druecken('K', wxMOD_ALT);
  });
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  TSchrift neu;
  dlg.GetNewFont(neu);
  EXPECT_EQ(neu.Name, dlg.LvFonts->Text(dlg.LvFonts->Auswahl(), 0).utf8_string());
  EXPECT_NE(neu.Name, "DejaVu Sans");
  EXPECT_EQ(neu.Groesse, 20);
  EXPECT_TRUE(neu.Fett);
  EXPECT_FALSE(neu.Kursiv);
  EXPECT_EQ(neu.Farbe, kWeiss);
  EXPECT_EQ(dlg.NewBackColor(), kSchwarz);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST(BackFontDlg, GleicheFarbenFragenNach) {
  TFakeMeldungen meldungen;
  meldungen.MeldungAntworten = {TModalErgebnis::Nein, TModalErgebnis::Ja};
  TSchrift alt;
  alt.Farbe = kSchwarz;
  TBackFontDlg dlg(nullptr, kSchwarz, alt, nullptr);
  BeimNaechstenDialog([&](wxDialog* d) {
    WartenBis([&] { return wxWindow::FindFocus() == dlg.LvFonts; });
    Druecken('K', wxMOD_ALT);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Art, TMeldungArt::Frage);
    EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, TMeldungKnoepfe::JaNein);
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(wxWindow::FindFocus(), dlg.CoBoColors);
    Druecken('K', wxMOD_ALT);
  });
  EXPECT_EQ(dlg.ShowModal(), wxID_OK);
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[1].Text,
            "Schriftfarbe und Hintergrundfarbe sind identisch!\r\nSoll trotzdem fortgesetzt werden?");
}

TEST(BackFontDlg, FremdeSchriftUndFarbeOhneStern) {
  TSchrift alt;
  alt.Name = "Keine Solche Schrift";
  alt.Groesse = 50;
  alt.Farbe = SystemfarbeFensterText;  // from an older settings file: none of the 17
  TBackFontDlg dlg(nullptr, kWeiss, alt, nullptr);
  BeimNaechstenDialog([&](wxDialog* d) {
    WartenBis([&] { return wxWindow::FindFocus() == dlg.LvFonts; });
    EXPECT_EQ(dlg.LvFonts->Auswahl(), 0);
    for (int i = 0; i < dlg.LvFonts->Zeilenzahl(); ++i)
      EXPECT_FALSE(dlg.LvFonts->Text(i, 0).StartsWith("*"));
    EXPECT_EQ(dlg.CoBoColors->GetStringSelection(), "Schwarz");
    EXPECT_EQ(dlg.CoBoBackColors->GetStringSelection(), wxString::FromUTF8("*Weiß (Hintergrund)"));
    EXPECT_EQ(dlg.LeSize->GetValue(), "35");
    d->EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(dlg.ShowModal(), wxID_CANCEL);
  TSchrift neu;
  dlg.GetNewFont(neu);
  EXPECT_EQ(neu.Name, dlg.LvFonts->Text(0, 0).utf8_string());
  EXPECT_EQ(neu.Farbe, kSchwarz);
  EXPECT_EQ(neu.Groesse, 35);
}
