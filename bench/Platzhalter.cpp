// Placeholder resolution and the follow-up rounds check on the largest tournament: 18 men's and
// 18 women's teams, four halls, nine days, once as a single round robin with semi-finals (about 300
// matches) and once in two groups each with intermediate round, placement matches and semi-finals.
// Prints the median times of counting and of writing the replacements once the preliminary round is
// played, and of the follow-up check for a changed preliminary result on the fully played schedule.
#include <cstdio>
#include <string>

#include "bench/BenchHilfen.h"
#include "foundation/Dienste.h"
#include "model/DatenC.h"
#include "schedule/FolgerundenC.h"
#include "schedule/FrageDialogC.h"
#include "schedule/PlatzhalterAufloesungC.h"

namespace {

// Every question is answered "keep the follow-up rounds".
class TBehalten : public IFrageDialoge {
 public:
  TFrageAntwort Fragen(TMemoButtonDialogArt, const std::string&, const std::string&) override {
    ++Gefragt;
    return {faBehalten, false};
  }
  int Gefragt = 0;
};

void Turnier(TDaten& d, bool gruppenS) {
  GroessteTeamsUndHallen(d);
  TSpielplan& p = d.Spielplan;
  p.TurniertageAnzahl = 9;
  for (int k = 0; k < 2; ++k) {
    TEinstellungen e;
    e.Spieltyp = gruppenS ? stMeisterschaft : stEinfach;
    e.GruppenS = gruppenS;
    e.ZwischenrundeS = gruppenS;
    e.Finaltyp = ftHalbfinale;
    e.Minuten = 20;
    e.Zeit = 8 / 24.0;
    e.Ende = 18 / 24.0;
    p.AktEinstellungen[k] = e;
    p.PlanEinstellungen[k] = e;
  }
}

// Plays every open match of the rounds given whose two sides are teams; knock-out and placement
// matches get a winner.
int Spielen(TSpielplan& p, IZufall& z, bool nurVorrunde) {
  int n = 0;
  for (int i = 0; i < p.Count(); ++i) {
    TSpielRec s = p.Get(i);
    if (s.SpielStatus != ssOffen || s.IdM1 < 0 || s.IdM2 < 0) continue;
    if (nurVorrunde && s.Runde != rtGruppenspiele && s.Runde != rtPunkterunde) continue;
    s.SpielStatus = ssGespielt;
    s.Tore[1] = z.Zufall(6);
    s.Tore[2] = z.Zufall(6);
    if (s.Runde >= rtPlatzierung && s.Tore[1] == s.Tore[2]) ++s.Tore[1 + z.Zufall(2)];
    p.Put(i, s);
    ++n;
  }
  return n;
}

int MitErgebnis(const TSpielplan& p) {
  int n = 0;
  for (const auto& s : p.GetListe()) n += s.SpielStatus != ssOffen;
  return n;
}

}  // namespace

int main() {
  TBenchZufall zufall(4711);
  ZufallsquelleSetzen(&zufall);
  TBehalten behalten;
  FrageDialogeSetzen(&behalten);

  for (const bool gruppenS : {false, true}) {
    TDaten d;
    Turnier(d, gruppenS);
    if (!d.Spielplan.ErstellenOk(d.Mannschaften, d.Hallen, -1, false)) {
      std::printf("The tournament could not be generated.\n");
      continue;
    }
    Spielen(d.Spielplan, zufall, true);
    TSpielplan gruppenphase;
    gruppenphase.Assign(d.Spielplan);

    int gezaehlt = 0, geschrieben = 0;
    const double zaehlen = MedianMs(51, [&] {
      gezaehlt = PlatzhalterAktualisieren(d.Spielplan, d.Mannschaften, true, false);
    });
    TSpielplan arbeit;
    const double schreiben = MedianMs(51, [&] {
      arbeit.Assign(gruppenphase);
      geschrieben = PlatzhalterAktualisieren(arbeit, d.Mannschaften, false, false);
    });
    TSpielplan kopieren;
    const double nurKopie = MedianMs(51, [&] { kopieren.Assign(gruppenphase); });
    std::printf("%s: %d matches, %d with results after the preliminary round:\n",
                gruppenS ? "Groups, intermediate round, placement" : "Single round robin", gruppenphase.Count(),
                MitErgebnis(gruppenphase));
    std::printf("  %-42s %8.3f ms  (%d entries)\n", "placeholder resolution, counting only", zaehlen, gezaehlt);
    std::printf("  %-42s %8.3f ms  (%d entries; copy of the schedule %.3f ms included)\n",
                "placeholder resolution, writing", schreiben, geschrieben, nurKopie);

    // Play the tournament to its end, resolving after each round.
    for (int runde = 0; runde < 8; ++runde) {
      PlatzhalterAktualisieren(d.Spielplan, d.Mannschaften, false, false);
      Spielen(d.Spielplan, zufall, false);
    }
    int gruppenSpiel = -1;
    for (int i = 0; i < d.Spielplan.Count() && gruppenSpiel < 0; ++i)
      if (FolgerundenStufe(d.Spielplan.Get(i).Runde) == 1) gruppenSpiel = i;
    const TSpielRec alt = d.Spielplan.Get(gruppenSpiel);
    TSpielRec neu = alt;
    neu.Tore[1] += 1;
    bool weiter = false;
    behalten.Gefragt = 0;
    const double pruefen = MedianMs(201, [&] {
      weiter = FolgerundenNachfragen(d.Spielplan, d.Mannschaften, d.Hallen, alt, neu, false);
    });
    std::printf("%d matches, %d with results at the end:\n", d.Spielplan.Count(), MitErgebnis(d.Spielplan));
    std::printf("  %-42s %8.3f ms  (asked %d times, %s)\n", "follow-up check of a preliminary result", pruefen,
                behalten.Gefragt, weiter ? "kept" : "cancelled");
  }
  FrageDialogeSetzen(nullptr);
  ZufallsquelleSetzen(nullptr);
  return 0;
}
