#pragma once
// The output commands of the schedule window (clipboard texts and HTML documents of the schedule,
// standings and scorer tabs). Every menu item of them carries an output kind and a Tag; the Tag
// tells the writer what to produce. This decodes a Tag by the rules of its kind, so that a handler
// called with a stray Tag, or not from a menu item, does the documented thing.
#include <optional>
#include <string>

enum class TAusgabeArt : int {
  // Schedule tab ("Spielprot&okolle" button and the hall lists' submenu).
  SpielplanAushang,        // notice-board schedule to the clipboard
  Tischuebersicht,         // table overview per hall to the clipboard
  SpielprotokolleJeHalle,  // record sheets per hall to the clipboard
  SpielprotokolleHtml,     // match sheets: Tag = sheet kind * 10 + selection
  MannschaftsplaeneHtml,   // team schedules: Tag = selection
  VorabUnterlagenHtml,     // pre-tournament package: Tag = sheet kind * 10 + part
  // Standings tab.
  RanglisteKopieren,  // Tag 0 the shown evaluation, 1 men and women
  RanglisteHtml,      // Tag 0 the shown evaluation, 1 men and women, 2 the complete report
  // Scorer tab.
  TorschuetzenKopieren,  // Tag 0 the shown category, 1 men and women
  TorschuetzenHtml,      // Tag 0 the shown category, 1 men and women
  Anzahl
};

// A decoded command: Typ is the sheet kind (match sheets, pre-tournament package; else 0), Wert the
// selection, part or variant.
struct TAusgabeAuftrag {
  TAusgabeArt Art = TAusgabeArt::SpielplanAushang;
  int Typ = 0;
  int Wert = 0;
  bool operator==(const TAusgabeAuftrag&) const = default;
};

// The command for a Tag; vonMenueS: the sender is a menu item. Empty when the kind's rule says that
// nothing happens (match sheets and pre-tournament package with a Tag out of range or not from a
// menu item); the other kinds fall back to variant 0.
std::optional<TAusgabeAuftrag> AusgabeTagZerlegen(TAusgabeArt art, bool vonMenueS, int tag);

// "Dieses Fenster ist in dieser Version noch nicht verfügbar."
std::string AusgabeNichtVerfuegbarText();
