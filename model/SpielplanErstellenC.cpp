// The schedule engine's rules shared with the schedule window, and its entry: ErstellenOk checks
// the team limits, builds the match lists of the requested categories and places them
// (SpielGenerierungC, ZeitplanungC), and turns the first failure into one message.
#include "foundation/Dienste.h"
#include "model/JederGegenJedenC.h"
#include "model/SpielGenerierungC.h"
#include "model/SpielplanErstellenC.h"
#include "model/ZeitplanungC.h"

// ---- Rules shared with the schedule window ---------------------------------------------------

bool SpielKategorie(const TSpielRec& spiel, const TMannschaften& mannschaften) {
  TMannschaftRec m;
  // A team that is found on either side decides before any placeholder is looked at. An id that is
  // not found falls through to the next test instead of ending the search.
  if (spiel.IdM1 >= 0 && mannschaften.FindMannschaft(spiel.IdM1, m)) return m.DamenS;
  if (spiel.IdM2 >= 0 && mannschaften.FindMannschaft(spiel.IdM2, m)) return m.DamenS;
  bool damenS = false;
  int art = 0, wert = 0;
  if (IstPlatzhalter(spiel.IdM1)) {
    PlatzhalterIdZerlegen(spiel.IdM1, damenS, art, wert);
    return damenS;
  }
  if (IstPlatzhalter(spiel.IdM2)) {
    PlatzhalterIdZerlegen(spiel.IdM2, damenS, art, wert);
    return damenS;
  }
  return false;
}

bool SpielKategorie(const TSpielRec& spiel) { return SpielKategorie(spiel, TurnierDaten.Mannschaften); }

bool HalleFuerKategorie(const THalleRec& halle, bool damenS) {
  return halle.Verwendet == hvGemeinsam || (halle.Verwendet == hvHerren && !damenS) ||
         (halle.Verwendet == hvDamen && damenS);
}

bool HalleFuerFinale(const THalleRec& halle, bool damenS) {
  // A finals hall shared by both categories counts as well as one reserved for this category;
  // HalleNurFinaleKategorie accepts only the reserved one.
  return halle.Finale == hfGemeinsam || HalleNurFinaleKategorie(halle, damenS);
}

bool HalleNurFinaleKategorie(const THalleRec& halle, bool damenS) {
  return (halle.Finale == hfHerren && !damenS) || (halle.Finale == hfDamen && damenS);
}

bool FinalhalleVorhanden(bool damenS, const THallen& hallen) {
  for (const auto& h : hallen.GetListe())
    if (HalleFuerFinale(h, damenS)) return true;
  return false;
}

bool FinalhalleVorhanden(bool damenS) { return FinalhalleVorhanden(damenS, TurnierDaten.Hallen); }

bool ExklusiveFinalhalleVorhanden(bool damenS, const THallen& hallen) {
  for (const auto& h : hallen.GetListe())
    if (HalleNurFinaleKategorie(h, damenS)) return true;
  return false;
}

bool ExklusiveFinalhalleVorhanden(bool damenS) { return ExklusiveFinalhalleVorhanden(damenS, TurnierDaten.Hallen); }

bool HallePasst(const THalleRec& halle, bool damenS, TRundentyp runde, const THallen& hallen) {
  // Once one hall is marked for the category's finals, knock-out matches go by the Finale field
  // alone and Verwendet no longer counts for them. Without such a hall they use the ordinary
  // halls, so they are not left without a place.
  if (IstKoRunde(runde) && FinalhalleVorhanden(damenS, hallen)) return HalleFuerFinale(halle, damenS);
  return HalleFuerKategorie(halle, damenS);
}

bool HallePasst(const THalleRec& halle, bool damenS, TRundentyp runde) {
  return HallePasst(halle, damenS, runde, TurnierDaten.Hallen);
}

int64_t FinalhallenMalus(const THalleRec& halle, bool damenS, TRundentyp runde, const THallen& hallen) {
  if (!IstKoRunde(runde) || !FinalhalleVorhanden(damenS, hallen)) return 0;
  // A women's final in a shared finals hall costs 500000 when a hall reserved for women's finals
  // exists, and 0 when the shared one is the best there is.
  const bool bevorzugt = ExklusiveFinalhalleVorhanden(damenS, hallen) ? HalleNurFinaleKategorie(halle, damenS)
                                                                       : HalleFuerFinale(halle, damenS);
  return bevorzugt ? 0 : 500000;
}

bool IstKoRunde(TRundentyp runde) { return runde == rtHalbfinale || runde == rtFinale || runde == rtPlatz3; }

bool IstFinalspiel(TRundentyp runde) { return runde == rtFinale || runde == rtPlatz3; }

int RundenRang(TRundentyp runde) {
  switch (runde) {
    case rtPunkterunde:
    case rtHinRueck:
    case rtGruppenspiele:
      return 1;
    case rtZwischenrunde:
      return 2;
    case rtPlatzierung:
      return 3;
    case rtHalbfinale:
      return 4;
    case rtPlatz3:
      return 5;
    // The final has no case of its own and gets its rank here, above third place.
    default:
      return 6;
  }
}

bool GemeinsameMannschaft(const TSpielRec& a, const TSpielRec& b) {
  // All four combinations are needed because a team can stand on either side. Equal placeholders
  // also count as the same team, while two sides of -1 do not.
  return GleicheSeite(a.IdM1, b.IdM1) || GleicheSeite(a.IdM1, b.IdM2) || GleicheSeite(a.IdM2, b.IdM1) ||
         GleicheSeite(a.IdM2, b.IdM2);
}

int SpielDauerMinuten(bool damenS, const TSpielplan& plan) {
  const int m = plan.PlanEinstellungen[damenS ? 1 : 0].Minuten;
  if (m < 1) return 20;
  if (m > 30) return 30;
  return m;
}

// A time value counts in days of 1440 minutes, so 20 minutes become about 0.0139.
TDateTime SpielDauer(bool damenS, const TSpielplan& plan) { return SpielDauerMinuten(damenS, plan) / 1440.0; }

TDateTime SpielDauer(bool damenS) { return SpielDauer(damenS, TurnierDaten.Spielplan); }

// Comparing whole minutes instead of fractions of a day keeps rounding in the time values from
// making equal starts look different.
int64_t SlotMinuten(TDateTime t) {
  const int64_t m = MinutenAusZeit(t);
  return m < 0 ? 0 : m;
}

TRundenMenge PlatzhalterAbhaengigkeit(int32_t id) {
  if (!IstPlatzhalter(id)) return 0;
  bool damenS = false;
  int art = 0, wert = 0;
  PlatzhalterIdZerlegen(id, damenS, art, wert);
  // Only the kind matters here; category and value are ignored. A preliminary place covers three
  // rounds because the id does not tell which form of preliminary round was played: bits 0, 1 and
  // 2, together 7.
  switch (art) {
    case phVorrundePlatz:
      return RundenBit(rtPunkterunde) | RundenBit(rtHinRueck) | RundenBit(rtGruppenspiele);
    case phZwischenrundePlatz:
      return RundenBit(rtZwischenrunde);
    case phGruppenPlatz:
      return RundenBit(rtGruppenspiele);
    case phHalbfinalSieger:
    case phHalbfinalVerlierer:
      return RundenBit(rtHalbfinale);
    default:
      return 0;
  }
}

TRundenMenge SpielAbhaengigkeit(int32_t idM1, int32_t idM2, TRundentyp runde) {
  constexpr TRundenMenge vorrunde = RundenBit(rtPunkterunde) | RundenBit(rtHinRueck) | RundenBit(rtGruppenspiele);
  TRundenMenge m = PlatzhalterAbhaengigkeit(idM1) | PlatzhalterAbhaengigkeit(idM2);
  // Neither side names a round to wait for, for instance because both are real teams, so the round
  // of the match decides. A semi-final between two real teams waits for 7 | 8 = 15, a final for
  // the semi-finals, 32.
  if (m == 0) {
    switch (runde) {
      case rtZwischenrunde:
        return vorrunde;
      case rtPlatzierung:
      case rtHalbfinale:
        return vorrunde | RundenBit(rtZwischenrunde);
      case rtFinale:
      case rtPlatz3:
        return RundenBit(rtHalbfinale);
      default:
        return 0;
    }
  }
  // Group places alone would give 4; adding the intermediate round makes 12, so placement matches
  // also come after that round.
  if (runde == rtPlatzierung) m |= RundenBit(rtZwischenrunde);
  return m;
}

TRundenMenge SpielAbhaengigkeit(const TSpielRec& spiel) {
  return SpielAbhaengigkeit(spiel.IdM1, spiel.IdM2, spiel.Runde);
}

// ---- Generation -------------------------------------------------------------------------------

TSpieleListe TSpielplan::CreateJederGegenJeden(const TMannschaftenListe& m) const {
  const auto& paarungen = JederGegenJedenPaarungen(static_cast<int>(m.size()));
  TSpieleListe liste;
  // No pairings means no matches, and the template record is then not needed.
  if (paarungen.empty()) return liste;
  // Every match is a fresh record of this schedule; only the teams differ.
  const TSpielRec vorlage = NewSpielRec(0, 0, -1);
  liste.reserve(paarungen.size());
  for (const auto& p : paarungen) {
    TSpielRec s = vorlage;
    // Pairings count teams from 1, hence the minus one. They refer to positions in `m`, so the
    // order of the teams passed in decides who meets whom at which point of the list.
    s.IdM1 = m[p.M1 - 1].Id;
    s.IdM2 = m[p.M2 - 1].Id;
    liste.push_back(std::move(s));
  }
  return liste;
}

bool TSpielplan::ErstellenOk(int kategorie, bool meldungenS) {
  return ErstellenOk(TurnierDaten.Mannschaften, TurnierDaten.Hallen, kategorie, meldungenS);
}

bool TSpielplan::ErstellenOk(const TMannschaften& mannschaften, const THallen& hallen, int kategorie,
                             bool meldungenS) {
  // With `meldungenS` off the function runs the same steps and reports only through its return
  // value.
  auto melden = [meldungenS](const std::string& text) {
    if (meldungenS) Meldung(text, TMeldungArt::Information, TMeldungKnoepfe::Ok);
  };

  // The limits are checked before anything is changed, so a refusal here leaves the present
  // schedule as it was.
  bool grenzeDamenS = false;
  const TMannschaftGrenzenStatus grenze = mannschaften.BestandsGrenzenStatus(grenzeDamenS);
  if (grenze != mgsOk) {
    melden(GrenzenMeldungText(grenze, grenzeDamenS));
    return false;
  }

  TurniertageNormalisieren();
  // From this point a failure no longer leaves the earlier matches in place, even when only one
  // category was requested.
  FListe.clear();
  // A copy, so the planning reads one fixed list even when the halls given belong to this tournament.
  THallen hallenKopie;
  hallenKopie.Assign(hallen);
  // Any other value means both categories, as -1 does.
  if (kategorie < -1 || kategorie > 1) kategorie = -1;

  TSpieleListe listen[2];
  for (int k = 0; k < 2; ++k) {
    // Index 0 is men and 1 is women: a request for category 1 skips k = 0 and leaves listen[0]
    // empty, and -1 skips neither.
    if (kategorie == (k == 0 ? 1 : 0)) continue;
    TErstellFehler fehler;
    // Men come first, so when both categories would fail only the men's message is shown.
    if (!KategorieSpieleErzeugen(*this, mannschaften, k == 1, Zufallsquelle(), listen[k], fehler)) {
      melden(fehler.Text());
      return false;
    }
  }

  auto hatFinalspiel = [](const TSpieleListe& l) {
    for (const auto& s : l)
      if (IstFinalspiel(s.Runde)) return true;
    return false;
  };
  // Keeping the finals together needs a final or third-place match in both lists; with one
  // category requested there is nothing to combine.
  const bool zusammenS =
      kategorie == -1 && FinalspieleZusammenhaltenS && hatFinalspiel(listen[0]) && hatFinalspiel(listen[1]);

  const TPlanungsErgebnis erg = SpieleEinplanen(*this, mannschaften, hallenKopie, listen[0], listen[1], zusammenS);
  if (!erg.OkS) {
    TErstellFehler fehler;
    // Over several days the message names the number of days, so 3 fills the first line of its
    // text. On a single day it names the category for which the planning reported the failure.
    if (TurniertageAnzahl > 1) {
      fehler.Schluessel = "MultiDayNoCapacity";
      fehler.Argumente = {TurniertageAnzahl};
    } else {
      fehler.Schluessel = erg.FehlerDamenS ? "NoHall1" : "NoHall0";
    }
    melden(fehler.Text());
    return false;
  }
  return true;
}
