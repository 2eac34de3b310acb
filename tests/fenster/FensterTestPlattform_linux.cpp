// The window-test harness on X11 and GTK: an X server of its own (Xvfb) unless told to use the
// display that is set, real key presses through the X test extension, GTK's menus and log.
#include <execinfo.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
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
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "tests/fenster/FensterTest.h"
#include "tests/fenster/FensterTestPlattform.h"

namespace {

pid_t gXvfb = 0;
pthread_t gHauptThread;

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

void StapelAusgeben(int) {
  static const char kopf[] = "Stack of the test thread:\n";
  ssize_t r = write(STDERR_FILENO, kopf, sizeof kopf - 1);
  (void)r;
  void* rahmen[64];
  const int n = backtrace(rahmen, 64);
  backtrace_symbols_fd(rahmen, n, STDERR_FILENO);
}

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
  wxWeakRef<wxTopLevelWindow> fenster = fenstertest::AktivesFenster();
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
                  << fenstertest::FensterBeschreibung().utf8_str() << ")";
  // What is queued now is handled now (the key's handlers run before the next step of the test).
  fenstertest::Warten(0);
}

struct TWiederholung {
  std::function<bool()> Schritt;
};

gboolean WiederholungAusfuehren(gpointer zeiger) {
  auto* w = static_cast<TWiederholung*>(zeiger);
  if (!w->Schritt()) return G_SOURCE_CONTINUE;
  delete w;
  return G_SOURCE_REMOVE;
}

}  // namespace

namespace fenstertest::plattform {

bool Starten() {
  const char* eigenes = std::getenv("OV_EIGENES_XVFB");
  const bool xvfb = !std::getenv("DISPLAY") || (eigenes && std::string(eigenes) == "1");
  if (xvfb && !XvfbStarten()) {
    std::fprintf(stderr, "Xvfb could not be started\n");
    return false;
  }
  setenv("NO_AT_BRIDGE", "1", 0);
  setenv("GSETTINGS_BACKEND", "memory", 0);
  // Installed before the toolkit starts: GLib takes one writer per process, set before the first message.
  g_log_set_writer_func(GtkMeldungSchreiben, nullptr, nullptr);
  gHauptThread = pthread_self();
  void* vorab[1];
  backtrace(vorab, 1);  // loads what backtrace needs now, not in the signal handler
  signal(SIGUSR2, StapelAusgeben);
  return true;
}

void Beenden() {
  if (gXvfb > 0) {
    kill(gXvfb, SIGTERM);
    int status;
    waitpid(gXvfb, &status, 0);
    gXvfb = 0;
  }
}

void NachWxStart() {
  Display* d = XAnzeige();
  int ereignis = 0, fehler = 0;
  if (!XQueryExtension(d, "XInputExtension", &gXiOpcode, &ereignis, &fehler)) gXiOpcode = -1;
  gdk_window_add_filter(nullptr, TastenZaehlen, nullptr);
}

void UmgebungSetzen(const char* name, const std::string& wert) { setenv(name, wert.c_str(), 1); }

std::string EigenenOrdnerAnlegen() {
  std::error_code ec;
  std::filesystem::path basis = std::filesystem::temp_directory_path(ec);
  if (ec) basis = "/tmp";
  std::string vorlage = (basis / "ov-fenstertest-XXXXXX").string();
  if (!mkdtemp(vorlage.data())) return {};
  return vorlage;
}

void StapelDesTestsAusgeben() {
  pthread_kill(gHauptThread, SIGUSR2);
  sleep(1);
}

void Wiederholen(std::function<bool()> schritt) {
  g_timeout_add(5, WiederholungAusfuehren, new TWiederholung{std::move(schritt)});
}

bool MenueOffen() {
  GtkWidget* griff = gtk_grab_get_current();
  return griff && GTK_IS_MENU_SHELL(griff);
}

// GTK opens the menu on the press; a release that follows reaches the dialog the choice opened harmlessly.
void MenueErsatzNimmtTasten() {}

void ModifikatorSenden(int maske, bool gedrueckt, const std::string& name) {
  const KeySym symbol = maske == wxMOD_CONTROL ? XK_Control_L : maske == wxMOD_ALT ? XK_Alt_L : XK_Shift_L;
  Senden({{XKeysymToKeycode(XAnzeige(), symbol), gedrueckt}}, name);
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

void FokusGeben(wxTopLevelWindow* w) {
  // There is no window manager under Xvfb: the window takes the X input focus itself.
  if (GdkWindow* g = gtk_widget_get_window(w->GetHandle())) gdk_window_focus(g, GDK_CURRENT_TIME);
}

void MeldungenMelden(const char* wann) {
  std::vector<std::string> meldungen;
  {
    std::lock_guard<std::mutex> sperre(gGtkMeldungenMutex);
    meldungen.swap(gGtkMeldungen);
  }
  for (const std::string& m : meldungen)
    ADD_FAILURE() << "The toolkit printed a critical or warning " << wann
                  << " (a control given less than it needs, or used wrongly): " << m;
}

// GTK's own dialogs are reached only through wx's classes, which the modal hook meets.
void FremdeDialogeUeberwachen() {}

void Verarbeiten(void (*runde)()) { runde(); }

}  // namespace fenstertest::plattform
