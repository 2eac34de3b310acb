/*
 * Builds one category's pairings: the teams are shuffled, then play either one or more round
 * robins or a group stage, and the later rounds are appended with placeholder ids for their sides.
 * KategorieSpieleErzeugen runs a short-lived TErzeugung that keeps references to the plan, teams,
 * random source and failure record, so these must outlive it. A failure records only a message key
 * and its arguments; TErstellFehler::Text finds the wording later. After a failure the output list
 * can already hold matches, so the return value has to be checked before the list is used.
 */
#include "model/SpielGenerierungC.h"

#include <algorithm>

#include "foundation/SpracheC.h"

namespace {

struct TMeldungVorgabe {
  const char* Schluessel;
  const char* Text;
};

// German defaults of the engine's messages (section "DataMessages").
constexpr TMeldungVorgabe kMeldungen[] = {
    {"MultiDayNoCapacity",
     "Der Spielplan kann innerhalb von %d Turniertagen nicht vollst\xC3\xA4ndig erstellt werden.\r\n"
     "Verl\xC3\xA4ngere die Tageszeiten, erh\xC3\xB6he die Anzahl der Turniertage oder verwende weitere Hallen."},
    {"NoHall0", "F\xC3\xBCr die Herren-Spiele ist keine passende Halle vorhanden!"},
    {"NoHall1", "F\xC3\xBCr die Damen-Spiele ist keine passende Halle vorhanden!"},
    {"MinGroupTeams0", "Es m\xC3\xBCssen mindestens %d Herrenmannschaften in Gruppe %d vorhanden sein!"},
    {"MinGroupTeams1", "Es m\xC3\xBCssen mindestens %d Damenmannschaften in Gruppe %d vorhanden sein!"},
    {"MinQualificationGroupTeams0",
     "F\xC3\xBCr diese Folge- oder Finalrunde m\xC3\xBCssen in Gruppe %d mindestens %d qualifikationsberechtigte "
     "Herrenmannschaften vorhanden sein."},
    {"MinQualificationGroupTeams1",
     "F\xC3\xBCr diese Folge- oder Finalrunde m\xC3\xBCssen in Gruppe %d mindestens %d qualifikationsberechtigte "
     "Damenmannschaften vorhanden sein."},
    {"MinFinalTeams0",
     "F\xC3\xBCr ein Herren-Finale m\xC3\xBCssen mindestens 2 qualifikationsberechtigte Herrenmannschaften "
     "vorhanden sein!"},
    {"MinFinalTeams1",
     "F\xC3\xBCr ein Damen-Finale m\xC3\xBCssen mindestens 2 qualifikationsberechtigte Damenmannschaften "
     "vorhanden sein!"},
    {"MinSemiTeams0",
     "F\xC3\xBCr Halbfinale+Finale m\xC3\xBCssen mindestens 4 qualifikationsberechtigte Herrenmannschaften "
     "vorhanden sein!"},
    {"MinSemiTeams1",
     "F\xC3\xBCr Halbfinale+Finale m\xC3\xBCssen mindestens 4 qualifikationsberechtigte Damenmannschaften "
     "vorhanden sein!"},
};

// The digit must match the key endings in kMeldungen: MinFinalTeams becomes MinFinalTeams1 for
// women and MinFinalTeams0 for men.
std::string MitKategorie(const char* schluessel, bool damenS) { return std::string(schluessel) + (damenS ? "1" : "0"); }

// Builds the category's lists; a failure fills `fehler` and returns false.
class TErzeugung {
 public:
  TErzeugung(const TSpielplan& plan, const TMannschaften& mannschaften, bool damenS, IZufall& zufall,
             TErstellFehler& fehler)
      : FPlan(plan),
        FMannschaften(mannschaften),
        FDamenS(damenS),
        FZufall(zufall),
        FFehler(fehler),
        FE(plan.PlanEinstellungen[damenS ? 1 : 0]) {}

  bool Erzeugen(TSpieleListe& liste);

 private:
  int32_t Ph(int art, int wert) const { return PlatzhalterIdBilden(FDamenS ? 1 : 0, art, wert); }
  int32_t Gruppenplatz(int gruppe, int platz) const { return Ph(phGruppenPlatz, PlatzhalterWert(gruppe, platz)); }
  void PlatzhalterSpiel(TSpieleListe& liste, int32_t id1, int32_t id2, TRundentyp runde) const {
    TSpielRec s = FPlan.NewSpielRec(id1, id2, -1);
    s.Runde = runde;
    liste.push_back(std::move(s));
  }
  // Guests count only when GastFolgerundenS admits them to the later rounds; otherwise a group of
  // five with two guests counts as three.
  int QualifizierteAnzahl(const TMannschaftenListe& m) const {
    if (FE.GastFolgerundenS) return static_cast<int>(m.size());
    return static_cast<int>(std::count_if(m.begin(), m.end(), [](const TMannschaftRec& x) { return !x.GastS; }));
  }
  // The constant false lets a caller record the failure and leave in a single return statement.
  bool Fehler(std::string schluessel, std::vector<TFormatArg> args) {
    FFehler.Schluessel = std::move(schluessel);
    FFehler.Argumente = std::move(args);
    return false;
  }
  bool FinalrundeErzeugen(TSpieleListe& liste, int quelle, int q);

  const TSpielplan& FPlan;
  const TMannschaften& FMannschaften;
  bool FDamenS;
  IZufall& FZufall;
  TErstellFehler& FFehler;
  const TEinstellungen& FE;
};

// `quelle` is the placeholder kind whose places feed the finals (preliminary or intermediate
// round), and `q` is the number of qualified teams in the whole category. The check on `q` comes
// before the first match is added.
bool TErzeugung::FinalrundeErzeugen(TSpieleListe& liste, int quelle, int q) {
  switch (FE.Finaltyp) {
    case ftFinale:
      if (q < 2) return Fehler(MitKategorie("MinFinalTeams", FDamenS), {});
      PlatzhalterSpiel(liste, Ph(quelle, 1), Ph(quelle, 2), rtFinale);
      return true;
    case ftHalbfinale:
      if (q < 4) return Fehler(MitKategorie("MinSemiTeams", FDamenS), {});
      // First meets fourth and second meets third, so the two best placed teams can only meet in
      // the final or the match for third place.
      PlatzhalterSpiel(liste, Ph(quelle, 1), Ph(quelle, 4), rtHalbfinale);
      PlatzhalterSpiel(liste, Ph(quelle, 2), Ph(quelle, 3), rtHalbfinale);
      PlatzhalterSpiel(liste, Ph(phHalbfinalVerlierer, 1), Ph(phHalbfinalVerlierer, 2), rtPlatz3);
      PlatzhalterSpiel(liste, Ph(phHalbfinalSieger, 1), Ph(phHalbfinalSieger, 2), rtFinale);
      return true;
    // With no finals selected nothing is added and `q` does not matter.
    default:
      return true;
  }
}

bool TErzeugung::Erzeugen(TSpieleListe& liste) {
  liste.clear();
  // A category without teams is a success with an empty list, so the other category can still be
  // planned.
  if (FMannschaften.Count(FDamenS) == 0) return true;
  const int q = FE.GastFolgerundenS ? FMannschaften.Count(FDamenS) : FMannschaften.CountWertung(FDamenS);
  int quelle = phVorrundePlatz;
  const TMannschaftenListe gemischt = TMannschaften::Mischen(FMannschaften.GetListe(FDamenS, false), FZufall,
                                                             FMannschaften.NationS, FMannschaften.VereinS);

  if (FE.Spieltyp != stMeisterschaft || !FE.GruppenS) {
    const TSpieleListe runde = FPlan.CreateJederGegenJeden(gemischt);
    const int durchgaenge = FE.Spieltyp == stHinRueck ? std::clamp(FE.HinRueckAnzahl, 1, MaxHinRueckAnzahl) : 1;
    // The extra 4 is the most FinalrundeErzeugen can add: two semi-finals, third place and final.
    // Four teams with two passes reserve 6 x 2 + 4 = 16.
    liste.reserve(runde.size() * durchgaenge + 4);
    for (int d = 1; d <= durchgaenge; ++d)
      for (TSpielRec s : runde) {
        // Even passes swap the sides. The loop works on a copy of each match, so `runde` keeps its
        // order and pass 3 starts again from the original sides.
        if (d % 2 == 0) std::swap(s.IdM1, s.IdM2);
        s.Runde = FE.Spieltyp == stHinRueck ? rtHinRueck : rtPunkterunde;
        liste.push_back(std::move(s));
      }
    return FinalrundeErzeugen(liste, quelle, q);
  }

  TGruppen gruppen;
  gruppen.Add(gemischt);
  const int anzahl = gruppen.Count();
  if (anzahl == 0) return Fehler(MitKategorie("MinGroupTeams", FDamenS), {3, 1});
  std::vector<TSpieleListe> gruppenSpiele;
  for (int g = 1; g <= anzahl; ++g) {
    const TMannschaftenListe m = gruppen.Get(g - 1);
    // The arguments follow the placeholders of the text: the minimum first, then the group number
    // counted from 1.
    if (m.size() < 3) return Fehler(MitKategorie("MinGroupTeams", FDamenS), {3, g});
    TSpieleListe s = FPlan.CreateJederGegenJeden(m);
    for (auto& x : s) x.Runde = rtGruppenspiele;
    gruppenSpiele.push_back(std::move(s));
  }

  // Later rounds draw on the group places only when there are exactly two groups, so only then
  // must each group supply enough qualified teams. The intermediate round takes precedence over
  // the type of finals, and a minimum of 0 skips the check.
  if (anzahl == 2) {
    int minimum = 0;
    if (FE.ZwischenrundeS)
      minimum = 3;
    else if (FE.Finaltyp == ftFinale)
      minimum = 1;
    else if (FE.Finaltyp == ftHalbfinale)
      minimum = 2;
    // This text names the group before the minimum, the reverse of MinGroupTeams, hence the other
    // order of arguments.
    for (int g = 1; g <= anzahl && minimum > 0; ++g)
      if (QualifizierteAnzahl(gruppen.Get(g - 1)) < minimum)
        return Fehler(MitKategorie("MinQualificationGroupTeams", FDamenS), {g, minimum});
  }

  // Merged by position: the k-th match of each group in turn.
  size_t laengste = 0;
  for (const auto& s : gruppenSpiele) laengste = std::max(laengste, s.size());
  // Groups of 4 and 3 teams have 6 and 3 matches, which gives A1 B1 A2 B2 A3 B3 A4 A5 A6; the
  // length check lets the shorter group run out.
  for (size_t k = 0; k < laengste; ++k)
    for (const auto& s : gruppenSpiele)
      if (k < s.size()) liste.push_back(s[k]);

  if (anzahl == 2 && FE.ZwischenrundeS) {
    const TSpieleListe zr = ZwischenrundeErzeugen(FPlan, gruppen, FDamenS, FE.GastFolgerundenS);
    liste.insert(liste.end(), zr.begin(), zr.end());
    // From here on the finals take their teams from the intermediate table instead of the
    // preliminary one.
    if (!zr.empty()) quelle = phZwischenrundePlatz;
  }

  if (anzahl == 2 && !FE.ZwischenrundeS) {
    // The finals come straight from the group places.
    if (FE.Finaltyp == ftFinale) {
      PlatzhalterSpiel(liste, Gruppenplatz(1, 1), Gruppenplatz(2, 1), rtFinale);
      return true;
    }
    if (FE.Finaltyp == ftHalbfinale) {
      // The pairing is crossed, so each group winner meets the runner-up of the other group and
      // teams of one group cannot meet again before the last two matches.
      PlatzhalterSpiel(liste, Gruppenplatz(1, 1), Gruppenplatz(2, 2), rtHalbfinale);
      PlatzhalterSpiel(liste, Gruppenplatz(2, 1), Gruppenplatz(1, 2), rtHalbfinale);
      PlatzhalterSpiel(liste, Ph(phHalbfinalVerlierer, 1), Ph(phHalbfinalVerlierer, 2), rtPlatz3);
      PlatzhalterSpiel(liste, Ph(phHalbfinalSieger, 1), Ph(phHalbfinalSieger, 2), rtFinale);
      return true;
    }
  }

  // Places 1 to 3 are busy in the intermediate round, so placement starts at 4 and ends with the
  // smaller group. With 5 and 6 qualified teams, fourth meets fourth and fifth meets fifth.
  if (FE.VorrundePlatzierungS && FE.ZwischenrundeS && anzahl == 2) {
    const int m = std::min(QualifizierteAnzahl(gruppen.Get(0)), QualifizierteAnzahl(gruppen.Get(1)));
    for (int p = 4; p <= m; ++p) PlatzhalterSpiel(liste, Gruppenplatz(1, p), Gruppenplatz(2, p), rtPlatzierung);
  }

  // Reached with one group, with more than two, or with two and an intermediate round. Two groups
  // without either kind of finals also arrive here and get nothing added.
  return FinalrundeErzeugen(liste, quelle, q);
}

}  // namespace

// An unknown key gives an empty text, so every new key passed to Fehler needs an entry in
// kMeldungen.
std::string ErstellMeldungVorgabe(const std::string& schluessel) {
  for (const auto& m : kMeldungen)
    if (schluessel == m.Schluessel) return m.Text;
  return {};
}

std::string TErstellFehler::Text() const {
  return SprachFormat("DataMessages", Schluessel, ErstellMeldungVorgabe(Schluessel), Argumente);
}

TSpieleListe ZwischenrundeErzeugen(const TSpielplan& plan, const TGruppen& gruppen, bool damenS,
                                   bool gastFolgerundenS) {
  const int anzahl = gruppen.Count();
  // Indexed by group number from 1; element 0 stays unused.
  std::vector<int> q(anzahl + 1, 0);
  int groesste = 0;
  for (int g = 1; g <= anzahl; ++g) {
    const TMannschaftenListe m = gruppen.Get(g - 1);
    const int n = gastFolgerundenS ? static_cast<int>(m.size())
                                   : static_cast<int>(std::count_if(m.begin(), m.end(),
                                                                    [](const TMannschaftRec& x) { return !x.GastS; }));
    q[g] = std::min(3, n);
    groesste = std::max(groesste, q[g]);
  }
  const int kat = damenS ? 1 : 0;
  TSpieleListe liste;
  for (int r = 0; r < groesste; ++r)
    for (int g1 = 1; g1 <= anzahl; ++g1)
      for (int g2 = g1 + 1; g2 <= anzahl; ++g2) {
        // Skipping empty groups also keeps the modulo below from dividing by zero.
        if (q[g1] < 1 || q[g2] < 1) continue;
        for (int p = 1; p <= q[g1]; ++p) {
          // Each round r shifts the opponents by one place. With three qualifiers on both sides, r
          // = 0 gives 1-1, 2-2, 3-3, r = 1 gives 1-2, 2-3, 3-1, and r = 2 gives 1-3, 2-1, 3-2, so
          // no team plays twice within a round of two groups.
          const int p2 = ((p + r - 1) % q[g2]) + 1;
          TSpielRec s = plan.NewSpielRec(PlatzhalterIdBilden(kat, phGruppenPlatz, PlatzhalterWert(g1, p)),
                                         PlatzhalterIdBilden(kat, phGruppenPlatz, PlatzhalterWert(g2, p2)), -1);
          s.Runde = rtZwischenrunde;
          liste.push_back(std::move(s));
        }
      }
  return liste;
}

bool KategorieSpieleErzeugen(const TSpielplan& plan, const TMannschaften& mannschaften, bool damenS, IZufall& zufall,
                             TSpieleListe& spiele, TErstellFehler& fehler) {
  TErzeugung e(plan, mannschaften, damenS, zufall, fehler);
  return e.Erzeugen(spiele);
}
