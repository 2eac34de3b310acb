#pragma once
// New ids for teams, players and halls are never an id the tournament still holds or references,
// so a removed team's results can never pass to a new team.
#include <cstdint>
#include <vector>

class TDaten;
class TSpielplan;

class TBelegteIds {
 public:
  void Merken(int64_t id) {
    if (id >= 0) FIds.push_back(id);
  }
  // Smallest id >= 0 not remembered.
  int32_t KleinsteFreie();

 private:
  std::vector<int64_t> FIds;
};

// What a tournament and a schedule being edited apart from it (may be null) hold or reference.
void HallenIdsMerken(TBelegteIds& belegt, const TDaten& turnier, const TSpielplan* arbeitsplan);
void MannschaftsIdsMerken(TBelegteIds& belegt, const TDaten& turnier, const TSpielplan* arbeitsplan);
void SpielerIdsMerken(TBelegteIds& belegt, const TDaten& turnier, const TSpielplan* arbeitsplan);
