// GoogleTest main for window tests: brings the display the tests draw on (FensterTestPlattform.h),
// gives the tests a home of their own, initialises wxWidgets, and runs the tests on the GUI thread.
// A watchdog ends a test that runs past its limit; the platform's own dialogs and programs are
// replaced so that none can wait for keys that never come.
#include <gtest/gtest.h>
#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/weakref.h>
#include <wx/wx.h>

#include <algorithm>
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
#include "tests/fenster/FensterTestPlattform.h"

namespace plattform = fenstertest::plattform;

namespace {

using Uhr = std::chrono::steady_clock;

std::string gHeim;  // the tests' own home; removed at the end

// Everything the tests and the toolkit write (settings, recently used files, caches, the program's
// temporary and runtime folders) goes below one temporary folder of their own.
bool HeimEinrichten() {
  namespace fs = std::filesystem;
  gHeim = plattform::EigenenOrdnerAnlegen();
  if (gHeim.empty()) return false;
  const std::pair<const char*, const char*> ordner[] = {
      {"HOME", "heim"},          {"XDG_CONFIG_HOME", "heim/.config"}, {"XDG_DATA_HOME", "heim/.local/share"},
      {"XDG_CACHE_HOME", "heim/.cache"}, {"XDG_STATE_HOME", "heim/.local/state"}, {"XDG_RUNTIME_DIR", "lauf"},
      {"TMPDIR", "tmp"},         {"APPDATA", "heim/.config"}, {"LOCALAPPDATA", "heim/.local/share"},
      {"TEMP", "tmp"},           {"TMP", "tmp"}};
  for (const auto& [variable, unter] : ordner) {
    const fs::path pfad = fs::path(gHeim) / fs::path(unter).make_preferred();
    std::error_code ec;
    fs::create_directories(pfad, ec);
    fs::permissions(pfad, fs::perms::owner_all, ec);
    plattform::UmgebungSetzen(variable, pfad.string());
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

int GrenzeSekunden() {
  const char* wert = std::getenv("OV_FENSTERTEST_GRENZE_S");
  const int s = wert ? std::atoi(wert) : 0;
  return s > 0 ? s : 120;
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
    plattform::StapelDesTestsAusgeben();
    std::fprintf(stderr, "[  FAILED  ] %s (watchdog)\n", gLaufenderTest.c_str());
    std::fflush(stderr);
    plattform::Beenden();
    HeimEntfernen();
    std::_Exit(1);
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

class TDialogHaken : public wxModalDialogHook {
 public:
  std::deque<std::function<void(wxDialog*)>> Aktionen;
  std::vector<wxDialog*> Offen;  // open modal dialogs, innermost last
  int Geoeffnet = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    if (const char* art = PlattformDialogArt(dialog)) {
      const auto* meldung = dynamic_cast<wxMessageDialogBase*>(dialog);
      ADD_FAILURE() << "The test reached the platform's " << art << " \"" << dialog->GetTitle().utf8_str() << "\""
                    << (meldung ? " saying \"" + meldung->GetMessage().utf8_string() + "\"" : std::string())
                    << "; window tests answer it through PlattformDialogErsatzSetzen or a seam of the window";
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
      wxWeakRef<wxDialog> ziel = dialog;
      auto aktion = std::make_shared<std::function<void(wxDialog*)>>(std::move(Aktionen.front()));
      Aktionen.pop_front();
      plattform::Wiederholen([ziel, aktion] {
        if (ziel && !(ziel->IsModal() && ziel->IsShown())) return false;
        if (!ziel) {
          ADD_FAILURE() << "A dialog was gone before the test could act on it";
          return true;
        }
        wxDialog* d = ziel;
        fenstertest::Aktivieren(d);
        (*aktion)(d);
        return true;
      });
    }
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override {
    const auto it = std::find(Offen.rbegin(), Offen.rend(), dialog);
    if (it != Offen.rend()) Offen.erase(std::next(it).base());
  }
};

TDialogHaken* gHaken = nullptr;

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
    plattform::MeldungenMelden("before the test began (after the previous test, or while the toolkit started)");
    PlattformErsatzVorgeben();
    if (gHaken) gHaken->Aktionen.clear();
    std::lock_guard<std::mutex> sperre(gLaufMutex);
    gLaufenderTest = std::string(info.test_suite_name()) + "." + info.name();
    gTestStart = Uhr::now();
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    plattform::MeldungenMelden("while the test ran");
    if (gHaken && !gHaken->Aktionen.empty()) {
      ADD_FAILURE() << gHaken->Aktionen.size() << " expected dialog(s) never opened";
      gHaken->Aktionen.clear();
    }
    std::lock_guard<std::mutex> sperre(gLaufMutex);
    gLaufenderTest.clear();
  }
};

// ---- Keys ----------------------------------------------------------------------------------------

std::string TastenName(int code, int modifiers = wxMOD_NONE) {
  std::string name;
  if (modifiers & wxMOD_CONTROL) name += "Ctrl+";
  if (modifiers & wxMOD_ALT) name += "Alt+";
  if (modifiers & wxMOD_SHIFT) name += "Shift+";
  if (code > ' ' && code <= 0xFF && code != WXK_DELETE) return name + wxString(wxUniChar(code)).utf8_string();
  const wxString roh = wxAcceleratorEntry(wxACCEL_NORMAL, code).ToRawString();
  return name + (roh.empty() ? "#" + std::to_string(code) : roh.utf8_string());
}

// Before a key goes out: the window that should get it is shown and active and a control of it has
// the focus. While a modal dialog runs, that is the innermost one (other windows are disabled).
void ZielBereit(const std::string& taste) {
  if (plattform::MenueOffen()) return;
  wxDialog* modal = nullptr;
  for (auto it = gHaken->Offen.rbegin(); it != gHaken->Offen.rend() && !modal; ++it)
    if ((*it)->IsShown()) modal = *it;
  auto bereit = [] {
    wxTopLevelWindow* tlw = fenstertest::AktivesFenster();
    return tlw && tlw->IsShown() && tlw->IsActive() && tlw->IsEnabled();
  };
  if (modal && !bereit()) fenstertest::Aktivieren(modal);
  if (!fenstertest::WartenBis(bereit, 5000))
    ADD_FAILURE() << "Key " << taste << " cannot be sent: no window of the test is active ("
                  << fenstertest::FensterBeschreibung().utf8_str() << ")";
}

}  // namespace

namespace fenstertest {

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

wxTopLevelWindow* AktivesFenster() {
  if (wxWindow* f = wxWindow::FindFocus()) return wxDynamicCast(wxGetTopLevelParent(f), wxTopLevelWindow);
  for (wxWindow* w : wxTopLevelWindows) {
    auto* tlw = wxDynamicCast(w, wxTopLevelWindow);
    if (tlw && tlw->IsShown() && tlw->IsActive()) return tlw;
  }
  return nullptr;
}

void EinmalVerarbeitenJetzt() {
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

void EinmalVerarbeiten() { plattform::Verarbeiten(EinmalVerarbeitenJetzt); }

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
  const int mods[] = {wxMOD_CONTROL, wxMOD_ALT, wxMOD_SHIFT};
  for (const int maske : mods)
    if (modifiers & maske) plattform::ModifikatorSenden(maske, true, name);
  plattform::ZeichenSenden(code, name);
  for (auto it = std::rbegin(mods); it != std::rend(mods); ++it)
    if (modifiers & *it) plattform::ModifikatorSenden(*it, false, name);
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
    plattform::ZeichenSenden(code, name);
  }
}

bool Fokussieren(wxWindow* w) {
  w->SetFocus();
  return WartenBis([w] { return wxWindow::FindFocus() == w; }, 3000);
}

bool Aktivieren(wxTopLevelWindow* w) {
  // There is no window manager: the window is given the input focus by the harness itself.
  if (!WartenBis([w] { return w->IsShownOnScreen(); }, 5000)) {
    ADD_FAILURE() << "Window \"" << w->GetTitle().utf8_str() << "\" was not shown on screen within 5 s";
    return false;
  }
  for (int versuch = 0; versuch < 3; ++versuch) {
    plattform::FokusGeben(w);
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

void MenueErsatzNimmtTasten() { plattform::MenueErsatzNimmtTasten(); }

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
  if (!plattform::Starten()) return 1;
  // Tests must not read or write the user's own settings and files.
  if (!HeimEinrichten()) {
    std::fprintf(stderr, "The tests' own home folder could not be made\n");
    plattform::Beenden();
    return 1;
  }
  std::thread wachhund(Wachhund);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TLaufBeobachter);

  int ergebnis = 1;
  wxApp::SetInstance(new TTestApp());
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv) || !wxTheApp->CallOnInit()) {
    std::fprintf(stderr, "wxWidgets could not be initialised\n");
  } else {
    plattform::NachWxStart();
    gHaken = new TDialogHaken();
    gHaken->Register();
    plattform::FremdeDialogeUeberwachen();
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
  plattform::Beenden();
  HeimEntfernen();
  return ergebnis;
}
