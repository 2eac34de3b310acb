/*
 * Asks the user how a pair of teams in the standings is to be ranked and stores the answer in the
 * schedule. The constructor fills the list and selects a pair, and PaarAnzeigen reloads the four
 * choices and the explanation whenever the selection moves. Ausfuehren runs the dialog until it is
 * cancelled or holds a valid pair and choice, then passes both to EntscheidungSpeichern. List rows
 * and FPaare share one index, which ties the display to the stored pair.
 */
#include "evaluation/ui/TabellenEntscheidungDlg.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "foundation/Dienste.h"
#include "foundation/TolkC.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/SchriftUndFarben.h"
#include "foundation/ui/Zugaenglich.h"
#include "schedule/SpielplanTexteC.h"

namespace {
wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
// The window layer shows LF where the texts carry CR LF.
wxString MemoZeilen(const std::string& s) {
  wxString t = W(s);
  t.Replace("\r\n", "\n");
  return t;
}
}  // namespace

TTabellenEntscheidungDlg::TTabellenEntscheidungDlg(wxWindow* besitzer, TSpielplan& plan, bool damenS, bool ligaS,
                                                   std::vector<TEntscheidungsPaar> paare, int32_t bevorzugt)
    : TBasisDialog(besitzer, W(SpielplanText("cSpT3EntscheidungTitelText", "Tabellenentscheidung")), 22,
                   wxDEFAULT_DIALOG_STYLE),
      FPlan(plan), FDamenS(damenS), FLigaS(ligaS), FPaare(std::move(paare)) {
  auto* label = new wxStaticText(this, wxID_ANY, W(SpielplanText("cSpT3EntscheidungPaarText", "&Paar:")));
  FListe = new wxListBox(this, wxID_ANY);
  wxArrayString wahl;
  // A wxRadioBox gets its number of entries at creation, so four placeholders reserve the rows
  // that PaarAnzeigen labels later.
  for (int i = 0; i < 4; ++i) wahl.Add(" ");
  FWahl = new wxRadioBox(this, wxID_ANY, W(SpielplanText("cSpT3EntscheidungRgCaption", "&Entscheidung")),
                         wxDefaultPosition, wxDefaultSize, wahl, 1, wxRA_SPECIFY_COLS);
  FMemo = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
  ZugaenglichenNamenSetzen(FMemo, W(SpielplanText("cSpT3EntscheidungTitelText", "Tabellenentscheidung")));
  FOk = new wxButton(this, wxID_OK, W(SpielplanText("cEgBtnOkCaption", "O&K")));
  // The literal is split because a hex escape takes in every hex digit that follows: unsplit, the
  // "e" of "en" would become part of \x9F.
  FSchliessen = new wxButton(this, wxID_CANCEL, W(SpielplanText("cEgBtnAbbrechenCaption", "S&chlie\xC3\x9F" "en")));
  FOk->SetDefault();

  auto* knoepfe = new wxBoxSizer(wxHORIZONTAL);
  knoepfe->Add(FOk, 0, wxRIGHT, 10);
  knoepfe->Add(FSchliessen, 0);
  auto* alles = new wxBoxSizer(wxVERTICAL);
  alles->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  alles->Add(FListe, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  alles->Add(FWahl, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  alles->Add(FMemo, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  alles->Add(knoepfe, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
  SetSizer(alles);

  std::size_t gewaehlt = 0;
  bool gefunden = false;
  for (std::size_t i = 0; i < FPaare.size(); ++i) {
    // The list box is unsorted and filled in FPaare order; sorting it would make a row point at
    // the wrong pair.
    FListe->Append(W(PaarEintragText(FPlan, FDamenS, FLigaS, FPaare[i])));
    // The first pair containing bevorzugt wins: with pairs (3,5) and (5,8), 5 selects row 0 and 8
    // selects row 1. A negative or unmatched value leaves row 0.
    if (!gefunden && bevorzugt >= 0 && (FPaare[i].Id1 == bevorzugt || FPaare[i].Id2 == bevorzugt)) {
      gewaehlt = i;
      gefunden = true;
    }
  }
  if (!FPaare.empty()) FListe->SetSelection(static_cast<int>(gewaehlt));
  // SetSelection raises no wxEVT_LISTBOX, so the first pair has to be shown by hand.
  PaarAnzeigen();
  FListe->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { PaarAnzeigen(); });
  // The Alt letter of the choices' caption: GTK gives a radio box's caption none of its own.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
    const wxString caption = FWahl->GetLabel();
    const int pos = caption.Find('&');
    // For "&Entscheidung" pos is 0 and the letter compared is "E", so Alt+E moves the focus. The
    // length test covers a caption ending in "&". A matching key is consumed by returning without
    // Skip; other keys travel on.
    if (ev.AltDown() && !ev.ControlDown() && pos != wxNOT_FOUND && pos + 1 < static_cast<int>(caption.length()) &&
        wxToupper(caption[static_cast<std::size_t>(pos) + 1]) == wxToupper(ev.GetKeyCode())) {
      FWahl->SetFocus();
      return;
    }
    ev.Skip();
  });
  FListe->SetFocus();
}

void TTabellenEntscheidungDlg::PaarAnzeigen() {
  const int i = FListe->GetSelection();
  // With no row selected GetSelection returns wxNOT_FOUND (-1), which also covers an empty list.
  if (i < 0 || i >= static_cast<int>(FPaare.size())) {
    FMemo->Clear();
    return;
  }
  const TEntscheidungsPaar& p = FPaare[static_cast<std::size_t>(i)];
  const std::vector<std::string> texte = PaarWahlTexte(p);
  // The choices name teams: an "&" in a name is shown, never taken for an access key.
  for (unsigned k = 0; k < 4; ++k) RadioEintragSetzen(FWahl, k, wxControl::EscapeMnemonics(W(texte[k])));
  // The choice is set anew for each pair shown, so one made but not confirmed with OK is lost when
  // the selection moves.
  FWahl->SetSelection(PaarWahlVorgabe(FPlan, FDamenS, FLigaS, p));
  // ChangeValue, unlike SetValue, sends no text event.
  FMemo->ChangeValue(MemoZeilen(PaarMemoText(FPlan, FDamenS, FLigaS, p)));
  FMemo->SetInsertionPoint(0);
  FMemo->ShowPosition(0);
}

void TTabellenEntscheidungDlg::SchalterEinrichten() {
  const wxFont font = SchriftZuWx(AktFont());
  const int knopf = std::max(ButtonBreite(font, FOk->GetLabel()), ButtonBreite(font, FSchliessen->GetLabel()));
  const int knopfHoehe = KnopfHoehe(font, {FOk, FSchliessen});
  FOk->SetMinSize(wxSize(knopf, knopfHoehe));
  FSchliessen->SetMinSize(wxSize(knopf, knopfHoehe));
  // The 30 is the gap of 10 between the buttons plus a margin of 10 on each side; the 20 taken off
  // below is those two margins. With buttons of 90 the row needs 210, so 360 applies unless the
  // radio box is wider. A parent 1000 wide raises the width to 600 and the controls to 580.
  int breite = std::max({2 * knopf + 30, 360, RadioGroupBreite(FWahl, 0) + 20});
  if (GetParent()) breite = std::max(breite, GetParent()->GetClientSize().x * 3 / 5);
  FListe->SetMinSize(wxSize(breite - 20, 4 * ControlHoehe(font, FListe) + 10));
  FWahl->SetMinSize(wxSize(breite - 20, std::max(RadioGroupHoehe(FWahl, 120), 120)));
  FMemo->SetMinSize(wxSize(breite - 20, ListBoxHoehe(FListe, 5)));
  // In a large font the window would reach beyond the work area: the explanation, which scrolls by
  // itself, gives up that height, down to two lines.
  const int rahmen = std::max(GetSize().y - GetClientSize().y, 0);
  // CalcMin adds up the minimum sizes set above, so it must follow them. If five memo lines take
  // 100, two take 44 and the excess is 50, the memo shrinks to 50; an excess of 80 would give 20,
  // so it stops at 44.
  const int zuViel = GetSizer()->CalcMin().y + rahmen - ArbeitsbereichVon(this).Hoehe;
  if (zuViel > 0)
    FMemo->SetMinSize(wxSize(breite - 20, std::max(ListBoxHoehe(FListe, 5) - zuViel, ListBoxHoehe(FListe, 2))));
  GetSizer()->SetSizeHints(this);
}

// Returns an empty string on cancel, otherwise whatever EntscheidungSpeichern returns. After a
// message the loop shows the same dialog again, with its selections kept.
std::string TTabellenEntscheidungDlg::Ausfuehren() {
  for (;;) {
    if (ShowModal() != wxID_OK) return {};
    const int i = FListe->GetSelection();
    if (i < 0 || i >= static_cast<int>(FPaare.size())) {
      const std::string t = SpielplanText("cSpT3EntscheidungKeineAuswahlText", "Bitte ein Paar ausw\xC3\xA4hlen.");
      TolkOutput(t);
      Meldung(t, TMeldungArt::Fehler);
      continue;
    }
    const int wahl = FWahl->GetSelection();
    // A radio box without a selection reports -1, which is refused here before anything is stored.
    if (wahl < 0 || wahl > 3) {
      const std::string t = SpielplanText(
          "cSpT3EntscheidungKeineReihungText",
          "Bitte ausw\xC3\xA4hlen, welche Mannschaft vorgereiht wird, Gleich werten oder Offen / noch nicht "
          "entschieden w\xC3\xA4hlen.");
      TolkOutput(t);
      Meldung(t, TMeldungArt::Fehler);
      FWahl->SetFocus();
      continue;
    }
    // wahl is the row number in the order of PaarWahlTexte, so that order and the meaning
    // EntscheidungSpeichern gives the number must change together.
    return EntscheidungSpeichern(FPlan, FDamenS, FLigaS, FPaare[static_cast<std::size_t>(i)], wahl);
  }
}
