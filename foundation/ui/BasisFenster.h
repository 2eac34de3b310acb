#pragma once
// The base of every window of the program. Derive a dialog from TBasisDialog, a window with a menu
// bar or status bar from TBasisRahmen:
//
//   class TTeamDlg : public TBasisDialog {
//    public:
//     TTeamDlg(wxWindow* eltern) : TBasisDialog(eltern, "Mannschaft", /*Hilfethema*/ 8) {
//       // Create the controls in the order the Tab key should reach them; put the label of a
//       // control immediately before it (same parent): the label names the control for screen
//       // readers and its "&" letter moves the focus there. Bind handlers on the window itself
//       // (Bind(wxEVT_BUTTON, &TTeamDlg::Speichern, this, id)) so they run inside the catch
//       // boundary; a handler bound on a control wraps its body with Abgesichert(this, ...).
//     }
//    protected:
//     void CaptionZuweisen() override;     // texts through SprachText
//     void FensterEinrichten() override;   // size and place (default: centred on the owner)
//     void SchalterEinrichten() override;  // control sizes from AktFont through the layout functions
//     void SchriftartZuweisen() override;  // default: AktFont and AktBackColor on every control
//   };
//
// The four steps run once, in this order, when the window is first shown (Show or ShowModal), or
// earlier when the constructor calls Einrichten() at its end; SchalterEinrichten runs a second time
// after the fonts are applied. The window is then held inside its screen's work area, and again
// whenever it is shown. Afterwards the base names every
// control after its label, sets up its radio boxes, gives edits their context menus and attaches
// the screen-reader announcements (AnsagenEinrichten: TolkAttachForm, or the window's own edit
// handler). F1 opens the window's help topic. No exception leaves an event handler of the window:
// it becomes an error message and a spoken text.
#include <wx/dataview.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/ui/BeschriftungsTasten.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/HilfeHaken.h"
#include "foundation/ui/SchriftUndFarben.h"
#include "foundation/ui/StatusZeile.h"
#include "foundation/ui/TextPopup.h"
#include "foundation/ui/TolkForm.h"
#include "foundation/ui/Zugaenglich.h"

// Shows a caught error to the user: spoken, then in the message dialog. Never throws.
void FehlerAnzeigen(std::exception_ptr fehler);
// Names every control below fenster after the label created immediately before it; native tables
// are linked to their label. Controls already named through the helper keep their name.
void NamenVonBeschriftungen(wxWindow* fenster);
// Sets up every radio box below fenster (RadioBoxEinrichten: arrow keys choose, the caption names
// only its box).
void RadioBoxenEinrichten(wxWindow* fenster);

// Wraps a handler bound on a control so that an exception from it is shown like one from the window.
template <class F>
auto Abgesichert(F handler) {
  return [handler = std::move(handler)](auto&&... args) {
    try {
      handler(std::forward<decltype(args)>(args)...);
    } catch (...) {
      FehlerAnzeigen(std::current_exception());
    }
  };
}

template <class TBasis>
class TBasisFensterT : public TBasis {
 public:
  bool Show(bool show = true) override {
    if (show) Einrichten();
    return TBasis::Show(show);
  }

  // Runs the four set-up steps and the accessibility set-up, once.
  void Einrichten() {
    if (FEingerichtetS) return;
    FEingerichtetS = true;
    CaptionZuweisen();
    FensterEinrichten();
    SchalterEinrichten();
    SchriftartZuweisen();
    // The sizes once more in the font the controls now show: the platform measures some of them
    // (radio groups, check boxes) only from their own font.
    SchalterEinrichten();
    if (this->GetSizer()) this->Layout();
    ImArbeitsbereichBleiben();
    NamenVonBeschriftungen(this);
    RadioBoxenEinrichten(this);
    TextPopupsZuweisen(this);
    AnsagenEinrichten();
  }
  bool Eingerichtet() const { return FEingerichtetS; }

  // The window's event handlers run inside this boundary.
  bool ProcessEvent(wxEvent& ereignis) override {
    try {
      return TBasis::ProcessEvent(ereignis);
    } catch (...) {
      FehlerAnzeigen(std::current_exception());
      return true;
    }
  }

 protected:
  // titel must not be empty; hilfeThema is the window's help topic (1..29, 0 for none).
  TBasisFensterT(wxWindow* eltern, const wxString& titel, int hilfeThema, long stil) {
    if (titel.IsEmpty()) throw std::invalid_argument("every window needs a title");
    TBasis::Create(eltern, wxID_ANY, titel, wxDefaultPosition, wxDefaultSize, stil);
    HilfeShortcutEinrichten(this, hilfeThema);
    BeschriftungsTastenEinrichten();
    this->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
      if (!HilfeTaste(this, ev.GetKeyCode(), ev.GetModifiers())) ev.Skip();
    });
    // A window that sizes or places itself again as it is shown stays inside the work area too.
    this->Bind(wxEVT_SHOW, [this](wxShowEvent& ev) {
      ev.Skip();
      if (ev.IsShown()) this->CallAfter([this] { ImArbeitsbereichBleiben(); });
    });
  }

  virtual void CaptionZuweisen() {}
  virtual void FensterEinrichten() { this->CentreOnParent(); }
  virtual void SchalterEinrichten() {}
  virtual void SchriftartZuweisen() { SchriftUndFarbenAnwenden(this, AktFont(), AktBackColor()); }
  // Keeps the laid-out window inside the work area of its monitor. A window that takes another
  // window's rectangle keeps that rectangle instead, even where it reaches past the work area.
  virtual void ImArbeitsbereichBleiben() { ImArbeitsbereichHalten(this); }
  // The screen-reader announcements of the focused control. A window that announces its edits
  // itself overrides this with TolkAttachControls(this, its handler).
  virtual void AnsagenEinrichten() { TolkAttachForm(this); }

 private:
  bool FEingerichtetS = false;
};

class TBasisDialog : public TBasisFensterT<wxDialog> {
 public:
  int ShowModal() override {
    Einrichten();
    return wxDialog::ShowModal();
  }

 protected:
  TBasisDialog(wxWindow* eltern, const wxString& titel, int hilfeThema,
               long stil = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
      : TBasisFensterT<wxDialog>(eltern, titel, hilfeThema, stil) {}
};

class TBasisRahmen : public TBasisFensterT<wxFrame> {
 public:
  // The status bar a screen reader's status-line command reads (CreateStatusBar makes it).
  wxStatusBar* OnCreateStatusBar(int felder, long stil, wxWindowID id, const wxString& name) override {
    auto* zeile = new TStatusZeile(this, id, stil, name);
    zeile->SetFieldsCount(felder);
    return zeile;
  }

 protected:
  TBasisRahmen(wxWindow* eltern, const wxString& titel, int hilfeThema, long stil = wxDEFAULT_FRAME_STYLE)
      : TBasisFensterT<wxFrame>(eltern, titel, hilfeThema, stil) {}
};
