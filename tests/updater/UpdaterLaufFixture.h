#pragma once
// A scripted updater run for the tests: an installation folder holding the updater, a private
// temporary folder, a log with fixed system queries and a window that records what it was told.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Plattform.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "updater/KonfigurationC.h"
#include "updater/LogC.h"
#include "updater/SystemAbfragenC.h"
#include "updater/UpdaterSpracheC.h"

class TTestAbfragen : public ISystemAbfragen {
 public:
  std::string Betriebssystem() override { return "Testsystem"; }
  bool System64Bit() override { return true; }
  std::string BenutzerName() override { return "anna"; }
  bool IstAdmin() override { return true; }
  std::string ComputerName() override { return "turnierpc"; }
  std::string ProgrammOrdner() override { return "/opt/ordvane/"; }
  std::string LaufwerkVon(const std::string&) override { return "/"; }
  bool Speicherplatz(const std::string&, int64_t& frei, int64_t& gesamt) override {
    frei = gesamt = 1 << 30;
    return true;
  }
  std::string DezimalTrenner() override { return ","; }
};

class TTestOberflaeche : public IUpdaterOberflaeche {
 public:
  void StatusSetzen(const std::string& text) override {
    Status = text;
    Verlauf.push_back(text);
  }
  std::string StatusTextHolen() override { return Status; }
  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe) override {
    Meldungen.push_back(text);
    Arten.push_back(art);
    return TModalErgebnis::Ok;
  }
  void NachrichtenVerarbeiten() override {
    ++Gepumpt;
    if (BeimPumpen) BeimPumpen();
  }
  void SchriftZuweisen(const TSchrift& schrift, uint32_t hintergrund) override {
    Schrift = schrift;
    Hintergrund = hintergrund;
    ++SchriftZugewiesen;
    if (BeiSchrift) BeiSchrift();
  }
  std::function<void()> BeiSchrift;
  std::function<void()> BeimPumpen;  // what the user does while the window handles its messages
  std::string Status;
  std::vector<std::string> Verlauf, Meldungen;
  std::vector<TMeldungArt> Arten;
  int Gepumpt = 0, SchriftZugewiesen = 0;
  TSchrift Schrift;
  uint32_t Hintergrund = 0;
};

// Every entry below a folder (hidden ones included): files by content, folders and links marked;
// empty when the folder does not exist.
inline std::map<std::string, std::string> Baum(const std::filesystem::path& wurzel) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> b;
  if (!fs::exists(wurzel)) return b;
  for (auto it = fs::recursive_directory_iterator(wurzel); it != fs::recursive_directory_iterator(); ++it) {
    const std::string rel = fs::relative(it->path(), wurzel).generic_string();
    if (it->is_symlink()) b[rel] = "<link>";
    else if (it->is_directory()) b[rel] = "<dir>";
    else b[rel] = TTempOrdner::Lesen(it->path().string());
  }
  return b;
}

// A path written with "/" between folders, with the platform's separator (what the updater builds).
inline std::string NativerPfad(std::string pfad) {
  for (char& c : pfad)
    if (c == '/') c = PfadTrenner();
  return pfad;
}

struct TSprachWahlLauf {
  explicit TSprachWahlLauf(uint8_t s) { SpracheSetzen(s); }
  ~TSprachWahlLauf() { SpracheSetzen(0); }
};

// tmp/inst/Aktualo (the updater) and tmp/inst/Ordvane (the main program), tmp/temp/ (private);
// Inst and Temp end with the platform's separator, as the updater's own folders do.
class TLaufUmgebung {
 public:
  explicit TLaufUmgebung(std::vector<std::string> parameter = {"Ordvane.cfg", "/l:de"}) : Uhr(46000.5, 1000) {
    std::filesystem::create_directories(Tmp.Pfad() / "inst");
    std::filesystem::create_directories(Tmp.Pfad() / "temp");
    Tmp.Schreiben("inst/Aktualo", "updater");
    Tmp.Schreiben("inst/Ordvane", "main program");
    Inst = Tmp.Datei("inst") + PfadTrenner();
    Temp = Tmp.Datei("temp") + PfadTrenner();
    Log = std::make_unique<TLog>(false, Temp, &Abfragen, &Uhr);
    Neu(std::move(parameter));
  }
  void Neu(std::vector<std::string> parameter) {
    Lauf = std::make_unique<TUpdaterLauf>(Fenster, *Log, std::move(parameter), Inst + "Aktualo", Temp);
    Lauf->Warten = [](int) {};
    Lauf->MutexTitel = "Ordvane Testlauf ohne Sperre";
  }
  // The four lines the main program writes first (lines 5 to 8 follow when given).
  std::string Konfig(const std::vector<std::string>& zeilen) const {
    std::string t;
    for (const auto& z : zeilen) t += z + "\r\n";
    Tmp.Schreiben("temp/Ordvane.cfg", t);
    return Temp + "Ordvane.cfg";
  }
  std::vector<std::string> LogZeilen() const { return Log->Zeilen(); }
  bool LogEnthaelt(const std::string& teil) const {
    for (const auto& z : Log->Zeilen())
      if (z.find(teil) != std::string::npos) return true;
    return false;
  }

  TTempOrdner Tmp;
  TTestAbfragen Abfragen;
  TFesteUhr Uhr;
  TTestOberflaeche Fenster;
  std::string Inst, Temp;
  std::unique_ptr<TLog> Log;
  std::unique_ptr<TUpdaterLauf> Lauf;
};
