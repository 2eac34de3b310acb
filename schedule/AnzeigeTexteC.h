#pragma once
// Display texts of the two kinds of match sides: a real team ("Nord / SV Mitte (AUT, Gast)") and
// a placeholder of a follow-up match ("2. Gruppe 1 (Damen)", "Sieger Spiel 17 (Herren)").
// Plain text; writers of HTML escape it themselves. The forms without data read TurnierDaten.
#include <cstdint>
#include <string>

#include "model/DatenC.h"

// Name, " / " and the club when clubs are in use, then the nation and guest suffix.
std::string MannschaftAnzeigeText(const TMannschaftRec& mannschaft);
std::string MannschaftAnzeigeText(const TMannschaftRec& mannschaft, const TMannschaften& mannschaften);
// The nation and guest suffix alone (" (AUT)", " (Gast)", ...); the nation shows only with nationS.
std::string NationGastZusatz(const TMannschaftRec& mannschaft, bool nationS);

// Name of a placeholder id without its category ("3. Vorrunde", "1. Gruppe 2", "Sieger
// Halbfinale 1"), "Offen" for an unknown kind or an id that is no placeholder.
std::string PlatzhalterKurzText(int32_t id);
// Text of an id that is no real team: "Offen" for anything above the placeholder range, else the
// placeholder's text with its category. A semi-final reference names the semi-final's current
// match number in plan, looked up each time, so renumbering shows at the next display.
std::string PlatzhalterText(int32_t id);
std::string PlatzhalterText(int32_t id, const TSpielplan& plan, const TMannschaften& mannschaften);

// A side as callers show it: the team's text when the id names a team, else the placeholder text.
std::string SeitenText(int32_t id, const TSpielplan& plan, const TMannschaften& mannschaften);
