// Reads the windows as a Windows screen reader does: the controls in tab order, each through the
// accessibility object the window answers for it (AccessibleObjectFromWindow), the items of tab
// controls and menus through AccessibleChildren, and a window's status line. Runs on the program's
// own window thread, so the objects answer without a second process.
#include <windows.h>
#include <commctrl.h>
#include <oleacc.h>

#include <wx/msw/private.h>
#include <wx/spinctrl.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/a11y/MsaaLeser.h"

namespace {

std::string Utf8(const std::wstring& w) {
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

std::string Json(const std::string& s) {
  std::string r = "\"";
  for (const char c : s) {
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char puffer[8];
          std::snprintf(puffer, sizeof puffer, "\\u%04x", c);
          r += puffer;
        } else {
          r += c;
        }
    }
  }
  return r + "\"";
}

std::wstring Klasse(HWND h) {
  wchar_t puffer[256] = {};
  GetClassNameW(h, puffer, 256);
  return puffer;
}

std::wstring FensterText(HWND h) {
  const int n = GetWindowTextLengthW(h);
  std::wstring t(static_cast<std::size_t>(n) + 1, L'\0');
  t.resize(static_cast<std::size_t>(GetWindowTextW(h, t.data(), n + 1)));
  return t;
}

// A caption as read aloud: the "&" of the access key goes, "&&" is one "&".
std::wstring OhneUndZeichen(const std::wstring& t) {
  std::wstring r;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == L'&' && i + 1 < t.size()) ++i;
    r += t[i];
  }
  return r;
}

std::wstring Getrimmt(std::wstring t) {
  const auto leer = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; };
  while (!t.empty() && leer(t.back())) t.pop_back();
  std::size_t a = 0;
  while (a < t.size() && leer(t[a])) ++a;
  return t.substr(a);
}

// Controls without a caption of their own: screen readers name them by their label.
bool NamenVomLabel(const std::wstring& klasse) {
  static const wchar_t* const klassen[] = {L"Edit", L"ComboBox", L"ComboBoxEx32", L"ListBox", L"SysListView32",
                                           L"SysTreeView32", L"msctls_updown32", L"msctls_trackbar32",
                                           L"SysDateTimePick32", L"RICHEDIT50W"};
  for (const wchar_t* k : klassen)
    if (_wcsicmp(klasse.c_str(), k) == 0) return true;
  return klasse.rfind(L"wx", 0) == 0;  // wx's own windows
}

bool IstStatischerText(HWND h) {
  if (_wcsicmp(Klasse(h).c_str(), L"Static") != 0) return false;
  const LONG art = GetWindowLongW(h, GWL_STYLE) & SS_TYPEMASK;
  return art != SS_ICON && art != SS_BITMAP && art != SS_ENHMETAFILE && art != SS_BLACKRECT && art != SS_GRAYRECT &&
         art != SS_WHITERECT && art != SS_ETCHEDFRAME && art != SS_ETCHEDHORZ && art != SS_ETCHEDVERT;
}

// The label rule of the Windows screen readers: the static text directly before the control in
// tab order (its previous sibling in Z order) names it.
std::wstring LabelName(HWND h) {
  const HWND vorher = GetWindow(h, GW_HWNDPREV);
  if (!vorher || !IstStatischerText(vorher)) return {};
  return Getrimmt(OhneUndZeichen(FensterText(vorher)));
}

std::string RollenText(DWORD rolle) {
  wchar_t puffer[128] = {};
  GetRoleTextW(rolle, puffer, 128);
  return Utf8(puffer);
}

std::vector<std::string> ZustandsTexte(DWORD zustand) {
  std::vector<std::string> texte;
  for (DWORD bit = 1; bit && bit <= STATE_SYSTEM_VALID; bit <<= 1) {
    if (!(zustand & bit)) continue;
    wchar_t puffer[128] = {};
    GetStateTextW(bit, puffer, 128);
    texte.push_back(Utf8(puffer));
  }
  return texte;
}

struct TAntwort {
  bool Objekt = false;  // the window answered with an accessibility object
  HRESULT NameErgebnis = E_FAIL, RolleErgebnis = E_FAIL, ZustandErgebnis = E_FAIL;
  std::wstring Name;
  DWORD Rolle = 0, Zustand = 0;
};

std::wstring BstrText(BSTR b) {
  std::wstring t = b ? std::wstring(b, SysStringLen(b)) : std::wstring();
  SysFreeString(b);
  return t;
}

TAntwort Fragen(IAccessible* acc, long kind) {
  TAntwort a;
  a.Objekt = acc != nullptr;
  if (!acc) return a;
  VARIANT id;
  VariantInit(&id);
  id.vt = VT_I4;
  id.lVal = kind;
  BSTR name = nullptr;
  a.NameErgebnis = acc->get_accName(id, &name);
  a.Name = BstrText(name);
  VARIANT v;
  VariantInit(&v);
  a.RolleErgebnis = acc->get_accRole(id, &v);
  if (SUCCEEDED(a.RolleErgebnis) && v.vt == VT_I4) a.Rolle = static_cast<DWORD>(v.lVal);
  VariantClear(&v);
  a.ZustandErgebnis = acc->get_accState(id, &v);
  if (SUCCEEDED(a.ZustandErgebnis) && v.vt == VT_I4) a.Zustand = static_cast<DWORD>(v.lVal);
  VariantClear(&v);
  return a;
}

std::string Hresult(HRESULT hr) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "0x%08lx", static_cast<unsigned long>(hr));
  return puffer;
}

// One entry of the reading: a control or an item (tab, menu item).
struct TEintrag {
  std::string Klasse, Rolle, Name, Quelle, MsaaName, Label, Hinweis, Stil;
  std::vector<std::string> Zustaende;
  bool Unbenannt = false;
  std::vector<TEintrag> Kinder;
};

std::string AlsJson(const TEintrag& e, const std::string& einzug) {
  std::string s = einzug + "{\"class\": " + Json(e.Klasse) + ", \"style\": " + Json(e.Stil) + ", \"role\": " + Json(e.Rolle) +
                  ", \"name\": " + Json(e.Name) + ", \"source\": " + Json(e.Quelle) +
                  ", \"msaa_name\": " + Json(e.MsaaName) + ", \"label\": " + Json(e.Label) + ", \"states\": [";
  for (std::size_t i = 0; i < e.Zustaende.size(); ++i) s += (i ? ", " : "") + Json(e.Zustaende[i]);
  s += "], \"unnamed\": ";
  s += e.Unbenannt ? "true" : "false";
  s += ", \"note\": " + Json(e.Hinweis) + ", \"children\": [";
  for (std::size_t i = 0; i < e.Kinder.size(); ++i) s += (i ? ",\n" : "\n") + AlsJson(e.Kinder[i], einzug + "  ");
  return s + "]}";
}

// The items of a container object (tabs of a tab control, items of a menu) as its children
// answer for them: simple elements by their child id, objects of their own directly.
std::vector<TEintrag> Kinder(IAccessible* acc, int tiefe) {
  std::vector<TEintrag> eintraege;
  long anzahl = 0;
  if (!acc || FAILED(acc->get_accChildCount(&anzahl)) || anzahl <= 0) return eintraege;
  std::vector<VARIANT> kinder(static_cast<std::size_t>(anzahl));
  long erhalten = 0;
  if (FAILED(AccessibleChildren(acc, 0, anzahl, kinder.data(), &erhalten))) return eintraege;
  for (long i = 0; i < erhalten; ++i) {
    VARIANT& k = kinder[static_cast<std::size_t>(i)];
    IAccessible* kindObjekt = nullptr;
    long kindId = CHILDID_SELF;
    if (k.vt == VT_DISPATCH && k.pdispVal) {
      k.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&kindObjekt));
    } else if (k.vt == VT_I4) {
      kindId = k.lVal;
    }
    const TAntwort a = Fragen(kindObjekt ? kindObjekt : acc, kindId);
    TEintrag e;
    e.Klasse = "item";
    e.Rolle = RollenText(a.Rolle);
    e.MsaaName = Utf8(a.Name);
    e.Name = Utf8(Getrimmt(a.Name));
    e.Quelle = "msaa";
    e.Zustaende = ZustandsTexte(a.Zustand);
    if (kindObjekt && tiefe > 0) e.Kinder = Kinder(kindObjekt, tiefe - 1);
    if (kindObjekt) kindObjekt->Release();
    VariantClear(&k);
    eintraege.push_back(std::move(e));
  }
  return eintraege;
}

// A menu bar through the window's menu object, where the system gives one; else through the
// menu itself (the captions a screen reader announces), marked as such.
TEintrag MenueLesen(HWND fenster, HMENU menue) {
  TEintrag leiste;
  leiste.Klasse = "menu bar";
  leiste.Rolle = RollenText(ROLE_SYSTEM_MENUBAR);
  IAccessible* acc = nullptr;
  if (SUCCEEDED(AccessibleObjectFromWindow(fenster, static_cast<DWORD>(OBJID_MENU), IID_IAccessible,
                                           reinterpret_cast<void**>(&acc))) &&
      acc) {
    leiste.Kinder = Kinder(acc, 2);
    acc->Release();
  }
  if (!leiste.Kinder.empty()) {
    leiste.Quelle = "msaa";
    return leiste;
  }
  leiste.Quelle = "menu";
  leiste.Hinweis = "no menu object from the system's accessibility: the menu's own captions";
  const auto lesen = [](const auto& selbst, HMENU m) -> std::vector<TEintrag> {
    std::vector<TEintrag> eintraege;
    const int n = GetMenuItemCount(m);
    for (int i = 0; i < n; ++i) {
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU;
      GetMenuItemInfoW(m, static_cast<UINT>(i), TRUE, &info);
      if (info.fType & MFT_SEPARATOR) continue;
      wchar_t puffer[512] = {};
      GetMenuStringW(m, static_cast<UINT>(i), puffer, 512, MF_BYPOSITION);
      std::wstring text = puffer;
      const std::size_t tab = text.find(L'\t');  // the shortcut is read apart from the name
      if (tab != std::wstring::npos) text.resize(tab);
      TEintrag e;
      e.Klasse = "menu item";
      e.Rolle = RollenText(ROLE_SYSTEM_MENUITEM);
      e.Name = Utf8(Getrimmt(OhneUndZeichen(text)));
      e.Quelle = "menu";
      if (info.fState & MFS_DISABLED) e.Zustaende.push_back(Utf8(L"unavailable"));
      if (info.fState & MFS_CHECKED) e.Zustaende.push_back(Utf8(L"checked"));
      e.Unbenannt = e.Name.empty();
      if (info.hSubMenu) e.Kinder = selbst(selbst, info.hSubMenu);
      eintraege.push_back(std::move(e));
    }
    return eintraege;
  };
  leiste.Kinder = lesen(lesen, menue);
  return leiste;
}

// The role a screen reader gives a standard control by its class and style, where the system's
// accessibility answers only the generic client role; 0 for other classes.
DWORD RolleAusKlasse(HWND h) {
  const std::wstring k = Klasse(h);
  const LONG stil = GetWindowLongW(h, GWL_STYLE);
  if (_wcsicmp(k.c_str(), L"Button") == 0) {
    switch (stil & BS_TYPEMASK) {
      case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE: return ROLE_SYSTEM_CHECKBUTTON;
      case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON: return ROLE_SYSTEM_RADIOBUTTON;
      case BS_GROUPBOX: return ROLE_SYSTEM_GROUPING;
      default: return ROLE_SYSTEM_PUSHBUTTON;
    }
  }
  if (_wcsicmp(k.c_str(), L"ComboBox") == 0) return ROLE_SYSTEM_COMBOBOX;
  if (_wcsicmp(k.c_str(), L"ListBox") == 0 || _wcsicmp(k.c_str(), L"SysListView32") == 0) return ROLE_SYSTEM_LIST;
  if (_wcsicmp(k.c_str(), L"msctls_updown32") == 0) return ROLE_SYSTEM_SPINBUTTON;
  if (k.find(L"SysTabC") != std::wstring::npos) return ROLE_SYSTEM_PAGETABLIST;
  if (_wcsnicmp(k.c_str(), L"RichEdit", 8) == 0 || _wcsicmp(k.c_str(), L"Edit") == 0) return ROLE_SYSTEM_TEXT;
  return 0;
}

// The captions of a tab control's tabs, read from the control itself.
std::vector<std::wstring> ReiterTexte(HWND h) {
  std::vector<std::wstring> texte;
  const LRESULT n = SendMessageW(h, TCM_GETITEMCOUNT, 0, 0);
  for (LRESULT i = 0; i < n; ++i) {
    wchar_t puffer[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = puffer;
    item.cchTextMax = 256;
    SendMessageW(h, TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    texte.push_back(puffer);
  }
  return texte;
}

bool IstRadioKnopf(HWND h) {
  if (_wcsicmp(Klasse(h).c_str(), L"Button") != 0) return false;
  const LONG art = GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
  return art == BS_RADIOBUTTON || art == BS_AUTORADIOBUTTON;
}

// The controls of a window in tab order: the children in Z order, depth first, as the program's
// keyboard navigation steps through them, each shown one that the Tab key reaches, and every
// item of a radio group (the arrow keys reach those). For a window of the program, whether Tab
// reaches it is the program's own verdict; the edit of a spin control is where its focus goes.
void Sammeln(HWND eltern, std::vector<HWND>& controls) {
  for (HWND h = GetWindow(eltern, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (!IsWindowVisible(h)) continue;
    wxWindow* w = wxFindWinFromHandle(h);
    bool nehmen = (GetWindowLongW(h, GWL_STYLE) & WS_TABSTOP) != 0;
    const LONG art = GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK;
    if (IstRadioKnopf(h))
      nehmen = true;
    else if (_wcsicmp(Klasse(h).c_str(), L"Button") == 0 && art == BS_GROUPBOX)
      nehmen = false;  // a group's frame: its items take the focus
    else if (w && w->GetHandle() == h && !dynamic_cast<wxControl*>(w) && !w->GetChildren().empty())
      nehmen = false;  // a panel passes the focus on to its controls
    else if (w && dynamic_cast<wxSpinCtrl*>(w))
      nehmen = _wcsicmp(Klasse(h).c_str(), L"Edit") == 0;
    else if (w && w->GetHandle() == h)
      nehmen = w->AcceptsFocusFromKeyboard();
    if (nehmen) controls.push_back(h);
    Sammeln(h, controls);
  }
}

TEintrag ControlLesen(HWND h) {
  TEintrag e;
  const std::wstring klasse = Klasse(h);
  e.Klasse = Utf8(klasse);
  char stil[16];
  std::snprintf(stil, sizeof stil, "0x%08lx", static_cast<unsigned long>(GetWindowLongW(h, GWL_STYLE)));
  e.Stil = stil;
  IAccessible* acc = nullptr;
  const HRESULT hr = AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                reinterpret_cast<void**>(&acc));
  const TAntwort a = Fragen(SUCCEEDED(hr) ? acc : nullptr, CHILDID_SELF);
  const bool vomLabel = NamenVomLabel(klasse);
  if (vomLabel) e.Label = Utf8(LabelName(h));
  e.MsaaName = Utf8(a.Name);
  if (!a.Objekt) {
    e.Hinweis = "the system's accessibility gives no object for class " + e.Klasse + " (" + Hresult(hr) + ")";
  } else {
    e.Rolle = SUCCEEDED(a.RolleErgebnis) ? RollenText(a.Rolle) : "";
    DWORD zustand = a.Zustand;
    if ((FAILED(a.RolleErgebnis) || a.Rolle == ROLE_SYSTEM_CLIENT) && RolleAusKlasse(h)) {
      const DWORD rolle = RolleAusKlasse(h);
      e.Rolle = RollenText(rolle);
      e.Hinweis = "the system's accessibility answers only the generic client role for class " + e.Klasse +
                  "; the role from its class and style";
      // Such an object knows no checked state either: the button tells it, as it tells Windows'
      // own object for a check box or radio item.
      if (rolle == ROLE_SYSTEM_CHECKBUTTON || rolle == ROLE_SYSTEM_RADIOBUTTON) {
        const LRESULT haken = SendMessageW(h, BM_GETCHECK, 0, 0);
        if (haken == BST_CHECKED) zustand |= STATE_SYSTEM_CHECKED;
        if (haken == BST_INDETERMINATE) zustand |= STATE_SYSTEM_MIXED;
        e.Hinweis += ", the checked state from the button";
      }
    }
    e.Zustaende = ZustandsTexte(zustand);
    if (FAILED(a.NameErgebnis))
      e.Hinweis += std::string(e.Hinweis.empty() ? "" : "; ") + "the object cannot answer its name for class " +
                   e.Klasse + " (" + Hresult(a.NameErgebnis) + ")";
  }
  // The object's name is what the screen reader says: the system has taken the access key's "&"
  // from a caption already, and a name of the program's own has none.
  const std::wstring name = Getrimmt(a.Name);
  if (!name.empty()) {
    e.Name = Utf8(name);
    e.Quelle = "msaa";
  } else if (vomLabel && !e.Label.empty()) {
    e.Name = e.Label;
    e.Quelle = "label rule";
  }
  // A tab control is read through its tabs; where the system's accessibility gives no tab items,
  // through the captions the control holds.
  if (klasse.find(L"SysTabC") != std::wstring::npos) {
    e.Kinder = Kinder(acc, 0);
    const std::string reiterRolle = RollenText(ROLE_SYSTEM_PAGETAB);
    if (e.Kinder.empty() || std::any_of(e.Kinder.begin(), e.Kinder.end(),
                                        [&](const TEintrag& k) { return k.Rolle != reiterRolle; })) {
      e.Kinder.clear();
      for (const std::wstring& t : ReiterTexte(h)) {
        TEintrag k;
        k.Klasse = "tab";
        k.Rolle = RollenText(ROLE_SYSTEM_PAGETAB);
        k.Name = Utf8(Getrimmt(OhneUndZeichen(t)));
        k.Quelle = "tab caption";
        e.Kinder.push_back(std::move(k));
      }
      e.Hinweis += std::string(e.Hinweis.empty() ? "" : "; ") + "the system's accessibility gives no tab items for class " +
                   e.Klasse + "; the tabs as the control holds them";
    }
    if (e.Name.empty() && !e.Kinder.empty() &&
        std::all_of(e.Kinder.begin(), e.Kinder.end(), [](const TEintrag& k) { return !k.Name.empty(); })) {
      e.Quelle = "its tabs";
    } else if (e.Name.empty()) {
      e.Unbenannt = true;
    }
    for (TEintrag& k : e.Kinder) k.Unbenannt = k.Name.empty();
  } else {
    e.Unbenannt = e.Name.empty();
  }
  if (acc) acc->Release();
  return e;
}

// The status line as a screen reader reads it: through the object the system gives the status bar,
// or, where that has no name, its fields' texts (what the screen readers' status-line command reads).
// A bar that cannot be seen (hidden, without height, or covered by another control at its middle)
// is marked invisible.
TEintrag StatuszeileLesen(HWND h) {
  TEintrag e;
  e.Klasse = Utf8(Klasse(h));
  IAccessible* acc = nullptr;
  const HRESULT hr = AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                reinterpret_cast<void**>(&acc));
  const TAntwort a = Fragen(SUCCEEDED(hr) ? acc : nullptr, CHILDID_SELF);
  if (acc) acc->Release();
  e.MsaaName = Utf8(a.Name);
  e.Rolle = a.Objekt && SUCCEEDED(a.RolleErgebnis) && a.Rolle != ROLE_SYSTEM_CLIENT ? RollenText(a.Rolle)
                                                                                     : RollenText(ROLE_SYSTEM_STATUSBAR);
  std::wstring name = Getrimmt(a.Name);
  if (name.empty()) {
    const LRESULT felder = SendMessageW(h, SB_GETPARTS, 0, 0);
    for (LRESULT i = 0; i < felder; ++i) {
      const LRESULT laenge = LOWORD(SendMessageW(h, SB_GETTEXTLENGTHW, static_cast<WPARAM>(i), 0));
      std::wstring feld(static_cast<std::size_t>(laenge) + 1, L'\0');
      SendMessageW(h, SB_GETTEXTW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(feld.data()));
      feld.resize(static_cast<std::size_t>(laenge));
      feld = Getrimmt(feld);
      if (!feld.empty()) name += (name.empty() ? L"" : L" ") + feld;
    }
    e.Quelle = "status fields";
    e.Hinweis = "the system's accessibility gives the status bar no name; the texts of its fields";
  } else {
    e.Quelle = "msaa";
  }
  e.Name = Utf8(name);
  RECT r{};
  GetWindowRect(h, &r);
  const HWND eltern = GetParent(h);
  POINT mitte{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ScreenToClient(eltern, &mitte);
  const HWND oben = ChildWindowFromPointEx(eltern, mitte, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  if (!IsWindowVisible(h) || r.bottom - r.top <= 0 || oben != h) {
    e.Zustaende.push_back(Utf8(L"invisible"));
    e.Hinweis += std::string(e.Hinweis.empty() ? "" : "; ") + "cannot be seen: " +
                 (!IsWindowVisible(h) ? "hidden" : r.bottom - r.top <= 0 ? "no height" : "covered by class " + Utf8(Klasse(oben)));
  }
  return e;
}

}  // namespace

bool MsaaLesen(const std::vector<wxWindow*>& fenster, std::string& json, std::string& fehler) {
  std::vector<TEintrag> fensterEintraege;
  int anzahl = 0, unbenannt = 0;
  const auto zaehlen = [&](const auto& selbst, const TEintrag& e) -> void {
    if (e.Klasse != "menu bar" && e.Klasse != "msctls_statusbar32") {
      ++anzahl;
      if (e.Unbenannt) ++unbenannt;
    }
    for (const TEintrag& k : e.Kinder) selbst(selbst, k);
  };
  for (wxWindow* w : fenster) {
    const HWND h = static_cast<HWND>(w->GetHandle());
    if (!h) continue;
    IAccessible* acc = nullptr;
    TEintrag f;
    f.Klasse = Utf8(Klasse(h));
    if (SUCCEEDED(AccessibleObjectFromWindow(h, static_cast<DWORD>(OBJID_WINDOW), IID_IAccessible,
                                             reinterpret_cast<void**>(&acc))) &&
        acc) {
      const TAntwort a = Fragen(acc, CHILDID_SELF);
      f.Rolle = RollenText(a.Rolle);
      f.Name = Utf8(a.Name);
      f.MsaaName = f.Name;
      f.Quelle = "msaa";
      acc->Release();
    }
    if (f.Name.empty()) {
      f.Name = Utf8(FensterText(h));
      f.Quelle = "caption";
    }
    if (HMENU menue = GetMenu(h)) f.Kinder.push_back(MenueLesen(h, menue));
    std::vector<HWND> controls;
    Sammeln(h, controls);
    for (HWND c : controls) f.Kinder.push_back(ControlLesen(c));
    for (HWND k = GetWindow(h, GW_CHILD); k; k = GetWindow(k, GW_HWNDNEXT))
      if (_wcsicmp(Klasse(k).c_str(), STATUSCLASSNAMEW) == 0) f.Kinder.push_back(StatuszeileLesen(k));
    for (const TEintrag& k : f.Kinder) zaehlen(zaehlen, k);
    fensterEintraege.push_back(std::move(f));
  }
  if (fensterEintraege.empty()) {
    fehler = "no window of the program is shown";
    return false;
  }
  json = "{\"focusable\": " + std::to_string(anzahl) + ", \"unnamed\": " + std::to_string(unbenannt) +
         ", \"windows\": [";
  for (std::size_t i = 0; i < fensterEintraege.size(); ++i)
    json += (i ? ",\n" : "\n") + AlsJson(fensterEintraege[i], "");
  json += "]}\n";
  return true;
}
