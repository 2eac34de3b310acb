// Fuzz target of the tournament-file reader (libFuzzer). Any input must give a result and, on
// failure, a reason; whatever loads must save, and the saved file must read back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/NamenVergleich.h"
#include "model/TurnierdateiC.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool bereit = [] {
    VergleichsLocaleSetzen("de_DE");
    return true;
  }();
  (void)bereit;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TDaten d;
  std::string fehler;
  if (!TurnierdateiLesen(bytes, d, fehler)) {
    if (fehler.empty()) std::abort();
    return 0;
  }
  std::string bild, bild2;
  if (!TurnierdateiErzeugen(d, bild, fehler)) std::abort();
  TDaten e;
  if (!TurnierdateiLesen(bild, e, fehler)) std::abort();
  if (!TurnierdateiErzeugen(e, bild2, fehler) || bild != bild2) std::abort();
  return 0;
}
