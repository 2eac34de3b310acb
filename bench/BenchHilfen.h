#pragma once
// What every benchmark program shares: the median time of repeated runs and a fixed random source,
// so each run of a benchmark measures the same tournament.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Dienste.h"
#include "model/DatenC.h"

// Median of the wall-clock times of laeufe calls of f, in milliseconds.
inline double MedianMs(int laeufe, const std::function<void()>& f) {
  std::vector<double> zeiten;
  for (int i = 0; i < laeufe; ++i) {
    const auto a = std::chrono::steady_clock::now();
    f();
    zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(zeiten.begin(), zeiten.end());
  return zeiten[zeiten.size() / 2];
}

// A linear congruential source: the same numbers on every run and platform.
class TBenchZufall : public IZufall {
 public:
  explicit TBenchZufall(uint64_t start = 12345) : FZustand(start) {}
  int Zufall(int n) override {
    FZustand = FZustand * 6364136223846793005ULL + 1442695040888963407ULL;
    return n < 1 ? 0 : static_cast<int>((FZustand >> 33) % static_cast<uint64_t>(n));
  }

 private:
  uint64_t FZustand;
};

// The largest tournament the limits allow, without a schedule: 18 men's and 18 women's teams in
// groups 1 and 2 (two alike pairs per category), four halls.
inline void GroessteTeamsUndHallen(TDaten& d) {
  d.Clear();
  static const char* const worte[] = {"Adler", "Biber",  "Condor", "Dachs",   "Elch",  "Falke",
                                      "Gemse", "Habicht", "Iltis", "Jaguar", "Kranich", "Luchs",
                                      "Marder", "Nerz",   "Otter", "Puma",   "Rabe",  "Specht"};
  int32_t id = 0;
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 18; ++i) {
      TMannschaftRec t;
      t.Id = id++;
      t.Name = std::string(k ? "Damen " : "Herren ") + worte[i];
      t.DamenS = k == 1;
      t.Gruppe = 1 + i % 2;
      t.Verein = i < 4 ? "Verein " + std::to_string(i % 2) : "";
      d.Mannschaften.Add(t);
    }
  d.Hallen.Add({0, "Nord", hvGemeinsam, hfGemeinsam});
  d.Hallen.Add({1, "Sued", hvGemeinsam, hfKein});
  d.Hallen.Add({2, "Ost", hvHerren, hfHerren});
  d.Hallen.Add({3, "West", hvDamen, hfDamen});
}

// Six players for every team, shirt numbers 1 to 6.
inline void SechsSpielerJeMannschaft(TDaten& d) {
  for (int i = 0; i < d.Mannschaften.Count(); ++i) {
    TMannschaftRec t = d.Mannschaften.Get(i);
    for (int s = 0; s < 6; ++s)
      t.Spieler.push_back({1000 + t.Id * 10 + s, "Vorname", "Nachname " + std::to_string(s), std::to_string(s + 1), ""});
    d.Mannschaften.Put(i, t);
  }
}

// A single round robin per category over nine days (153 matches each); false when it cannot be
// created.
inline bool EinfacheRundeNeunTage(TDaten& d) {
  d.Spielplan.TurniertageAnzahl = 9;
  for (int k = 0; k < 2; ++k) {
    TEinstellungen e;
    e.Spieltyp = stEinfach;
    e.GruppenS = e.ZwischenrundeS = false;
    e.Finaltyp = ftKein;
    d.Spielplan.AktEinstellungen[k] = d.Spielplan.PlanEinstellungen[k] = e;
  }
  return d.Spielplan.ErstellenOk(d.Mannschaften, d.Hallen, -1, false);
}
