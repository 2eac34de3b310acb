#pragma once
// Opening the setup windows the way the main window and the schedule window do: the window gets a
// copy of the tournament's data, and only after OK does the change reach the tournament; for halls
// and teams the structure protection decides first.
#include <wx/window.h>

#include "setup/StammdatenUebernahmeC.h"

// The tournament information dialog over the owner. neuS: opens empty (a new tournament); else
// with the tournament's name, period, organiser and logo. On OK the tournament takes the texts and
// the logo and is marked modified; returns whether OK was chosen.
bool TurnierInformationenBearbeiten(wxWindow* besitzer, TDaten& daten, bool neuS);

// The halls / teams window over the owner on a copy of the tournament's list. After OK the
// structure protection decides against arbeitsplan (the schedule window's working copy; nullptr
// means the tournament's own schedule); a taken change is copied into the tournament, which is
// marked modified. When the protection deleted the matches of a working copy, the tournament's
// schedule takes that emptied copy at once. Cancel gives Unveraendert.
TStammdatenErgebnis HallenBearbeiten(wxWindow* besitzer, TDaten& daten, TSpielplan* arbeitsplan = nullptr);
TStammdatenErgebnis MannschaftenBearbeiten(wxWindow* besitzer, TDaten& daten, TSpielplan* arbeitsplan = nullptr);
