// Final standings: winners of deciding matches, start places of placement matches, group tables,
// the places from finals, intermediate round and placement matches, the filling of the remaining
// places, semi-final place ranges and the championship evaluation without guests.
#include <algorithm>

#include "evaluation/RanglisteC.h"
#include "foundation/NamenVergleich.h"
#include "foundation/TauschSortieren.h"

// ---- Group tables ----------------------------------------------------------------------------

const TRangListe& TRanglistenBerechnung::GruppenTabelle(int32_t gruppe) {
  static const TRangListe leer;
  if (gruppe != 1 && gruppe != 2) return leer;
  const std::size_t g = static_cast<std::size_t>(gruppe - 1);
  if (!FGruppenTabelleS[g]) {
    FGruppenTabellen[g] = TabelleBerechnen(gruppe, nullptr);
    FGruppenTabelleS[g] = true;
  }
  return FGruppenTabellen[g];
}

int32_t TRanglistenBerechnung::GruppenRang(int32_t id, int32_t& gruppe) {
  gruppe = 0;
  const TMannschaftRec* m = TeamSuchen(id);
  if (!m || m->DamenS != FDamenS) return 0;
  gruppe = m->Gruppe;
  if (gruppe <= 0) return 0;
  const TRangListe& tabelle = GruppenTabelle(gruppe);
  for (std::size_t i = 0; i < tabelle.size(); ++i)
    if (tabelle[i].Id == id) return static_cast<int32_t>(i + 1);
  return 0;
}

// ---- Winner and loser; start places ----------------------------------------------------------

bool TRanglistenBerechnung::IstPlatzspiel(TRundentyp runde) const {
  return runde == rtPlatzierung || runde == rtFinale || runde == rtPlatz3;
}

bool TRanglistenBerechnung::IstEntscheidungsspiel(const TSpielRec& spiel) const {
  return IstPlatzspiel(spiel.Runde) && SpielDerKategorie(spiel);
}

bool TRanglistenBerechnung::SiegerVerliererWertung(const TSpielRec& s, const TRangSpielWertung& w, int32_t& sieger,
                                                   int32_t& verlierer) const {
  sieger = verlierer = -1;
  if (s.IdM1 < 0 || s.IdM2 < 0 || SpielMitAusgeschiedenem(s) || !w.GueltigS) return false;
  int siegerSeite = 0;
  if (w.Tore[1] != w.Tore[2])
    siegerSeite = w.Tore[1] > w.Tore[2] ? 1 : 2;
  else if (s.SpielStatus != ssBeideNichtAngetreten && (s.BevorzugteMannschaft == 1 || s.BevorzugteMannschaft == 2))
    siegerSeite = s.BevorzugteMannschaft;  // both teams absent leaves no winner, whatever side is stored
  if (siegerSeite == 0) return false;
  sieger = siegerSeite == 1 ? s.IdM1 : s.IdM2;
  verlierer = siegerSeite == 1 ? s.IdM2 : s.IdM1;
  return true;
}

bool TRanglistenBerechnung::SiegerVerlierer(int spielIndex, int32_t& sieger, int32_t& verlierer) const {
  return SiegerVerliererWertung(FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)],
                                SpielErgebnisWerten(spielIndex), sieger, verlierer);
}

bool TRanglistenBerechnung::SiegerVerlierer(const TSpielRec& spiel, int32_t& sieger, int32_t& verlierer) const {
  return SiegerVerliererWertung(spiel, SpielErgebnisWerten(spiel), sieger, verlierer);
}

void TRanglistenBerechnung::PlatzspielHinweise(int spielIndex) {
  const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)];
  if (!IstPlatzspiel(s.Runde) || s.IdM1 < 0 || s.IdM2 < 0 || SpielMitAusgeschiedenem(s)) return;
  const TRangSpielWertung w = SpielErgebnisWerten(spielIndex);
  if (!w.GueltigS) return;
  const int z1 = ZeilenIndex(s.IdM1), z2 = ZeilenIndex(s.IdM2);
  StatusHinweise(s.SpielStatus, z1, z2);
  // A placing match both teams missed decides nothing.
  if (s.SpielStatus == ssBeideNichtAngetreten) {
    HinweisAnZeile(z1, FCodeUnklar);
    HinweisAnZeile(z2, FCodeUnklar);
  }
  int32_t sieger = -1, verlierer = -1;
  if (w.Tore[1] == w.Tore[2] && SiegerVerliererWertung(s, w, sieger, verlierer)) {
    HinweisAnZeile(z1, FCodeFreiwurf);
    HinweisAnZeile(z2, FCodeFreiwurf);
  }
}

int TRanglistenBerechnung::PlatzierungsspielStartPlatz(int spielIndex) {
  const std::size_t i = static_cast<std::size_t>(spielIndex);
  if (FStartPlaetze.size() != FSpielplan.GetListe().size()) FStartPlaetze.assign(FSpielplan.GetListe().size(), 0);
  if (FStartPlaetze[i] != 0) return FStartPlaetze[i];
  const TSpielRec& s = FSpielplan.GetListe()[i];
  // The window knows places from 1 on; anything else is no answer.
  int start = FFenster ? std::max(FFenster->PlatzierungStartPlatz(s), 0) : 0;
  if (start == 0 && IstPlatzhalter(s.IdM1) && IstPlatzhalter(s.IdM2)) {
    bool d1 = false, d2 = false;
    int a1 = 0, w1 = 0, a2 = 0, w2 = 0;
    PlatzhalterIdZerlegen(s.IdM1, d1, a1, w1);
    PlatzhalterIdZerlegen(s.IdM2, d2, a2, w2);
    if (a1 == phGruppenPlatz && a2 == phGruppenPlatz && d1 == FDamenS && d2 == FDamenS && w1 % 100 >= 1 &&
        w1 % 100 == w2 % 100 && w1 / 100 != w2 / 100)
      start = 2 * (w1 % 100) - 1;
  }
  if (start == 0) {
    int32_t g1 = 0, g2 = 0;
    const int32_t r1 = GruppenRang(s.IdM1, g1);
    const int32_t r2 = GruppenRang(s.IdM2, g2);
    if (r1 >= 1 && r1 == r2 && g1 != g2) start = 2 * r1 - 1;
  }
  if (start == 0) start = 7;
  FStartPlaetze[i] = start;
  return start;
}

// ---- Places ----------------------------------------------------------------------------------

void TRanglistenBerechnung::PlatzGeben(int32_t id, int32_t platz, bool nurBesserS) {
  const int z = ZeilenIndex(id);
  if (z < 0) return;
  TRangRec& zeile = FZeilen[static_cast<std::size_t>(z)];
  if (!nurBesserS || zeile.Platz == 0 || zeile.Platz > platz) zeile.Platz = platz;
  zeile.FixiertS = true;
}

// Places both sides of a deciding match without a winner: by the leaving rule when exactly one
// side left (and the match is not one without scoring), else by the current order.
void TRanglistenBerechnung::PaarNachOrdnungPlatzieren(const TSpielRec& s, int32_t basis, bool ohneWertungS) {
  const int z1 = ZeilenIndex(s.IdM1), z2 = ZeilenIndex(s.IdM2);
  if (z1 < 0 || z2 < 0) return;
  bool ersteVorneS = z1 < z2;
  if (!ohneWertungS) {
    const bool weg1 = HatTurnierVerlassen(s.IdM1), weg2 = HatTurnierVerlassen(s.IdM2);
    if (weg1 != weg2) ersteVorneS = weg2;
  }
  TRangRec& oben = FZeilen[static_cast<std::size_t>(ersteVorneS ? z1 : z2)];
  TRangRec& unten = FZeilen[static_cast<std::size_t>(ersteVorneS ? z2 : z1)];
  oben.Platz = basis;
  unten.Platz = basis + 1;
  oben.FixiertS = unten.FixiertS = true;
  if (ohneWertungS) {
    HinweisCodeHinzufuegen(oben.Hinweis, FCodeOhneWertung);
    HinweisCodeHinzufuegen(unten.Hinweis, FCodeOhneWertung);
  }
}

int32_t TRanglistenBerechnung::NaechsterFreierPlatz(int32_t ab) const {
  int32_t p = std::max<int32_t>(ab, 1);
  for (;;) {
    const bool belegtS =
        std::any_of(FZeilen.begin(), FZeilen.end(), [p](const TRangRec& z) { return z.Platz == p; });
    if (!belegtS) return p;
    ++p;
  }
}

bool TRanglistenBerechnung::PlatzGeteilt(int oben, int unten) {
  const TRangRec& a = FZeilen[static_cast<std::size_t>(oben)];
  const TRangRec& b = FZeilen[static_cast<std::size_t>(unten)];
  return a.Punkte == b.Punkte && a.Diff == b.Diff && a.Tore == b.Tore && GespeicherteEntscheidung(a.Id, b.Id) == -1;
}

void TRanglistenBerechnung::EndstandBerechnen() {
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (TRangRec& z : FZeilen) {
    z.Platz = 0;
    z.FixiertS = z.AutomatischS = false;
  }
  std::vector<char> erledigtS(spiele.size(), 0);

  // Finals and third-place matches.
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if ((s.Runde != rtFinale && s.Runde != rtPlatz3) || !SpielDerKategorie(s)) continue;
    const int32_t basis = s.Runde == rtFinale ? 1 : 3;
    PlatzspielHinweise(static_cast<int>(i));
    int32_t sieger = -1, verlierer = -1;
    if (SiegerVerlierer(static_cast<int>(i), sieger, verlierer)) {
      PlatzGeben(sieger, basis, true);
      PlatzGeben(verlierer, basis + 1, true);
    } else if (s.SpielStatus == ssOhneWertung) {
      PaarNachOrdnungPlatzieren(s, basis, true);
    } else if (AusgeschiedenEntschieden(s)) {
      PaarNachOrdnungPlatzieren(s, basis, false);
    } else {
      ++FZaehler.OffeneEntscheidungsspiele;
    }
  }

  // Intermediate round: the best three of each group in the order of their intermediate table.
  if (RundeVorhanden(rtZwischenrunde)) {
    std::vector<int32_t> ids;
    for (int32_t g : {1, 2}) {
      const TRangListe& tabelle = GruppenTabelle(g);
      for (std::size_t k = 0; k < tabelle.size() && k < 3; ++k) ids.push_back(tabelle[k].Id);
    }
    if (!ids.empty()) {
      const TRangListe zr = TabelleBerechnen(awZwischenrunde, &ids);
      int32_t p = 1;
      for (const TRangRec& t : zr) {
        const int k = ZeilenIndex(t.Id);
        if (k < 0) continue;
        TRangRec& z = FZeilen[static_cast<std::size_t>(k)];
        z.Sp = t.Sp, z.S = t.S, z.U = t.U, z.N = t.N;
        z.Tore = t.Tore, z.Gegen = t.Gegen, z.Diff = t.Diff;
        z.Punkte = t.Punkte, z.Strafe = t.Strafe;
        z.AusgeschiedenS = t.AusgeschiedenS;
        z.Hinweis = t.Hinweis;
        if (z.Platz == 0) {
          p = NaechsterFreierPlatz(p);
          z.Platz = p++;
        }
      }
    }
  }

  // Placement matches: those without a winner at once, the decided ones from the smallest start.
  for (;;) {
    int gewaehlt = -1, gewaehltStart = 0;
    for (std::size_t i = 0; i < spiele.size(); ++i) {
      const TSpielRec& s = spiele[i];
      if (s.Runde != rtPlatzierung || erledigtS[i] || !SpielDerKategorie(s)) continue;
      const int index = static_cast<int>(i);
      PlatzspielHinweise(index);
      int32_t sieger = -1, verlierer = -1;
      const int start = PlatzierungsspielStartPlatz(index);
      if (!SiegerVerlierer(index, sieger, verlierer)) {
        erledigtS[i] = 1;
        if (s.SpielStatus == ssOhneWertung)
          PaarNachOrdnungPlatzieren(s, start, true);
        else if (AusgeschiedenEntschieden(s))
          PaarNachOrdnungPlatzieren(s, start, false);
        else
          ++FZaehler.OffeneEntscheidungsspiele;
        continue;
      }
      if (gewaehlt >= 0) {
        const TSpielRec& g = spiele[static_cast<std::size_t>(gewaehlt)];
        const bool besserS = start != gewaehltStart ? start < gewaehltStart
                             : s.SpielNr != g.SpielNr ? s.SpielNr < g.SpielNr
                                                      : s.Zeit < g.Zeit;
        if (!besserS) continue;
      }
      gewaehlt = index;
      gewaehltStart = start;
    }
    if (gewaehlt < 0) break;
    erledigtS[static_cast<std::size_t>(gewaehlt)] = 1;
    int32_t sieger = -1, verlierer = -1;
    SiegerVerlierer(gewaehlt, sieger, verlierer);
    PlatzGeben(sieger, gewaehltStart, false);
    PlatzGeben(verlierer, gewaehltStart + 1, false);
  }

  // Filling in the current order; neighbours ranked equal share a place.
  int32_t p = 1;
  for (std::size_t i = 0; i < FZeilen.size(); ++i) {
    TRangRec& z = FZeilen[i];
    if (z.Platz != 0) continue;
    const TRangRec* davor = i > 0 ? &FZeilen[i - 1] : nullptr;
    if (davor && davor->AutomatischS && davor->Platz > 0 && PlatzGeteilt(static_cast<int>(i - 1), static_cast<int>(i))) {
      z.Platz = davor->Platz;
    } else {
      p = NaechsterFreierPlatz(p);
      z.Platz = p;
    }
    z.AutomatischS = true;
    ++p;
  }
  // A place fixed by a deciding match is not shared with a filled row.
  for (std::size_t i = 0; i < FZeilen.size(); ++i) {
    if (!FZeilen[i].FixiertS || FZeilen[i].Platz <= 0) continue;
    for (std::size_t k = 0; k < FZeilen.size(); ++k)
      if (k != i && !FZeilen[k].FixiertS && FZeilen[k].Platz == FZeilen[i].Platz) {
        FZeilen[k].Platz = 0;
        FZeilen[k].AutomatischS = false;
      }
  }
  p = 1;
  for (TRangRec& z : FZeilen) {
    if (z.Platz != 0) continue;
    p = NaechsterFreierPlatz(p);
    z.Platz = p++;
    z.AutomatischS = true;
  }
  TauschSortieren(
      FZeilen,
      [](const TRangRec& x, const TRangRec& y) {
        if (x.Platz != y.Platz) return x.Platz < y.Platz;
        return ErsteOrdnungVor(x, y);
      },
      TTauschRegel::AusserFrueheresVor);
}

// ---- Semi-final place ranges -----------------------------------------------------------------

bool TRanglistenBerechnung::HatPlatzierungsentscheid(int32_t id) const {
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if ((s.IdM1 != id && s.IdM2 != id) || !IstEntscheidungsspiel(s)) continue;
    int32_t sieger = -1, verlierer = -1;
    if (SiegerVerlierer(static_cast<int>(i), sieger, verlierer) || AusgeschiedenEntschieden(s)) return true;
  }
  return false;
}

bool TRanglistenBerechnung::VorlaeufigerBereich(int32_t id, int32_t& von, int32_t& bis) const {
  von = bis = 0;
  if (FAuswertung != awEndstand || id < 0 || HatPlatzierungsentscheid(id)) return false;
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if (s.Runde != rtHalbfinale || (s.IdM1 != id && s.IdM2 != id) || !SpielDerKategorie(s)) continue;
    int32_t sieger = -1, verlierer = -1;
    if (!SiegerVerlierer(static_cast<int>(i), sieger, verlierer))
      von = 1, bis = 4;
    else if (sieger == id)
      von = 1, bis = 2;
    else
      von = 3, bis = 4;
    return true;
  }
  return false;
}

void TRanglistenBerechnung::NachBereichSortieren() {
  struct TEintrag {
    TRangRec Zeile;
    int32_t Von = 0;
    int32_t Bis = 0;
  };
  std::vector<TEintrag> eintraege;
  bool bereichS = false;
  for (const TRangRec& z : FZeilen) {
    TEintrag e{z, z.Platz, z.Platz};
    int32_t von = 0, bis = 0;
    if (VorlaeufigerBereich(z.Id, von, bis)) {
      e.Von = von, e.Bis = bis;
      bereichS = true;
    }
    eintraege.push_back(std::move(e));
  }
  if (!bereichS) return;
  TauschSortieren(
      eintraege,
      [](const TEintrag& x, const TEintrag& y) {
        if (x.Von != y.Von) return x.Von < y.Von;
        if (x.Bis != y.Bis) return x.Bis < y.Bis;
        return NamenVergleichen(x.Zeile.Name, y.Zeile.Name) < 0;
      },
      TTauschRegel::AusserFrueheresVor);
  for (std::size_t i = 0; i < eintraege.size(); ++i) FZeilen[i] = std::move(eintraege[i].Zeile);
}

// ---- Championship evaluation without guests --------------------------------------------------

void TRanglistenBerechnung::GaesteEntfernen() {
  TRangListe bleiben;
  for (TRangRec& z : FZeilen) {
    const TMannschaftRec* m = TeamSuchen(z.Id);
    if (m && !m->GastS) bleiben.push_back(std::move(z));
  }
  for (std::size_t i = 0; i < bleiben.size(); ++i) bleiben[i].Platz = static_cast<int32_t>(i + 1);
  FZeilen = std::move(bleiben);
}

void TRanglistenBerechnung::StatistikOhneGaeste() {
  struct TGemerkt {
    int32_t Platz;
    std::string Hinweis;
  };
  std::vector<TGemerkt> gemerkt;
  for (TRangRec& z : FZeilen) {
    gemerkt.push_back({z.Platz, z.Hinweis});
    z.Sp = z.S = z.U = z.N = 0;
    z.Tore = z.Gegen = z.Diff = 0;
    z.Punkte = z.Strafe = 0;
  }
  const int32_t offeneEntscheidungen = FZaehler.OffeneEntscheidungsspiele;
  FZaehler.AusstiegsSpiele = FZaehler.GewerteteSpiele = FZaehler.OhneWertungSpiele = 0;
  FZaehler.OffeneSpiele = FZaehler.PlatzhalterSpiele = 0;
  FNeuzaehlungS = true;
  for (int i = 0; i < FSpielplan.Count(); ++i) SpielEinordnen(i);
  AusstiegsPunkteVergeben();
  FNeuzaehlungS = false;
  for (std::size_t i = 0; i < FZeilen.size(); ++i) {
    FZeilen[i].Platz = gemerkt[i].Platz;
    FZeilen[i].Hinweis = std::move(gemerkt[i].Hinweis);
  }
  FZaehler.OffeneEntscheidungsspiele = offeneEntscheidungen;
}

void TRanglistenBerechnung::EndstandStatistikAusKORunden() {
  if (FZaehler.GewerteteSpiele != 0) return;
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if (s.Runde < rtPlatzierung || s.Runde > rtPlatz3 || !SpielDerKategorie(s)) continue;
    if (FOhneGaesteS && (TeamIstGast(s.IdM1) || TeamIstGast(s.IdM2))) continue;
    if (SpielMitAusgeschiedenem(s)) continue;
    const int z1 = ZeilenIndex(s.IdM1), z2 = ZeilenIndex(s.IdM2);
    if (z1 < 0 || z2 < 0) continue;
    const TRangSpielWertung w = SpielErgebnisWerten(static_cast<int>(i));
    if (w.GueltigS) SpielInZeilenBuchen(s, w, z1, z2);
  }
}
