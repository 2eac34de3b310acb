#pragma once
// What the user does to a report list and where its keyboard focus is, through the native table:
// on GTK the tree view, on Windows the list view and its header.
class TReportListe;

namespace fenstertest {
// The user drags the column to the width (GTK: the column takes it as from a drag of its header;
// Windows: the mouse moves the divider at the column's right edge in the header).
void SpalteZiehen(TReportListe* liste, int spalte, int breite);
// The keyboard focus is on the table's rows, or on a column header of it.
bool FokusAufDenZeilen(TReportListe* liste);
bool FokusImSpaltenkopf(TReportListe* liste);
}  // namespace fenstertest
