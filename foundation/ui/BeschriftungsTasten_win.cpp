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

// The letter after a single "&" of a shown and enabled button or label, in capitals; 0 for none.
wchar_t Buchstabe(HWND control) {
  if (!IsWindowVisible(control) || !IsWindowEnabled(control)) return 0;
  if (!(SendMessageW(control, WM_GETDLGCODE, 0, 0) & (DLGC_BUTTON | DLGC_STATIC))) return 0;
  wchar_t text[256] = {};
  GetWindowTextW(control, text, 256);
  for (const wchar_t* p = text; *p; ++p) {
    if (*p != L'&') continue;
    if (p[1] == L'&') {
      ++p;
      continue;
    }
    wchar_t b[2] = {p[1], 0};
    CharUpperW(b);
    return b[0];
  }
  return 0;
}

struct TSuche {
  HWND Innen;        // the panel the dialog manager searches itself
  wchar_t Gesucht;   // in capitals
  HWND Innerhalb = nullptr;
  HWND Ausserhalb = nullptr;
};

BOOL CALLBACK Pruefen(HWND control, LPARAM daten) {
  auto* s = reinterpret_cast<TSuche*>(daten);
  if (Buchstabe(control) == s->Gesucht) {
    HWND& treffer = IsChild(s->Innen, control) ? s->Innerhalb : s->Ausserhalb;
    if (!treffer) treffer = control;
  }
  return TRUE;
}

// Runs as a message is taken from the queue. An Alt letter whose control lies outside the focus's
// innermost panel goes to that control, where the dialog manager finds it first.
LRESULT CALLBACK NachrichtGeholt(int code, WPARAM entfernt, LPARAM lparam) {
  auto* n = reinterpret_cast<MSG*>(lparam);
  if (code == HC_ACTION && entfernt == PM_REMOVE && n->message == WM_SYSCHAR && n->hwnd) {
    const HWND fenster = GetAncestor(n->hwnd, GA_ROOT);
    HWND innen = n->hwnd;
    while (innen && innen != fenster && !(GetWindowLongW(innen, GWL_EXSTYLE) & WS_EX_CONTROLPARENT))
      innen = GetParent(innen);
    wchar_t b[2] = {static_cast<wchar_t>(n->wParam), 0};
    CharUpperW(b);
    if (fenster && innen && innen != fenster && b[0]) {
      TSuche suche{innen, b[0]};
      EnumChildWindows(fenster, Pruefen, reinterpret_cast<LPARAM>(&suche));
      if (!suche.Innerhalb && suche.Ausserhalb) n->hwnd = suche.Ausserhalb;
    }
  }
  return CallNextHookEx(nullptr, code, entfernt, lparam);
}

}  // namespace

void BeschriftungsTastenEinrichten() {
  static thread_local HHOOK haken = SetWindowsHookExW(WH_CALLWNDPROC, NachrichtGesendet, nullptr, GetCurrentThreadId());
  static thread_local HHOOK zeichenHaken = SetWindowsHookExW(WH_GETMESSAGE, NachrichtGeholt, nullptr, GetCurrentThreadId());
  (void)haken;
  (void)zeichenHaken;
}
