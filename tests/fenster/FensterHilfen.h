#pragma once
// Small helpers that window tests share: ending a dialog a failed check left open, reaching a
// control by Tab, what the recording screen reader was told, and the clipboard's text.
#include <wx/clipbrd.h>
#include <wx/dialog.h>

#include <string>
#include <vector>

#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterTest.h"

namespace fenstertest {

// The modal dialog has been ended. On Windows a dialog stays modal until its ShowModal returns,
// which a test acting from inside it holds up; EndModal hides it at once on every platform.
inline bool DialogBeendet(wxDialog* d) { return !d->IsModal() || !d->IsShown(); }

// Ends a dialog that a failed check left open, so that a failing test never hangs.
struct TModalEnde {
  wxDialog* Dialog;
  ~TModalEnde() {
    if (!WartenBis([&] { return DialogBeendet(Dialog); }, 3000)) Dialog->EndModal(wxID_ABORT);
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

// The control among kandidaten that holds the focus or contains the focused part (GTK focuses an
// inner part of a radio box or a choice); nullptr for none.
inline wxWindow* FokusUnter(const std::vector<wxWindow*>& kandidaten) {
  for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
    for (wxWindow* k : kandidaten)
      if (w == k) return k;
  return nullptr;
}

// The controls Tab (or Shift+Tab with wxMOD_SHIFT) reaches from the focused one, in order and
// starting with it, until one outside kandidaten or the start again has the focus (at most n keys).
inline std::vector<wxWindow*> TabFolge(const std::vector<wxWindow*>& kandidaten, int modifikatoren = wxMOD_NONE,
                                       int n = 20) {
  std::vector<wxWindow*> folge = {FokusUnter(kandidaten)};
  for (int i = 0; i < n; ++i) {
    wxWindow* vorher = FokusUnter(kandidaten);
    Taste(WXK_TAB, modifikatoren);
    WartenBis([&] { return FokusUnter(kandidaten) != vorher; }, 1000);
    wxWindow* jetzt = FokusUnter(kandidaten);
    if (!jetzt || jetzt == folge.front()) break;
    folge.push_back(jetzt);
  }
  return folge;
}

inline bool Gesagt(TFakeSprecher& s, const std::string& text) {
  for (const auto& g : s.Gesprochen())
    if (g == text) return true;
  return false;
}

// The clipboard's text as it lies there. wx's own text object would hand Windows' CR LF line
// breaks over as LF.
class TRoherText : public wxDataObjectSimple {
 public:
  TRoherText() : wxDataObjectSimple(wxDF_UNICODETEXT) {}
  wxString Text;
  size_t GetDataSize() const override { return 0; }
  bool GetDataHere(void*) const override { return false; }
  bool SetData(size_t laenge, const void* daten) override {
#ifdef __WXMSW__
    Text = wxString(static_cast<const wchar_t*>(daten), laenge / sizeof(wchar_t));
#else
    Text = wxString::FromUTF8(static_cast<const char*>(daten), laenge);
#endif
    const size_t ende = Text.find(wxUniChar(0));
    if (ende != wxString::npos) Text.Truncate(ende);
    return true;
  }
};

// The clipboard's text (empty when it holds none).
inline std::string ZwischenablageText() {
  wxClipboardLocker sperre;
  TRoherText d;
  if (!wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || !wxTheClipboard->GetData(d)) return {};
  return d.Text.utf8_string();
}

}  // namespace fenstertest
