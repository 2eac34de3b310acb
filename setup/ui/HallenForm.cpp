/*
 * Shows the halls in a report list and lets the user add, edit and remove them until OK or the
 * close button ends the modal dialog. FLogik holds the data, and row i of the list stands for hall
 * i. Each operation therefore changes FLogik first and then the matching row, so that both stay in
 * step. Adding and editing run the hall dialog on a copy and take its result only after OK.
 */
#include "setup/ui/HallenForm.h"

#include <wx/menu.h>
#include <wx/sizer.h>

#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/ListViewBreiten.h"
#include "foundation/ui/Zugaenglich.h"
#include "setup/ui/HalleErstellenForm.h"
#include "setup/ui/SetupUi.h"

namespace {

const char* const Profil = "Hallen";
// Shares of the four columns in percent; together they make 100.
const int Anteile[4] = {15, 15, 35, 35};

TListenBefehle Befehle(THallenForm*, std::function<void()> hinzu, std::function<void()> bearb,
                       std::function<void()> entf, std::function<void()> enter) {
  TListenBefehle b;
  b.Sektion = "Halls";
  b.Hinzufuegen = std::move(hinzu);
  b.Bearbeiten = std::move(bearb);
  b.Entfernen = std::move(entf);
  b.Enter = std::move(enter);
  return b;
}

}  // namespace

THallenForm::THallenForm(wxWindow* eltern)
    : TSetupDialog(eltern, Wx(HallenText("FormCaption", "Hallen")), 6, wxDEFAULT_DIALOG_STYLE),
      Hallen(FLogik.Hallen) {
  FListe = new TReportListe(this);
  const auto titel = THallenC::SpaltenTitel();
  for (int tag = 0; tag < 4; ++tag) FListe->SpalteHinzufuegen(Wx(titel[tag]), 80, tag, TSpaltenAusrichtung::Mitte);
  FHinzufuegen = new wxButton(this, wxID_ADD, "&Hinzufügen");
  FOk = new wxButton(this, wxID_OK, "O&K");
  FSchliessen = new wxButton(this, wxID_CLOSE, "S&chließen");
  FOk->SetDefault();
  // No cancel button in the platform's sense: Escape does not close the window.
  SetEscapeId(wxID_NONE);

  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  knoepfe->Add(FHinzufuegen, 0, wxRIGHT, 10);
  knoepfe->Add(FOk, 0, wxRIGHT, 10);
  knoepfe->Add(FSchliessen);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(FListe, 1, wxEXPAND | wxALL, 10);
  alles->Add(knoepfe, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);

  ListenBefehleAnbinden(FListe, Befehle(this, [this] { Hinzufuegen(); }, [this] { Bearbeiten(); },
                                        [this] { Entfernen(); }, [this] { EndModal(wxID_OK); }));
  ListViewBreitenVerfolgen(this, FListe, Profil, {}, true);
  Bind(wxEVT_INIT_DIALOG, &THallenForm::BeimZeigen, this);
  Bind(wxEVT_CHAR_HOOK, &THallenForm::TasteGedrueckt, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Hinzufuegen(); }, wxID_ADD);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, wxID_OK);
  // The button has the id wxID_CLOSE but ends the dialog with wxID_CANCEL, so the caller has only
  // OK and cancel to tell apart.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, wxID_CLOSE);
}

void THallenForm::IdQuelleSetzen(const TDaten* turnier, const TSpielplan* arbeitsplan) {
  FLogik.IdQuelleSetzen(turnier, arbeitsplan);
}

std::unique_ptr<wxMenu> THallenForm::Menue() {
  TListenBefehle b;
  b.Sektion = "Halls";
  return ListenMenue(b, FListe);
}

void THallenForm::CaptionZuweisen() {
  SetTitle(Wx(HallenText("FormCaption", "Hallen")));
  ZugaenglichenNamenSetzen(FListe, Wx(HallenText("ListHint", "Hallen")));
  const auto titel = THallenC::SpaltenTitel();
  for (int i = 0; i < 4; ++i) FListe->SpaltenTitelSetzen(i, Wx(titel[i]));
  FHinzufuegen->SetLabel(Wx(HallenText("ButtonAdd", "&Hinzufügen")));
  FOk->SetLabel(Wx(HallenText("ButtonOk", "O&K")));
  FSchliessen->SetLabel(Wx(HallenText("ButtonClose", "S&chließen")));
}

void THallenForm::SchalterEinrichten() {
  const int w = SetupButtonBreite(this, {FHinzufuegen->GetLabel(), FOk->GetLabel(), FSchliessen->GetLabel()});
  const int h = SetupButtonHoehe(FOk);
  for (auto* b : {FHinzufuegen, FOk, FSchliessen}) b->SetMinSize(wxSize(w, h));
  // The list asks for a width derived from the buttons and a height of seven buttons: with w = 100
  // the width is 4 * 100 + 50 - 20 = 430.
  FListe->SetMinSize(wxSize(4 * w + 50 - 20, 7 * h));
  GetSizer()->SetSizeHints(this);
  Fit();
  // Needs the list's final width, so it follows the layout done by Fit.
  Spaltenbreiten();
  UeberHauptfensterZentrieren(this);
}

void THallenForm::Spaltenbreiten() {
  int client = FListe->ClientBreite();
  // Without a usable client width yet, the minimum width set in SchalterEinrichten stands in.
  if (client <= 0) client = FListe->GetMinSize().x;
  // The division comes first, so the widths grow in steps of whole hundreds: a client width of 600
  // gives 90, 90, 210 and 210, and 650 gives the same.
  for (int i = 0; i < 4; ++i) FListe->SpaltenBreiteSetzen(i, client / 100 * Anteile[i]);
  // Loaded after the shares are set, so that widths kept for the profile take precedence over
  // them.
  ListViewBreitenLaden(FListe, Profil, true);
}

void THallenForm::SetLvItem(int index) {
  std::vector<wxString> texte;
  for (const auto& t : FLogik.Zeile(index)) texte.push_back(Wx(t));
  // An index past the last row appends, a smaller one overwrites the row's texts. SetDaten relies
  // on this: it empties the list and then counts upwards, so each call appends one row.
  if (index >= FListe->Zeilenzahl()) {
    FListe->ZeileHinzufuegen(texte);
    return;
  }
  for (int spalte = 0; spalte < 4; ++spalte) FListe->TextSetzen(index, spalte, texte[spalte]);
}

void THallenForm::SetDaten() {
  FListe->AlleZeilenLoeschen();
  for (int i = 0; i < Hallen.Count(); ++i) SetLvItem(i);
  FListe->AuswahlSetzen(Hallen.Count() > 0 ? 0 : -1);
}

void THallenForm::BeimZeigen(wxInitDialogEvent&) {
  SetDaten();
  FListe->SetFocus();
}

void THallenForm::Hinzufuegen() {
  FListe->SetFocus();
  // Asked before the dialog opens, so that nobody fills in a hall that could not be added.
  const std::string verweigert = FLogik.HinzufuegenVerweigert();
  if (!verweigert.empty()) {
    SetupMeldungZeigen(verweigert, TMeldungArt::Information);
    return;
  }
  THalleErstellenForm dlg(this);
  dlg.Halle = FLogik.NeueHalle();
  dlg.SetTitle(Wx(FLogik.TitelHinzufuegen()));
  // The dialog gets its own copy of the halls for the name check; nothing it does there reaches
  // this window's list.
  dlg.HallenRef.Assign(Hallen);
  if (dlg.ShowModal() != wxID_OK) return;
  const int zeile = FLogik.Hinzufuegen(dlg.GetDaten());
  SetLvItem(zeile);
  FListe->AuswahlSetzen(zeile);
}

void THallenForm::Bearbeiten() {
  const int i = FListe->Auswahl();
  // Without a selection the index is -1, and the command does nothing.
  if (i < 0 || i >= Hallen.Count()) return;
  FListe->SetFocus();
  THalleErstellenForm dlg(this);
  dlg.Halle = Hallen.Get(i);
  dlg.SetTitle(Wx(FLogik.TitelBearbeiten(i)));
  dlg.HallenRef.Assign(Hallen);
  if (dlg.ShowModal() != wxID_OK) return;
  // The hall keeps its place, so refreshing the one row is enough.
  FLogik.Ersetzen(i, dlg.GetDaten());
  SetLvItem(i);
  FListe->AuswahlSetzen(i);
}

void THallenForm::Entfernen() {
  const int i = FListe->Auswahl();
  if (i < 0 || i >= Hallen.Count()) return;
  FListe->SetFocus();
  // Any answer but yes leaves the hall in place.
  if (TextFragen(FLogik.EntfernenFrage(i), TTextFrageKnoepfe::JaNein) != TFrageErgebnis::Ja) return;
  const int neu = FLogik.Entfernen(i);
  FListe->ZeileLoeschen(i);
  // The first column shows the position, so the rows after the gap need new numbers: when the
  // second of three halls goes, the former third row changes from 3 to 2.
  for (int z = 0; z < FListe->Zeilenzahl(); ++z) FListe->TextSetzen(z, 0, wxString::Format("%d", z + 1));
  // The row to select counts in the shortened list, so it is set only after the row is deleted.
  FListe->AuswahlSetzen(neu);
}

void THallenForm::TasteGedrueckt(wxKeyEvent& ev) {
  // Enter activates OK wherever the focused control does not use Enter itself.
  if (IstEnter(ev.GetKeyCode()) && ev.GetModifiers() == wxMOD_NONE && !dynamic_cast<wxButton*>(FindFocus())) {
    // OK has no condition in this window, so Enter can end the dialog directly instead of sending
    // a click.
    EndModal(wxID_OK);
    return;
  }
  ev.Skip();
}
