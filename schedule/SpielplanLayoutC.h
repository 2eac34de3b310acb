#pragma once
// Where the schedule window's controls stand, computed from the measures of the user's font and the
// client sizes: no designed positions. Plain geometry; the window measures, calls and places. No
// width or height comes out below 0, however small the window.
#include <vector>

#include "foundation/LayoutC.h"

// ---- Window frame ----
struct TRahmenMasse {
  int ClientBreite = 0, ClientHoehe = 0;
  int KnopfHoehe = 0;
  std::vector<int> KnopfBreiten;  // Apply, Save, OK, Close
};
struct TRahmenLayout {
  TRechteck Seiten;                // the tabs
  // In the order given: in one row where they fit, else in pairs, else one per row.
  std::vector<TRechteck> Knoepfe;
};
TRahmenLayout RahmenAnordnen(const TRahmenMasse& m);

// ---- Settings tab ----
struct TEinstellungenMasse {
  int Breite = 0, Hoehe = 0;  // client size of the tab
  int EditHoehe = 0, CheckHoehe = 0, KnopfHoehe = 0;
  int KategorieBreite = 0, KategorieHoehe = 0;  // RadioGroupBreite / RadioGroupHoehe (at least 3 edits)
  int ModusBreite = 0, ModusHoehe = 0;          // (at least 4 edits)
  int FinaleBreite = 0, FinaleHoehe = 0;
  int Cb1Breite = 0, Cb2Breite = 0, Cb3Breite = 0;  // CheckBoxBreite
  int FinalspieleBreite = 0, GastBreite = 0;
  // Labels of the days, start, end, minutes, legs and points controls.
  int TageLabel = 0, StartLabel = 0, EndeLabel = 0, MinutenLabel = 0, DurchgaengeLabel = 0, PunkteLabel = 0;
  int ZahlBreite = 0;    // number edit with its up-down: max(TextBreite("99MM"), 42) + up-down
  int PickerBreite = 0;  // max(scroll bar + TextBreite("23:59 MM") + 10, 96), up-down included
  int PunkteBreite = 0;  // max(ComboBoxBreite, number edit)
  int HallenKnopf = 0, MannschaftenKnopf = 0;
  int ErstellenKnopf = 0, LeerenKnopf = 0, LoeschenKnopf = 0, StatusKnopf = 0;
};
struct TEinstellungenLayout {
  TRechteck Kategorie, Modus, Finale, Cb1, Cb2, Cb3;
  TRechteck DurchgaengeLabel, Durchgaenge;
  TRechteck TageLabel, Tage, StartLabel, Start, EndeLabel, Ende, MinutenLabel, Minuten;
  TRechteck PunkteLabel, Punkte, Finalspiele, Gast;
  TRechteck Hallen, Mannschaften, Erstellen, Leeren, Loeschen, Status;
  bool ZweiZeilenS = false;  // the four large buttons stand in two rows
  bool ZweiReihenS = false;  // days and start stand above end and match length
  bool UntereinanderS = false;  // the finals group stands below the mode group, the options between
};
TEinstellungenLayout EinstellungenAnordnen(const TEinstellungenMasse& m);

// ---- Schedule tab ----
struct TSpielplanTabMasse {
  int Breite = 0, Hoehe = 0;
  int CheckHoehe = 0, KnopfHoehe = 0, LabelHoehe = 0;
  int Cb1Breite = 0;                      // CheckBoxBreite of the widest hall box
  bool TagSichtbarS = false;
  int TagLabelBreite = 0, TagBreite = 0;  // the day choice
  int TagHoehe = 0;
  int HallenAnzahl = 0;                   // halls of the tournament
  std::vector<bool> ListeSichtbar;        // hall lists shown (four)
  int ListeMindesthoehe = 0;              // the least height of a hall list
  std::vector<int> KnopfBreiten;          // check, status, scorer problem, match sheets
};
struct TSpielplanTabLayout {
  TRechteck TagLabel, Tag;
  std::vector<TRechteck> HallenBoxen;  // four
  bool HallenBoxenSichtbarS = false;
  std::vector<TRechteck> HallenLabels, Listen;  // four each; the hidden ones empty
  std::vector<TRechteck> Knoepfe;       // four
  int KnopfZeilen = 1;
};
TSpielplanTabLayout SpielplanTabAnordnen(const TSpielplanTabMasse& m);
