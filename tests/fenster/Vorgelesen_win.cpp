// The name MSAA gives the window's client object, or for a control that a screen reader names by
// its label, the static text before it in tab order.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <wx/msw/private.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/window.h>

#include "tests/fenster/Vorgelesen.h"

namespace {

std::wstring Klasse(HWND h) {
  wchar_t puffer[64] = {};
  GetClassNameW(h, puffer, 64);
  return puffer;
}

bool NameVomLabel(HWND h) {
  static const wchar_t* const klassen[] = {L"Edit", L"ComboBox", L"ListBox", L"SysListView32", L"msctls_updown32",
                                           L"SysDateTimePick32"};
  const std::wstring k = Klasse(h);
  for (const wchar_t* name : klassen)
    if (_wcsicmp(k.c_str(), name) == 0) return true;
  return false;
}

// A caption as read aloud: the "&" of the access key goes, "&&" is one "&".
std::string Vorgelesen(const std::wstring& t) {
  std::wstring r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == L'&' && i + 1 < t.size()) ++i;
    r += t[i];
  }
  return wxString(r).utf8_string();
}

}  // namespace

namespace fenstertest {

std::string VorgelesenerName(wxWindow* w) {
  const HWND h = w->GetHWND();
  if (NameVomLabel(h)) {
    const HWND vorher = GetWindow(h, GW_HWNDPREV);
    if (!vorher || _wcsicmp(Klasse(vorher).c_str(), L"Static") != 0) return {};
    wchar_t text[512] = {};
    GetWindowTextW(vorher, text, 512);
    return Vorgelesen(text);
  }
  IAccessible* acc = nullptr;
  if (FAILED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&acc))) ||
      !acc)
    return {};
  VARIANT selbst;
  VariantInit(&selbst);
  selbst.vt = VT_I4;
  selbst.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::string ergebnis;
  if (SUCCEEDED(acc->get_accName(selbst, &name)) && name) ergebnis = Vorgelesen(std::wstring(name, SysStringLen(name)));
  SysFreeString(name);
  acc->Release();
  return ergebnis;
}

// The status bar control is the status line's object; its name is the text of its first part.
std::string VorgeleseneStatuszeile(wxFrame* f) {
  if (!f->GetStatusBar() || !f->GetStatusBar()->IsShown()) return "<keine Statusleiste>";
  if (_wcsicmp(Klasse(f->GetStatusBar()->GetHWND()).c_str(), STATUSCLASSNAMEW) != 0) return "<keine Statusleisten-Rolle>";
  return VorgelesenerName(f->GetStatusBar());
}

}  // namespace fenstertest
