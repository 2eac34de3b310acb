/*
 * Edits one team in a modal dialog with three text boxes, two check boxes and a group choice. The
 * caller fills the public references, the lists and the enabled boxes first; showing the dialog
 * then copies the record into the controls, measures them and lays them out. From then on the
 * controls hold the truth: each text change rechecks the OK button, and GetDaten() reads the
 * controls back into a record. Enter and a click on OK both end in OkClick, where the logic object
 * may still refuse the team.
 */
#include "setup/ui/MannschaftErstellenForm.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

#include "foundation/BasisUtils.h"
#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "foundation/TolkC.h"
#include "foundation/Utf8.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/Zugaenglich.h"
#include "setup/ui/SetupUi.h"

namespace {

// These three arrays and FLabel, FEdit and FListe share one index, 0 to 2, while the public
// methods take tags 1 to 3.
const int MaxLaenge[3] = {40, 50, 30};
const char* const Schluessel[3] = {"LabelName", "LabelClub", "LabelNation"};
const char* const Vorgaben[3] = {"&Name", "&Verein", "Na&tion"};
const char* const GastHinweis =
    "Die Mannschaft spielt außer Konkurrenz und bleibt vollständiger Turnierteilnehmer. Spiele und Ergebnisse "
    "zählen zur Turnierwertung. In der Meisterschaftswertung werden Gastmannschaften und Gastspiele ausgeblendet. "
    "Ob Gastmannschaften Folge- und Finalrunden erreichen dürfen, wird in den Spielplaneinstellungen festgelegt.";

std::string Text(const std::string& key, const std::string& vorgabe) { return SprachText("TeamEdit", key, vorgabe); }

// A translation with too few lines is topped up so that both groups can be selected: with one line
// given, the loop adds "Gruppe &2".
wxArrayString GruppenEintraege() {
  wxArrayString a;
  for (const auto& z : ZeilenTeilen(Text("GroupItems", "Gruppe &1\r\nGruppe &2"))) a.Add(Wx(z));
  while (a.size() < 2) a.Add(wxString::Format("Gruppe &%d", static_cast<int>(a.size()) + 1));
  return a;
}

}  // namespace

// Mannschaft and MannschaftenListe refer to members of FLogik, so what the caller assigns through
// them is what the logic object works with.
TMannschaftErstellenForm::TMannschaftErstellenForm(wxWindow* eltern)
    : TSetupDialog(eltern, Wx(Text("TitleAdd", "Mannschaft hinzufügen")), 9, wxDEFAULT_DIALOG_STYLE),
      Mannschaft(FLogik.Mannschaft),
      MannschaftenListe(FLogik.MannschaftenListe) {
  for (int i = 0; i < 3; ++i) {
    FLabel[i] = new wxStaticText(this, wxID_ANY, Wx(Vorgaben[i]));
    FEdit[i] = new wxTextCtrl(this, wxID_ANY);
    FEdit[i]->SetMaxLength(MaxLaenge[i]);
    FListe[i] = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxLB_SORT);
    Beschriften(FEdit[i], FLabel[i]);
    FEdit[i]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OkZustand(); });
    FListe[i]->Bind(wxEVT_LISTBOX, [this, i](wxCommandEvent& ev) {
      // picking an entry puts it into the edit
      if (ev.GetSelection() >= 0)
        BegrenztenTextSetzen(FEdit[i], FListe[i]->GetString(ev.GetSelection()), MaxLaenge[i], true);
    });
  }
  FDamen = new wxCheckBox(this, wxID_ANY, "&Damenmannschaft");
  FGast = new wxCheckBox(this, wxID_ANY, "&Gastmannschaft");
  FGruppe = new wxRadioBox(this, wxID_ANY, "Gruppe", wxDefaultPosition, wxDefaultSize, GruppenEintraege(), 1,
                           wxRA_SPECIFY_COLS);
  FOk = new wxButton(this, wxID_OK, "O&K");
  FAbbrechen = new wxButton(this, wxID_CANCEL, "&Abbrechen");
  FOk->SetDefault();

  // A first layout with the check boxes inside the grid; SchalterEinrichten decides again once the
  // real text widths can be measured.
  Anordnen(false);

  Bind(wxEVT_INIT_DIALOG, &TMannschaftErstellenForm::BeimZeigen, this);
  // Handling wxID_OK here without Skip() keeps wx from closing the dialog by itself, so a refused
  // team leaves it open.
  Bind(wxEVT_BUTTON, &TMannschaftErstellenForm::OkClick, this, wxID_OK);
  Bind(wxEVT_CHAR_HOOK, &TMannschaftErstellenForm::TasteGedrueckt, this);
}

// Rebuilds the whole sizer tree on each call. SetSizer(nullptr) deletes the old tree but not the
// controls, which wx requires to be free of a sizer before they join another. The minimum sizes
// must be set beforehand, because they decide the arrangement below.
void TMannschaftErstellenForm::Anordnen(bool haekchenZeileS) {
  // The controls leave the old sizers first.
  if (GetSizer()) SetSizer(nullptr);
  auto* raster = new wxFlexGridSizer(3, 5, 10);
  for (int i = 0; i < 3; ++i) raster->AddGrowableCol(i, 1);
  // Row 2 holds the lists, so extra height goes to them and not to the labels or edits.
  raster->AddGrowableRow(2, 1);
  for (auto* l : FLabel) raster->Add(l, 0, wxEXPAND);
  for (auto* e : FEdit) raster->Add(e, 0, wxEXPAND);
  for (auto* l : FListe) raster->Add(l, 1, wxEXPAND);
  wxBoxSizer* haekchen = nullptr;
  if (haekchenZeileS) {
    // Side by side where the two fit in the boxes' width, else one under the other.
    const int breite = FDamen->GetMinSize().x + 10 + FGast->GetMinSize().x;
    // With three boxes of 150 and two gaps of 10 the grid needs 470 if no label is wider; check
    // boxes of 200 and 220 need 430 with their gap and stand side by side.
    const bool nebeneinanderS = breite <= raster->CalcMin().x;
    haekchen = new wxBoxSizer(nebeneinanderS ? wxHORIZONTAL : wxVERTICAL);
    haekchen->Add(FDamen, 0, nebeneinanderS ? wxRIGHT : wxBOTTOM, nebeneinanderS ? 10 : 5);
    haekchen->Add(FGast);
  } else {
    raster->Add(FDamen, 0, wxTOP, 5);
    // Fills the middle column so that the guest box lands under the nation box.
    raster->AddSpacer(0);
    raster->Add(FGast, 0, wxTOP, 5);
  }
  wxBoxSizer* knoepfe = KnopfZeile(FOk, FAbbrechen);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(raster, 1, wxEXPAND | wxALL, 10);
  if (haekchen) alles->Add(haekchen, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(FGruppe, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(knoepfe, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);
}

wxTextCtrl* TMannschaftErstellenForm::Edit(int tag) const { return (tag >= 1 && tag <= 3) ? FEdit[tag - 1] : nullptr; }
wxListBox* TMannschaftErstellenForm::Liste(int tag) const { return (tag >= 1 && tag <= 3) ? FListe[tag - 1] : nullptr; }

int TMannschaftErstellenForm::BoxVon(wxWindow* w) const {
  for (int i = 0; i < 3; ++i)
    if (w == FEdit[i] || w == FListe[i]) return i;
  return -1;
}

// The enabled state is also a rule: OkZustand passes it on for club and nation. This method does
// not recheck OK itself, so call it before the dialog is shown.
void TMannschaftErstellenForm::BoxAktivieren(int tag, bool an) {
  if (tag < 1 || tag > 3) return;
  FLabel[tag - 1]->Enable(an);
  FEdit[tag - 1]->Enable(an);
  FListe[tag - 1]->Enable(an);
}

// The list box sorts its entries, so their order here does not matter. Fill the lists before
// showing the dialog, since their texts are measured then.
void TMannschaftErstellenForm::ListeSetzen(int tag, const std::vector<std::string>& eintraege) {
  if (tag < 1 || tag > 3) return;
  FListe[tag - 1]->Clear();
  for (const auto& e : eintraege) FListe[tag - 1]->Append(Wx(e));
}

void TMannschaftErstellenForm::CaptionZuweisen() {
  for (int i = 0; i < 3; ++i) {
    FLabel[i]->SetLabel(Wx(Text(Schluessel[i], Vorgaben[i])));
    ZugaenglichenNamenSetzen(FEdit[i], FLabel[i]->GetLabel());
    ZugaenglichenNamenSetzen(FListe[i], FLabel[i]->GetLabel());
  }
  FDamen->SetLabel(Wx(Text("WomensTeam", "&Damenmannschaft")));
  FGast->SetLabel(Wx(Text("GuestTeam", "&Gastmannschaft")));
  FGast->SetToolTip(Wx(Text("GuestTeamHint", GastHinweis)));
  // the items were created with their texts: wx on GTK would show a later "&" as it stands
  FGruppe->SetLabel(Wx(Text("GroupCaption", "Gruppe")));
  FOk->SetLabel(Wx(Text("ButtonOk", "O&K")));
  FAbbrechen->SetLabel(Wx(Text("ButtonCancel", "&Abbrechen")));
}

// Works from the inside out: button size, box width, check box widths, sizers, then the dialog.
// Box width and list height are derived from the button size, so that has to come first.
void TMannschaftErstellenForm::SchalterEinrichten() {
  const int w = SetupButtonBreite(this, {FOk->GetLabel(), FAbbrechen->GetLabel()});
  const int h = SetupButtonHoehe(FOk);
  FOk->SetMinSize(wxSize(w, h));
  FAbbrechen->SetMinSize(wxSize(w, h));
  // the widest entry of the three boxes, at least 80
  int box = 80;
  for (int i = 0; i < 3; ++i) {
    for (unsigned n = 0; n < FListe[i]->GetCount(); ++n)
      box = std::max(box, SetupTextBreite(FListe[i], Utf8(FListe[i]->GetString(n)) + "MM") +
                              wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + 10);
    if (!FEdit[i]->IsEmpty())
      box = std::max(box, SetupTextBreite(FEdit[i], Utf8(FEdit[i]->GetValue()) + "MM") +
                              wxSystemSettings::GetMetric(wxSYS_VSCROLL_X) + 10);
  }
  // Ties the boxes to the button width: for buttons of 100 each box gets at least (600 - 40) / 3 =
  // 186, before the limit to the work area.
  box = std::max(box, (6 * w - 40) / 3);
  // The three columns stand side by side inside the work area: a longer text scrolls in its edit.
  const int rahmen = std::max(GetSize().x - GetClientSize().x, 0);
  box = std::max(std::min(box, (ArbeitsbereichVon(this).Breite - rahmen - 2 * 10 - 2 * 5) / 3), 80);
  for (int i = 0; i < 3; ++i) {
    FEdit[i]->SetMinSize(wxSize(box, SetupEditHoehe(FEdit[i])));
    // Edit and list together are eight buttons high: with buttons of 30 and an edit of 25 the list
    // gets 215. It never gets less than one button height.
    FListe[i]->SetMinSize(wxSize(box, std::max(8 * h - SetupEditHoehe(FEdit[i]), h)));
  }
  // A check box wider than its box (a large font) would widen its column beyond the work area: the
  // two then stand in a row of their own under the boxes.
  bool zeileS = false;
  for (auto* c : {FDamen, FGast}) {
    // wx caches the best size; without this a changed label or font could be judged by its old
    // width.
    c->InvalidateBestSize();
    zeileS = zeileS || c->GetBestSize().x > box;
  }
  for (auto* c : {FDamen, FGast}) c->SetMinSize(wxSize(zeileS ? c->GetBestSize().x : box, c->GetBestSize().y));
  // Comes after the minimum sizes, which it compares, and before the fitting, which needs the new
  // sizer.
  Anordnen(zeileS);
  FGruppe->SetMinSize(wxSize(std::max(FGruppe->GetBestSize().x, 170), std::max(FGruppe->GetBestSize().y, 84)));
  SetupDialogEinpassen(this);
}

// The group is limited before it is used as an index. Groups count from 1 and the radio box from
// 0, so group 2 selects entry 1.
void TMannschaftErstellenForm::SetDaten() {
  FDamen->SetValue(Mannschaft.DamenS);
  FGast->SetValue(Mannschaft.GastS);
  FLogik.GruppeBegrenzen();
  FGruppe->SetSelection(Mannschaft.Gruppe - 1);
  BegrenztenTextSetzen(FEdit[0], Wx(Mannschaft.Name), MaxLaenge[0]);
  BegrenztenTextSetzen(FEdit[1], Wx(Mannschaft.Verein), MaxLaenge[1]);
  BegrenztenTextSetzen(FEdit[2], Wx(Mannschaft.Nation), MaxLaenge[2]);
}

// Reads the controls, not Mannschaft, so the caller must take the result while the dialog object
// still exists, even though it is already closed.
TMannschaftRec TMannschaftErstellenForm::GetDaten() const {
  return FLogik.GetDaten(Utf8(FEdit[0]->GetValue()), Utf8(FEdit[1]->GetValue()), Utf8(FEdit[2]->GetValue()),
                         FDamen->GetValue(), FGast->GetValue(), FGruppe->GetSelection());
}

// The name counts in every case; club and nation are passed with their enabled state, so the rule
// can tell an unused box from an empty one.
void TMannschaftErstellenForm::OkZustand() {
  FOk->Enable(TMannschaftErstellenC::OkErlaubt(Utf8(FEdit[0]->GetValue()), FEdit[1]->IsEnabled(),
                                               Utf8(FEdit[1]->GetValue()), FEdit[2]->IsEnabled(),
                                               Utf8(FEdit[2]->GetValue())));
}

// The texts go in before the measuring, because SchalterEinrichten also widens the boxes for what
// the edits contain.
void TMannschaftErstellenForm::BeimZeigen(wxInitDialogEvent&) {
  SetDaten();
  SchalterEinrichten();  // again, now with the shown texts
  OkZustand();
  // With the text selected, typing replaces it at once.
  for (auto* e : FEdit) e->SelectAll();
  FEdit[0]->SetFocus();
}

void TMannschaftErstellenForm::OkClick(wxCommandEvent&) {
  if (!FOk->IsEnabled()) return;
  // An empty text means the team is accepted; otherwise the message is shown and the dialog stays
  // open with everything typed.
  const std::string fehler = FLogik.SchliessenVerweigert(GetDaten());
  if (!fehler.empty()) {
    SetupMeldungZeigen(fehler, TMeldungArt::Information);
    if (FDamen->IsEnabled()) FDamen->SetFocus();
    return;
  }
  EndModal(wxID_OK);
}

void TMannschaftErstellenForm::FehlendesFeldAnsagen() {
  const int feld = TMannschaftErstellenC::ErstesFehlendesFeld(Utf8(FEdit[0]->GetValue()), FEdit[1]->IsEnabled(),
                                                              Utf8(FEdit[1]->GetValue()), FEdit[2]->IsEnabled(),
                                                              Utf8(FEdit[2]->GetValue()));
  if (feld < 1) return;
  // The label carries the mnemonic mark, which must not be spoken: "&Name" becomes "Name fehlt."
  const std::string name = UndZeichenEntfernen(Utf8(FLabel[feld - 1]->GetLabel()));
  TolkOutput(SprachFormat("TeamEdit", "FieldMissingText", "%s fehlt.", {name}));
}

// The dialog sees each key before the focused control does. Escape is handled here only for the
// edits and lists; elsewhere it goes on to wx.
void TMannschaftErstellenForm::TasteGedrueckt(wxKeyEvent& ev) {
  const bool inBox = BoxVon(FindFocus()) >= 0;
  if (inBox && ev.GetModifiers() == wxMOD_NONE && ev.GetKeyCode() == WXK_ESCAPE) {
    EndModal(wxID_CANCEL);
    return;
  }
  const bool enter = IstEnter(ev.GetKeyCode()) && ev.GetModifiers() == wxMOD_NONE;
  // On a focused button Enter is left alone, so that it can still press Cancel.
  if (enter && !dynamic_cast<wxButton*>(FindFocus())) {
    // Enter confirms; while OK is disabled it beeps and says which field is missing.
    if (!FOk->IsEnabled()) {
      if (inBox) wxBell();
      FehlendesFeldAnsagen();
      return;
    }
    // A made-up click sends Enter through OkClick, so both ways run the same check.
    wxCommandEvent klick(wxEVT_BUTTON, wxID_OK);
    klick.SetEventObject(FOk);
    ProcessWindowEvent(klick);
    return;
  }
  // Without Skip() no other key would reach the controls.
  ev.Skip();
}
