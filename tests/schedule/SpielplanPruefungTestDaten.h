#pragma once
// Small tournaments for the schedule check: matches put in by hand at a minute of a day and in a
// hall, and the message lists read back as lines.
#include <string>
#include <vector>

#include "schedule/SpielplanPruefungC.h"
#include "tests/schedule/StrukturTestDaten.h"

struct TPruefTurnier : TStrukturTurnier {
  // A match at hh:mm of a day in a hall (the shared hall when halle is -1); its number is the next.
  TSpielRec SpielUm(int32_t m1, int32_t m2, int h, int min, int tag = 1, int32_t halle = -1,
                    TRundentyp runde = rtPunkterunde) {
    const int32_t vorher = HalleId;
    if (halle >= 0) HalleId = halle;
    TSpielRec s = Spiel(m1, m2, runde, h * 60 + min);
    HalleId = vorher;
    s.Zeit = (tag - 1) + (h * 60 + min) / 1440.0;
    Zurueck(s);
    return s;
  }
  TSpielplanPruefung Pruefung() const { return TSpielplanPruefung(Plan, Mannschaften, Hallen); }
};

// The numbered lines of a message list.
inline std::vector<std::string> MeldungsZeilen(const TPruefMeldungen& liste) {
  std::vector<std::string> z = ZeilenVon(liste.Text);
  if (!z.empty() && z.back().empty()) z.pop_back();
  return z;
}
