#pragma once
// Control sizes and dialog placement computed from the user's font. No window has fixed pixel
// sizes: a window's SchalterEinrichten measures its texts through a text measurer (the wx adapter
// in ui/Layout.h measures with the real font; tests use a fake) and these functions turn the
// measures into pixels. Nothing is stored; every result is in pixels.
#include <string>
#include <vector>

struct TRechteck {
  int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
  int Rechts() const { return Links + Breite; }
  int Unten() const { return Oben + Hoehe; }
  bool operator==(const TRechteck&) const = default;
};

struct TGroesse {
  int Breite = 0, Hoehe = 0;
  bool operator==(const TGroesse&) const = default;
};

class ITextMesser {
 public:
  virtual ~ITextMesser() = default;
  // The font's metric height on the screen; 0 when the screen cannot be measured.
  virtual int SchriftHoehe() const = 0;
  // Width of the text as the screen measures it; 0 for an empty text.
  virtual int TextPixelBreite(const std::string& text) const = 0;
};

// Windows' rounding multiply-divide: a × b / c rounded half away from zero (computed in 64 bits),
// -1 when c is 0. On Windows it is the system's own function (declared as the system headers do, so
// that a file seeing both declarations compiles).
#ifdef _WIN32
extern "C" __declspec(dllimport) int __stdcall MulDiv(int a, int b, int c);
#else
int MulDiv(int a, int b, int c);
#endif

// Width of the text followed by one blank: every width below carries this blank of slack.
int TextBreite(const ITextMesser& messer, const std::string& text);

// Kinds of control for their height, tested in this order by the wx adapter.
enum class TControlArt { Edit, Button, StatusBar, RadioGroup, CheckBox, Sonstige };
// Font height (12 when below 1) plus 8 for an edit, radio group or check box, 12 for a button,
// 6 for a status bar, nothing for every other kind.
int ControlHoehe(const ITextMesser& messer, TControlArt art);

// Caption without "&" followed by "MM"; at least 75.
int ButtonBreite(const ITextMesser& messer, const std::string& caption);
// Caption without "&" followed by "MM", the check mark's width and 12.
int CheckBoxBreite(const ITextMesser& messer, const std::string& caption, int hakenBreite);
// The largest of start, every item (with "&" kept) followed by "MM" plus scroll bar width plus
// 10, and the current text likewise when it is not empty; at least 80.
int ComboBoxBreite(const ITextMesser& messer, const std::vector<std::string>& eintraege, const std::string& text,
                   int start, int scrollBreite);
int ListBoxBreite(const ITextMesser& messer, const std::vector<std::string>& eintraege, int start, int scrollBreite);
// The largest of start, the caption without "&" followed by "MM" plus 24, and every item without
// "&" followed by "MM" plus check mark width plus 28; at least 80.
int RadioGroupBreite(const ITextMesser& messer, const std::string& caption, const std::vector<std::string>& eintraege,
                     int start, int hakenBreite);

// (items + 1) × max(22, control height) + 8, at least minimum.
int RadioGroupHoehe(int anzahl, int controlHoehe, int minimum);
// The first row's height when it is positive, else max(22, control height + 4).
int ListViewZeilenHoehe(int ersteZeileHoehe, int controlHoehe);
// Header max(24, control height + 10), plus row height × rows (at least 1 row), plus 8.
int ListViewHoehe(int zeilenHoehe, int controlHoehe, int zeilen);
int ListViewHoeheOhneListe(int zeilen);  // rows × 24 + 30
// max(18, control height) × rows (at least 1) + 12.
int ListBoxHoehe(int controlHoehe, int zeilen);
int ListBoxHoeheOhneListe(int zeilen);  // rows × 22 + 10

// How a dialog is placed over its owner. Fields are named, so every caller states each choice
// whatever order it thinks of them in: DialogPlatzieren(dlg, owner, {.VollBreiteS = true}).
struct TPlatzierung {
  bool VollBreiteS = false;  // take the whole width the owner allows
  bool VollHoeheS = false;   // take the whole height the owner allows
  int Rand = 25;             // margin kept to the owner's left and right edges
  int Prozent = 95;          // share of the owner's height (clamped to 50..100)
};

// The largest outer size of a dialog: with an owner (besitzer not null, arbeitsbereich the work
// area of the owner's monitor) min(max(180, owner width − 2 × Rand), max(180, area width − 10))
// by min(max(160, owner height × Prozent / 100), max(160, area height − 10)); without an owner
// (arbeitsbereich the primary work area) max(180, width − 20) by max(160, height − 20).
TGroesse DialogGrenzen(const TRechteck* besitzer, const TRechteck& arbeitsbereich, int rand, int prozent);
// The largest client size: the outer limit less the frame (outer − client, never below 0), at
// least 180 by 160.
TGroesse DialogMaximalClient(const TRechteck* besitzer, const TRechteck& arbeitsbereich, TGroesse aussen,
                             TGroesse client, int rand, int prozent);

struct TPlatzErgebnis {
  TRechteck Rechteck;
  TGroesse Minimum;  // the minimum size, lowered to the limits where it exceeded them (−1 = none)
};
// Size and place of a dialog of outer size form with minimum size minimum (−1 = none): centred
// over the owner and kept inside the owner's work area (the right and bottom edges win); without
// an owner centred in the primary work area at most its size less 20.
TPlatzErgebnis DialogPlatzRechnen(const TRechteck* besitzer, const TRechteck& arbeitsbereich, TGroesse form,
                                  TGroesse minimum, const TPlatzierung& platzierung);

// A window's rectangle held inside the work area: no larger than the area, and moved only as far as
// needed to lie wholly inside it.
TRechteck ImBereich(const TRechteck& fenster, const TRechteck& arbeitsbereich);
