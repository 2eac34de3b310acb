#pragma once
// Small tournaments for the schedule engine tests: teams with names that are never alike, halls,
// and a schedule with the settings of one or both categories.
#include <string>
#include <vector>

#include "model/DatenC.h"

struct TTestTurnier {
  TMannschaften Mannschaften;
  THallen Hallen;
  TSpielplan Plan;
  int32_t NaechsteId = 0;

  // Adds n teams of a category to a group; returns their ids in name order. Names are distinct
  // words without a trailing designator, so no two teams are alike.
  std::vector<int32_t> Teams(int n, bool damenS, int gruppe = 1, int gaeste = 0) {
    static const char* const worte[] = {"Adler", "Biber", "Condor", "Dachs", "Elch", "Falke", "Gemse", "Habicht",
                                        "Iltis", "Jaguar", "Kranich", "Luchs", "Marder", "Nerz", "Otter", "Puma",
                                        "Quokka", "Rabe", "Specht", "Tiger"};
    std::vector<int32_t> ids;
    for (int i = 0; i < n; ++i) {
      TMannschaftRec m;
      m.Id = NaechsteId++;
      m.Name = std::string(damenS ? "D " : "H ") + "G" + std::to_string(gruppe) + " " + worte[i % 20] +
               (i >= 20 ? "x" + std::to_string(i) : std::string());
      m.DamenS = damenS;
      m.Gruppe = gruppe;
      m.GastS = i < gaeste;
      m.Verein.clear();
      Mannschaften.Add(m);
      ids.push_back(m.Id);
    }
    return ids;
  }

  int32_t Halle(THalleVerwendet v, THalleFinale f = hfKein) {
    THalleRec h;
    h.Id = Hallen.Count() + 10;
    h.Name = "Halle " + std::to_string(h.Id);
    h.Verwendet = v;
    h.Finale = f;
    Hallen.Add(h);
    return h.Id;
  }

  TEinstellungen& E(bool damenS) { return Plan.PlanEinstellungen[damenS ? 1 : 0]; }
  // Both the current and the planned settings (normalising copies planned values from current ones).
  void Setzen(bool damenS, const TEinstellungen& e) {
    Plan.AktEinstellungen[damenS ? 1 : 0] = e;
    Plan.PlanEinstellungen[damenS ? 1 : 0] = e;
  }

  bool Erstellen(int kategorie = -1, bool meldungenS = false) {
    return Plan.ErstellenOk(Mannschaften, Hallen, kategorie, meldungenS);
  }
};

// Minutes since 00:00 of day 1 of a schedule time.
inline int64_t Min(TDateTime t) { return MinutenAusZeit(t); }
// hh:mm on a day (from 1) in minutes.
inline int64_t Uhr(int h, int m, int tag = 1) { return (tag - 1) * 1440LL + h * 60 + m; }
inline TDateTime Zeitpunkt(int h, int m) { return (h * 60 + m) / 1440.0; }
