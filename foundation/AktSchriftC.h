#pragma once
// The user's font and background colour, program-wide. The main window sets them from the settings
// and after the font dialog; every window copies them into its controls when it applies its fonts
// and colours, and never keeps a reference.
#include <cstdint>

#include "foundation/Schrift.h"

TSchrift& AktFont();
uint32_t& AktBackColor();
// Back to the start values: "Arial", 12 points, window-text colour, no style; white background.
void AktSchriftZuruecksetzen();

// Colour values: 0x00BBGGRR is a plain colour, 0xFF0000nn the system colour with index nn.
struct TRgb {
  uint8_t Rot = 0, Gruen = 0, Blau = 0;
  bool operator==(const TRgb&) const = default;
};
constexpr uint32_t SystemfarbeFensterText = 0xFF000008u;
constexpr uint32_t SystemfarbeFenster = 0xFF000005u;
// True for a system colour value; index receives its number (0..255).
bool IstSystemfarbe(uint32_t wert, int& index);
// The plain colour of a value that is no system colour (other high bytes are ignored).
TRgb FarbeZuRgb(uint32_t wert);
uint32_t RgbZuFarbe(TRgb rgb);
