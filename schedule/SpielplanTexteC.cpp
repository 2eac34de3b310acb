/*
 * Supplies wording and judgements on single matches to the schedule code. The text functions look
 * up a key in one of two language sections and fall back on the given default. The judgements
 * build on each other: SpielGueltig tests the data of a match, and TorschuetzenStatus and
 * SpielGewertet accept only a match that passes it. Overloads without a team list use the one in
 * the global TurnierDaten, so callers that work on another list must pass it themselves.
 */
#include "schedule/SpielplanTexteC.h"

#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "model/SpielplanErstellenC.h"

// ---- Texts ----------------------------------------------------------------------------------

std::string SpielplanText(const std::string& key, const std::string& vorgabe) {
  return SprachText("Schedule", key, vorgabe);
}

// The number is appended straight to the prefix to form the key, so prefix "Tag" with 3 looks up
// "Tag3".
std::string SpielplanTextIndex(const std::string& praefix, int64_t nummer, const std::string& vorgabe) {
  return SprachText("Schedule", praefix + std::to_string(nummer), vorgabe);
}

std::string SpielplanTextDirekt(const std::string& key, const std::string& vorgabe) {
  return SprachText("ScheduleDirect", key, vorgabe);
}

// Both 1 and -1 take the singular noun; 0 takes the plural. The number is put in front here, so
// the translated nouns must not contain it.
std::string AnzahlText(int64_t n, const std::string& einzahlKey, const std::string& einzahlVorgabe,
                       const std::string& mehrzahlKey, const std::string& mehrzahlVorgabe) {
  const std::string nomen = (n == 1 || n == -1) ? SpielplanTextDirekt(einzahlKey, einzahlVorgabe)
                                                : SpielplanTextDirekt(mehrzahlKey, mehrzahlVorgabe);
  return std::to_string(n) + " " + nomen;
}

// A lone line feed or carriage return at the end is accepted as it is. An empty text becomes a
// bare line break.
std::string ZeilenendeSichern(const std::string& text) {
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) return text;
  return text + "\r\n";
}

// ---- Rounds ---------------------------------------------------------------------------------

bool IstEntscheidungsrunde(int runde) { return runde >= rtPlatzierung && runde <= rtPlatz3; }

std::string RundeText(int runde) { return RundenName(runde); }

// A start place of 0, which PlatzierungStartPlatzBerechnen returns when it can't derive one, falls
// back on the plain round name.
std::string RundeAnzeigeText(int runde, int startPlatz) {
  if (runde == rtPlatzierung && startPlatz >= 1)
    return SprachFormat("ScheduleDirect", "PlaceFormat", "Platz %d", {startPlatz});
  return RundeText(runde);
}

// ---- Judgements on a match ------------------------------------------------------------------

bool SpielDamenS(const TSpielRec& spiel, const TMannschaften& mannschaften) {
  // The schedule engine files matches by the same rule.
  return SpielKategorie(spiel, mannschaften);
}

bool SpielDamenS(const TSpielRec& spiel) { return SpielDamenS(spiel, TurnierDaten.Mannschaften); }

// Checks whether a placeholder can be resolved in form, not whether the group or place exists in
// the plan. IDs that are no placeholder pass, so callers must test for real or open sides
// themselves.
bool PlatzhalterGueltig(int32_t id) {
  if (!IstPlatzhalter(id)) return true;
  bool damenS = false;
  int art = 0, wert = 0;
  PlatzhalterIdZerlegen(id, damenS, art, wert);
  switch (art) {
    case phVorrundePlatz:
    case phZwischenrundePlatz:
      return wert >= 1;
    case phGruppenPlatz:
      // The value holds the group in the hundreds and the place in the last two digits: 203 is
      // group 2, place 3. 200 fails for lack of a place, 5 for lack of a group.
      return wert / 100 >= 1 && wert % 100 >= 1;
    case phHalbfinalSieger:
    case phHalbfinalVerlierer:
      return wert == 1 || wert == 2;
    default:
      return false;
  }
}

// True only if the plan holds the ID exactly once. A match that is not in the plan fails as well,
// and the scan stops at the second hit.
bool SpielIdEindeutig(int32_t id, const TSpielplan& plan) {
  if (id < 0) return false;
  int anzahl = 0;
  for (const auto& s : plan.GetListe())
    if (s.Id == id && ++anzahl > 1) return false;
  return anzahl == 1;
}

namespace {

// A negative ID counts as known because there is no team to look up; PlatzhalterGueltig deals with
// those values.
bool MannschaftBekannt(int32_t id, const TMannschaften& mannschaften) {
  return id < 0 || mannschaften.FindIndex(id) >= 0;
}

bool KeineNegativenTore(const TSpielRec& s) {
  for (int seite = 1; seite <= 2; ++seite)
    if (s.Tore[seite] < 0 || s.VerlaengerungTore[seite] < 0 || s.FreiwurfTreffer[seite] < 0) return false;
  return true;
}

bool HatTore(const TSpielRec& s) {
  for (int seite = 1; seite <= 2; ++seite)
    if (s.Tore[seite] != 0 || s.VerlaengerungTore[seite] != 0 || s.FreiwurfTreffer[seite] != 0) return true;
  return false;
}

}  // namespace

// Applies in one verdict much the same rules that DatenKonsistenzPruefen reports one by one, so a
// change to either should be weighed for both. An open match with valid placeholders is valid.
bool SpielGueltig(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften) {
  if (FreiwurfStatus(spiel)) return false;
  if (!SpielIdEindeutig(spiel.Id, plan)) return false;
  if (!MannschaftBekannt(spiel.IdM1, mannschaften) || !MannschaftBekannt(spiel.IdM2, mannschaften)) return false;
  if (!PlatzhalterGueltig(spiel.IdM1) || !PlatzhalterGueltig(spiel.IdM2)) return false;
  if (spiel.IdM1 >= 0 && spiel.IdM1 == spiel.IdM2) return false;
  if (spiel.SpielStatus != ssOffen && (spiel.IdM1 < 0 || spiel.IdM2 < 0)) return false;
  return KeineNegativenTore(spiel);
}

bool SpielGueltig(const TSpielRec& spiel, const TSpielplan& plan) {
  return SpielGueltig(spiel, plan, TurnierDaten.Mannschaften);
}

// Adds up the scorer entries per side and compares them with the result. Matches that are not
// played or not valid are not judged, so no-shows never count as lacking scorers.
int TorschuetzenStatus(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften) {
  if (spiel.SpielStatus != ssGespielt || !SpielGueltig(spiel, plan, mannschaften)) return tsNichtRelevant;

  // Totals per side; 64 bits, as the counts come from a file.
  TSeiten<int64_t> regulaer, verlaengerung, freiwurf;
  bool gezaehltS = false, ungueltigS = false;
  for (int seite = 1; seite <= 2; ++seite) {
    // Turns side 1 into 2 and 2 into 1.
    const int gegner = 3 - seite;
    const int32_t mannschaftId = seite == 1 ? spiel.IdM1 : spiel.IdM2;
    for (const auto& z : spiel.Spielertore[seite]) {
      // Entries with zeros throughout are skipped before the ID test, so a player who did not
      // score can't make the match invalid or count as recorded.
      if (z.Tore == 0 && z.VerlaengerungTore == 0 && z.StrafwurfTore == 0 && z.Eigentore == 0 &&
          z.VerlaengerungEigentore == 0)
        continue;
      gezaehltS = true;
      regulaer[seite] += z.Tore;
      // Own goals count for the other side. Twenty goals by side 1 and one own goal by side 2 give
      // side 1 a total of 21.
      regulaer[gegner] += z.Eigentore;
      verlaengerung[seite] += z.VerlaengerungTore;
      verlaengerung[gegner] += z.VerlaengerungEigentore;
      freiwurf[seite] += z.StrafwurfTore;
      // Entries with a negative ID add to the totals but are not looked up. Any other ID must be
      // unique and belong to the team of this side.
      if (z.Id >= 0) {
        TSpielerRec spieler;
        if (!mannschaften.SpielerIdEindeutig(z.Id) ||
            !mannschaften.FindSpielerInMannschaft(mannschaftId, z.Id, spieler))
          ungueltigS = true;
      }
    }
  }
  // An unknown player outranks a wrong total. Without any entry, a match with goals lacks its
  // scorers, while one without goals is in order.
  if (ungueltigS) return tsUngueltig;
  if (!gezaehltS) return HatTore(spiel) ? tsFehlt : tsOk;

  bool abweichungS = false;
  for (int seite = 1; seite <= 2; ++seite) {
    if (regulaer[seite] != spiel.Tore[seite]) abweichungS = true;
    // Overtime and free throws are compared only in decision rounds. In other rounds any scorer
    // total for them is a deviation in itself.
    if (IstEntscheidungsrunde(spiel.Runde)) {
      if (verlaengerung[seite] != spiel.VerlaengerungTore[seite] || freiwurf[seite] != spiel.FreiwurfTreffer[seite])
        abweichungS = true;
    } else if (verlaengerung[seite] != 0 || freiwurf[seite] != 0) {
      abweichungS = true;
    }
  }
  return abweichungS ? tsAbweichung : tsOk;
}

int TorschuetzenStatus(const TSpielRec& spiel, const TSpielplan& plan) {
  return TorschuetzenStatus(spiel, plan, TurnierDaten.Mannschaften);
}

std::string TorschuetzenStatusText(int status) {
  switch (status) {
    case tsOk:
      return SpielplanText("cSpT2TsOkText", "OK");
    case tsFehlt:
      return SpielplanText("cSpT2TsFehltText", "fehlt");
    case tsAbweichung:
      return SpielplanText("cSpT2TsAbweichungText", "Abw");
    case tsUngueltig:
      return SpielplanText("cSpT2TsUngueltigText", "ung\xC3\xBCltig");
    default:
      return SpielplanText("cSpT2TsNichtRelevantText", "-");
  }
}

// A match counts once it is valid and no longer open; a draw is enough outside the decision
// rounds. Inside them a winner must be settled, which SpielEntschieden decides.
bool SpielGewertet(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften) {
  if (spiel.IdM1 < 0 || spiel.IdM2 < 0) return false;
  if (!SpielGueltig(spiel, plan, mannschaften)) return false;
  if (!IstEntscheidungsrunde(spiel.Runde)) return spiel.SpielStatus != ssOffen;
  return SpielEntschieden(spiel);
}

bool SpielEntschieden(const TSpielRec& spiel) {
  switch (spiel.SpielStatus) {
    case ssGespielt: {
      // Widened before adding, so large counts from a file can't overflow. Free throws are left
      // out: at 25:25 plus 5:5 in overtime both sums are 30, and only BevorzugteMannschaft with 1
      // or 2 settles the match.
      const int64_t summe1 = static_cast<int64_t>(spiel.Tore[1]) + spiel.VerlaengerungTore[1];
      const int64_t summe2 = static_cast<int64_t>(spiel.Tore[2]) + spiel.VerlaengerungTore[2];
      return summe1 != summe2 || spiel.BevorzugteMannschaft == 1 || spiel.BevorzugteMannschaft == 2;
    }
    // A no-show or an abandoned match is settled by its status alone, whatever goals are stored.
    case ssM1NichtAngetreten:
    case ssM2NichtAngetreten:
    case ssM1Abgebrochen:
    case ssM2Abgebrochen:
      return true;
    default:
      return false;
  }
}

bool SpielGewertet(const TSpielRec& spiel, const TSpielplan& plan) {
  return SpielGewertet(spiel, plan, TurnierDaten.Mannschaften);
}

// Derives the better of the two places at stake from the placeholders, and returns 0 if they don't
// show it. Once a side holds a real team, the place can't be derived here any more.
int PlatzierungStartPlatzBerechnen(const TSpielRec& spiel, const TMannschaften& mannschaften) {
  if (spiel.Runde != rtPlatzierung) return 0;
  const bool damenS = SpielDamenS(spiel, mannschaften);
  bool d1 = false, d2 = false;
  int a1 = 0, w1 = 0, a2 = 0, w2 = 0;
  PlatzhalterIdZerlegen(spiel.IdM1, d1, a1, w1);
  PlatzhalterIdZerlegen(spiel.IdM2, d2, a2, w2);
  if (!IstPlatzhalter(spiel.IdM1) || !IstPlatzhalter(spiel.IdM2)) return 0;
  // Both sides must be group places of the match's own category; anything else leaves the place
  // open.
  if (a1 != phGruppenPlatz || a2 != phGruppenPlatz || d1 != damenS || d2 != damenS) return 0;
  const int g1 = w1 / 100, p1 = w1 % 100;
  const int g2 = w2 / 100, p2 = w2 % 100;
  // Only equal places of two different groups play for a pair of final places. Values 103 and 203
  // are the third of groups 1 and 2, which gives 2 * 3 - 1 = 5, the match for place 5.
  if (p1 < 1 || p2 != p1 || g2 == g1) return 0;
  return 2 * p1 - 1;
}

int PlatzierungStartPlatzBerechnen(const TSpielRec& spiel) {
  return PlatzierungStartPlatzBerechnen(spiel, TurnierDaten.Mannschaften);
}
