#pragma once
// The standings engine. A run (TRanglistenBerechnung) computes one evaluation of one category
// from a schedule and a team list handed to it; it reads both and changes neither. It books the
// matches into table rows, orders the rows with their tie-breaks and stored table decisions, and
// keeps every group of level teams it had to leave undecided, so the decision dialog can offer
// each pair of it. The statistics of best attack and best defence are runs of their own codes.
//
// Use: construct, AuswertungBerechnen, then read Zeilen(), Zaehler() and OffeneGleichstaende().
// The final standings (code 300) also place the teams by finals, third-place, intermediate-round
// and placement matches; their place texts, source codes and explanations read the finished run.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/DatenC.h"

// Evaluation codes (also the Auswahl of a stored table decision).
enum : int32_t {
  awVorrunde = 0,
  awGruppe1 = 1,
  awGruppe2 = 2,
  awZwischenrunde = 100,
  awGesamtstatistik = 200,
  awEndstand = 300,
  awBesteOffensive = 400,
  awBesteDefensive = 500
};

// One table row. Goal sums are 64-bit: goals come from files unchecked and may be huge.
struct TRangRec {
  int32_t Id = 0;
  std::string Name;  // team name with its nation and guest suffix
  int32_t Gruppe = 0;
  int32_t Platz = 0;  // fixed place; 0 while the row has none
  int32_t Sp = 0;
  int32_t S = 0;
  int32_t U = 0;
  int32_t N = 0;
  int64_t Tore = 0;
  int64_t Gegen = 0;
  int64_t Diff = 0;
  int32_t Punkte = 0;  // penalties included
  int32_t Strafe = 0;  // 0 or negative
  bool AusgeschiedenS = false;
  std::string Hinweis;  // info codes joined by "/"
  // Final standings only: the place comes from a final, third-place or placement match
  // (FixiertS), or was given by the filling steps (AutomatischS).
  bool FixiertS = false;
  bool AutomatischS = false;
  bool operator==(const TRangRec&) const = default;
};
using TRangListe = std::vector<TRangRec>;

// One match as the tables score it (SpielErgebnisWerten). Nothing but GueltigS is set when the
// match does not count.
struct TRangSpielWertung {
  bool GueltigS = false;
  TSeiten<int64_t> Tore;
  TSeiten<int32_t> Punkte;
  TSeiten<int32_t> Strafe;
};

// One entry of a head-to-head table of a tie group.
struct TDirektRec {
  int RangIndex = 0;
  int64_t Punkte = 0;
  int64_t Tore = 0;
  int64_t Gegen = 0;
  int64_t Diff = 0;
};
using TDirektListe = std::vector<TDirektRec>;

// Counters of a run.
struct TRanglistenZaehler {
  int32_t PlatzhalterSpiele = 0;   // left out because a side is still a placeholder
  int32_t OffeneSpiele = 0;        // open matches between two teams of the table
  int32_t OhneWertungSpiele = 0;   // matches without scoring between two teams of the table
  int32_t GewerteteSpiele = 0;     // booked, awards for teams that left included
  int32_t AusstiegsSpiele = 0;     // awarded to the opponent of a team that left
  int32_t OffeneEntscheidungsspiele = 0;  // final, third-place and placement matches undecided
  bool operator==(const TRanglistenZaehler&) const = default;
};

// A group of level teams that the run marked "!" (undecided), with the evaluation code of the
// table it was ranked in (a group table computed inside another evaluation keeps its own code).
// Ids and names in the group's table order.
struct TOffenerGleichstand {
  int32_t Auswertung = 0;
  std::vector<int32_t> Ids;
  std::vector<std::string> Namen;
  bool operator==(const TOffenerGleichstand&) const = default;
};

// What the final standings read from the schedule window: the first place its start-place cache
// knows for a placement match, and the structure state of a category. A run without one knows no
// start place from the window and computes the structure state from the data it was given.
class IEndstandFenster {
 public:
  virtual ~IEndstandFenster() = default;
  // First place decided by a placement match as the window knows it; 0 when it knows none.
  virtual int PlatzierungStartPlatz(const TSpielRec& spiel) = 0;
  // The structure state (StrukturOffen .. StrukturVollstaendig) of a category.
  virtual int StrukturStatus(bool damenS) = 0;
};

class TRanglistenBerechnung {
 public:
  // ohneGaesteS: the championship evaluation without guest teams is active for the category.
  TRanglistenBerechnung(const TSpielplan& spielplan, const TMannschaften& mannschaften, int32_t auswertung,
                        bool damenS, bool ohneGaesteS);

  // The window the final standings ask for start places and the structure state (not owned;
  // may be null). Set before AuswertungBerechnen.
  void FensterSetzen(IEndstandFenster* fenster) { FFenster = fenster; }

  // The whole computation of the evaluation.
  void AuswertungBerechnen();

  // ---- Results ----
  int32_t Auswertung() const { return FAuswertung; }
  bool DamenS() const { return FDamenS; }
  bool OhneGaesteS() const { return FOhneGaesteS; }
  bool LigaOhneGaesteS() const { return FLigaOhneGaesteS; }
  const TRangListe& Zeilen() const { return FZeilen; }
  const TRanglistenZaehler& Zaehler() const { return FZaehler; }
  const std::vector<int32_t>& Ausgeschiedene() const { return FAusgeschiedene; }
  const std::vector<TOffenerGleichstand>& OffeneGleichstaende() const { return FOffeneGleichstaende; }
  const TSpielplan& Spielplan() const { return FSpielplan; }
  const TMannschaften& Mannschaften() const { return FMannschaften; }

  // ---- Teams ----
  // The team of an id, or null; the first team of the list with that id.
  const TMannschaftRec* TeamSuchen(int32_t id) const;
  bool TeamLaden(int32_t id, TMannschaftRec& mannschaft) const;
  bool TeamIstGast(int32_t id) const;
  // A known team's group; a group-place placeholder's group; else 0.
  int32_t TeamGruppe(int32_t id) const;
  // Team name with nation and guest suffix.
  std::string ZeilenName(const TMannschaftRec& mannschaft) const;
  // The display text of a row's team (with its club), or the row's name for an unknown team.
  std::string ZeilenAnzeigeName(int zeilenIndex) const;
  int ZeilenIndex(int32_t id) const;
  void ZeileHinzufuegen(const TMannschaftRec& mannschaft);
  void ZeileHinzufuegenId(int32_t id);
  // Adds a code to a "/"-joined code list unless it is there already.
  static void HinweisCodeHinzufuegen(std::string& liste, const std::string& code);

  // ---- Teams that left the tournament ----
  void AusgeschiedeneSammeln();
  void AusgeschiedeneMarkieren();
  bool HatTurnierVerlassen(int32_t id) const;
  bool SpielMitAusgeschiedenem(const TSpielRec& spiel) const;
  bool AusgeschiedenEntschieden(const TSpielRec& spiel) const;

  // ---- Matches ----
  // The match belongs to the run's category and the guest exclusion leaves it in.
  bool SpielDerKategorie(const TSpielRec& spiel) const;
  // The match counts for the run's evaluation (any status with offeneS).
  bool SpielInAuswertung(const TSpielRec& spiel, bool offeneS) const;
  bool SpielInAuswertung(int spielIndex, bool offeneS) const;
  // Scores a match of the schedule (by its position), or any match record.
  TRangSpielWertung SpielErgebnisWerten(int spielIndex) const;
  TRangSpielWertung SpielErgebnisWerten(const TSpielRec& spiel) const;
  void SpielEinordnen(int spielIndex);
  void AusstiegsPunkteVergeben();
  static bool StatusZaehlt(TSpielStatus status);
  static bool IstVorrundenRunde(TRundentyp runde);

  // ---- Order and tie-breaks ----
  void VorSortieren();
  void GleichstaendeAufloesen();
  void GleichstandsgruppeAufloesen(int erste, int letzte);
  bool EntscheidungenAnwenden(int erste, int letzte);
  // Stored decision of a pair with the fallbacks between codes 0 and 300: the id ranked first,
  // -1 ranked equal, -2 none.
  int32_t GespeicherteEntscheidung(int32_t id1, int32_t id2);
  bool PlatzRelevant(int zeilenIndex);
  bool RundeVorhanden(TRundentyp runde);
  bool HatFinalrunden();
  bool IstReineLiga();
  // 1 a ahead of b on their mutual matches, -1 b ahead, 0 level or never met.
  int DirekterVergleich(int32_t a, int32_t b) const;

  // ---- Rows and tables of an evaluation ----
  void ZeilenAufbauen();
  bool TeamSpieltInAuswertung(int32_t id) const;
  // Whether the category has matches of the evaluation at all.
  bool AuswertungHatSpiele() const;
  // A complete ordered table of another code inside the run: rows for the ids in order, or
  // (ids null) for the teams of the category (of group c for codes 1 and 2).
  TRangListe TabelleBerechnen(int32_t code, const std::vector<int32_t>* ids);
  // The best three rows of a group table.
  TRangListe GruppenBeste(int32_t gruppe);

  // The group table of group 1 or 2 (computed once per run; empty for any other group).
  const TRangListe& GruppenTabelle(int32_t gruppe);
  // The team's position (from 1) in its group table, 0 when it has none; gruppe gets its group.
  int32_t GruppenRang(int32_t id, int32_t& gruppe);

  // ---- Final standings (code 300) ----
  // Winner and loser of a knock-out or placement match: false (both -1) when a side is no team or
  // left the tournament, the match does not score, or it is level without a free-throw winner.
  bool SiegerVerlierer(int spielIndex, int32_t& sieger, int32_t& verlierer) const;
  bool SiegerVerlierer(const TSpielRec& spiel, int32_t& sieger, int32_t& verlierer) const;
  // First place a placement match decides: the window's, the same place of two groups, the same
  // rank in the two group tables, else 7.
  int PlatzierungsspielStartPlatz(int spielIndex);
  void EndstandBerechnen();
  bool HatPlatzierungsentscheid(int32_t id) const;
  // The semi-final place range of a team without a decided final, third-place or placement match.
  bool VorlaeufigerBereich(int32_t id, int32_t& von, int32_t& bis) const;
  void GaesteEntfernen();
  void StatistikOhneGaeste();
  void EndstandStatistikAusKORunden();
  void NachBereichSortieren();
  // First order of two rows: teams that left last, then points, difference, goals, name.
  static bool ErsteOrdnungVor(const TRangRec& x, const TRangRec& y);

  // ---- Final standings texts ----
  // The "Pl" text of a row in every evaluation: a range, "offen", or the (shared) place.
  std::string PlatzText(int zeilenIndex);
  // Code 300: the source code of the row ("FIN/FW", "HF/!", "VR/DV", ...); false without one.
  bool EndstandQuelleCode(int zeilenIndex, std::string& code);
  // Code 300: the explanation of the row's final place; erklaertS tells that one was given.
  void EndstandErklaerung(int zeilenIndex, std::string& text, bool& erklaertS);
  // The final standings are complete and fixed by decided deciding matches.
  bool EndstandVollstaendigFestgelegt();
  // The final-standings structure state of the category, asked once per run.
  int EndstandStrukturStatus();
  // Label of a deciding match ("Finale", "Platzierungsspiel um Platz 5/6", ...); for a placement
  // match with the first place it decides for the row zeilenIndex (its own start without a row).
  std::string EntscheidungsspielBezeichnung(int spielIndex, int zeilenIndex = -1);
  // The team name as the rows carry it, or "unbekannte Mannschaft".
  std::string MannschaftNameOderUnbekannt(int32_t id) const;
  // A code is in a "/"-joined list (whole pieces only).
  static bool InfoCodeEnthalten(const std::string& liste, const std::string& code);
  // The canonical suffix of a code list ("/DV/FW/NA"); empty for an empty list.
  std::string InfoCodesNormalisiert(const std::string& liste) const;

  // ---- Best attack and best defence ----
  bool IstStatistik() const { return FAuswertung == awBesteOffensive || FAuswertung == awBesteDefensive; }
  bool IstDefensive() const { return FAuswertung == awBesteDefensive; }
  void StatistikSpielBuchen(int spielIndex);
  void StatistikSortieren();

 private:
  struct TUnterlauf {
    TRangListe Zeilen;
    int32_t Auswertung = 0;
    TRanglistenZaehler Zaehler;
  };
  TUnterlauf UnterlaufBeginnen(int32_t code);
  TRangListe UnterlaufBeenden(TUnterlauf& gesichert);
  // Bookings, awards, first order and tie-breaks of the rows present.
  void TabelleOrdnen();
  void TeamIndexAufbauen();
  bool GastAusschlussAktiv() const;
  bool GastOhneZeile(const TMannschaftRec& mannschaft) const;
  bool SpielOhneGaeste(const TSpielRec& spiel) const;
  bool TeamDerKategorie(int32_t id, bool& damenS) const;
  void PlatzReferenzenSammeln();
  void OffenenGleichstandMerken(int erste, int letzte);
  void HinweisAnZeile(int zeile, const std::string& code);
  // The codes a finished match's status gives its rows (no-show, abandoned).
  void StatusHinweise(TSpielStatus status, int z1, int z2);
  void Buchen(TRangRec& zeile, int64_t tore, int64_t gegen, int32_t punkte, int32_t strafe, bool nurToreS);
  // Books a scored match into the rows of both sides (matches, goals, points, win/draw/loss).
  void SpielInZeilenBuchen(const TSpielRec& spiel, const TRangSpielWertung& w, int z1, int z2);

  // Final standings.
  bool IstPlatzspiel(TRundentyp runde) const;
  bool IstEntscheidungsspiel(const TSpielRec& spiel) const;
  void PlatzspielHinweise(int spielIndex);
  bool SiegerVerliererWertung(const TSpielRec& spiel, const TRangSpielWertung& w, int32_t& sieger,
                              int32_t& verlierer) const;
  void PlatzGeben(int32_t id, int32_t platz, bool nurBesserS);
  void PaarNachOrdnungPlatzieren(const TSpielRec& spiel, int32_t basis, bool ohneWertungS);
  int32_t NaechsterFreierPlatz(int32_t ab) const;
  bool PlatzGeteilt(int oben, int unten);
  struct TEntscheidFall {
    int Spiel = -1;
    int Art = 0;  // 1 open or both absent, 2 without scoring, 3 a side left, 4 decided
    int32_t Sieger = -1;
    int32_t Verlierer = -1;
  };
  bool EntscheidFallFinden(int zeilenIndex, TEntscheidFall& fall);
  bool PlatzierungsspielZaehlt(int spielIndex);
  // The first place a placement match decides for the row: its start place when the row holds
  // that or the next; else, when its two teams hold the places n and n + 1 with n odd and 7 or
  // more and the row is one of them, n. 0 when the match does not decide the row's place.
  int PlatzierungStartFuerZeile(int spielIndex, int zeilenIndex);
  bool PlatzierungEntscheidetPlatz(int spielIndex, int zeilenIndex);
  bool HatEntschiedenesEntscheidungsspiel(int32_t id);
  bool OffenerEntscheidungsBereich(int32_t id, int32_t& von, int32_t& bis);
  bool SpielteZwischenrunde(int32_t id) const;
  bool HatEntscheidungsrunden();
  bool VorrundenSpieleVorhanden();
  static bool EntscheidungGefallen(const TSpielRec& spiel, bool ausgeschiedenS);

  const TSpielplan& FSpielplan;
  const TMannschaften& FMannschaften;
  IEndstandFenster* FFenster = nullptr;
  int32_t FAuswertung;
  bool FDamenS;
  bool FOhneGaesteS;
  bool FLigaOhneGaesteS = false;
  bool FNeuzaehlungS = false;

  std::vector<std::pair<int32_t, int>> FTeamIndex;  // (id, index in the team list), sorted by id
  std::vector<char> FSpielGueltig;                  // SpielGueltig per match of the schedule
  TRangListe FZeilen;
  std::vector<int32_t> FAusgeschiedene;
  TRanglistenZaehler FZaehler;
  std::vector<TOffenerGleichstand> FOffeneGleichstaende;

  // Caches of a run.
  bool FPlatzReferenzenS = false;
  int32_t FMaxVorrundePlatz = 0;
  int32_t FMaxZwischenrundePlatz = 0;
  int32_t FMaxGruppenPlatz[2] = {0, 0};
  bool FRundenS = false;
  int32_t FRundenAuswertung = 0;
  bool FRundenNeuzaehlungS = false;
  bool FRundenLigaS = false;
  unsigned FRunden = 0;  // bit per round kind present
  TRangListe FGruppenTabellen[2];
  bool FGruppenTabelleS[2] = {false, false};
  std::vector<int> FStartPlaetze;  // per match: start place of a placement match, 0 not yet known
  int FStrukturStatus = -1;        // -1 not yet asked

  // Info codes in the active language.
  std::string FCodeAusstieg, FCodeNichtAngetreten, FCodeAbbruch, FCodeOhneWertung, FCodeDirekt, FCodeFreiwurf,
      FCodeGleich, FCodeUnklar;
};
