#pragma once
// Schedule engine: the predicates that the generation, the schedule check and the editing commands
// share. TSpielplan::ErstellenOk and CreateJederGegenJeden are members of TSpielplan (DatenC.h);
// the match lists are built in SpielGenerierungC, placed in ZeitplanungC.
// Functions that read TurnierDaten also have a form that takes the data explicitly.
#include <cstdint>

#include "model/DatenC.h"

// Women's flag of a match: DamenS of team 1 when it exists, else of team 2, else the category
// flag of the first side that is a placeholder; else men.
bool SpielKategorie(const TSpielRec& spiel);
bool SpielKategorie(const TSpielRec& spiel, const TMannschaften& mannschaften);

bool HalleFuerKategorie(const THalleRec& halle, bool damenS);
bool HalleFuerFinale(const THalleRec& halle, bool damenS);
bool HalleNurFinaleKategorie(const THalleRec& halle, bool damenS);
bool FinalhalleVorhanden(bool damenS);
bool FinalhalleVorhanden(bool damenS, const THallen& hallen);
bool ExklusiveFinalhalleVorhanden(bool damenS);
bool ExklusiveFinalhalleVorhanden(bool damenS, const THallen& hallen);
// For a knock-out round of a category with a finals hall: HalleFuerFinale; else HalleFuerKategorie.
bool HallePasst(const THalleRec& halle, bool damenS, TRundentyp runde);
bool HallePasst(const THalleRec& halle, bool damenS, TRundentyp runde, const THallen& hallen);
// 500000 for a knock-out match of a category with a finals hall in a hall that is not one of its
// preferred finals halls (its own ones when it has any, else all its finals halls); else 0.
int64_t FinalhallenMalus(const THalleRec& halle, bool damenS, TRundentyp runde, const THallen& hallen);

bool IstKoRunde(TRundentyp runde);     // semi-final, final, third place
bool IstFinalspiel(TRundentyp runde);  // final, third place
// Phase rank: preliminary, home-and-away and group rounds 1, intermediate 2, placement 3,
// semi-final 4, third place 5, final (and anything else) 6.
int RundenRang(TRundentyp runde);
// A side of one equals a side of the other, sides -999999..-1 excepted.
bool GemeinsameMannschaft(const TSpielRec& a, const TSpielRec& b);
// Slot length of a category from PlanEinstellungen.Minuten (below 1: 20, above 30: 30), in days.
TDateTime SpielDauer(bool damenS);
TDateTime SpielDauer(bool damenS, const TSpielplan& plan);
// The same in whole minutes.
int SpielDauerMinuten(bool damenS, const TSpielplan& plan);
// Minutes of a time value, never below 0: the unit in which the engine compares starts.
int64_t SlotMinuten(TDateTime t);

// Sets of rounds, one bit per TRundentyp.
using TRundenMenge = uint16_t;
constexpr TRundenMenge RundenBit(TRundentyp r) { return static_cast<TRundenMenge>(1u << r); }
// The rounds a side waits for: a preliminary place the preliminary, home-and-away and group
// rounds; an intermediate place the intermediate round; a group place the group round; a
// semi-final winner or loser the semi-finals; nothing for any other side.
TRundenMenge PlatzhalterAbhaengigkeit(int32_t id);
// The rounds a match waits for: the union of its sides' sets, or when that is empty the rule of
// its round; a placement match with a non-empty set also waits for the intermediate round.
TRundenMenge SpielAbhaengigkeit(int32_t idM1, int32_t idM2, TRundentyp runde);
TRundenMenge SpielAbhaengigkeit(const TSpielRec& spiel);
