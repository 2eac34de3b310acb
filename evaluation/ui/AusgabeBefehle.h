#pragma once
// The output commands of the schedule window: menu items that carry an output kind and a Tag, the
// menus of the schedule tab built from them, and one table that maps each kind to the function
// that produces it. A kind without a function says that it is not available in this version.
//
// A writer connects itself by one line in the table (AusgabeTabelle.cpp); its function gets the
// decoded command and what the calling tab shows:
//   void MannschaftsplaeneHtmlSpeichern(const TAusgabeAufruf& aufruf);  // aufruf.Auftrag.Wert = selection
#include <wx/menu.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "evaluation/AusgabeBefehleC.h"

class TSpielplanFensterC;

struct TAusgabeAufruf {
  wxWindow* Fenster = nullptr;             // the schedule window: owner of the dialogs
  TSpielplanFensterC* Zustand = nullptr;   // working schedule, tournament, remembered selections
  TAusgabeAuftrag Auftrag;                 // kind and decoded Tag
  // What the standings or scorer tab shows when it calls.
  bool DamenS = false;
  bool MeisterschaftHakenS = false;  // the championship box is ticked
  int32_t AuswertungCode = -1;       // standings tab: the selected evaluation
};
using TAusgabeHandler = void (*)(const TAusgabeAufruf& aufruf);

// The function of an output kind; nullptr while the output is not built in this version.
TAusgabeHandler AusgabeHandler(TAusgabeArt art);

// Decodes the Tag by the kind's rule and runs the kind's function (nothing when the rule says so);
// a kind without a function shows AusgabeNichtVerfuegbarText. aufruf.Auftrag is set here.
void AusgabeAusfuehren(TAusgabeArt art, bool vonMenueS, int tag, TAusgabeAufruf aufruf);

// A menu item of an output: its kind and Tag.
class TAusgabeMenuItem : public wxMenuItem {
 public:
  TAusgabeMenuItem(wxMenu* menue, TAusgabeArt art, int tag, const wxString& caption);
  TAusgabeArt Art;
  int Tag;
};
// Appends an output item to the menu.
TAusgabeMenuItem* AusgabeEintragAnhaengen(wxMenu* menue, TAusgabeArt art, int tag, const wxString& caption);

// A chosen output item of the menu or of one of its submenus (built before this call) runs
// AusgabeAusfuehren with what kontext() gives at that moment; an error becomes a message.
void AusgabeMenueVerbinden(wxMenu* menue, std::function<TAusgabeAufruf()> kontext);

// Puts the text on the clipboard; false when the clipboard could not take it.
bool ZwischenablageSetzen(const std::string& text);

// The six entries of the schedule tab's document menu, appended to menue: three clipboard texts
// and the submenus of the match sheets, team schedules and pre-tournament package. Built the same
// for the "Spielprot&okolle" button's popup and for the hall lists' submenu.
void SpielprotokolleEintraegeAnhaengen(wxMenu* menue);
void SpielprotokolleMenueErstellen(wxMenu* menue);     // the four sheet kinds, four selections each
void MannschaftsplaeneMenueErstellen(wxMenu* menue);   // Tag 0..3
void VorabMenueErstellen(wxMenu* menue);               // the eight items of the package
// Caption of the hall lists' submenu ("Spielprot&okolle").
wxString SpielprotokolleUntermenueText();

// Every output item of the menu and its submenus, depth first, with the captions of the menus above
// it joined by " > " (used to compare menus).
struct TAusgabeEintragInfo {
  wxString Pfad;
  TAusgabeArt Art;
  int Tag;
  bool operator==(const TAusgabeEintragInfo&) const = default;
};
std::vector<TAusgabeEintragInfo> AusgabeEintraege(wxMenu* menue);
