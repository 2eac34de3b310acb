#pragma once
// The schedule tab's hall lists without their controls: which matches a hall list shows and in
// which order, the texts of a row, which row a refill selects, the hall labels, the popup menu's
// states and what the match commands propose (start, teams, category). The window fills its
// lists from these and decides nothing of its own.
//
// List n shows the n-th hall of the tournament for n = 1 to 4 only. A fifth hall (only from a
// damaged or hand-edited file) has no list; no match is shown in or attributed to another hall's
// list, and the tab says how many halls there are.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/DatenC.h"

constexpr int HallenlistenAnzahl = 4;

// ---- Rows ----------------------------------------------------------------------------------

// Column n of a hall list: "Nr.", "Zeit", "M1", "M2", "Ergebnis", "TS", "Runde", "Kategorie".
constexpr int HallenSpaltenAnzahl = 8;
std::string HallenSpaltenTitel(int spalte);

// The result column: "Offen", "3:3 n.V. n.FW.", "0:5 n.a.", "Ohne Wertung", ...
std::string ErgebnisZellenText(const TSpielRec& spiel);
// A side as the hall lists show it: a team's name with the nation and guest mark (the stored
// nation as it is, blanks included), never the club; else the placeholder's text.
std::string HallenMannschaftText(int32_t id, const TSpielplan& plan, const TMannschaften& mannschaften);
// "Herren" or "Damen" as the category column writes it.
std::string KategorieZellenText(bool damenS);

struct THallenZeile {
  std::array<std::string, HallenSpaltenAnzahl> Texte;
  intptr_t Daten = 0;  // the match id + 1
};
// The row of a match; rundeText is the round column (the window's start-place cache knows it).
THallenZeile HallenZeile(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften,
                         const std::string& rundeText);

// Indices of the matches of hall halleId on tournament day tag, by start then id (exchange sort).
std::vector<int> HallenSpielIndizes(const TSpielplan& plan, int32_t halleId, int tag);

// ---- Halls and labels ----------------------------------------------------------------------

// The hall id of list n (1..4): the n-th hall of the tournament, -1 when there is none.
int32_t HallenlisteHalleId(const THallen& hallen, int n);
// The list (1..4) that shows the hall, 0 when no list does (no such hall, or the fifth and later).
int HallenlisteVonHalle(const THallen& hallen, int32_t halleId);
// Label n: "Halle <name> (Strg+F1)" with the key as the language names it, every "&" of the name doubled so that it shows.
std::string HallenLabelText(int n, const std::string& hallenName, const std::string& kuerzel);
// With more than four halls the tab's notice (how many, that four are shown, that the halls
// window removes the rest); empty otherwise.
std::string HallenUeberzahlText(int hallen);

// ---- Selection after a refill ----------------------------------------------------------------

// What a refill selects in one list. A match id S (>= 0) selects that match wherever it stands;
// without one, a hall id H (>= 0) that is this list's hall selects row R (clamped to the rows);
// with neither the first row is selected but not remembered. A remembered row takes the focus.
struct THallenAuswahl {
  int Zeile = -1;
  bool GemerktS = false;
};
THallenAuswahl HallenlisteAuswahl(const std::vector<int32_t>& spielIds, int32_t halleId, int32_t spielId,
                                  int32_t auswahlHalleId, int zeile);

// ---- Popup menu and commands -------------------------------------------------------------------

// Whether a result can be entered for the match at index: it exists and both sides are teams.
bool ErgebnisMoeglich(const TSpielplan& plan, int index);

struct TPopupZustand {
  bool Hinzufuegen = false, Bearbeiten = false, Ergebnis = false, Torschuetzenproblem = false;
  bool Spielprotokolle = false, Pause = false, Spaeter = false, Frueher = false;
  bool Spielnummern = false, Platzhalter = false, Loeschen = false;
  bool operator==(const TPopupZustand&) const = default;
};
// The items' states when the menu opens: listeS an active hall list exists, index the selected
// match (-1 for none).
TPopupZustand HallenPopupZustand(bool listeS, const TSpielplan& plan, int index);

// The category a new match gets: the selected match's, else women when the list's hall is used by
// the women only, else men.
bool NeuesSpielDamenS(const TSpielplan& plan, const TMannschaften& mannschaften, int index, const THalleRec& halle);
// The start proposed for a new match, in whole minutes: behind the selected match (index) by one
// slot, on the next day's start when a match there would end after the day end (not on the last
// day); without a selection the active day's start; 08:00 of the active day when that is not set.
TDateTime SpielStartVorschlag(const TSpielplan& plan, const TMannschaften& mannschaften, int index, bool damenS,
                              int aktiverTag);
// The new match the add command hands to the dialog: in the hall, with the proposed start and
// the first two teams of the category (-1 where there are none).
TSpielRec NeuesSpielVorschlag(const TSpielplan& plan, const TMannschaften& mannschaften, int32_t halleId, int index,
                              bool damenS, int aktiverTag);

// The edit dialog's category preset from the category cell of the selected row: 1 women, 0 men
// (case-insensitive against this language's texts), -1 no preset.
int KategorieVorgabe(const std::string& zellenText);

// The guide shown when a schedule is begun by hand: title and text.
std::string ManuellerSpielplanTitel();
std::string ManuellerSpielplanText();
