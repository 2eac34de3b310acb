#pragma once
// The documents of the standings and schedule tabs that the output table runs: the standings
// report in its three modes, the team schedules of the four selections, and the three schedule
// texts for the clipboard. Each builds its document headless and only saves or copies here.
#include "evaluation/ui/AusgabeBefehle.h"

// Tag 0 the evaluation shown, 1 men and women of it, 2 the complete report.
void RanglisteHtmlSpeichern(const TAusgabeAufruf& aufruf);
// Tag 0 all teams, 1 open matches, 2 supplements for newly resolved sides, 3 the marked match.
void MannschaftsplaeneHtmlSpeichern(const TAusgabeAufruf& aufruf);
// The notice-board schedule, the table overview per hall or the record sheets per hall, by kind.
void TextAusgabeKopieren(const TAusgabeAufruf& aufruf);
