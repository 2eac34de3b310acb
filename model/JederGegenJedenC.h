#pragma once
// Round-robin pairing: which teams meet, which side is named first and in what order the
// matches come, arranged so that a team's matches lie as evenly apart as possible. The result
// depends on the team count only, so it is computed once per count and kept.
#include <vector>

// One pairing: the positions (from 1) of the first- and the second-named team in the team list.
struct TJgjPaarung {
  int M1 = 0;
  int M2 = 0;
  bool operator==(const TJgjPaarung&) const = default;
};

// The whole outcome of the arrangement for one team count, with what the search went through.
struct TJgjErgebnis {
  std::vector<TJgjPaarung> Paarungen;
  int Versuch = 0;             // attempt that ended the search (0..6), -1 when the best list was taken
  int Durchgaenge = 0;         // passes made in that attempt (evaluations, also when n <= 3)
  bool PerfektS = false;       // ended by a perfect arrangement
  int BesteSpreizungKlein = 0; // spreads of the best arrangement seen
  int BesteSpreizungGross = 0;
};

// Runs the arrangement search for n teams (no cache).
TJgjErgebnis JederGegenJedenBerechnen(int n);

// The arranged pairing list for n teams; computed on first use per n and kept.
const std::vector<TJgjPaarung>& JederGegenJedenPaarungen(int n);
