#include "tests/fakes/TempOrdner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

TTempOrdner::TTempOrdner() {
  std::string vorlage = (std::filesystem::temp_directory_path() / "ov-test-XXXXXX").string();
  if (!mkdtemp(vorlage.data())) throw std::runtime_error("mkdtemp");
  FPfad = vorlage;
}

TTempOrdner::~TTempOrdner() {
  std::error_code ec;
  std::filesystem::permissions(FPfad, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(FPfad, ec);
}

std::string TTempOrdner::Schreiben(const std::string& name, const std::string& inhalt) const {
  const auto p = FPfad / name;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream aus(p, std::ios::binary);
  aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  return p.string();
}

std::string TTempOrdner::Lesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}
