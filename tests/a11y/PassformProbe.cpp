// Not a window of the program: a dialog with every fault the fit check must find, each made on
// purpose (a cut label, a button narrower than its caption, two controls on top of each other, a
// control beyond its parent's edge, tabs that do not fit their row, a window beyond the screen's edge).
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "tests/a11y/Passform.h"

wxWindow* PassformProbeBauen() {
  const wxRect bereich = wxDisplay(0u).GetClientArea();
  auto* dlg = new wxDialog(nullptr, wxID_ANY, "Passform-Probe", wxPoint(bereich.GetRight() - 250, bereich.y + 100),
                           wxSize(500, 400));
  new wxStaticText(dlg, wxID_ANY, "Eine recht lange Beschriftung", wxPoint(10, 10), wxSize(30, 10),
                   wxST_NO_AUTORESIZE);
  new wxButton(dlg, wxID_ANY, wxString::FromUTF8("Torsch\xc3\xbctzenproblem (F9)"), wxPoint(10, 40), wxSize(40, 30));
  new wxButton(dlg, wxID_ANY, "Links", wxPoint(10, 90), wxSize(120, 40));
  new wxButton(dlg, wxID_ANY, "Rechts", wxPoint(100, 100), wxSize(120, 40));
  new wxButton(dlg, wxID_ANY, wxString::FromUTF8("Drau\xc3\x9f" "en"), wxPoint(440, 150), wxSize(120, 40));
  auto* buch = new wxNotebook(dlg, wxID_ANY, wxPoint(10, 220), wxSize(160, 120));
  for (const char* titel : {"Einstellungen (Strg+1)", "Spielplan (Strg+2)", "Rangliste (Strg+3)", "Torsch\xc3\xbctzen (Strg+4)"})
    buch->AddPage(new wxPanel(buch), wxString::FromUTF8(titel));
  return dlg;
}

std::vector<std::string> PassformProbeErwartet() {
  return {"cut: wxStaticText \"Eine recht lange Beschriftung\"", "cut: wxButton \"Torsch\xc3\xbctzenproblem (F9)\"",
          "overlap: wxButton \"Links\"", "outside: wxButton \"Drau\xc3\x9f" "en\"", "cut: tab \"",
          "outside: window \"Passform-Probe\""};
}
