/*
 * Packs category, kind and value of a not yet known team into one negative id and takes such an id
 * apart again with the same factors, so both directions must change together.
 */
#include "model/PlatzhalterC.h"

#include <limits>

int32_t PlatzhalterIdBilden(int kategorie, int art, int wert) {
  const int64_t betrag = 1000000 + static_cast<int64_t>(kategorie & 0x7F) * 100000 + static_cast<int64_t>(art) * 1000 +
                         static_cast<int64_t>(wert);
  const int64_t id = -betrag;
  if (id < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  // A negative kind or value could land above the placeholder range; keep the result a placeholder.
  if (id > PlatzhalterBasis) return PlatzhalterBasis;
  return static_cast<int32_t>(id);
}

int PlatzhalterWert(int gruppe, int platz) { return gruppe * 100 + platz; }

int PlatzhalterIdZerlegen(int32_t id, bool& damenS, int& art, int& wert) {
  damenS = false;
  art = 0;
  wert = 0;
  if (id > PlatzhalterBasis) return id;
  // Women's group place 102 has the id -1103102: x starts at 103102, loses 100000 for the women's
  // flag, and 3102 splits into kind 3 and value 102.
  int64_t x = -static_cast<int64_t>(id) - 1000000;
  if (x >= 100000) {
    damenS = true;
    x -= 100000;
  }
  art = static_cast<int>(x / 1000);
  wert = static_cast<int>(x % 1000);
  return art;
}

bool GleicheSeite(int64_t a, int64_t b) { return a == b && !(a >= -999999 && a <= -1); }
