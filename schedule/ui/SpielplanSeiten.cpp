#include "schedule/ui/SpielplanSeiten.h"

#include <wx/textctrl.h>

#include "foundation/ui/Zugaenglich.h"
#include "schedule/SpielplanTexteC.h"

void HinweisSetzen(wxWindow* control, const wxString& text) {
  if (!control) return;
  const wxString t = wxString(text).Strip(wxString::both);
  control->SetToolTip(t.empty() ? wxString() : t);
}

TNichtVerfuegbarSeite::TNichtVerfuegbarSeite(wxPanel* seite, const std::string& name) : FSeite(seite) {
  const std::string text = SpielplanText("cSpSeiteNichtVerfuegbarText",
                                         "Diese Registerkarte ist in dieser Version noch nicht verf\xC3\xBCgbar.");
  FZeile = new wxTextCtrl(seite, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition, wxDefaultSize,
                          wxTE_READONLY);
  ZugaenglichenNamenSetzen(FZeile, wxString::FromUTF8(name));
}

void TNichtVerfuegbarSeite::Anzeigen(bool) {
  FZeile->SetFocus();
  FZeile->SetInsertionPoint(0);
}

void TNichtVerfuegbarSeite::Anordnen(int breite, int) {
  FZeile->SetSize(10, 10, std::max(breite - 20, 0), FZeile->GetBestSize().y);
}
