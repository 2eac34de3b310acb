#pragma once
// Rules of the teams window: the working copy of the teams, the category filter and the rows it
// shows, cell and name texts, the limits (36 teams, 18 per category, 6 players per team), fresh
// ids, the nation and club switches with their notices, the check on OK and the column widths.
#include <functional>
#include <string>
#include <vector>

#include "foundation/Dienste.h"
#include "model/DatenC.h"


// Filter of the team list: item index of the radio group.
enum TMannschaftenFilter { mfAlle = 0, mfHerren = 1, mfDamen = 2 };

// A message the window shows; an empty text means "nothing to show". MannschaftIndex is the team
// (index into the working copy) the window moves to afterwards, -1 for none.
struct TSetupMeldung {
  std::string Text;
  TMeldungArt Art = TMeldungArt::Information;
  int MannschaftIndex = -1;
  bool Leer() const { return Text.empty(); }
};

// Entries of the name, club and nation lists of the team dialog.
struct TAuswahlListen {
  std::vector<std::string> Namen, Vereine, Nationen;
};

std::string TeamsText(const std::string& key, const std::string& vorgabe);
// Category text of a team: "Herren", "Herren (Gast)", "Damen", "Damen (Gast)".
std::string KategorieText(bool damenS, bool gastS);
// Adds the trimmed text unless it is empty or the list holds it already, letter case ignored.
void EintragEindeutigHinzufuegen(std::vector<std::string>& liste, const std::string& text);

class TMannschaftenC {
 public:
  // The working copy; its flags NationS and VereinS are the window's two switches.
  TMannschaften Mannschaften;
  int Filter = mfAlle;
  // The teams the list shows, one per row, in the order of the working copy.
  TMannschaftenListe ItemObjects;

  // Where new ids are checked against: a new team or player never gets an id that the tournament
  // holds or that its matches, scorer rows and table decisions, or those of a schedule being
  // edited apart from it, name, so that no result passes to a new team or player. Without a call:
  // TurnierDaten and no working schedule.
  void IdQuelleSetzen(const TDaten* turnier, const TSpielplan* arbeitsplan);

  // Rebuilds ItemObjects through the filter.
  void ItemObjectsAufbauen();
  // Row of the team with this id, or -1.
  int ZeileVonId(int id) const;

  // Column tags in order: name, club (while clubs are used), nation (while nations are used),
  // category, group, players.
  std::vector<int> SpaltenTags() const;
  static std::string SpaltenTitel(int tag);
  static std::string SpielerSpaltenTitel(int spalte);
  std::string ZellenText(const TMannschaftRec& m, int tag) const;
  std::vector<std::string> Zeile(int zeile) const;
  // Caption of a player row (last name, first name) and its number.
  static std::string SpielerZeilenText(const TSpielerRec& s);
  std::string MannschaftAnzeigeName(const TMannschaftRec& m) const;
  static std::string SpielerAnzeigeName(const TSpielerRec& s);

  // --- teams ---
  TSetupMeldung HinzufuegenVerweigert() const;
  TMannschaftRec NeueMannschaft() const;
  TAuswahlListen AuswahlListen() const;
  // Takes a team from the team dialog (new or changed). When the filter hides its category the
  // filter switches to all teams (filterGewechselt). Returns the team's row.
  int MannschaftUebernehmen(const TMannschaftRec& m, bool& filterGewechselt);
  std::string MannschaftEntfernenFrage(int zeile) const;
  // Returns the row to make current afterwards, -1 when no row is left.
  int MannschaftEntfernen(int zeile);

  // --- players of the team in row zeile ---
  TSetupMeldung SpielerHinzufuegenVerweigert(int zeile) const;
  TSpielerRec NeuerSpieler() const;
  // Returns the player's index in the team's list.
  int SpielerUebernehmen(int zeile, const TSpielerRec& s);
  std::string SpielerEntfernenFrage(int zeile, int spieler) const;
  // Returns the player row to make current afterwards, -1 when none is left.
  int SpielerEntfernen(int zeile, int spieler);

  // --- switches (tag 1 nation, tag 2 club) ---
  // Stores the switch; when it was turned on, the notice about teams lacking the value.
  TSetupMeldung SchalterGeaendert(int tag, bool an);
  // Number of teams whose nation (tag 1) or club (tag 2) is blank, and the first of them.
  int OhneWertZaehlen(int tag, int& erster) const;
  // Shows all teams when the filter hides the team (index into the working copy); returns its row.
  int MannschaftFokussieren(int index, bool& filterGewechselt);
  // The check when the window closes with OK; empty when it may close.
  TSetupMeldung SchliessenPruefen() const;

  // --- column widths; breite(text) is the width of the text in the user's font ---
  using TTextBreite = std::function<int(const std::string&)>;
  std::vector<int> MannschaftenSpaltenbreiten(int clientBreite, const TTextBreite& breite) const;
  static std::vector<int> SpielerSpaltenbreiten(int clientBreite, const TSpielerListe& spieler,
                                               const TTextBreite& breite);

 private:
  const TDaten* FTurnier = nullptr;
  const TSpielplan* FArbeitsplan = nullptr;
};

// Rules of the team dialog.
class TMannschaftErstellenC {
 public:
  TMannschaftRec Mannschaft{};
  // The teams window's working copy for the limit check; nullptr skips the check.
  const TMannschaften* MannschaftenListe = nullptr;

  // Clamps the group into 1..2 (the record keeps the clamped value).
  void GruppeBegrenzen();
  static bool OkErlaubt(const std::string& name, bool vereinAktiv, const std::string& verein, bool nationAktiv,
                        const std::string& nation);
  // The first field that keeps OK disabled: 1 name, 2 club, 3 nation; 0 when none does.
  static int ErstesFehlendesFeld(const std::string& name, bool vereinAktiv, const std::string& verein,
                                 bool nationAktiv, const std::string& nation);
  TMannschaftRec GetDaten(const std::string& name, const std::string& verein, const std::string& nation, bool damenS,
                          bool gastS, int gruppenIndex) const;
  // The limit message when the team does not fit the working copy, else empty.
  std::string SchliessenVerweigert(const TMannschaftRec& m) const;
};

// Rules of the player dialog.
enum class TSpielerFeld { Keins, Vorname, Nachname, Nummer };

class TSpielerErstellenC {
 public:
  TSpielerRec Spieler{};
  TSpielerListe SpielerListe;

  static bool OkErlaubt(const std::string& vorname, const std::string& nachname, const std::string& nummer);
  // The first of the three edits whose trimmed text is empty.
  static TSpielerFeld ErstesLeeresFeld(const std::string& vorname, const std::string& nachname,
                                       const std::string& nummer);
  // The player with the four texts trimmed (line breaks of the additional data as CR LF).
  TSpielerRec GetDaten(const std::string& vorname, const std::string& nachname, const std::string& nummer,
                       const std::string& daten) const;
  // The refusal of a missing or, within the team, repeated number or code; else empty.
  std::string SchliessenVerweigert(const std::string& nummer) const;
};
