/*
 * Edits the result of one match by passing values back and forth between the controls and the
 * logic object. Init only hands over the match; the controls are filled when the dialog is about
 * to be shown. From then on each change is read into the logic first, and the enabled fields and
 * the information text are derived from it afterwards, so that order must be kept. OK reads the
 * controls once more and lets the outcome reported by the logic decide between closing and moving
 * the focus.
 */
#include "schedule/ui/SpielErgebnisForm.h"

#include <wx/sizer.h>

#include <algorithm>

#include "foundation/BasisUtils.h"
#include "foundation/SpracheC.h"
#include "foundation/TolkC.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/SchriftUndFarben.h"
#include "foundation/ui/Zugaenglich.h"
#include "schedule/ui/SpielTorschuetzenForm.h"
#include "setup/ui/SetupUi.h"

namespace {

wxString T(const std::string& key, const std::string& vorgabe) { return Wx(SprachText("ResultEdit", key, vorgabe)); }

}  // namespace

// OnVorUebernehmen is a reference to the logic's own event, so a handler installed on the dialog
// is installed on the logic. This works because FLogik belongs to the base class and exists before
// the reference is bound.
TSpielErgebnisForm::TSpielErgebnisForm(wxWindow* eltern)
    : TSpielDialogMit(eltern, T("cEgFormCaption", "Ergebnis eingeben"), 17), OnVorUebernehmen(FLogik.OnVorUebernehmen) {
  // The scorer dialog reads the teams this dialog reads.
  TorschuetzenDialog = [this](TSpielRec& spiel) { return TorschuetzenBearbeiten(spiel, this, FLogik.Mannschaften); };
  FInfo = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
  FStatusLabel = new wxStaticText(this, wxID_ANY, "&Status:");
  FStatus = new wxChoice(this, wxID_ANY);
  FFreiwurfLabel = new wxStaticText(this, wxID_ANY, "&FW-Sieger:");
  FFreiwurf = new wxChoice(this, wxID_ANY);
  FSonderfallLabel = new wxStaticText(this, wxID_ANY, "S&onderfall:");
  FSonderfall = new wxChoice(this, wxID_ANY);
  // Even indices belong to team 1, odd ones to team 2; index 3, for example, gets the caption of
  // team 2. The captions are placeholders until the dialog is shown.
  for (int i = 0; i < 6; ++i) {
    FLabels[i] = new wxStaticText(this, wxID_ANY, i % 2 ? "Tore Mannschaft &2:" : "Tore Mannschaft &1:");
    FEdits[i] = new wxTextCtrl(this, wxID_ANY, "0");
    ZahlenEdit(FEdits[i], 999);
    LabelVerbinden(FLabels[i], FEdits[i]);
  }
  FTorschuetzen = new wxButton(this, wxID_ANY, wxString::FromUTF8("&Torsch\xC3\xBCtzen"));
  FOk = new wxButton(this, wxID_ANY, "O&K");
  FSchliessen = SchliessenKnopf(this);
  FOk->SetDefault();
  LabelVerbinden(FStatusLabel, FStatus);
  LabelVerbinden(FFreiwurfLabel, FFreiwurf);
  LabelVerbinden(FSonderfallLabel, FSonderfall);

  FZeilen = new wxFlexGridSizer(2, 5, 10);
  FZeilen->AddGrowableCol(1);
  for (auto [label, liste] : {std::pair{FStatusLabel, FStatus}, {FFreiwurfLabel, FFreiwurf}, {FSonderfallLabel, FSonderfall}}) {
    FZeilen->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    FZeilen->Add(liste, 0, wxEXPAND);
  }
  FToreGitter = new wxFlexGridSizer(2, 5, 20);
  FToreGitter->AddGrowableCol(0, 1);
  FToreGitter->AddGrowableCol(1, 1);
  // Label and edit share one box so that the grid holds exactly one item per field.
  // ZustandAktualisieren shows and hides grid items by field index and relies on this.
  for (int i = 0; i < 6; ++i) {
    auto* spalte = new wxBoxSizer(wxVERTICAL);
    spalte->Add(FLabels[i], 0, wxEXPAND | wxBOTTOM, 5);
    spalte->Add(FEdits[i], 0, wxEXPAND);
    FToreGitter->Add(spalte, 0, wxEXPAND);
  }
  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  knoepfe->AddStretchSpacer();
  for (wxButton* b : {FTorschuetzen, FOk, FSchliessen}) {
    knoepfe->Add(b);
    knoepfe->AddStretchSpacer();
  }
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(FInfo, 1, wxEXPAND | wxALL, 10);
  alles->Add(FZeilen, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(FToreGitter, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(knoepfe, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);

  Bind(wxEVT_INIT_DIALOG, &TSpielErgebnisForm::BeimZeigen, this);
  for (wxChoice* c : {FStatus, FFreiwurf, FSonderfall})
    c->Bind(wxEVT_CHOICE, Abgesichert([this](wxCommandEvent&) { StatusChange(); }));
  for (wxTextCtrl* e : FEdits) {
    e->Bind(wxEVT_TEXT, Abgesichert([this](wxCommandEvent&) { ToreChange(); }));
  }
  FTorschuetzen->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { TorschuetzenClick(); }));
  FOk->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent&) { OkClick(); }));
  // A multi-line text control can keep Enter for itself, so the default button would not be
  // reached from here. Enter with a modifier is passed on.
  FInfo->Bind(wxEVT_KEY_DOWN, Abgesichert([this](wxKeyEvent& ev) {
    if (IstEnter(ev.GetKeyCode()) && ev.GetModifiers() == wxMOD_NONE) {
      OkClick();
      return;
    }
    ev.Skip();
  }));
}

void TSpielErgebnisForm::Init(TSpielplan* plan, int index) { FLogik.Init(plan, index); }

// Only the two regular goal labels are set here. BeimZeigen later gives all six their captions
// from the logic when there is a match.
void TSpielErgebnisForm::CaptionZuweisen() {
  SetTitle(Wx(FLogik.Titel()));
  ZugaenglichenNamenSetzen(FInfo, T("cEgMemoInfoName", "Information zum Spiel"));
  FStatusLabel->SetLabel(T("cEgLblStatusCaption", "&Status:"));
  FFreiwurfLabel->SetLabel(T("cEgLblFreiwurfCaption", "&FW-Sieger:"));
  FSonderfallLabel->SetLabel(T("cEgLblSonderfallCaption", "S&onderfall:"));
  FLabels[efTore1]->SetLabel(T("cEgLeTore1Caption", "Tore Mannschaft &1:"));
  FLabels[efTore2]->SetLabel(T("cEgLeTore2Caption", "Tore Mannschaft &2:"));
  FTorschuetzen->SetLabel(T("cEgBtnTorschuetzenCaption", "&Torsch\xC3\xBCtzen"));
  FOk->SetLabel(T("cEgBtnOkCaption", "O&K"));
  FSchliessen->SetLabel(T("cEgBtnAbbrechenCaption", "S&chlie\xC3\x9F" "en"));
}

// Measures the captions as they stand, so it has to run after they are assigned; BeimZeigen
// therefore calls it last, once the team captions are in. The three buttons share the width
// computed from their captions.
void TSpielErgebnisForm::SchalterEinrichten() {
  const wxFont font = SchriftZuWx(AktFont());
  FInfo->SetMinSize(wxSize(-1, 9 * SchriftHoehe(font)));
  for (wxTextCtrl* e : FEdits) e->SetMinSize(wxSize(std::max(80, TextBreite(font, "999MM")), -1));
  const int knopf = SetupButtonBreite(this, {FTorschuetzen->GetLabel(), FOk->GetLabel(), FSchliessen->GetLabel()});
  for (wxButton* b : {FTorschuetzen, FOk, FSchliessen}) b->SetMinSize(wxSize(knopf, -1));
  Einpassen(600, 1100);
}

// An edit is written only if its text differs: ToreChange comes through here during typing, and
// rewriting the same text would disturb the caret. ChangeValue sends no wxEVT_TEXT, so filling
// does not start another change.
void TSpielErgebnisForm::Anzeigen() {
  FLadenS = true;
  AuswahlFuellen(FStatus, FLogik.Status, FLogik.StatusIndex);
  AuswahlFuellen(FFreiwurf, FLogik.Freiwurf, FLogik.FreiwurfIndex);
  AuswahlFuellen(FSonderfall, FLogik.Sonderfall, FLogik.SonderfallIndex);
  for (int i = 0; i < 6; ++i)
    if (FEdits[i]->GetValue() != Wx(FLogik.Werte[i])) FEdits[i]->ChangeValue(Wx(FLogik.Werte[i]));
  FLadenS = false;
}

// A list without a selection gives -1, which is passed on as it is. The goals go over as raw text;
// judging them is left to the logic.
void TSpielErgebnisForm::EingabenLesen() {
  FLogik.StatusIndex = FStatus->GetSelection();
  FLogik.FreiwurfIndex = FFreiwurf->GetSelection();
  FLogik.SonderfallIndex = FSonderfall->GetSelection();
  for (int i = 0; i < 6; ++i) FLogik.Werte[i] = Utf8(FEdits[i]->GetValue());
}

// Asks the logic, not the controls, so EingabenLesen or Laden must have run before. Without a
// selected status the fields stay as they are. Regular goals are merely disabled for a match not
// played, while the decision fields also disappear; the closing Layout gives their space back.
void TSpielErgebnisForm::ZustandAktualisieren() {
  if (FStatus->GetSelection() < 0) return;
  const bool gespielt = FLogik.GespieltS(), entscheidung = FLogik.EntscheidungsspielS();
  FEdits[efTore1]->Enable(gespielt);
  FEdits[efTore2]->Enable(gespielt);
  FZeilen->Show(FFreiwurfLabel, entscheidung);
  FZeilen->Show(FFreiwurf, entscheidung);
  FFreiwurf->Enable(entscheidung);
  for (int i = efVerlaengerung1; i <= efFreiwurf2; ++i) {
    FToreGitter->Show(static_cast<size_t>(i), entscheidung);
    FEdits[i]->Enable(entscheidung);
  }
  FTorschuetzen->Enable(gespielt);
  Layout();
}

void TSpielErgebnisForm::InfoAktualisieren() {
  FInfo->Freeze();
  MemoZeilenSetzen(FInfo, FLogik.Info());
  FInfo->Thaw();
}

// Loading comes first, then captions, values and enabled state, and sizing last, since it depends
// on all of them. Without a match the dialog is still sized and focused, but nothing is loaded.
void TSpielErgebnisForm::BeimZeigen(wxInitDialogEvent&) {
  if (FLogik.SpielIndex() >= 0) {
    FLogik.Laden();
    // The two teams' fields lie next to each other: for seite 2 the offsets give index 1,
    // efVerlaengerung1 + 1 and efFreiwurf1 + 1. The accessible names are copied from the labels
    // afterwards, so they carry the final captions.
    for (int seite = 1; seite <= 2; ++seite) {
      FLabels[seite - 1]->SetLabel(Wx(FLogik.ToreCaption(seite)));
      FLabels[efVerlaengerung1 + seite - 1]->SetLabel(Wx(FLogik.VerlaengerungCaption(seite)));
      FLabels[efFreiwurf1 + seite - 1]->SetLabel(Wx(FLogik.FreiwurfCaption(seite)));
    }
    for (int i = 0; i < 6; ++i) ZugaenglichenNamenSetzen(FEdits[i], FLabels[i]->GetLabel());
    Anzeigen();
    InfoAktualisieren();
    ZustandAktualisieren();
  }
  SchalterEinrichten();
  if (FInfo->IsEnabled()) {
    FInfo->SetFocus();
    FInfo->SetInsertionPoint(0);
  } else {
    FStatus->SetFocus();
  }
}

// Serves all three lists. The flag keeps it from reading half-filled controls back into the logic
// while Anzeigen is at work.
void TSpielErgebnisForm::StatusChange() {
  if (FLadenS) return;
  EingabenLesen();
  ZustandAktualisieren();
  InfoAktualisieren();
}

// Anzeigen follows ToreGeaendert so that whatever the logic holds after the change is what the
// fields show.
void TSpielErgebnisForm::ToreChange() {
  if (FLadenS) return;
  EingabenLesen();
  FLogik.ToreGeaendert();
  Anzeigen();
  InfoAktualisieren();
}

// The scorer dialog works on a copy, so cancelling it leaves the logic untouched. The inputs are
// read first because the copy is taken from the logic. Afterwards the focus goes to the rebuilt
// information text, and the button's caption is output without its "&".
void TSpielErgebnisForm::TorschuetzenClick() {
  if (FLogik.SpielIndex() < 0) return;
  EingabenLesen();
  TSpielRec kopie = FLogik.TorschuetzenSpiel();
  if (!TorschuetzenDialog || !TorschuetzenDialog(kopie)) return;
  FLogik.TorschuetzenUebernehmen(kopie);
  InfoAktualisieren();
  Layout();
  FInfo->SetFocus();
  FInfo->SetInsertionPoint(0);
  TolkOutput(UndZeichenEntfernen(Utf8(FTorschuetzen->GetLabel())));
}

// Only Geschrieben closes the dialog. For the other outcomes handled here the focus moves to the
// field concerned, and where that field can be hidden or disabled, only if it can take it.
void TSpielErgebnisForm::OkClick() {
  EingabenLesen();
  switch (FLogik.Ok(this)) {
    case TErgebnisOkAusgang::Geschrieben:
      EndModal(wxID_OK);
      break;
    case TErgebnisOkAusgang::ToreUngueltig:
      FEdits[efTore1]->SetFocus();
      break;
    case TErgebnisOkAusgang::KeineEntscheidung:
    case TErgebnisOkAusgang::Widerspruch:
      if (FFreiwurf->IsShown() && FFreiwurf->IsEnabled()) FFreiwurf->SetFocus();
      break;
    case TErgebnisOkAusgang::TorschuetzenAbgelehnt:
      if (FTorschuetzen->IsEnabled()) FTorschuetzen->SetFocus();
      break;
    default:
      break;
  }
  // The status shown may have been set to the first item by OK.
  if (FStatus->GetSelection() < 0 && FLogik.StatusIndex >= 0) FStatus->SetSelection(FLogik.StatusIndex);
}
