#pragma once
// Small helpers of the foundation library: accelerator marks, caption endings, and the day and
// month names every shown date uses.
#include <array>
#include <string>

// Text with every "&" removed ("&&" disappears completely as well).
std::string UndZeichenEntfernen(const std::string& text);
// True when the first occurrence of ende in titel starts where ende would end the caption; an
// empty caption never matches.
bool TitelEndetMit(const std::string& titel, const std::string& ende);
// A command-line parameter (already trimmed) that chooses the language: longer than 2 characters,
// first "/" or "-", second "l" or "L", third ":". Both programs read their language switch this way.
bool IstSprachSchalter(const std::string& parameter);
// The accelerator letter of a caption: the character after the first "&" that is not followed by
// another "&"; empty when there is none.
std::string Beschleuniger(const std::string& caption);

struct TDatumsNamen {
  std::array<std::string, 7> KurzeTage;   // Sunday first, as the platform keeps them
  std::array<std::string, 7> LangeTage;
  std::array<std::string, 12> KurzeMonate;
  std::array<std::string, 12> LangeMonate;
};

// Every short day name ending in "." loses that character.
void KurzeTagesnamenOhnePunkt(TDatumsNamen& namen);
// "JAN" -> "Jän", "MRZ" -> "Mär" (short names), the first "JANUAR" -> "Jänner" (long names).
void MonatsnamenOesterreich(TDatumsNamen& namen);
// The names of the user's locale as the platform keeps them (one file per platform).
TDatumsNamen SystemDatumsNamen();
// The program-wide names: the user's locale with both adjustments, made once on first use.
const TDatumsNamen& DatumsNamen();
// Replaces the program-wide names (tests, or a fixed locale).
void DatumsNamenSetzen(const TDatumsNamen& namen);
