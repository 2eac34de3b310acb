// The schedule window on the largest tournament: 18 men's and 18 women's teams, four halls, nine
// days, a single round robin with semi-finals and finals (about 300 matches), every match with a
// result. Prints the median time from creating the window (schedule tab first) until its four hall
// lists are filled, of one refill of the hall lists, and of the first change to the standings tab
// (made when first shown). Needs a display (run it under xvfb-run).
#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/BenchHilfen.h"
#include "model/DatenC.h"
#include "schedule/ui/SpielplanForm.h"

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv) || !wxTheApp || !wxTheApp->CallOnInit()) {
    std::printf("SpielplanFenster: no display; run it under xvfb-run\n");
    return 0;
  }
  TBenchZufall zufall;
  ZufallsquelleSetzen(&zufall);
  TDaten d;
  GroessteTeamsUndHallen(d);
  TSpielplan& p = d.Spielplan;
  p.TurniertageAnzahl = 9;
  for (int k = 0; k < 2; ++k)
    for (auto* e : {&p.AktEinstellungen[k], &p.PlanEinstellungen[k]}) {
      e->Spieltyp = stEinfach;
      e->Finaltyp = ftHalbfinale;
      e->Zeit = 8.0 / 24;
      e->Ende = 18.0 / 24;
      e->Minuten = 20;
    }
  if (!p.ErstellenOk(d.Mannschaften, d.Hallen, -1, false)) {
    std::printf("SpielplanFenster: the schedule could not be created\n");
    return 1;
  }
  int gespielt = 0;
  for (int i = 0; i < p.Count(); ++i) {
    TSpielRec s = p.Get(i);
    s.SpielStatus = ssGespielt;
    s.Tore[1] = 1 + i % 3;
    s.Tore[2] = i % 2;
    s.BevorzugteMannschaft = s.Tore[1] == s.Tore[2] ? 1 : 0;
    p.Put(i, s);
    ++gespielt;
  }
  int zeilen = 0;
  const double erzeugen = MedianMs(9, [&] {
    auto* fenster = new TSpielplanForm(nullptr, d);
    fenster->Destroy();
    wxTheApp->ProcessPendingEvents();
  });
  const double oeffnen = MedianMs(9, [&] {
    auto* fenster = new TSpielplanForm(nullptr, d);
    fenster->Spielplan.Assign(d.Spielplan);
    fenster->StartSeite = 2;
    fenster->Show();
    zeilen = 0;
    for (int n = 1; n <= 4; ++n) zeilen += fenster->T2ListViewNr(n)->Zeilenzahl();
    fenster->Destroy();
    wxTheApp->ProcessPendingEvents();
  });
  std::vector<double> zuRangliste;
  for (int i = 0; i < 9; ++i) {
    auto* fenster = new TSpielplanForm(nullptr, d);
    fenster->Spielplan.Assign(d.Spielplan);
    fenster->StartSeite = 2;
    fenster->Show();
    wxTheApp->ProcessPendingEvents();
    zuRangliste.push_back(MedianMs(1, [&] { fenster->SeiteNrAktivieren(3); }));
    fenster->Destroy();
    wxTheApp->ProcessPendingEvents();
  }
  std::sort(zuRangliste.begin(), zuRangliste.end());
  auto* fenster = new TSpielplanForm(nullptr, d);
  fenster->Spielplan.Assign(d.Spielplan);
  fenster->StartSeite = 2;
  fenster->Show();
  const double neu = MedianMs(15, [&] { fenster->SetT2ListViews(-1, -1, -1); });
  fenster->Destroy();
  wxTheApp->ProcessPendingEvents();
  std::printf("SpielplanFenster: %d matches, %d played, %d rows on day 1\n", p.Count(), gespielt, zeilen);
  std::printf("  window created and shown with its four hall lists filled: %.1f ms (median of 9)\n", oeffnen);
  std::printf("  of which creating the window alone (standings and scorer tabs made later): %.1f ms\n", erzeugen);
  std::printf("  one refill of the four hall lists: %.1f ms (median of 15)\n", neu);
  std::printf("  first change to the standings tab (made and computed then): %.1f ms (median of 9)\n",
              zuRangliste[zuRangliste.size() / 2]);
  ZufallsquelleSetzen(nullptr);
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
