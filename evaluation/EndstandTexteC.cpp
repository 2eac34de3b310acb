// Final standings texts: the place text of every evaluation, the source code of a final place in
// the "Info" column, the explanation of a final place, and whether the final standings are fixed.
// They read the finished run; only the caches of the run (start places, group tables, structure
// state) are filled on first use.
#include <algorithm>
#include <string>
#include <vector>

#include "evaluation/RanglisteC.h"
#include "foundation/TextFormat.h"
#include "schedule/SpielplanTexteC.h"
#include "schedule/StrukturC.h"

namespace {

const char* const CRLF = "\r\n";

// A text of section "ScheduleDirect" with placeholders, through the checked formatter.
std::string F(const std::string& key, const std::string& vorgabe, const std::vector<TFormatArg>& args) {
  return SprachFormat("ScheduleDirect", key, vorgabe, args);
}

std::string D(const std::string& key, const std::string& vorgabe) { return SpielplanTextDirekt(key, vorgabe); }

int64_t ToreMitVerlaengerung(const TSpielRec& s, int seite) {
  return static_cast<int64_t>(s.Tore[seite]) + s.VerlaengerungTore[seite];
}

bool Nichtangetreten(const TSpielRec& s) {
  return s.SpielStatus == ssM1NichtAngetreten || s.SpielStatus == ssM2NichtAngetreten;
}

bool Abgebrochen(const TSpielRec& s) { return s.SpielStatus == ssM1Abgebrochen || s.SpielStatus == ssM2Abgebrochen; }

// Played, level after extra time and won on free throws.
bool NachFreiwuerfen(const TSpielRec& s) {
  return s.SpielStatus == ssGespielt && ToreMitVerlaengerung(s, 1) == ToreMitVerlaengerung(s, 2) &&
         (s.BevorzugteMannschaft == 1 || s.BevorzugteMannschaft == 2);
}

}  // namespace

// ---- Small operations on codes and names -----------------------------------------------------

bool TRanglistenBerechnung::InfoCodeEnthalten(const std::string& liste, const std::string& code) {
  return ("/" + liste + "/").find("/" + code + "/") != std::string::npos;
}

std::string TRanglistenBerechnung::InfoCodesNormalisiert(const std::string& liste) const {
  std::string s;
  if (InfoCodeEnthalten(liste, FCodeUnklar)) {
    s = "/" + FCodeUnklar;
  } else if (InfoCodeEnthalten(liste, FCodeGleich)) {
    s = "/" + FCodeGleich;
  } else {
    if (InfoCodeEnthalten(liste, FCodeDirekt)) s += "/" + FCodeDirekt;
    if (InfoCodeEnthalten(liste, FCodeFreiwurf)) s += "/" + FCodeFreiwurf;
  }
  for (const std::string* code : {&FCodeNichtAngetreten, &FCodeAbbruch, &FCodeOhneWertung, &FCodeAusstieg})
    if (InfoCodeEnthalten(liste, *code)) s += "/" + *code;
  return s;
}

std::string TRanglistenBerechnung::MannschaftNameOderUnbekannt(int32_t id) const {
  if (const TMannschaftRec* m = TeamSuchen(id)) return ZeilenName(*m);
  return D("UnknownTeam", "unbekannte Mannschaft");
}

// ---- Facts about the deciding matches ----------------------------------------------------------

int TRanglistenBerechnung::EndstandStrukturStatus() {
  if (FStrukturStatus < 0) {
    if (FFenster) {
      FStrukturStatus = FFenster->StrukturStatus(FDamenS);
    } else {
      std::string probleme;
      FStrukturStatus = ::StrukturStatus(FDamenS, probleme, FSpielplan, FMannschaften);
    }
  }
  return FStrukturStatus;
}

bool TRanglistenBerechnung::HatEntscheidungsrunden() {
  return RundeVorhanden(rtFinale) || RundeVorhanden(rtPlatz3) || RundeVorhanden(rtPlatzierung);
}

bool TRanglistenBerechnung::VorrundenSpieleVorhanden() {
  return RundeVorhanden(rtPunkterunde) || RundeVorhanden(rtHinRueck) || RundeVorhanden(rtGruppenspiele) ||
         RundeVorhanden(rtZwischenrunde);
}

bool TRanglistenBerechnung::SpielteZwischenrunde(int32_t id) const {
  for (const TSpielRec& s : FSpielplan.GetListe())
    if (s.Runde == rtZwischenrunde && (s.IdM1 == id || s.IdM2 == id) && SpielDerKategorie(s)) return true;
  return false;
}

// A placement match counts for ranges and decided places only where its start place can be
// trusted: the category has table rounds, or its sides are the same place of two groups.
bool TRanglistenBerechnung::PlatzierungsspielZaehlt(int spielIndex) {
  const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)];
  return PlatzierungsspielStartPlatz(spielIndex) >= 1 &&
         (VorrundenSpieleVorhanden() || PlatzierungStartPlatzBerechnen(s, FMannschaften) >= 1);
}

int TRanglistenBerechnung::PlatzierungStartFuerZeile(int spielIndex, int zeilenIndex) {
  const int32_t platz = FZeilen[static_cast<std::size_t>(zeilenIndex)].Platz;
  const int start = PlatzierungsspielStartPlatz(spielIndex);
  if (platz == start || platz == start + 1) return start;
  // Places that moved away from the match's start (closed up after the guests left, or a start
  // the schedule does not name) still come from the match when its two teams hold a pair n, n + 1
  // with n odd and 7 or more.
  const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)];
  const int z1 = ZeilenIndex(s.IdM1), z2 = ZeilenIndex(s.IdM2);
  if (s.IdM1 < 0 || s.IdM2 < 0 || z1 < 0 || z2 < 0) return 0;
  const int32_t p1 = FZeilen[static_cast<std::size_t>(z1)].Platz, p2 = FZeilen[static_cast<std::size_t>(z2)].Platz;
  const int32_t kleiner = std::min(p1, p2);
  if (kleiner >= 7 && kleiner % 2 == 1 && std::max(p1, p2) - kleiner == 1 && (platz == kleiner || platz == kleiner + 1))
    return kleiner;
  return 0;
}

bool TRanglistenBerechnung::PlatzierungEntscheidetPlatz(int spielIndex, int zeilenIndex) {
  return PlatzierungStartFuerZeile(spielIndex, zeilenIndex) > 0;
}

bool TRanglistenBerechnung::HatEntschiedenesEntscheidungsspiel(int32_t id) {
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if ((s.IdM1 != id && s.IdM2 != id) || !IstEntscheidungsspiel(s)) continue;
    if (!SpielGewertet(s, FSpielplan, FMannschaften)) continue;
    if (s.Runde != rtPlatzierung || PlatzierungsspielZaehlt(static_cast<int>(i))) return true;
  }
  return false;
}

bool TRanglistenBerechnung::OffenerEntscheidungsBereich(int32_t id, int32_t& von, int32_t& bis) {
  von = bis = 0;
  if (FAuswertung != awEndstand || id < 0) return false;
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if ((s.IdM1 != id && s.IdM2 != id) || !IstEntscheidungsspiel(s)) continue;
    if (SpielGewertet(s, FSpielplan, FMannschaften)) continue;
    if (s.Runde == rtFinale) {
      von = 1;
    } else if (s.Runde == rtPlatz3) {
      von = 3;
    } else {
      if (!PlatzierungsspielZaehlt(static_cast<int>(i))) return false;
      von = PlatzierungsspielStartPlatz(static_cast<int>(i));
    }
    bis = von + 1;
    return true;
  }
  return false;
}

std::string TRanglistenBerechnung::EntscheidungsspielBezeichnung(int spielIndex, int zeilenIndex) {
  const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(spielIndex)];
  switch (s.Runde) {
    case rtFinale:
      return D("Final", "Finale");
    case rtPlatz3:
      return D("ThirdPlaceMatch", "Spiel um Platz 3");
    case rtPlatzierung: {
      int start = zeilenIndex >= 0 && static_cast<std::size_t>(zeilenIndex) < FZeilen.size()
                      ? PlatzierungStartFuerZeile(spielIndex, zeilenIndex)
                      : 0;
      if (start == 0) start = PlatzierungsspielStartPlatz(spielIndex);
      return F("PlacementMatchFormat", "Platzierungsspiel um Platz %d/%d", {start, start + 1});
    }
    default:
      return RundeText(s.Runde);
  }
}

// The first deciding match of the row's team, in schedule order, that explains its place.
bool TRanglistenBerechnung::EntscheidFallFinden(int zeilenIndex, TEntscheidFall& fall) {
  fall = {};
  const TRangRec& z = FZeilen[static_cast<std::size_t>(zeilenIndex)];
  const TSpieleListe& spiele = FSpielplan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    if ((s.IdM1 != z.Id && s.IdM2 != z.Id) || !IstEntscheidungsspiel(s)) continue;
    const int index = static_cast<int>(i);
    // Whether a match without a winner speaks for the row's place.
    const auto passtZumPlatz = [&]() {
      switch (s.Runde) {
        case rtPlatzierung:
          return PlatzierungEntscheidetPlatz(index, zeilenIndex);
        case rtFinale:
          return z.Platz == 1 || z.Platz == 2;
        default:
          return z.Platz == 3 || z.Platz == 4;
      }
    };
    int art = 0;
    int32_t sieger = -1, verlierer = -1;
    if (s.SpielStatus == ssOffen || s.SpielStatus == ssBeideNichtAngetreten) {
      art = 1;
    } else if (s.SpielStatus == ssOhneWertung) {
      if (passtZumPlatz()) art = 2;
    } else if (AusgeschiedenEntschieden(s)) {
      if (passtZumPlatz()) art = 3;
    } else if (SiegerVerlierer(index, sieger, verlierer) && (sieger == z.Id || verlierer == z.Id)) {
      if (s.Runde != rtPlatzierung || PlatzierungEntscheidetPlatz(index, zeilenIndex)) art = 4;
    }
    if (art == 0) continue;
    fall.Spiel = index;
    fall.Art = art;
    fall.Sieger = sieger;
    fall.Verlierer = verlierer;
    return true;
  }
  return false;
}

// ---- Place text --------------------------------------------------------------------------------

std::string TRanglistenBerechnung::PlatzText(int zeilenIndex) {
  if (zeilenIndex < 0 || static_cast<std::size_t>(zeilenIndex) >= FZeilen.size()) return "";
  const TRangRec& z = FZeilen[static_cast<std::size_t>(zeilenIndex)];
  int32_t von = 0, bis = 0;
  if (VorlaeufigerBereich(z.Id, von, bis) || OffenerEntscheidungsBereich(z.Id, von, bis))
    return std::to_string(von) + "-" + std::to_string(bis);
  if (FAuswertung == awEndstand && EndstandStrukturStatus() != StrukturVollstaendig &&
      !HatEntschiedenesEntscheidungsspiel(z.Id))
    return D("PlaceOpenText", "offen");

  const bool festS = FAuswertung == awEndstand || FAuswertung == awBesteOffensive || FAuswertung == awBesteDefensive;
  if (festS && z.Platz > 0) return std::to_string(z.Platz);
  int k = zeilenIndex;
  while (k > 0) {
    const TRangRec& oben = FZeilen[static_cast<std::size_t>(k - 1)];
    const TRangRec& unten = FZeilen[static_cast<std::size_t>(k)];
    if (oben.Punkte != unten.Punkte || oben.Diff != unten.Diff || oben.Tore != unten.Tore ||
        GespeicherteEntscheidung(oben.Id, unten.Id) != -1)
      break;
    --k;
    if (FAuswertung == awEndstand && oben.Platz > 0) return std::to_string(oben.Platz);
  }
  return std::to_string(k + 1);
}

// ---- Source code -------------------------------------------------------------------------------

bool TRanglistenBerechnung::EndstandQuelleCode(int zeilenIndex, std::string& code) {
  code.clear();
  if (FAuswertung != awEndstand || zeilenIndex < 0 || static_cast<std::size_t>(zeilenIndex) >= FZeilen.size())
    return false;
  const TRangRec& z = FZeilen[static_cast<std::size_t>(zeilenIndex)];
  int32_t von = 0, bis = 0;
  if (VorlaeufigerBereich(z.Id, von, bis)) {
    code = "HF/" + FCodeUnklar;
    return true;
  }
  TEntscheidFall fall;
  if (EntscheidFallFinden(zeilenIndex, fall)) {
    const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(fall.Spiel)];
    code = s.Runde == rtPlatzierung ? "PL" : s.Runde == rtFinale ? "FIN" : "P3";
    switch (fall.Art) {
      case 1:
        if (s.SpielStatus == ssBeideNichtAngetreten) code += "/" + FCodeNichtAngetreten;
        code += "/" + FCodeUnklar;
        break;
      case 2:
        code += "/" + FCodeOhneWertung;
        break;
      case 3:
        code += "/" + FCodeAusstieg;
        break;
      default:
        if (Nichtangetreten(s))
          code += "/" + FCodeNichtAngetreten;
        else if (Abgebrochen(s))
          code += "/" + FCodeAbbruch;
        if (NachFreiwuerfen(s)) code += "/" + FCodeFreiwurf;
        break;
    }
    return true;
  }
  const std::string basis = SpielteZwischenrunde(z.Id) ? D("FinalSourceIntermediateCode", "ZR")
                                                       : D("FinalSourcePreliminaryCode", "VR");
  if (EndstandStrukturStatus() != StrukturVollstaendig && !HatEntschiedenesEntscheidungsspiel(z.Id)) {
    code = basis + "/" + FCodeUnklar;
    return true;
  }
  if (!HatEntscheidungsrunden()) return false;
  code = basis + InfoCodesNormalisiert(z.Hinweis);
  return true;
}

// ---- Explanation -------------------------------------------------------------------------------

void TRanglistenBerechnung::EndstandErklaerung(int zeilenIndex, std::string& text, bool& erklaertS) {
  text.clear();
  erklaertS = false;
  if (FAuswertung != awEndstand || zeilenIndex < 0 || static_cast<std::size_t>(zeilenIndex) >= FZeilen.size())
    return;
  const TRangRec z = FZeilen[static_cast<std::size_t>(zeilenIndex)];
  const std::string name = MannschaftNameOderUnbekannt(z.Id);
  const bool zwischenrundeS = SpielteZwischenrunde(z.Id);
  int32_t von = 0, bis = 0;
  const bool halbfinaleS = VorlaeufigerBereich(z.Id, von, bis);
  int32_t offenVon = 0, offenBis = 0;
  if (EndstandStrukturStatus() != StrukturVollstaendig && !HatEntschiedenesEntscheidungsspiel(z.Id) &&
      !halbfinaleS && !OffenerEntscheidungsBereich(z.Id, offenVon, offenBis)) {
    erklaertS = true;
    text = D("ProvisionalFillExplanation",
             "Für diese Mannschaft ist noch kein endgültiger Endstandsplatz durch eine vollständige Tabellenrunde "
             "oder ein passendes Final- oder Platzierungsspiel bestimmt. Die intern berechnete Reihenfolge ist "
             "deshalb nur eine vorläufige Auffüllung und wird als offen angezeigt.");
    return;
  }
  if (halbfinaleS) {
    erklaertS = true;
    if (von == 1 && bis == 2)
      text = F("SemifinalWinnerRange",
               "Platz 1-2 ist noch offen: %s hat das Halbfinale gewonnen und ist für das Finale qualifiziert. Erst "
               "das Finale entscheidet Platz 1 und 2.",
               {name});
    else if (von == 3 && bis == 4)
      text = F("SemifinalLoserRange",
               "Platz 3-4 ist noch offen: %s hat das Halbfinale verloren. Erst das Spiel um Platz 3 entscheidet "
               "Platz 3 und 4.",
               {name});
    else
      text = F("SemifinalOpenRange", "Platz 1-4 ist noch offen: Das Halbfinale von %s ist noch nicht entschieden.",
               {name});
    text += CRLF;
    text += D("SemifinalStatsExplanation",
              "Die angezeigten Spiele, Tore und Punkte stammen aus den bereits gespielten Halbfinalspielen. Sie "
              "bestimmen nicht den endgültigen Platz.");
    return;
  }

  TEntscheidFall fall;
  if (EntscheidFallFinden(zeilenIndex, fall)) {
    erklaertS = true;
    const TSpielRec& s = FSpielplan.GetListe()[static_cast<std::size_t>(fall.Spiel)];
    const std::string bezeichnung = EntscheidungsspielBezeichnung(fall.Spiel, zeilenIndex);
    switch (fall.Art) {
      case 1:
        if (s.SpielStatus == ssBeideNichtAngetreten)
          text = F("FinalPlaceNeitherAttendedText",
                   "Platz %s im %s noch nicht endgültig: Beide Mannschaften sind nicht angetreten. Das Spiel ist "
                   "abgeschlossen, entscheidet aber keinen Sieger; für den endgültigen Endstand ist eine "
                   "Entscheidung oder bewusste Klärung nötig.",
                   {PlatzText(zeilenIndex), bezeichnung});
        else
          text = F("FinalPlaceOpenText",
                   "Platz %s im %s noch nicht endgültig: Das Spiel ist noch offen und entscheidet diesen "
                   "Endstandsplatz noch nicht.",
                   {PlatzText(zeilenIndex), bezeichnung});
        text += zwischenrundeS
                    ? D("StatsFromIntermediate",
                        " Bis zur Klärung stammen die Statistikwerte aus der Zwischenrundenrangliste.")
                    : D("StatsFromTableBase", " Bis zur Klärung stammen die Statistikwerte aus der Tabellenbasis.");
        return;
      case 2:
        text = F("FinalPlaceNoResult",
                 "Platz %d trotz %s ohne Wertung: Das Spiel wurde abgeschlossen, entscheidet aber keinen Sieger. Die "
                 "Reihung dieses Platzpaares stammt aus der Tabellenbasis.",
                 {z.Platz, bezeichnung});
        if (zwischenrundeS)
          text += D("IntermediateRankingRelevant",
                    " Bei einer Zwischenrunde ist dafür die Zwischenrundenrangliste maßgeblich.");
        text += CRLF;
        text += D("NoResultStatsExplanation",
                  "Die Punkte und Tore in dieser Endstand-Zeile sind Statistikwerte; das Spiel ohne Wertung wird "
                  "nicht als normales Ergebnis eingerechnet.");
        return;
      case 3:
        if (z.AusgeschiedenS)
          text = F("FinalPlaceWithdrawn",
                   "Platz %d im %s: Diese Mannschaft hat das Turnier verlassen. Das Spiel gilt deshalb nicht als "
                   "offene Entscheidung; die Platzierung wird nach der Ausstiegsregel behandelt.",
                   {z.Platz, bezeichnung});
        else
          text = F("FinalPlaceAgainstWithdrawn",
                   "Platz %d im %s gegen eine ausgeschiedene Mannschaft: Das Spiel gilt nicht als offene "
                   "Entscheidung; die aktive Mannschaft wird vor der ausgeschiedenen Mannschaft gereiht.",
                   {z.Platz, bezeichnung});
        if (zwischenrundeS)
          text += D("StatsUseIntermediateRanking",
                    " Bei einer Zwischenrunde beziehen sich die Statistikwerte auf die Zwischenrundenrangliste.");
        text += CRLF;
        text += D("WithdrawnStatsExplanation",
                  "Die Punkte und Tore in dieser Endstand-Zeile sind Statistikwerte; Spiele gegen ausgeschiedene "
                  "Mannschaften werden nicht als normales Ergebnis eingerechnet.");
        return;
      default:
        break;
    }
    // Decided: the score the match was scored with (5:0 for a no-show or an abandonment).
    const bool siegerS = fall.Sieger == z.Id;
    const int seite = s.IdM1 == z.Id ? 1 : 2;
    const int32_t gegner = seite == 1 ? s.IdM2 : s.IdM1;
    const TRangSpielWertung w = SpielErgebnisWerten(fall.Spiel);
    const bool verlaengerungS =
        s.SpielStatus == ssGespielt && (s.VerlaengerungTore[1] != 0 || s.VerlaengerungTore[2] != 0);
    const std::vector<TFormatArg> args = {
        z.Platz,
        siegerS ? D("WonRole", "gewonnenes") : D("LostRole", "verlorenes"),
        bezeichnung,
        name,
        siegerS ? D("WonVerb", "gewann") : D("LostVerb", "verlor"),
        MannschaftNameOderUnbekannt(gegner),
        static_cast<long long>(w.Tore[seite]),
        static_cast<long long>(w.Tore[3 - seite]),
        verlaengerungS ? D("AfterExtraTimeShort", " n.V") : std::string()};
    const bool freiwurfS = NachFreiwuerfen(s);
    text = freiwurfS ? F("PlaceByPenaltyFormat", "Platz %d durch %s %s: %s %s gegen %s nach Freiwürfen bei %d:%d%s.",
                         args)
                     : F("PlaceByResultFormat", "Platz %d durch %s %s: %s %s gegen %s mit %d:%d%s.", args);
    if (Abgebrochen(s))
      text += CRLF + D("AbandonedExplanation", "Abb: Das Spiel wurde abgebrochen und als Sonderwertung gerechnet.");
    if (Nichtangetreten(s))
      text += CRLF + D("CodeNoShow", "NA: Nichtantreten wurde als Sonderwertung gerechnet.");
    if (freiwurfS)
      text += CRLF + D("TieDecisionExplanation",
                       "Das Torergebnis blieb unentschieden. Die eingetragene Spielentscheidung/Freiwürfe legte den "
                       "Sieger fest; diese Entscheidung zählt keine zusätzlichen Tore.");
    text += CRLF + D("FinalStatsExplanation",
                     "Die Punkte und Tore in dieser Endstand-Zeile sind Statistikwerte. Für diesen Platz ist das "
                     "Final-/Platzierungsspiel maßgeblich.");
    if (zwischenrundeS)
      text += D("TheseStatsUseIntermediateRanking",
                " Bei einer Zwischenrunde beziehen sich diese Statistikwerte auf die Zwischenrundenrangliste.");
    return;
  }

  if (!HatEntscheidungsrunden()) {
    text = D("RankingIsFinalExplanation",
             "Bei diesem Modus gilt die Rangliste als Endstand. Die Reihung erfolgt nach Punkten, Tordifferenz, "
             "erzielten Toren, direktem Vergleich und bei Bedarf Tabellenentscheidung/Freiwürfen.");
    return;
  }
  erklaertS = true;
  text = zwischenrundeS
             ? F("PlaceFromIntermediate",
                 "Platz %d wurde nicht durch ein eigenes Final-/Platzierungsspiel dieser Mannschaft festgelegt. Er "
                 "stammt aus der Zwischenrundenrangliste. Die Statistikwerte dieser Endstand-Zeile zeigen deshalb "
                 "ebenfalls diese Zwischenrundenbasis.",
                 {z.Platz})
             : F("PlaceFromPreliminary",
                 "Platz %d wurde nicht durch ein eigenes Final-/Platzierungsspiel dieser Mannschaft festgelegt. Er "
                 "stammt aus der Vorrunden-/Gruppenwertung beziehungsweise aus den noch freien Endstandsplätzen.",
                 {z.Platz});
  if (!InfoCodesNormalisiert(z.Hinweis).empty())
    text += CRLF + D("InfoColumnExplanation",
                     "Der Zusatz in der Info-Spalte zeigt, ob diese Ranglistenwertung dabei durch direkten Vergleich, "
                     "Tabellenentscheidung/Freiwürfe oder eine offene Entscheidung beeinflusst wurde.");
}

// ---- Complete final standings ------------------------------------------------------------------

bool TRanglistenBerechnung::EntscheidungGefallen(const TSpielRec& s, bool ausgeschiedenS) {
  return ausgeschiedenS || SpielEntschieden(s);
}

bool TRanglistenBerechnung::EndstandVollstaendigFestgelegt() {
  if (FAuswertung != awEndstand || FZeilen.empty() || EndstandStrukturStatus() != StrukturVollstaendig ||
      !HatEntscheidungsrunden())
    return false;
  for (const TSpielRec& s : FSpielplan.GetListe())
    if (IstEntscheidungsspiel(s) && !EntscheidungGefallen(s, SpielMitAusgeschiedenem(s))) return false;
  for (const TRangRec& z : FZeilen)
    if (z.Platz <= 0) return false;
  if (FZaehler.GewerteteSpiele == 0) {
    for (std::size_t i = 0; i < FZeilen.size(); ++i) {
      for (std::size_t k = i + 1; k < FZeilen.size(); ++k)
        if (FZeilen[i].Platz == FZeilen[k].Platz) return false;
      if (!HatEntschiedenesEntscheidungsspiel(FZeilen[i].Id)) return false;
    }
  }
  return true;
}
