/*
 * Shared groundwork for the match dialogs: filling lists, keyboard handling, labels, number fields
 * and the final sizing. The dialog's key hook sees a key before the focused control does, drops a
 * plain Escape and offers Alt letters to the button search, which posts the click for later
 * instead of running it at once. A derived dialog builds its controls first, ties labels and
 * number fields to them through the free functions, and calls Einpassen once captions and minimum
 * sizes are set, because the sizer is measured there.
 */
#include "schedule/ui/SpielDialogUi.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <algorithm>

#include "foundation/DialogLayoutC.h"
#include "foundation/Utf8.h"
#include "foundation/ui/FensterLayout.h"
#include "schedule/ui/SpielplanTexte.h"
#include "setup/ui/SetupUi.h"

// Set is called only when the texts differ, so an unchanged list is not rebuilt under the user. It
// drops the selection, which is why the index is applied afterwards. An index outside the entries,
// such as 3 for three entries, clears the selection.
void AuswahlFuellen(wxChoice* liste, const TAuswahlListe& eintraege, int index) {
  wxArrayString texte;
  for (const auto& e : eintraege) texte.Add(Wx(e.Text));
  liste->Freeze();
  if (liste->GetStrings() != texte) liste->Set(texte);
  liste->SetSelection(index >= 0 && index < static_cast<int>(eintraege.size()) ? index : wxNOT_FOUND);
  liste->Thaw();
}

void MemoZeilenSetzen(wxTextCtrl* memo, const std::vector<std::string>& zeilen) {
  MemoTextSetzen(memo, ZeilenVerbinden(zeilen));
}

TSpielDialog::TSpielDialog(wxWindow* eltern, const wxString& titel, int hilfeThema)
    : TBasisDialog(eltern, titel, hilfeThema, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  SetEscapeId(wxID_NONE);
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& ev) {
    if (ev.GetKeyCode() == WXK_ESCAPE && ev.GetModifiers() == wxMOD_NONE) return;  // swallowed
    if (ev.GetModifiers() == wxMOD_ALT && KnopfBuchstabeDruecken(this, ev)) return;
    ev.Skip();
  });
}

namespace {

// Walks the children depth first and does not enter other top-level windows, whose buttons belong
// to themselves. Hidden or disabled buttons are left out, so they cannot compete for a letter.
void KnoepfeSammeln(wxWindow* w, std::vector<wxButton*>& knoepfe) {
  for (wxWindow* kind : w->GetChildren()) {
    if (kind->IsTopLevel()) continue;
    if (auto* b = dynamic_cast<wxButton*>(kind)) {
      if (b->IsShownOnScreen() && b->IsEnabled()) knoepfe.push_back(b);
      continue;
    }
    KnoepfeSammeln(kind, knoepfe);
  }
}

}  // namespace

// On Windows the dialog keys would move the focus to the button (and under Wine look for the
// letter only inside the scrolled part of a dialog that holds the focus, missing the OK and close
// buttons below it). GTK finds every button of the window itself and leaves the focus.
bool KnopfBuchstabeDruecken(wxWindow* fenster, const wxKeyEvent& ev) {
#ifndef __WXMSW__
  (void)fenster;
  (void)ev;
  return false;
#else
  if (ev.GetModifiers() != wxMOD_ALT || ev.GetUnicodeKey() == WXK_NONE) return false;
  std::vector<wxButton*> knoepfe;
  KnoepfeSammeln(fenster, knoepfe);
  // Kept in step with knoepfe: the index found among the captions is used to pick the button.
  std::vector<std::string> captions;
  for (wxButton* b : knoepfe) captions.push_back(b->GetLabel().utf8_string());
  std::string zeichen;
  Utf8Anhaengen(zeichen, static_cast<char32_t>(ev.GetUnicodeKey()));
  const int index = KnopfFuerBuchstabe(captions, zeichen);
  if (index < 0) return false;
  // Clicked once the key has been handled, as a click of the mouse would be: the button may open a
  // dialog, which must not run inside the key's handling.
  wxWeakRef<wxButton> knopf = knoepfe[index];
  // The button may be destroyed or disabled before this runs, so the weak reference and the
  // enabled state are checked again.
  fenster->CallAfter([knopf] {
    if (!knopf || !knopf->IsEnabled()) return;
    wxCommandEvent klick(wxEVT_BUTTON, knopf->GetId());
    klick.SetEventObject(knopf);
    knopf->GetEventHandler()->ProcessEvent(klick);
  });
  return true;
#endif
}

wxButton* TSpielDialog::SchliessenKnopf(wxWindow* eltern) {
  auto* knopf = new wxButton(eltern, wxID_ANY, wxString::FromUTF8("S&chlie\xC3\x9F" "en"));
  knopf->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
  return knopf;
}

// The owner's limits win over the wanted widths. With 600 and 1100 asked for, a sizer minimum of
// 450 and a limit of 500, the lower bound shrinks to 500 and the width becomes 500; with a limit
// of 1000 it becomes 600.
void TSpielDialog::Einpassen(int mindestBreite, int hoechstBreite) {
  int maxBreite = 0, maxHoehe = 0;
  wxWindow* besitzer = DialogBesitzer(GetParent());
  DialogMaximalGroesse(this, besitzer, maxBreite, maxHoehe, 25, 95);
  GetSizer()->SetSizeHints(this);
  wxSize c = GetSizer()->GetMinSize();
  c.x = std::min(std::max(c.x, std::min(mindestBreite, maxBreite)), std::min(hoechstBreite, maxBreite));
  c.x = std::max(c.x, 180);
  c.y = std::min(c.y, maxHoehe);
  SetClientSize(c);
  Layout();
  DialogPlatzieren(this, besitzer, {});
}

void LabelVerbinden(wxStaticText* label, wxWindow* control) {
  Beschriften(control, label);
  label->Bind(wxEVT_LEFT_DOWN, [control](wxMouseEvent&) {
    if (control->IsShownOnScreen() && control->IsEnabled()) control->SetFocus();
  });
}

// The length limit follows max: 999 allows three characters, 99 two. A step is clamped, so Up at
// 999 stays at 999. SetValue sends wxEVT_TEXT, so a step reaches the dialog's change handler just
// as typing does.
void ZahlenEdit(wxTextCtrl* edit, int max) {
  edit->SetMaxLength(max > 99 ? 3 : 2);
  edit->Bind(wxEVT_KEY_DOWN, Abgesichert([edit, max](wxKeyEvent& ev) {
    const int schritt = ev.GetKeyCode() == WXK_UP ? 1 : ev.GetKeyCode() == WXK_DOWN ? -1 : 0;
    if (!schritt || ev.GetModifiers() != wxMOD_NONE) {
      ev.Skip();
      return;
    }
    int32_t wert = 0;
    ZahlLesen(Utf8(edit->GetValue()), max, wert);
    edit->SetValue(wxString::Format("%d", std::clamp(wert + schritt, 0, max)));
    edit->SelectAll();
  }));
  // Codes below 32 must pass, or Backspace, Tab and Enter would stop working in the field. A
  // rejected character is not skipped and so does not reach the control.
  edit->Bind(wxEVT_CHAR, [](wxKeyEvent& ev) {
    const int code = ev.GetUnicodeKey();
    if (ev.AltDown() || ev.ControlDown() || ev.CmdDown() || code == WXK_NONE || code < 32 || code == WXK_DELETE ||
        (code >= '0' && code <= '9')) {
      ev.Skip();
      return;
    }
    wxBell();
  });
}
