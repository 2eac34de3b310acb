#pragma once
// Shared constants: the round kind and the German default texts that the windows use as the
// defaults of their language-file lookups. Tables are indexed by the ordinal of their enumeration.
#include <array>
#include <cstdint>
#include <string>

// Round of a match. The ordinals are stored in the tournament file: never reorder.
enum TRundentyp : uint8_t {
  rtPunkterunde,
  rtHinRueck,
  rtGruppenspiele,
  rtZwischenrunde,
  rtPlatzierung,
  rtHalbfinale,
  rtFinale,
  rtPlatz3
};
constexpr int RundentypAnzahl = 8;

// Round names: section "Schedule", key "cSpT2LvRunde." + ordinal.
inline constexpr std::array<const char*, 8> RundenNamen = {
    "Punkterunde", "Hin/R\xC3\xBC" "ck", "Gruppenspiele", "Zwischenrunde",
    "Platzierung", "Halbfinale",         "Finale",        "Platz 3"};
inline constexpr const char* RundenNamenSektion = "Schedule";
inline constexpr const char* RundenNamenSchluessel = "cSpT2LvRunde.";

// Match status names: section "Schedule", key "cSpSpielStatusText." + ordinal.
inline constexpr std::array<const char*, 8> SpielStatusNamen = {
    "Offen",
    "Gespielt",
    "Mannschaft 1 nicht angetreten",
    "Mannschaft 2 nicht angetreten",
    "Beide nicht angetreten",
    "Ohne Wertung",
    "Mannschaft 1 Spiel abgebrochen",
    "Mannschaft 2 Spiel abgebrochen"};
inline constexpr const char* SpielStatusNamenSektion = "Schedule";
inline constexpr const char* SpielStatusNamenSchluessel = "cSpSpielStatusText.";

// Category names: section "Teams", key "Category" + 0 (men) or 1 (women).
inline constexpr std::array<const char*, 2> KategorieNamen = {"Herren", "Damen"};
inline constexpr const char* KategorieNamenSektion = "Teams";
inline constexpr const char* KategorieNamenSchluessel = "Category";

// Hall use: section "Halls", key "Used" + ordinal.
inline constexpr std::array<const char*, 3> HalleVerwendetNamen = {"Herren", "Damen", "Herren und Damen"};
inline constexpr const char* HalleVerwendetSektion = "Halls";
inline constexpr const char* HalleVerwendetSchluessel = "Used";

// Hall finals: section "Halls", key "Final" + ordinal.
inline constexpr std::array<const char*, 4> HalleFinaleNamen = {"Kein", "Herren", "Damen", "Herren und Damen"};
inline constexpr const char* HalleFinaleSektion = "Halls";
inline constexpr const char* HalleFinaleSchluessel = "Final";

// Suffix formats of a team text, indexed by nation shown (1) plus guest (2).
inline constexpr std::array<const char*, 4> NationGastFormate = {"", " (%s)", " (Gast)", " (%s, Gast)"};

// The texts above in the active language (out-of-range ordinals give an empty text).
std::string RundenName(int runde);
std::string SpielStatusName(int status);
std::string KategorieName(bool damenS);
std::string HalleVerwendetName(int verwendet);
std::string HalleFinaleName(int finale);
