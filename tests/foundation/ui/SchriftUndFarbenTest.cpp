// Stored colour values and fonts on wx: plain colours, the system colours of older settings files,
// and the font's style bits both ways.
#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/wx.h>

#include "foundation/ui/SchriftUndFarben.h"

TEST(SchriftUndFarben, GespeicherteFarbenAlsWxFarben) {
  struct TFall {
    uint32_t wert;
    wxColour erwartet;
  };
  const TFall faelle[] = {
      {0x000000FFu, wxColour(255, 0, 0)},
      {0x00FF8000u, wxColour(0, 128, 255)},
      {0x12345678u, wxColour(0x78, 0x56, 0x34)},  // a high byte other than 0xFF is no system colour
      {SystemfarbeFensterText, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)},
      {SystemfarbeFenster, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)},
      {0xFF00000Fu, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)},
      {0xFF0000FFu, *wxBLACK},  // an index the platform does not know
  };
  for (const auto& f : faelle) EXPECT_EQ(FarbeZuWx(f.wert), f.erwartet) << std::hex << f.wert;
  EXPECT_EQ(WxZuFarbe(wxColour(1, 2, 3)), 0x00030201u);
  EXPECT_EQ(WxZuFarbe(wxColour()), 0u);
}

TEST(SchriftUndFarben, SchriftHinUndZurueck) {
  for (int stil = 0; stil < 16; ++stil) {
    TSchrift s;
    s.Name = "DejaVu Sans";
    s.Groesse = 14;
    s.Kursiv = stil & 1;
    s.Fett = stil & 2;
    s.Unterstrichen = stil & 4;
    s.Durchgestrichen = stil & 8;
    s.Zeichensatz = 2;
    const wxFont font = SchriftZuWx(s);
    ASSERT_TRUE(font.IsOk());
    TSchrift vorlage;
    vorlage.Zeichensatz = 2;
    const TSchrift zurueck = WxZuSchrift(font, 0x00112233u, vorlage);
    EXPECT_EQ(zurueck.Groesse, 14) << stil;
    EXPECT_EQ(zurueck.Kursiv, s.Kursiv) << stil;
    EXPECT_EQ(zurueck.Fett, s.Fett) << stil;
    EXPECT_EQ(zurueck.Unterstrichen, s.Unterstrichen) << stil;
    EXPECT_EQ(zurueck.Durchgestrichen, s.Durchgestrichen) << stil;
    EXPECT_EQ(zurueck.Farbe, 0x00112233u);
    EXPECT_EQ(zurueck.Zeichensatz, 2);
  }
  // A size of 0 from a damaged settings file still gives a usable font.
  TSchrift kaputt;
  kaputt.Groesse = 0;
  EXPECT_TRUE(SchriftZuWx(kaputt).IsOk());
}
