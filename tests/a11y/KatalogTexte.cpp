/*
 * Collects the texts of one window into a flat list, which the key name check then searches.
 * FensterTexte walks the window and its children depth first through Sammeln, then adds the menu
 * bar, whose items are no windows. Texts keep the order of the walk, and repeated ones stay in.
 */
#include "tests/a11y/KatalogTexte.h"

#include <wx/bookctrl.h>
#include <wx/frame.h>
#include <wx/radiobox.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "foundation/ui/ReportListe.h"
#include "foundation/ui/Zugaenglich.h"
#include "tests/fenster/MenueTexte.h"

namespace {

void Dazu(std::vector<std::string>& texte, const wxString& s) {
  if (!s.empty()) texte.push_back(s.utf8_string());
}

void MenueTexte(wxMenu* menue, std::vector<std::string>& texte) {
  for (wxMenuItem* item : menue->GetMenuItems()) {
    if (item->IsSeparator()) continue;
    Dazu(texte, item->GetItemLabel());
    texte.push_back(AngezeigteKurztaste(item));
    if (item->GetSubMenu()) MenueTexte(item->GetSubMenu(), texte);
  }
}

// The first matching cast decides how a control is read, so the order counts: wxRadioBox is itself
// a wxItemContainerImmutable, and in that later branch its own caption would be lost.
void Sammeln(wxWindow* w, std::vector<std::string>& texte) {
  if (auto* tlw = dynamic_cast<wxTopLevelWindow*>(w)) Dazu(texte, tlw->GetTitle());
  if (auto* edit = dynamic_cast<wxTextCtrl*>(w)) {
    Dazu(texte, edit->GetValue());
  } else if (auto* box = dynamic_cast<wxRadioBox*>(w)) {
    Dazu(texte, box->GetLabel());
    for (unsigned i = 0; i < box->GetCount(); ++i) Dazu(texte, box->GetString(i));
  } else if (auto* buch = dynamic_cast<wxBookCtrlBase*>(w)) {
    for (std::size_t i = 0; i < buch->GetPageCount(); ++i) Dazu(texte, buch->GetPageText(i));
  } else if (auto* liste = dynamic_cast<TReportListe*>(w)) {
    for (int s = 0; s < liste->Spaltenzahl(); ++s) Dazu(texte, liste->SpaltenTitel(s));
    // Only rows 0 to 199 are read, which bounds the work for a long list.
    for (int z = 0; z < liste->Zeilenzahl() && z < 200; ++z)
      for (int s = 0; s < liste->Spaltenzahl(); ++s) Dazu(texte, liste->Text(z, s));
  } else if (auto* status = dynamic_cast<wxStatusBar*>(w)) {
    for (int i = 0; i < status->GetFieldsCount(); ++i) Dazu(texte, status->GetStatusText(i));
  } else if (auto* auswahl = dynamic_cast<wxItemContainerImmutable*>(w)) {
    for (unsigned i = 0; i < auswahl->GetCount(); ++i) Dazu(texte, auswahl->GetString(i));
  } else if (!dynamic_cast<wxTopLevelWindow*>(w)) {
    // Top-level windows are left out here, as their title is already in the list.
    Dazu(texte, w->GetLabel());
  }
  Dazu(texte, w->GetToolTipText());
  Dazu(texte, ZugaenglicherName(w));
  // Visibility is not asked, so controls on notebook pages in the back are read too.
  for (wxWindow* kind : w->GetChildren()) Sammeln(kind, texte);
}

}  // namespace

std::vector<std::string> FensterTexte(wxWindow* fenster) {
  std::vector<std::string> texte;
  Sammeln(fenster, texte);
  if (auto* rahmen = dynamic_cast<wxFrame*>(fenster); rahmen && rahmen->GetMenuBar()) {
    wxMenuBar* leiste = rahmen->GetMenuBar();
    for (std::size_t i = 0; i < leiste->GetMenuCount(); ++i) {
      Dazu(texte, leiste->GetMenuLabel(i));
      MenueTexte(leiste->GetMenu(i), texte);
    }
  }
  return texte;
}
