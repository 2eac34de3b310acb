/*
 * Splits relative update paths at either slash and joins them to a folder's full path for
 * messages, with the same code on both systems.
 */
#include "updater/SichererOrdnerC.h"

#include "foundation/Plattform.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

std::vector<std::string> UpdatePfadTeile(const std::string& rel) {
  std::vector<std::string> teile;
  std::size_t start = 0;
  // "/a\b/" gives "a" and "b", as empty levels are dropped. After a final delimiter start equals
  // the length, and substr then yields an empty string.
  while (start <= rel.size()) {
    const std::size_t ende = rel.find_first_of("\\/", start);
    const std::string teil = rel.substr(start, ende == std::string::npos ? std::string::npos : ende - start);
    if (!teil.empty()) teile.push_back(teil);
    if (ende == std::string::npos) break;
    start = ende + 1;
  }
  return teile;
}

std::string UpdateOrdnerTeil(const std::string& rel) {
  const std::size_t p = rel.find_last_of("\\/");
  return p == std::string::npos ? std::string() : rel.substr(0, p);
}

std::string UpdateNamensTeil(const std::string& rel) {
  const std::size_t p = rel.find_last_of("\\/");
  return p == std::string::npos ? rel : rel.substr(p + 1);
}

std::string TSichererOrdner::Voll(const std::string& rel) const {
  std::string r = FPfad;
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  // FPfad already ends in a delimiter, so none goes before the first level.
  for (std::size_t i = 0; i < teile.size(); ++i) {
    if (i > 0) r += PfadTrenner();
    r += teile[i];
  }
  return r;
}

EUpdater VerknuepfungImPfad(const std::string& pfad) {
  return EUpdater(FormatFuerSprache("Der Pfad enthält eine Verknüpfung: \"%s\"", "The path contains a link: \"%s\"",
                                    {pfad}));
}
