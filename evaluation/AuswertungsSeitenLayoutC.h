#pragma once
// Where the controls of the standings tab and of the scorer tab stand, computed from the measures of
// the user's font and the tab's client size: no designed positions. Plain geometry; the tabs
// measure, call and place. No width or height comes out below 0, however small the tab.
#include "foundation/LayoutC.h"

// ---- Standings tab ----
struct TRanglisteTabMasse {
  int Breite = 0, Hoehe = 0;                    // client size of the tab
  int KategorieBreite = 0, KategorieHoehe = 0;  // RadioGroupBreite / RadioGroupHoehe of the category group
  bool MeisterschaftSichtbarS = false;
  int MeisterschaftBreite = 0, CheckHoehe = 0;  // CheckBoxBreite of the championship box
  int LabelBreite = 0, LabelHoehe = 0;          // "Auswertung:" without "&" plus "M"; ControlHoehe
  int AuswahlBreite = 0;                        // ComboBoxBreite with its minimum (AuswahlMindestbreite)
  int KnopfHoehe = 0;
  int EntscheidungBreite = 0, StatusBreite = 0, AusgabeBreite = 0;
  int ListeHoehe12 = 0;                         // ListViewHoehe for 12 rows
  int MemoMindesthoehe = 0;                     // the memo's least height (at least 60)
  int ListeMindesthoehe = 0;                    // the list's least height (at least 75)
};
struct TRanglisteTabLayout {
  TRechteck Kategorie, Meisterschaft, Label, Auswahl, Entscheidung, Status, Ausgabe, Liste, Memo;
};
TRanglisteTabLayout RanglisteTabAnordnen(const TRanglisteTabMasse& m);

// ---- Scorer tab ----
struct TTorschuetzenTabMasse {
  int Breite = 0, Hoehe = 0;
  int KategorieBreite = 0, KategorieHoehe = 0;
  bool MeisterschaftSichtbarS = false;
  int MeisterschaftBreite = 0, CheckHoehe = 0;
  int KnopfHoehe = 0;
  int StatusBreite = 0, AusgabeBreite = 0;
  int ListeHoehe12 = 0;
  int MemoMindesthoehe = 0;  // the memo keeps this height where the tab is too low for it (it scrolls then)
};
struct TTorschuetzenTabLayout {
  TRechteck Kategorie, Meisterschaft, Status, Ausgabe, Liste, Memo;
};
TTorschuetzenTabLayout TorschuetzenTabAnordnen(const TTorschuetzenTabMasse& m);

// The category groups of both tabs are at least 170 wide and 84 high.
constexpr int KategorieMindestbreite = 170;
constexpr int KategorieMindesthoehe = 84;
// The evaluation selector is at least 260 wide and wide enough for each of these texts followed
// by "MM" plus a scroll bar, so that the longest status words fit.
int AuswahlMindestbreite(const ITextMesser& messer, int scrollBreite);
