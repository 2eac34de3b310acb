#include "tests/fakes/TempOrdner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <random>

TTempOrdner::TTempOrdner() {
  // Windows has no mkdtemp: a random name, created only when it does not exist yet.
  static std::mt19937_64 zufall{std::random_device{}()};
  for (int versuch = 0; versuch < 100; ++versuch) {
    const auto p = std::filesystem::temp_directory_path() / ("ov-test-" + std::to_string(zufall() % 1000000000));
    std::error_code ec;
    if (std::filesystem::create_directory(p, ec)) {
      FPfad = p;
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}
#else
TTempOrdner::TTempOrdner() {
  std::string vorlage = (std::filesystem::temp_directory_path() / "ov-test-XXXXXX").string();
  if (!mkdtemp(vorlage.data())) throw std::runtime_error("mkdtemp");
  FPfad = vorlage;
}
#endif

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
