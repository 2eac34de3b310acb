// The schedule check's rules on time, days, daily windows, halls, collisions, rest, daily load,
// scorer entries and hall load. Every time is compared in whole minutes of the plan settings.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "schedule/SpielplanPruefungC.h"
#include "schedule/SpielplanPruefungIntern.h"
#include "schedule/SpielplanTexteC.h"

namespace {

// A team slot is a real team or a placeholder; -999999..-1 is no team.
bool IstSlot(int32_t id) { return IstMannschaftsId(id) || IstPlatzhalter(id); }

// Any value other than zero counts as an entry, own goals included; a listed player with zeros
// throughout does not.
bool TorschuetzenErfasst(const TSpielRec& s) {
  for (int seite = 1; seite <= 2; ++seite)
    for (const auto& r : s.Spielertore[seite])
      if (r.Tore != 0 || r.VerlaengerungTore != 0 || r.StrafwurfTore != 0 || r.Eigentore != 0 ||
          r.VerlaengerungEigentore != 0)
        return true;
  return false;
}

// Start, slot length and end of a match in minutes since the start of day 1.
struct TSpielMinuten {
  int64_t Beginn = 0, Slot = 0, Ende = 0;
};

// The slot length depends on the category of the match, which is why the teams are needed here.
// The end is the first minute after the slot, so the callers treat it as exclusive.
TSpielMinuten Minuten(const TSpielRec& s, const TSpielplan& plan, const TMannschaften& mannschaften) {
  TSpielMinuten m;
  m.Beginn = MinutenAusZeit(s.Zeit);
  m.Slot = SpielDauerMinuten(SpielKategorie(s, mannschaften), plan);
  m.Ende = m.Beginn + m.Slot;
  return m;
}

}  // namespace

// Checks each match on its own and gathers the tallies in the same pass. FinalblockPruefen,
// MaxSpieleJeMannschaft and TorschuetzenRegelPruefen only read those fields, so this pass has to
// come before them. The tallies are added to, not reset here.
void TSpielplanPruefung::SpielRegelnPruefen() {
  for (const auto& s : FPlan.GetListe()) {
    const int nr = s.SpielNr;
    const bool damenS = SpielKategorie(s, FMannschaften);
    const TEinstellungen& e = FPlan.PlanEinstellungen[damenS ? 1 : 0];
    const TSpielMinuten m = Minuten(s, FPlan, FMannschaften);
    const int tag = TurniertagAusZeit(s.Zeit);

    // Written as a negation so that a time that is not a number is caught too; a plain test for
    // less than 0 would let it through.
    if (!(s.Zeit >= 0))
      FehlerHinzufuegen(PruefTextDirekt("InvalidMatchTime", "Spiel %d hat keine g\xC3\xBCltige Zeit.", {nr}));
    // The window tests run only for a valid day, because the end of the day is looked up by day
    // number. A wrong day thus gives one error and no follow-up errors about windows.
    if (!TurniertagGueltig(tag, FPlan.TurniertageAnzahl)) {
      FehlerHinzufuegen(PruefText("InvalidTournamentDay", "Spiel %d verwendet den ung\xC3\xBCltigen Spieltag %d.",
                                  {nr, tag}));
    } else {
      if (!ZeitfensterPruefen(s.Zeit, e.Zeit, e.Ende))
        FehlerHinzufuegen(PruefText("MatchOutsideDailyWindow",
                                    "Spiel %d liegt an Tag %d au\xC3\x9F" "erhalb der eingestellten Tageszeit.",
                                    {nr, tag}));
      // A match can start inside the window and still run past its end, so the end is tested
      // separately. Ending exactly on the closing minute is allowed.
      if (m.Ende > MinutenAusZeit(FPlan.TagesEnde(damenS, tag)))
        FehlerHinzufuegen(PruefText("MatchEndsAfterDailyWindow",
                                    "Spiel %d endet an Tag %d nach dem eingestellten Tagesende.", {nr, tag}));
    }
    THalleRec halle;
    // The hall record is used only after a successful lookup, so the tests for a fitting hall and
    // for the final hall sit in the else branch.
    if (!FHallen.FindHalle(s.IdHalle, halle)) {
      FehlerHinzufuegen(PruefTextDirekt("InvalidMatchHall", "Spiel %d hat keine g\xC3\xBCltige Halle.", {nr}));
    } else {
      if (!HallePasst(halle, damenS, s.Runde, FHallen))
        FehlerHinzufuegen(PruefTextDirekt("WrongMatchHall", "Spiel %d liegt in einer falschen Halle.", {nr}));
      // The warning needs a knockout round and a category that has an exclusive final hall at all.
      // Without such a hall any fitting hall will do.
      if (IstKoRunde(s.Runde) && ExklusiveFinalhalleVorhanden(damenS, FHallen) &&
          !HalleNurFinaleKategorie(halle, damenS))
        WarnungHinzufuegen(PruefTextDirekt(
            "WrongFinalHall",
            "Spiel %d ist ein Finalrundenspiel, liegt aber nicht in der speziell markierten Finalhalle.", {nr}));
    }

    // Tallies for the report. A round outside the known kinds is left uncounted.
    if (s.Runde < RundentypAnzahl) ++FRunden[s.Runde];
    // Placeholders are tallied beside real teams, so the maximum from MaxSpieleJeMannschaft can
    // come from a placeholder slot. IDs that are neither are left out.
    for (const int32_t id : {s.IdM1, s.IdM2})
      if (IstSlot(id)) ++FSlotZaehler[id];
    if (IstFinalspiel(s.Runde)) {
      FFinalTagMin = std::min(FFinalTagMin, tag);
      FFinalTagMax = std::max(FFinalTagMax, tag);
    }
    // A time that is not a number would stick in the start and end for good; it is reported above
    // and stays out of them.
    if (std::isfinite(s.Zeit)) {
      // A start of 0 stands for "none yet" and is replaced by the first finite time.
      if (FBeginn == 0 || FBeginn > s.Zeit) FBeginn = s.Zeit;
      const TDateTime ende = s.Zeit + SpielDauer(damenS, FPlan);
      if (ende > FEnde) FEnde = ende;
    }
    if (TorschuetzenErfasst(s)) FTorschuetzenErfasstS = true;
    // Only missing and deviating entries are collected. The limit of 12 is the same one
    // TorschuetzenRegelPruefen passes on when it writes the examples.
    switch (TorschuetzenStatus(s, FPlan, FMannschaften)) {
      case tsFehlt:
        BeispielHinzufuegen(FTorschuetzenFehlen, std::to_string(nr), 12);
        break;
      case tsAbweichung:
        BeispielHinzufuegen(FTorschuetzenAbweichend, std::to_string(nr), 12);
        break;
      default:
        break;
    }
  }
}

// Compares the first and last day on which SpielRegelnPruefen saw a final match, and only if the
// plan wants the finals kept together. Finals on days 2 and 3 give the warning; finals all on day
// 2 do not.
void TSpielplanPruefung::FinalblockPruefen() {
  if (FPlan.FinalspieleZusammenhaltenS && FFinalTagMax > 0 && FFinalTagMax != FFinalTagMin)
    WarnungHinzufuegen(PruefText("FinalBlockAcrossDays",
                                 "Die Finalrundenspiele sind auf mehrere Turniertage verteilt (Tag %d bis Tag %d).",
                                 {FFinalTagMin, FFinalTagMax}));
}

// Compares every pair of matches once. The minutes are worked out beforehand at the same index as
// the match, so the quadratic loop does not derive them again for each pair.
void TSpielplanPruefung::PaarRegelnPruefen() {
  const TSpieleListe& spiele = FPlan.GetListe();
  std::vector<TSpielMinuten> m;
  m.reserve(spiele.size());
  for (const auto& s : spiele) m.push_back(Minuten(s, FPlan, FMannschaften));
  for (std::size_t i = 0; i < spiele.size(); ++i)
    for (std::size_t j = i + 1; j < spiele.size(); ++j) {
      const TSpielRec &a = spiele[i], &b = spiele[j];
      // Both comparisons are strict, so matches that touch do not overlap: 600 to 660 and 660 to
      // 720 are fine, while a second start at 659 collides.
      const bool ueberlapptS = m[j].Ende > m[i].Beginn && m[i].Ende > m[j].Beginn;
      if (a.IdHalle == b.IdHalle && ueberlapptS)
        FehlerHinzufuegen(PruefTextDirekt("HallCollision", "Hallenkollision zwischen Spiel %d und Spiel %d.",
                                          {a.SpielNr, b.SpielNr}));
      // The hall test above applies to any pair; the team and rest tests below make sense only for
      // matches that share a team.
      if (!GemeinsameMannschaft(a, b)) continue;
      if (ueberlapptS) {
        FehlerHinzufuegen(PruefTextDirekt("TeamCollision", "Mannschaftskollision zwischen Spiel %d und Spiel %d.",
                                          {a.SpielNr, b.SpielNr}));
        // An overlap is already an error, so the same pair gets no additional warning about short
        // rest.
        continue;
      }
      // The rest wanted is one full slot of match i. If it ends at minute 660 with a slot of 60, a
      // next start at 719 is too early and one at 720 is enough.
      const int64_t pause = m[i].Slot;
      // List order need not be time order, so the later match of the pair is found first and
      // measured against the end of the other.
      const bool kurzS = m[j].Beginn > m[i].Beginn ? m[j].Beginn < m[i].Ende + pause : m[i].Beginn < m[j].Ende + pause;
      if (kurzS)
        WarnungHinzufuegen(PruefTextDirekt("ShortRest", "Sehr kurzer Abstand zwischen Spiel %d und Spiel %d.",
                                           {a.SpielNr, b.SpielNr}));
    }
}

int TSpielplanPruefung::MaxSpieleJeMannschaft() const {
  int n = 0;
  for (const auto& [id, anzahl] : FSlotZaehler) n = std::max(n, anzahl);
  return n;
}

// Counts matches per listed team and day, warns above the limit and keeps the highest count in
// FMaxSpieleAmTag. Unlike FSlotZaehler, it ignores placeholders.
void TSpielplanPruefung::SpieleJeTagPruefen() {
  // A negative number of days from the plan becomes 0, which keeps the vector size below valid and
  // leaves nothing to count.
  const int tage = std::max(FPlan.TurniertageAnzahl, 0);
  // Matches per team id and day; a team on both sides of a match counts once.
  std::unordered_map<int32_t, std::vector<int>> zaehler;
  // One element more than there are days lets the day number serve as the index; element 0 stays
  // unused. Seeding the listed teams here also means that lookups of placeholders or unknown IDs
  // find nothing.
  for (const auto& m : FMannschaften.Liste()) zaehler[m.Id].assign(static_cast<std::size_t>(tage) + 1, 0);
  for (const auto& s : FPlan.GetListe()) {
    const int tag = TurniertagAusZeit(s.Zeit);
    // Days outside the plan would index past the vector. They are skipped here, as
    // SpielRegelnPruefen reports them.
    if (tag < 1 || tag > tage) continue;
    if (auto it = zaehler.find(s.IdM1); it != zaehler.end()) ++it->second[static_cast<std::size_t>(tag)];
    if (s.IdM2 != s.IdM1)
      if (auto it = zaehler.find(s.IdM2); it != zaehler.end()) ++it->second[static_cast<std::size_t>(tag)];
  }
  for (const auto& m : FMannschaften.Liste()) {
    const std::vector<int>& z = zaehler[m.Id];
    for (int tag = 1; tag <= tage; ++tag) {
      const int n = z[static_cast<std::size_t>(tag)];
      FMaxSpieleAmTag = std::max(FMaxSpieleAmTag, n);
      if (n > MaxSpieleJeMannschaftUndTag)
        WarnungHinzufuegen(PruefText("TooManyMatchesPerDay",
                                     "%s hat an Tag %d insgesamt %d Spiele. Vorgesehen sind h\xC3\xB6" "chstens %d "
                                     "Spiele je Mannschaft und Turniertag.",
                                     {MannschaftDiagnoseText(m), tag, n, MaxSpieleJeMannschaftUndTag}));
    }
  }
}

// Turns the collected match numbers into at most two warnings, one for missing and one for
// deviating entries, each with its own singular text.
void TSpielplanPruefung::TorschuetzenRegelPruefen() {
  const int fehlen = FTorschuetzenFehlen.Anzahl;
  if (fehlen > 0) {
    const std::string beispiele = BeispielListeText(FTorschuetzenFehlen, 12);
    // If no match in the plan has scorer entries, the warning names no match numbers, as the
    // examples would say nothing more. Once some entries exist, the gaps are listed.
    if (!FTorschuetzenErfasstS)
      WarnungHinzufuegen(
          fehlen == 1
              ? PruefTextDirekt("NoScorerRecordedSingular",
                                "Bei einem gespielten Spiel mit Toren wurden noch keine Torsch\xC3\xBCtzen erfasst.")
              : PruefTextDirekt("NoScorersRecorded",
                                "Bei %d gespielten Spielen mit Toren wurden noch keine Torsch\xC3\xBCtzen erfasst.",
                                {fehlen}));
    else
      WarnungHinzufuegen(fehlen == 1 ? PruefTextDirekt("ScorerMissingSingular",
                                                       "Torsch\xC3\xBCtzen fehlen bei 1 Spiel mit Toren: %s.", {beispiele})
                                     : PruefTextDirekt("ScorersMissing",
                                                       "Torsch\xC3\xBCtzen fehlen bei %d Spielen mit Toren: %s.",
                                                       {fehlen, beispiele}));
  }
  const int abweichend = FTorschuetzenAbweichend.Anzahl;
  if (abweichend > 0) {
    const std::string beispiele = BeispielListeText(FTorschuetzenAbweichend, 12);
    WarnungHinzufuegen(
        abweichend == 1
            ? PruefTextDirekt("ScorerMismatchSingular",
                              "Torsch\xC3\xBCtzen weichen bei 1 abgeschlossenen Spiel vom Ergebnis ab: %s.", {beispiele})
            : PruefTextDirekt("ScorersMismatch",
                              "Torsch\xC3\xBCtzen weichen bei %d abgeschlossenen Spielen vom Ergebnis ab: %s.",
                              {abweichend, beispiele}));
  }
}

// Compares the busiest and the least used hall of one usage kind. A hall without matches counts as
// 0 and so widens the gap. The word is used only in the text for halls of a single category.
void TSpielplanPruefung::HallenauslastungPruefen(THalleVerwendet verwendet, const std::string& wort) {
  int hallen = 0, wenigste = 0, meiste = 0;
  for (const auto& h : FHallen.GetListe()) {
    if (h.Verwendet != verwendet) continue;
    const int n = static_cast<int>(std::count_if(FPlan.GetListe().begin(), FPlan.GetListe().end(),
                                                 [&h](const TSpielRec& s) { return s.IdHalle == h.Id; }));
    // The first matching hall seeds both values; starting the minimum at a plain 0 would hold it
    // there for good.
    wenigste = hallen == 0 ? n : std::min(wenigste, n);
    meiste = hallen == 0 ? n : std::max(meiste, n);
    ++hallen;
  }
  const int differenz = meiste - wenigste;
  // A gap of up to three matches is accepted: 10 and 7 stay silent, 10 and 6 give the warning with
  // a difference of 4. A single hall has nothing to be compared with.
  if (hallen < 2 || differenz <= 3) return;
  if (verwendet == hvGemeinsam)
    WarnungHinzufuegen(PruefTextDirekt("HallLoadWarningCommon",
                                       "Die gemeinsam verwendeten Hallen sind ungleich ausgelastet. Differenz: %d Spiele.",
                                       {differenz}));
  else
    WarnungHinzufuegen(PruefTextDirekt("HallLoadWarning", "Die %s-Hallen sind ungleich ausgelastet. Differenz: %d Spiele.",
                                       {wort, differenz}));
}
