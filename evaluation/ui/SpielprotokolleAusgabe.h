#pragma once
// The schedule window's match-sheet documents and pre-tournament package: the output functions of
// their menu items. They run the headless commands over the window's working schedule, its hall
// lists and its save steps.
#include "evaluation/ui/AusgabeBefehle.h"

// Tag = sheet kind * 10 + selection (decoded into aufruf.Auftrag: Typ, Wert).
void SpielprotokolleHtmlAusgeben(const TAusgabeAufruf& aufruf);
// Tag = sheet kind * 10 + part of the package.
void VorabUnterlagenHtmlAusgeben(const TAusgabeAufruf& aufruf);
