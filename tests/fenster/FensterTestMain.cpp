// GoogleTest main for window tests: starts an X server of its own (Xvfb) unless told to use the
// display that is set, initialises wxWidgets, and runs the tests on the GUI thread.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/evtloop.h>
#include <wx/modalhook.h>
#include <wx/uiaction.h>
#include <wx/wx.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <deque>
#include <vector>
#include <iterator>
#include <string>
#include <thread>

#include "tests/fenster/FensterTest.h"

namespace {

pid_t gXvfb = 0;

// Starts Xvfb on a free display number and sets DISPLAY.
bool XvfbStarten() {
  int rohr[2];
  if (pipe(rohr) != 0) return false;
  gXvfb = fork();
  if (gXvfb == 0) {
    close(rohr[0]);
    const std::string fd = std::to_string(rohr[1]);
    execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
          "+extension", "XTEST", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(rohr[1]);
  char puffer[32] = {0};
  ssize_t n = 0, gesamt = 0;
  while (gesamt < 31 && (n = read(rohr[0], puffer + gesamt, 31 - gesamt)) > 0) {
    gesamt += n;
    if (puffer[gesamt - 1] == '\n') break;
  }
  close(rohr[0]);
  if (gesamt <= 0) return false;
  std::string nummer(puffer, static_cast<std::size_t>(gesamt));
  while (!nummer.empty() && (nummer.back() == '\n' || nummer.back() == ' ')) nummer.pop_back();
  setenv("DISPLAY", (":" + nummer).c_str(), 1);
  return true;
}

void XvfbBeenden() {
  if (gXvfb > 0) {
    kill(gXvfb, SIGTERM);
    int status;
    waitpid(gXvfb, &status, 0);
    gXvfb = 0;
  }
}

class TTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

class TDialogHaken : public wxModalDialogHook {
 public:
  std::deque<std::function<void(wxDialog*)>> Aktionen;
  int Geoeffnet = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    ++Geoeffnet;
    if (!Aktionen.empty()) {
      auto aktion = std::move(Aktionen.front());
      Aktionen.pop_front();
      // Act once the dialog runs its own event loop and is shown.
      dialog->CallAfter([dialog, aktion] {
        fenstertest::Aktivieren(dialog);
        aktion(dialog);
      });
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

TDialogHaken* gHaken = nullptr;

}  // namespace

namespace fenstertest {

void Warten(int ms) {
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    wxTheApp->ProcessPendingEvents();
    // Pending() and Dispatch() serve only a running event loop (a modal dialog's); outside one, a
    // yield is what hands the window system's events (keys, timers) to the windows.
    const wxEventLoopBase* schleife = wxEventLoopBase::GetActive();
    if (schleife && schleife->IsRunning()) {
      while (wxTheApp->Pending()) wxTheApp->Dispatch();
    } else {
      wxTheApp->Yield(true);
    }
    wxTheApp->ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < ende);
}

bool WartenBis(const std::function<bool()>& bedingung, int maxMs) {
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!bedingung()) {
    if (std::chrono::steady_clock::now() >= ende) return bedingung();
    wxYield();
    wxTheApp->ProcessPendingEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// The simulator sends its X events (XTest) when it is destroyed; a round trip to the X server then
// makes sure they arrived before the pending events are processed.
void Simulieren(const std::function<void(wxUIActionSimulator&)>& schritt) {
  {
    wxUIActionSimulator sim;
    schritt(sim);
  }
  for (int i = 0; i < 3; ++i) {
    gdk_display_sync(gdk_display_get_default());
    Warten(10);
  }
}

// The test X server's keyboard has no keys for the Latin-1 letters beyond ASCII (ä, ö, ü, ...): such
// a letter is put on a free key of the server's keyboard map first, lower and upper case, as a
// German keyboard has it. Their key symbols are their character codes.
void Latin1TasteBereitstellen(int code) {
  static std::vector<int> bereit;
  if (code < 0xC0 || code > 0xFF || code == 0xD7 || code == 0xF7) return;
  const int klein = code <= 0xDE ? code + 0x20 : code;
  if (std::find(bereit.begin(), bereit.end(), klein) != bereit.end()) return;
  Display* d = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  if (!d) return;
  bereit.push_back(klein);
  if (XKeysymToKeycode(d, static_cast<KeySym>(klein)) != 0) return;
  int min = 0, max = 0, proTaste = 0;
  XDisplayKeycodes(d, &min, &max);
  KeySym* karte = XGetKeyboardMapping(d, static_cast<KeyCode>(min), max - min + 1, &proTaste);
  if (!karte) return;
  for (int kc = max; kc >= min; --kc) {
    bool frei = true;
    for (int i = 0; i < proTaste; ++i) frei = frei && karte[(kc - min) * proTaste + i] == NoSymbol;
    if (!frei) continue;
    KeySym zeichen[2] = {static_cast<KeySym>(klein), static_cast<KeySym>(klein == 0xFF ? klein : klein - 0x20)};
    XChangeKeyboardMapping(d, kc, 2, zeichen, 1);
    XSync(d, False);
    break;
  }
  XFree(karte);
  Warten(100);  // the toolkit takes up the new keyboard map
}

void Taste(int keyCode, int modifiers) {
  // Modifier keys go down one by one with a round trip in between, as a hand would press them;
  // GTK misses mnemonics when modifier and key arrive in one burst.
  const std::pair<int, int> mods[] = {{wxMOD_CONTROL, WXK_CONTROL}, {wxMOD_ALT, WXK_ALT}, {wxMOD_SHIFT, WXK_SHIFT}};
  for (const auto& [maske, taste] : mods)
    if (modifiers & maske) {
      Simulieren([taste = taste](wxUIActionSimulator& s) { s.KeyDown(taste); });
    }
  int code = keyCode;
  if (code >= 'A' && code <= 'Z') code = code - 'A' + 'a';
  Latin1TasteBereitstellen(code);
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) code += 0x20;
  Simulieren([code](wxUIActionSimulator& s) { s.Char(code); });
  for (auto it = std::rbegin(mods); it != std::rend(mods); ++it)
    if (modifiers & it->first) Simulieren([taste = it->second](wxUIActionSimulator& s) { s.KeyUp(taste); });
  // A button activated by its mnemonic shows itself pressed and reports the click 250 ms later.
  if (modifiers & wxMOD_ALT) Warten(300);
}

void Tippen(const std::string& text) {
  Simulieren([&text](wxUIActionSimulator& s) { s.Text(text.c_str()); });
}

bool Fokussieren(wxWindow* w) {
  w->SetFocus();
  return WartenBis([w] { return wxWindow::FindFocus() == w; }, 2000);
}

void Aktivieren(wxTopLevelWindow* w) {
  // There is no window manager under Xvfb: give the window the X input focus ourselves.
  WartenBis([w] { return w->IsShownOnScreen(); }, 3000);
  if (GdkWindow* g = gtk_widget_get_window(w->GetHandle())) gdk_window_focus(g, GDK_CURRENT_TIME);
  WartenBis([w] { return w->IsActive(); }, 2000);
}

void ZeigenUndAktivieren(wxTopLevelWindow* w) {
  w->Show();
  w->Raise();
  Aktivieren(w);
}

void BeimNaechstenDialog(std::function<void(wxDialog*)> aktion) { gHaken->Aktionen.push_back(std::move(aktion)); }

int ModalDialogeGeoeffnet() { return gHaken->Geoeffnet; }

wxWindow* KindMitLabel(wxWindow* eltern, const wxString& text) {
  for (wxWindow* k : eltern->GetChildren()) {
    if (k->GetLabel() == text || k->GetName() == text) return k;
    if (wxWindow* t = KindMitLabel(k, text)) return t;
  }
  return nullptr;
}

}  // namespace fenstertest

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* eigenes = std::getenv("OV_EIGENES_XVFB");
  const bool xvfb = !std::getenv("DISPLAY") || (eigenes && std::string(eigenes) == "1");
  if (xvfb && !XvfbStarten()) {
    std::fprintf(stderr, "Xvfb could not be started\n");
    return 1;
  }
  // Tests must not read or write the user's own settings.
  char vorlage[] = "/tmp/ov-fenstertest-XXXXXX";
  if (const char* heim = mkdtemp(vorlage)) {
    setenv("APPDATA", heim, 1);
    setenv("XDG_CONFIG_HOME", heim, 1);
  }
  setenv("NO_AT_BRIDGE", "1", 0);
  wxApp::SetInstance(new TTestApp());
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "wxWidgets could not be initialised\n");
    XvfbBeenden();
    return 1;
  }
  gHaken = new TDialogHaken();
  gHaken->Register();
  const int ergebnis = RUN_ALL_TESTS();
  gHaken->Unregister();
  delete gHaken;
  for (wxWindow* w : wxTopLevelWindows) w->Destroy();
  wxTheApp->ProcessPendingEvents();
  wxTheApp->OnExit();
  wxEntryCleanup();
  XvfbBeenden();
  return ergebnis;
}
