// Each file of the folder is held open without any sharing: writing it, replacing it or renaming
// another file over it fails with a sharing violation until the lock ends.
#include <windows.h>

#include <filesystem>
#include <vector>

#include "tests/fenster/Schreibsperre.h"

namespace fenstertest {

struct TSchreibsperre::TDaten {
  std::vector<HANDLE> Dateien;
};

TSchreibsperre::TSchreibsperre(const std::string& ordner) : F(std::make_unique<TDaten>()) {
  std::error_code ec;
  for (const auto& eintrag : std::filesystem::directory_iterator(ordner, ec)) {
    if (!eintrag.is_regular_file(ec)) continue;
    const HANDLE h = CreateFileW(eintrag.path().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h != INVALID_HANDLE_VALUE) F->Dateien.push_back(h);
  }
}

TSchreibsperre::~TSchreibsperre() {
  for (const HANDLE h : F->Dateien) CloseHandle(h);
}

}  // namespace fenstertest
