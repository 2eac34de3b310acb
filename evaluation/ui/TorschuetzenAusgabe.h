#pragma once
// The scorer tab's outputs: the table on the clipboard and the HTML document, for the category the
// tab shows (Wert 0) or for men and women (Wert 1).
#include "evaluation/ui/AusgabeBefehle.h"

void TorschuetzenlisteKopieren(const TAusgabeAufruf& aufruf);
void TorschuetzenlisteHtmlSpeichern(const TAusgabeAufruf& aufruf);
