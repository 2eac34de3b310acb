#include "tests/fakes/TempOrdner.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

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

namespace {
// Names are UTF-8 on every platform (a plain std::string would be read in the ANSI code page on Windows).
std::filesystem::path Utf8Pfad(const std::string& s) { return std::filesystem::path(std::u8string(s.begin(), s.end())); }
std::string Utf8Text(const std::filesystem::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}
}  // namespace

std::string TTempOrdner::Datei(const std::string& name) const { return Utf8Text(FPfad / Utf8Pfad(name)); }

TTempOrdner::~TTempOrdner() {
  std::error_code ec;
  std::filesystem::permissions(FPfad, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(FPfad, ec);
}

std::string TTempOrdner::Schreiben(const std::string& name, const std::string& inhalt) const {
  const auto p = FPfad / Utf8Pfad(name);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream aus(p, std::ios::binary);
  aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
  return Utf8Text(p);
}

#ifdef _WIN32
std::string TTempOrdner::Lesen(const std::string& pfad) {
  // Another program that has just renamed a file into place (MoveFileEx) still holds it through the
  // handle it renamed with, which has delete access, until that handle is closed; an open that does
  // not share deletion, as the C library's is, is refused in that moment. This one shares all.
  const HANDLE h = CreateFileW(Utf8Pfad(pfad).wstring().c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return {};
  std::string inhalt;
  char puffer[65536];
  DWORD gelesen = 0;
  while (ReadFile(h, puffer, sizeof puffer, &gelesen, nullptr) && gelesen > 0) inhalt.append(puffer, gelesen);
  CloseHandle(h);
  return inhalt;
}
#else
std::string TTempOrdner::Lesen(const std::string& pfad) {
  std::ifstream ein(Utf8Pfad(pfad), std::ios::binary);
  std::ostringstream s;
  s << ein.rdbuf();
  return s.str();
}
#endif

bool VerknuepfungAnlegen(const std::string& ziel, const std::string& link) {
  std::error_code ec;
  const bool ordner = std::filesystem::is_directory(Utf8Pfad(ziel), ec);
#ifdef _WIN32
  DWORD flags = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE: no administrator needed in developer mode
  if (ordner) flags |= SYMBOLIC_LINK_FLAG_DIRECTORY;
  const std::wstring l = Utf8Pfad(link).wstring();
  if (!CreateSymbolicLinkW(l.c_str(), Utf8Pfad(ziel).wstring().c_str(), flags)) return false;
  const DWORD a = GetFileAttributesW(l.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT);
#else
  if (ordner) std::filesystem::create_directory_symlink(Utf8Pfad(ziel), Utf8Pfad(link), ec);
  else std::filesystem::create_symlink(Utf8Pfad(ziel), Utf8Pfad(link), ec);
  return !ec;
#endif
}
