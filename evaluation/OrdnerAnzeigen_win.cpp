#include "evaluation/OrdnerAnzeigen.h"

#include <windows.h>

#include <string>
#include <vector>

#include "foundation/Plattform.h"

bool DateiImOrdnerZeigen(const std::string& pfad) {
  const std::string ordner = OrdnerVonDatei(pfad);
  if (ordner.empty()) return false;
  if (const auto& ersatz = AussenProgrammErsatz()) return ersatz(ordner);
  wchar_t windows[MAX_PATH + 1] = {0};
  const UINT laenge = GetWindowsDirectoryW(windows, MAX_PATH);
  if (laenge == 0 || laenge > MAX_PATH) return false;
  std::string explorer;
  const int n = WideCharToMultiByte(CP_UTF8, 0, windows, static_cast<int>(laenge), nullptr, 0, nullptr, nullptr);
  explorer.resize(static_cast<std::size_t>(n));
  WideCharToMultiByte(CP_UTF8, 0, windows, static_cast<int>(laenge), explorer.data(), n, nullptr, nullptr);
  explorer = MitTrenner(explorer) + "explorer.exe";
  // "/select," and the path are separate arguments: the path is quoted as a whole where it needs
  // it, so no character in a file name can add an option of the explorer.
  return ProgrammStarten(explorer, {"/select,", pfad}, ordner);
}
