/*
 * Lets the user edit a tournament's three texts and its optional logo in a modal dialog. The texts
 * live in the edits, the logo bytes in FLogik and the decoded picture in FBild, which is rebuilt
 * from those bytes when the logo changes and scaled afresh when the panel changes size. A caller
 * fills the dialog before ShowModal and reads it back after wxID_OK. Each text change re-evaluates
 * the OK button, and loading a logo notes the focused control so that a short timer can give the
 * focus back.
 */
#include "setup/ui/NeuForm.h"

#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

#include "foundation/ui/PlattformDialoge.h"
#include "setup/ui/LogoBild.h"
#include "setup/ui/SetupUi.h"

namespace {

// Index 0 is the name, 1 the period and 2 the organiser, here as in Vorgaben, FLabel and FEdit; a
// changed order must be changed in all of them.
const char* const Schluessel[3] = {"LabelName", "LabelPeriod", "LabelOrganizer"};
const char* const Vorgaben[3] = {"T&urniername:", "&Zeitraum:", "&Veranstalter:"};
const int MaxLaenge = 50;  // characters the user can type into each field

// Decodes a picked file once before it is taken: only a logo that can be shown is accepted.
bool LogoDekodierbar(const std::string& format, const TBytes& daten) {
  // Passed to LogoLaden as its check, so a decoder that throws has to become a plain false here.
  try {
    wxImage bild;
    TurnierLogoAnzeigen(bild, format, daten);
    return bild.IsOk();
  } catch (...) {
    return false;
  }
}

// The key is the access key ("&" letter) of the caption.
bool IstZugriffstaste(const wxKeyEvent& ev, const wxString& beschriftung) {
  // FindAccelIndex puts the caption without its "&" into ohne and returns the letter's position in
  // that shortened text: "Turnierlogo &laden" gives 12, and ohne[12] is the "l".
  wxString ohne;
  const int i = wxControl::FindAccelIndex(beschriftung, &ohne);
  if (i == wxNOT_FOUND) return false;
  // Some key events carry no Unicode value; the key code stands in for it then. Both sides are
  // upper-cased, so the caption's "l" matches a key reported as "L".
  const wxChar taste = ev.GetUnicodeKey() != WXK_NONE ? ev.GetUnicodeKey() : static_cast<wxChar>(ev.GetKeyCode());
  return wxToupper(taste) == wxToupper(ohne[static_cast<size_t>(i)]);
}

}  // namespace

TNeuForm::TNeuForm(wxWindow* eltern)
    : TSetupDialog(eltern, Wx(NeuText("FormCaption", "Turnierinformationen")), 5, wxDEFAULT_DIALOG_STYLE),
      FFokusTimer(this) {
  for (int i = 0; i < 3; ++i) {
    FLabel[i] = new wxStaticText(this, wxID_ANY, Wx(Vorgaben[i]));
    FEdit[i] = new wxTextCtrl(this, wxID_ANY);
    FEdit[i]->SetMaxLength(MaxLaenge);
    Beschriften(FEdit[i], FLabel[i]);
  }
  // Creates the panel, picture and logo buttons that the sizers below and ClearTurnierLogo at the
  // end rely on.
  LogoSteuerelementeErzeugen();
  FOk = new wxButton(this, wxID_OK, "O&K");
  FAbbrechen = new wxButton(this, wxID_CANCEL, "&Abbrechen");
  FOk->SetDefault();

  auto* edits = new wxFlexGridSizer(2, 10, 5);
  edits->AddGrowableCol(1);
  for (int i = 0; i < 3; ++i) {
    edits->Add(FLabel[i], 0, wxALIGN_CENTER_VERTICAL);
    edits->Add(FEdit[i], 1, wxEXPAND);
  }
  auto* logoKnoepfe = new wxBoxSizer(wxVERTICAL);
  logoKnoepfe->Add(FButtonLogoLaden, 0, wxBOTTOM, 10);
  logoKnoepfe->Add(FButtonLogoEntfernen);
  auto* logo = new wxBoxSizer(wxHORIZONTAL);
  logo->Add(FLogoPanel, 0, wxRIGHT, 10);
  logo->Add(logoKnoepfe);
  wxBoxSizer* knoepfe = KnopfZeile(FOk, FAbbrechen);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(edits, 0, wxEXPAND | wxALL, 10);
  alles->Add(logo, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  alles->Add(knoepfe, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(alles);

  Bind(wxEVT_INIT_DIALOG, &TNeuForm::BeimZeigen, this);
  Bind(wxEVT_CHAR_HOOK, &TNeuForm::TasteGedrueckt, this);
  // FFokusTimer has this dialog as its owner, so its event arrives here.
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { LogoFokusWiederherstellen(); });
  for (auto* e : FEdit) e->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OkZustand(); });
  // Has to come last: it refreshes the preview and the remove button, which need the logo controls
  // to exist.
  ClearTurnierLogo();
}

void TNeuForm::LogoSteuerelementeErzeugen() {
  // A plain window, not a panel: a panel without focusable children takes the focus itself.
  FLogoPanel = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
  FLogoPanel->SetCanFocus(false);
  FLogoPanel->DisableFocusFromKeyboard();
  FLogoImage = new wxStaticBitmap(FLogoPanel, wxID_ANY, wxNullBitmap);
  // The equal spacers above and below keep the picture in the vertical middle of the panel.
  auto* mitte = new wxBoxSizer(wxVERTICAL);
  mitte->AddStretchSpacer();
  mitte->Add(FLogoImage, 0, wxALIGN_CENTER_HORIZONTAL);
  mitte->AddStretchSpacer();
  FLogoPanel->SetSizer(mitte);
  // Each resize scales again from FBild, not from the bitmap shown, so repeated resizing costs no
  // quality. Skip lets the normal size handling go on.
  FLogoPanel->Bind(wxEVT_SIZE, [this](wxSizeEvent& ev) {
    LogoBildEinpassen();
    ev.Skip();
  });
  FButtonLogoLaden = new wxButton(this, wxID_ANY, "Turnierlogo &laden");
  FButtonLogoEntfernen = new wxButton(this, wxID_ANY, "Turnierlogo &entfernen");
  FButtonLogoLaden->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent& ev) { LogoLadenClick(ev); }));
  FButtonLogoEntfernen->Bind(wxEVT_BUTTON, Abgesichert([this](wxCommandEvent& ev) { LogoEntfernenClick(ev); }));
}

// Tags count from 1 while the array counts from 0; a tag such as 0 or 4 gives nullptr.
wxTextCtrl* TNeuForm::LabeledEdit(int tag) const { return (tag >= 1 && tag <= 3) ? FEdit[tag - 1] : nullptr; }
std::string TNeuForm::Name() const { return Utf8(FEdit[0]->GetValue()); }
std::string TNeuForm::Zeitraum() const { return Utf8(FEdit[1]->GetValue()); }
std::string TNeuForm::Veranstalter() const { return Utf8(FEdit[2]->GetValue()); }

// A stored text longer than MaxLaenge is not cut: a name of 60 characters raises that field's
// limit to 60. OkZustand is called directly, so the button is right even if setting the texts
// sends no text event.
void TNeuForm::TexteSetzen(const std::string& name, const std::string& zeitraum, const std::string& veranstalter) {
  BegrenztenTextSetzen(FEdit[0], Wx(name), MaxLaenge);
  BegrenztenTextSetzen(FEdit[1], Wx(zeitraum), MaxLaenge);
  BegrenztenTextSetzen(FEdit[2], Wx(veranstalter), MaxLaenge);
  OkZustand();
}

void TNeuForm::SetTurnierLogo(const std::string& dateiname, const std::string& format, const TBytes& daten) {
  FLogik.SetTurnierLogo(dateiname, format, daten);
  LogoVorschauAktualisieren();
}

void TNeuForm::ClearTurnierLogo() {
  FLogik.ClearTurnierLogo();
  LogoVorschauAktualisieren();
}

void TNeuForm::CaptionZuweisen() {
  SetTitle(Wx(NeuText("FormCaption", "Turnierinformationen")));
  for (int i = 0; i < 3; ++i) {
    FLabel[i]->SetLabel(Wx(NeuText(Schluessel[i], Vorgaben[i])));
    ZugaenglichenNamenSetzen(FEdit[i], FLabel[i]->GetLabel());  // the name in the chosen language
  }
  FButtonLogoLaden->SetLabel(Wx(NeuText("LogoLoad", "Turnierlogo &laden")));
  FButtonLogoEntfernen->SetLabel(Wx(NeuText("LogoRemove", "Turnierlogo &entfernen")));
  FOk->SetLabel(Wx(NeuText("ButtonOk", "O&K")));
  FAbbrechen->SetLabel(Wx(NeuText("ButtonCancel", "&Abbrechen")));
}

// Sizes run from the inside out: buttons, edits, logo panel, then the dialog. The panel takes a
// third of the owner's client area within limits. Without DPI scaling an owner 1200 wide gives
// 400, one 600 wide gives 320 and one 1800 wide gives 520; without an owner the lower limits
// apply.
void TNeuForm::SchalterEinrichten() {
  const int w = SetupButtonBreite(
      this, {FButtonLogoLaden->GetLabel(), FButtonLogoEntfernen->GetLabel(), FOk->GetLabel(), FAbbrechen->GetLabel()});
  const int h = SetupButtonHoehe(FOk);
  for (auto* b : {FButtonLogoLaden, FButtonLogoEntfernen, FOk, FAbbrechen}) b->SetMinSize(wxSize(w, h));
  for (auto* e : FEdit) e->SetMinSize(wxSize(-1, SetupEditHoehe(e)));
  wxSize besitzer(0, 0);
  if (GetParent()) besitzer = GetParent()->GetClientSize();
  const int panelBreite = std::max(DpiSkalieren(this, 320), std::min(besitzer.x / 3, DpiSkalieren(this, 520)));
  const int panelHoehe = std::max(DpiSkalieren(this, 200), std::min(besitzer.y / 3, DpiSkalieren(this, 320)));
  FLogoPanel->SetMinSize(wxSize(panelBreite, panelHoehe));
  // the edits reach as wide as the panel and its buttons, at least five buttons
  FEdit[0]->GetContainingSizer()->SetMinSize(wxSize(std::max(5 * w, panelBreite + w + 40) - 20, -1));
  GetSizer()->SetSizeHints(this);
  Fit();
  // Fits the picture to the panel's new size. Centring follows the fitting because it needs the
  // dialog's final size.
  LogoVorschauAktualisieren();
  UeberHauptfensterZentrieren(this);
}

// Calls TBasisDialog directly and so passes over TSetupDialog's version; that is why
// SchalterEinrichten has to be called here. The panel takes the edits' background after the base
// step, so that it looks like one of the fields.
void TNeuForm::SchriftartZuweisen() {
  TBasisDialog::SchriftartZuweisen();
  FLogoPanel->SetBackgroundColour(FEdit[0]->GetBackgroundColour());
  SchalterEinrichten();
}

void TNeuForm::LogoVorschauAktualisieren() {
  try {
    TurnierLogoAnzeigen(FBild, FLogik.TurnierLogoFormat, FLogik.TurnierLogoDaten);
  } catch (...) {
    // A stored logo that cannot be decoded shows an empty preview; its bytes are kept.
    FBild.Destroy();
  }
  LogoBildEinpassen();
  // Asks FLogik and not FBild, since a logo may be stored although its picture cannot be shown.
  FButtonLogoEntfernen->Enable(FLogik.LogoEntfernbar());
}

// Keeps one pixel free on each side and uses the smaller of the two factors. A picture of 800 x
// 400 in a client area of 322 x 202 gives 0.4 and 0.5, so it is shown at 320 x 160. The factor is
// not capped at 1: small pictures are enlarged.
void TNeuForm::LogoBildEinpassen() {
  const wxSize platz = FLogoPanel->GetClientSize();
  if (!FBild.IsOk() || platz.x < 2 || platz.y < 2) {
    // Hidden, not only empty: Windows' older common controls have wx draw the picture itself, and
    // it cannot draw an empty one.
    FLogoImage->SetBitmap(wxNullBitmap);
    FLogoImage->Hide();
    FLogoPanel->Layout();
    return;
  }
  // scaled to fit, proportions kept
  const double faktor = std::min(static_cast<double>(platz.x - 2) / FBild.GetWidth(),
                                 static_cast<double>(platz.y - 2) / FBild.GetHeight());
  // A very flat or narrow picture could round down to 0 pixels, which cannot be scaled to: 2000 x
  // 1 at factor 0.16 would have height 0 and gets 1.
  const int b = std::max(1, static_cast<int>(FBild.GetWidth() * faktor));
  const int hh = std::max(1, static_cast<int>(FBild.GetHeight() * faktor));
  FLogoImage->SetBitmap(wxBitmap(FBild.Scale(b, hh, wxIMAGE_QUALITY_HIGH)));
  FLogoImage->Show();
  FLogoPanel->Layout();
}

void TNeuForm::LogoLadenClick(wxCommandEvent&) {
  // Must be noted before the file dialog opens and takes the focus.
  FMerkActiveControl = FindFocus();
  std::string datei;
  const TDateiDialogAngaben angaben{
      false, Wx(NeuText("PictureDialogTitle", "Öffne Bilddatei")), "", "",
      Wx(NeuText("PictureFilter",
                 "Alle unterstützten Bilddateien (*.png;*.jpg;*.jpeg;*.bmp)|*.png;*.jpg;*.jpeg;*.bmp|"
                 "PNG-Dateien (*.png)|*.png|JPEG-Dateien (*.jpg;*.jpeg)|*.jpg;*.jpeg|"
                 "Bitmap-Dateien (*.bmp)|*.bmp"))};
  if (DateiDialogZeigen(this, angaben, datei)) {
    // The preview is refreshed before any error message, so the user sees the logo that now
    // applies while reading it.
    const std::string fehler = FLogik.LogoLaden(datei, LogoDekodierbar);
    LogoVorschauAktualisieren();
    if (!fehler.empty()) Meldung(fehler, TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
  }
  // Runs after a cancelled file dialog too. The focus is set from the timer event, once this
  // handler has returned.
  FFokusTimer.StartOnce(10);
}

// The remembered pointer is only compared with the dialog's direct children until it is found
// among them, and not dereferenced before that. If it is null, no such child or cannot take the
// focus, the load button gets it.
void TNeuForm::LogoFokusWiederherstellen() {
  wxWindow* ziel = FMerkActiveControl;
  FMerkActiveControl = nullptr;
  bool gefunden = false;
  for (wxWindow* kind : GetChildren())
    if (kind == ziel) gefunden = true;
  if (gefunden && ziel->IsShown() && ziel->IsEnabled() && ziel->CanAcceptFocus()) {
    ziel->SetFocus();
    return;
  }
  if (FButtonLogoLaden->IsEnabled()) FButtonLogoLaden->SetFocus();
}

void TNeuForm::LogoEntfernenClick(wxCommandEvent&) {
  ClearTurnierLogo();
  // Without a logo the remove button may be disabled and could not keep the focus.
  if (FButtonLogoLaden->IsEnabled()) FButtonLogoLaden->SetFocus();
}

// Only name and period decide; the organiser has no influence on OK.
void TNeuForm::OkZustand() { FOk->Enable(TNeuC::OkErlaubt(Name(), Zeitraum())); }

void TNeuForm::BeimZeigen(wxInitDialogEvent&) {
  LogoVorschauAktualisieren();
  OkZustand();
  FEdit[0]->SetFocus();
  FEdit[0]->SelectAll();
}

// Sees keys before the focused control does. It handles the load button's access key and a plain
// Enter in one of the three edits; other keys are skipped and take their normal way, so Enter on a
// button still works that button.
void TNeuForm::TasteGedrueckt(wxKeyEvent& ev) {
  if (ev.GetModifiers() == wxMOD_ALT && FButtonLogoLaden->IsEnabled() &&
      IstZugriffstaste(ev, FButtonLogoLaden->GetLabel())) {
    // The load button's access key loads without moving the focus (Windows would give it to the
    // button first), so that the focus comes back to where the user was.
    wxCommandEvent klick(wxEVT_BUTTON, FButtonLogoLaden->GetId());
    klick.SetEventObject(FButtonLogoLaden);
    FButtonLogoLaden->ProcessWindowEvent(klick);
    return;
  }
  wxWindow* fokus = FindFocus();
  const bool imEdit = fokus == FEdit[0] || fokus == FEdit[1] || fokus == FEdit[2];
  if (!IstEnter(ev.GetKeyCode()) || ev.GetModifiers() != wxMOD_NONE || !imEdit) {
    ev.Skip();
    return;
  }
  // With OK disabled, Enter beeps and moves to the field EnterZiel names; for other results the
  // focus stays where it is.
  if (!FOk->IsEnabled()) {
    wxBell();
    switch (TNeuC::EnterZiel(Name(), Zeitraum())) {
      case TNeuEnterZiel::Name: FEdit[0]->SetFocus(); break;
      case TNeuEnterZiel::Zeitraum: FEdit[1]->SetFocus(); break;
      default: break;
    }
    return;
  }
  EndModal(wxID_OK);
}
