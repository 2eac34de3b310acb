/*
 * Lets the user edit one hall in a modal dialog. The caller fills Halle and HallenRef after
 * construction; the init event then copies the hall into the controls. Typing in the name
 * refreshes the state of OK, and both the button and Enter end in OkClick, where the logic can
 * still refuse the name. After an OK result the caller reads the controls through GetDaten, so the
 * dialog object has to live until then.
 */
#include "setup/ui/HalleErstellenForm.h"

#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

#include "foundation/SpracheC.h"
#include "foundation/ui/FensterLayout.h"
#include "model/ResConst.h"
#include "setup/ui/SetupUi.h"

namespace {

std::string Text(const std::string& key, const std::string& vorgabe) { return SprachText("HallEdit", key, vorgabe); }

const int MaxNameLaenge = 20;  // characters the user can type into the name

wxArrayString Eintraege(int anzahl, std::string (*name)(int)) {
  wxArrayString a;
  for (int i = 0; i < anzahl; ++i) a.Add(Wx(name(i)));
  return a;
}

}  // namespace

// Halle and HallenRef refer to members of FLogik, so what the caller writes there is what the
// checks and GetDaten work with. The default title still holds an unfilled %d, which is why the
// caller sets its own title before showing the dialog.
THalleErstellenForm::THalleErstellenForm(wxWindow* eltern)
    : TSetupDialog(eltern, Wx(Text("TitleAdd", "Halle %d hinzufügen")), 7,
                   wxDEFAULT_DIALOG_STYLE),
      Halle(FLogik.Halle),
      HallenRef(FLogik.HallenRef) {
  FNameLabel = new wxStaticText(this, wxID_ANY, "&Hallenname:");
  FName = new wxTextCtrl(this, wxID_ANY);
  FName->SetMaxLength(MaxNameLaenge);
  FVerwendet = new wxRadioBox(this, wxID_ANY, "Halle verwenden für", wxDefaultPosition, wxDefaultSize,
                              Eintraege(3, HalleVerwendetName), 1, wxRA_SPECIFY_COLS);
  FFinale = new wxRadioBox(this, wxID_ANY, "Finalhalle für", wxDefaultPosition, wxDefaultSize,
                           Eintraege(4, HalleFinaleName), 1, wxRA_SPECIFY_COLS);
  FOk = new wxButton(this, wxID_OK, "O&K");
  FAbbrechen = new wxButton(this, wxID_CANCEL, "&Abbrechen");
  FOk->SetDefault();
  Beschriften(FName, FNameLabel);

  FOben = new wxBoxSizer(wxHORIZONTAL);
  auto* name = new wxBoxSizer(wxHORIZONTAL);
  name->Add(FNameLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  name->Add(FName, 0, wxALIGN_TOP);
  FOben->Add(name, 0, wxRIGHT, 10);
  FOben->Add(FVerwendet, 0, wxEXPAND | wxRIGHT, 10);
  FOben->Add(FFinale, 0, wxEXPAND);
  wxBoxSizer* knoepfe = KnopfZeile(FOk, FAbbrechen);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(FOben, 0, wxALL, 10);
  alles->Add(knoepfe, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);

  Bind(wxEVT_INIT_DIALOG, &THalleErstellenForm::BeimZeigen, this);
  Bind(wxEVT_BUTTON, &THalleErstellenForm::OkClick, this, wxID_OK);
  // The char hook sees a key before the focused control does, so Enter can be handled in one place
  // for the edit and both radio groups.
  Bind(wxEVT_CHAR_HOOK, &THalleErstellenForm::TasteGedrueckt, this);
  FName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OkZustand(); });
}

void THalleErstellenForm::CaptionZuweisen() {
  FNameLabel->SetLabel(Wx(Text("LabelName", "&Hallenname:")));
  ZugaenglichenNamenSetzen(FName, FNameLabel->GetLabel());  // the name in the chosen language
  FVerwendet->SetLabel(Wx(Text("UseForCaption", "Halle verwenden für")));
  FFinale->SetLabel(Wx(Text("FinalForCaption", "Finalhalle für")));
  // SetString needs an existing item, so the counts 3 and 4 here must match those given to
  // Eintraege in the constructor.
  for (int i = 0; i < 3; ++i) FVerwendet->SetString(i, Wx(HalleVerwendetName(i)));
  for (int i = 0; i < 4; ++i) FFinale->SetString(i, Wx(HalleFinaleName(i)));
  FOk->SetLabel(Wx(Text("ButtonOk", "O&K")));
  FAbbrechen->SetLabel(Wx(Text("ButtonCancel", "&Abbrechen")));
}

void THalleErstellenForm::SchalterEinrichten() {
  const int w = SetupButtonBreite(this, {FOk->GetLabel(), FAbbrechen->GetLabel()});
  const int h = SetupButtonHoehe(FOk);
  FOk->SetMinSize(wxSize(w, h));
  FAbbrechen->SetMinSize(wxSize(w, h));
  const int labelBreite = SetupTextBreite(FNameLabel, Utf8(FNameLabel->GetLabelText()));
  // The edit has room for 20 wide letters, the same count as MaxNameLaenge, but is at least twice
  // as wide as its label. If the letters measure 200 and the label 120, the width is max(210, 240)
  // = 240.
  FName->SetMinSize(wxSize(std::max(SetupTextBreite(FName, std::string(20, 'W')) + 10, 2 * labelBreite),
                           SetupEditHoehe(FName)));
  FVerwendet->SetMinSize(
      wxSize(RadioGroupBreite(FVerwendet, 0), RadioGroupHoehe(FVerwendet, 4 * SetupEditHoehe(FName))));
  FFinale->SetMinSize(wxSize(RadioGroupBreite(FFinale, RadioGroupBreite(FVerwendet, 0)),
                             RadioGroupHoehe(FFinale, 5 * SetupEditHoehe(FName))));
  // Comes after the minimum sizes, because they decide whether the row fits the screen.
  ZeileOderSpalte(this, FOben);
  SetupDialogEinpassen(this);
}

void THalleErstellenForm::SetDaten() {
  BegrenztenTextSetzen(FName, Wx(Halle.Name), MaxNameLaenge);
  // A radio box accepts only the index of an existing item, so a stored value outside the range is
  // pulled to the nearest end: 7 selects item 2 here and item 3 below.
  FVerwendet->SetSelection(std::clamp(static_cast<int>(Halle.Verwendet), 0, 2));
  FFinale->SetSelection(std::clamp(static_cast<int>(Halle.Finale), 0, 3));
}

THalleRec THalleErstellenForm::GetDaten() const {
  return FLogik.GetDaten(Utf8(FName->GetValue()), FVerwendet->GetSelection(), FFinale->GetSelection());
}

void THalleErstellenForm::OkZustand() { FOk->Enable(THalleErstellenC::OkErlaubt(Utf8(FName->GetValue()))); }

// The fields are filled here and not in the constructor, because Halle is set only after it.
// SetDaten comes before OkZustand, which reads the name from the edit.
void THalleErstellenForm::BeimZeigen(wxInitDialogEvent&) {
  SetDaten();
  OkZustand();
  FName->SetFocus();
  FName->SelectAll();
}

void THalleErstellenForm::OkClick(wxCommandEvent&) {
  if (!FOk->IsEnabled()) return;
  const std::string fehler = FLogik.SchliessenVerweigert(Utf8(FName->GetValue()));
  if (!fehler.empty()) {
    // A refused name keeps the dialog open with the text selected, so the user can type over it.
    SetupMeldungZeigen(fehler, TMeldungArt::Information);
    FName->SetFocus();
    FName->SelectAll();
    return;
  }
  EndModal(wxID_OK);
}

void THalleErstellenForm::TasteGedrueckt(wxKeyEvent& ev) {
  if (IstEnter(ev.GetKeyCode()) && ev.GetModifiers() == wxMOD_NONE) {
    // Enter confirms wherever the focus is, unless a button takes it itself; with OK disabled it
    // does nothing.
    if (dynamic_cast<wxButton*>(FindFocus())) {
      ev.Skip();
      return;
    }
    if (FOk->IsEnabled()) {
      // Enter sends the click of OK instead of closing directly, so the name check in OkClick runs
      // for the key as well.
      wxCommandEvent klick(wxEVT_BUTTON, wxID_OK);
      klick.SetEventObject(FOk);
      ProcessWindowEvent(klick);
    }
    // Returning without Skip consumes the key, also while OK is disabled.
    return;
  }
  ev.Skip();
}
