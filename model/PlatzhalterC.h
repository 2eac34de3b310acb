#pragma once
// Placeholder team ids: a side of a match that stands for a team not yet known (a place of the
// preliminary or intermediate round or of a group, the winner or loser of a semi-final).
// id = -(1000000 + women x 100000 + kind x 1000 + value); -999999..-1 means no team.
#include <cstdint>

constexpr int32_t PlatzhalterBasis = -1000000;

// Kinds in use.
enum : int {
  phVorrundePlatz = 1,
  phZwischenrundePlatz = 2,
  phGruppenPlatz = 3,
  phHalbfinalSieger = 4,
  phHalbfinalVerlierer = 5
};

// True for an id of -1000000 or below.
inline bool IstPlatzhalter(int64_t id) { return id <= PlatzhalterBasis; }
// True for a real team id (0 or more).
inline bool IstMannschaftsId(int64_t id) { return id >= 0; }

// The placeholder id of a category (0 men, 1 women; only its low seven bits count), a kind and a
// value. Computed in 64 bits; a result below the Integer range saturates at its lowest value.
int32_t PlatzhalterIdBilden(int kategorie, int art, int wert);
// Value of a group place: group x 100 + place.
int PlatzhalterWert(int gruppe, int platz);
// Splits an id into category flag, kind and value (all zero for an id above -1000000). The result
// is the kind, or the id itself for an id above -1000000.
int PlatzhalterIdZerlegen(int32_t id, bool& damenS, int& art, int& wert);
// Two sides are the same team when equal and not in -999999..-1.
bool GleicheSeite(int64_t a, int64_t b);
