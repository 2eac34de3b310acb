#include "tests/a11y/Passform.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolwin.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include "foundation/ui/Zugaenglich.h"

namespace {

std::string Text(const wxString& s) { return s.utf8_string(); }

std::string Rechteck(const wxRect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height);
}

std::string Groesse(const wxSize& s) { return std::to_string(s.x) + "x" + std::to_string(s.y); }

// Every window below fenster that is shown on the screen, parents before their children; other
// top-level windows and the menu bar are not part of the window's face.
void Sichtbare(wxWindow* fenster, std::vector<wxWindow*>& alle) {
  for (wxWindow* kind : fenster->GetChildren()) {
    if (kind->IsTopLevel() || dynamic_cast<wxMenuBar*>(kind) || !kind->IsShownOnScreen()) continue;
    alle.push_back(kind);
    Sichtbare(kind, alle);
  }
}

bool IstVorfahr(const wxWindow* vorfahr, const wxWindow* w) {
  for (const wxWindow* p = w->GetParent(); p; p = p->GetParent())
    if (p == vorfahr) return true;
  return false;
}

// A group frame holds the controls inside it by design; a radio box is a group frame on MSW but
// its items are controls of their own.
bool IstGruppenrahmen(const wxWindow* w) {
  return dynamic_cast<const wxStaticBox*>(w) && !dynamic_cast<const wxRadioBox*>(w);
}

// The size the toolkit needs for the control's caption, or 0×0 for a control without caption.
// A button is measured as one that fits its text exactly: the platforms' minimum button width
// is a default, not what the caption needs.
wxSize BenoetigteGroesse(wxWindow* w) {
  if (auto* knopf = dynamic_cast<wxButton*>(w)) {
    if (knopf->GetLabel().IsEmpty()) return {};
    auto* probe = new wxButton(knopf->GetParent(), wxID_ANY, knopf->GetLabel(), wxPoint(-5000, -5000),
                               wxDefaultSize, wxBU_EXACTFIT);
    probe->SetFont(knopf->GetFont());
    probe->InvalidateBestSize();
    const wxSize g = probe->GetBestSize();
    probe->Destroy();
    return g;
  }
  // The status line's text is as long as the program makes it; its height must hold the font.
  if (auto* zeile = dynamic_cast<wxStatusBar*>(w)) {
    zeile->InvalidateBestSize();
    return wxSize(1, zeile->GetBestSize().y);
  }
  const bool mitText = dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxCheckBox*>(w) ||
                       dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxRadioBox*>(w) ||
                       dynamic_cast<wxStaticBox*>(w);
  if (!mitText || w->GetLabel().IsEmpty()) return {};
  w->InvalidateBestSize();
  return w->GetBestSize();
}

// The part of the screen in which a child of parent is seen: the parent's client area.
wxRect SichtbereichVon(wxWindow* parent) {
  return wxRect(parent->ClientToScreen(wxPoint(0, 0)), parent->GetClientSize());
}

// The part of the control that is seen: its parents' areas cut off the rest (the content of a
// scrolled window outside its view, for one).
wxRect Gesehen(wxWindow* w) {
  wxRect r = AussenAufDemSchirm(w);
  for (wxWindow* p = w->GetParent(); p && r.width > 0 && r.height > 0; p = p->GetParent()) {
    r.Intersect(SichtbereichVon(p));
    if (p->IsTopLevel()) break;
  }
  return r;
}

}  // namespace

std::string ControlBeschreibung(wxWindow* w) {
  std::string s = w->GetClassInfo() ? Text(w->GetClassInfo()->GetClassName()) : "window";
  const wxString label = w->GetLabel();
  if (!label.IsEmpty() && !dynamic_cast<wxNotebook*>(w)) return s + " \"" + Text(label) + "\"";
  if (wxStaticText* l = BeschriftungVon(w)) return s + " after \"" + Text(l->GetLabel()) + "\"";
  return s;
}

std::vector<std::string> PassformPruefen(wxWindow* fenster) {
  std::vector<std::string> befunde;
  std::vector<wxWindow*> alle;
  Sichtbare(fenster, alle);

  // The window itself lies inside the work area of its screen: a part beyond it cannot be seen. A
  // maximized window's frame lies beyond the screen's edges by design.
  auto* tlw = dynamic_cast<wxTopLevelWindow*>(fenster);
  if (tlw && !tlw->IsMaximized()) {
    const int nr = wxDisplay::GetFromWindow(fenster);
    const wxRect bereich = wxDisplay(nr == wxNOT_FOUND ? 0u : static_cast<unsigned>(nr)).GetClientArea();
    if (!bereich.Contains(fenster->GetScreenRect()))
      befunde.push_back("outside: window \"" + Text(fenster->GetLabel()) + "\" at " + Rechteck(fenster->GetScreenRect()) +
                        " reaches beyond the work area " + Rechteck(bereich));
  }

  // Captions that are smaller than their text needs.
  std::vector<std::pair<wxWindow*, wxSize>> bedarf;
  for (wxWindow* w : alle) bedarf.emplace_back(w, BenoetigteGroesse(w));
  for (const auto& [w, g] : bedarf) {
    const wxSize ist = w->GetSize();
    if (g.x > 0 && (ist.x < g.x || ist.y < g.y))
      befunde.push_back("cut: " + ControlBeschreibung(w) + " is " + Groesse(ist) + ", its text needs " + Groesse(g));
    if (auto* buch = dynamic_cast<wxNotebook*>(w))
      for (const std::string& b : ReiterPruefen(buch)) befunde.push_back(b);
  }

  // Controls that reach beyond the part of their parent that is seen. The status bar lies below
  // its frame's client area; the content of a scrolled window is seen by scrolling.
  for (wxWindow* w : alle) {
    wxWindow* p = w->GetParent();
    if (!p || dynamic_cast<wxStatusBar*>(w) || dynamic_cast<wxScrolledWindow*>(p)) continue;
    const wxRect bereich = SichtbereichVon(p);
    const wxRect r = AussenAufDemSchirm(w);
    if (!bereich.Contains(r))
      befunde.push_back("outside: " + ControlBeschreibung(w) + " at " + Rechteck(r) +
                        " reaches beyond its parent's area " + Rechteck(bereich));
  }

  // Two visible controls on top of each other (a control and its own parents excepted).
  for (std::size_t i = 0; i < alle.size(); ++i) {
    if (IstGruppenrahmen(alle[i])) continue;
    const wxRect a = Gesehen(alle[i]);
    for (std::size_t j = i + 1; j < alle.size(); ++j) {
      if (IstGruppenrahmen(alle[j]) || IstVorfahr(alle[i], alle[j]) || IstVorfahr(alle[j], alle[i])) continue;
      const wxRect b = Gesehen(alle[j]);
      if (a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0 && a.Intersects(b))
        befunde.push_back("overlap: " + ControlBeschreibung(alle[i]) + " at " + Rechteck(a) + " and " +
                          ControlBeschreibung(alle[j]) + " at " + Rechteck(b));
    }
  }
  return befunde;
}
