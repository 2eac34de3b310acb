#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "shell/AktualoStartC.h"
#include "tests/fakes/TempOrdner.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "foundation/WinText.h"
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
namespace {
// On Windows this test program stands in for the updater: a copy of it started with OV_AUFRUF_DATEI
// set writes its working folder, the number of its parameters and each parameter, one a line, to
// that file and ends before any test runs.
const bool kAufrufZeigen = [] {
  wchar_t ziel[MAX_PATH + 1] = {0};
  if (!GetEnvironmentVariableW(L"OV_AUFRUF_DATEI", ziel, MAX_PATH)) return false;
  int n = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &n);
  wchar_t ordner[MAX_PATH + 1] = {0};
  GetCurrentDirectoryW(MAX_PATH, ordner);
  std::string text = WinTextUtf8(ordner) + "\n" + std::to_string(n - 1) + "\n";
  for (int i = 1; i < n; ++i) text += WinTextUtf8(argv[i]) + "\n";
  const std::wstring temp = std::wstring(ziel) + L".tmp";
  const HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD geschrieben = 0;
  if (h != INVALID_HANDLE_VALUE) {
    WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &geschrieben, nullptr);
    CloseHandle(h);
    MoveFileExW(temp.c_str(), ziel, MOVEFILE_REPLACE_EXISTING);
  }
  ExitProcess(0);
}();
}  // namespace
#endif

TEST(AktualoStart, KonfigurationszeilenUndParameter) {
  TSchrift s;
  s.Name = "Verdana";
  s.Groesse = 14;
  s.Fett = true;
  s.Farbe = 255;
  const auto zeilen = AktualoKonfigZeilen("/opt/ordvane/Ordvane", s, 65535, "EN");
  ASSERT_EQ(zeilen.size(), 8u);
  EXPECT_EQ(zeilen[0], "Ordvane V1.0.0 (Beta 3)");
  EXPECT_EQ(zeilen[1], "Ordvane V1.0.0 (Beta 3)");
  EXPECT_EQ(zeilen[2], "/opt/ordvane/Ordvane");
  EXPECT_EQ(zeilen[3], "Ordvane");
  EXPECT_EQ(zeilen[4], "14 Verdana");
  EXPECT_EQ(zeilen[5], "1 255 65535");
  EXPECT_EQ(zeilen[6], "EN");
  EXPECT_EQ(zeilen[7], "/l:EN");
  EXPECT_EQ(AktualoParameter("EN"), (std::vector<std::string>{"Ordvane.cfg", "/l:en"}));
  const auto fr = AktualoKonfigZeilen("/p", TSchrift(), 0xFFFFFF, "fr");
  EXPECT_EQ(fr[5], "0 -16777208 16777215");
  EXPECT_EQ(fr[6], "DE");
  EXPECT_EQ(fr[7], "/l:fr");
  EXPECT_EQ(AktualoParameter("fr"), (std::vector<std::string>{"Ordvane.cfg", "/l:de"}));
}

TEST(AktualoStart, SchreibtDateiUndStartetMitParameterliste) {
  TTempOrdner tmp;
  const std::string programm = (tmp.Pfad() / "prog mit blank").string();
  const std::string ausgabe = tmp.Datei("aufruf.txt");
  std::string fehler;
  const std::string konfig = tmp.Schreiben("privat/Ordvane.cfg", "alt");
  fs::permissions(konfig, fs::perms::owner_read);  // a read-only leftover of an earlier run

  EXPECT_FALSE(UpdaterStarten(programm, programm + "/Ordvane", konfig, TSchrift(), 0xFFFFFF, "de", fehler));
  EXPECT_NE(fehler.find("Aktualo"), std::string::npos);
  EXPECT_EQ(TTempOrdner::Lesen(konfig), "alt");  // nothing written when the updater is missing

  // The updater in its place writes its working folder and its parameters.
#ifdef _WIN32
  fs::create_directories(programm);
  fs::copy_file(fs::u8path(ProgrammPfad()), fs::path(programm) / "Aktualo.exe");
  setenv("OV_AUFRUF_DATEI", ausgabe.c_str(), 1);
#else
  const std::string skript = tmp.Schreiben("prog mit blank/Aktualo",
      "#!/bin/sh\nprintf '%s\\n' \"$PWD\" \"$#\" \"$@\" > '" + ausgabe + ".tmp' && mv '" + ausgabe + ".tmp' '" + ausgabe + "'\n");
  fs::permissions(skript, fs::perms::owner_all);
#endif
  const bool gestartet = UpdaterStarten(programm, programm + "/Ordvane", konfig, TSchrift(), 0xFFFFFF, "EN", fehler);
  unsetenv("OV_AUFRUF_DATEI");
  ASSERT_TRUE(gestartet) << fehler;
  const std::string inhalt = TTempOrdner::Lesen(konfig);
  EXPECT_EQ(inhalt.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(inhalt.substr(3), "Ordvane V1.0.0 (Beta 3)\r\nOrdvane V1.0.0 (Beta 3)\r\n" + programm +
                                  "/Ordvane\r\nOrdvane\r\n12 Arial\r\n0 -16777208 16777215\r\nEN\r\n/l:EN\r\n");
  for (int i = 0; i < 1500 && !fs::exists(ausgabe); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(TTempOrdner::Lesen(ausgabe), programm + "\n2\nOrdvane.cfg\n/l:en\n");
}

#ifdef _WIN32
// The stand-in above renames its output into place; for a moment after the rename the handle it
// renamed with (delete access) is still open. Reading the output in that moment must see it whole.
TEST(AktualoStart, AusgabeLesbarWaehrendDerSchreiberSieNochUmbenennt) {
  TTempOrdner tmp;
  const std::string alt = tmp.Schreiben("aufruf.txt.tmp", "C:\\prog\n2\n");
  const std::string neu = tmp.Datei("aufruf.txt");
  const HANDLE h = CreateFileW(WinText(alt).c_str(), DELETE | SYNCHRONIZE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  struct {
    FILE_RENAME_INFO Info;
    wchar_t Rest[MAX_PATH];
  } umbenennen{};
  const std::wstring ziel = WinText(neu);
  umbenennen.Info.ReplaceIfExists = TRUE;
  umbenennen.Info.FileNameLength = static_cast<DWORD>(ziel.size() * sizeof(wchar_t));
  ziel.copy(umbenennen.Info.FileName, ziel.size());
  ASSERT_TRUE(SetFileInformationByHandle(h, FileRenameInfo, &umbenennen, sizeof umbenennen));
  EXPECT_EQ(TTempOrdner::Lesen(neu), "C:\\prog\n2\n");
  CloseHandle(h);
}
#endif
