#pragma once
// The fit check of a shown window: every caption (label, button, check box, radio item, group
// caption, tab) is at least as large as the toolkit needs for its text, the window lies inside the
// work area of its screen, every control lies inside
// the visible area of its parent, and no two visible controls overlap. One line per finding.
#include <string>
#include <vector>

class wxNotebook;
class wxRect;
class wxWindow;

std::vector<std::string> PassformPruefen(wxWindow* fenster);

// A short description of a control for a finding: its class and its caption, or the label that
// names it.
std::string ControlBeschreibung(wxWindow* control);

// The platform's part: tabs of the notebook whose caption the native control does not show whole
// (cut, or scrolled out of the tab row).
std::vector<std::string> ReiterPruefen(wxNotebook* buch);

// Where the control's outer edges lie on the screen, its border included.
wxRect AussenAufDemSchirm(wxWindow* control);

// A dialog with each of the faults above made on purpose, and the findings the check must give
// for it: the check's own test.
wxWindow* PassformProbeBauen();
std::vector<std::string> PassformProbeErwartet();
