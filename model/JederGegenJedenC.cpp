#include "model/JederGegenJedenC.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

constexpr int kVersuche = 7;
constexpr int kDurchgaenge = 149;

struct TBewertung {
  bool PerfektS = false;
  int SpreizungKlein = 0;
  int SpreizungGross = 0;
};

// Limits for the spreads at which an attempt without a perfect arrangement is still accepted.
int GrenzeKlein(int n) { return 1 + (n >= 21) + (n >= 27) + (n >= 31); }
int GrenzeGross(int n) { return 2 + 2 * (n >= 16) + 2 * (n >= 18) + 2 * (n >= 29) + 2 * (n >= 31); }

bool Teilt(const TJgjPaarung& a, const TJgjPaarung& b) {
  return a.M1 == b.M1 || a.M1 == b.M2 || a.M2 == b.M1 || a.M2 == b.M2;
}

// Per team the smallest and largest gap (pairings between two of its pairings); 0 = not set.
TBewertung Bewerten(const std::vector<TJgjPaarung>& p, int n, std::vector<int>& klein, std::vector<int>& gross,
                    std::vector<int>& zaehler, std::vector<char>& gesehen) {
  klein.assign(n + 1, 0);
  gross.assign(n + 1, 0);
  zaehler.assign(n + 1, 0);
  gesehen.assign(n + 1, 0);
  // One walk over the list serves all teams at once: a pairing raises the count of every team
  // it does not hold, which is the same as counting per team.
  int gesamt = 0;  // pairings walked so far
  std::vector<int>& letzte = zaehler;  // position count at each team's last pairing
  for (const auto& q : p) {
    for (int t : {q.M1, q.M2}) {
      if (gesehen[t]) {
        const int g = gesamt - letzte[t] - 1;
        if (klein[t] == 0 || klein[t] > g) klein[t] = g;
        if (gross[t] == 0 || gross[t] < g) gross[t] = g;
      }
      gesehen[t] = 1;
      letzte[t] = gesamt;
    }
    ++gesamt;
  }
  TBewertung b;
  int minK = klein[1], maxK = klein[1], minG = gross[1], maxG = gross[1];
  for (int t = 2; t <= n; ++t) {
    minK = std::min(minK, klein[t]);
    maxK = std::max(maxK, klein[t]);
    minG = std::min(minG, gross[t]);
    maxG = std::max(maxG, gross[t]);
  }
  b.PerfektS = minK == maxK;
  b.SpreizungKlein = maxK - minK;
  b.SpreizungGross = maxG - minG;
  return b;
}

// One pass: every pairing from the second on that shares a team with one of the D pairings
// before it is swapped with the first later pairing free of those D; without one, the window
// shrinks until a partner is found or nothing is left to avoid.
void Durchgang(std::vector<TJgjPaarung>& p, int n, int w, std::vector<int>& marke) {
  const int anzahl = static_cast<int>(p.size());
  for (int i = 1; i < anzahl; ++i) {
    int d = w;
    // Marks of the teams in the d pairings before i (counted, as a team may appear twice).
    marke.assign(n + 1, 0);
    const int von = std::max(0, i - d);
    for (int k = von; k < i; ++k) {
      ++marke[p[k].M1];
      ++marke[p[k].M2];
    }
    if (!marke[p[i].M1] && !marke[p[i].M2]) continue;
    int untergrenze = von;  // first position still inside the window
    while (d > 0) {
      int gefunden = -1;
      for (int j = i + 1; j < anzahl; ++j) {
        if (!marke[p[j].M1] && !marke[p[j].M2]) {
          gefunden = j;
          break;
        }
      }
      if (gefunden >= 0) {
        std::swap(p[i], p[gefunden]);
        break;
      }
      --d;
      // The oldest pairing of the window drops out.
      if (i - d - 1 >= untergrenze) {
        const int k = i - d - 1;
        --marke[p[k].M1];
        --marke[p[k].M2];
        untergrenze = k + 1;
      }
    }
  }
}

}  // namespace

TJgjErgebnis JederGegenJedenBerechnen(int n) {
  TJgjErgebnis erg;
  if (n <= 1) return erg;

  std::vector<TJgjPaarung> p;
  p.reserve(static_cast<size_t>(n) * (n - 1) / 2);
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      p.push_back((j - i) % 2 == 1 ? TJgjPaarung{i, j} : TJgjPaarung{j, i});

  std::vector<TJgjPaarung> beste;
  bool besteDaS = false;
  int besteK = 0, besteG = 0;
  std::vector<int> klein, gross, zaehler, marke;
  std::vector<char> gesehen;

  for (int a = 0; a < kVersuche; ++a) {
    const int w = n / 2 + 1 + a;
    for (int durchgang = 1; durchgang <= kDurchgaenge; ++durchgang) {
      if (n > 3) Durchgang(p, n, w, marke);
      const TBewertung b = Bewerten(p, n, klein, gross, zaehler, gesehen);
      if (b.PerfektS || !besteDaS || b.SpreizungKlein < besteK ||
          (b.SpreizungKlein == besteK && b.SpreizungGross < besteG)) {
        beste = p;
        besteDaS = true;
        besteK = b.SpreizungKlein;
        besteG = b.SpreizungGross;
      }
      if (b.PerfektS) {
        erg.Paarungen = std::move(p);
        erg.Versuch = a;
        erg.Durchgaenge = durchgang;
        erg.PerfektS = true;
        erg.BesteSpreizungKlein = besteK;
        erg.BesteSpreizungGross = besteG;
        return erg;
      }
    }
    if (besteK <= GrenzeKlein(n) && besteG <= GrenzeGross(n)) {
      erg.Paarungen = std::move(p);
      erg.Versuch = a;
      erg.Durchgaenge = kDurchgaenge;
      erg.BesteSpreizungKlein = besteK;
      erg.BesteSpreizungGross = besteG;
      return erg;
    }
  }
  erg.Paarungen = std::move(beste);
  erg.Versuch = -1;
  erg.Durchgaenge = kDurchgaenge;
  erg.BesteSpreizungKlein = besteK;
  erg.BesteSpreizungGross = besteG;
  return erg;
}

const std::vector<TJgjPaarung>& JederGegenJedenPaarungen(int n) {
  static std::mutex sperre;
  static std::map<int, std::unique_ptr<const std::vector<TJgjPaarung>>> ablage;
  static const std::vector<TJgjPaarung> leer;
  if (n <= 1) return leer;
  std::lock_guard<std::mutex> lock(sperre);
  auto& eintrag = ablage[n];
  if (!eintrag) eintrag = std::make_unique<const std::vector<TJgjPaarung>>(JederGegenJedenBerechnen(n).Paarungen);
  return *eintrag;
}
