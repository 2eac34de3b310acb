#pragma once
// Texts the match dialogs share: how a side of a match is named in the edit dialog and its check
// (team with group, placeholder, nothing chosen), in the result and scorer dialogs (team with nation
// and guest mark), and the short placeholder names without category.
#include <cstdint>
#include <string>
#include <vector>

#include "model/DatenC.h"
#include "schedule/AnzeigeTexteC.h"  // PlatzhalterKurzText

// "Name (Gruppe 2)" / "Name (keine Gruppe)" of a team.
std::string MannschaftGruppeText(const TMannschaftRec& m);
// A side in the edit dialog: the team with its group, a placeholder "... (Platzhalter)", or
// "nicht ausgewählt".
std::string TeilnehmerText(int32_t id, const TMannschaften& mannschaften);
// The team's name with its nation and guest mark, as the result and scorer dialogs show it.
std::string MannschaftNationGastText(const TMannschaftRec& m, bool nationS);
// A side in the result dialog: team text, placeholder name, or "Offen".
std::string ErgebnisMannschaftText(int32_t id, const TMannschaften& mannschaften);
// Category of a match as the match dialogs take it: the women's flag of team 1 when it is a team of
// the list, else of team 2, else of the first placeholder side (kind above 0 or value at least 1),
// else ersatz.
bool SpielKategorieDamenS(const TSpielRec& s, const TMannschaften& mannschaften, bool ersatz);

// A drop-down list of the dialogs: each item carries a value beside its text.
struct TAuswahlEintrag {
  std::string Text;
  int32_t Wert = 0;
  bool operator==(const TAuswahlEintrag&) const = default;
};
using TAuswahlListe = std::vector<TAuswahlEintrag>;
// Index of the first item with the value, -1 when none.
int AuswahlIndex(const TAuswahlListe& liste, int32_t wert);
// Value of the item at index, -1 without a valid index.
int32_t AuswahlWert(const TAuswahlListe& liste, int index);

// Numbered lines "1. text" joined by CR LF.
std::string NummerierteListe(const std::vector<std::string>& eintraege);
// Lines joined by CR LF (no break after the last).
std::string ZeilenVerbinden(const std::vector<std::string>& zeilen);
// A whole number 0..max written as trimmed decimal digits, else false.
bool ZahlLesen(const std::string& text, int max, int32_t& wert);
