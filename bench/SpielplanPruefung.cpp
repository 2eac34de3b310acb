// The schedule check on the largest tournament: 18 men's and 18 women's teams with six players each,
// four halls, nine days, a single round robin per category (about 300 matches), every match played
// with scorer rows. Prints the median time of the full check, report text and summary included.
#include <cstdio>

#include "bench/BenchHilfen.h"
#include "model/DatenC.h"
#include "schedule/SpielplanPruefungC.h"

int main() {
  TBenchZufall zufall(1618);
  ZufallsquelleSetzen(&zufall);
  TDaten d;
  GroessteTeamsUndHallen(d);
  SechsSpielerJeMannschaft(d);
  if (!EinfacheRundeNeunTage(d)) {
    std::printf("the schedule could not be created\n");
    return 1;
  }
  for (int i = 0; i < d.Spielplan.Count(); ++i) {
    TSpielRec s = d.Spielplan.Get(i);
    s.SpielStatus = ssGespielt;
    for (int seite = 1; seite <= 2; ++seite) {
      const int32_t team = seite == 1 ? s.IdM1 : s.IdM2;
      // Every tenth match leaves its scorers out, so the scorer rule has examples to list.
      if (i % 10 == 0) {
        s.Tore[seite] = zufall.Zufall(4);
        continue;
      }
      for (int r = 0; r < 2; ++r) {
        const int tore = zufall.Zufall(3);
        s.Tore[seite] += tore;
        s.Spielertore[seite].push_back({1000 + team * 10 + r, tore, 0, 0, 0, 0});
      }
    }
    d.Spielplan.Put(i, s);
  }

  TSpielplanPruefungErgebnis e;
  const double ms = MedianMs(51, [&] { e = SpielplanPruefen(d.Spielplan, d.Mannschaften, d.Hallen); });
  std::printf("%d matches, %d teams, %d halls, %d days (median of 51 runs):\n", d.Spielplan.Count(),
              d.Mannschaften.Count(), d.Hallen.Count(), d.Spielplan.TurniertageAnzahl);
  std::printf("SpielplanPruefen: %.3f ms (%zu bytes of report; %d errors, %d warnings, %d notices)\n", ms,
              e.Bericht.size(), e.Fehler, e.Warnungen, e.Hinweise);
  std::printf("%s\n", e.Zusammenfassung.c_str());
  return 0;
}
