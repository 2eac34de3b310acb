#pragma once
// Screen-reader announcements of windows: a control is announced by its label, hint or name when it
// gets the focus, and windows attach these announcers once for all their controls.
//
// Labels: wx has no label-to-control link, so a window may register its labels here. Without a
// registration, the wxStaticText created immediately before a control (same parent) is its label,
// as the program's windows lay them out. A control's hint is its tooltip, else the name given to it
// through ZugaenglichenNamenSetzen.
#include <wx/string.h>

#include <functional>

class wxObject;
class wxWindow;
class wxStaticText;

// A window's own handler for an edit getting the focus; the edit is passed.
using TTolkFokusHandler = std::function<void(wxWindow* sender)>;

// Registers label as the label of control. eigenesLabelS marks a labelled edit's own label, which
// then takes precedence over the edit's hint. Entries of destroyed windows are dropped by themselves.
void TolkLabelRegistrieren(wxStaticText* label, wxWindow* control, bool eigenesLabelS = false);

// Caption of the label of the control (registered first, else the one created right before it);
// empty when there is none.
wxString TolkLabelText(wxWindow* control);
// The text announced for a control by its kind: edits, memos, combo boxes, choices and list views
// their hint, label or name; a radio box its hint, caption or name; anything else nothing.
wxString TolkControlText(wxWindow* control);
// Announces the control with its TolkControlText (only while focus announcements are on).
void TolkOutputControl(wxWindow* control);
void TolkOutputSender(wxObject* sender);

// Installs the focus announcers on every control of the form (also inside panels and notebooks, not
// inside other top-level windows): single-line edits and spin edits get editHandler when given, else
// the announcer; combo boxes, choices, list views and radio boxes always get the announcer; other
// controls are left alone. Attaching again replaces the handler installed before.
void TolkAttachControls(wxWindow* form, TTolkFokusHandler editHandler = {});
void TolkAttachForm(wxWindow* form);
// Gives one control its own focus announcer in place of the one attached (also later attaching of
// the form leaves it alone). An empty handler makes the control announce nothing.
void TolkAnsagerSetzen(wxWindow* control, TTolkFokusHandler handler);
