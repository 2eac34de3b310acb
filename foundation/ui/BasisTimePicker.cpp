#include "foundation/ui/BasisTimePicker.h"

#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>

#include "foundation/Dienste.h"

TTimePicker::TTimePicker(wxWindow* eltern, wxWindowID id)
    : wxTextCtrl(eltern, id, wxEmptyString), FLogik(Uhr().Jetzt()) {
  // The up-down follows the edit in the same parent, takes no focus and never moves: each press
  // steps the marked field.
  FUpDown = new wxSpinButton(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_WRAP);
  FUpDown->SetRange(0, 1);
  FUpDown->SetValue(0);
  // Not on the Tab key's way either: on Windows the native up-down is a tab stop otherwise, one
  // without a name.
  FUpDown->SetCanFocus(false);
  FUpDown->DisableFocusFromKeyboard();
  FUpDown->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& ev) {
    ev.Veto();
    Schritt(1);
  });
  FUpDown->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& ev) {
    ev.Veto();
    Schritt(-1);
  });

  Bind(wxEVT_KEY_DOWN, &TTimePicker::TasteGedrueckt, this);
  Bind(wxEVT_CHAR, &TTimePicker::ZeichenEingegeben, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& ev) {
    ev.Skip();
    // The platform may select the whole text on entering; the field is marked after it did.
    CallAfter([this] {
      FLogik.FokusBetreten();
      Anzeigen();
    });
  });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
    ev.Skip();
    FLogik.FokusVerlassen();
    Anzeigen();
  });
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& ev) {
    ev.Skip();
    CallAfter([this] {
      long von = 0, bis = 0;
      GetSelection(&von, &bis);
      FLogik.Klick(static_cast<int>(bis > von ? von : GetInsertionPoint()));
      Anzeigen();
    });
  });
  // Its own, empty context menu keeps the text menus away.
  Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
  // Text put in by other means (a middle-click paste, dropping) is taken back.
  Bind(wxEVT_TEXT, [this](wxCommandEvent& ev) {
    if (GetValue() != wxString::FromUTF8(FLogik.Text())) CallAfter([this] { Anzeigen(); });
    ev.Skip();
  });
  Anzeigen();
}

TTimePicker::~TTimePicker() {
  if (FUpDown) FUpDown->Destroy();  // unless its parent destroyed it already
}

void TTimePicker::Anzeigen() {
  const wxString text = wxString::FromUTF8(FLogik.Text());
  if (GetValue() != text) ChangeValue(text);
  if (FLogik.SelLaenge() > 0)
    SetSelection(FLogik.SelStart(), FLogik.SelStart() + FLogik.SelLaenge());
  else
    SetInsertionPoint(FLogik.SelStart());
}

void TTimePicker::Piepen(bool pieps) {
  if (pieps) wxBell();
}

double TTimePicker::Zeit() {
  const double zeit = FLogik.Zeit();
  Anzeigen();
  return zeit;
}

void TTimePicker::ZeitSetzen(double zeit) {
  FLogik.ZeitSetzen(zeit);
  Anzeigen();
}

void TTimePicker::MarkiereNrSetzen(int nr) {
  FLogik.MarkiereNrSetzen(nr);
  Anzeigen();
}

void TTimePicker::SekundenAnzeigenSetzen(bool an) {
  FLogik.SekundenAnzeigenSetzen(an);
  Anzeigen();
}

void TTimePicker::SetEditable(bool editable) {
  wxTextCtrl::SetEditable(editable);
  FLogik.NurLesenS = !editable;
}

void TTimePicker::Schritt(int schritt) {
  Piepen(FLogik.Schritt(schritt));
  Anzeigen();
}

void TTimePicker::TasteGedrueckt(wxKeyEvent& ereignis) {
  if (ereignis.AltDown()) {
    ereignis.Skip();
    return;
  }
  TZeitTaste taste;
  switch (ereignis.GetKeyCode()) {
    case WXK_LEFT: case WXK_NUMPAD_LEFT: taste = TZeitTaste::ztLinks; break;
    case WXK_RIGHT: case WXK_NUMPAD_RIGHT: taste = TZeitTaste::ztRechts; break;
    case WXK_HOME: case WXK_NUMPAD_HOME: taste = TZeitTaste::ztPos1; break;
    case WXK_END: case WXK_NUMPAD_END: taste = TZeitTaste::ztEnde; break;
    case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: taste = TZeitTaste::ztBildAuf; break;
    case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: taste = TZeitTaste::ztBildAb; break;
    case WXK_DELETE: case WXK_NUMPAD_DELETE: taste = TZeitTaste::ztEntf; break;
    case WXK_UP: case WXK_NUMPAD_UP: taste = TZeitTaste::ztHoch; break;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: taste = TZeitTaste::ztRunter; break;
    default: ereignis.Skip(); return;
  }
  Piepen(FLogik.Taste(taste));
  Anzeigen();
}

void TTimePicker::ZeichenEingegeben(wxKeyEvent& ereignis) {
  const int code = ereignis.GetKeyCode();
  // Moving on and the dialog's default and cancel buttons stay with the window.
  if (ereignis.AltDown() || code == WXK_TAB || code == WXK_RETURN || code == WXK_NUMPAD_ENTER ||
      code == WXK_ESCAPE) {
    ereignis.Skip();
    return;
  }
  const wxChar zeichen = ereignis.GetUnicodeKey();
  if (code == WXK_BACK)
    Piepen(FLogik.Zeichen(8));
  else if (zeichen != WXK_NONE)
    Piepen(FLogik.Zeichen(static_cast<char32_t>(zeichen)));
  Anzeigen();
}

void TTimePicker::Bounds(int top, int left, int breite) {
  const int upDown = FUpDown ? FUpDown->GetSize().GetWidth() : 0;
  // Edit and up-down share the larger of their own heights: GTK cannot draw an up-down lower than it
  // needs (and says so).
  const int hoehe = std::max(GetBestSize().GetHeight(), FUpDown ? FUpDown->GetBestSize().GetHeight() : 0);
  SetSize(left, top, std::max(breite - upDown, 1), hoehe);
  if (FUpDown) FUpDown->SetSize(left + GetSize().GetWidth(), top, upDown, hoehe);
  FLogik.ZeitErneuern();
  FLogik.MarkiereNrSetzen(1);
  Anzeigen();
}

int TTimePicker::GesamtBreite() const {
  return GetSize().GetWidth() + (FUpDown ? FUpDown->GetSize().GetWidth() : 0);
}

wxSizer* TTimePicker::MitUpDown() {
  if (!FSizer) {
    FSizer = new wxBoxSizer(wxHORIZONTAL);
    FSizer->Add(this, 1, wxALIGN_CENTER_VERTICAL);
    if (FUpDown) FSizer->Add(FUpDown.get(), 0, wxEXPAND);
  }
  return FSizer;
}
