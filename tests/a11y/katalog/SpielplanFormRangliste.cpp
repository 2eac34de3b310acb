// The schedule window opened on its standings tab, with a round robin of four teams and results.
#include "model/DatenC.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/a11y/FensterKatalog.h"
#include "tests/a11y/katalog/KatalogTurnier.h"

OV_FENSTER_KATALOG("SpielplanFormRangliste") {
  static TDaten turnier;
  KatalogTurnierAnlegen(turnier, 4);
  turnier.Spielplan.ErstellenOk(turnier.Mannschaften, turnier.Hallen, -1, false);
  for (int i = 0; i < turnier.Spielplan.Count(); i += 2) {
    TSpielRec s = turnier.Spielplan.Get(i);
    s.SpielStatus = ssGespielt;
    s.Tore[1] = 2;
    s.Tore[2] = 1;
    turnier.Spielplan.Put(i, s);
  }
  auto* fenster = new TSpielplanForm(nullptr, turnier);
  fenster->Spielplan.Assign(turnier.Spielplan);
  fenster->StartSeite = 3;
  return fenster;
}
