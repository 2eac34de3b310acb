// The schedule window opened on its schedule tab: four halls, six teams, a created schedule with
// some results, so that the hall lists and the tab's buttons are filled.
#include "model/DatenC.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("SpielplanFormSpielplan") {
  static TDaten turnier;
  turnier.Clear();
  turnier.Name = "Katalogturnier";
  const char* hallen[4] = {"Nord", "Ost & Turm", "S\xC3\xBC" "d", "West"};
  for (int i = 0; i < 4; ++i) turnier.Hallen.Add({i, hallen[i], hvGemeinsam, hfKein});
  for (int i = 0; i < 6; ++i) {
    TMannschaftRec m;
    m.Id = i;
    m.Name = "Team " + std::to_string(i + 1);
    turnier.Mannschaften.Add(m);
  }
  TSpielplan& plan = turnier.Spielplan;
  plan.ErstellenOk(turnier.Mannschaften, turnier.Hallen, -1, false);
  for (int i = 0; i < turnier.Spielplan.Count(); i += 3) {
    TSpielRec s = turnier.Spielplan.Get(i);
    s.SpielStatus = ssGespielt;
    s.Tore[1] = 2;
    s.Tore[2] = 1;
    turnier.Spielplan.Put(i, s);
  }
  auto* fenster = new TSpielplanForm(nullptr, turnier);
  fenster->Spielplan.Assign(turnier.Spielplan);
  fenster->StartSeite = 2;
  return fenster;
}
