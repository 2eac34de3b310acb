#pragma once
// Arithmetic of the dialogs built in code: the message dialog (placement over its owner, buttons in
// centred rows under the text) and the long-text dialogs (size from the font, one centred button
// row), and the letter keys that press a button while the focus stays in the text.
#include <string>
#include <vector>

#include "foundation/LayoutC.h"

// A pixel constant scaled by the font's pixels per inch / 96 (rounding multiply-divide), at least 1.
int Skaliert(int n, int ppi);

// The area a message dialog lives in: the owner's window rectangle within the work area of its
// monitor (the owner's rectangle when the two do not meet); without owner the primary work area.
TRechteck MeldungReferenzbereich(const TRechteck* besitzer, const TRechteck& besitzerArbeitsbereich,
                                 const TRechteck& primaererArbeitsbereich);
// r moved and shrunk into a: size at most a's (at least 1), position kept inside (left/top win).
TRechteck RechteckEinklemmen(const TRechteck& r, const TRechteck& a);
// The message dialog's first rectangle: as wide as the area less S(50) (without owner the larger
// of S(640) and 52 "M"), as high as 18 text lines or S(360) plus the frame but at most 95 % of the
// area, centred in the area.
TRechteck MeldungPlatzierung(const TRechteck& referenz, bool mitBesitzerS, int ppi, int breite52M, int hoeheMg,
                             int rahmenHoehe);

struct TDialogAnordnung {
  TRechteck Memo;
  std::vector<TRechteck> Knoepfe;  // in the order of the widths given
  int Gesamthoehe = 0;             // height the content needs (scrolls when the client is lower)
};
// Button width in the message dialog: caption without "&" followed by "MM", at least S(125).
int MeldungKnopfBreite(int textBreiteMitMM, int ppi);
// Memo and button rows of the message dialog in a client area of the given size.
TDialogAnordnung MeldungAnordnen(int clientBreite, int clientHoehe, const std::vector<int>& knopfBreiten, int ppi,
                                 int hoeheMg);

// Client size of the long-text dialogs: max(640, width of 56 "M" plus a blank) by
// max(360, 18 × font height (12 when below 1)), each at most the primary work area less 80.
TGroesse TextDialogClientGroesse(const ITextMesser& messer, const TRechteck& primaererArbeitsbereich);
// Button width in the long-text dialogs: caption without "&" followed by "MM" plus a blank, at least 125.
int TextDialogKnopfBreite(const ITextMesser& messer, const std::string& caption);
// Memo and one centred row of buttons (10 apart, 10 above the bottom edge); buttons that do not fit
// beside each other in the client width less the margins wrap to further centred rows.
TDialogAnordnung TextDialogAnordnen(int clientBreite, int clientHoehe, const std::vector<int>& knopfBreiten,
                                    int knopfHoehe);

// The index of the one caption whose accelerator letter is the typed character (without regard
// to case); −1 when none or several match.
int KnopfFuerBuchstabe(const std::vector<std::string>& captions, const std::string& zeichen);

// Enter in the updater's message opens its homepage link when the caret lies inside the link with
// nothing selected, or when exactly the link is selected (positions in characters; no link: start −1).
bool EnterOeffnetLink(long linkStart, long linkLaenge, long auswahlVon, long auswahlBis, long caret);

// Button sets of the message dialog, as flags; only OK, Yes+No and Yes+No+Cancel are supported.
enum TMeldungKnopf : unsigned { mkJa = 1, mkNein = 2, mkOk = 4, mkAbbrechen = 8 };
bool MeldungKnopfSatzGueltig(unsigned knoepfe);
// Result of Escape and of closing: Cancel (2) when in the set, else No (7), else OK (1).
int MeldungAbbruchWert(unsigned knoepfe);
