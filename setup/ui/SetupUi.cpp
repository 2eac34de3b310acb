#include "setup/ui/SetupUi.h"

#include <wx/app.h>
#include <wx/display.h>

#include <algorithm>

#include "foundation/BasisUtils.h"
#include "foundation/ui/Zugaenglich.h"

int SetupTextBreite(wxWindow* w, const std::string& text) {
  if (text.empty()) return w->GetTextExtent(" ").GetWidth();
  return w->GetTextExtent(Wx(text + " ")).GetWidth();
}

int SetupButtonBreite(wxWindow* w, const std::vector<wxString>& captions) {
  int breite = std::max(75, SetupTextBreite(w, "OKMM"));
  for (const auto& c : captions) breite = std::max(breite, SetupTextBreite(w, UndZeichenEntfernen(Utf8(c)) + "MM"));
  return breite;
}

int SetupButtonHoehe(wxWindow* w) { return std::max(w->GetCharHeight(), 12) + 12; }
int SetupEditHoehe(wxWindow* w) { return std::max(w->GetCharHeight(), 12) + 8; }

void UeberHauptfensterZentrieren(wxTopLevelWindow* fenster) {
  wxWindow* haupt = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  if (!haupt || haupt == fenster || !haupt->IsShown()) {
    fenster->CentreOnParent();
    return;
  }
  const wxRect h = haupt->GetScreenRect();
  const wxSize g = fenster->GetSize();
  int links = h.x + (h.width - g.x) / 2;
  int oben = h.y + (h.height - g.y) / 2;
  const int nr = wxDisplay::GetFromWindow(haupt);
  const wxRect bereich = wxDisplay(nr == wxNOT_FOUND ? 0u : static_cast<unsigned>(nr)).GetClientArea();
  links = std::max(links, bereich.x);
  oben = std::max(oben, bereich.y);
  fenster->Move(links, oben);
}

void Beschriften(wxWindow* control, wxStaticText* label) { ZugaenglichBeschriften(control, label); }

void SetupMeldungZeigen(const std::string& text, TMeldungArt art) {
  if (!text.empty()) Meldung(text, art, TMeldungKnoepfe::Ok);
}

void SetupMeldungZeigen(const TSetupMeldung& meldung) { SetupMeldungZeigen(meldung.Text, meldung.Art); }

bool IstEnter(int keyCode) { return keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER; }
