// Standings engine: the order of the rows, head-to-head tie-breaks, stored table decisions and
// the places that a follow-up round depends on.
#include <algorithm>

#include "evaluation/RanglisteC.h"
#include "foundation/NamenVergleich.h"
#include "foundation/TauschSortieren.h"

namespace {

// Leaves AusgeschiedenS out, so GleichstaendeAufloesen has to compare that flag separately.
bool GleicheWerte(const TRangRec& x, const TRangRec& y) {
  return x.Punkte == y.Punkte && x.Diff == y.Diff && x.Tore == y.Tore;
}

bool DirektVor(const TDirektRec& x, const TDirektRec& y) {
  if (x.Punkte != y.Punkte) return x.Punkte > y.Punkte;
  if (x.Diff != y.Diff) return x.Diff > y.Diff;
  return x.Tore > y.Tore;
}

bool DirektGleich(const TDirektRec& x, const TDirektRec& y) {
  return x.Punkte == y.Punkte && x.Diff == y.Diff && x.Tore == y.Tore;
}

}  // namespace

// Withdrawn teams go last whatever their points; then points, goal difference and goals decide.
// With 10 points each, +5 stands before +3. The name gives level rows a settled order until a
// tie-break moves them.
bool TRanglistenBerechnung::ErsteOrdnungVor(const TRangRec& x, const TRangRec& y) {
  if (x.AusgeschiedenS != y.AusgeschiedenS) return !x.AusgeschiedenS;
  if (x.Punkte != y.Punkte) return x.Punkte > y.Punkte;
  if (x.Diff != y.Diff) return x.Diff > y.Diff;
  if (x.Tore != y.Tore) return x.Tore > y.Tore;
  return NamenVergleichen(x.Name, y.Name) < 0;
}

void TRanglistenBerechnung::VorSortieren() {
  TauschSortieren(FZeilen, ErsteOrdnungVor, TTauschRegel::AusserFrueheresVor);
}

// Needs rows already in the order of ErsteOrdnungVor, because ties are looked for among
// neighbours. Nothing is resolved while a match is open or before one has counted, so until then
// level teams stay in name order.
void TRanglistenBerechnung::GleichstaendeAufloesen() {
  if (FAuswertung == awGesamtstatistik || FZaehler.OffeneSpiele > 0 || FZaehler.GewerteteSpiele == 0) return;
  const int n = static_cast<int>(FZeilen.size());
  int i = 0;
  while (i < n) {
    int j = i;
    // Each candidate is compared with the first row of the run. Points 6, 4, 4, 1 with equal
    // difference and goals in the middle give i=1 and j=2, so rows 1 and 2 go to the tie-break and
    // the search resumes at 3.
    while (j + 1 < n && GleicheWerte(FZeilen[static_cast<std::size_t>(i)], FZeilen[static_cast<std::size_t>(j + 1)]) &&
           FZeilen[static_cast<std::size_t>(i)].AusgeschiedenS == FZeilen[static_cast<std::size_t>(j + 1)].AusgeschiedenS)
      ++j;
    if (j > i) GleichstandsgruppeAufloesen(i, j);
    i = j + 1;
  }
}

// Builds a small table from the matches between the tied teams. If it separates anyone, the rows
// move and each smaller tie is examined again; if not, stored decisions are tried, and a tie that
// still remains can be marked open. Both bounds are inclusive.
void TRanglistenBerechnung::GleichstandsgruppeAufloesen(int erste, int letzte) {
  if (letzte <= erste) return;
  const auto zeile = [this](int k) -> TRangRec& { return FZeilen[static_cast<std::size_t>(k)]; };

  TDirektListe tabelle;
  // RangIndex is a position in FZeilen, so no row may move until the new order has been copied
  // out.
  for (int k = erste; k <= letzte; ++k) tabelle.push_back(TDirektRec{k, 0, 0, 0, 0});
  const auto eintrag = [&](int32_t id) -> TDirektRec* {
    for (TDirektRec& e : tabelle)
      if (zeile(e.RangIndex).Id == id) return &e;
    return nullptr;
  };
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if (!SpielInAuswertung(static_cast<int>(i), true) || SpielMitAusgeschiedenem(s)) continue;
    TDirektRec* e1 = eintrag(s.IdM1);
    TDirektRec* e2 = e1 ? eintrag(s.IdM2) : nullptr;
    if (!e1 || !e2) continue;
    const TRangSpielWertung w = SpielErgebnisWerten(static_cast<int>(i));
    if (!w.GueltigS) continue;
    e1->Punkte += w.Punkte[1], e1->Tore += w.Tore[1], e1->Gegen += w.Tore[2];
    e2->Punkte += w.Punkte[2], e2->Tore += w.Tore[2], e2->Gegen += w.Tore[1];
    e1->Diff = e1->Tore - e1->Gegen;
    e2->Diff = e2->Tore - e2->Gegen;
  }
  TauschSortieren(tabelle, DirektVor, TTauschRegel::WennSpaeteresVor);

  bool trenntS = false;
  // One differing neighbour pair is enough. It also guarantees that the recursion below gets
  // strictly smaller groups and therefore ends.
  for (std::size_t k = 0; k + 1 < tabelle.size(); ++k)
    if (!DirektGleich(tabelle[k], tabelle[k + 1])) trenntS = true;

  if (trenntS) {
    TRangListe neu;
    // Rows are copied first, since writing straight into FZeilen would overwrite rows still to be
    // read. With erste=2 and sorted indices 4, 2, 3, old row 4 lands at 2, row 2 at 3 and row 3 at
    // 4.
    for (const TDirektRec& e : tabelle) neu.push_back(zeile(e.RangIndex));
    for (std::size_t k = 0; k < neu.size(); ++k) {
      zeile(erste + static_cast<int>(k)) = std::move(neu[k]);
      HinweisAnZeile(erste + static_cast<int>(k), FCodeDirekt);
    }
    std::size_t k = 0;
    while (k < tabelle.size()) {
      std::size_t m = k;
      while (m + 1 < tabelle.size() && DirektGleich(tabelle[k], tabelle[m + 1])) ++m;
      // The remaining tie gets a new table from its own matches alone. With erste=2, k=1 and m=2
      // the call covers rows 3 to 4.
      if (m > k) GleichstandsgruppeAufloesen(erste + static_cast<int>(k), erste + static_cast<int>(m));
      k = m + 1;
    }
    return;
  }

  if (EntscheidungenAnwenden(erste, letzte)) return;
  // The best place of the group is tested: if no later match needs that one, the lower places
  // aren't needed either.
  if (!PlatzRelevant(erste)) return;
  for (int k = erste; k <= letzte; ++k) {
    HinweisAnZeile(k, FCodeDirekt);
    HinweisAnZeile(k, FCodeFreiwurf);
    HinweisAnZeile(k, FCodeUnklar);
  }
  OffenenGleichstandMerken(erste, letzte);
}

void TRanglistenBerechnung::OffenenGleichstandMerken(int erste, int letzte) {
  TOffenerGleichstand g;
  g.Auswertung = FAuswertung;
  for (int k = erste; k <= letzte; ++k) {
    g.Ids.push_back(FZeilen[static_cast<std::size_t>(k)].Id);
    g.Namen.push_back(FZeilen[static_cast<std::size_t>(k)].Name);
  }
  // A table computed twice inside one run reports its group once.
  if (std::find(FOffeneGleichstaende.begin(), FOffeneGleichstaende.end(), g) == FOffeneGleichstaende.end())
    FOffeneGleichstaende.push_back(std::move(g));
}

// All or nothing: each pair needs a stored decision, and the resulting order must agree with them
// all. Scores and hints are kept on copies, so a false return leaves FZeilen unchanged.
bool TRanglistenBerechnung::EntscheidungenAnwenden(int erste, int letzte) {
  struct TBewertet {
    TRangRec Zeile;
    int Punkte = 0;
  };
  const int n = letzte - erste + 1;
  if (n < 2) return false;
  const TRangListe kopie(FZeilen.begin() + erste, FZeilen.begin() + letzte + 1);
  std::vector<TBewertet> gruppe;
  for (const TRangRec& z : kopie) gruppe.push_back(TBewertet{z, 0});

  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const int32_t idI = gruppe[static_cast<std::size_t>(i)].Zeile.Id;
      const int32_t idJ = gruppe[static_cast<std::size_t>(j)].Zeile.Id;
      // A stored win scores 2, a stored equality 1 for each side. A before B, A before C and B
      // equal to C give 4, 1 and 1.
      const int32_t e = GespeicherteEntscheidung(idI, idJ);
      if (e == -1) {
        ++gruppe[static_cast<std::size_t>(i)].Punkte;
        ++gruppe[static_cast<std::size_t>(j)].Punkte;
      } else if (e == idI) {
        gruppe[static_cast<std::size_t>(i)].Punkte += 2;
      } else if (e == idJ) {
        gruppe[static_cast<std::size_t>(j)].Punkte += 2;
      } else {
        return false;  // none stored, or a stored winner that is neither team
      }
    }
  TauschSortieren(
      gruppe, [](const TBewertet& x, const TBewertet& y) { return x.Punkte > y.Punkte; },
      TTauschRegel::WennSpaeteresVor);

  // Checks the sorted scores against the decisions behind them. A before B, B before C and C
  // before A give 2 points each, so some pair stands the wrong way round and the group is refused.
  // Equality also needs equal scores.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      TBewertet& a = gruppe[static_cast<std::size_t>(i)];
      TBewertet& b = gruppe[static_cast<std::size_t>(j)];
      const int32_t e = GespeicherteEntscheidung(a.Zeile.Id, b.Zeile.Id);
      if (e == -1 ? a.Punkte != b.Punkte : e != a.Zeile.Id) return false;  // rows not yet touched
      const std::string& code = e == -1 ? FCodeGleich : FCodeFreiwurf;
      HinweisCodeHinzufuegen(a.Zeile.Hinweis, code);
      HinweisCodeHinzufuegen(b.Zeile.Hinweis, code);
    }
  for (int k = 0; k < n; ++k) FZeilen[static_cast<std::size_t>(erste + k)] = std::move(gruppe[static_cast<std::size_t>(k)].Zeile);
  return true;
}

// Yields the id of the preferred team, -1 for equal or -2 for nothing stored. The final standings
// fall back to the preliminary decision; the reverse fallback is limited to a pure league.
int32_t TRanglistenBerechnung::GespeicherteEntscheidung(int32_t id1, int32_t id2) {
  int32_t e = FSpielplan.GetTabellenEntscheidung(FAuswertung, FDamenS, id1, id2);
  if (e != -2) return e;
  if (FAuswertung == awEndstand) return FSpielplan.GetTabellenEntscheidung(awVorrunde, FDamenS, id1, id2);
  if (FAuswertung == awVorrunde && IstReineLiga())
    return FSpielplan.GetTabellenEntscheidung(awEndstand, FDamenS, id1, id2);
  return e;
}

// Finds, for each table of this category, the highest place number that a placeholder in the
// schedule refers to. PlatzRelevant triggers it on first use and then reads the maxima.
void TRanglistenBerechnung::PlatzReferenzenSammeln() {
  FPlatzReferenzenS = true;
  FMaxVorrundePlatz = FMaxZwischenrundePlatz = 0;
  FMaxGruppenPlatz[0] = FMaxGruppenPlatz[1] = 0;
  for (const TSpielRec& s : FSpielplan.GetListe())
    for (int32_t id : {s.IdM1, s.IdM2}) {
      if (!IstPlatzhalter(id)) continue;
      bool damenS = false;
      int art = 0, wert = 0;
      PlatzhalterIdZerlegen(id, damenS, art, wert);
      if (damenS != FDamenS) continue;
      if (art == phVorrundePlatz) {
        FMaxVorrundePlatz = std::max(FMaxVorrundePlatz, wert);
      } else if (art == phZwischenrundePlatz) {
        FMaxZwischenrundePlatz = std::max(FMaxZwischenrundePlatz, wert);
      } else if (art == phGruppenPlatz) {
        // The value packs group and place: 203 means group 2, place 3.
        const int gruppe = wert / 100;
        if (gruppe == 1 || gruppe == 2) FMaxGruppenPlatz[gruppe - 1] = std::max(FMaxGruppenPlatz[gruppe - 1], wert % 100);
      }
    }
}

bool TRanglistenBerechnung::PlatzRelevant(int zeilenIndex) {
  // The preliminary table of a category that plays groups is an overview: no decision is taken
  // there, so no place of it waits for one.
  if (FAuswertung == awVorrunde && RundeVorhanden(rtGruppenspiele)) return false;
  if (!FPlatzReferenzenS) PlatzReferenzenSammeln();
  int32_t maximum = 0;
  switch (FAuswertung) {
    case awVorrunde:
      maximum = FMaxVorrundePlatz;
      break;
    case awZwischenrunde:
      maximum = FMaxZwischenrundePlatz;
      break;
    case awGruppe1:
    case awGruppe2:
      maximum = FMaxGruppenPlatz[FAuswertung - 1];
      break;
    default:
      break;
  }
  // If no placeholder refers to the table, each of its places matters. With a maximum of 2, row
  // index 1 is place 2 and still relevant, index 2 is not.
  return maximum == 0 || static_cast<int64_t>(zeilenIndex) + 1 <= maximum;
}

bool TRanglistenBerechnung::RundeVorhanden(TRundentyp runde) {
  // The mask of rounds is reused until one of the settings stored beside it changes. A further
  // setting that influences SpielDerKategorie would have to join this condition.
  if (!FRundenS || FRundenAuswertung != FAuswertung || FRundenNeuzaehlungS != FNeuzaehlungS ||
      FRundenLigaS != FLigaOhneGaesteS) {
    FRunden = 0;
    for (const TSpielRec& s : FSpielplan.GetListe())
      if (s.Runde < RundentypAnzahl && SpielDerKategorie(s)) FRunden |= 1u << s.Runde;
    FRundenS = true;
    FRundenAuswertung = FAuswertung;
    FRundenNeuzaehlungS = FNeuzaehlungS;
    FRundenLigaS = FLigaOhneGaesteS;
  }
  return runde < RundentypAnzahl && (FRunden & (1u << runde)) != 0;
}

bool TRanglistenBerechnung::HatFinalrunden() {
  return RundeVorhanden(rtHalbfinale) || RundeVorhanden(rtFinale) || RundeVorhanden(rtPlatz3) ||
         RundeVorhanden(rtPlatzierung);
}

bool TRanglistenBerechnung::IstReineLiga() {
  return (RundeVorhanden(rtPunkterunde) || RundeVorhanden(rtHinRueck)) && !RundeVorhanden(rtGruppenspiele) &&
         !RundeVorhanden(rtZwischenrunde) && !HatFinalrunden();
}

// Returns 1 if a is ahead, -1 if b is, 0 if they are level or have no counted match. It uses the
// same match filter as the group table in GleichstandsgruppeAufloesen, but for two teams.
int TRanglistenBerechnung::DirekterVergleich(int32_t a, int32_t b) const {
  int64_t punkte[2] = {0, 0}, tore[2] = {0, 0}, gegen[2] = {0, 0};
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    const bool aVorne = s.IdM1 == a && s.IdM2 == b;
    if (!aVorne && !(s.IdM1 == b && s.IdM2 == a)) continue;
    if (!SpielInAuswertung(static_cast<int>(i), true) || SpielMitAusgeschiedenem(s)) continue;
    const TRangSpielWertung w = SpielErgebnisWerten(static_cast<int>(i));
    if (!w.GueltigS) continue;
    // Sides are numbered 1 and 2, so 3 - seiteA is the other one: if b is listed first, a is side
    // 2 and b side 1.
    const int seiteA = aVorne ? 1 : 2, seiteB = 3 - seiteA;
    punkte[0] += w.Punkte[seiteA], tore[0] += w.Tore[seiteA], gegen[0] += w.Tore[seiteB];
    punkte[1] += w.Punkte[seiteB], tore[1] += w.Tore[seiteB], gegen[1] += w.Tore[seiteA];
  }
  if (punkte[0] != punkte[1]) return punkte[0] > punkte[1] ? 1 : -1;
  const int64_t diffA = tore[0] - gegen[0], diffB = tore[1] - gegen[1];
  if (diffA != diffB) return diffA > diffB ? 1 : -1;
  if (tore[0] != tore[1]) return tore[0] > tore[1] ? 1 : -1;
  return 0;
}
