#pragma once
// Tab controls whose captions always show whole. At the usual font one row of tabs holds them; where
// the captions need more than the row's width (a large font), Windows stacks the tabs in several
// rows, and GTK, which has no second row, stands them in a column beside the pages.
#include <wx/font.h>
#include <wx/string.h>

#include <vector>

// The style for a tab control breite pixels wide whose tabs carry these captions in this font.
long RegisterkartenStil(const wxFont& font, const std::vector<wxString>& titel, int breite);

class wxNotebook;
// Tabs beside the pages keep their captions upright, to be read like any other text (GTK lays them
// on their side there). Called whenever a tab was added.
void RegisterkartenAufrichten(wxNotebook* buch);
