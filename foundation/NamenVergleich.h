#pragma once
// The one place where names are compared: locale-aware (the user's locale) and without regard to
// letter case. Sorting of team names and case-insensitive equality everywhere go through here.
#include <string>

// <0, 0 or >0 as a sorts before, equal to or after b.
int NamenVergleichen(const std::string& a, const std::string& b);
// Case-insensitive equality: equal after case folding.
bool NamenGleich(const std::string& a, const std::string& b);
// Case folding: the one function used for case-insensitive equality of clubs, nations and stems.
std::string Kleinschreibung(const std::string& s);
// Upper case of the user's locale.
std::string Grossschreibung(const std::string& s);
// Lower case of the user's locale.
std::string KleinschreibungLokal(const std::string& s);

// Locale used for the comparison; empty = the user's locale from the environment. For tests.
void VergleichsLocaleSetzen(const std::string& locale);
