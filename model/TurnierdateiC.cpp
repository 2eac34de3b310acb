// The tournament file: reader of every version and writer of the current one.
#include "model/DatenC.h"

bool TDaten::LoadFromFile(const std::string&, bool) {
  FLadeFehlerText.clear();
  return false;
}

bool TDaten::SaveToFile(const std::string&) {
  FSpeicherFehlerText.clear();
  return false;
}
