/*
 * Builds the dialog for one player's fields and hands the result back as a record. The init event
 * fills the edits from Spieler, which like SpielerListe is a reference into FLogik, so the
 * caller's data must be in place before the dialog is shown. Changes in the three single-line
 * edits run through OkZustand, which enables OK by the logic's rule. A click on OK and the Enter
 * key both end in OkClick, where the number is checked before the dialog closes with wxID_OK.
 * GetDaten reads the edits themselves, so they must still exist when the caller asks for the
 * record.
 */
#include "setup/ui/SpielerErstellenForm.h"

#include <wx/sizer.h>
#include <wx/utils.h>

#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"
#include "setup/ui/SetupUi.h"

namespace {

constexpr int MaxDatenZeichen = 1024;
// These limits count characters of the edit, not UTF-8 bytes: "ü" uses one of the 5 places
// although Utf8 turns it into two bytes.
const int MaxLaenge[3] = {30, 30, 5};
const char* const Schluessel[4] = {"FirstName", "LastName", "NumberCode", "AdditionalData"};
const char* const Vorgaben[4] = {"&Vorname:", "&Nachname:", "N&ummer/Kürzel:", "Zusätzliche &Daten"};

std::string Text(const std::string& key, const std::string& vorgabe) { return SprachText("PlayerEdit", key, vorgabe); }

}  // namespace

TSpielerErstellenForm::TSpielerErstellenForm(wxWindow* eltern)
    : TSetupDialog(eltern, Wx(Text("TitleAdd", "Spieler hinzufügen")), 10, wxDEFAULT_DIALOG_STYLE),
      Spieler(FLogik.Spieler),
      SpielerListe(FLogik.SpielerListe) {
  for (int i = 0; i < 4; ++i) {
    FLabel[i] = new wxStaticText(this, wxID_ANY, Wx(Vorgaben[i]));
    FEdit[i] = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                              i == 3 ? (wxTE_MULTILINE | wxVSCROLL) : 0);
    if (i < 3) FEdit[i]->SetMaxLength(MaxLaenge[i]);  // the memo is limited in DatenGeaendert
    Beschriften(FEdit[i], FLabel[i]);
  }
  FOk = new wxButton(this, wxID_OK, "O&K");
  FAbbrechen = new wxButton(this, wxID_CANCEL, "&Abbrechen");
  FOk->SetDefault();

  FZeile = new wxBoxSizer(wxHORIZONTAL);
  for (int i = 0; i < 3; ++i) {
    auto* paar = new wxBoxSizer(wxHORIZONTAL);
    paar->Add(FLabel[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    paar->Add(FEdit[i], 0, wxALIGN_CENTER_VERTICAL);
    FZeile->Add(paar, 0, i < 2 ? wxRIGHT : 0, 10);
  }
  auto* memo = new wxBoxSizer(wxVERTICAL);
  memo->Add(FLabel[3], 0, wxBOTTOM | wxEXPAND, 5);
  memo->Add(FEdit[3], 1, wxEXPAND);
  // The stretch factors 1, 2 and 1 share out the width: of 800 pixels the memo gets 400, with 200
  // left free on either side.
  auto* mitte = new wxBoxSizer(wxHORIZONTAL);
  mitte->AddStretchSpacer(1);
  mitte->Add(memo, 2, wxEXPAND);
  mitte->AddStretchSpacer(1);
  wxBoxSizer* knoepfe = KnopfZeile(FOk, FAbbrechen);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(FZeile, 0, wxALL, 10);
  alles->Add(mitte, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(knoepfe, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);

  Bind(wxEVT_INIT_DIALOG, &TSpielerErstellenForm::BeimZeigen, this);
  Bind(wxEVT_BUTTON, &TSpielerErstellenForm::OkClick, this, wxID_OK);
  Bind(wxEVT_CHAR_HOOK, &TSpielerErstellenForm::TasteGedrueckt, this);
  // The memo has no part in this, since OkErlaubt is given only the first three fields.
  for (int i = 0; i < 3; ++i) FEdit[i]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OkZustand(); });
  FEdit[3]->Bind(wxEVT_TEXT, &TSpielerErstellenForm::DatenGeaendert, this);
}

// Tags start at 1 and the array at 0: tag 3 gives FEdit[2], while 0 or 5 gives nullptr.
wxTextCtrl* TSpielerErstellenForm::Edit(int tag) const { return (tag >= 1 && tag <= 4) ? FEdit[tag - 1] : nullptr; }

void TSpielerErstellenForm::CaptionZuweisen() {
  for (int i = 0; i < 4; ++i) {
    FLabel[i]->SetLabel(Wx(Text(Schluessel[i], Vorgaben[i])));
    ZugaenglichenNamenSetzen(FEdit[i], FLabel[i]->GetLabel());  // the name in the chosen language
  }
  FOk->SetLabel(Wx(Text("ButtonOk", "O&K")));
  FAbbrechen->SetLabel(Wx(Text("ButtonCancel", "&Abbrechen")));
}

// The button width comes from the captions, so these must be set before. The edits follow from it:
// with w = 80 the two names get 160 each and the number 40. The minimum sizes have to stand before
// the last two calls, which measure the dialog with them.
void TSpielerErstellenForm::SchalterEinrichten() {
  const int w = SetupButtonBreite(this, {FOk->GetLabel(), FAbbrechen->GetLabel()});
  const int h = SetupButtonHoehe(FOk);
  FOk->SetMinSize(wxSize(w, h));
  FAbbrechen->SetMinSize(wxSize(w, h));
  const int editHoehe = SetupEditHoehe(FEdit[0]);
  FEdit[0]->SetMinSize(wxSize(2 * w, editHoehe));
  FEdit[1]->SetMinSize(wxSize(2 * w, editHoehe));
  FEdit[2]->SetMinSize(wxSize(w / 2, editHoehe));
  FEdit[3]->SetMinSize(wxSize(-1, 5 * editHoehe));
  ZeileOderSpalte(this, FZeile);
  SetupDialogEinpassen(this);
}

void TSpielerErstellenForm::SetDaten() {
  BegrenztenTextSetzen(FEdit[0], Wx(Spieler.Vorname), MaxLaenge[0]);
  BegrenztenTextSetzen(FEdit[1], Wx(Spieler.Nachname), MaxLaenge[1]);
  BegrenztenTextSetzen(FEdit[2], Wx(Spieler.Nummer), MaxLaenge[2]);
  // ChangeValue sends no text event, so DatenGeaendert does not run here and a longer stored text
  // stays whole until it is edited.
  FEdit[3]->ChangeValue(Wx(ZeilenumbruecheLf(Spieler.Daten)));
}

TSpielerRec TSpielerErstellenForm::GetDaten() const {
  return FLogik.GetDaten(Utf8(FEdit[0]->GetValue()), Utf8(FEdit[1]->GetValue()), Utf8(FEdit[2]->GetValue()),
                         Utf8(FEdit[3]->GetValue()));
}

void TSpielerErstellenForm::OkZustand() {
  FOk->Enable(TSpielerErstellenC::OkErlaubt(Utf8(FEdit[0]->GetValue()), Utf8(FEdit[1]->GetValue()),
                                            Utf8(FEdit[2]->GetValue())));
}

void TSpielerErstellenForm::DatenGeaendert(wxCommandEvent&) {
  // The memo keeps at most 1024 characters also where the platform does not limit it.
  const wxString wert = FEdit[3]->GetValue();
  if (wert.length() > static_cast<size_t>(MaxDatenZeichen)) {
    // ChangeValue instead of SetValue keeps this handler from triggering itself. The cut is made
    // at the end of the whole text: if a paste in the middle makes 1030 characters, the last 6 of
    // the memo go, not those of the paste.
    FEdit[3]->ChangeValue(wert.Left(MaxDatenZeichen));
    FEdit[3]->SetInsertionPointEnd();
    wxBell();
  }
}

void TSpielerErstellenForm::BeimZeigen(wxInitDialogEvent&) {
  SetDaten();
  // Filling the edits sent no change events, so the state of OK has to be worked out once by hand.
  OkZustand();
  FEdit[3]->SetInsertionPoint(0);
  FEdit[0]->SetFocus();
  FEdit[0]->SelectAll();
}

void TSpielerErstellenForm::OkClick(wxCommandEvent&) {
  if (!FOk->IsEnabled()) return;
  // A non-empty answer is the reason for refusing; the dialog then stays open with the number
  // selected for retyping.
  const std::string fehler = FLogik.SchliessenVerweigert(Utf8(FEdit[2]->GetValue()));
  if (!fehler.empty()) {
    SetupMeldungZeigen(fehler, TMeldungArt::Information);
    FEdit[2]->SetFocus();
    FEdit[2]->SelectAll();
    return;
  }
  EndModal(wxID_OK);
}

// The hook sees a key before the focused control does. Escape in the memo cancels here. Enter is
// passed on in the memo, where it makes a new line, and on a button, so that Enter on Cancel does
// not act as OK.
void TSpielerErstellenForm::TasteGedrueckt(wxKeyEvent& ev) {
  wxWindow* fokus = FindFocus();
  if (ev.GetKeyCode() == WXK_ESCAPE && ev.GetModifiers() == wxMOD_NONE && fokus == FEdit[3]) {
    EndModal(wxID_CANCEL);
    return;
  }
  if (!IstEnter(ev.GetKeyCode()) || ev.GetModifiers() != wxMOD_NONE || fokus == FEdit[3] ||
      dynamic_cast<wxButton*>(fokus)) {
    ev.Skip();
    return;
  }
  if (!FOk->IsEnabled()) {
    wxBell();
    // OK is disabled because of missing input, so the focus goes to the field the logic names as
    // the first empty one.
    switch (TSpielerErstellenC::ErstesLeeresFeld(Utf8(FEdit[0]->GetValue()), Utf8(FEdit[1]->GetValue()),
                                                 Utf8(FEdit[2]->GetValue()))) {
      case TSpielerFeld::Vorname: FEdit[0]->SetFocus(); break;
      case TSpielerFeld::Nachname: FEdit[1]->SetFocus(); break;
      case TSpielerFeld::Nummer: FEdit[2]->SetFocus(); break;
      default: break;
    }
    return;
  }
  // Sending the button event instead of closing directly takes Enter through the same number check
  // as a click.
  wxCommandEvent klick(wxEVT_BUTTON, wxID_OK);
  klick.SetEventObject(FOk);
  ProcessWindowEvent(klick);
}
