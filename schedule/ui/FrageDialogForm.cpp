#include "schedule/ui/FrageDialogForm.h"

#include <algorithm>

#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/TextMemoDlg.h"
#include "schedule/ui/SpielplanTexte.h"

namespace {

constexpr int kOk = static_cast<int>(TModalErgebnis::Ok);
constexpr int kAbbrechen = static_cast<int>(TModalErgebnis::Abbrechen);

wxString Titel(const std::string& titel) {
  return titel.empty() ? wxString("Ordvane") : wxString::FromUTF8(titel);
}

bool IstEnter(const wxKeyEvent& ev) {
  return (ev.GetKeyCode() == WXK_RETURN || ev.GetKeyCode() == WXK_NUMPAD_ENTER) && ev.GetModifiers() == wxMOD_NONE;
}

}  // namespace

TMemoButtonDialogForm::TMemoButtonDialogForm(wxWindow* besitzer, const std::string& titel, const std::string& text,
                                             int art)
    // A resizable border: GTK keeps a fixed-border window at the size it first asked for, so the
    // placement could not fit the dialog into a low owner; a larger font also wants more room.
    : TBasisDialog(besitzer, Titel(titel), 23, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER), FLogik(art) {
  FMemo = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxVSCROLL);
  MemoTextSetzen(FMemo, text);
  DialogMemoEinrichten(this, FMemo, Titel(titel));

  // Only the kind's buttons are made: a hidden one would still be a control without a name to a
  // screen reader and a stop of the tab order.
  wxButton** knoepfe[3] = {&FButton1, &FButton2, &FButton3};
  const TMemoButtonDialogArtDaten& daten = MemoButtonDialogArtDaten(FLogik.Art());
  for (int k = 1; k <= 3; ++k) {
    if (!daten.Knoepfe[k - 1].Sichtbar()) continue;
    wxButton*& knopf = *knoepfe[k - 1];
    knopf = new wxButton(this, wxID_ANY, wxString::FromUTF8(MemoButtonDialogKnopfCaption(FLogik.Art(), k)));
    Bind(wxEVT_BUTTON, [this, k](wxCommandEvent&) { Druecken(k); }, knopf->GetId());
  }
  if (daten.Standard > 0 && *knoepfe[daten.Standard - 1]) (*knoepfe[daten.Standard - 1])->SetDefault();
  SetEscapeId(wxID_NONE);

  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
    if (ev.GetKeyCode() == WXK_ESCAPE && ev.GetModifiers() == wxMOD_NONE) {
      Druecken(FLogik.EscapeKnopf());
      return;
    }
    // Enter in the explanation answers only where the kind has a default button: a question
    // without one (deleting the schedule) needs its button or the button's letter.
    if (IstEnter(ev) && wxWindow::FindFocus() == FMemo) {
      if (FLogik.StandardKnopf() > 0) Druecken(FLogik.StandardKnopf());
      return;
    }
    ev.Skip();
  });
  // The close box keeps the initial answer.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
    if (IsModal()) EndModal(kAbbrechen);
    else Hide();
  });
  SetMinSize(wxSize(520, 300));
  Bind(wxEVT_SIZE, [this](wxSizeEvent& ev) {
    Anordnen();
    ev.Skip();
  });
}

std::vector<wxButton*> TMemoButtonDialogForm::SichtbareKnoepfe() const {
  std::vector<wxButton*> v;
  for (wxButton* b : {FButton1, FButton2, FButton3})
    if (b) v.push_back(b);
  return v;
}

std::vector<int> TMemoButtonDialogForm::KnopfBreiten() const {
  const TWxTextMesser messer(SchriftZuWx(AktFont()));
  std::vector<int> breiten;
  for (wxButton* b : SichtbareKnoepfe()) breiten.push_back(TextDialogKnopfBreite(messer, b->GetLabel().utf8_string()));
  return breiten;
}

void TMemoButtonDialogForm::FensterEinrichten() {
  CentreOnParent();
  const TWxTextMesser messer(SchriftZuWx(AktFont()));
  TGroesse g = FrageDialogClientGroesse(messer, PrimaererArbeitsbereich());
  const int mindestBreite = std::max(520, FrageDialogMindestBreite(KnopfBreiten()));
  SetMinSize(wxSize(mindestBreite, 300));
  g.Breite = std::max(g.Breite, mindestBreite);
  SetClientSize(g.Breite, g.Hoehe);
  DialogPlatzieren(this, GetParent() ? GetParent() : AktivesFenster(),
                   {.VollBreiteS = true, .VollHoeheS = false, .Rand = 25, .Prozent = 95});
  Anordnen();
}

void TMemoButtonDialogForm::Anordnen() {
  if (!FMemo || !FButton1) return;
  const std::vector<wxButton*> knoepfe = SichtbareKnoepfe();
  const wxSize c = GetClientSize();
  const TDialogAnordnung a =
      FrageDialogAnordnen(c.x, c.y, KnopfBreiten(), KnopfHoehe(SchriftZuWx(AktFont()), {FButton1, FButton2, FButton3}));
  FMemo->SetSize(a.Memo.Links, a.Memo.Oben, a.Memo.Breite, a.Memo.Hoehe);
  for (std::size_t i = 0; i < knoepfe.size() && i < a.Knoepfe.size(); ++i)
    knoepfe[i]->SetSize(a.Knoepfe[i].Links, a.Knoepfe[i].Oben, a.Knoepfe[i].Breite, a.Knoepfe[i].Hoehe);
}

void TMemoButtonDialogForm::Druecken(int knopf) {
  if (knopf < 1 || knopf > MemoButtonDialogKnopfAnzahl(FLogik.Art())) return;
  const int ergebnis = FLogik.KnopfDruecken(knopf) ? kOk : kAbbrechen;
  if (IsModal()) EndModal(ergebnis);
  else Hide();
}

TFrageAntwort MemoButtonDialogFragen(TMemoButtonDialogArt art, const std::string& titel, const std::string& text) {
  MeldungsSignal(MemoButtonDialogArtDaten(art).Signal == TFrageSignal::Warnung ? 0 : 3);
  TMemoButtonDialogForm dlg(AktivesFenster(), titel, text, art);
  dlg.ShowModal();
  return dlg.Antwort();
}

namespace {

class TWxFrageDialoge : public IFrageDialoge {
 public:
  TFrageAntwort Fragen(TMemoButtonDialogArt art, const std::string& titel, const std::string& text) override {
    return MemoButtonDialogFragen(art, titel, text);
  }
};

}  // namespace

IFrageDialoge& WxFrageDialoge() {
  static TWxFrageDialoge dialoge;
  return dialoge;
}

void WxFrageDialogeInstallieren() { FrageDialogeSetzen(&WxFrageDialoge()); }
