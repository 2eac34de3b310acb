#pragma once
// The layout functions on real controls: measured with the control's (or the given) font on the
// screen, sized and placed on the real monitors. The arithmetic lives in foundation/LayoutC.h.
#include <wx/checkbox.h>
#include <wx/ctrlsub.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/toplevel.h>

#include <initializer_list>

#include "foundation/LayoutC.h"

class TReportListe;

// Measures texts in a font on the screen; an invalid font means the system's GUI font.
class TWxTextMesser : public ITextMesser {
 public:
  explicit TWxTextMesser(const wxFont& font = wxNullFont);
  int SchriftHoehe() const override;
  int TextPixelBreite(const std::string& text) const override;

 private:
  wxFont FFont;
};

int SchriftHoehe(const wxFont& font);
int TextPixelBreite(const wxFont& font, const wxString& text);
int TextBreite(const wxFont& font, const wxString& text);
// The kind of a control for its height (a single-line edit or spin control counts as edit; a memo,
// combo box, list or table does not).
TControlArt ControlArt(const wxWindow* control);
int ControlHoehe(const wxFont& font, const wxWindow* control);
// The height of a row of buttons: the font's button height, never below what the toolkit needs to
// show any of their captions whole in the font they show.
int KnopfHoehe(const wxFont& font, std::initializer_list<const wxWindow*> knoepfe);
int ButtonBreite(const wxFont& font, const wxString& caption);
// The check box and radio group measures are never below the size the toolkit needs to show the
// control's captions whole (its own frame, mark and gaps, which differ between the platforms).
int CheckBoxBreite(const wxCheckBox* checkBox);
// For wxComboBox and wxChoice (the current text is the edit's text or the selected item).
int ComboBoxBreite(const wxControlWithItems* comboBox, int start);
int ListBoxBreite(const wxListBox* listBox, int start);
int RadioGroupBreite(const wxRadioBox* radioGroup, int start);
int RadioGroupHoehe(const wxRadioBox* radioGroup, int minimum);
int ListViewZeilenHoehe(const TReportListe* liste);
int ListViewHoehe(const TReportListe* liste, int zeilen);
int ListBoxHoehe(const wxListBox* listBox, int zeilen);

// Screen rectangles of the real monitors.
TRechteck ArbeitsbereichVon(const wxWindow* fenster);  // work area of the window's monitor
TRechteck PrimaererArbeitsbereich();
TRechteck FensterRechteck(const wxWindow* fenster);

// The owner of a dialog: the candidate's top-level window, else the active window, else the main
// window; nullptr when there is none.
wxTopLevelWindow* DialogBesitzer(wxWindow* kandidat);
// The largest client size the dialog may take over its owner (180 by 160 without a form).
void DialogMaximalGroesse(wxTopLevelWindow* form, wxWindow* besitzer, int& maxClientBreite, int& maxClientHoehe,
                          int rand = 25, int prozent = 95);
// Sizes the dialog and centres it over its owner inside the owner's work area (see TPlatzierung).
void DialogPlatzieren(wxTopLevelWindow* form, wxWindow* besitzer, const TPlatzierung& platzierung = {});
// Holds a window inside its screen's work area: no larger than the area, moved into it.
void ImArbeitsbereichHalten(wxTopLevelWindow* fenster);
