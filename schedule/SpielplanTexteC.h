#pragma once
// Texts of the schedule window and the judgements on a single match that every part of the window,
// the match dialogs and the standings share. They read a schedule (the window's working copy) and
// a team list and change nothing. Each judgement that reads teams has a form taking the team list
// explicitly and one that reads the teams of TurnierDaten.
#include <cstdint>
#include <string>

#include "model/DatenC.h"

// ---- Texts ----------------------------------------------------------------------------------

// Text of the key in section "Schedule".
std::string SpielplanText(const std::string& key, const std::string& vorgabe);
// Text of the key made of the prefix and the number in decimal, section "Schedule"
// (e.g. "cSpT2LvRunde." and 3).
std::string SpielplanTextIndex(const std::string& praefix, int64_t nummer, const std::string& vorgabe);
// Text of the key in section "ScheduleDirect".
std::string SpielplanTextDirekt(const std::string& key, const std::string& vorgabe);
// "n noun": the singular noun for 1 and -1, else the plural; both nouns from "ScheduleDirect".
std::string AnzahlText(int64_t n, const std::string& einzahlKey, const std::string& einzahlVorgabe,
                       const std::string& mehrzahlKey, const std::string& mehrzahlVorgabe);
// The text with CR LF appended unless it ends with CR or LF; an empty text becomes CR LF.
std::string ZeilenendeSichern(const std::string& text);

// ---- Rounds ---------------------------------------------------------------------------------

// Placement, semi-final, final and third place: the rounds that must produce a winner.
bool IstEntscheidungsrunde(int runde);
// The round's name in the active language ("cSpT2LvRunde." + round); empty for an unknown round.
std::string RundeText(int runde);
// Display text of a round: a placement match with a known first place p >= 1 reads "Platz %d",
// every other match its round's name. The window passes p from its placement start-place cache.
std::string RundeAnzeigeText(int runde, int startPlatz);

// ---- Judgements on a match ------------------------------------------------------------------

// Category of the match (false men): the women's flag of the first side that is a known team, else
// of the first side that is a placeholder; else men.
bool SpielDamenS(const TSpielRec& spiel, const TMannschaften& mannschaften);
bool SpielDamenS(const TSpielRec& spiel);

// Whether a team id is well formed: every id above -1000000 is; a placeholder needs a kind and a
// value that the schedule can produce.
bool PlatzhalterGueltig(int32_t id);

// Whether the id is >= 0 and exactly one match of the schedule has it.
bool SpielIdEindeutig(int32_t id, const TSpielplan& plan);

// Structural validity of a match of the schedule (free-throw decision, unique id, known teams,
// well-formed placeholders, two different teams, real teams once it is no longer open, no
// negative goals).
bool SpielGueltig(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften);
bool SpielGueltig(const TSpielRec& spiel, const TSpielplan& plan);

// State of the goal-scorer entries of a played valid match.
enum TTorschuetzenStatus : int {
  tsNichtRelevant = -1,  // not played or not valid
  tsOk = 0,              // complete
  tsFehlt = 1,           // goals but no scorer row
  tsAbweichung = 2,      // the scorer sums differ from the result
  tsUngueltig = 3        // a row names a player who is not unique or not of that side's team
};
int TorschuetzenStatus(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften);
int TorschuetzenStatus(const TSpielRec& spiel, const TSpielplan& plan);
// The word of a state in the hall lists' scorer column ("OK", "fehlt", "Abw", "ungültig", "-").
std::string TorschuetzenStatusText(int status);

// Whether the match counts for the standings: valid, two real teams, and in a decision round a
// result that decides (or a side absent or abandoned); elsewhere any status but open.
bool SpielGewertet(const TSpielRec& spiel, const TSpielplan& plan, const TMannschaften& mannschaften);
bool SpielGewertet(const TSpielRec& spiel, const TSpielplan& plan);
// Whether the result decides a knock-out match: unequal goals with extra time, a side preferred, or
// a side absent or abandoned.
bool SpielEntschieden(const TSpielRec& spiel);

// First of the two places a placement match decides when its sides are the same place p of two
// different groups of its category: 2p - 1; 0 otherwise and for every other round.
int PlatzierungStartPlatzBerechnen(const TSpielRec& spiel, const TMannschaften& mannschaften);
int PlatzierungStartPlatzBerechnen(const TSpielRec& spiel);
