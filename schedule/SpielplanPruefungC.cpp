/*
 * Runs the schedule check and turns its findings into report text and a spoken summary.
 * SpielplanPruefungZeigen starts a run; SpielplanPruefen builds one TSpielplanPruefung and calls
 * its rule methods in sequence. They share that object's state: messages collect in three numbered
 * lists, while tallies such as the rounds and the busiest day collect in fields. BerichtKopfText
 * and MeldungsAbschnitteText only read this state, so each shows what has been gathered by the
 * time it is called and has to follow the rules it reports on.
 */
#include "schedule/SpielplanPruefungC.h"

#include <algorithm>

#include "foundation/NamenVergleich.h"
#include "foundation/TolkC.h"
#include "foundation/Utf8.h"
#include "schedule/AnzeigeTexteC.h"
#include "schedule/SpielplanPruefungIntern.h"
#include "schedule/SpielplanTexteC.h"
#include "schedule/StatusBerichteC.h"

namespace {

const char* const CrLf = "\r\n";

// The count goes up before it is printed, so the first message is number 1 and Anzahl always
// equals the last number in the text. A third message is stored as "3. ..." with its own line end.
void Hinzufuegen(TPruefMeldungen& liste, const std::string& meldung) {
  ++liste.Anzahl;
  // The numbering is part of the report's form, never taken from a language file.
  liste.Text += std::to_string(liste.Anzahl) + ". " + meldung + CrLf;
}

// Called without a second argument it adds just the line end, which gives the blank lines between
// the report's blocks.
void Zeile(std::string& text, const std::string& zeile = {}) {
  text += zeile;
  text += CrLf;
}

}  // namespace

std::string KategorieWort(bool damenS) { return KategorieText(damenS); }

// The three arguments are kept as references, so they must outlive the check. The comparison texts
// and match counts, however, are computed once here and do not follow later changes to teams or
// matches.
TSpielplanPruefung::TSpielplanPruefung(const TSpielplan& plan, const TMannschaften& mannschaften,
                                       const THallen& hallen)
    : FPlan(plan), FMannschaften(mannschaften), FHallen(hallen) {
  for (const auto& m : mannschaften.Liste()) {
    // Pushed in the order of Liste(), so index i here belongs to team i there;
    // MannschaftDiagnoseText depends on that pairing.
    FVergleichsTexte.push_back(Kleinschreibung(Trim(MannschaftAnzeigeText(m, mannschaften))));
    // Each team gets an entry even with no matches. The counting below only raises existing
    // entries, so an id that belongs to no team is passed over instead of adding a key.
    FSpieleJeTeam.emplace(m.Id, 0);
  }
  for (const auto& s : plan.GetListe()) {
    if (auto it = FSpieleJeTeam.find(s.IdM1); it != FSpieleJeTeam.end()) ++it->second;
    // Without this test a match with the same team on both sides would count twice for it.
    if (s.IdM2 != s.IdM1)
      if (auto it = FSpieleJeTeam.find(s.IdM2); it != FSpieleJeTeam.end()) ++it->second;
  }
}

// ---- Message and example lists ---------------------------------------------------------------

void TSpielplanPruefung::FehlerHinzufuegen(const std::string& meldung) { Hinzufuegen(FFehler, meldung); }
void TSpielplanPruefung::WarnungHinzufuegen(const std::string& meldung) { Hinzufuegen(FWarnungen, meldung); }
void TSpielplanPruefung::HinweisHinzufuegen(const std::string& meldung) { Hinzufuegen(FHinweise, meldung); }

// Anzahl keeps rising after the text has stopped growing; BeispielListeText needs the full count
// to tell how many items were left out.
void TSpielplanPruefung::BeispielHinzufuegen(TBeispielListe& liste, const std::string& eintrag, int grenze) {
  ++liste.Anzahl;
  if (liste.Anzahl > grenze) return;
  if (liste.Anzahl > 1) liste.Text += ", ";
  liste.Text += eintrag;
}

// Expects the limit that was used while adding. With a limit of 3 and five items added, the text
// holds three and the ending names 5 - 3 = 2 more; a different limit here would give a wrong
// remainder.
std::string TSpielplanPruefung::BeispielListeText(const TBeispielListe& liste, int grenze) {
  if (liste.Anzahl <= grenze) return liste.Text;
  return liste.Text + PruefTextDirekt("MoreEntriesFormat", ", ... und %d weitere", {liste.Anzahl - grenze});
}

// ---- Team texts ------------------------------------------------------------------------------

std::string TSpielplanPruefung::MannschaftDiagnoseText(const TMannschaftRec& mannschaft) const {
  std::string text = MannschaftAnzeigeText(mannschaft, FMannschaften);
  const std::string vergleich = Kleinschreibung(Trim(text));
  bool gleichS = false, gleicheKategorieS = false;
  const auto& liste = FMannschaften.Liste();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    // The team itself is skipped by id, since its own text would always match.
    if (liste[i].Id == mannschaft.Id || FVergleichsTexte[i] != vergleich) continue;
    gleichS = true;
    if (liste[i].DamenS == mannschaft.DamenS) gleicheKategorieS = true;
  }
  // The id is added only where the category word already stands, because a match within the
  // category also sets gleichS. Two men's teams shown as "Adler" become "Adler (Herren) [ID 7]"
  // and the same with the other id; a men's and a women's team need just the word.
  if (gleichS) text += " (" + KategorieWort(mannschaft.DamenS) + ")";
  if (gleicheKategorieS) text = PruefTextDirekt("TeamDiagnosticId", "%s [ID %d]", {text, mannschaft.Id});
  return text;
}

std::string TSpielplanPruefung::MannschaftGruppeText(const TMannschaftRec& mannschaft) const {
  const std::string text = MannschaftDiagnoseText(mannschaft);
  // A group number of 0 or below counts as no group, and the text stays without the suffix.
  if (mannschaft.Gruppe <= 0) return text;
  return PruefTextDirekt("TeamGroupFormat", "%s (Gruppe %d)", {text, mannschaft.Gruppe});
}

// ---- Report ----------------------------------------------------------------------------------

std::string SpielplanPruefungTitel() { return SpielplanText("cSpPruefenTitelText", "Spielplan-Pr\xC3\xBC" "fung"); }

// Start, end, busiest day, rounds and team overview come from fields that begin at zero or empty,
// so the rule methods must have run before this is called.
std::string TSpielplanPruefung::BerichtKopfText() const {
  std::string t;
  Zeile(t, SpielplanPruefungTitel());
  Zeile(t);
  Zeile(t, PruefTextDirekt("MatchesTotal", "Spiele gesamt: %d", {FPlan.Count()}));
  Zeile(t, PruefText("TournamentDaysReport", "Turniertage: %d", {FPlan.TurniertageAnzahl}));
  const bool mehrtaegigS = FPlan.TurniertageAnzahl > 1;
  Zeile(t, PruefTextDirekt("StartTimeReport", "Beginn: %s", {TagZeitText(mehrtaegigS, FBeginn)}));
  Zeile(t, PruefTextDirekt("EndTimeReport", "Ende: %s", {TagZeitText(mehrtaegigS, FEnde)}));
  Zeile(t, PruefTextDirekt("MaxMatchesReport", "Maximale Spiele pro Mannschaft/Platzhalter: %d",
                           {MaxSpieleJeMannschaft()}));
  // The literals are split after \xB6 because a hex escape takes in every hex digit that follows,
  // and the "c" of "chste" is one.
  Zeile(t, FMaxSpieleAmTag == 1
               ? PruefText("MaxMatchesPerDayReportSingular", "H\xC3\xB6" "chste Tagesbelastung einer Mannschaft: %d Spiel.",
                           {FMaxSpieleAmTag})
               : PruefText("MaxMatchesPerDayReport", "H\xC3\xB6" "chste Tagesbelastung einer Mannschaft: %d Spiele.",
                           {FMaxSpieleAmTag}));
  // One slot more than there are days, so the day number is the index and slot 0 stays unused: 3
  // days give 4 slots, of which 1 to 3 are printed. A negative day count is treated as 0 and
  // prints no day lines.
  std::vector<int> jeTag(static_cast<std::size_t>(std::max(FPlan.TurniertageAnzahl, 0)) + 1, 0);
  for (const auto& s : FPlan.GetListe()) {
    const int tag = TurniertagAusZeit(s.Zeit);
    // A match dated outside the tournament days is left out here but is still part of the total
    // above, so the day lines can add up to less than that total.
    if (tag >= 1 && tag < static_cast<int>(jeTag.size())) ++jeTag[static_cast<std::size_t>(tag)];
  }
  for (int tag = 1; tag < static_cast<int>(jeTag.size()); ++tag) {
    const int n = jeTag[static_cast<std::size_t>(tag)];
    Zeile(t, n == 1 ? PruefText("MatchesOnDayReportSingular", "Tag %d: %d Spiel.", {tag, n})
                    : PruefText("MatchesOnDayReport", "Tag %d: %d Spiele.", {tag, n}));
  }
  Zeile(t);

  std::string runden;
  for (int r = 0; r < RundentypAnzahl; ++r) {
    // Rounds without matches are left out; if none remain, the line and its blank line are dropped
    // too.
    if (FRunden[static_cast<std::size_t>(r)] <= 0) continue;
    if (!runden.empty()) runden += ", ";
    runden += SpielplanTextIndex(RundenNamenSchluessel, r, RundenNamen[static_cast<std::size_t>(r)]) + ": " +
              std::to_string(FRunden[static_cast<std::size_t>(r)]);
  }
  if (!runden.empty()) {
    Zeile(t, PruefTextDirekt("RoundsReportPrefix", "Runden: ") + runden);
    Zeile(t);
  }

  if (FHallen.Count() > 0) {
    std::string hallen;
    for (const auto& h : FHallen.GetListe()) {
      // Each hall is counted by its id over the whole schedule. A hall without matches is listed
      // with 0, and a match whose hall id is not in the list appears under no hall.
      const auto n = std::count_if(FPlan.GetListe().begin(), FPlan.GetListe().end(),
                                   [&h](const TSpielRec& s) { return s.IdHalle == h.Id; });
      if (!hallen.empty()) hallen += ", ";
      hallen += h.Name + ": " + std::to_string(n);
    }
    Zeile(t, PruefTextDirekt("HallsReportPrefix", "Hallen: ") + hallen);
    Zeile(t);
  }

  if (!FUebersicht.empty()) {
    Zeile(t, PruefTextDirekt("TeamOverviewHeading", "Mannschafts\xC3\xBC" "bersicht:"));
    // Appended as it is, so the overview must bring its own line ends; otherwise the next Zeile
    // would end its last line instead of leaving a blank one.
    t += FUebersicht;
    Zeile(t);
  }

  Zeile(t, PruefTextDirekt("TargetActualHeading", "Soll-/Ist-Struktur:"));
  t += StrukturBlockText(false);
  t += StrukturBlockText(true);
  Zeile(t, "  " + PruefTextDirekt("StructureDecisionNote",
                                  "Hinweis: Eine vollst\xC3\xA4ndige Struktur kann in der Rangliste trotzdem noch "
                                  "eine Tabellenentscheidung erfordern."));
  Zeile(t);
  return t;
}

namespace {
// Shared by the report and the spoken summary, so both use the same wording.
std::string KeineFehlerText() { return SpielplanText("cSpPruefenKeineFehlerText", "Keine Fehler gefunden."); }
}  // namespace

// The error section is always present, if only to say that there are none, while warnings and
// notices get a heading only when they have entries.
std::string TSpielplanPruefung::MeldungsAbschnitteText() const {
  std::string t;
  if (FFehler.Anzahl == 0) {
    Zeile(t, KeineFehlerText());
  } else {
    Zeile(t, SpielplanText("cSpPruefenFehlerText", "Fehler") + ":");
    t += FFehler.Text;
  }
  if (FWarnungen.Anzahl > 0) {
    Zeile(t);
    Zeile(t, SpielplanText("cSpPruefenWarnungenText", "Warnungen") + ":");
    t += FWarnungen.Text;
  }
  if (FHinweise.Anzahl > 0) {
    Zeile(t);
    Zeile(t, PruefTextDirekt("NoticesHeading", "Hinweise:"));
    t += FHinweise.Text;
  }
  return t;
}

// ---- The full check --------------------------------------------------------------------------

TSpielplanPruefungErgebnis SpielplanPruefen(const TSpielplan& plan, const TMannschaften& mannschaften,
                                            const THallen& hallen) {
  TSpielplanPruefung p(plan, mannschaften, hallen);
  // The order of these calls fixes the numbering, as each message takes the next number in its
  // list.
  p.DatenKonsistenzPruefen();
  p.SpielRegelnPruefen();
  p.FinalblockPruefen();
  p.PaarRegelnPruefen();
  p.SpieleJeTagPruefen();
  p.KategorieUebersichtPruefen(false);
  p.KategorieUebersichtPruefen(true);
  p.StrukturHinweisePruefen(false);
  p.StrukturHinweisePruefen(true);
  p.TorschuetzenRegelPruefen();
  p.PaarungsHinweisPruefen();
  TSpielplanPruefungErgebnis e;
  e.Titel = SpielplanPruefungTitel();
  e.Bericht = p.BerichtKopfText();
  // The hall load comes after the head, so its warnings close the warning list.
  p.HallenauslastungPruefen(hvHerren, KategorieWort(false));
  p.HallenauslastungPruefen(hvDamen, KategorieWort(true));
  p.HallenauslastungPruefen(hvGemeinsam, "");
  // Copies the lists as they stand, so a message added after this line would be missing from the
  // report though still counted below.
  e.Bericht += p.MeldungsAbschnitteText();

  e.Fehler = p.Fehler().Anzahl;
  e.Warnungen = p.Warnungen().Anzahl;
  e.Hinweise = p.Hinweise().Anzahl;
  if (e.Fehler == 0)
    e.Zusammenfassung = PruefTextDirekt("NoErrorsSummary", "%s. %s. %d Warnungen. %d Hinweise.",
                                        {e.Titel, KeineFehlerText(), e.Warnungen, e.Hinweise});
  else
    e.Zusammenfassung = PruefTextDirekt("ErrorsSummary", "%s. %d Fehler. %d Warnungen. %d Hinweise.",
                                        {e.Titel, e.Fehler, e.Warnungen, e.Hinweise});
  // The gravest kind found decides: 0 errors and 2 warnings give Warnung, while notices alone stay
  // at Information.
  e.Art = e.Fehler > 0 ? TTextAnzeigeArt::Fehler
                       : (e.Warnungen > 0 ? TTextAnzeigeArt::Warnung : TTextAnzeigeArt::Information);
  return e;
}

void SpielplanPruefungZeigen(const TSpielplan& plan, const TMannschaften& mannschaften, const THallen& hallen) {
  // Leaves before any rule runs, so an empty schedule yields a plain message and no report.
  if (plan.Count() == 0) {
    Meldung(PruefTextDirekt("NoSchedule", "Es ist kein Spielplan vorhanden."), TMeldungArt::Information,
            TMeldungKnoepfe::Ok);
    return;
  }
  const TSpielplanPruefungErgebnis e = SpielplanPruefen(plan, mannschaften, hallen);
  TolkOutput(e.Zusammenfassung);
  TextAnzeigen(e.Titel, e.Bericht, e.Art);
}
