#include "foundation/ui/SchriftUndFarben.h"

#include <wx/anybutton.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dataview.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

wxColour FarbeZuWx(uint32_t wert) {
  int index = 0;
  if (IstSystemfarbe(wert, index)) {
    // The platform's system colours are numbered as wx numbers them up to the menu bar colour.
    if (index <= static_cast<int>(wxSYS_COLOUR_MENUBAR))
      return wxSystemSettings::GetColour(static_cast<wxSystemColour>(index));
    return *wxBLACK;
  }
  const TRgb rgb = FarbeZuRgb(wert);
  return wxColour(rgb.Rot, rgb.Gruen, rgb.Blau);
}

uint32_t WxZuFarbe(const wxColour& farbe) {
  if (!farbe.IsOk()) return 0;
  return RgbZuFarbe(TRgb{farbe.Red(), farbe.Green(), farbe.Blue()});
}

wxFont SchriftZuWx(const TSchrift& schrift) {
  wxFontInfo info(schrift.Groesse > 0 ? schrift.Groesse : 12);
  info.FaceName(wxString::FromUTF8(schrift.Name))
      .Bold(schrift.Fett)
      .Italic(schrift.Kursiv)
      .Underlined(schrift.Unterstrichen)
      .Strikethrough(schrift.Durchgestrichen);
  wxFont font(info);
  if (!font.IsOk()) font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  return font;
}

TSchrift WxZuSchrift(const wxFont& font, uint32_t farbe, const TSchrift& vorlage) {
  TSchrift s = vorlage;
  if (font.IsOk()) {
    s.Name = font.GetFaceName().utf8_string();
    s.Groesse = font.GetPointSize();
    s.Fett = font.GetWeight() >= wxFONTWEIGHT_BOLD;
    s.Kursiv = font.GetStyle() != wxFONTSTYLE_NORMAL;
    s.Unterstrichen = font.GetUnderlined();
    s.Durchgestrichen = font.GetStrikethrough();
  }
  s.Farbe = farbe;
  return s;
}

namespace {

enum class TBehandlung { Ganz, OhneTextfarbe, NurSchrift, Kinder };

TBehandlung BehandlungVon(wxWindow* w) {
  if (dynamic_cast<wxAnyButton*>(w)) return TBehandlung::NurSchrift;
#if defined(__WXMSW__)
  // wx for Windows draws a check box or radio item with a text colour of its own itself, and a
  // button it draws itself is no check box for a screen reader: no role, no checked state. These
  // stay the native controls in the system's text colour.
  if (dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w)) return TBehandlung::OhneTextfarbe;
#endif
  if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxTextCtrl*>(w) || dynamic_cast<wxListBox*>(w) ||
      dynamic_cast<wxCheckBox*>(w) || dynamic_cast<wxRadioButton*>(w) || dynamic_cast<wxChoice*>(w) ||
      dynamic_cast<wxComboBox*>(w) || dynamic_cast<wxRadioBox*>(w) || dynamic_cast<wxStatusBar*>(w) ||
      dynamic_cast<wxDataViewCtrl*>(w) || dynamic_cast<wxListCtrl*>(w) || dynamic_cast<wxSpinCtrl*>(w))
    return TBehandlung::Ganz;
  return TBehandlung::Kinder;
}

void Anwenden(wxWindow* w, const wxFont& font, const wxColour& vorne, const wxColour& hinten) {
  const TBehandlung behandlung = BehandlungVon(w);
  switch (behandlung) {
    case TBehandlung::NurSchrift:
      w->SetFont(font);
      return;
    case TBehandlung::Ganz:
    case TBehandlung::OhneTextfarbe:
      w->SetFont(font);
      if (behandlung == TBehandlung::Ganz) w->SetForegroundColour(vorne);
      w->SetBackgroundColour(hinten);
      w->Refresh();
      return;
    case TBehandlung::Kinder:
      // A panel keeps its colour but measures in the user's font, as the layouts measure with it.
      if (dynamic_cast<wxPanel*>(w)) w->SetFont(font);
      for (wxWindow* kind : w->GetChildren())
        if (!kind->IsTopLevel()) Anwenden(kind, font, vorne, hinten);
      return;
  }
}

}  // namespace

void SchriftUndFarbenAnwendenAuf(wxWindow* control, const TSchrift& schrift, uint32_t hintergrund) {
  if (!control) return;
  Anwenden(control, SchriftZuWx(schrift), FarbeZuWx(schrift.Farbe), FarbeZuWx(hintergrund));
}

void SchriftUndFarbenAnwenden(wxWindow* fenster, const TSchrift& schrift, uint32_t hintergrund) {
  if (!fenster) return;
  const wxFont font = SchriftZuWx(schrift);
  const wxColour vorne = FarbeZuWx(schrift.Farbe);
  const wxColour hinten = FarbeZuWx(hintergrund);
  // The window keeps its colour; its own font is the user's, so that what a layout measures with
  // the window's font is what its controls show.
  if (fenster->IsTopLevel()) fenster->SetFont(font);
  for (wxWindow* kind : fenster->GetChildren())
    if (!kind->IsTopLevel()) Anwenden(kind, font, vorne, hinten);
}
