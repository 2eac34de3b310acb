#pragma once
// The match list of one category as its schedule settings call for it: round robins, the passes
// of a home-and-away round, group matches, the intermediate round, placement matches and the
// finals, with placeholders where the teams are not yet known. The lists carry pairings and
// rounds only; the planning gives each match its day, time and hall.
#include <string>
#include <vector>

#include "foundation/TextFormat.h"
#include "model/DatenC.h"

class IZufall;

// Why a schedule could not be made: the key of section "DataMessages" (with the category digit
// where the key has one) and the arguments of its text.
struct TErstellFehler {
  std::string Schluessel;
  std::vector<TFormatArg> Argumente;
  // The message in the active language.
  std::string Text() const;
};

// Every key the schedule engine reports, with its German default text.
std::string ErstellMeldungVorgabe(const std::string& schluessel);

// The category's match list (in the order the planning relies on), or false with the failure.
// The teams come from `mannschaften` (whose nation and club switches decide which teams are
// alike), the settings from the category's PlanEinstellungen, the shuffled team order from `zufall`.
bool KategorieSpieleErzeugen(const TSpielplan& plan, const TMannschaften& mannschaften, bool damenS, IZufall& zufall,
                             TSpieleListe& spiele, TErstellFehler& fehler);

// The intermediate round of the given groups: up to three qualifiers of each group meet every
// qualifier of each later group once.
TSpieleListe ZwischenrundeErzeugen(const TSpielplan& plan, const TGruppen& gruppen, bool damenS,
                                   bool gastFolgerundenS);
