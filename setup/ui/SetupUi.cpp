/*
 * Shared helpers for the setup windows: sizes derived from the font, placement over the main
 * window, button rows, messages, and the keyboard and popup commands of lists.
 * ListenBefehleAnbinden ties one set of commands to a list's keys and context menu, and
 * ListenMenue builds that menu afresh from the list's current selection.
 */
#include "setup/ui/SetupUi.h"

#include <wx/app.h>
#include <wx/display.h>

#include <algorithm>

#include "foundation/BasisUtils.h"
#include "foundation/SpracheC.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/MenueKurztasten.h"
#include "foundation/ui/ReportListe.h"
#include "foundation/ui/SchriftUndFarben.h"
#include "foundation/ui/Zugaenglich.h"

#include <wx/menu.h>

int SetupTextBreite(wxWindow* w, const std::string& text) { return TextBreite(w->GetFont(), Wx(text)); }

// Gives one common width for all the captions, never less than an "OK" button needs. It measures
// with the font from AktFont, not with the window's own.
int SetupButtonBreite(wxWindow*, const std::vector<wxString>& captions) {
  const wxFont font = SchriftZuWx(AktFont());
  int breite = ButtonBreite(font, "OK");
  for (const auto& c : captions) breite = std::max(breite, ButtonBreite(font, c));
  return breite;
}

int SetupButtonHoehe(wxWindow* w) { return ControlHoehe(w->GetFont(), w); }
int SetupEditHoehe(wxWindow* w) { return ControlHoehe(w->GetFont(), w); }

// Without a visible main window, or when the window is itself the main one, it is centred on its
// parent.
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
  // Only left and top are limited, so the upper left corner stays on the screen: a dialog 1000
  // wide over a main window 800 wide at x = 0 would start at -100 and is moved to 0.
  links = std::max(links, bereich.x);
  oben = std::max(oben, bereich.y);
  fenster->Move(links, oben);
}

namespace {
// Measures the display of the main window, or of the window itself if there is no other; display 0
// serves when neither is on a known one.
wxRect HauptArbeitsbereich(wxWindow* fenster) {
  wxWindow* haupt = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
  const int nr = wxDisplay::GetFromWindow(haupt && haupt != fenster ? haupt : fenster);
  return wxDisplay(nr == wxNOT_FOUND ? 0u : static_cast<unsigned>(nr)).GetClientArea();
}
}  // namespace

// Tries the row first on each call, so a column can become a row again once a smaller font makes
// it fit. The row must already belong to the window's sizer, or the width measured below would not
// include it.
void ZeileOderSpalte(wxTopLevelWindow* fenster, wxBoxSizer* zeile) {
  const auto ausrichten = [zeile](int richtung) {
    zeile->SetOrientation(richtung);
    const wxSizerItemList& teile = zeile->GetChildren();
    for (wxSizerItem* teil : teile) {
      const bool letztes = teil == teile.back();
      // Clears the old border sides first; otherwise a change from row to column would keep the
      // right-hand gaps. The last item gets no gap.
      teil->SetFlag((teil->GetFlag() & ~(wxLEFT | wxRIGHT | wxTOP | wxBOTTOM)) |
                    (letztes ? 0 : richtung == wxHORIZONTAL ? wxRIGHT : wxBOTTOM));
      teil->SetBorder(letztes ? 0 : 10);
    }
  };
  ausrichten(wxHORIZONTAL);
  // The frame is not known before the window is shown on some platforms: 40 pixels are kept for it.
  const int rahmen = std::max(40, fenster->GetSize().x - fenster->GetClientSize().x);
  if (fenster->GetSizer()->GetMinSize().x + rahmen > HauptArbeitsbereich(fenster).width) ausrichten(wxVERTICAL);
}

// The window is centred last because its position depends on the fitted size.
void SetupDialogEinpassen(wxTopLevelWindow* fenster) {
  fenster->GetSizer()->SetSizeHints(fenster);
  fenster->Fit();
  UeberHauptfensterZentrieren(fenster);
}

// The three spacers share the free width equally: 90 spare pixels put 30 before, between and after
// the buttons.
wxBoxSizer* KnopfZeile(wxWindow* ok, wxWindow* abbrechen) {
  auto* zeile = new wxBoxSizer(wxHORIZONTAL);
  zeile->AddStretchSpacer();
  zeile->Add(ok);
  zeile->AddStretchSpacer();
  zeile->Add(abbrechen);
  zeile->AddStretchSpacer();
  return zeile;
}

void Beschriften(wxWindow* control, wxStaticText* label) { ZugaenglichBeschriften(control, label); }

// The limit grows to the length of the given text, so an existing long text survives; a negative
// max counts as 0. SetValue sends wxEVT_TEXT, ChangeValue does not, and ereignisS chooses between
// them.
void BegrenztenTextSetzen(wxTextCtrl* edit, const wxString& text, int max, bool ereignisS) {
  // The limit first: GTK cuts a text that is already there to a new, smaller limit.
  edit->SetMaxLength(std::max<unsigned long>(static_cast<unsigned long>(std::max(max, 0)), text.length()));
  if (ereignisS)
    edit->SetValue(text);
  else
    edit->ChangeValue(text);
}

void SetupMeldungZeigen(const std::string& text, TMeldungArt art) {
  // An empty text means there is nothing to report, so callers can pass a result on unchecked.
  if (!text.empty()) Meldung(text, art, TMeldungKnoepfe::Ok);
}

void SetupMeldungZeigen(const TSetupMeldung& meldung) { SetupMeldungZeigen(meldung.Text, meldung.Art); }

bool IstEnter(int keyCode) { return keyCode == WXK_RETURN || keyCode == WXK_NUMPAD_ENTER; }

// Edit and remove need a selected row. Add is enabled unless HinzufuegenAktiv is set and returns
// false.
std::unique_ptr<wxMenu> ListenMenue(const TListenBefehle& befehle, TReportListe* liste) {
  auto menue = std::make_unique<wxMenu>();
  const bool zeile = liste->Auswahl() >= 0;
  menue->Append(idListeHinzufuegen, MenueEintrag(Wx(SprachText(befehle.Sektion, "MenuAdd", "&Hinzufügen...")), "Ctrl+H"));
  menue->Append(idListeBearbeiten, MenueEintrag(Wx(SprachText(befehle.Sektion, "MenuEdit", "&Bearbeiten...")), "Ctrl+B"));
  menue->Append(idListeEntfernen, MenueEintrag(Wx(SprachText(befehle.Sektion, "MenuRemove", "&Entfernen")), "Del"));
  menue->Enable(idListeHinzufuegen, !befehle.HinzufuegenAktiv || befehle.HinzufuegenAktiv());
  menue->Enable(idListeBearbeiten, zeile);
  menue->Enable(idListeEntfernen, zeile);
  return menue;
}

void ListenBefehleAnbinden(TReportListe* liste, TListenBefehle befehle) {
  // Shared by both handlers below, which outlive this call.
  auto b = std::make_shared<TListenBefehle>(std::move(befehle));
  // The commands open dialogs: they run after the key has been handled, not inside its handler,
  // so that the dialog's own keys reach it.
  auto spaeter = [liste](const std::function<void()>& befehl) {
    if (befehl) liste->CallAfter([liste, befehl] { liste->Melden(befehl); });
  };
  // Returns true for a key it has taken. Enter is taken only if the list has an Enter command;
  // otherwise it is left to others.
  liste->BeiTaste = [b, spaeter](wxKeyEvent& taste) {
    const int code = taste.GetKeyCode();
    const int mods = taste.GetModifiers();
    if (mods == wxMOD_CONTROL && (code == 'H' || code == 'h')) {
      spaeter(b->Hinzufuegen);
      return true;
    }
    if (mods == wxMOD_CONTROL && (code == 'B' || code == 'b')) {
      spaeter(b->Bearbeiten);
      return true;
    }
    if (mods == wxMOD_NONE && (code == WXK_DELETE || code == WXK_NUMPAD_DELETE)) {
      spaeter(b->Entfernen);
      return true;
    }
    if (mods == wxMOD_NONE && IstEnter(code) && b->Enter) {
      spaeter(b->Enter);
      return true;
    }
    return false;
  };
  // Runs the chosen command directly, after the popup has closed; closing it without a choice does
  // nothing.
  liste->BeiKontextmenue = [b, liste](int, wxPoint pos) {
    const std::unique_ptr<wxMenu> menue = ListenMenue(*b, liste);
    switch (liste->GetPopupMenuSelectionFromUser(*menue, pos)) {
      case idListeHinzufuegen: if (b->Hinzufuegen) b->Hinzufuegen(); break;
      case idListeBearbeiten: if (b->Bearbeiten) b->Bearbeiten(); break;
      case idListeEntfernen: if (b->Entfernen) b->Entfernen(); break;
      default: break;
    }
  };
}
