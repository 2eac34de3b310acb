// The window-test harness on Windows (run under Wine by the test command, on an X server the
// command brings): real key presses through SendInput, the foreground window as the input focus,
// and dialogs of the system that wx does not show itself.
#include <windows.h>

#include <gtest/gtest.h>
#include <wx/msw/private.h>
#include <wx/evtloop.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/fenster/FensterTest.h"
#include "tests/fenster/FensterTestPlattform.h"

namespace {

// Key messages (pressed and released, with and without Alt) that this thread took from its queue,
// as the keyboard hook sees them removed; counted before the window's handlers see them, so that a
// key whose window is gone by then counts.
long gTastenEreignisse = 0;
HHOOK gNachrichtenHaken = nullptr;
HHOOK gCbtHaken = nullptr;

LRESULT CALLBACK TasteGeholt(int code, WPARAM taste, LPARAM daten) {
  if (code == HC_ACTION) ++gTastenEreignisse;
  return CallNextHookEx(gNachrichtenHaken, code, taste, daten);
}

// A character without a key on the test keyboard (Ä, Ö, Ü on the American one) goes in as the
// character itself. With Alt held, Wine spoils the character that such an input makes: it adds the
// Alt flag of the key's state to it (0x2000). And its dialog manager finds a button's or a label's
// letter by comparing capitals in ASCII only, so "ö" would never meet the "Ö" of "&Öffnen" as it
// does on Windows. The character is put right, in capitals, before the window sees it.
wchar_t gZeichenMitAlt = 0;
HHOOK gZeichenHaken = nullptr;

LRESULT CALLBACK ZeichenGeholt(int code, WPARAM entfernt, LPARAM daten) {
  auto* n = reinterpret_cast<MSG*>(daten);
  if (code == HC_ACTION && entfernt == PM_REMOVE && gZeichenMitAlt && n->message == WM_SYSCHAR &&
      n->wParam == (static_cast<WPARAM>(gZeichenMitAlt) | KF_ALTDOWN)) {
    wchar_t zeichen[2] = {gZeichenMitAlt, 0};
    CharUpperW(zeichen);
    n->wParam = zeichen[0];
  }
  return CallNextHookEx(gZeichenHaken, code, entfernt, daten);
}

std::wstring Klasse(HWND h) {
  wchar_t puffer[64] = {};
  GetClassNameW(h, puffer, 64);
  return puffer;
}

// A dialog of the system that is not a window of wx (a message box, a common dialog called
// directly) is about to become active: the test fails and the dialog is ended, whatever buttons it
// has (a message box with Yes and No only would not take a Cancel).
LRESULT CALLBACK FensterWechsel(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const HWND h = reinterpret_cast<HWND>(wparam);
    if (Klasse(h) == L"#32770" && !wxFindWinFromHandle(h)) {
      wchar_t titel[256] = {};
      GetWindowTextW(h, titel, 256);
      ADD_FAILURE() << "The test reached a dialog of the system \"" << wxString(titel).utf8_str()
                    << "\"; window tests answer it through PlattformDialogErsatzSetzen or a seam of the window";
      EndDialog(h, IDCANCEL);
    }
  }
  return CallNextHookEx(gCbtHaken, code, wparam, lparam);
}

// wx's own checks show a message box on Windows; here they fail the running test instead.
void PruefungFehlgeschlagen(const wxString& datei, int zeile, const wxString& funktion, const wxString& bedingung,
                            const wxString& text) {
  ADD_FAILURE() << "wxWidgets' check failed at " << datei.utf8_str() << ":" << zeile << " in " << funktion.utf8_str()
                << ": " << bedingung.utf8_str() << (text.empty() ? "" : " (" + text.utf8_string() + ")");
}

// A menu of the system runs a loop of its own that holds the thread until the menu closes; a test
// that opens a menu by key must still go on to choose from it. So the test runs on the thread's own
// fiber and hands each round of event handling to a fiber of its own; while that fiber sits in a
// menu's loop, a timer of the loop gives control back to the test after each turn.
LPVOID gTestFaser = nullptr;
LPVOID gRundenFaser = nullptr;
void (*gRunde)() = nullptr;
bool gTestWartet = false;   // the test handed a round over and waits for its end
int gSchritteLaufen = 0;    // harness steps that run on the round's fiber (they wait for their menus)

void CALLBACK Runden(void*) {
  for (;;) {
    gRunde();
    SwitchToFiber(gTestFaser);
  }
}

bool ImMenue() {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetCurrentThreadId(), &info) && (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE));
}

void CALLBACK Herzschlag(HWND, UINT, UINT_PTR, DWORD) {
  if (gRundenFaser && GetCurrentFiber() == gRundenFaser && gTestWartet && gSchritteLaufen == 0 && ImMenue())
    SwitchToFiber(gTestFaser);
}

struct TWiederholung {
  std::function<bool()> Schritt;
  bool Laeuft = false;
};
std::map<UINT_PTR, std::shared_ptr<TWiederholung>> gWiederholungen;

void CALLBACK WiederholungFaellig(HWND, UINT, UINT_PTR id, DWORD) {
  const auto it = gWiederholungen.find(id);
  if (it == gWiederholungen.end()) return;
  const std::shared_ptr<TWiederholung> w = it->second;
  // The step may run a modal loop of its own, which serves this timer again.
  if (w->Laeuft) return;
  w->Laeuft = true;
  ++gSchritteLaufen;
  const bool fertig = w->Schritt();
  --gSchritteLaufen;
  w->Laeuft = false;
  if (fertig) {
    KillTimer(nullptr, id);
    gWiederholungen.erase(id);
  }
}

// The virtual key of a wx key code, and whether it is one of the extended keys (the block between
// the letters and the number pad); 0 for a character.
struct TVirtuelleTaste {
  WORD Vk = 0;
  bool Erweitert = false;
};

TVirtuelleTaste SonderTaste(int code) {
  switch (code) {
    case WXK_BACK: return {VK_BACK};
    case WXK_TAB: return {VK_TAB};
    case WXK_RETURN: return {VK_RETURN};
    case WXK_ESCAPE: return {VK_ESCAPE};
    case WXK_SPACE: return {VK_SPACE};
    case WXK_DELETE: return {VK_DELETE, true};
    case WXK_INSERT: return {VK_INSERT, true};
    case WXK_HOME: return {VK_HOME, true};
    case WXK_END: return {VK_END, true};
    case WXK_PAGEUP: return {VK_PRIOR, true};
    case WXK_PAGEDOWN: return {VK_NEXT, true};
    case WXK_LEFT: return {VK_LEFT, true};
    case WXK_RIGHT: return {VK_RIGHT, true};
    case WXK_UP: return {VK_UP, true};
    case WXK_DOWN: return {VK_DOWN, true};
    case WXK_CONTROL: return {VK_CONTROL};
    case WXK_ALT: return {VK_MENU};
    case WXK_SHIFT: return {VK_SHIFT};
    case WXK_MENU:
    case WXK_WINDOWS_MENU: return {VK_APPS, true};
    case WXK_NUMPAD_ENTER: return {VK_RETURN, true};
    default: break;
  }
  if (code >= WXK_F1 && code <= WXK_F24) return {static_cast<WORD>(VK_F1 + (code - WXK_F1))};
  return {};
}

INPUT TastenEingabe(WORD vk, bool gedrueckt, bool erweitert) {
  INPUT e = {};
  e.type = INPUT_KEYBOARD;
  e.ki.wVk = vk;
  e.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  e.ki.dwFlags = (gedrueckt ? 0 : KEYEVENTF_KEYUP) | (erweitert ? KEYEVENTF_EXTENDEDKEY : 0);
  return e;
}

// Sends the events as one input and waits until this thread has taken all of them from its queue,
// then handles what they caused. A key that goes elsewhere (no window of the test is in the
// foreground) fails the test; the release of a key that closed its window may go nowhere.
void Senden(std::vector<INPUT> ereignisse, const std::string& taste) {
  wxWeakRef<wxTopLevelWindow> fenster = fenstertest::AktivesFenster();
  const long ziel = gTastenEreignisse + static_cast<long>(ereignisse.size());
  const UINT gesendet = SendInput(static_cast<UINT>(ereignisse.size()), ereignisse.data(), sizeof(INPUT));
  static const bool protokoll = std::getenv("OV_FENSTERTEST_PROTOKOLL") != nullptr;
  if (protokoll)
    std::fprintf(stderr, "key %s: %zu events (%u sent), %ld -> %ld\n", taste.c_str(), ereignisse.size(), gesendet,
                 ziel - static_cast<long>(ereignisse.size()), ziel);
  // Wine drops a key message when it is taken from the queue with no window of the thread holding
  // the focus: a key whose window closed on its press is not waited for once no key is queued.
  const bool angekommen = fenstertest::WartenBis(
      [ziel, fenster] {
        return gTastenEreignisse >= ziel ||
               ((!fenster || !fenster->IsShown()) && !(HIWORD(GetQueueStatus(QS_KEY)) & QS_KEY));
      },
      5000);
  if (!angekommen && fenster && fenster->IsShown())
    ADD_FAILURE() << "Key " << taste << " did not reach the test's windows within 5 s ("
                  << fenstertest::FensterBeschreibung().utf8_str() << ")";
  fenstertest::Warten(0);
}

}  // namespace

namespace fenstertest::plattform {

bool Starten() {
  // A crash ends the program with the fault, instead of a box that waits for a click.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  return true;
}

void Beenden() {}

void NachWxStart() {
  // The tests run outside any event loop. wx on Windows hands the system's messages to the windows
  // only through an active loop (a yield dispatches through it); GTK needs none. One that never runs
  // is made the active one, so that a yield takes keys and timers from the queue.
  static wxGUIEventLoop schleife;
  wxEventLoopBase::SetActive(&schleife);
  gNachrichtenHaken = SetWindowsHookExW(WH_KEYBOARD, TasteGeholt, nullptr, GetCurrentThreadId());
  gTestFaser = ConvertThreadToFiber(nullptr);
  if (gTestFaser) gRundenFaser = CreateFiberEx(64 * 1024, 16 * 1024 * 1024, 0, Runden, nullptr);
  if (gRundenFaser) SetTimer(nullptr, 0, 10, Herzschlag);
  wxSetAssertHandler(PruefungFehlgeschlagen);
}

void UmgebungSetzen(const char* name, const std::string& wert) {
  _putenv_s(name, wert.c_str());
  SetEnvironmentVariableW(wxString(name).wc_str(), wxString::FromUTF8(wert).wc_str());
}

std::string EigenenOrdnerAnlegen() {
  std::error_code ec;
  const std::filesystem::path basis = std::filesystem::temp_directory_path(ec);
  if (ec) return {};
  for (int versuch = 0; versuch < 100; ++versuch) {
    const auto jetzt = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path pfad =
        basis / ("ov-fenstertest-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(jetzt % 1000000));
    if (std::filesystem::create_directory(pfad, ec)) return pfad.string();
  }
  return {};
}

void StapelDesTestsAusgeben() {
  std::fprintf(stderr, "(the stack of the test thread is not printed on Windows; OV_FENSTERTEST_PROTOKOLL=1 lists its keys)\n");
}

void Wiederholen(std::function<bool()> schritt) {
  const UINT_PTR id = SetTimer(nullptr, 0, 5, WiederholungFaellig);
  if (id == 0) {
    ADD_FAILURE() << "No timer for the harness";
    return;
  }
  gWiederholungen[id] = std::make_shared<TWiederholung>(TWiederholung{std::move(schritt)});
}

bool MenueOffen() { return ImMenue(); }

// Without it, the release of F10 after Shift+F10 would reach a window and open a menu bar.
void MenueErsatzNimmtTasten() {
  MSG n;
  for (const UINT art : {WM_SYSKEYUP, WM_KEYUP})
    while (PeekMessageW(&n, nullptr, art, art, PM_REMOVE | PM_NOYIELD)) {
    }
}

void Verarbeiten(void (*runde)()) {
  if (!gRundenFaser || GetCurrentFiber() != gTestFaser) {
    runde();
    return;
  }
  gRunde = runde;
  gTestWartet = true;
  SwitchToFiber(gRundenFaser);
  gTestWartet = false;
}

// Wine takes the state of Alt, Ctrl and Shift from the X server whenever a window of the test gets
// the X focus (a dialog that opens, a window the harness activates), and the X server never saw
// the keys sent here: a modifier held across that moment counts as released. So a key goes out in
// one input together with its modifiers, pressed before it and released after it.
std::vector<WORD> gModifikatorenGedrueckt;  // held for the next key
std::vector<WORD> gModifikatorenGesendet;   // already released with the last key

// The held modifiers went out with their key. A key typed into a dialog that this key opened goes
// out before this key's own releases are asked for, so they are kept until then.
void ModifikatorenLoslassen() {
  gModifikatorenGesendet.insert(gModifikatorenGesendet.end(), gModifikatorenGedrueckt.begin(),
                                gModifikatorenGedrueckt.end());
  gModifikatorenGedrueckt.clear();
}

void ModifikatorSenden(int maske, bool gedrueckt, const std::string& name) {
  const WORD vk = maske == wxMOD_CONTROL ? VK_CONTROL : maske == wxMOD_ALT ? VK_MENU : VK_SHIFT;
  if (gedrueckt) {
    gModifikatorenGedrueckt.push_back(vk);
    return;
  }
  const auto it = std::find(gModifikatorenGesendet.begin(), gModifikatorenGesendet.end(), vk);
  if (it != gModifikatorenGesendet.end()) {
    gModifikatorenGesendet.erase(it);
    return;
  }
  Senden({TastenEingabe(vk, false, false)}, name);
}

void ZeichenSenden(int code, const std::string& taste) {
  TVirtuelleTaste t = SonderTaste(code);
  bool umschalt = false;
  if (t.Vk == 0 && code > 0 && code <= 0xFF) {
    const SHORT v = VkKeyScanW(static_cast<wchar_t>(code));
    // Only a key of the keyboard's plain or shifted level; anything else goes in as the character.
    if (v != -1 && (HIBYTE(v) & ~1) == 0) {
      t.Vk = LOBYTE(v);
      umschalt = HIBYTE(v) & 1;
    }
  }
  std::vector<INPUT> ereignisse;
  for (const WORD vk : gModifikatorenGedrueckt) ereignisse.push_back(TastenEingabe(vk, true, false));
  if (t.Vk == 0) {
    if (code <= 0 || code > 0xFFFF) {
      ADD_FAILURE() << "Key " << taste << " has no key on the test keyboard";
      ModifikatorenLoslassen();
      return;
    }
    gZeichenMitAlt = std::find(gModifikatorenGedrueckt.begin(), gModifikatorenGedrueckt.end(), VK_MENU) !=
                             gModifikatorenGedrueckt.end()
                         ? static_cast<wchar_t>(code)
                         : 0;
    // Hooks run newest first: the character is put right before the program's own hooks see it.
    if (gZeichenMitAlt) {
      if (gZeichenHaken) UnhookWindowsHookEx(gZeichenHaken);
      gZeichenHaken = SetWindowsHookExW(WH_GETMESSAGE, ZeichenGeholt, nullptr, GetCurrentThreadId());
    }
    for (const bool gedrueckt : {true, false}) {
      INPUT e = {};
      e.type = INPUT_KEYBOARD;
      e.ki.wScan = static_cast<WORD>(code);
      e.ki.dwFlags = KEYEVENTF_UNICODE | (gedrueckt ? 0 : KEYEVENTF_KEYUP);
      ereignisse.push_back(e);
    }
  } else {
    if (umschalt) ereignisse.push_back(TastenEingabe(VK_SHIFT, true, false));
    ereignisse.push_back(TastenEingabe(t.Vk, true, t.Erweitert));
    ereignisse.push_back(TastenEingabe(t.Vk, false, t.Erweitert));
    if (umschalt) ereignisse.push_back(TastenEingabe(VK_SHIFT, false, false));
  }
  for (auto it = gModifikatorenGedrueckt.rbegin(); it != gModifikatorenGedrueckt.rend(); ++it)
    ereignisse.push_back(TastenEingabe(*it, false, false));
  ModifikatorenLoslassen();
  Senden(std::move(ereignisse), taste);
}

void FokusGeben(wxTopLevelWindow* w) {
  const HWND h = w->GetHWND();
  SetForegroundWindow(h);
  SetActiveWindow(h);
}

void MeldungenMelden(const char*) {}

void FremdeDialogeUeberwachen() { gCbtHaken = SetWindowsHookExW(WH_CBT, FensterWechsel, nullptr, GetCurrentThreadId()); }

}  // namespace fenstertest::plattform
