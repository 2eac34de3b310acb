#pragma once
// Schedule engine: the predicates that the generation, the schedule check and the editing commands
// share. TSpielplan::ErstellenOk and CreateJederGegenJeden are members of TSpielplan (DatenC.h).
// Functions that read TurnierDaten also have a form that takes the data explicitly.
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

bool IstKoRunde(TRundentyp runde);     // semi-final, final, third place
bool IstFinalspiel(TRundentyp runde);  // final, third place
// A side of one equals a side of the other, sides -999999..-1 excepted.
bool GemeinsameMannschaft(const TSpielRec& a, const TSpielRec& b);
// Slot length of a category from PlanEinstellungen.Minuten (below 1: 20, above 30: 30), in days.
TDateTime SpielDauer(bool damenS);
TDateTime SpielDauer(bool damenS, const TSpielplan& plan);
