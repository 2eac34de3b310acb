#pragma once
// The tournament the schedule window's catalogue entries start from: one hall and the teams
// "Team 1", "Team 2", ..., each made ready by the entry before it is added.
#include <functional>
#include <string>

#include "model/DatenC.h"

inline void KatalogTurnierAnlegen(TDaten& turnier, int mannschaften,
                                  const std::function<void(TMannschaftRec&, int)>& mannschaft = {}) {
  turnier.Clear();
  turnier.Name = "Katalogturnier";
  THalleRec h;
  h.Id = 0;
  h.Name = "Sporthalle";
  h.Verwendet = hvGemeinsam;
  turnier.Hallen.Add(h);
  for (int i = 0; i < mannschaften; ++i) {
    TMannschaftRec m;
    m.Id = i;
    m.Name = "Team " + std::to_string(i + 1);
    if (mannschaft) mannschaft(m, i);
    turnier.Mannschaften.Add(m);
  }
}
