// The schedule window opened on its scorer tab: two men's teams, one of them a guest, with scorers
// in their played matches.
#include "model/DatenC.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/a11y/FensterKatalog.h"
#include "tests/a11y/katalog/KatalogTurnier.h"

OV_FENSTER_KATALOG("SpielplanFormTorschuetzen") {
  static TDaten turnier;
  KatalogTurnierAnlegen(turnier, 2, [](TMannschaftRec& m, int i) {
    m.GastS = i == 1;
    for (int p = 0; p < 3; ++p) {
      TSpielerRec s;
      s.Id = i * 10 + p;
      s.Nummer = std::to_string(p + 1);
      s.Vorname = "Spieler";
      s.Nachname = std::to_string(i * 10 + p);
      m.Spieler.push_back(s);
    }
  });
  TSpielRec s;
  s.Id = s.SpielNr = 1;
  s.IdM1 = 0;
  s.IdM2 = 1;
  s.SpielStatus = ssGespielt;
  s.Tore[1] = 3;
  s.Tore[2] = 1;
  s.Spielertore[1] = {{0, 2, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}};
  s.Spielertore[2] = {{10, 1, 0, 0, 0, 0}};
  turnier.Spielplan.Add(s);
  auto* fenster = new TSpielplanForm(nullptr, turnier);
  fenster->Spielplan.Assign(turnier.Spielplan);
  fenster->StartSeite = 4;
  return fenster;
}
