#pragma once
// Names for screen readers. A control with a visible caption gets its name from the label created
// immediately before it (same parent, no other label between): the platform links them. This is
// the one helper for the rest: controls without a visible caption, and native tables named by a
// label, get the name on the platform's accessibility object (on GTK the ATK object of the widget
// that takes the focus; a table also gets a labelled-by relation and the label's Alt key).
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/window.h>

// Names the control for screen readers with the caption as a label shows it (the access key's "&"
// goes, "&&" stays as one "&").
void ZugaenglichenNamenSetzen(wxWindow* control, const wxString& name);
// Names the control after the label and links the two: the label is announced as the control's
// label and its Alt key moves the focus to the control.
void ZugaenglichBeschriften(wxWindow* control, wxStaticText* label);
// The label that names the control: the static text created immediately before it with the same
// parent; nullptr when the control directly before it is no label.
wxStaticText* BeschriftungVon(wxWindow* control);
// The name set through this helper, or empty.
wxString ZugaenglicherName(wxWindow* control);
// Sets the caption of item n of a radio box, its "&" marking the Alt key as in the box's
// constructor (wxGTK's own SetString would show the "&" and lose the key).
void RadioEintragSetzen(wxRadioBox* box, unsigned n, const wxString& text);
