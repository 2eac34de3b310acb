#pragma once
// A fresh user for a real program start: settings, home and runtime folders inside the test's
// temporary folder, a settings file without introduction and update check, and an empty tournament.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/DatenC.h"
#include "tests/fakes/TempOrdner.h"

inline void StartUmgebungEinrichten(TTempOrdner& tmp, bool splashS) {
  setenv("APPDATA", tmp.Datei("app").c_str(), 1);
  setenv("HOME", tmp.Datei("heim").c_str(), 1);
  const std::string lauf = tmp.Datei("lauf");
  std::filesystem::create_directories(lauf);
  std::filesystem::permissions(lauf, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", lauf.c_str(), 1);
  tmp.Schreiben("app/Ordvane/Ordvane.ini", std::string("[Updater]\r\nCheckMode=3\r\n[Settings]\r\nShowIntroduction=0\r\n"
                                                       "ShowSplashScreen=") +
                                               (splashS ? "1" : "0") + "\r\n");
  TurnierDaten.Clear();
  TurnierDaten.SpeichernS = false;
}
