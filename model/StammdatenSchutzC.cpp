/*
 * Decides whether edited halls or teams may replace the current ones while a schedule exists.
 * Structural changes pass at once without a schedule, need the user's consent to delete it while
 * no match data is entered, and are refused after that. The two checking functions only read the
 * plan and return the decision; SpielplanSpieleLoeschen is the separate step that empties it. The
 * comparisons find halls and teams by id, so their order in the lists does not matter.
 */
#include "model/StammdatenSchutzC.h"

#include "foundation/Dienste.h"
#include "foundation/SpracheC.h"

namespace {

const char* const Sektion = "StructureProtection";

// The title is shared by all notices; the key selects the translated body and `vorgabe` is its
// default.
void HinweisZeigen(const char* schluessel, const std::string& vorgabe) {
  TextAnzeigen(SprachText(Sektion, "Title", "Strukturänderung"), SprachText(Sektion, schluessel, vorgabe),
               TTextAnzeigeArt::Fehler);
}

bool FrageJa(const char* schluessel, const std::string& vorgabe) {
  // Only Yes counts; closing the window is No.
  return TextFragen(SprachText(Sektion, schluessel, vorgabe), TTextFrageKnoepfe::JaNein) == TFrageErgebnis::Ja;
}

const std::string HallsStartedBlocked =
    "Diese Änderung an den Hallen kann nicht übernommen werden, weil bereits Spieldaten vorhanden sind.\r\n\r\n"
    "Leere zuerst im Spielplan die Spielplandaten, wenn du zur Planungsphase zurückkehren und die Hallenstruktur "
    "ändern möchtest.\r\n\r\n"
    "Hallen hinzufügen oder umbenennen bleibt weiterhin möglich.\r\n";
const std::string HallsDeleteScheduleQuestion =
    "Der vorhandene Spielplan passt nach dieser Änderung möglicherweise nicht mehr zu den Hallen.\r\n\r\n"
    "Es sind noch keine Ergebnisse, Sonderwertungen, Torschützen oder Tabellenentscheidungen vorhanden.\r\n\r\n"
    "Ja: Spielplan löschen und Änderungen übernehmen.\r\n"
    "Nein: Änderungen nicht übernehmen.\r\n";
const std::string PlayerScorersBlocked =
    "Mindestens ein entfernter oder verschobener Spieler besitzt bereits Torschützeneinträge.\r\n\r\n"
    "Diese Änderung kann deshalb nicht übernommen werden.\r\n\r\n"
    "Leere zuerst im Spielplan die Spielplandaten, wenn du den Spieler anschließend entfernen möchtest.\r\n";
const std::string TeamsStartedBlocked =
    "Diese Änderung an den Mannschaften kann nicht übernommen werden, weil bereits Spieldaten vorhanden sind.\r\n\r\n"
    "Leere zuerst im Spielplan die Spielplandaten, wenn du zur Planungsphase zurückkehren und Mannschaften "
    "hinzufügen, entfernen oder ihre Kategorie, Gruppe oder Gastwertung ändern möchtest.\r\n\r\n"
    "Namen korrigieren sowie Spieler hinzufügen oder bearbeiten bleibt weiterhin möglich.\r\n";
const std::string TeamsDeleteScheduleQuestion =
    "Der vorhandene Spielplan passt nach dieser Änderung möglicherweise nicht mehr zu den Mannschaften.\r\n\r\n"
    "Es sind noch keine Ergebnisse, Sonderwertungen, Torschützen oder Tabellenentscheidungen vorhanden.\r\n\r\n"
    "Ja: Spielplan löschen und Änderungen übernehmen.\r\n"
    "Nein: Änderungen nicht übernehmen.\r\n";

}  // namespace

int HallenAenderungPruefen(const THallen& aktuell, const THallen& bearbeitet, const TSpielplan& plan) {
  // Both conditions come before any window, so a harmless edit or an empty plan passes silently.
  if (!HallenStrukturGeaendert(aktuell, bearbeitet) || !SpielplanVorhanden(plan)) return ssaUebernehmen;
  if (SpieldatenVorhanden(plan)) {
    HinweisZeigen("HallsStartedBlocked", HallsStartedBlocked);
    return ssaAblehnen;
  }
  // Only a schedule without match data gets this far, so a Yes costs the planned matches and no
  // results.
  return FrageJa("HallsDeleteScheduleQuestion", HallsDeleteScheduleQuestion) ? ssaSpieleLoeschen : ssaAblehnen;
}

int MannschaftenAenderungPruefen(const TMannschaften& aktuell, const TMannschaften& bearbeitet,
                                 const TSpielplan& plan) {
  // This must come before the structure test, which does not look at players: removing a scorer
  // from an otherwise unchanged team would pass there as harmless.
  if (TorschuetzeEntfernt(aktuell, bearbeitet, plan)) {
    HinweisZeigen("PlayerScorersBlocked", PlayerScorersBlocked);
    return ssaAblehnen;
  }
  if (!MannschaftenStrukturGeaendert(aktuell, bearbeitet) || !SpielplanVorhanden(plan)) return ssaUebernehmen;
  if (SpieldatenVorhanden(plan)) {
    HinweisZeigen("TeamsStartedBlocked", TeamsStartedBlocked);
    return ssaAblehnen;
  }
  return FrageJa("TeamsDeleteScheduleQuestion", TeamsDeleteScheduleQuestion) ? ssaSpieleLoeschen : ssaAblehnen;
}

// The settings are copied out before Clear and put back afterwards. A further plan setting that is
// to survive the deletion has to be added to both halves.
void SpielplanSpieleLoeschen(TSpielplan& plan) {
  const int32_t punkte = plan.PunkteSieg;
  const bool zusammen = plan.FinalspieleZusammenhaltenS;
  const int32_t tage = plan.TurniertageAnzahl;
  const auto akt = plan.AktEinstellungen;
  const auto geplant = plan.PlanEinstellungen;
  plan.Clear();
  plan.PunkteSieg = punkte;
  plan.FinalspieleZusammenhaltenS = zusammen;
  plan.TurniertageAnzahl = tage;
  plan.AktEinstellungen = akt;
  plan.PlanEinstellungen = geplant;
  // Runs last so that it works on the restored number of days and settings.
  plan.TurniertageNormalisieren();
}

bool HalleGleich(const THalleRec& a, const THalleRec& b) {
  return a.Id == b.Id && a.Name == b.Name && a.Verwendet == b.Verwendet && a.Finale == b.Finale;
}

bool HallenGleich(const THallen& a, const THallen& b) {
  // Equal counts make the one-way search sufficient as long as ids are unique: if each hall of `a`
  // has its equal in `b`, there is no room for an extra one.
  if (a.Count() != b.Count()) return false;
  for (const auto& h : a.GetListe()) {
    THalleRec anderer;
    if (!b.FindHalle(h.Id, anderer) || !HalleGleich(h, anderer)) return false;
  }
  return true;
}

bool SpielerGleich(const TSpielerRec& a, const TSpielerRec& b) {
  return a.Id == b.Id && a.Vorname == b.Vorname && a.Nachname == b.Nachname && a.Nummer == b.Nummer &&
         a.Daten == b.Daten;
}

bool MannschaftGleich(const TMannschaftRec& a, const TMannschaftRec& b) {
  // The number of players is compared here, so the loop below can use one index for both lists.
  if (a.Id != b.Id || a.Nation != b.Nation || a.Verein != b.Verein || a.Name != b.Name || a.DamenS != b.DamenS ||
      a.GastS != b.GastS || a.Gruppe != b.Gruppe || a.Spieler.size() != b.Spieler.size())
    return false;
  // Players are compared by position, so the same players in another order count as a difference,
  // unlike teams or halls in another order.
  for (std::size_t i = 0; i < a.Spieler.size(); ++i)
    if (!SpielerGleich(a.Spieler[i], b.Spieler[i])) return false;
  return true;
}

bool MannschaftenGleich(const TMannschaften& a, const TMannschaften& b) {
  // The nation and club switches belong to the comparison, so flipping one makes the data differ
  // even with identical teams.
  if (a.NationS != b.NationS || a.VereinS != b.VereinS || a.Count() != b.Count()) return false;
  for (const auto& m : a.Liste()) {
    TMannschaftRec anderer;
    if (!b.FindMannschaft(m.Id, anderer) || !MannschaftGleich(m, anderer)) return false;
  }
  return true;
}

// Table decisions count as a schedule even without a single match; SpieldatenVorhanden then treats
// them as match data, which leads to a refusal and not to the question.
bool SpielplanVorhanden(const TSpielplan& plan) { return plan.Count() > 0 || plan.TabellenEntscheidungenCount() > 0; }

bool SpieldatenVorhanden(const TSpielplan& plan) {
  if (plan.TabellenEntscheidungenCount() > 0) return true;
  for (const auto& s : plan.GetListe()) {
    // The status is tested apart from the goals, so a match that ended 0:0 counts as soon as it is
    // no longer open.
    if (s.SpielStatus != ssOffen || s.Spielverlauf != svNormal || s.AbnormaleMannschaft != 0 ||
        s.BevorzugteMannschaft != 0)
      return true;
    // The arrays are read at 1 and 2, the numbers of the teams. Extra-time goals, converted throws
    // or one scorer row are enough, even when the normal score is still 0.
    for (int seite = 1; seite <= 2; ++seite)
      if (s.Tore[seite] != 0 || s.VerlaengerungTore[seite] != 0 || s.FreiwurfTreffer[seite] != 0 ||
          !s.Spielertore[seite].empty())
        return true;
  }
  return false;
}

bool HallenStrukturGeaendert(const THallen& aktuell, const THallen& bearbeitet) {
  // Only the current halls are walked, so an added hall goes unnoticed, and names are not
  // compared. Both edits therefore stay possible at any time, as the notice to the user says.
  for (const auto& h : aktuell.GetListe()) {
    THalleRec neu;
    if (!bearbeitet.FindHalle(h.Id, neu) || neu.Verwendet != h.Verwendet || neu.Finale != h.Finale) return true;
  }
  return false;
}

bool MannschaftenStrukturGeaendert(const TMannschaften& aktuell, const TMannschaften& bearbeitet) {
  // Unlike with halls, adding a team is a structural change. Replacing one team by another keeps
  // the count equal and is caught by the failed search below.
  if (aktuell.Count() != bearbeitet.Count()) return true;
  for (const auto& m : aktuell.Liste()) {
    TMannschaftRec neu;
    // Name, nation, club and players are left out, so correcting them does not touch the schedule.
    if (!bearbeitet.FindMannschaft(m.Id, neu) || neu.DamenS != m.DamenS || neu.GastS != m.GastS ||
        neu.Gruppe != m.Gruppe)
      return true;
  }
  return false;
}

bool SpielerHatTorschuetzenzeilen(const TSpielplan& plan, int32_t spielerId) {
  // A negative id cannot match, so scorer rows that carry one are not credited to a player without
  // a valid id.
  if (spielerId < 0) return false;
  for (const auto& s : plan.GetListe())
    for (int seite = 1; seite <= 2; ++seite)
      for (const auto& z : s.Spielertore[seite])
        if (z.Id == spielerId) return true;
  return false;
}

bool TorschuetzeEntfernt(const TMannschaften& aktuell, const TMannschaften& bearbeitet, const TSpielplan& plan) {
  for (const auto& m : aktuell.Liste()) {
    // A negative index means the whole team is gone, which removes each of its scorers too.
    const int neuIndex = bearbeitet.FindIndex(m.Id);
    for (const auto& sp : m.Spieler) {
      if (!SpielerHatTorschuetzenzeilen(plan, sp.Id)) continue;
      // The player is looked for only in the team with the same id. A scorer moved from team 4 to
      // team 7 is therefore reported like a deleted one, although the player still exists.
      if (neuIndex < 0 || bearbeitet.FindSpielerIndex(neuIndex, sp.Id) < 0) return true;
    }
  }
  return false;
}
