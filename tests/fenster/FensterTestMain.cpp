// GoogleTest main for window tests: starts an X server of its own (Xvfb) unless told to use the
// display that is set, gives the tests a home of their own, initialises wxWidgets, and runs the
// tests on the GUI thread. A watchdog ends a test that runs past its limit; the platform's own
// dialogs and programs are replaced so that none can wait for keys that never come.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>
#include <wx/wx.h>
#include <gtk/gtk.h>
#include <gdk/gdkx.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Plattform.h"
#include "foundation/ui/PlattformDialoge.h"
#include "tests/fenster/FensterTest.h"

namespace {

using Uhr = std::chrono::steady_clock;

pid_t gXvfb = 0;
std::string gHeim;  // the tests' own home; removed at the end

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

// Everything the tests and the toolkit write (settings, GTK's recently used files, caches, the
// program's temporary and runtime folders) goes below one temporary folder of their own.
bool HeimEinrichten() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path basis = fs::temp_directory_path(ec);
  if (ec) basis = "/tmp";
  std::string vorlage = (basis / "ov-fenstertest-XXXXXX").string();
  if (!mkdtemp(vorlage.data())) return false;
  gHeim = vorlage;
  const std::pair<const char*, const char*> ordner[] = {
      {"HOME", "heim"},          {"XDG_CONFIG_HOME", "heim/.config"}, {"XDG_DATA_HOME", "heim/.local/share"},
      {"XDG_CACHE_HOME", "heim/.cache"}, {"XDG_STATE_HOME", "heim/.local/state"}, {"XDG_RUNTIME_DIR", "lauf"},
      {"TMPDIR", "tmp"},         {"APPDATA", "heim/.config"}};
  for (const auto& [variable, unter] : ordner) {
    const fs::path pfad = fs::path(gHeim) / unter;
    fs::create_directories(pfad, ec);
    chmod(pfad.c_str(), 0700);
    setenv(variable, pfad.c_str(), 1);
  }
  return true;
}

void HeimEntfernen() {
  if (gHeim.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(gHeim, ec);
  gHeim.clear();
}

// ---- The test that runs, and the watchdog --------------------------------------------------------

std::mutex gLaufMutex;
std::condition_variable gLaufSignal;
std::string gLaufenderTest;  // empty between tests
Uhr::time_point gTestStart;
bool gFertig = false;
pthread_t gHauptThread;

int GrenzeSekunden() {
  const char* wert = std::getenv("OV_FENSTERTEST_GRENZE_S");
  const int s = wert ? std::atoi(wert) : 0;
  return s > 0 ? s : 120;
}

void StapelAusgeben(int) {
  static const char kopf[] = "Stack of the test thread:\n";
  ssize_t r = write(STDERR_FILENO, kopf, sizeof kopf - 1);
  (void)r;
  void* rahmen[64];
  const int n = backtrace(rahmen, 64);
  backtrace_symbols_fd(rahmen, n, STDERR_FILENO);
}

// Ends the program with a failure that names the test when one runs past the limit, so that a test
// waiting for something that never comes costs its limit, not the whole run.
void Wachhund() {
  const auto grenze = std::chrono::seconds(GrenzeSekunden());
  std::unique_lock<std::mutex> sperre(gLaufMutex);
  while (!gFertig) {
    gLaufSignal.wait_for(sperre, std::chrono::milliseconds(500));
    if (gFertig || gLaufenderTest.empty() || Uhr::now() - gTestStart < grenze) continue;
    std::fprintf(stderr, "\n[  FAILED  ] %s: the window test ran past its limit of %d s and was ended by the watchdog\n",
                 gLaufenderTest.c_str(), GrenzeSekunden());
    std::fflush(stderr);
    pthread_kill(gHauptThread, SIGUSR2);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::fprintf(stderr, "[  FAILED  ] %s (watchdog)\n", gLaufenderTest.c_str());
    std::fflush(stderr);
    XvfbBeenden();
    HeimEntfernen();
    _exit(1);
  }
}

// ---- Modal dialogs ---------------------------------------------------------------------------------

// The platform's own dialog classes, by name, or nullptr for a dialog of the program.
const char* PlattformDialogArt(wxDialog* dialog) {
  if (dynamic_cast<wxFileDialogBase*>(dialog)) return "file chooser";
  if (dynamic_cast<wxDirDialogBase*>(dialog)) return "folder chooser";
  if (dynamic_cast<wxColourDialog*>(dialog)) return "colour picker";
  if (dynamic_cast<wxFontDialogBase*>(dialog)) return "font picker";
  if (dynamic_cast<wxMessageDialogBase*>(dialog)) return "message box";
  return nullptr;
}

struct TDialogAktion {
  wxWeakRef<wxDialog> Dialog;
  std::function<void(wxDialog*)> Aktion;
};

gboolean AktionAusfuehren(gpointer zeiger) {
  auto* a = static_cast<TDialogAktion*>(zeiger);
  if (a->Dialog && !(a->Dialog->IsModal() && a->Dialog->IsShown())) return G_SOURCE_CONTINUE;
  std::unique_ptr<TDialogAktion> aktion(a);
  if (!aktion->Dialog) {
    ADD_FAILURE() << "A dialog was gone before the test could act on it";
    return G_SOURCE_REMOVE;
  }
  wxDialog* dialog = aktion->Dialog;
  fenstertest::Aktivieren(dialog);
  aktion->Aktion(dialog);
  return G_SOURCE_REMOVE;
}

class TDialogHaken : public wxModalDialogHook {
 public:
  std::deque<std::function<void(wxDialog*)>> Aktionen;
  std::vector<wxDialog*> Offen;  // open modal dialogs, innermost last
  int Geoeffnet = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    if (const char* art = PlattformDialogArt(dialog)) {
      ADD_FAILURE() << "The test reached the platform's " << art << " \"" << dialog->GetTitle().utf8_str()
                    << "\"; window tests answer it through PlattformDialogErsatzSetzen or a seam of the window";
      return wxID_CANCEL;
    }
    ++Geoeffnet;
    Offen.push_back(dialog);
    if (std::getenv("OV_FENSTERTEST_PROTOKOLL"))
      std::fprintf(stderr, "dialog \"%s\" opens, %zu action(s) waiting\n", static_cast<const char*>(dialog->GetTitle().utf8_str()),
                   Aktionen.size());
    if (!Aktionen.empty()) {
      // Act once the dialog runs its own event loop and is shown. The action runs from a main-loop
      // source of its own: a CallAfter would wait for wx's idle processing, which does not run in a
      // dialog opened from within it (a dialog opened by an action of an outer dialog).
      auto* a = new TDialogAktion{dialog, std::move(Aktionen.front())};
      Aktionen.pop_front();
      g_timeout_add(5, AktionAusfuehren, a);
    }
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    const auto it = std::find(Offen.rbegin(), Offen.rend(), dialog);
    if (it != Offen.rend()) Offen.erase(std::next(it).base());
  }
};

TDialogHaken* gHaken = nullptr;

// ---- GTK warnings --------------------------------------------------------------------------------

// Every critical or warning the toolkit (GTK, GDK, GLib) prints while a window test runs fails that
// test: such a message means a window gave a control less than it needs, or used it wrongly. One
// printed outside a test (the previous test's windows going away) fails the next test, saying so.
std::mutex gGtkMeldungenMutex;
std::vector<std::string> gGtkMeldungen;

GLogWriterOutput GtkMeldungSchreiben(GLogLevelFlags stufe, const GLogField* felder, gsize anzahl, gpointer daten) {
  if (stufe & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
    std::string bereich, text;
    for (gsize i = 0; i < anzahl; ++i) {
      const std::string schluessel = felder[i].key;
      if (felder[i].length >= 0) continue;  // binary fields
      if (schluessel == "GLIB_DOMAIN") bereich = static_cast<const char*>(felder[i].value);
      if (schluessel == "MESSAGE") text = static_cast<const char*>(felder[i].value);
    }
    std::lock_guard<std::mutex> sperre(gGtkMeldungenMutex);
    gGtkMeldungen.push_back((bereich.empty() ? "" : bereich + ": ") + text);
  }
  return g_log_writer_default(stufe, felder, anzahl, daten);
}

void GtkMeldungenMelden(const char* wann) {
  std::vector<std::string> meldungen;
  {
    std::lock_guard<std::mutex> sperre(gGtkMeldungenMutex);
    meldungen.swap(gGtkMeldungen);
  }
  for (const std::string& m : meldungen)
    ADD_FAILURE() << "The toolkit printed a critical or warning " << wann
                  << " (a control given less than it needs, or used wrongly): " << m;
}

class TTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// Every test starts with stand-ins that fail it at once when it reaches a dialog or a program of the
// platform; a test that means to reach one sets its own stand-in.
void PlattformErsatzVorgeben() {
  TPlattformDialogErsatz ersatz;
  ersatz.Datei = [](const TDateiDialogAngaben& a, std::string&) {
    ADD_FAILURE() << "The test reached the platform's file chooser \"" << a.Titel.utf8_str()
                  << "\"; set PlattformDialogErsatzSetzen first";
    return false;
  };
  ersatz.Farbe = [](wxColour&) {
    ADD_FAILURE() << "The test reached the platform's colour picker; set PlattformDialogErsatzSetzen first";
    return false;
  };
  ersatz.Schrift = [](wxFont&) {
    ADD_FAILURE() << "The test reached the platform's font picker; set PlattformDialogErsatzSetzen first";
    return false;
  };
  PlattformDialogErsatzSetzen(std::move(ersatz));
  AussenProgrammErsatzSetzen([](const std::string& was) {
    ADD_FAILURE() << "The test reached a program of the desktop for \"" << was
                  << "\" (browser, mail program, editor); set AussenProgrammErsatzSetzen first";
    return false;
  });
}

class TLaufBeobachter : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    GtkMeldungenMelden("before the test began (after the previous test, or while the toolkit started)");
    PlattformErsatzVorgeben();
    if (gHaken) gHaken->Aktionen.clear();
    std::lock_guard<std::mutex> sperre(gLaufMutex);
    gLaufenderTest = std::string(info.test_suite_name()) + "." + info.name();
    gTestStart = Uhr::now();
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    GtkMeldungenMelden("while the test ran");
    if (gHaken && !gHaken->Aktionen.empty()) {
      ADD_FAILURE() << gHaken->Aktionen.size() << " expected dialog(s) never opened";
      gHaken->Aktionen.clear();
    }
    std::lock_guard<std::mutex> sperre(gLaufMutex);
    gLaufenderTest.clear();
  }
};

// ---- Keys ----------------------------------------------------------------------------------------

// Key events (core and XInput 2) that the X server delivered to this program; counted before the
// toolkit translates them, so that a key whose window is gone by then still counts.
std::atomic<long> gTastenEreignisse{0};
int gXiOpcode = -1;

GdkFilterReturn TastenZaehlen(GdkXEvent* roh, GdkEvent*, gpointer) {
  const auto* e = static_cast<XEvent*>(roh);
  if (e->type == KeyPress || e->type == KeyRelease) {
    ++gTastenEreignisse;
  } else if (e->type == GenericEvent && e->xcookie.extension == gXiOpcode &&
             (e->xcookie.evtype == 2 /* XI_KeyPress */ || e->xcookie.evtype == 3 /* XI_KeyRelease */)) {
    ++gTastenEreignisse;
  }
  return GDK_FILTER_CONTINUE;
}

void TastenZaehlerEinrichten() {
  Display* d = gdk_x11_display_get_xdisplay(gdk_display_get_default());
  int ereignis = 0, fehler = 0;
  if (!XQueryExtension(d, "XInputExtension", &gXiOpcode, &ereignis, &fehler)) gXiOpcode = -1;
  gdk_window_add_filter(nullptr, TastenZaehlen, nullptr);
}

Display* XAnzeige() { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

KeySym TastenSymbol(int code) {
  switch (code) {
    case WXK_BACK: return XK_BackSpace;
    case WXK_TAB: return XK_Tab;
    case WXK_RETURN: return XK_Return;
    case WXK_ESCAPE: return XK_Escape;
    case WXK_SPACE: return XK_space;
    case WXK_DELETE: return XK_Delete;
    case WXK_INSERT: return XK_Insert;
    case WXK_HOME: return XK_Home;
    case WXK_END: return XK_End;
    case WXK_PAGEUP: return XK_Prior;
    case WXK_PAGEDOWN: return XK_Next;
    case WXK_LEFT: return XK_Left;
    case WXK_RIGHT: return XK_Right;
    case WXK_UP: return XK_Up;
    case WXK_DOWN: return XK_Down;
    case WXK_CONTROL: return XK_Control_L;
    case WXK_ALT: return XK_Alt_L;
    case WXK_SHIFT: return XK_Shift_L;
    case WXK_MENU:
    case WXK_WINDOWS_MENU: return XK_Menu;
    case WXK_NUMPAD_ENTER: return XK_KP_Enter;
    default: break;
  }
  if (code >= WXK_F1 && code <= WXK_F24) return static_cast<KeySym>(XK_F1 + (code - WXK_F1));
  if ((code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF)) return static_cast<KeySym>(code);
  return NoSymbol;
}

std::string TastenName(int code, int modifiers = wxMOD_NONE) {
  std::string name;
  if (modifiers & wxMOD_CONTROL) name += "Ctrl+";
  if (modifiers & wxMOD_ALT) name += "Alt+";
  if (modifiers & wxMOD_SHIFT) name += "Shift+";
  const KeySym s = TastenSymbol(code);
  const char* x = s != NoSymbol ? XKeysymToString(s) : nullptr;
  return name + (x ? x : "#" + std::to_string(code));
}

wxString FensterBeschreibung() {
  wxString text;
  for (wxWindow* w : wxTopLevelWindows) {
    if (!w->IsShown()) continue;
    auto* tlw = wxDynamicCast(w, wxTopLevelWindow);
    if (!text.empty()) text += ", ";
    text += "\"" + w->GetLabel() + "\"" + (tlw && tlw->IsActive() ? " (active)" : "") +
            (w->IsEnabled() ? "" : " (disabled)");
  }
  wxWindow* f = wxWindow::FindFocus();
  return "shown windows: " + (text.empty() ? wxString("none") : text) + "; focus: " +
         (f ? f->GetClassInfo()->GetClassName() + wxString(" \"") + f->GetLabel() + "\"" : wxString("none"));
}

wxTopLevelWindow* AktivesFenster();

bool MenueOffen() {
  GtkWidget* griff = gtk_grab_get_current();
  return griff && GTK_IS_MENU_SHELL(griff);
}

// Before a key goes out: the window that should get it is shown and active and a control of it has
// the focus. While a modal dialog runs, that is the innermost one (other windows are disabled).
void ZielBereit(const std::string& taste) {
  if (MenueOffen()) return;
  wxDialog* modal = nullptr;
  for (auto it = gHaken->Offen.rbegin(); it != gHaken->Offen.rend() && !modal; ++it)
    if ((*it)->IsShown()) modal = *it;
  auto bereit = [] {
    wxTopLevelWindow* tlw = AktivesFenster();
    return tlw && tlw->IsShown() && tlw->IsActive() && tlw->IsEnabled();
  };
  if (modal && !bereit()) fenstertest::Aktivieren(modal);
  if (!fenstertest::WartenBis(bereit, 5000))
    ADD_FAILURE() << "Key " << taste << " cannot be sent: no window of the test is active ("
                  << FensterBeschreibung().utf8_str() << ")";
}

// The test X server's keyboard has no keys for the Latin-1 letters beyond ASCII (ä, ö, ü, ...): such
// a letter is put on a free key of the server's keyboard map first, lower and upper case, as a
// German keyboard has it. Their key symbols are their character codes.
void Latin1TasteBereitstellen(int code) {
  static std::vector<int> bereit;
  if (code < 0xC0 || code > 0xFF || code == 0xD7 || code == 0xF7) return;
  const int klein = code <= 0xDE ? code + 0x20 : code;
  if (std::find(bereit.begin(), bereit.end(), klein) != bereit.end()) return;
  Display* d = XAnzeige();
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
  // The toolkit takes up the new keyboard map.
  fenstertest::WartenBis([d, klein] { return XKeysymToKeycode(d, static_cast<KeySym>(klein)) != 0; }, 2000);
  fenstertest::Warten(100);
}

struct TXTaste {
  KeyCode Code = 0;
  bool Umschalt = false;  // the symbol sits on the key's shifted level
};

TXTaste XTasteFinden(KeySym symbol) {
  Display* d = XAnzeige();
  TXTaste t;
  t.Code = XKeysymToKeycode(d, symbol);
  if (t.Code != 0) t.Umschalt = XkbKeycodeToKeysym(d, t.Code, 0, 0) != symbol && XkbKeycodeToKeysym(d, t.Code, 0, 1) == symbol;
  return t;
}

bool TasteUnten(Display* d, KeyCode code) {
  char tasten[32];
  XQueryKeymap(d, tasten);
  return (tasten[code / 8] >> (code % 8)) & 1;
}

wxTopLevelWindow* AktivesFenster() {
  if (wxWindow* f = wxWindow::FindFocus()) return wxDynamicCast(wxGetTopLevelParent(f), wxTopLevelWindow);
  for (wxWindow* w : wxTopLevelWindows) {
    auto* tlw = wxDynamicCast(w, wxTopLevelWindow);
    if (tlw && tlw->IsShown() && tlw->IsActive()) return tlw;
  }
  return nullptr;
}

// Sends key events in order (key, pressed?) through the X test extension and waits until the X
// server has delivered all of them to this program and the toolkit has handled them. A key that
// goes elsewhere (no window of ours has the X focus) fails the test with a clear message; the
// release of a key that closed its window may go nowhere.
void Senden(std::vector<std::pair<KeyCode, bool>> ereignisse, const std::string& taste) {
  Display* d = XAnzeige();
  // A key that is not down (a test let go of it itself) gives no event when released.
  std::vector<KeyCode> gedrueckt;
  std::erase_if(ereignisse, [d, &gedrueckt](const auto& e) {
    if (e.second) gedrueckt.push_back(e.first);
    return !e.second && std::find(gedrueckt.begin(), gedrueckt.end(), e.first) == gedrueckt.end() &&
           !TasteUnten(d, e.first);
  });
  if (ereignisse.empty()) return;
  wxWeakRef<wxTopLevelWindow> fenster = AktivesFenster();
  const long ziel = gTastenEreignisse + static_cast<long>(ereignisse.size());
  for (const auto& [code, gedrueckt] : ereignisse) XTestFakeKeyEvent(d, code, gedrueckt ? True : False, CurrentTime);
  XSync(d, False);
  static const bool protokoll = std::getenv("OV_FENSTERTEST_PROTOKOLL") != nullptr;
  if (protokoll)
    std::fprintf(stderr, "key %s: %zu events, %ld -> %ld\n", taste.c_str(), ereignisse.size(),
                 ziel - static_cast<long>(ereignisse.size()), ziel);
  const bool angekommen = fenstertest::WartenBis([ziel] { return gTastenEreignisse >= ziel; }, 5000);
  if (!angekommen && fenster && fenster->IsShown())
    ADD_FAILURE() << "Key " << taste << " did not reach the test's windows within 5 s ("
                  << FensterBeschreibung().utf8_str() << ")";
  // What is queued now is handled now (the key's handlers run before the next step of the test).
  fenstertest::Warten(0);
}

void ZeichenSenden(int code, const std::string& taste) {
  Latin1TasteBereitstellen(code);
  const KeySym symbol = TastenSymbol(code);
  const TXTaste t = symbol == NoSymbol ? TXTaste{} : XTasteFinden(symbol);
  if (t.Code == 0) {
    ADD_FAILURE() << "Key " << taste << " has no key on the test keyboard";
    return;
  }
  std::vector<std::pair<KeyCode, bool>> ereignisse;
  const KeyCode umschalt = XKeysymToKeycode(XAnzeige(), XK_Shift_L);
  if (t.Umschalt) ereignisse.push_back({umschalt, true});
  ereignisse.push_back({t.Code, true});
  ereignisse.push_back({t.Code, false});
  if (t.Umschalt) ereignisse.push_back({umschalt, false});
  Senden(ereignisse, taste);
}

}  // namespace

namespace fenstertest {

void EinmalVerarbeiten() {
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
}

void Warten(int ms) {
  const auto ende = Uhr::now() + std::chrono::milliseconds(ms);
  // At least one pass, and one more after the time is up: a timer that fell due while the machine
  // was busy still runs before the test goes on.
  for (;;) {
    const bool vorbei = Uhr::now() >= ende;
    EinmalVerarbeiten();
    if (vorbei) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool WartenBis(const std::function<bool()>& bedingung, int maxMs) {
  const auto ende = Uhr::now() + std::chrono::milliseconds(maxMs);
  while (!bedingung()) {
    const bool vorbei = Uhr::now() >= ende;
    EinmalVerarbeiten();
    if (vorbei) return bedingung();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

bool Erwarten(const std::function<bool()>& bedingung, const std::string& was, int maxMs) {
  if (WartenBis(bedingung, maxMs)) return true;
  ADD_FAILURE() << "Waited " << maxMs << " ms in vain for: " << was << " (" << FensterBeschreibung().utf8_str() << ")";
  return false;
}

void Taste(int keyCode, int modifiers) {
  int code = keyCode;
  if (code >= 'A' && code <= 'Z') code = code - 'A' + 'a';
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) code += 0x20;
  const std::string name = TastenName(code, modifiers);
  ZielBereit(name);
  // Modifier keys go down one by one, each handled before the next, as a hand would press them;
  // GTK misses mnemonics when modifier and key arrive in one burst.
  const std::pair<int, KeySym> mods[] = {{wxMOD_CONTROL, XK_Control_L}, {wxMOD_ALT, XK_Alt_L}, {wxMOD_SHIFT, XK_Shift_L}};
  for (const auto& [maske, symbol] : mods)
    if (modifiers & maske) Senden({{XKeysymToKeycode(XAnzeige(), symbol), true}}, name);
  ZeichenSenden(code, name);
  for (auto it = std::rbegin(mods); it != std::rend(mods); ++it)
    if (modifiers & it->first) Senden({{XKeysymToKeycode(XAnzeige(), it->second), false}}, name);
  // A button activated by its mnemonic shows itself pressed and reports the click 250 ms later.
  if (modifiers & wxMOD_ALT) Warten(300);
}

void TasteAn(wxWindow* erwartet, int keyCode, int modifiers) {
  if (!Erwarten([erwartet] { return wxWindow::FindFocus() == erwartet; },
                "the focus on " + std::string(wxString(erwartet->GetClassInfo()->GetClassName()).utf8_str()) + " \"" +
                    std::string(erwartet->GetLabel().utf8_str()) + "\" before key " + TastenName(keyCode, modifiers)))
    return;
  Taste(keyCode, modifiers);
}

void Tippen(const std::string& text) {
  const wxString w = wxString::FromUTF8(text);
  for (wxUniChar c : w) {
    const int code = static_cast<int>(c.GetValue());
    const std::string name = code == ' ' ? "space" : "'" + std::string(wxString(c).utf8_str()) + "'";
    if (code > 0xFF) {
      ADD_FAILURE() << "Tippen: " << name << " has no key on the test keyboard";
      continue;
    }
    ZielBereit(name);
    ZeichenSenden(code, name);
  }
}

bool Fokussieren(wxWindow* w) {
  w->SetFocus();
  return WartenBis([w] { return wxWindow::FindFocus() == w; }, 3000);
}

bool Aktivieren(wxTopLevelWindow* w) {
  // There is no window manager under Xvfb: give the window the X input focus ourselves.
  if (!WartenBis([w] { return w->IsShownOnScreen(); }, 5000)) {
    ADD_FAILURE() << "Window \"" << w->GetTitle().utf8_str() << "\" was not shown on screen within 5 s";
    return false;
  }
  for (int versuch = 0; versuch < 3; ++versuch) {
    if (GdkWindow* g = gtk_widget_get_window(w->GetHandle())) gdk_window_focus(g, GDK_CURRENT_TIME);
    if (WartenBis([w] { return w->IsActive(); }, 2000)) return true;
  }
  ADD_FAILURE() << "Window \"" << w->GetTitle().utf8_str() << "\" did not become active (" << FensterBeschreibung().utf8_str()
                << ")";
  return false;
}

bool ZeigenUndAktivieren(wxTopLevelWindow* w) {
  w->Show();
  w->Raise();
  return Aktivieren(w);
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
  // Tests must not read or write the user's own settings and files.
  if (!HeimEinrichten()) {
    std::fprintf(stderr, "The tests' own home folder could not be made\n");
    XvfbBeenden();
    return 1;
  }
  setenv("NO_AT_BRIDGE", "1", 0);
  setenv("GSETTINGS_BACKEND", "memory", 0);
  // Installed before the toolkit starts: GLib takes one writer per process, set before the first message.
  g_log_set_writer_func(GtkMeldungSchreiben, nullptr, nullptr);

  gHauptThread = pthread_self();
  void* vorab[1];
  backtrace(vorab, 1);  // loads what backtrace needs now, not in the signal handler
  signal(SIGUSR2, StapelAusgeben);
  std::thread wachhund(Wachhund);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TLaufBeobachter);

  int ergebnis = 1;
  wxApp::SetInstance(new TTestApp());
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "wxWidgets could not be initialised\n");
  } else {
    TastenZaehlerEinrichten();
    gHaken = new TDialogHaken();
    gHaken->Register();
    ergebnis = RUN_ALL_TESTS();
    {
      std::lock_guard<std::mutex> sperre(gLaufMutex);
      gLaufenderTest = "(closing the windows after the tests)";
      gTestStart = Uhr::now();
    }
    gHaken->Unregister();
    delete gHaken;
    for (wxWindow* w : wxTopLevelWindows) w->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->OnExit();
    wxEntryCleanup();
  }
  {
    std::lock_guard<std::mutex> sperre(gLaufMutex);
    gFertig = true;
  }
  gLaufSignal.notify_all();
  wachhund.join();
  XvfbBeenden();
  HeimEntfernen();
  return ergebnis;
}
