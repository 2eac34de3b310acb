#pragma once
// The user's font and colours as plain values, without any toolkit type. Colours are the platform's
// colour values: 0x00BBGGRR for a plain colour, 0xFF0000nn for system colour nn.
#include <cstdint>
#include <string>

struct TSchrift {
  std::string Name = "Arial";
  int Groesse = 12;  // points
  bool Fett = false;
  bool Kursiv = false;
  bool Unterstrichen = false;
  bool Durchgestrichen = false;
  uint32_t Farbe = 0xFF000008u;  // the system's window-text colour
  int Zeichensatz = 0;
  bool operator==(const TSchrift&) const = default;
};
