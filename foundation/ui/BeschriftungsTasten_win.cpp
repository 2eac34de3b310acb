#include "foundation/ui/BeschriftungsTasten.h"

#include <windows.h>

namespace {

// The label a first request named (the focus goes "to" it, then on to the next control); a label
// takes no focus itself, so the second request starts from it.
HWND gVonBeschriftung = nullptr;

bool IstSystemDialog(HWND fenster) {
  wchar_t klasse[16] = {};
  return GetClassNameW(fenster, klasse, 16) && lstrcmpW(klasse, L"#32770") == 0;
}

// Runs before the window procedure sees the message. A dialog of the system answers the request
// itself; wx's windows pass it to DefWindowProc, which does nothing with it.
LRESULT CALLBACK NachrichtGesendet(int code, WPARAM wparam, LPARAM lparam) {
  const auto* n = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && n->message == WM_NEXTDLGCTL && !IstSystemDialog(n->hwnd)) {
    const HWND fenster = n->hwnd;
    if (LOWORD(n->lParam)) {
      // The focus to the window named in wParam: a control that takes the focus gets it, a label
      // is kept as the start of the step that follows.
      const HWND ziel = reinterpret_cast<HWND>(n->wParam);
      gVonBeschriftung = nullptr;
      if (ziel && IsChild(fenster, ziel)) {
        if (GetWindowLongW(ziel, GWL_STYLE) & WS_TABSTOP)
          SetFocus(ziel);
        else
          gVonBeschriftung = ziel;
      }
    } else {
      // The focus to the next (wParam != 0: previous) control that the Tab key reaches.
      HWND von = gVonBeschriftung ? gVonBeschriftung : GetFocus();
      gVonBeschriftung = nullptr;
      if (von && !IsChild(fenster, von)) von = nullptr;
      if (const HWND ziel = GetNextDlgTabItem(fenster, von, n->wParam != 0)) SetFocus(ziel);
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

void BeschriftungsTastenEinrichten() {
  static thread_local HHOOK haken = SetWindowsHookExW(WH_CALLWNDPROC, NachrichtGesendet, nullptr, GetCurrentThreadId());
  (void)haken;
}
