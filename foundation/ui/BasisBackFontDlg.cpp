#include "foundation/ui/BasisBackFontDlg.h"

#include <wx/fontenum.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <algorithm>
#include <limits>

#include <wx/settings.h>

#include "foundation/BasisUtils.h"
#include "foundation/Dienste.h"
#include "foundation/NamenVergleich.h"
#include "foundation/Utf8.h"
#include "foundation/ui/AnzeigeFeld.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/MenueKurztasten.h"
#include "foundation/ui/SchriftUndFarben.h"
#include "foundation/ui/TolkForm.h"
#include "foundation/ui/Zugaenglich.h"

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// The entries of a colour list; the current colour's entry carries a leading "*".
void FarbenFuellen(wxChoice* liste, const TColors& farben, bool hintergrundS, uint32_t aktuell) {
  std::vector<std::string> namen;
  farben.FillStringList(namen, hintergrundS);
  TColorName gefunden;
  const int stern = farben.FindColor(aktuell, gefunden) ? gefunden.Index : -1;
  liste->Clear();
  for (int i = 0; i < static_cast<int>(namen.size()); ++i)
    liste->Append(W((i == stern ? "*" : "") + namen[static_cast<std::size_t>(i)]));
  liste->SetSelection(stern >= 0 ? stern : 0);
}

}  // namespace

TBackFontDlg::TBackFontDlg(wxWindow* owner, uint32_t aAktBackColor, const TSchrift& aAktFont, TTolkSRD* aTolk)
    : TBackFontDlg(owner, aAktBackColor, aAktFont, BackFontDlgDeutsch(), aTolk) {}

TBackFontDlg::TBackFontDlg(wxWindow* owner, uint32_t aAktBackColor, const TSchrift& aAktFont,
                           const TBackFontDlgTexts& aTexts, TTolkSRD* aTolk)
    : TBasisDialog(owner, W(BackFontDlgTexteVervollstaendigt(aTexts).WindowCaption), 0,
                   wxDEFAULT_DIALOG_STYLE),
      FAktBackColor(aAktBackColor),
      FAktFont(aAktFont),
      FTexts(BackFontDlgTexteVervollstaendigt(aTexts)),
      FColors(FTexts.ColorNames, FTexts.BackgroundSuffix),
      FTolk(aTolk),
      TimerTolk(this) {
  // The controls in the order the Tab key reaches them.
  LvFonts = new TReportListe(this);
  LeSizeLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
  LeSize = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_CENTRE);
  UpDown1 = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
  CbBold = new wxCheckBox(this, wxID_ANY, wxEmptyString);
  CoBoColors = new wxChoice(this, wxID_ANY);
  CoBoBackColors = new wxChoice(this, wxID_ANY);
  EditTest = new TAnzeigeFeld(this, wxID_ANY, wxEmptyString, wxTE_CENTRE);
  Btn1OK = new wxButton(this, wxID_OK, wxEmptyString);
  Btn2Cancel = new wxButton(this, wxID_CANCEL, wxEmptyString);
  Btn1OK->SetDefault();

  UpDown1->SetRange(kSchriftgroesseMin, kSchriftgroesseMax);
  UpDown1->SetCanFocus(false);
  UpDown1->DisableFocusFromKeyboard();  // Windows' up-down would be a tab stop of its own
  LeSize->SetMaxLength(2);
  LvFonts->SpalteHinzufuegen(W(FTexts.FontColumnCaption), 100, 1);

  std::vector<std::string> namen;
  FColors.FillStringList(namen, false);
  for (const auto& n : namen) CoBoColors->Append(W(n));
  FColors.FillStringList(namen, true);
  for (const auto& n : namen) CoBoBackColors->Append(W(n));
  SchriftenFuellen();

  // The preview follows every change.
  LvFonts->BeiAuswahl = [this] { VorschauAktualisieren(); };
  CbBold->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { VorschauAktualisieren(); });
  CoBoColors->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { VorschauAktualisieren(); });
  CoBoBackColors->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { VorschauAktualisieren(); });
  UpDown1->Bind(wxEVT_SPIN, [this](wxSpinEvent& ev) {
    LeSize->ChangeValue(wxString::Format("%d", ev.GetPosition()));
    Btn1OK->Enable(true);
    VorschauAktualisieren();
  });

  // The size edit: digits only; OK only while the text is a valid size; leaving it hands the number
  // to the up-down. Pasting only beeps and its context menu offers nothing.
  LeSize->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    Btn1OK->Enable(SchriftgroesseGueltig(LeSize->GetValue().utf8_string()));
  });
  LeSize->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
    ev.Skip();
    GroesseVerlassen();
  });
  LeSize->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& ev) {
    if ((ev.GetKeyCode() == 'V' && ev.GetModifiers() == wxMOD_CONTROL) ||
        (ev.GetKeyCode() == WXK_INSERT && ev.GetModifiers() == wxMOD_SHIFT)) {
      wxBell();
      return;
    }
    ev.Skip();
  });
  LeSize->Bind(wxEVT_CHAR, [](wxKeyEvent& ev) {
    const int code = ev.GetKeyCode();
    if (ev.HasAnyModifiers() || code < 32 || code == WXK_DELETE || code >= WXK_START || (code >= '0' && code <= '9'))
      ev.Skip();
  });
  LeSize->Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});

  // The preview's own menu: select all and copy.
  EditTest->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
    wxMenu menue;
    const int allesId = wxWindow::NewControlId(), kopierenId = wxWindow::NewControlId();
    menue.Append(allesId, MenueEintrag(W(FTexts.SelectAllCaption), "Ctrl+A"))->Enable(!EditTest->GetValue().empty());
    menue.Append(kopierenId, MenueEintrag(W(FTexts.CopyCaption), "Ctrl+C"))->Enable(EditTest->CanCopy());
    menue.Bind(wxEVT_MENU, [this](wxCommandEvent&) {
      EditTest->SetFocus();
      EditTest->SelectAll();
    }, allesId);
    menue.Bind(wxEVT_MENU, [this](wxCommandEvent&) {
      EditTest->SetFocus();
      EditTest->Copy();
    }, kopierenId);
    EditTest->PopupMenu(&menue);
    wxWindow::UnreserveControlId(allesId);
    wxWindow::UnreserveControlId(kopierenId);
  });

  // The fields are spoken with their values as they get the focus.
  TolkAnsagerSetzen(LvFonts, [this](wxWindow*) {
    const int zeile = LvFonts->Auswahl();
    Ansagen(TolkFontNameText(FTexts, zeile >= 0 ? LvFonts->Text(zeile, 0).utf8_string() : ""));
  });
  TolkAnsagerSetzen(CoBoColors, [this](wxWindow*) {
    Ansagen(TolkFontColorText(FTexts, CoBoColors->GetStringSelection().utf8_string()));
  });
  TolkAnsagerSetzen(LeSize, [this](wxWindow*) { Ansagen(TolkFontSizeText(FTexts, LeSize->GetValue().utf8_string())); });
  TolkAnsagerSetzen(CoBoBackColors, [this](wxWindow*) {
    Ansagen(TolkBackColorText(FTexts, CoBoBackColors->GetStringSelection().utf8_string()));
  });

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OkGeklickt(); }, wxID_OK);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
    TimerTolk.Stop();
    LvFonts->SetFocus();
  });
  Bind(wxEVT_SHOW, [this](wxShowEvent& ev) {
    ev.Skip();
    if (ev.IsShown() && !FAngezeigtS) {
      FAngezeigtS = true;
      Anzeigen();
    }
  });
}

void TBackFontDlg::SchriftenFuellen() {
  wxArrayString namen = wxFontEnumerator::GetFacenames();
  FSchriften.clear();
  for (const auto& n : namen) FSchriften.push_back(n.utf8_string());
  std::sort(FSchriften.begin(), FSchriften.end(),
            [](const std::string& a, const std::string& b) { return NamenVergleichen(a, b) < 0; });
  FSchriften.erase(std::unique(FSchriften.begin(), FSchriften.end()), FSchriften.end());
  int aktuell = -1;
  for (int i = 0; i < static_cast<int>(FSchriften.size()); ++i) {
    const std::string& name = FSchriften[static_cast<std::size_t>(i)];
    const bool istAktuell = aktuell < 0 && NamenGleich(name, FAktFont.Name);
    if (istAktuell) aktuell = i;
    LvFonts->ZeileHinzufuegen({W((istAktuell ? "*" : "") + name)}, i);
  }
  if (!FSchriften.empty()) LvFonts->AuswahlSetzen(aktuell >= 0 ? aktuell : 0);
}

std::string TBackFontDlg::SchriftName(int zeile) const {
  if (zeile < 0 || zeile >= LvFonts->Zeilenzahl()) return {};
  const intptr_t index = LvFonts->Daten(zeile);
  if (index < 0 || index >= static_cast<intptr_t>(FSchriften.size())) return {};
  return FSchriften[static_cast<std::size_t>(index)];
}

void TBackFontDlg::CaptionZuweisen() {
  SetTitle(W(FTexts.WindowCaption));
  LvFonts->SpaltenTitelSetzen(0, W(FTexts.FontColumnCaption));
  ZugaenglichenNamenSetzen(LvFonts, W(FTexts.FontColumnCaption));
  LeSizeLabel->SetLabel(W(FontSizeCaptionText(FTexts)));
  CbBold->SetLabel(W(FTexts.BoldCaption));
  EditTest->ChangeValue(W(FTexts.PreviewText));
  ZugaenglichenNamenSetzen(EditTest, W(FTexts.PreviewText));
  // The colour lists have no caption of their own: their spoken texts without the value name them.
  ZugaenglichenNamenSetzen(CoBoColors, W(FeldnameAusTolkText(TolkFontColorText(FTexts, ""))));
  ZugaenglichenNamenSetzen(CoBoBackColors, W(FeldnameAusTolkText(TolkBackColorText(FTexts, ""))));
  Btn1OK->SetLabel(W(FTexts.OkCaption));
  Btn2Cancel->SetLabel(W(FTexts.CancelCaption));
}

void TBackFontDlg::SchriftartZuweisen() {
  SchriftUndFarbenAnwenden(this, FAktFont, FAktBackColor);
  VorschauAktualisieren();
}

void TBackFontDlg::SchalterEinrichten() {
  // The sizers are made anew each time: the controls leave the old ones first.
  if (GetSizer()) SetSizer(nullptr);
  const wxFont font = SchriftZuWx(FAktFont);
  const int m = FromDIP(FRand);

  // Buttons: all as wide as the longest caption needs.
  std::string laengste = FTexts.OkCaption;
  if (Utf8Laenge(UndZeichenEntfernen(FTexts.CancelCaption)) > Utf8Laenge(UndZeichenEntfernen(laengste)))
    laengste = FTexts.CancelCaption;
  const int knopfBreite = std::max(FromDIP(125), ButtonBreite(font, W(UndZeichenEntfernen(laengste))));
  const int knopfHoehe = ControlHoehe(font, Btn1OK);
  for (wxButton* b : {Btn1OK, Btn2Cancel}) b->SetMinSize(wxSize(knopfBreite, knopfHoehe));

  // The font list as wide as its longest caption (the column caption and the starred row included).
  wxString breitester = W(FTexts.FontColumnCaption);
  for (int i = 0; i < LvFonts->Zeilenzahl(); ++i)
    if (LvFonts->Text(i, 0).length() > breitester.length()) breitester = LvFonts->Text(i, 0);
  FMaxLvFontsWidth = TextBreite(font, breitester + "MM") + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
  // In a large font the longest name would leave the size, bold and colour controls no room beside
  // the list: the list takes at most two fifths of the work area's width (its rows scroll).
  const TRechteck bereich = PrimaererArbeitsbereich();
  const int verfuegbar = bereich.Breite > 0 ? bereich.Breite - 2 * m : std::numeric_limits<int>::max() / 2;
  FMaxLvFontsWidth = std::min(FMaxLvFontsWidth, verfuegbar * 2 / 5);
  LvFonts->SetMinSize(wxSize(FMaxLvFontsWidth, 6 * knopfHoehe));
  LvFonts->SpaltenBreiteSetzen(0, FMaxLvFontsWidth - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this));

  LeSize->SetMinSize(wxSize(TextBreite(font, "MM") + FromDIP(8), ControlHoehe(font, LeSize)));
  // Measured in the font they will show (it is applied to every control after this layout).
  LeSizeLabel->SetFont(font);
  CbBold->SetFont(font);
  CbBold->SetMinSize(wxSize(CheckBoxBreite(CbBold), ControlHoehe(font, CbBold)));

  // The size's caption stands beside its edit, or above it where the row would not fit beside the
  // list: no control is given less room than it needs.
  auto* feld = new wxBoxSizer(wxHORIZONTAL);
  feld->Add(LeSize, 0, wxALIGN_CENTER_VERTICAL);
  feld->Add(UpDown1, 0, wxEXPAND);
  feld->Add(CbBold, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, m);
  // GTK may still report the label's width in its former font: the text is measured in the new one.
  const int labelBreite =
      std::max(LeSizeLabel->GetBestSize().x, LeSizeLabel->GetTextExtent(LeSizeLabel->GetLabelText()).x);
  const int zeile = labelBreite + FromDIP(5) + feld->CalcMin().x;
  const bool untereinanderS = FMaxLvFontsWidth + m + zeile > verfuegbar;
  auto* groesse = new wxBoxSizer(untereinanderS ? wxVERTICAL : wxHORIZONTAL);
  groesse->Add(LeSizeLabel, 0, untereinanderS ? wxBOTTOM : (wxALIGN_CENTER_VERTICAL | wxRIGHT), FromDIP(5));
  groesse->Add(feld, 0, untereinanderS ? 0 : wxALIGN_CENTER_VERTICAL);

  auto* rechts = new wxBoxSizer(wxVERTICAL);
  rechts->AddStretchSpacer(1);
  rechts->Add(groesse, 0, wxEXPAND);
  rechts->Add(CoBoColors, 0, wxEXPAND | wxTOP, 2 * m);
  rechts->Add(CoBoBackColors, 0, wxEXPAND | wxTOP, 2 * m);
  rechts->AddStretchSpacer(2);

  auto* oben = new wxBoxSizer(wxHORIZONTAL);
  oben->Add(LvFonts, 0, wxEXPAND);
  oben->Add(rechts, 1, wxEXPAND | wxLEFT, m);

  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  knoepfe->AddStretchSpacer(1);
  knoepfe->Add(Btn1OK);
  knoepfe->AddStretchSpacer(1);
  knoepfe->Add(Btn2Cancel);
  knoepfe->AddStretchSpacer(1);

  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(oben, 0, wxEXPAND | wxALL, m);
  alles->Add(EditTest, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, m);
  alles->AddSpacer(2 * m);
  alles->Add(knoepfe, 0, wxEXPAND | wxBOTTOM, m);
  SetSizerAndFit(alles);
}

void TBackFontDlg::Anzeigen() {
  UpDown1->SetValue(std::clamp(FAktFont.Groesse, kSchriftgroesseMin, kSchriftgroesseMax));
  LeSize->ChangeValue(wxString::Format("%d", UpDown1->GetValue()));
  Btn1OK->Enable(true);
  CbBold->SetValue(FAktFont.Fett);
  FarbenFuellen(CoBoColors, FColors, false, FAktFont.Farbe);
  FarbenFuellen(CoBoBackColors, FColors, true, FAktBackColor);
  VorschauAktualisieren();
  // Cancel first, the font list a moment later, so the screen reader reads the list after the window.
  Btn2Cancel->SetFocus();
  TimerTolk.StartOnce(25);
}

void TBackFontDlg::GetNewFont(TSchrift& aFont) const {
  const int farbe = CoBoColors->GetSelection();
  aFont = NeueSchrift(FAktFont, SchriftName(LvFonts->Auswahl()), UpDown1->GetValue(), CbBold->GetValue(),
                      FColors.Get(farbe).Color);
}

uint32_t TBackFontDlg::NewBackColor() const { return FColors.Get(CoBoBackColors->GetSelection()).Color; }

void TBackFontDlg::VorschauAktualisieren() {
  TSchrift neu;
  GetNewFont(neu);
  EditTest->SetFont(SchriftZuWx(neu));
  EditTest->SetForegroundColour(FarbeZuWx(neu.Farbe));
  EditTest->SetBackgroundColour(FarbeZuWx(NewBackColor()));
  EditTest->Refresh();
  // The sample shows the chosen font at its size: where it needs more room than the window has,
  // the window grows (inside the work area), so the buttons below it keep theirs.
  if (wxSizer* sizer = GetSizer()) {
    EditTest->InvalidateBestSize();
    const wxSize noetig = ClientToWindowSize(sizer->CalcMin());
    const wxSize jetzt = GetSize();
    if (noetig.x > jetzt.x || noetig.y > jetzt.y) {
      SetMinSize(wxSize(std::max(GetMinSize().x, noetig.x), std::max(GetMinSize().y, noetig.y)));
      SetSize(wxSize(std::max(jetzt.x, noetig.x), std::max(jetzt.y, noetig.y)));
      ImArbeitsbereichHalten(this);
    }
    Layout();
  }
}

void TBackFontDlg::GroesseVerlassen() {
  UpDown1->SetValue(SchriftgroesseAusText(LeSize->GetValue().utf8_string()));
  LeSize->ChangeValue(wxString::Format("%d", UpDown1->GetValue()));
  Btn1OK->Enable(true);
}

void TBackFontDlg::OkGeklickt() {
  // A size typed and confirmed with Enter counts as if the edit had been left.
  if (FindFocus() == LeSize) GroesseVerlassen();
  if (CoBoColors->GetSelection() == CoBoBackColors->GetSelection() &&
      Meldung(FTexts.EqualColorsQuestion, TMeldungArt::Frage, TMeldungKnoepfe::JaNein) != TModalErgebnis::Ja) {
    CoBoColors->SetFocus();
    return;
  }
  EndModal(wxID_OK);
}

void TBackFontDlg::Ansagen(const std::string& text) {
  if (FTolk && TolkFokusAnsagen()) FTolk->Output(text, false);
}
