/*
 * Looks up a display name by ordinal; the five public functions pass their section, key prefix and
 * default table to one shared template.
 */
#include "model/ResConst.h"

#include "foundation/SpracheC.h"

namespace {
template <std::size_t N>
std::string TabellenText(const char* sektion, const char* schluessel, const std::array<const char*, N>& tabelle,
                         int index) {
  // N comes from the table passed in, so the bound follows the table: status 8 gives an empty
  // text, while round 6 asks for key cSpT2LvRunde.6 with the default Finale.
  if (index < 0 || index >= static_cast<int>(N)) return "";
  return SprachText(sektion, std::string(schluessel) + std::to_string(index), tabelle[index]);
}
}  // namespace

std::string RundenName(int runde) {
  return TabellenText(RundenNamenSektion, RundenNamenSchluessel, RundenNamen, runde);
}
std::string SpielStatusName(int status) {
  return TabellenText(SpielStatusNamenSektion, SpielStatusNamenSchluessel, SpielStatusNamen, status);
}
std::string KategorieName(bool damenS) {
  return TabellenText(KategorieNamenSektion, KategorieNamenSchluessel, KategorieNamen, damenS ? 1 : 0);
}
std::string HalleVerwendetName(int verwendet) {
  return TabellenText(HalleVerwendetSektion, HalleVerwendetSchluessel, HalleVerwendetNamen, verwendet);
}
std::string HalleFinaleName(int finale) {
  return TabellenText(HalleFinaleSektion, HalleFinaleSchluessel, HalleFinaleNamen, finale);
}
