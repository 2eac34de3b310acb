// The schedule check per category as a whole: the team overview with its match counts, the
// pairings the plan settings call for, and the structure state with its target and actual lines.
#include <algorithm>

#include "schedule/SpielplanPruefungC.h"
#include "schedule/SpielplanPruefungIntern.h"
#include "schedule/SpielplanTexteC.h"
#include "schedule/StatusBerichteC.h"
#include "schedule/StrukturC.h"

namespace {
// Each limit is used both when examples are collected and when the list is written, so the two
// steps agree on how many are shown.
constexpr int GrenzeOhneSpiel = 6, GrenzeWenigsteMeiste = 5, GrenzePaarungen = 8;
}  // namespace

// Writes the overview line of one category, warns about teams without a match and then checks the
// pairings the settings call for. A category without teams adds nothing at all.
void TSpielplanPruefung::KategorieUebersichtPruefen(bool damenS) {
  const std::string wort = KategorieWort(damenS);
  std::vector<const TMannschaftRec*> teams;
  for (const auto& m : FMannschaften.Liste())
    if (m.DamenS == damenS) teams.push_back(&m);
  if (teams.empty()) return;

  // A team ID without an entry makes at() throw, so FSpieleJeTeam must be filled for every team of
  // the category before this method runs.
  const auto spiele = [this](const TMannschaftRec& m) { return FSpieleJeTeam.at(m.Id); };
  int wenigste = spiele(*teams.front()), meiste = wenigste;
  TBeispielListe ohneSpiel, wenigsteListe, meisteListe;
  // The lowest and highest counts must be final before teams can be matched against them, hence a
  // second loop for those two lists. Teams without a match can be collected right away.
  for (const TMannschaftRec* m : teams) {
    const int n = spiele(*m);
    wenigste = std::min(wenigste, n);
    meiste = std::max(meiste, n);
    if (n == 0) BeispielHinzufuegen(ohneSpiel, MannschaftGruppeText(*m), GrenzeOhneSpiel);
  }
  for (const TMannschaftRec* m : teams) {
    const int n = spiele(*m);
    if (n == wenigste) BeispielHinzufuegen(wenigsteListe, MannschaftDiagnoseText(*m), GrenzeWenigsteMeiste);
    if (n == meiste) BeispielHinzufuegen(meisteListe, MannschaftDiagnoseText(*m), GrenzeWenigsteMeiste);
  }

  const int anzahl = static_cast<int>(teams.size());
  std::string zeile;
  // Singular and plural have texts of their own. Four teams with 3 to 5 matches reach the last
  // branch and show the range "3-5"; four teams with 3 each get the single number.
  if (anzahl == 1)
    zeile = meiste == 1 ? PruefTextDirekt("TeamOverviewOneTeamOneMatch", "%s: 1 Mannschaft, 1 Spiel.", {wort})
                        : PruefTextDirekt("TeamOverviewOneTeam", "%s: 1 Mannschaft, %d Spiele.", {wort, meiste});
  else if (wenigste == meiste && meiste == 1)
    zeile = PruefTextDirekt("TeamOverviewSameOneMatch", "%s: %d Mannschaften, jeweils 1 Spiel.", {wort, anzahl});
  else if (wenigste == meiste)
    zeile = PruefTextDirekt("TeamOverviewSameMatches", "%s: %d Mannschaften, jeweils %d Spiele.", {wort, anzahl, meiste});
  else
    zeile = PruefTextDirekt("TeamOverviewFormat", "%s: %d Mannschaften, %d-%d Spiele je Mannschaft.",
                            {wort, anzahl, wenigste, meiste});
  FUebersicht += zeile + "\r\n";

  if (ohneSpiel.Anzahl > 0) {
    const std::string beispiele = BeispielListeText(ohneSpiel, GrenzeOhneSpiel);
    FUebersicht += PruefTextDirekt("NoMatchTeamFormat", "  Ohne Spiel: %s.", {beispiele}) + "\r\n";
    WarnungHinzufuegen(PruefTextDirekt("TeamsMissingSchedule", "%s: %d Mannschaften kommen im Spielplan nicht vor: %s.",
                                       {wort, ohneSpiel.Anzahl, beispiele}));
  }
  // A difference of one match is accepted, so 5 and 6 stay silent while 4 and 6 give the hint. It
  // is a hint and not a warning, unlike a team with no match.
  if (anzahl > 1 && meiste - wenigste >= 2)
    HinweisHinzufuegen(PruefTextDirekt("DifferentMatchCounts",
                                       "%s: unterschiedliche Spielanzahl (%d-%d). Wenigste: %s. Meiste: %s.",
                                       {wort, wenigste, meiste, BeispielListeText(wenigsteListe, GrenzeWenigsteMeiste),
                                        BeispielListeText(meisteListe, GrenzeWenigsteMeiste)}));

  const TEinstellungen& e = FPlan.PlanEinstellungen[damenS ? 1 : 0];
  // Each pair is visited once, which is enough because BegegnungenZaehlen accepts the two teams in
  // either order.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      const TMannschaftRec &a = *teams[i], &b = *teams[j];
      if (e.Spieltyp == stHinRueck) {
        // A configured count below 1 still asks for one meeting. Both the points round and the
        // home-and-away round count towards it.
        PaarungPruefen(a, b, std::max(e.HinRueckAnzahl, 1),
                       wort + PruefTextDirekt("HomeAwaySuffix", " Hin-/R\xC3\xBC" "ckrunde"),
                       RundenBit(rtPunkterunde) | RundenBit(rtHinRueck));
      } else if (e.Spieltyp == stMeisterschaft && e.GruppenS) {
        // Only teams of the same group have to meet, and a group of 0 or less means no group, so
        // two unassigned teams are not expected to play each other.
        if (a.Gruppe > 0 && a.Gruppe == b.Gruppe)
          PaarungPruefen(a, b, 1, PruefTextDirekt("GroupFormat", "%s Gruppe %d", {wort, a.Gruppe}),
                         RundenBit(rtGruppenspiele));
      } else if (e.Spieltyp == stMeisterschaft) {
        // Without groups, a preliminary meeting counts whether it is filed as a points round or as
        // a group match.
        PaarungPruefen(a, b, 1, wort + PruefTextDirekt("PreliminarySuffix", " Vorrunde"),
                       RundenBit(rtPunkterunde) | RundenBit(rtGruppenspiele));
      } else {
        PaarungPruefen(a, b, 1, wort + PruefTextDirekt("RoundRobinSuffix", " Punkterunde"), RundenBit(rtPunkterunde));
      }
    }
}

// Counts the meetings of two teams in the given rounds, whichever of them is named first. The
// range test on the round stands before RundenBit, so a round beyond the known kinds never reaches
// the bit calculation.
int TSpielplanPruefung::BegegnungenZaehlen(int32_t idA, int32_t idB, TRundenMenge runden) const {
  int n = 0;
  for (const auto& s : FPlan.GetListe())
    if (((s.IdM1 == idA && s.IdM2 == idB) || (s.IdM1 == idB && s.IdM2 == idA)) && s.Runde < RundentypAnzahl &&
        (runden & RundenBit(s.Runde)))
      ++n;
  return n;
}

// Files a pair as missing or incomplete, never both; more meetings than expected are not reported.
// With two expected, none found counts as missing and one found as incomplete, shown as "1 von 2".
void TSpielplanPruefung::PaarungPruefen(const TMannschaftRec& a, const TMannschaftRec& b, int erwartet,
                                        const std::string& bezeichnung, TRundenMenge runden) {
  // Two list entries can share an ID in damaged data. They would be checked as a team against
  // itself, so the pair is dropped; DatenKonsistenzPruefen has its own checks for matches of that
  // kind.
  if (a.Id == b.Id) return;
  const int gefunden = BegegnungenZaehlen(a.Id, b.Id, runden);
  if (gefunden == 0) {
    ++FPaarungenFehlend;
    BeispielHinzufuegen(FPaarungsBeispiele,
                        PruefTextDirekt("PairMissingFormat", "%s: %s - %s",
                                        {bezeichnung, MannschaftDiagnoseText(a), MannschaftDiagnoseText(b)}),
                        GrenzePaarungen);
  } else if (gefunden < erwartet) {
    ++FPaarungenUnvollstaendig;
    BeispielHinzufuegen(FPaarungsBeispiele,
                        PruefTextDirekt("PairPartialFormat", "%s: %s - %s nur %d von %d",
                                        {bezeichnung, MannschaftDiagnoseText(a), MannschaftDiagnoseText(b), gefunden,
                                         erwartet}),
                        GrenzePaarungen);
  }
}

// Sums up the pair counters in one hint. They are not split by category, so it belongs after the
// last call of KategorieUebersichtPruefen; earlier, it would report only part of the pairs.
void TSpielplanPruefung::PaarungsHinweisPruefen() {
  if (FPaarungenFehlend == 0 && FPaarungenUnvollstaendig == 0) return;
  HinweisHinzufuegen(PruefTextDirekt("PairingCheck",
                                     "Paarungspr\xC3\xBC" "fung laut Einstellungen: %d fehlend, %d unvollst\xC3\xA4ndig. "
                                     "Beispiele: %s.",
                                     {FPaarungenFehlend, FPaarungenUnvollstaendig,
                                      BeispielListeText(FPaarungsBeispiele, GrenzePaarungen)}));
}

void TSpielplanPruefung::StrukturHinweisePruefen(bool damenS) {
  const auto& spiele = FPlan.GetListe();
  // A category without any match gets no structure message, as it would merely repeat that nothing
  // is planned yet.
  if (std::none_of(spiele.begin(), spiele.end(),
                   [&](const TSpielRec& s) { return SpielKategorie(s, FMannschaften) == damenS; }))
    return;
  std::string erforderlich, abweichung;
  const int stand = StrukturPruefen(damenS, erforderlich, abweichung, FPlan, FMannschaften);
  const std::string wort = KategorieWort(damenS);
  // A deviation from the settings is reported whatever the state is, so it can appear together
  // with one of the two messages below.
  if (!abweichung.empty())
    WarnungHinzufuegen(PruefTextDirekt("SettingsDeviationCategoryFormat",
                                       "%s: Spielplan und Einstellungen weichen voneinander ab. %s", {wort, abweichung}));
  // An open or provisional state is normal while the tournament runs and gives only a hint; an
  // incomplete one gives a warning. Both need a text on what is still required, otherwise they
  // stay silent.
  if ((stand == StrukturOffen || stand == StrukturVorlaeufig) && !erforderlich.empty())
    HinweisHinzufuegen(PruefTextDirekt("PreliminaryFinalStructure", "%s: Der Endstand ist noch vorl\xC3\xA4ufig. %s",
                                       {wort, erforderlich}));
  if (stand == StrukturUnvollstaendig && !erforderlich.empty())
    WarnungHinzufuegen(PruefTextDirekt("IncompleteFinalStructure", "%s: Der Endstand ist unvollst\xC3\xA4ndig. %s",
                                       {wort, erforderlich}));
}

// Builds the target and actual block for the report without adding any finding. The condition here
// is that the category has teams, not matches as in StrukturHinweisePruefen, so an empty plan
// still shows its target.
std::string TSpielplanPruefung::StrukturBlockText(bool damenS) const {
  if (FMannschaften.Count(damenS) == 0) return {};
  std::string erforderlich, abweichung;
  const int stand = StrukturPruefen(damenS, erforderlich, abweichung, FPlan, FMannschaften);
  std::string t = KategorieWort(damenS) + ":\r\n";
  t += "  " + PruefTextDirekt("TargetStructurePrefix", "Soll laut Einstellungen: ") + SollStrukturText(damenS, FPlan) +
       "\r\n";
  t += "  " + PruefTextDirekt("ActualStructurePrefix", "Ist im Spielplan: ") +
       IstStrukturText(damenS, FPlan, FMannschaften) + "\r\n";
  t += "  " + PruefTextDirekt("CurrentStructureStatusFormat", "Aktueller Strukturstand: %s", {StrukturStandText(stand)}) +
       "\r\n";
  // The last two lines appear only if StrukturPruefen supplied a text for them, so a complete and
  // matching plan shows three lines below the heading.
  if (!erforderlich.empty())
    t += "  " + PruefTextDirekt("StillRequiredPrefix", "Noch erforderlich: ") + erforderlich + "\r\n";
  if (!abweichung.empty())
    t += "  " + PruefTextDirekt("SettingsDeviationPrefix", "Abweichung zwischen Soll und Ist: ") + abweichung + "\r\n";
  return t;
}
