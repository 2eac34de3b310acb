// The standings tab's rules: selector, status words, preselection, shared category, the texts of
// one computed evaluation, the clipboard text and the table-decision pairs.
#include "evaluation/RanglisteSeiteC.h"

#include <algorithm>
#include <clocale>

#include "evaluation/DokumentPlattform.h"
#include "foundation/NamenVergleich.h"
#include "evaluation/TorschuetzenlisteC.h"
#include "foundation/TextFormat.h"
#include "foundation/Utf8.h"
#include "schedule/SpielplanTexteC.h"
#include "schedule/StrukturC.h"

namespace {

const char* const CRLF = "\r\n";

std::string S(const std::string& key, const std::string& vorgabe) { return SpielplanText(key, vorgabe); }
std::string D(const std::string& key, const std::string& vorgabe) { return SpielplanTextDirekt(key, vorgabe); }
std::string FS(const std::string& key, const std::string& vorgabe, const std::vector<TFormatArg>& args) {
  return SprachFormat("Schedule", key, vorgabe, args);
}
std::string FD(const std::string& key, const std::string& vorgabe, const std::vector<TFormatArg>& args) {
  return SprachFormat("ScheduleDirect", key, vorgabe, args);
}

// No-shows and abandoned matches count as finished because they have a result by rule.
// ssOhneWertung is not included; callers have to treat it as a case of its own.
bool Beendet(TSpielStatus s) {
  return s == ssGespielt || s == ssM1NichtAngetreten || s == ssM2NichtAngetreten || s == ssBeideNichtAngetreten ||
         s == ssM1Abgebrochen || s == ssM2Abgebrochen;
}

bool IstPlatzhalterSpiel(const TSpielRec& s) { return IstPlatzhalter(s.IdM1) || IstPlatzhalter(s.IdM2); }

// Category of a team id: false when it has none.
bool IdKategorie(int32_t id, const TMannschaften& m, bool& damenS) {
  // A placeholder carries its category inside the id, so it needs no team record. When the
  // function returns false, damenS has not been written and must not be read.
  if (IstPlatzhalter(id)) {
    int art = 0, wert = 0;
    PlatzhalterIdZerlegen(id, damenS, art, wert);
    return true;
  }
  for (const TMannschaftRec& t : m.Liste())
    if (t.Id == id) {
      damenS = t.DamenS;
      return true;
    }
  return false;
}

// The first side that has a category decides; the second is asked just when the first has none, as
// with a team id that is not in the list.
bool SpielKategorie(const TSpielRec& s, const TMannschaften& m, bool& damenS) {
  return IdKategorie(s.IdM1, m, damenS) || IdKategorie(s.IdM2, m, damenS);
}

// Returns 0 for no group. Among placeholders just kind 3 names a group, packed in the hundreds:
// value 203 gives group 2.
int32_t IdGruppe(int32_t id, const TMannschaften& m) {
  if (IstPlatzhalter(id)) {
    bool d = false;
    int art = 0, wert = 0;
    PlatzhalterIdZerlegen(id, d, art, wert);
    return art == 3 ? wert / 100 : 0;
  }
  for (const TMannschaftRec& t : m.Liste())
    if (t.Id == id) return t.Gruppe;
  return 0;
}

// The match belongs to evaluation code (the selector's table).
bool SpielGehoertZu(int32_t code, const TSpielRec& s, const TMannschaften& m) {
  const int r = s.Runde;
  // Rounds beyond rtPlatz3 are refused before the code is looked at, so this also applies to the
  // final standings and the statistics.
  if (r > rtPlatz3) return false;
  switch (code) {
    case awVorrunde: return r == rtPunkterunde || r == rtHinRueck || r == rtGruppenspiele;
    case awGruppe1:
    // The evaluation code is compared directly with the group number, so the codes of the two
    // groups must equal the numbers stored in the teams. One side in the group is enough.
    case awGruppe2: return r == rtGruppenspiele && (IdGruppe(s.IdM1, m) == code || IdGruppe(s.IdM2, m) == code);
    // Group matches belong to the intermediate table as well. That is why HatSpieleTest has its
    // own rule for this code.
    case awZwischenrunde: return r == rtGruppenspiele || r == rtZwischenrunde;
    case awEndstand:
    case awGesamtstatistik:
    case awBesteOffensive:
    case awBesteDefensive: return true;
    default: return false;
  }
}

// Whether the evaluation has matches at all (code 100 by its intermediate round).
bool HatSpieleTest(int32_t code, const TSpielRec& s, const TMannschaften& m) {
  // Group matches alone must not make the intermediate table look used, although SpielGehoertZu
  // would accept them.
  if (code == awZwischenrunde) return s.Runde == rtZwischenrunde;
  // Statistics accept a match of any round, so one match in the category is enough for them.
  if (code >= awGesamtstatistik && code <= awBesteDefensive) return true;
  return SpielGehoertZu(code, s, m);
}

bool HatNichtGast(bool damenS, const TMannschaften& m) {
  for (const TMannschaftRec& t : m.Liste())
    if (t.DamenS == damenS && !t.GastS) return true;
  return false;
}

// Looks at the highest group number and not at how many groups are filled: teams all in group 1
// give false, one team in group 2 gives true.
bool GroessteGruppeZwei(bool damenS, const TMannschaften& m) {
  int32_t g = 0;
  for (const TMannschaftRec& t : m.Liste())
    if (t.DamenS == damenS) g = std::max(g, t.Gruppe);
  return g == 2;
}

// Answers whether the settings call for this evaluation although no match exists for it yet.
// AuswertungStatusVorab uses the answer to tell an incomplete schedule from an unused evaluation.
bool Vorgesehen(int32_t code, bool damenS, const TSpielplan& plan, const TMannschaften& m) {
  // Works on a copy, so normalising the settings leaves the plan as it is. Index 1 holds the
  // women's settings, index 0 the men's.
  TEinstellungen e = plan.PlanEinstellungen[damenS ? 1 : 0];
  EinstellungenNormalisieren(e);
  const bool gruppen = e.Spieltyp == stMeisterschaft && e.GruppenS;
  switch (code) {
    case awVorrunde: return !gruppen;
    case awZwischenrunde: return gruppen && e.ZwischenrundeS && GroessteGruppeZwei(damenS, m);
    case awGruppe1:
    case awGruppe2:
      if (!gruppen) return false;
      // A group is expected as soon as one team of the category has been assigned to it.
      for (const TMannschaftRec& t : m.Liste())
        if (t.DamenS == damenS && t.Gruppe == code) return true;
      return false;
    default: return code >= awGesamtstatistik && code <= awBesteDefensive;
  }
}

bool CodeMitPaarungen(int32_t code) {
  return code == awVorrunde || code == awGruppe1 || code == awGruppe2 || code == awZwischenrunde;
}

// Whatever is not open, provisional or incomplete is shown as complete. A new structure state
// needs its own case here or it will read as finished.
TAuswertungStatus StrukturWort(int stand) {
  switch (stand) {
    case StrukturOffen: return TAuswertungStatus::Offen;
    case StrukturVorlaeufig: return TAuswertungStatus::Vorlaeufig;
    case StrukturUnvollstaendig: return TAuswertungStatus::Unvollstaendig;
    default: return TAuswertungStatus::Fertig;
  }
}

}  // namespace

// The order of this list is the order of the selector entries, and StandardAuswertung depends on
// it when it picks the first usable entry. The vector is built once and shared, so the reference
// stays valid.
const std::vector<int32_t>& AuswertungCodes() {
  static const std::vector<int32_t> codes{awVorrunde,        awGruppe1,          awGruppe2,         awZwischenrunde,
                                          awEndstand,        awGesamtstatistik,  awBesteOffensive,  awBesteDefensive};
  return codes;
}

std::string AuswertungStatusWort(TAuswertungStatus status) {
  switch (status) {
    case TAuswertungStatus::NichtVerwendet: return D("StatusUnused", "nicht verwendet");
    case TAuswertungStatus::Statistik: return D("StatusStatistics", "Statistik");
    // The literal is split because a hex escape takes in each following hex digit; without the gap
    // the b of the word would become part of the escape. The same split appears in later texts
    // before letters from a to f.
    case TAuswertungStatus::Uebersicht: return D("StatusOverview", "\xC3\x9C" "bersicht");
    case TAuswertungStatus::Unvollstaendig: return D("StatusIncomplete", "unvollst\xC3\xA4ndig");
    case TAuswertungStatus::EntscheidungNoetig: return D("StatusDecisionRequired", "Entscheidung n\xC3\xB6tig");
    case TAuswertungStatus::Offen: return D("StatusOpen", "offen");
    case TAuswertungStatus::Vorlaeufig: return D("StatusProvisional", "vorl\xC3\xA4ufig");
    case TAuswertungStatus::Fertig: return D("StatusComplete", "fertig");
    default: return {};
  }
}

// Appends the status word in brackets. A code without a name gives an empty text and no status,
// and Keiner has no word, so no empty brackets appear.
std::string AuswahlEintragText(int32_t code, TAuswertungStatus status) {
  std::string text = AuswertungName(code);
  const std::string wort = AuswertungName(code).empty() ? std::string() : AuswertungStatusWort(status);
  if (!wort.empty()) text += " (" + wort + ")";
  return text;
}

// Derives the status from the schedule and match states without computing a table, so it cannot
// notice a tie that needs a decision. The checks run from general to specific, and the first that
// fits ends the function. TRanglisteAuswertung::Status gives the answer after a full run.
TAuswertungStatus AuswertungStatusVorab(int32_t code, bool damenS, bool meisterschaftS, const TSpielplan& plan,
                                        const TMannschaften& m) {
  if (AuswertungName(code).empty()) return TAuswertungStatus::Keiner;
  // If guests are left out of the ranking and the category consists of guests alone, no team would
  // remain to be ranked.
  if (meisterschaftS && KategorieHatGastmannschaften(m, damenS) && !HatNichtGast(damenS, m))
    return TAuswertungStatus::NichtVerwendet;
  if (code == awGesamtstatistik || code == awBesteOffensive || code == awBesteDefensive)
    return TAuswertungStatus::Statistik;
  bool hat = false, gruppenspiele = false;
  for (const TSpielRec& s : plan.GetListe()) {
    bool d = false;
    if (!SpielKategorie(s, m, d) || d != damenS) continue;
    if (HatSpieleTest(code, s, m)) hat = true;
    if (s.Runde == rtGruppenspiele) gruppenspiele = true;
  }
  if (!hat)
    return Vorgesehen(code, damenS, plan, m) ? TAuswertungStatus::Unvollstaendig : TAuswertungStatus::NichtVerwendet;
  // With group matches present, the preliminary table merely combines the groups, so it is shown
  // as an overview and not as something that can be open or complete.
  if (code == awVorrunde && gruppenspiele) return TAuswertungStatus::Uebersicht;
  if (code != awEndstand) {
    int alle = 0, fertig = 0, offen = 0;
    for (const TSpielRec& s : plan.GetListe()) {
      bool d = false;
      if (!SpielKategorie(s, m, d) || d != damenS || !SpielGehoertZu(code, s, m)) continue;
      ++alle;
      // A match with a placeholder is open whatever its status says, because its teams are not
      // settled. Matches without scoring raise alle but neither of the other counters, so 2
      // finished and 1 without scoring give fertig=2, offen=0 and go on to the structure check.
      if (IstPlatzhalterSpiel(s)) ++offen;
      else if (Beendet(s.SpielStatus)) ++fertig;
      else if (s.SpielStatus != ssOhneWertung) ++offen;
    }
    if (alle == 0) return TAuswertungStatus::NichtVerwendet;
    if (fertig == 0 || offen > 0) return TAuswertungStatus::Offen;
    std::string text;
    // Played matches alone do not make a table complete; the pairings the structure asks for must
    // exist too. The problem text is thrown away here because the selector shows a single word.
    if (CodeMitPaarungen(code) && !StrukturPaarungenPruefen(damenS, code, text, plan, m))
      return TAuswertungStatus::Unvollstaendig;
    return TAuswertungStatus::Fertig;
  }
  int alle = 0, fertig = 0, offen = 0, ohne = 0;
  for (const TSpielRec& s : plan.GetListe()) {
    bool d = false;
    if (!SpielKategorie(s, m, d) || d != damenS) continue;
    ++alle;
    if (IstPlatzhalterSpiel(s) || s.SpielStatus == ssOffen) ++offen;
    else if (Beendet(s.SpielStatus)) ++fertig;
    else if (s.SpielStatus == ssOhneWertung) ++ohne;
    else ++offen;
  }
  // If each match of the category was left without scoring, nothing remains to be played and yet
  // no result exists to rank by, so the places have to come from a decision.
  if (alle > 0 && fertig == 0 && offen == 0 && ohne == alle) return TAuswertungStatus::EntscheidungNoetig;
  std::string probleme;
  return StrukturWort(StrukturStatus(damenS, probleme, plan, m));
}

// Cheap form of the selector: one pass over the schedule rules per code and no table calculation.
// AuswahlEintraegeBerechnet builds the same entries from computed tables.
std::vector<TAuswahlEintrag> AuswahlEintraege(bool damenS, bool meisterschaftS, const TSpielplan& plan,
                                               const TMannschaften& mannschaften) {
  std::vector<TAuswahlEintrag> e;
  for (int32_t code : AuswertungCodes()) {
    TAuswahlEintrag a;
    a.Code = code;
    a.Status = AuswertungStatusVorab(code, damenS, meisterschaftS, plan, mannschaften);
    a.Text = AuswahlEintragText(code, a.Status);
    e.push_back(a);
  }
  return e;
}

std::vector<TAuswahlEintrag> AuswahlEintraegeBerechnet(bool damenS, bool meisterschaftS, const TSpielplan& plan,
                                                       const TMannschaften& mannschaften, IEndstandFenster* fenster) {
  std::vector<TAuswahlEintrag> e;
  for (int32_t code : AuswertungCodes()) {
    // Each entry costs a complete calculation, as constructing the object already runs it. In
    // return the status can report ties that AuswertungStatusVorab does not see.
    TRanglisteAuswertung lauf(plan, mannschaften, code, damenS, meisterschaftS, fenster);
    TAuswahlEintrag a;
    a.Code = code;
    a.Status = lauf.Status();
    a.Text = AuswahlEintragText(code, a.Status);
    e.push_back(a);
  }
  return e;
}

// Chooses the evaluation to show first. A final table that is complete or waits for a decision
// comes first; otherwise the most advanced round in the schedule decides. Returns -1 when nothing
// suits.
int32_t StandardAuswertung(const std::vector<TAuswahlEintrag>& eintraege, bool damenS, const TSpielplan& plan,
                           const TMannschaften& m) {
  if (eintraege.empty()) return -1;
  for (TAuswertungStatus gesucht : {TAuswertungStatus::Fertig, TAuswertungStatus::EntscheidungNoetig})
    for (const TAuswahlEintrag& e : eintraege)
      if (e.Code == awEndstand && e.Status == gesucht) return awEndstand;
  bool alle = false, liga = false, gruppen = false, zwischen = false, ko = false, unbekannt = false;
  int32_t gruppe = 0;
  for (const TSpielRec& s : plan.GetListe()) {
    if (SpielDamenS(s, m) != damenS) continue;
    alle = true;
    const int r = s.Runde;
    if (r == rtPunkterunde || r == rtHinRueck) liga = true;
    else if (r == rtGruppenspiele) {
      gruppen = true;
      // Takes the group of the first team that has a nonzero one. Placeholders and teams of group
      // 0 are passed over, and once a group is found later matches no longer change it.
      for (int32_t id : {s.IdM1, s.IdM2}) {
        if (gruppe != 0) break;
        for (const TMannschaftRec& t : m.Liste())
          if (t.Id == id && t.DamenS == damenS) {
            gruppe = t.Gruppe;
            break;
          }
      }
    } else if (r == rtZwischenrunde) zwischen = true;
    else if (r >= rtPlatzierung && r <= rtPlatz3) ko = true;
    else unbekannt = true;
  }
  // The order of these tests ranks the rounds: a schedule with league, group and intermediate
  // matches opens the intermediate table, and one knockout or placement match is enough for the
  // final standings.
  if (ko) return awEndstand;
  if (zwischen) return awZwischenrunde;
  // A group number other than 1 or 2, including 0 for none found, leads to the table of group 1.
  if (gruppen) return (gruppe == 1 || gruppe == 2) ? gruppe : awGruppe1;
  if (liga) return awVorrunde;
  if (alle && unbekannt) return awGesamtstatistik;
  // Without a match in the category, the first entry that is in use is taken. The group tables are
  // skipped, so that an empty schedule does not open on just one part of the teams.
  if (!alle)
    for (const TAuswahlEintrag& e : eintraege)
      if (e.Status != TAuswertungStatus::NichtVerwendet && e.Code != awGruppe1 && e.Code != awGruppe2)
        return e.Code;
  return -1;
}

std::array<std::string, 2> KategorieEintraege(const std::string& key) {
  std::array<std::string, 2> e = {"&Herren", "&Damen"};
  // Both captions come from one text with a line for each category. A missing or blank line keeps
  // its default, so a translation with a single line still yields two entries.
  const std::vector<std::string> zeilen = ZeilenTeilen(S(key, e[0] + CRLF + e[1]));
  for (std::size_t i = 0; i < e.size() && i < zeilen.size(); ++i)
    if (!Trim(zeilen[i]).empty()) e[i] = zeilen[i];
  return e;
}

// Gives 0 for men and 1 for women. The wish counts just when both categories occur in the
// schedule: asking for 1 with men's matches alone gives 0, and an out-of-range wish such as 5 with
// both present also gives 0.
int GemeinsameKategorie(int gewuenscht, const TSpielplan& plan, const TMannschaften& m) {
  bool herren = false, damen = false;
  for (const TSpielRec& s : plan.GetListe())
    for (int32_t id : {s.IdM1, s.IdM2}) {
      bool d = false;
      if (IdKategorie(id, m, d)) (d ? damen : herren) = true;
    }
  if (herren && damen && (gewuenscht == 0 || gewuenscht == 1)) return gewuenscht;
  return (damen && !herren) ? 1 : 0;
}

// ---- Texts ----

std::string VorzeichenZahl(int64_t zahl) { return (zahl > 0 ? "+" : "") + std::to_string(zahl); }

// Splits at the slashes and joins the remaining pieces again, so no stray separator is left:
// DV/FW/NA without FW becomes DV/NA. Empty pieces are dropped as well.
std::string InfoCodeEntfernen(const std::string& liste, const std::string& code) {
  std::string ergebnis;
  std::size_t pos = 0;
  // The last piece has no slash after it, so ende becomes the length and pos ends one past it,
  // which stops the loop. An empty list takes one harmless turn.
  while (pos <= liste.size()) {
    std::size_t ende = liste.find('/', pos);
    if (ende == std::string::npos) ende = liste.size();
    const std::string stueck = liste.substr(pos, ende - pos);
    if (!stueck.empty() && !NamenGleich(stueck, code)) ergebnis += (ergebnis.empty() ? "" : "/") + stueck;
    pos = ende + 1;
  }
  return ergebnis;
}

// Puts the break between lines and not after them, so the result has no trailing break. An empty
// line adds nothing, which lets callers pass optional texts without a test.
std::string ZeileAnhaengen(const std::string& text, const std::string& zeile) {
  if (zeile.empty()) return text;
  return text.empty() ? zeile : text + CRLF + zeile;
}

namespace {
// The codes are language texts, so they have to be looked up the same way as here before they are
// compared with a row's hints; comparing with a fixed DV would miss a translated code. Each object
// reads them anew, hence one per function call and not one per comparison.
struct TCodes {
  std::string Unklar = S("cSpT3HinweisUnklar", "!"), Gleich = S("cSpT3HinweisGleich", "="),
              Direkt = S("cSpT3HinweisDirekt", "DV"), Freiwurf = S("cSpT3HinweisFreiwurf", "FW"),
              NA = S("cSpT3HinweisNichtAngetreten", "NA"), Abb = S("cSpT3HinweisAbbruch", "Abb"),
              OW = S("cSpT3HinweisOhneWertung", "oW"), Aus = S("cSpT3HinweisAusstieg", "AUS");
};
bool Hat(const std::string& liste, const std::string& code) {
  return TRanglistenBerechnung::InfoCodeEnthalten(liste, code);
}
}  // namespace

// Adds one explanation per code, in a fixed order that does not depend on the order in the list.
// An empty list gets a sentence of its own.
std::string InfoCodeErklaerung(const std::string& liste) {
  if (liste.empty()) return D("NoSpecialRanking", "Keine Sonderwertung bei dieser Mannschaft.");
  const TCodes c;
  std::string t;
  if (Hat(liste, c.Direkt)) t = ZeileAnhaengen(t, D("CodeHeadToHead", "DV: Direkter Vergleich wurde f\xC3\xBCr die Reihung ber\xC3\xBC" "cksichtigt."));
  // The throw code has two meanings: together with the unclear mark the decision is still to come,
  // alone it has been taken. The combined case must therefore be tested first.
  if (Hat(liste, c.Freiwurf) && Hat(liste, c.Unklar))
    t = ZeileAnhaengen(t, D("CodeDecisionOpen",
                            "FW/!: Entscheidung ist noch offen. Die Mannschaft ist mit mindestens einer anderen "
                            "Mannschaft nach Punkten, Tordifferenz, erzielten Toren und direktem Vergleich nicht "
                            "eindeutig getrennt."));
  else if (Hat(liste, c.Freiwurf))
    t = ZeileAnhaengen(t, D("CodePenaltyDecision",
                            "FW: Freiwurftreffer beziehungsweise eine Freiwurfentscheidung wurden ber\xC3\xBC" "cksichtigt. "
                            "Sie entscheiden nur die Reihung oder ein Final-/Platzierungsspiel und z\xC3\xA4hlen nicht "
                            "als zus\xC3\xA4tzliche Tore."));
  if (Hat(liste, c.Gleich))
    t = ZeileAnhaengen(t, D("CodeEqual", "=: Diese Mannschaft ist mit mindestens einer anderen Mannschaft bewusst gleich gewertet."));
  if (Hat(liste, c.NA)) t = ZeileAnhaengen(t, D("CodeNoShow", "NA: Nichtantreten wurde als Sonderwertung gerechnet."));
  if (Hat(liste, c.Abb)) t = ZeileAnhaengen(t, D("CodeAbandoned", "Abb: Spielabbruch wurde als Sonderwertung gerechnet."));
  if (Hat(liste, c.OW))
    t = ZeileAnhaengen(t, D("CodeNoResult", "oW: Mindestens ein Spiel ohne Wertung wurde nicht eingerechnet."));
  if (Hat(liste, c.Aus))
    t = ZeileAnhaengen(t, D("CodeLeftTournament",
                            "AUS: Turnier verlassen wurde ber\xC3\xBC" "cksichtigt; Spiele gegen ausgeschiedene "
                            "Mannschaften werden nach der Ausstiegsregel behandelt."));
  if (Hat(liste, c.Unklar))
    t = ZeileAnhaengen(t, D("CodeUnclear", "!: Platzierung ist noch nicht eindeutig; Entscheidung/Freiw\xC3\xBCrfe n\xC3\xB6tig."));
  return t;
}

// Tabs and line breaks separate cells and rows in the clipboard text; one inside a team name would
// shift the columns that follow. Each becomes a single space, so the length stays the same.
std::string KopierZelle(const std::string& text) {
  std::string t = text;
  for (char& c : t)
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  return t;
}

std::string RanglisteSpaltenTitel(int spalte, bool statistikS) {
  static const char* const vorgaben[RanglisteSpalten] = {"Pl", "Mannschaft", "Sp", "S",   "U",   "N",
                                                         "T",  "GT",         "D",  "Pkt", "Str", "Info"};
  if (spalte < 0 || spalte >= RanglisteSpalten) return {};
  if (statistikS) {
    // These are wins, draws, losses, points and penalty, which ZeilenTexte leaves blank for
    // statistics. The empty title also makes RanglisteKopierText drop the column.
    if (spalte == 3 || spalte == 4 || spalte == 5 || spalte == 9 || spalte == 10) return {};
    if (spalte == 8) return D("AverageColumn", "Schnitt");
  }
  return SpielplanTextIndex("cSpT3LvCaptionsArr.", spalte, vorgaben[spalte]);
}

// ---- One evaluation ----

TRanglisteAuswertung::TRanglisteAuswertung(const TSpielplan& plan, const TMannschaften& mannschaften, int32_t code,
                                           bool damenS, bool ohneGaesteS, IEndstandFenster* fenster)
    : FPlan(plan), FMannschaften(mannschaften), FLauf(plan, mannschaften, code, damenS, ohneGaesteS), FCode(code),
      FDamenS(damenS), FOhneGaesteS(ohneGaesteS) {
  // The window has to be handed over before the calculation starts, as the constructor runs the
  // table once and the other methods read its result.
  FLauf.FensterSetzen(fenster);
  FLauf.AuswertungBerechnen();
  // Remembers whether the evaluation has a match of its own by the same test as the selector.
  // Status, Hinweise and EntscheidungMoeglich rely on this flag.
  for (const TSpielRec& s : plan.GetListe())
    if (FLauf.SpielDerKategorie(s) && HatSpieleTest(code, s, mannschaften)) {
      FHatSpieleS = true;
      break;
    }
}

bool TRanglisteAuswertung::KategorieHatGruppenspiele() const {
  for (const TSpielRec& s : FPlan.GetListe())
    if (s.Runde == rtGruppenspiele && FLauf.SpielDerKategorie(s)) return true;
  return false;
}

// Returns true when there is an error, the reverse of the check it calls. The check runs once and
// its text is kept; a negative FPaarungenOk means it has not run yet. For codes without pairings,
// text is left untouched.
bool TRanglisteAuswertung::StrukturPaarungenFehler(std::string& text) {
  if (!CodeMitPaarungen(FCode)) return false;
  if (FPaarungenOk < 0)
    FPaarungenOk = StrukturPaarungenPruefen(FDamenS, FCode, FPaarungenText, FPlan, FMannschaften) ? 1 : 0;
  text = FPaarungenText;
  return FPaarungenOk == 0;
}

bool TRanglisteAuswertung::EntscheidungNoetig() {
  // A negative value means not yet worked out. Setting 0 first makes each return of false below a
  // stored answer too, so the comparison of all pairs runs at most once.
  if (FNoetig >= 0) return FNoetig == 1;
  FNoetig = 0;
  const TRanglistenZaehler& z = FLauf.Zaehler();
  bool koRunde = false;
  for (const TSpielRec& s : FPlan.GetListe())
    if (FLauf.SpielDerKategorie(s) && s.Runde >= rtPlatzierung && s.Runde <= rtPlatz3) koRunde = true;
  // A tie can still dissolve while matches are open, and without a counted match all teams are
  // level merely because nothing has been played. No decision is asked for in either case.
  if ((FCode == awEndstand && koRunde && z.GewerteteSpiele == 0) || z.OffeneSpiele > 0 || z.GewerteteSpiele == 0)
    return false;
  const std::string unklar = S("cSpT3HinweisUnklar", "!");
  const TRangListe& r = FLauf.Zeilen();
  for (const TRangRec& x : r)
    if (Hat(x.Hinweis, unklar)) return (FNoetig = 1) == 1;
  // Looks for level pairs that carry no mark: same points, difference and goals, no winner in
  // their own matches and nothing stored. A stored equality is -1 and counts as a decision, so
  // just -2 leads to yes.
  for (std::size_t i = 0; i < r.size(); ++i)
    for (std::size_t j = i + 1; j < r.size(); ++j) {
      const TRangRec &a = r[i], &b = r[j];
      if (a.AusgeschiedenS || b.AusgeschiedenS || a.Punkte != b.Punkte || a.Diff != b.Diff || a.Tore != b.Tore)
        continue;
      if (FLauf.DirekterVergleich(a.Id, b.Id) != 0) continue;
      if (FLauf.GespeicherteEntscheidung(a.Id, b.Id) == -2) return (FNoetig = 1) == 1;
    }
  return false;
}

// Tells whether there is something to decide or to change. It goes beyond EntscheidungNoetig: a
// decision that is stored but no longer needed must stay reachable, so that it can be altered or
// deleted.
bool TRanglisteAuswertung::EntscheidungMoeglich() {
  if (!FHatSpieleS) return false;
  if (FCode == awVorrunde && KategorieHatGruppenspiele()) return false;
  if (!(FCode == awVorrunde || FCode == awGruppe1 || FCode == awGruppe2 || FCode == awZwischenrunde ||
        FCode == awEndstand))
    return false;
  if (Zeilenzahl() < 2) return false;
  if (EntscheidungNoetig()) return true;
  const bool liga = FLauf.IstReineLiga();
  for (const TTabellenEntscheidungRec& e : FPlan.TabellenEntscheidungen()) {
    if (e.DamenS != FDamenS) continue;
    // Follows the fallbacks of GespeicherteEntscheidung, so a decision that takes effect in this
    // table through another one is also found. The two conditions have to change together.
    if (e.Auswahl == FCode || (FCode == awEndstand && e.Auswahl == awVorrunde) ||
        (FCode == awVorrunde && e.Auswahl == awEndstand && liga))
      return true;
  }
  // A group the run left undecided inside the final standings needs its decision here too.
  return !FLauf.OffeneGleichstaende().empty();
}

// Status after the calculation. Guests, statistics, missing matches and the group overview are
// settled first, since for those a tie or an open match says nothing useful.
TAuswertungStatus TRanglisteAuswertung::Status() {
  if (FOhneGaesteS && !HatNichtGast(FDamenS, FMannschaften)) return TAuswertungStatus::NichtVerwendet;
  if (FCode == awGesamtstatistik || FCode == awBesteOffensive || FCode == awBesteDefensive)
    return TAuswertungStatus::Statistik;
  if (!FHatSpieleS) return TAuswertungStatus::NichtVerwendet;
  if (FCode == awVorrunde && KategorieHatGruppenspiele()) return TAuswertungStatus::Uebersicht;
  const TRanglistenZaehler& z = FLauf.Zaehler();
  if (FCode == awEndstand) {
    const int stand = FLauf.EndstandStrukturStatus();
    // A decision is asked for just when the structure is complete. Before that the structure word
    // goes first, so an open final is reported as such and not as a tie.
    if (stand == StrukturVollstaendig &&
        ((z.GewerteteSpiele == 0 && z.OhneWertungSpiele > 0) || EntscheidungNoetig()))
      return TAuswertungStatus::EntscheidungNoetig;
    return StrukturWort(stand);
  }
  // Tested before open matches, but EntscheidungNoetig itself says no while such matches exist, so
  // a table in progress still ends up as open.
  if (EntscheidungNoetig()) return TAuswertungStatus::EntscheidungNoetig;
  if (z.GewerteteSpiele == 0 || z.OffeneSpiele > 0 || z.PlatzhalterSpiele > 0) return TAuswertungStatus::Offen;
  std::string text;
  return StrukturPaarungenFehler(text) ? TAuswertungStatus::Unvollstaendig : TAuswertungStatus::Fertig;
}

// Builds the notes in a fixed order: scoring rules, legend, status, structure problems, then one
// line for each condition found in the counters. An unused evaluation ends after the status,
// because the rest would describe matches it does not have.
std::string TRanglisteAuswertung::Hinweise() {
  std::string t = TorschuetzenWertungText(FOhneGaesteS);
  t += CRLF;
  t += RanglisteLegendeText();
  t += D("EvaluationStatusPrefix", "Status dieser Auswertung: ") + AuswertungStatusWort(Status()) + "." + CRLF;
  if (!FHatSpieleS) {
    t += CRLF;
    t += D("EvaluationUnusedText",
           "Diese Auswertung wird im aktuellen Spielplan nicht verwendet. Es gibt daf\xC3\xBCr keine passenden Spiele.");
    t += CRLF;
    return t;
  }
  std::string struktur;
  if (FCode == awEndstand) {
    std::string probleme;
    StrukturStatus(FDamenS, probleme, FPlan, FMannschaften);
    struktur = probleme;
  } else if (StrukturPaarungenFehler(struktur)) {
  } else {
    // StrukturPaarungenFehler fills the text even when it reports no error, so it is cleared here.
    // Otherwise a structure heading could appear for a table without a problem.
    struktur.clear();
  }
  if (!struktur.empty()) t += D("StructureHeading", "Strukturpr\xC3\xBC" "fung: ") + struktur + CRLF;
  bool daten = false;
  for (const TRangRec& r : FLauf.Zeilen())
    if (r.Sp != 0 || r.Tore != 0 || r.Gegen != 0 || r.Punkte != 0 || r.Strafe != 0) daten = true;
  // A final table can be fixed without any goals or points in its rows. In that case the message
  // about missing results would contradict the places shown.
  if (!daten && !(FCode == awEndstand && FLauf.EndstandVollstaendigFestgelegt())) {
    t += CRLF;
    t += S("cSpT3HinweisKeineDaten", "Keine abgeschlossenen Spiele f\xC3\xBCr diese Auswertung vorhanden.");
    t += CRLF;
  }
  const TRanglistenZaehler& z = FLauf.Zaehler();
  // Puts the break in front of the line, so each note starts on a new one regardless of how the
  // text before it ended.
  auto zeile = [&t](const std::string& s) { t += CRLF + s; };
  if (z.PlatzhalterSpiele > 0)
    zeile(S("cSpT3HinweisPlatzhalter",
            "Hinweis: Einige Spiele enthalten noch Platzhalter und wurden f\xC3\xBCr die Rangliste nicht gewertet."));
  if (z.OffeneSpiele > 0)
    zeile(FD("OpenMatchesPreliminary", "Offene Spiele: %d. Die Rangliste ist noch vorl\xC3\xA4ufig.", {z.OffeneSpiele}));
  if (z.OhneWertungSpiele == 1)
    zeile(FD("NoResultMatchExcluded", "Ohne Wertung: %d Spiel wurde nicht in die Tabelle gerechnet.", {1}));
  else if (z.OhneWertungSpiele > 1)
    zeile(FD("NoResultMatchesExcluded", "Ohne Wertung: %d Spiele wurden nicht in die Tabelle gerechnet.",
             {z.OhneWertungSpiele}));
  if (z.AusstiegsSpiele > 0)
    zeile(FD("WithdrawnMatchesCounted",
             "Turnier verlassen: %s wurden als 0:0 mit %d Punkten f\xC3\xBCr den Gegner gewertet, aber nicht als "
             "zus\xC3\xA4tzliches Spiel gez\xC3\xA4hlt; fr\xC3\xBChere Ergebnisse gegen diese Mannschaft wurden "
             "ignoriert.",
             {AnzahlText(z.AusstiegsSpiele, "CountFixtureSingular", "Begegnung", "CountFixturePlural", "Begegnungen"),
              FPlan.PunkteSieg}));
  if (z.OffeneEntscheidungsspiele == 1)
    zeile(FD("FinalStandingMatchOpen",
             "Endstand noch nicht endg\xC3\xBCltig: %d Final-/Platzierungsspiel ist offen oder nicht entscheidbar.",
             {1}));
  else if (z.OffeneEntscheidungsspiele > 1)
    zeile(FD("FinalStandingsOpen",
             "Endstand noch nicht endg\xC3\xBCltig: %d Final-/Platzierungsspiele sind offen oder nicht entscheidbar.",
             {z.OffeneEntscheidungsspiele}));
  if (FCode == awEndstand) {
    bool bereich = false;
    for (const TRangRec& r : FLauf.Zeilen()) {
      // The bounds are not used; what matters is whether at least one team still holds a range of
      // places such as 1-2.
      int32_t von = 0, bis = 0;
      if (FLauf.VorlaeufigerBereich(r.Id, von, bis)) bereich = true;
    }
    if (bereich)
      zeile(D("SemifinalStandingsIncomplete",
              "Halbfinalspiele bestimmen nur die Teilnehmer f\xC3\xBCr Finale und Spiel um Platz 3. Solange diese "
              "Spiele fehlen oder offen sind, werden Platzbereiche 1-2 beziehungsweise 3-4 angezeigt. Punkte aus "
              "Halbfinalspielen bestimmen keinen endg\xC3\xBCltigen Platz."));
  }
  if (FCode == awVorrunde && KategorieHatGruppenspiele())
    zeile(D("GroupOverallExplanation",
            "Vorrunde/Gesamt ist bei Gruppenmodus eine Gesamt\xC3\xBC" "bersicht. F\xC3\xBCr Qualifikation und "
            "Gruppenentscheidungen sind normalerweise Gruppe 1 und Gruppe 2 ma\xC3\x9F" "geblich."));
  const std::string erklaerung = AuswertungErklaerungText(FCode);
  if (!erklaerung.empty()) zeile(erklaerung);
  return t;
}

std::string TRanglisteAuswertung::SchnittText(int zeile) const {
  if (zeile < 0 || zeile >= Zeilenzahl()) return {};
  const TRangRec& r = FLauf.Zeilen()[static_cast<std::size_t>(zeile)];
  // No match means no average; the dash also avoids a division by zero.
  if (r.Sp == 0) return "-";
  const int64_t wert = FCode == awBesteDefensive ? r.Gegen : r.Tore;
  // Hundredths rounded half away from zero, in exact integers.
  const int64_t h = (wert * 200 + (wert >= 0 ? r.Sp : -r.Sp)) / (2 * static_cast<int64_t>(r.Sp));
  const int64_t ganz = h / 100, rest = (h < 0 ? -h : h) % 100;
  // The leading zero is needed below ten hundredths: 1 goal in 20 matches gives h=5, and without
  // it the average would read as five tenths.
  return std::to_string(ganz) + Dezimaltrenner() + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string TRanglisteAuswertung::ZeileInfoText(int zeile) {
  if (zeile < 0 || zeile >= Zeilenzahl()) return {};
  if (Statistik()) return D("StatusStatistics", "Statistik");
  if (FCode == awEndstand) {
    std::string code;
    // In the final standings the source of the place takes precedence over the row's own hint
    // codes, which are shown when no source is known.
    if (FLauf.EndstandQuelleCode(zeile, code)) return code;
  }
  return FLauf.Zeilen()[static_cast<std::size_t>(zeile)].Hinweis;
}

std::vector<std::string> TRanglisteAuswertung::ZeilenTexte(int zeile) {
  // Unlike its neighbours, which return an empty text, this method throws std::out_of_range for an
  // invalid row. The twelve cells must keep the order of the titles in RanglisteSpaltenTitel.
  const TRangRec& r = FLauf.Zeilen().at(static_cast<std::size_t>(zeile));
  const bool st = Statistik();
  auto z = [](int64_t v) { return std::to_string(v); };
  return {FLauf.PlatzText(zeile),
          FLauf.ZeilenAnzeigeName(zeile),
          z(r.Sp),
          st ? "" : z(r.S),
          st ? "" : z(r.U),
          st ? "" : z(r.N),
          z(r.Tore),
          z(r.Gegen),
          st ? SchnittText(zeile) : z(r.Diff),
          st ? "" : z(r.Punkte),
          st ? "" : z(r.Strafe),
          ZeileInfoText(zeile)};
}

// Explains why row ia stands before row ib, so ia has to be the upper one. It tests the criteria
// in the order in which ErsteOrdnungVor sorts and stops at the first difference; after that the
// hint codes tell how the tie was handled.
std::string TRanglisteAuswertung::ReihungsGrund(int ia, int ib) {
  if (ia < 0 || ib < 0 || ia >= Zeilenzahl() || ib >= Zeilenzahl()) return {};
  const TRangRec& a = FLauf.Zeilen()[static_cast<std::size_t>(ia)];
  const TRangRec& b = FLauf.Zeilen()[static_cast<std::size_t>(ib)];
  if (a.AusgeschiedenS != b.AusgeschiedenS)
    return FD("ReasonLeftTournament", "%s steht vor %s, weil %s das Turnier verlassen hat.", {a.Name, b.Name, b.Name});
  if (a.Punkte != b.Punkte)
    return FD("ReasonMorePoints", "%s vor %s wegen mehr Punkten (%d:%d).", {a.Name, b.Name, a.Punkte, b.Punkte});
  if (a.Diff != b.Diff)
    return FD("ReasonBetterGoalDifference", "%s vor %s wegen besserer Tordifferenz (%s:%s).",
              {a.Name, b.Name, VorzeichenZahl(a.Diff), VorzeichenZahl(b.Diff)});
  if (a.Tore != b.Tore)
    return FD("ReasonMoreGoals", "%s vor %s wegen mehr erzielter Tore (%d:%d).", {a.Name, b.Name, a.Tore, b.Tore});
  // A code counts only when both rows carry it.
  auto beide = [&](const std::string& code) { return Hat(a.Hinweis, code) && Hat(b.Hinweis, code); };
  const TCodes c;
  // The open mark is tested before the others because a row can also carry the codes for
  // head-to-head and throws while the tie is still undecided.
  if (beide(c.Unklar))
    return FD("ReasonTieUndecided",
              "%s und %s sind nach Punkten, Tordifferenz, erzielten Toren und direktem Vergleich noch nicht eindeutig "
              "getrennt. Tabellenentscheidung/Freiw\xC3\xBCrfe n\xC3\xB6tig.",
              {a.Name, b.Name});
  if (beide(c.Gleich))
    return FD("ReasonTieEqual",
              "%s und %s werden bewusst gleich gewertet; es wurde keine Reihung zwischen diesen Mannschaften "
              "festgelegt.",
              {a.Name, b.Name});
  // For head-to-head one marked row is enough. This value is used twice: to refine the wording of
  // a stored decision and, further down, as a reason of its own.
  const bool dv = Hat(a.Hinweis, c.Direkt) || Hat(b.Hinweis, c.Direkt);
  if (beide(c.Freiwurf)) {
    // Three outcomes: the decision favours the upper team and explains the order, favours the
    // lower one and contradicts it, or is absent. With no stored winner the code is put down to a
    // final or placement match.
    const int32_t e = FLauf.GespeicherteEntscheidung(a.Id, b.Id);
    if (e == a.Id && dv)
      return FD("ReasonH2HDecision",
                "%s vor %s nach direktem Vergleich innerhalb der Gleichstandsgruppe und gespeicherter "
                "Tabellenentscheidung/Freiw\xC3\xBCrfen. Diese Entscheidung z\xC3\xA4hlt keine zus\xC3\xA4tzlichen "
                "Tore und \xC3\xA4ndert kein Spielergebnis.",
                {a.Name, b.Name});
    if (e == a.Id)
      return FD("ReasonSavedDecision",
                "%s vor %s durch gespeicherte Tabellenentscheidung/Freiw\xC3\xBCrfe. Diese Entscheidung z\xC3\xA4hlt "
                "keine zus\xC3\xA4tzlichen Tore und \xC3\xA4ndert kein Spielergebnis.",
                {a.Name, b.Name});
    if (e == b.Id)
      return FD("ReasonDecisionMismatch",
                "F\xC3\xBCr %s und %s ist eine Tabellenentscheidung gespeichert, aber sie passt nicht zur aktuellen "
                "Reihenfolge. Bitte Ergebnis oder Tabellenentscheidung pr\xC3\xBC" "fen.",
                {a.Name, b.Name});
    return FD("ReasonFinalDecision",
              "%s vor %s durch Spielentscheidung/Freiw\xC3\xBCrfe in einem Final- oder Platzierungsspiel. Diese "
              "Entscheidung z\xC3\xA4hlt keine zus\xC3\xA4tzlichen Tore.",
              {a.Name, b.Name});
  }
  if (dv) return FD("ReasonHeadToHead", "%s vor %s durch direkten Vergleich.", {a.Name, b.Name});
  return FD("ReasonMainCriteriaTie", "%s und %s sind nach den Hauptkriterien gleich; Reihenfolge bitte pr\xC3\xBC" "fen.",
            {a.Name, b.Name});
}

// Composes the text for one row. An invalid row returns just the general notes, so the display
// still has something to show when nothing is selected.
std::string TRanglisteAuswertung::MannschaftInfoText(int zeile, const std::string& hinweise) {
  if (zeile < 0 || zeile >= Zeilenzahl()) return hinweise;
  const TRangRec& r = FLauf.Zeilen()[static_cast<std::size_t>(zeile)];
  std::string t = FD("TeamPlaceLine", "%s: Platz %s (%s).", {r.Name, FLauf.PlatzText(zeile), AnzeigeName()});
  // Shared by both exits, the early one for statistics and the one at the end. The notes begin
  // after an empty line and are left out when there are none.
  auto allgemein = [&]() {
    if (!hinweise.empty())
      t = ZeileAnhaengen(t, std::string(CRLF) + D("GeneralNotesHeading", "Allgemeine Hinweise:") + CRLF + hinweise);
  };
  // Statistics end here, since points, neighbours and hint codes play no part in an order by
  // average.
  if (Statistik()) {
    const bool def = FCode == awBesteDefensive;
    if (r.Sp == 0)
      t = ZeileAnhaengen(t, D("NoCountedMatches", "F\xC3\xBCr diese Mannschaft gibt es in dieser Statistik keine gez\xC3\xA4hlten Spiele."));
    else {
      const std::string sp =
          AnzahlText(r.Sp, "CountCountedMatchSingular", "gez\xC3\xA4hltes Spiel", "CountCountedMatchPlural", "gez\xC3\xA4hlte Spiele");
      if (def)
        t = ZeileAnhaengen(t, FD("DefenceStatsLineFlexible", "%s, %s, Gegentorschnitt %s.",
                                 {sp, AnzahlText(r.Gegen, "CountGoalConcededSingular", "Gegentor",
                                                 "CountGoalConcededPlural", "Gegentore"),
                                  SchnittText(zeile)}));
      else
        t = ZeileAnhaengen(t, FD("AttackStatsLineFlexible", "%s, %s, Torschnitt %s.",
                                 {sp, AnzahlText(r.Tore, "CountGoalScoredSingular", "erzieltes Tor",
                                                 "CountGoalScoredPlural", "erzielte Tore"),
                                  SchnittText(zeile)}));
    }
    t = ZeileAnhaengen(t, def ? D("BestDefenceExplanation",
                                  "Bei der besten Defensive ist der niedrigste Gegentorschnitt am besten.")
                              : D("BestAttackExplanation", "Bei der besten Offensive ist der h\xC3\xB6" "chste Torschnitt am besten."));
    t = ZeileAnhaengen(t, D("StatisticsGoalRules",
                            "Gez\xC3\xA4hlt werden nur Tore aus der regul\xC3\xA4ren Spielzeit. Verl\xC3\xA4ngerungstore und "
                            "FW-Treffer werden hier nicht gerechnet. Nichtantreten, Abbruch, ohne Wertung und annullierte "
                            "Spiele werden nicht ber\xC3\xBC" "cksichtigt."));
    allgemein();
    return t;
  }
  t = ZeileAnhaengen(
      t, FD("TeamStatsLineFlexible", "%s: %s, %s, %s. Tore %d:%d, Differenz %s, Punkte %d.",
            {AnzahlText(r.Sp, "CountMatchSingular", "Spiel", "CountMatchPlural", "Spiele"),
             AnzahlText(r.S, "CountWinSingular", "Sieg", "CountWinPlural", "Siege"),
             AnzahlText(r.U, "CountDrawSingular", "Unentschieden", "CountDrawPlural", "Unentschieden"),
             AnzahlText(r.N, "CountLossSingular", "Niederlage", "CountLossPlural", "Niederlagen"), r.Tore, r.Gegen,
             VorzeichenZahl(r.Diff), r.Punkte}));
  if (r.Strafe != 0) t = ZeileAnhaengen(t, FD("PenaltyPointsLine", "Strafpunkte/Sonderabzug: %d.", {r.Strafe}));
  if (r.AusgeschiedenS)
    t = ZeileAnhaengen(t, D("TeamWithdrawnExplanation",
                            "Diese Mannschaft ist als Turnier verlassen markiert und wird hinter den aktiven "
                            "Mannschaften gereiht."));
  std::string endstand;
  bool erklaert = false;
  if (FCode == awEndstand) FLauf.EndstandErklaerung(zeile, endstand, erklaert);
  // An explanation without text does not count as one. Otherwise the comparison with the
  // neighbours would be dropped and nothing would take its place.
  if (endstand.empty()) erklaert = false;
  if (erklaert) t = ZeileAnhaengen(t, endstand);
  else {
    // The upper row is passed first in both calls, as ReihungsGrund words its sentence from the
    // first to the second. The first and last row have just one neighbour.
    if (zeile > 0) {
      const std::string g = ReihungsGrund(zeile - 1, zeile);
      if (!g.empty()) t = ZeileAnhaengen(t, D("ToPreviousTeam", "Zur Mannschaft davor: ") + g);
    }
    if (zeile + 1 < Zeilenzahl()) {
      const std::string g = ReihungsGrund(zeile, zeile + 1);
      if (!g.empty()) t = ZeileAnhaengen(t, D("ToNextTeam", "Zur n\xC3\xA4" "chsten Mannschaft: ") + g);
    }
  }
  if (erklaert) {
    const TCodes c;
    // The final standings explanation already covers how the place came about, so the codes for
    // head-to-head, throws and open ties are removed. Others, such as no-shows, are still
    // explained.
    std::string rest = InfoCodeEntfernen(InfoCodeEntfernen(InfoCodeEntfernen(r.Hinweis, c.Direkt), c.Freiwurf), c.Unklar);
    // The test is needed because InfoCodeErklaerung turns an empty list into a sentence saying
    // there was no special ranking, which would be wrong right after codes were removed.
    if (!rest.empty()) t = ZeileAnhaengen(t, InfoCodeErklaerung(rest));
  } else {
    t = ZeileAnhaengen(t, InfoCodeErklaerung(r.Hinweis));
  }
  allgemein();
  return t;
}

// ---- Clipboard ----

std::string RanglisteKopierText(const std::vector<TKopierKategorie>& kategorien, bool beideS, bool meisterschaftS,
                                const std::vector<std::string>& titel, const std::vector<bool>& sichtbar) {
  std::vector<std::size_t> spalten;
  for (std::size_t i = 0; i < titel.size() && i < sichtbar.size(); ++i) {
    std::string t = titel[i];
    // For a title of spaces alone the search finds nothing and the whole text is erased, so such a
    // column is skipped like an untitled one. The copy is used for this test; the header keeps the
    // original title.
    t.erase(0, t.find_first_not_of(' '));
    if (sichtbar[i] && !t.empty()) spalten.push_back(i);
  }
  std::string text;
  bool kopf = false;
  for (const TKopierKategorie& k : kategorien)
    for (const std::vector<std::string>& zeile : k.Zeilen) {
      // The header is written with the first row, so an evaluation without rows gives an empty
      // text and not a lone heading. With two categories it still appears once.
      if (!kopf) {
        text += TorschuetzenWertungText(meisterschaftS) + CRLF + CRLF;
        std::vector<std::string> z;
        if (beideS) z.push_back(D("CategoryHeader", "Kategorie"));
        for (std::size_t s : spalten) z.push_back(titel[s]);
        for (std::size_t i = 0; i < z.size(); ++i) text += (i ? "\t" : "") + KopierZelle(z[i]);
        text += CRLF;
        kopf = true;
      }
      std::vector<std::string> z;
      if (beideS)
        z.push_back(RanglisteKategorieText(k.DamenS));
      // A row with too few cells is filled with empty ones, which keeps later columns under their
      // titles.
      for (std::size_t s : spalten) z.push_back(s < zeile.size() ? zeile[s] : std::string());
      for (std::size_t i = 0; i < z.size(); ++i) text += (i ? "\t" : "") + KopierZelle(z[i]);
      text += CRLF;
    }
  return text;
}

// ---- Table decisions ----

int DialogDirekterVergleich(const TSpielplan& plan, int32_t code, int32_t a, int32_t b) {
  // Decides which rounds count for the direct comparison under each code. The final standings use
  // league, group and intermediate matches but no knockout or placement matches.
  const auto runde = [code](TRundentyp r) {
    switch (code) {
      case awVorrunde: return r == rtPunkterunde || r == rtHinRueck || r == rtGruppenspiele;
      case awGruppe1:
      case awGruppe2: return r == rtGruppenspiele;
      case awZwischenrunde: return r == rtGruppenspiele || r == rtZwischenrunde;
      case awEndstand: return r == rtPunkterunde || r == rtHinRueck || r == rtGruppenspiele || r == rtZwischenrunde;
      default: return false;
    }
  };
  const int64_t p = plan.PunkteSieg;
  int64_t punkte[2] = {0, 0}, tore[2] = {0, 0}, gegen[2] = {0, 0};  // a, b
  for (const TSpielRec& s : plan.GetListe()) {
    if (!((s.IdM1 == a && s.IdM2 == b) || (s.IdM1 == b && s.IdM2 == a)) || !runde(s.Runde)) continue;
    int64_t t1 = 0, t2 = 0, p1 = 0, p2 = 0;
    switch (s.SpielStatus) {
      case ssGespielt: t1 = s.Tore[1], t2 = s.Tore[2]; break;
      // The absent side loses 0:5 and is charged the points of a win, while the opponent gets them
      // further down. With 2 points for a win the match ends at -2 and +2.
      case ssM1NichtAngetreten: t2 = 5, p1 = -p; break;
      case ssM2NichtAngetreten: t1 = 5, p2 = -p; break;
      case ssBeideNichtAngetreten: p1 = p2 = -p; break;
      // An abandoned match also counts 0:5 against the side that broke it off, but without the
      // deduction: with 2 points for a win it gives 0 and 2.
      case ssM1Abgebrochen: t2 = 5; break;
      case ssM2Abgebrochen: t1 = 5; break;
      default: continue;  // open or without scoring: not finished
    }
    // If neither team came, the score stays 0:0. Without this exception both would get the point
    // for a draw on top of the deduction.
    if (s.SpielStatus != ssBeideNichtAngetreten) {
      if (t1 > t2) p1 += p;
      else if (t2 > t1) p2 += p;
      else p1 += 1, p2 += 1;
    }
    // Translates the sides of the match into the fixed order a, b. If b is listed first, ia is 1
    // and the points of side one are added to punkte[1].
    const int ia = s.IdM1 == a ? 0 : 1;
    const int ib = 1 - ia;
    punkte[ia] += p1, tore[ia] += t1, gegen[ia] += t2;
    punkte[ib] += p2, tore[ib] += t2, gegen[ib] += t1;
  }
  const auto vergleich = [](int64_t x, int64_t y) { return x > y ? 1 : x < y ? -1 : 0; };
  // A nonzero result ends the comparison at once; 0 passes on to the next criterion. A positive
  // return means a is ahead, as in TRanglistenBerechnung::DirekterVergleich.
  if (const int v = vergleich(punkte[0], punkte[1])) return v;
  if (const int v = vergleich(tore[0] - gegen[0], tore[1] - gegen[1])) return v;
  return vergleich(tore[0], tore[1]);
}

// Collects the pairs for the decision dialog from three sources: level rows of this table, groups
// the run left undecided, and decisions already stored. The needed pairs come first, and a later
// source cannot take that property away.
std::vector<TEntscheidungsPaar> EntscheidungsPaare(TRanglisteAuswertung& a) {
  TRanglistenBerechnung& lauf = a.Lauf();
  const TRangListe& r = lauf.Zeilen();
  std::vector<TEntscheidungsPaar> paare;
  auto name = [&](int32_t id) {
    // A team from an undecided group need not be a row of this table, so its name is then looked
    // up by id.
    const int i = lauf.ZeilenIndex(id);
    return i >= 0 ? lauf.ZeilenAnzeigeName(i) : lauf.MannschaftNameOderUnbekannt(id);
  };
  auto hinzu = [&](int32_t id1, int32_t id2, bool noetig, int32_t code, bool nurZeilenS) {
    if (id1 < 0 || id2 < 0 || id1 == id2) return;
    // Pairs from the table itself and stored decisions must be rows here. For undecided groups it
    // is enough that the teams exist, because the group may belong to a table computed inside this
    // evaluation.
    if (nurZeilenS ? (lauf.ZeilenIndex(id1) < 0 || lauf.ZeilenIndex(id2) < 0)
                   : (!lauf.TeamSuchen(id1) || !lauf.TeamSuchen(id2)))
      return;
    // A pair is the same in either direction. If it comes again as needed, the flag is raised,
    // while the names and the evaluation it was first entered with stay.
    for (TEntscheidungsPaar& p : paare)
      if ((p.Id1 == id1 && p.Id2 == id2) || (p.Id1 == id2 && p.Id2 == id1)) {
        if (noetig) p.BenoetigtS = true;
        return;
      }
    paare.push_back({id1, id2, name(id1), name(id2), noetig, code});
  };
  const std::string aus = S("cSpT3HinweisAusstieg", "AUS");
  for (std::size_t i = 0; i < r.size(); ++i)
    for (std::size_t j = i + 1; j < r.size(); ++j) {
      const TRangRec &x = r[i], &y = r[j];
      if (Hat(x.Hinweis, aus) || Hat(y.Hinweis, aus)) continue;
      if (x.Punkte != y.Punkte || x.Diff != y.Diff || x.Tore != y.Tore) continue;
      if (DialogDirekterVergleich(lauf.Spielplan(), a.Code(), x.Id, y.Id) != 0) continue;
      hinzu(x.Id, y.Id, true, a.Code(), true);
    }
  // Every pair of each group the run left undecided: withdrawn teams, head-to-head cycles and
  // groups of a table computed inside this evaluation are offered too.
  for (const TOffenerGleichstand& g : lauf.OffeneGleichstaende())
    for (std::size_t i = 0; i < g.Ids.size(); ++i)
      for (std::size_t j = i + 1; j < g.Ids.size(); ++j) hinzu(g.Ids[i], g.Ids[j], true, g.Auswertung, false);
  // Stored decisions are entered as not needed. If the pair is already listed from above, hinzu
  // leaves its needed flag set; if not, it appears so that the user can change or delete it.
  const bool liga = lauf.IstReineLiga();
  for (const TTabellenEntscheidungRec& e : a.Lauf().Spielplan().TabellenEntscheidungen()) {
    if (e.DamenS != a.DamenS()) continue;
    if (e.Auswahl == a.Code() || (a.Code() == awEndstand && e.Auswahl == awVorrunde) ||
        (a.Code() == awVorrunde && e.Auswahl == awEndstand && liga))
      hinzu(e.Id1, e.Id2, false, a.Code(), true);
  }
  return paare;
}

// Reads the decision with the same fallbacks as GespeicherteEntscheidung, but for the evaluation
// noted in the pair, which can differ from the table on display. The caller supplies the league
// property.
int32_t PaarEntscheidung(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& p) {
  int32_t e = plan.GetTabellenEntscheidung(p.Auswertung, damenS, p.Id1, p.Id2);
  if (e == -2 && p.Auswertung == awEndstand) e = plan.GetTabellenEntscheidung(awVorrunde, damenS, p.Id1, p.Id2);
  else if (e == -2 && p.Auswertung == awVorrunde && ligaS)
    e = plan.GetTabellenEntscheidung(awEndstand, damenS, p.Id1, p.Id2);
  return e;
}

std::string PaarEintragText(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& p) {
  std::string t = p.Name1 + " - " + p.Name2;
  const int32_t e = PaarEntscheidung(plan, damenS, ligaS, p);
  // Matching one of the two ids is tested first, then -1 for equal. Anything else, including -2
  // for nothing stored, is shown as open.
  if (e == p.Id1 || e == p.Id2) {
    const std::string& n = e == p.Id1 ? p.Name1 : p.Name2;
    t += p.BenoetigtS ? FS("cSpT3EntscheidungPaarGespeichertText", " (gespeichert: %s vor)", {n})
                      : FS("cSpT3EntscheidungPaarGespeichertNichtBenoetigtText",
                           " (gespeichert: %s vor, nicht ben\xC3\xB6tigt)", {n});
  } else if (e == -1) {
    t += p.BenoetigtS ? S("cSpT3EntscheidungPaarGleichText", " (gespeichert: gleich)")
                      : S("cSpT3EntscheidungPaarGleichNichtBenoetigtText", " (gespeichert: gleich, nicht ben\xC3\xB6tigt)");
  } else {
    t += S("cSpT3EntscheidungPaarOffenText", " (offen)");
  }
  return t;
}

// The position in this list is the choice number: 0 and 1 for one team before the other, 2 for
// equal, 3 for open. PaarWahlVorgabe and EntscheidungSpeichern use the same numbers, so the order
// must change in all three together.
std::vector<std::string> PaarWahlTexte(const TEntscheidungsPaar& p) {
  return {FS("cSpT3EntscheidungVorText", "%s vor %s", {p.Name1, p.Name2}),
          FS("cSpT3EntscheidungVorText", "%s vor %s", {p.Name2, p.Name1}),
          S("cSpT3EntscheidungGleichAuswahlText", "Gleich werten"),
          S("cSpT3EntscheidungOffenAuswahlText", "Offen / noch nicht entschieden")};
}

int PaarWahlVorgabe(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& p) {
  const int32_t e = PaarEntscheidung(plan, damenS, ligaS, p);
  return e == p.Id1 ? 0 : e == p.Id2 ? 1 : e == -1 ? 2 : 3;
}

// First states what is stored, then whether it is needed at present, then the general rule. For a
// pair that is neither needed nor decided, the middle part is left out, since there is nothing
// stored to comment on.
std::string PaarMemoText(const TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& p) {
  std::string t = FS("cSpT3EntscheidungMemoPaarText", "Paar: %s - %s", {p.Name1, p.Name2}) + CRLF;
  const int32_t e = PaarEntscheidung(plan, damenS, ligaS, p);
  if (e == p.Id1 || e == p.Id2) {
    const std::string& a = e == p.Id1 ? p.Name1 : p.Name2;
    const std::string& b = e == p.Id1 ? p.Name2 : p.Name1;
    t += p.BenoetigtS ? FS("cSpT3EntscheidungMemoGespeichertText", "Gespeichert: %s vor %s.", {a, b})
                      : FS("cSpT3EntscheidungMemoGespeichertNichtBenoetigtText",
                           "Gespeichert: %s vor %s. Diese Entscheidung wird aktuell nicht ben\xC3\xB6tigt.", {a, b});
  } else if (e == -1) {
    t += p.BenoetigtS ? S("cSpT3EntscheidungMemoGleichText", "Gespeichert: Beide Mannschaften werden gleich gewertet.")
                      : S("cSpT3EntscheidungMemoGleichNichtBenoetigtText",
                          "Gespeichert: Beide Mannschaften werden gleich gewertet. Diese Gleichwertung wird aktuell "
                          "nicht ben\xC3\xB6tigt.");
  } else {
    t += S("cSpT3EntscheidungMemoOffenText", "Status: offen / noch nicht entschieden.");
  }
  t += CRLF;
  t += CRLF;
  if (p.BenoetigtS)
    t += S("cSpT3EntscheidungMemoBenoetigtText",
           "Diese Tabellenentscheidung wird aktuell ben\xC3\xB6tigt, weil die Mannschaften in dieser Auswertung nach "
           "Punkten, Tordifferenz, erzielten Toren und den bisherigen Zusatzkriterien nicht eindeutig getrennt sind.") +
         CRLF;
  else if (e != -2)
    t += S("cSpT3EntscheidungMemoNichtBenoetigtText",
           "Sie wird derzeit nicht ben\xC3\xB6tigt, weil die Rangliste aktuell bereits durch Punkte, Tordifferenz, Tore "
           "oder direkten Vergleich eindeutig ist. Die Entscheidung oder Gleichwertung bleibt gespeichert, falls durch "
           "sp\xC3\xA4tere Ergebnis\xC3\xA4nderungen wieder Gleichstand entsteht.") +
         CRLF;
  t += CRLF;
  t += S("cSpT3EntscheidungMemoHinweisText",
         "Eine Reihungsentscheidung oder Gleichwertung z\xC3\xA4hlt keine Tore und \xC3\xA4ndert kein Spielergebnis. "
         "Gleich werten bedeutet: Die Mannschaften bleiben bewusst gleich platziert, wenn das f\xC3\xBCr diese "
         "Auswertung erlaubt bzw. gew\xC3\xBCnscht ist.");
  t += CRLF;
  return t;
}

std::string EntscheidungSpeichern(TSpielplan& plan, bool damenS, bool ligaS, const TEntscheidungsPaar& p, int wahl) {
  // Turns the choice into the stored value: a team id, -1 for equal or -2 to delete. Any number
  // outside 0 to 2 also deletes, so a caller must not pass on an unselected state such as -1.
  const int32_t wert = wahl == 0 ? p.Id1 : wahl == 1 ? p.Id2 : wahl == 2 ? -1 : -2;
  if (p.Auswertung == awEndstand) {
    // Both records have to go. If just the one for the final standings were deleted,
    // PaarEntscheidung would fall back to the preliminary one and the pair would still appear
    // decided.
    if (wert == -2) {
      plan.SetTabellenEntscheidung(awEndstand, damenS, p.Id1, p.Id2, -2);
      plan.SetTabellenEntscheidung(awVorrunde, damenS, p.Id1, p.Id2, -2);
    } else {
      // Chooses the table to write to. If just the preliminary one holds a decision, that record
      // is updated: with -2 under awEndstand and Id1 under awVorrunde, a choice of 1 puts Id2
      // under awVorrunde and adds no second, differing record. A pure league also writes there.
      const bool unter0 = ligaS || (plan.GetTabellenEntscheidung(awEndstand, damenS, p.Id1, p.Id2) == -2 &&
                                    plan.GetTabellenEntscheidung(awVorrunde, damenS, p.Id1, p.Id2) != -2);
      plan.SetTabellenEntscheidung(unter0 ? awVorrunde : awEndstand, damenS, p.Id1, p.Id2, wert);
    }
  } else {
    plan.SetTabellenEntscheidung(p.Auswertung, damenS, p.Id1, p.Id2, wert);
  }
  if (wert == -2) return S("cSpT3EntscheidungGeloeschtText", "Tabellenentscheidung gel\xC3\xB6scht.");
  if (wert == -1) return S("cSpT3EntscheidungGleichGespeichertText", "Gleichwertung gespeichert.");
  return S("cSpT3EntscheidungGespeichertText", "Tabellenentscheidung gespeichert.");
}
