#pragma once
// The schedule check behind the schedule tab's "Prüfen" button: every rule over the window's working
// schedule, the tournament's teams and halls and the settings the schedule was created with, sorted
// into errors, warnings and notices, and one plain-text report with statistics and the structure
// of each category. The check reads and never writes: schedule, teams, halls and settings stay as
// they were. One TSpielplanPruefung is one run; nothing of it outlives the report.
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Dienste.h"
#include "model/DatenC.h"
#include "model/SpielplanErstellenC.h"

// "Herren" or "Damen", as the check's messages name a category.
std::string KategorieWort(bool damenS);

// Numbered lines "n. message" separated by CR LF; each list counts from 1 on its own.
struct TPruefMeldungen {
  std::string Text;
  int Anzahl = 0;
};

// The first items of a list joined by ", ", and how many there were in all.
struct TBeispielListe {
  std::string Text;
  int Anzahl = 0;
};

// The limit of matches of one team on one tournament day, the same as the schedule generator's.
constexpr int MaxSpieleJeMannschaftUndTag = 8;

class TSpielplanPruefung {
 public:
  TSpielplanPruefung(const TSpielplan& plan, const TMannschaften& mannschaften, const THallen& hallen);

  // ---- Message and example lists ----
  void FehlerHinzufuegen(const std::string& meldung);
  void WarnungHinzufuegen(const std::string& meldung);
  void HinweisHinzufuegen(const std::string& meldung);
  const TPruefMeldungen& Fehler() const { return FFehler; }
  const TPruefMeldungen& Warnungen() const { return FWarnungen; }
  const TPruefMeldungen& Hinweise() const { return FHinweise; }
  // Counts the item and keeps it while the count is within the limit.
  static void BeispielHinzufuegen(TBeispielListe& liste, const std::string& eintrag, int grenze);
  // The kept items, followed by ", ... und n weitere" when more were counted than kept.
  static std::string BeispielListeText(const TBeispielListe& liste, int grenze);

  // ---- Team texts ----
  // The team's display text; with the category word when another team's display text is the
  // same ignoring case, and with its id when such a team is of the same category.
  std::string MannschaftDiagnoseText(const TMannschaftRec& mannschaft) const;
  // MannschaftDiagnoseText with "(Gruppe n)" for a team in a group.
  std::string MannschaftGruppeText(const TMannschaftRec& mannschaft) const;

  // ---- Rule groups, in the order of the full check ----
  void DatenKonsistenzPruefen();
  void DoppelteMannschaftsnamenPruefen();
  // The rules on each match's time, day, window and hall, with the tallies the report needs.
  void SpielRegelnPruefen();
  // The final and third-place matches on more than one day while they should be kept together.
  void FinalblockPruefen();
  // Hall and team collisions and short rest between every two matches.
  void PaarRegelnPruefen();
  // The most matches of one team or placeholder in the whole schedule.
  int MaxSpieleJeMannschaft() const;
  // Matches of each team on each day; warns above the daily limit and keeps the largest count.
  void SpieleJeTagPruefen();
  void KategorieUebersichtPruefen(bool damenS);
  // Counts a missing or incomplete pairing into the pairing examples.
  void PaarungPruefen(const TMannschaftRec& a, const TMannschaftRec& b, int erwartet, const std::string& bezeichnung,
                      TRundenMenge runden);
  // Matches between the two teams (either order) in one of the rounds.
  int BegegnungenZaehlen(int32_t idA, int32_t idB, TRundenMenge runden) const;
  void PaarungsHinweisPruefen();
  void StrukturHinweisePruefen(bool damenS);
  // The category's target and actual structure as report lines (empty for a category without teams).
  std::string StrukturBlockText(bool damenS) const;
  void TorschuetzenRegelPruefen();
  // The halls of one use carrying numbers of matches that differ by 4 or more.
  void HallenauslastungPruefen(THalleVerwendet verwendet, const std::string& wort);

  // ---- Report ----
  // Title, statistics, rounds, halls, team overview and structure.
  std::string BerichtKopfText() const;
  // The numbered errors, warnings and notices.
  std::string MeldungsAbschnitteText() const;

  int MaxSpieleAmTag() const { return FMaxSpieleAmTag; }
  TDateTime FruehesterBeginn() const { return FBeginn; }
  TDateTime SpaetestesEnde() const { return FEnde; }
  const std::string& MannschaftsUebersicht() const { return FUebersicht; }

 private:
  const TSpielplan& FPlan;
  const TMannschaften& FMannschaften;
  const THallen& FHallen;
  // Case-folded trimmed display text of each team, in list order.
  std::vector<std::string> FVergleichsTexte;
  // Matches of each team id (a match counts once for a team even with the team on both sides).
  std::unordered_map<int32_t, int> FSpieleJeTeam;

  TPruefMeldungen FFehler, FWarnungen, FHinweise;
  std::unordered_map<int64_t, int> FSlotZaehler;
  std::array<int, RundentypAnzahl> FRunden{};
  TDateTime FBeginn = 0, FEnde = 0;
  int FFinalTagMin = INT_MAX, FFinalTagMax = 0;
  TBeispielListe FTorschuetzenFehlen, FTorschuetzenAbweichend;
  bool FTorschuetzenErfasstS = false;
  int FMaxSpieleAmTag = 0;
  int FPaarungenFehlend = 0, FPaarungenUnvollstaendig = 0;
  TBeispielListe FPaarungsBeispiele;
  std::string FUebersicht;
};

// What one full check found.
struct TSpielplanPruefungErgebnis {
  std::string Titel;
  std::string Bericht;          // lines ending in CR LF
  std::string Zusammenfassung;  // the spoken summary
  int Fehler = 0, Warnungen = 0, Hinweise = 0;
  TTextAnzeigeArt Art = TTextAnzeigeArt::Information;
};

// Caption of the report and start of its summary ("Spielplan-Prüfung").
std::string SpielplanPruefungTitel();
// Every rule group in its fixed order, the report and the summary. For a schedule with matches.
TSpielplanPruefungErgebnis SpielplanPruefen(const TSpielplan& plan, const TMannschaften& mannschaften,
                                            const THallen& hallen);
// The button's whole command: an empty schedule is only told; otherwise the summary is spoken and
// then the report shown in the long-text window of its kind.
void SpielplanPruefungZeigen(const TSpielplan& plan, const TMannschaften& mannschaften, const THallen& hallen);
