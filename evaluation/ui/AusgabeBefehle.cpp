/*
 * Builds the output menus of the schedule window and carries a chosen item to the function that
 * produces its output. The builder functions hang items carrying a kind and a Tag into a menu, and
 * AusgabeMenueVerbinden then binds a handler to that menu and its submenus. A click finds the item
 * by its id, asks the caller for the current context and goes through AusgabeAusfuehren, which
 * decodes the Tag and looks the function up in the table. A menu has to be built completely before
 * it is connected, because the submenus are walked only once.
 */
#include "evaluation/ui/AusgabeBefehle.h"

#include <wx/clipbrd.h>

#include <memory>

#include "evaluation/ProtokollC.h"
#include "foundation/Dienste.h"
#include "foundation/TolkC.h"
#include "foundation/ui/BasisFenster.h"
#include "schedule/SpielplanTexteC.h"

namespace {

// The looked-up texts and the literals here are UTF-8 bytes, so they are converted explicitly and
// do not depend on the system's locale.
wxString T(const std::string& key, const std::string& vorgabe) { return wxString::FromUTF8(SpielplanText(key, vorgabe)); }
wxString P(const std::string& key) { return wxString::FromUTF8(ProtokollText(key)); }

// Descends with the path so far, so an item "B" in a submenu "A" is listed as "A > B". Submenus
// add only their caption to the path, and separators or plain items are left out because the cast
// fails for them.
void EintraegeSammeln(wxMenu* menue, const wxString& pfad, std::vector<TAusgabeEintragInfo>& liste) {
  for (wxMenuItem* item : menue->GetMenuItems()) {
    const wxString name = wxMenuItem::GetLabelText(item->GetItemLabel());
    const wxString hier = pfad.empty() ? name : pfad + " > " + name;
    if (item->GetSubMenu()) EintraegeSammeln(item->GetSubMenu(), hier, liste);
    else if (auto* a = dynamic_cast<TAusgabeMenuItem*>(item)) liste.push_back({hier, a->Art, a->Tag});
  }
}

}  // namespace

// aufruf is a copy, so the decoded command can be stored in it without touching the caller's. A
// Tag for which the kind's rule yields no command ends here without a message.
void AusgabeAusfuehren(TAusgabeArt art, bool vonMenueS, int tag, TAusgabeAufruf aufruf) {
  const std::optional<TAusgabeAuftrag> auftrag = AusgabeTagZerlegen(art, vonMenueS, tag);
  if (!auftrag) return;
  aufruf.Auftrag = *auftrag;
  if (TAusgabeHandler h = AusgabeHandler(art)) {
    h(aufruf);
    return;
  }
  const std::string text = AusgabeNichtVerfuegbarText();
  TolkOutput(text);
  Meldung(text, TMeldungArt::Information);
}

// wxID_ANY lets wxWidgets give each item an id of its own, by which the click handler finds it
// again, even where kind and Tag are equal.
TAusgabeMenuItem::TAusgabeMenuItem(wxMenu* menue, TAusgabeArt art, int tag, const wxString& caption)
    : wxMenuItem(menue, wxID_ANY, caption), Art(art), Tag(tag) {}

// The menu owns the item once it is appended; the returned pointer is valid only as long as the
// menu keeps it.
TAusgabeMenuItem* AusgabeEintragAnhaengen(wxMenu* menue, TAusgabeArt art, int tag, const wxString& caption) {
  auto* item = new TAusgabeMenuItem(menue, art, tag, caption);
  menue->Append(item);
  return item;
}

// The context function is moved into one shared object, which the handlers of all submenus keep
// alive after this call returns. The recursive lambda itself is needed only during the call, so
// the bound handlers capture the menu and the shared object but not the lambda.
void AusgabeMenueVerbinden(wxMenu* menue, std::function<TAusgabeAufruf()> kontext) {
  auto geteilt = std::make_shared<std::function<TAusgabeAufruf()>>(std::move(kontext));
  // Each submenu handles its own items: not every platform hands a submenu's command to its parent.
  std::function<void(wxMenu*)> verbinden = [&verbinden, geteilt](wxMenu* m) {
    m->Bind(wxEVT_MENU, [m, geteilt](wxCommandEvent& ev) {
      auto* item = dynamic_cast<TAusgabeMenuItem*>(m->FindItem(ev.GetId()));
      // Items that carry no output, such as a page's own copy commands, are passed on with Skip;
      // without it their handler on the same menu could miss the click.
      if (!item) {
        ev.Skip();
        return;
      }
      // The context is fetched inside the try as well, so an error there also becomes a message
      // and does not leave the event handler as an exception.
      try {
        AusgabeAusfuehren(item->Art, true, item->Tag, (*geteilt)());
      } catch (...) {
        FehlerAnzeigen(std::current_exception());
      }
    });
    for (wxMenuItem* item : m->GetMenuItems())
      if (item->GetSubMenu()) verbinden(item->GetSubMenu());
  };
  verbinden(menue);
}

bool ZwischenablageSetzen(const std::string& text) {
  bool ok = false;
  if (wxTheClipboard->Open()) {
    // The clipboard takes over the data object, so it must not be deleted here. Close belongs only
    // to a successful Open.
    ok = wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
    wxTheClipboard->Close();
  }
  return ok;
}

// The Tag packs two choices: the tens are the sheet type, the units the row of the table below.
// Type 2 with the third row gives 2 * 10 + 2 = 22, so reordering the rows changes what an item
// does.
void SpielprotokolleMenueErstellen(wxMenu* menue) {
  static const char* const auswahl[4][2] = {
      {"cSpPuSpielprotokolleHtmlAlleCaption", "&Alle Spiele..."},
      {"cSpPuSpielprotokolleHtmlOffenCaption", "&Druckbereite offene Spiele..."},
      {"cSpPuSpielprotokolleHtmlNeuCaption", "&Neu aufgel\xC3\xB6ste Spiele..."},
      {"cSpPuSpielprotokolleHtmlMarkiertCaption", "&Markiertes Spiel..."}};
  for (int typ = 0; typ < ProtokollTypAnzahl; ++typ) {
    auto* art = new wxMenu;
    for (int i = 0; i < 4; ++i)
      AusgabeEintragAnhaengen(art, TAusgabeArt::SpielprotokolleHtml, typ * 10 + i, T(auswahl[i][0], auswahl[i][1]));
    menue->AppendSubMenu(art, wxString::FromUTF8(ProtokollTextIndex(ProtokollMenueKeys, typ)));
  }
}

// Here the row number alone is the Tag, 0 to 3, so the order of the rows is part of the meaning.
void MannschaftsplaeneMenueErstellen(wxMenu* menue) {
  static const char* const auswahl[4][2] = {
      {"cSpPuMannschaftsplaeneHtmlAlleCaption", "&Alle Mannschaften..."},
      {"cSpPuMannschaftsplaeneHtmlOffenCaption", "&Offene Spiele aller Mannschaften..."},
      {"cSpPuMannschaftsplaeneHtmlNeuCaption", "&Erg\xC3\xA4nzungen f\xC3\xBCr neu aufgel\xC3\xB6ste Spiele..."},
      {"cSpPuMannschaftsplaeneHtmlMarkiertCaption", "Mannschaften des &markierten Spiels..."}};
  for (int i = 0; i < 4; ++i)
    AusgabeEintragAnhaengen(menue, TAusgabeArt::MannschaftsplaeneHtml, i, T(auswahl[i][0], auswahl[i][1]));
}

// The units digit names the part of the package, and only part 2 uses the tens, for the sheet
// type: types 0, 1 and 2 give 2, 12 and 22. The fixed parts 0, 1, 3 and 4 therefore cannot collide
// with a sheet.
void VorabMenueErstellen(wxMenu* menue) {
  const TAusgabeArt a = TAusgabeArt::VorabUnterlagenHtml;
  AusgabeEintragAnhaengen(menue, a, 0, T("cSpPuVorabKomplettCaption", "Komplettes &Vorabpaket als HTML speichern..."));
  AusgabeEintragAnhaengen(menue, a, 1, T("cSpPuVorabHallenCaption", "&Hallenspielpl\xC3\xA4ne als HTML speichern..."));
  for (int typ = 0; typ < ProtokollTypAnzahl; ++typ)
    AusgabeEintragAnhaengen(menue, a, typ * 10 + 2,
                            wxString::FromUTF8(ProtokollTextIndex(ProtokollVorabMenueKeys, typ)));
  AusgabeEintragAnhaengen(menue, a, 3,
                          T("cSpPuVorabFolgespielZettelCaption", "&Folgespiel-Zettel als HTML speichern..."));
  // The literal is split after the escape because a following "b" would be read as another hex
  // digit.
  AusgabeEintragAnhaengen(menue, a, 4,
                          T("cSpPuVorabSpielleiterCaption", "Spielleiter&\xC3\xBC" "bersicht als HTML speichern..."));
}

// The three clipboard items all have Tag 0, since their kind alone tells them apart. Each submenu
// belongs to the menu once it is appended.
void SpielprotokolleEintraegeAnhaengen(wxMenu* menue) {
  AusgabeEintragAnhaengen(menue, TAusgabeArt::SpielplanAushang, 0,
                          T("cSpPuSpielplanAushangCaption", "Spielplan f\xC3\xBCr &Aushang kopieren"));
  AusgabeEintragAnhaengen(menue, TAusgabeArt::Tischuebersicht, 0,
                          T("cSpPuTischuebersichtCaption", "Tisch\xC3\xBC" "bersicht je Ha&lle kopieren"));
  AusgabeEintragAnhaengen(menue, TAusgabeArt::SpielprotokolleJeHalle, 0, P("CompactCopy"));
  auto* protokolle = new wxMenu;
  SpielprotokolleMenueErstellen(protokolle);
  menue->AppendSubMenu(protokolle, T("cSpPuSpielprotokolleHtmlCaption", "Spielprotokolle als &HTML speichern"));
  auto* plaene = new wxMenu;
  MannschaftsplaeneMenueErstellen(plaene);
  menue->AppendSubMenu(plaene, T("cSpPuMannschaftsplaeneHtmlCaption", "Mannschaftsspiel&pl\xC3\xA4ne als HTML speichern"));
  auto* vorab = new wxMenu;
  VorabMenueErstellen(vorab);
  menue->AppendSubMenu(vorab, T("cSpPuVorabUnterlagenHtmlCaption", "&Vorab-Unterlagen zum handschriftlichen Ausf\xC3\xBCllen"));
}

wxString SpielprotokolleUntermenueText() { return T("cSpPuTischprotokolleCaption", "Spielprot&okolle"); }

// A null menu gives an empty list.
std::vector<TAusgabeEintragInfo> AusgabeEintraege(wxMenu* menue) {
  std::vector<TAusgabeEintragInfo> liste;
  if (menue) EintraegeSammeln(menue, wxString(), liste);
  return liste;
}
