#pragma once
// Small helpers that window tests share: ending a dialog a failed check left open, reaching a
// control by Tab, what the recording screen reader was told, and the clipboard's text.
#include <wx/clipbrd.h>
#include <wx/dialog.h>

#include <string>

#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterTest.h"

namespace fenstertest {

// Ends a dialog that a failed check left open, so that a failing test never hangs.
struct TModalEnde {
  wxDialog* Dialog;
  ~TModalEnde() {
    if (!WartenBis([&] { return !Dialog->IsModal(); }, 3000)) Dialog->EndModal(wxID_ABORT);
  }
};

// Presses Tab until the control has the focus (at most n times).
inline bool TabBis(wxWindow* ziel, int n = 30) {
  for (int i = 0; i < n && wxWindow::FindFocus() != ziel; ++i) {
    wxWindow* vorher = wxWindow::FindFocus();
    Taste(WXK_TAB);
    WartenBis([&] { return wxWindow::FindFocus() != vorher; }, 1000);
  }
  return wxWindow::FindFocus() == ziel;
}

inline bool Gesagt(TFakeSprecher& s, const std::string& text) {
  for (const auto& g : s.Gesprochen())
    if (g == text) return true;
  return false;
}

// The clipboard's text (empty when it holds none).
inline std::string ZwischenablageText() {
  wxClipboardLocker sperre;
  wxTextDataObject d;
  if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(d)) return {};
  return d.GetText().utf8_string();
}

}  // namespace fenstertest
