// Schedule engine entry points. The generation itself is not built yet: ErstellenOk reports
// failure and builds nothing.
#include "model/SpielplanErstellenC.h"

bool TSpielplan::ErstellenOk(int kategorie, bool meldungenS) {
  return ErstellenOk(TurnierDaten.Mannschaften, TurnierDaten.Hallen, kategorie, meldungenS);
}

bool TSpielplan::ErstellenOk(const TMannschaften&, const THallen&, int, bool) { return false; }

TSpieleListe TSpielplan::CreateJederGegenJeden(const TMannschaftenListe&) const { return {}; }

bool SpielKategorie(const TSpielRec& spiel) { return SpielKategorie(spiel, TurnierDaten.Mannschaften); }

bool SpielKategorie(const TSpielRec& spiel, const TMannschaften& mannschaften) {
  TMannschaftRec m;
  if (mannschaften.FindMannschaft(spiel.IdM1, m)) return m.DamenS;
  if (mannschaften.FindMannschaft(spiel.IdM2, m)) return m.DamenS;
  bool damenS;
  int art, wert;
  for (int32_t seite : {spiel.IdM1, spiel.IdM2})
    if (IstPlatzhalter(seite)) {
      PlatzhalterIdZerlegen(seite, damenS, art, wert);
      return damenS;
    }
  return false;
}

bool HalleFuerKategorie(const THalleRec& halle, bool damenS) {
  return halle.Verwendet == hvGemeinsam || halle.Verwendet == (damenS ? hvDamen : hvHerren);
}

bool HalleFuerFinale(const THalleRec& halle, bool damenS) {
  return halle.Finale == hfGemeinsam || halle.Finale == (damenS ? hfDamen : hfHerren);
}

bool HalleNurFinaleKategorie(const THalleRec& halle, bool damenS) {
  return halle.Finale == (damenS ? hfDamen : hfHerren);
}

bool FinalhalleVorhanden(bool damenS) { return FinalhalleVorhanden(damenS, TurnierDaten.Hallen); }

bool FinalhalleVorhanden(bool damenS, const THallen& hallen) {
  for (const auto& h : hallen.GetListe())
    if (HalleFuerFinale(h, damenS)) return true;
  return false;
}

bool ExklusiveFinalhalleVorhanden(bool damenS) { return ExklusiveFinalhalleVorhanden(damenS, TurnierDaten.Hallen); }

bool ExklusiveFinalhalleVorhanden(bool damenS, const THallen& hallen) {
  for (const auto& h : hallen.GetListe())
    if (HalleNurFinaleKategorie(h, damenS)) return true;
  return false;
}

bool HallePasst(const THalleRec& halle, bool damenS, TRundentyp runde) {
  return HallePasst(halle, damenS, runde, TurnierDaten.Hallen);
}

bool HallePasst(const THalleRec& halle, bool damenS, TRundentyp runde, const THallen& hallen) {
  if (IstKoRunde(runde) && FinalhalleVorhanden(damenS, hallen)) return HalleFuerFinale(halle, damenS);
  return HalleFuerKategorie(halle, damenS);
}

bool IstKoRunde(TRundentyp runde) { return runde == rtHalbfinale || runde == rtFinale || runde == rtPlatz3; }

bool IstFinalspiel(TRundentyp runde) { return runde == rtFinale || runde == rtPlatz3; }

bool GemeinsameMannschaft(const TSpielRec& a, const TSpielRec& b) {
  return GleicheSeite(a.IdM1, b.IdM1) || GleicheSeite(a.IdM1, b.IdM2) || GleicheSeite(a.IdM2, b.IdM1) ||
         GleicheSeite(a.IdM2, b.IdM2);
}

TDateTime SpielDauer(bool damenS) { return SpielDauer(damenS, TurnierDaten.Spielplan); }

TDateTime SpielDauer(bool damenS, const TSpielplan& plan) {
  int minuten = plan.PlanEinstellungen[damenS].Minuten;
  if (minuten < 1) minuten = 20;
  if (minuten > 30) minuten = 30;
  return minuten / 1440.0;
}
