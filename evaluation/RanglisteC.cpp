// Standings engine: teams and rows, teams that left, which matches count, scoring and booking.
#include "evaluation/RanglisteC.h"

#include <algorithm>

#include "schedule/AnzeigeTexteC.h"
#include "schedule/SpielplanTexteC.h"

namespace {

// Decides which rounds feed a table. The intermediate table also takes group matches, so results
// between its teams carry over. The final standings accept a range of round numbers, which relies
// on the numeric order of the round kinds. The two statistics codes land in default and get false,
// so callers handling them must decide on rounds themselves.
bool RundeInCode(int32_t code, int runde) {
  if (runde < 0 || runde >= RundentypAnzahl) return false;
  switch (code) {
    case awVorrunde:
      return runde == rtPunkterunde || runde == rtHinRueck || runde == rtGruppenspiele;
    case awGruppe1:
    case awGruppe2:
      return runde == rtGruppenspiele;
    case awZwischenrunde:
      return runde == rtGruppenspiele || runde == rtZwischenrunde;
    case awGesamtstatistik:
      return true;
    case awEndstand:
      return runde >= rtPunkterunde && runde <= rtZwischenrunde;
    default:
      return false;
  }
}

}  // namespace

// The run keeps references to both inputs, so they must outlive it. The team index and the
// validity flags are built here by list position; adding, removing or reordering teams or matches
// afterwards would make them point at the wrong entries.
TRanglistenBerechnung::TRanglistenBerechnung(const TSpielplan& spielplan, const TMannschaften& mannschaften,
                                             int32_t auswertung, bool damenS, bool ohneGaesteS)
    : FSpielplan(spielplan),
      FMannschaften(mannschaften),
      FAuswertung(auswertung),
      FDamenS(damenS),
      FOhneGaesteS(ohneGaesteS) {
  TeamIndexAufbauen();
  // The schedule does not change during a run: judge every match once.
  const TSpieleListe& spiele = FSpielplan.GetListe();
  // One flag per match at the same position as in the schedule's list, so the index overloads
  // below can skip the validity check.
  FSpielGueltig.resize(spiele.size());
  for (std::size_t i = 0; i < spiele.size(); ++i)
    FSpielGueltig[i] = SpielGueltig(spiele[i], FSpielplan, FMannschaften) ? 1 : 0;
  // The codes are copied once, so a run uses the same code strings in all its rows, and the
  // duplicate check in HinweisCodeHinzufuegen can compare them as text.
  FCodeAusstieg = SpielplanText("cSpT3HinweisAusstieg", "AUS");
  FCodeNichtAngetreten = SpielplanText("cSpT3HinweisNichtAngetreten", "NA");
  FCodeAbbruch = SpielplanText("cSpT3HinweisAbbruch", "Abb");
  FCodeOhneWertung = SpielplanText("cSpT3HinweisOhneWertung", "oW");
  FCodeDirekt = SpielplanText("cSpT3HinweisDirekt", "DV");
  FCodeFreiwurf = SpielplanText("cSpT3HinweisFreiwurf", "FW");
  FCodeGleich = SpielplanText("cSpT3HinweisGleich", "=");
  FCodeUnklar = SpielplanText("cSpT3HinweisUnklar", "!");
}

// ---- Run -------------------------------------------------------------------------------------

void TRanglistenBerechnung::AuswertungBerechnen() {
  // The team index was built with the run.
  FPlatzReferenzenS = false;
  // The round cache and both guest flags are cleared before IstReineLiga is asked.
  // GastAusschlussAktiv reads these flags, so a value left by an earlier call could otherwise
  // change which matches are seen.
  FRundenS = false;
  FLigaOhneGaesteS = false;
  FNeuzaehlungS = false;
  FLigaOhneGaesteS = FOhneGaesteS && FAuswertung == awEndstand && IstReineLiga();
  FZeilen.clear();
  FZaehler = {};
  FOffeneGleichstaende.clear();
  FAusgeschiedene.clear();
  FGruppenTabellen[0].clear();
  FGruppenTabellen[1].clear();
  FGruppenTabelleS[0] = FGruppenTabelleS[1] = false;
  FStartPlaetze.assign(FSpielplan.GetListe().size(), 0);
  FStrukturStatus = -1;
  // Without matches the result is an empty table with zero counters, not an error.
  if (!AuswertungHatSpiele()) return;

  // Must come before ZeilenAufbauen: for the intermediate round that step already computes
  // complete group tables, and these mark and award by the list of teams that left.
  AusgeschiedeneSammeln();
  ZeilenAufbauen();
  AusgeschiedeneMarkieren();
  // The statistics have their own booking and order. They skip TabelleOrdnen, so they get neither
  // awards for teams that left nor tie-breaks.
  if (IstStatistik()) {
    for (int i = 0; i < FSpielplan.Count(); ++i) StatistikSpielBuchen(i);
    StatistikSortieren();
    return;
  }
  TabelleOrdnen();
  if (FAuswertung != awEndstand) return;
  // The rows, in this order, are where the places of the final standings start.
  EndstandBerechnen();
  // Outside a pure league, guests still hold rows while the places are worked out and are taken
  // out only now, followed by the statistics without them.
  if (FOhneGaesteS) {
    GaesteEntfernen();
    StatistikOhneGaeste();
  }
  EndstandStatistikAusKORunden();
  NachBereichSortieren();
}

// The order matters: awards change points, so they must be in before the first sort, and the
// tie-breaks work on rows already sorted. The rows must exist and be marked for teams that left
// before this is called.
void TRanglistenBerechnung::TabelleOrdnen() {
  for (int i = 0; i < FSpielplan.Count(); ++i) SpielEinordnen(i);
  AusstiegsPunkteVergeben();
  VorSortieren();
  GleichstaendeAufloesen();
}

// The overall statistics, the final standings and the two statistics codes count as present even
// with no match at all; their table then simply gets no rows.
bool TRanglistenBerechnung::AuswertungHatSpiele() const {
  if (FAuswertung == awGesamtstatistik || FAuswertung == awEndstand || FAuswertung == awBesteOffensive ||
      FAuswertung == awBesteDefensive)
    return true;
  for (const TSpielRec& s : FSpielplan.GetListe()) {
    if (!SpielDerKategorie(s)) continue;
    switch (FAuswertung) {
      case awVorrunde:
        if (s.Runde == rtPunkterunde || s.Runde == rtHinRueck || s.Runde == rtGruppenspiele) return true;
        break;
      case awZwischenrunde:
        // Stricter than RundeInCode, which also accepts group matches for this code: a schedule
        // with a group stage but no intermediate match has no intermediate table.
        if (s.Runde == rtZwischenrunde) return true;
        break;
      case awGruppe1:
      case awGruppe2:
        // One side in the group is enough, and TeamGruppe also knows the group of a group-place
        // placeholder, so such a match counts before its teams are known.
        if (s.Runde == rtGruppenspiele && (TeamGruppe(s.IdM1) == FAuswertung || TeamGruppe(s.IdM2) == FAuswertung))
          return true;
        break;
      default:
        break;
    }
  }
  return false;
}

// ---- Rows of an evaluation and tables inside the run ----------------------------------------

bool TRanglistenBerechnung::TeamSpieltInAuswertung(int32_t id) const {
  for (const TSpielRec& s : FSpielplan.GetListe()) {
    if (s.IdM1 != id && s.IdM2 != id) continue;
    if (!SpielDerKategorie(s)) continue;
    const bool alleRundenS = FAuswertung == awEndstand || FAuswertung == awBesteOffensive ||
                             FAuswertung == awBesteDefensive;
    if (alleRundenS ? s.Runde < RundentypAnzahl : RundeInCode(FAuswertung, s.Runde)) return true;
  }
  return false;
}

void TRanglistenBerechnung::ZeilenAufbauen() {
  // With at least three eligible teams in both groups, only the best three of each enter: groups
  // of 4 and 3 give up to 3 + 3 = 6 rows. With 4 and 2 the code falls through to the general loop,
  // which takes every team of the category that plays. The count ignores whether a team has
  // matches, so GruppenBeste can still return fewer than three.
  if (FAuswertung == awZwischenrunde) {
    int anzahl[2] = {0, 0};
    for (const TMannschaftRec& m : FMannschaften.Liste()) {
      if (m.DamenS != FDamenS || (FOhneGaesteS && m.GastS)) continue;
      if (m.Gruppe == 1 || m.Gruppe == 2) ++anzahl[m.Gruppe - 1];
    }
    if (anzahl[0] >= 3 && anzahl[1] >= 3) {
      const TRangListe beste1 = GruppenBeste(1);
      const TRangListe beste2 = GruppenBeste(2);
      // Only the id is taken over. The row starts at zero and is booked again, so group matches
      // against teams without a row here no longer count.
      for (const TRangRec& z : beste1) ZeileHinzufuegenId(z.Id);
      for (const TRangRec& z : beste2) ZeileHinzufuegenId(z.Id);
      return;
    }
  }
  for (const TMannschaftRec& m : FMannschaften.Liste()) {
    if (m.DamenS != FDamenS) continue;
    const bool zugelassen = FAuswertung == awGruppe1 || FAuswertung == awGruppe2
                                ? m.Gruppe == FAuswertung
                                : FAuswertung == awVorrunde || FAuswertung == awZwischenrunde ||
                                      FAuswertung == awGesamtstatistik || FAuswertung == awEndstand ||
                                      FAuswertung == awBesteOffensive || FAuswertung == awBesteDefensive;
    if (zugelassen && TeamSpieltInAuswertung(m.Id)) ZeileHinzufuegen(m);
  }
}

// Sets aside rows, code and counters so another table can be computed with the same methods. The
// caller must hand the saved state to UnterlaufBeenden, or the outer table is lost. The list of
// undecided ties is not saved, so ties found inside stay recorded in the outer run.
TRanglistenBerechnung::TUnterlauf TRanglistenBerechnung::UnterlaufBeginnen(int32_t code) {
  TUnterlauf gesichert{std::move(FZeilen), FAuswertung, FZaehler};
  FZeilen.clear();
  FAuswertung = code;
  FZaehler = {};
  return gesichert;
}

TRangListe TRanglistenBerechnung::UnterlaufBeenden(TUnterlauf& gesichert) {
  TRangListe ergebnis = std::move(FZeilen);
  FZeilen = std::move(gesichert.Zeilen);
  FAuswertung = gesichert.Auswertung;
  FZaehler = gesichert.Zaehler;
  return ergebnis;
}

// The group number doubles as the evaluation code, since the codes for groups 1 and 2 are 1 and 2.
// Teams without a match get no row.
TRangListe TRanglistenBerechnung::GruppenBeste(int32_t gruppe) {
  TUnterlauf gesichert = UnterlaufBeginnen(gruppe);
  for (const TMannschaftRec& m : FMannschaften.Liste())
    if (m.DamenS == FDamenS && m.Gruppe == gruppe && TeamSpieltInAuswertung(m.Id)) ZeileHinzufuegen(m);
  AusgeschiedeneMarkieren();
  TabelleOrdnen();
  TRangListe tabelle = UnterlaufBeenden(gesichert);
  // Cut only after the tie-breaks, as they settle who is third. A shorter table stays as it is.
  if (tabelle.size() > 3) tabelle.resize(3);
  return tabelle;
}

// Unlike GruppenBeste, this also gives rows to teams without a match. Unknown ids, duplicates and
// excluded guests are dropped, so the result can be shorter than the id list, and it comes back in
// table order. A null list with any code other than the four named gives an empty table.
TRangListe TRanglistenBerechnung::TabelleBerechnen(int32_t code, const std::vector<int32_t>* ids) {
  TUnterlauf gesichert = UnterlaufBeginnen(code);
  if (ids) {
    for (int32_t id : *ids) ZeileHinzufuegenId(id);
  } else if (code == awVorrunde || code == awZwischenrunde || code == awGruppe1 || code == awGruppe2) {
    for (const TMannschaftRec& m : FMannschaften.Liste())
      if (m.DamenS == FDamenS && (code == awVorrunde || code == awZwischenrunde || m.Gruppe == code))
        ZeileHinzufuegen(m);
  }
  AusgeschiedeneMarkieren();
  TabelleOrdnen();
  return UnterlaufBeenden(gesichert);
}

// ---- Teams -----------------------------------------------------------------------------------

void TRanglistenBerechnung::TeamIndexAufbauen() {
  // Sorted pairs, not an array by id: an id near the largest integer must not allocate by it.
  FTeamIndex.clear();
  const TMannschaftenListe& liste = FMannschaften.Liste();
  FTeamIndex.reserve(liste.size());
  // Negative ids are left out; TeamSuchen answers null for them without searching.
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].Id >= 0) FTeamIndex.emplace_back(liste[i].Id, static_cast<int>(i));
  // Stable, so the first team of the list wins where an id occurs twice.
  std::stable_sort(FTeamIndex.begin(), FTeamIndex.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Binary search over the sorted pairs. For list ids 7, 3, 7 the index holds (3,1), (7,0), (7,2),
// and a search for 7 stops at the first match, position 0. The pointer leads into the team list
// and is valid only while that list is unchanged.
const TMannschaftRec* TRanglistenBerechnung::TeamSuchen(int32_t id) const {
  if (id < 0) return nullptr;
  auto it = std::lower_bound(FTeamIndex.begin(), FTeamIndex.end(), id,
                             [](const auto& eintrag, int32_t wert) { return eintrag.first < wert; });
  if (it == FTeamIndex.end() || it->first != id) return nullptr;
  return &FMannschaften.Liste()[static_cast<std::size_t>(it->second)];
}

// For an unknown id the caller's record stays untouched, so the return value must be checked.
bool TRanglistenBerechnung::TeamLaden(int32_t id, TMannschaftRec& mannschaft) const {
  const TMannschaftRec* m = TeamSuchen(id);
  if (!m) return false;
  mannschaft = *m;
  return true;
}

bool TRanglistenBerechnung::TeamIstGast(int32_t id) const {
  const TMannschaftRec* m = TeamSuchen(id);
  return m && m->GastS;
}

int32_t TRanglistenBerechnung::TeamGruppe(int32_t id) const {
  if (const TMannschaftRec* m = TeamSuchen(id)) return m->Gruppe;
  if (IstPlatzhalter(id)) {
    bool damenS = false;
    int art = 0, wert = 0;
    PlatzhalterIdZerlegen(id, damenS, art, wert);
    // The group is in the hundreds of the value: 203 / 100 gives group 2, as the integer division
    // drops the rest.
    if (art == phGruppenPlatz) return wert / 100;
  }
  return 0;
}

std::string TRanglistenBerechnung::ZeilenName(const TMannschaftRec& mannschaft) const {
  return mannschaft.Name + NationGastZusatz(mannschaft, FMannschaften.NationS);
}

std::string TRanglistenBerechnung::ZeilenAnzeigeName(int zeilenIndex) const {
  // The checked access throws for an index outside the table, including the -1 that ZeilenIndex
  // returns for a missing row.
  const TRangRec& z = FZeilen.at(static_cast<std::size_t>(zeilenIndex));
  const TMannschaftRec* m = TeamSuchen(z.Id);
  return m ? MannschaftAnzeigeText(*m, FMannschaften) : z.Name;
}

// A linear search, because rows move with each sort. An index is only valid until the rows are
// next reordered or replaced.
int TRanglistenBerechnung::ZeilenIndex(int32_t id) const {
  for (std::size_t i = 0; i < FZeilen.size(); ++i)
    if (FZeilen[i].Id == id) return static_cast<int>(i);
  return -1;
}

// In the final standings a guest keeps its row at first, because it takes part in the placing and
// is removed later. In a pure league, and in the other evaluations, it gets no row from the start.
bool TRanglistenBerechnung::GastOhneZeile(const TMannschaftRec& mannschaft) const {
  return mannschaft.GastS && FOhneGaesteS && (FAuswertung != awEndstand || FLigaOhneGaesteS);
}

void TRanglistenBerechnung::ZeileHinzufuegen(const TMannschaftRec& mannschaft) {
  if (GastOhneZeile(mannschaft)) return;
  // An id has at most one row. A second one would never be booked, since ZeilenIndex finds the
  // first.
  if (ZeilenIndex(mannschaft.Id) >= 0) return;
  TRangRec z;
  z.Id = mannschaft.Id;
  z.Name = ZeilenName(mannschaft);
  z.Gruppe = mannschaft.Gruppe;
  FZeilen.push_back(std::move(z));
}

void TRanglistenBerechnung::ZeileHinzufuegenId(int32_t id) {
  if (const TMannschaftRec* m = TeamSuchen(id)) ZeileHinzufuegen(*m);
}

void TRanglistenBerechnung::HinweisCodeHinzufuegen(std::string& liste, const std::string& code) {
  // Slashes around both texts make only whole codes match: "A" is not found in "NA/Abb", because
  // "/A/" does not occur in "/NA/Abb/".
  if (("/" + liste + "/").find("/" + code + "/") != std::string::npos) return;
  liste = liste.empty() ? code : liste + "/" + code;
}

void TRanglistenBerechnung::HinweisAnZeile(int zeile, const std::string& code) {
  // Accepts -1, so callers can pass the result of ZeilenIndex unchecked.
  if (zeile >= 0) HinweisCodeHinzufuegen(FZeilen[static_cast<std::size_t>(zeile)].Hinweis, code);
}

// ---- Teams that left -------------------------------------------------------------------------

void TRanglistenBerechnung::AusgeschiedeneSammeln() {
  FAusgeschiedene.clear();
  for (const TSpielRec& s : FSpielplan.GetListe()) {
    if (s.Spielverlauf != svAbwesend) continue;
    // Only sides 1 and 2 name a team; with any other value the match adds nobody.
    const int32_t id = s.AbnormaleMannschaft == 1 ? s.IdM1 : s.AbnormaleMannschaft == 2 ? s.IdM2 : -1;
    if (id >= 0 && !HatTurnierVerlassen(id)) FAusgeschiedene.push_back(id);
  }
}

// Needs the list from AusgeschiedeneSammeln and must run before AusstiegsPunkteVergeben, which
// tells the leaver from its opponent by this row flag.
void TRanglistenBerechnung::AusgeschiedeneMarkieren() {
  for (TRangRec& z : FZeilen)
    if (HatTurnierVerlassen(z.Id)) {
      z.AusgeschiedenS = true;
      HinweisCodeHinzufuegen(z.Hinweis, FCodeAusstieg);
    }
}

bool TRanglistenBerechnung::HatTurnierVerlassen(int32_t id) const {
  return std::find(FAusgeschiedene.begin(), FAusgeschiedene.end(), id) != FAusgeschiedene.end();
}

bool TRanglistenBerechnung::SpielMitAusgeschiedenem(const TSpielRec& spiel) const {
  return HatTurnierVerlassen(spiel.IdM1) || HatTurnierVerlassen(spiel.IdM2);
}

bool TRanglistenBerechnung::AusgeschiedenEntschieden(const TSpielRec& spiel) const {
  return SpielMitAusgeschiedenem(spiel) && spiel.SpielStatus != ssOffen;
}

// ---- Matches ---------------------------------------------------------------------------------

bool TRanglistenBerechnung::GastAusschlussAktiv() const {
  return FOhneGaesteS && (FAuswertung != awEndstand || FNeuzaehlungS || FLigaOhneGaesteS);
}

bool TRanglistenBerechnung::SpielOhneGaeste(const TSpielRec& spiel) const {
  return !(GastAusschlussAktiv() && (TeamIstGast(spiel.IdM1) || TeamIstGast(spiel.IdM2)));
}

bool TRanglistenBerechnung::TeamDerKategorie(int32_t id, bool& damenS) const {
  if (const TMannschaftRec* m = TeamSuchen(id)) {
    damenS = m->DamenS;
    return true;
  }
  return false;
}

bool TRanglistenBerechnung::SpielDerKategorie(const TSpielRec& spiel) const {
  if (!SpielOhneGaeste(spiel)) return false;
  bool damenS = false;
  // A known team outranks a placeholder, and side 1 outranks side 2: the first known team alone
  // decides the category, even if the other side belongs to the other one. Placeholders are asked
  // only when neither side is a known team.
  if (TeamDerKategorie(spiel.IdM1, damenS) || TeamDerKategorie(spiel.IdM2, damenS)) return damenS == FDamenS;
  int art = 0, wert = 0;
  if (IstPlatzhalter(spiel.IdM1)) {
    PlatzhalterIdZerlegen(spiel.IdM1, damenS, art, wert);
    return damenS == FDamenS;
  }
  if (IstPlatzhalter(spiel.IdM2)) {
    PlatzhalterIdZerlegen(spiel.IdM2, damenS, art, wert);
    return damenS == FDamenS;
  }
  return false;
}

// Open matches, matches without scoring and unknown status values all fall to default and do not
// count.
bool TRanglistenBerechnung::StatusZaehlt(TSpielStatus status) {
  switch (status) {
    case ssGespielt:
    case ssM1NichtAngetreten:
    case ssM2NichtAngetreten:
    case ssBeideNichtAngetreten:
    case ssM1Abgebrochen:
    case ssM2Abgebrochen:
      return true;
    default:
      return false;
  }
}

// The same three rounds also stand in RundeInCode and AuswertungHatSpiele, so a change to what
// counts as preliminary affects all three places.
bool TRanglistenBerechnung::IstVorrundenRunde(TRundentyp runde) {
  return runde == rtPunkterunde || runde == rtHinRueck || runde == rtGruppenspiele;
}

// The index must lie within the schedule; it is not checked. Category is not tested either:
// callers sort out matches of the other category by finding no row for their teams. The overload
// for a record judges validity afresh, so it also works for a record that is not in the schedule.
bool TRanglistenBerechnung::SpielInAuswertung(int spielIndex, bool offeneS) const {
  if (!FSpielGueltig[static_cast<std::size_t>(spielIndex)]) return false;
  const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)];
  return SpielOhneGaeste(s) && RundeInCode(FAuswertung, s.Runde) && (offeneS || StatusZaehlt(s.SpielStatus));
}

bool TRanglistenBerechnung::SpielInAuswertung(const TSpielRec& spiel, bool offeneS) const {
  return SpielGueltig(spiel, FSpielplan, FMannschaften) && SpielOhneGaeste(spiel) &&
         RundeInCode(FAuswertung, spiel.Runde) && (offeneS || StatusZaehlt(spiel.SpielStatus));
}

namespace {

// The score of a match whose validity is already judged.
TRangSpielWertung Werten(const TSpielRec& s, bool gueltigS, int32_t p) {
  TRangSpielWertung w;
  // The result keeps GueltigS false with no goals or points. The last condition catches status
  // values beyond the known ones.
  if (!gueltigS || s.SpielStatus == ssOffen || s.SpielStatus == ssOhneWertung ||
      s.SpielStatus >= SpielStatusAnzahl)
    return w;
  w.GueltigS = true;
  w.Tore[1] = s.Tore[1];
  w.Tore[2] = s.Tore[2];
  switch (s.SpielStatus) {
    case ssGespielt:
      // Extra-time goals count in full: 3:3 with 1:0 in extra time scores as 4:3, a win. Widening
      // before the addition keeps huge goal numbers from overflowing 32 bits.
      w.Tore[1] = static_cast<int64_t>(s.Tore[1]) + s.VerlaengerungTore[1];
      w.Tore[2] = static_cast<int64_t>(s.Tore[2]) + s.VerlaengerungTore[2];
      break;
    case ssM1NichtAngetreten:
      // A no-show is scored 0:5 whatever goals were entered, and costs a win's points on top. With
      // p = 2 the opponent gets 2 and the absent team 0 - 2 = -2. An abandoned match also becomes
      // 0:5 but carries no penalty.
      w.Tore[1] = 0, w.Tore[2] = 5, w.Strafe[1] = -p;
      break;
    case ssM2NichtAngetreten:
      w.Tore[1] = 5, w.Tore[2] = 0, w.Strafe[2] = -p;
      break;
    case ssBeideNichtAngetreten:
      w.Tore[1] = 0, w.Tore[2] = 0, w.Strafe[1] = -p, w.Strafe[2] = -p;
      break;
    case ssM1Abgebrochen:
      w.Tore[1] = 0, w.Tore[2] = 5;
      break;
    case ssM2Abgebrochen:
      w.Tore[1] = 5, w.Tore[2] = 0;
      break;
    default:
      break;
  }
  // When both sides are absent the score is 0:0, which would otherwise earn each a draw point.
  // With p = 2 each ends at -2.
  if (s.SpielStatus != ssBeideNichtAngetreten) {
    if (w.Tore[1] > w.Tore[2])
      w.Punkte[1] = p;
    else if (w.Tore[1] < w.Tore[2])
      w.Punkte[2] = p;
    else
      w.Punkte[1] = w.Punkte[2] = 1;
  }
  w.Punkte[1] += w.Strafe[1];
  w.Punkte[2] += w.Strafe[2];
  return w;
}

}  // namespace

TRangSpielWertung TRanglistenBerechnung::SpielErgebnisWerten(int spielIndex) const {
  return Werten(FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)],
                FSpielGueltig[static_cast<std::size_t>(spielIndex)] != 0, FSpielplan.PunkteSieg);
}

TRangSpielWertung TRanglistenBerechnung::SpielErgebnisWerten(const TSpielRec& spiel) const {
  return Werten(spiel, SpielGueltig(spiel, FSpielplan, FMannschaften), FSpielplan.PunkteSieg);
}

// The points passed in already include the penalty; Strafe only keeps it visible separately and
// must not be added to the points again. With nurToreS only matches and goals are booked.
void TRanglistenBerechnung::Buchen(TRangRec& zeile, int64_t tore, int64_t gegen, int32_t punkte, int32_t strafe,
                                   bool nurToreS) {
  ++zeile.Sp;
  zeile.Tore += tore;
  zeile.Gegen += gegen;
  zeile.Diff = zeile.Tore - zeile.Gegen;
  if (nurToreS) return;
  zeile.Punkte += punkte;
  zeile.Strafe += strafe;
}

void TRanglistenBerechnung::SpielInZeilenBuchen(const TSpielRec& s, const TRangSpielWertung& w, int z1, int z2) {
  for (int seite = 1; seite <= 2; ++seite) {
    // Swaps the sides: 3 - 1 = 2 and 3 - 2 = 1.
    const int andere = 3 - seite;
    TRangRec& z = FZeilen[static_cast<std::size_t>(seite == 1 ? z1 : z2)];
    Buchen(z, w.Tore[seite], w.Tore[andere], w.Punkte[seite], w.Strafe[seite], false);
    // A match both sides missed raises Sp but is no win, draw or loss, so Sp can exceed S + U + N.
    if (s.SpielStatus != ssBeideNichtAngetreten) {
      if (w.Tore[seite] > w.Tore[andere])
        ++z.S;
      else if (w.Tore[seite] == w.Tore[andere])
        ++z.U;
      else
        ++z.N;
    }
  }
}

void TRanglistenBerechnung::SpielEinordnen(int spielIndex) {
  // Open matches are let through here so that they can be counted below.
  if (!SpielInAuswertung(spielIndex, true)) return;
  const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)];
  const int z1 = ZeilenIndex(s.IdM1);
  const int z2 = ZeilenIndex(s.IdM2);
  // Even results already played against a team that left are not booked; AusstiegsPunkteVergeben
  // replaces them. This test comes before the row test, so the opponent gets the code even when
  // the leaver has no row.
  if (SpielMitAusgeschiedenem(s)) {
    HinweisAnZeile(z1, FCodeAusstieg);
    HinweisAnZeile(z2, FCodeAusstieg);
    return;
  }
  // Both teams need a row. Other matches are dropped silently, for example in the intermediate
  // table those against a team outside the best three, and only those with a placeholder are
  // counted.
  if (z1 < 0 || z2 < 0) {
    if (SpielDerKategorie(s) && (IstPlatzhalter(s.IdM1) || IstPlatzhalter(s.IdM2))) ++FZaehler.PlatzhalterSpiele;
    return;
  }
  if (s.SpielStatus == ssOffen) {
    ++FZaehler.OffeneSpiele;
    return;
  }
  if (s.SpielStatus == ssOhneWertung) {
    ++FZaehler.OhneWertungSpiele;
    HinweisAnZeile(z1, FCodeOhneWertung);
    HinweisAnZeile(z2, FCodeOhneWertung);
    return;
  }
  const TRangSpielWertung w = SpielErgebnisWerten(spielIndex);
  if (!w.GueltigS) return;
  SpielInZeilenBuchen(s, w, z1, z2);
  StatusHinweise(s.SpielStatus, z1, z2);
  ++FZaehler.GewerteteSpiele;
}

// Only the side that caused the status gets the code; its opponent's row shows nothing.
void TRanglistenBerechnung::StatusHinweise(TSpielStatus status, int z1, int z2) {
  switch (status) {
    case ssM1NichtAngetreten:
      HinweisAnZeile(z1, FCodeNichtAngetreten);
      break;
    case ssM2NichtAngetreten:
      HinweisAnZeile(z2, FCodeNichtAngetreten);
      break;
    case ssBeideNichtAngetreten:
      HinweisAnZeile(z1, FCodeNichtAngetreten);
      HinweisAnZeile(z2, FCodeNichtAngetreten);
      break;
    case ssM1Abgebrochen:
      HinweisAnZeile(z1, FCodeAbbruch);
      break;
    case ssM2Abgebrochen:
      HinweisAnZeile(z2, FCodeAbbruch);
      break;
    default:
      break;
  }
}

// Gives the opponent a win's points for each match with a team that left, whether open, played or
// without scoring. Only points change, not matches, goals or wins: with 2 points for a win, three
// opponents meeting the leaver once gain 2 each while their Sp stays the same. SpielEinordnen has
// skipped these matches, so nothing is counted twice.
void TRanglistenBerechnung::AusstiegsPunkteVergeben() {
  if (FAusgeschiedene.empty()) return;
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if (!SpielInAuswertung(static_cast<int>(i), true) || !SpielMitAusgeschiedenem(s)) continue;
    const int z1 = ZeilenIndex(s.IdM1);
    const int z2 = ZeilenIndex(s.IdM2);
    if (z1 < 0 || z2 < 0) continue;
    const bool weg1 = FZeilen[static_cast<std::size_t>(z1)].AusgeschiedenS;
    const bool weg2 = FZeilen[static_cast<std::size_t>(z2)].AusgeschiedenS;
    // When both teams have left there is no opponent to reward.
    if (weg1 == weg2) continue;
    FZeilen[static_cast<std::size_t>(weg1 ? z2 : z1)].Punkte += FSpielplan.PunkteSieg;
    ++FZaehler.AusstiegsSpiele;
    ++FZaehler.GewerteteSpiele;
  }
}
