// The Windows side of the platform services, run under Wine: atomic replace, starting a program,
// the registry, the hand-off to a running instance through window messages, name comparison and
// screen-reader detection with no screen reader running.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/BasisUtils.h"
#include "foundation/InstanzKanal.h"
#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/TolkC.h"
#include "tests/fakes/TempOrdner.h"

namespace fs = std::filesystem;

namespace {
std::string Utf8(const fs::path& p) {
  const std::u8string u = p.u8string();
  return std::string(u.begin(), u.end());
}
}  // namespace

TEST(PlattformWindows, SicheresSchreibenErsetztGanzOderGarNicht) {
  TTempOrdner tmp;
  const std::string ziel = Utf8(tmp.Pfad() / "Turnier \xC3\x84rger.tur");
  std::string fehler;
  ASSERT_TRUE(DateiSicherSchreiben(ziel, "alt", fehler)) << fehler;
  ASSERT_TRUE(DateiSicherSchreiben(ziel, std::string("neu\r\n\0x", 7), fehler)) << fehler;
  std::string gelesen;
  ASSERT_TRUE(DateiLesen(ziel, gelesen, fehler)) << fehler;
  EXPECT_EQ(gelesen, std::string("neu\r\n\0x", 7));
  // Nothing but the target is left in the folder.
  int dateien = 0;
  for (const auto& e : fs::directory_iterator(tmp.Pfad())) dateien += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(dateien, 1);

  // A target in a folder that does not exist: refused with a reason, nothing written.
  const std::string fehlt = Utf8(tmp.Pfad() / "fehlt" / "a.tur");
  fehler.clear();
  EXPECT_FALSE(DateiSicherSchreiben(fehlt, "x", fehler));
  EXPECT_FALSE(fehler.empty());

  // The replace step on its own: the old target gives way to the finished file in one step.
  const std::string temp = Utf8(tmp.Pfad() / "neu.tmp");
  tmp.Schreiben("neu.tmp", "ersetzt");
  ASSERT_TRUE(DateiErsetzen(temp, ziel, fehler)) << fehler;
  ASSERT_TRUE(DateiLesen(ziel, gelesen, fehler));
  EXPECT_EQ(gelesen, "ersetzt");
  EXPECT_FALSE(fs::exists(tmp.Pfad() / "neu.tmp"));
  // A missing temporary file leaves the target as it was.
  EXPECT_FALSE(DateiErsetzen(temp, ziel, fehler));
  ASSERT_TRUE(DateiLesen(ziel, gelesen, fehler));
  EXPECT_EQ(gelesen, "ersetzt");
}

TEST(PlattformWindows, ProgrammStartenUndWarten) {
  char system[MAX_PATH] = {0};
  GetSystemDirectoryA(system, MAX_PATH);
  const std::string cmd = std::string(system) + "\\cmd.exe";
  int ergebnis = -1;
  // A program that ends with another code than 0 counts as failed; its code is passed on.
  EXPECT_FALSE(StartProgramAndWait("", ergebnis, cmd, {"/c", "exit 7"}, "", true, 30000));
  EXPECT_EQ(ergebnis, 7);
  ASSERT_TRUE(StartProgramAndWait("", ergebnis, cmd, {"/c", "exit 0"}, "", true, 30000));
  EXPECT_EQ(ergebnis, 0);
  // A program that does not exist is reported, never looked up elsewhere.
  EXPECT_FALSE(StartProgramAndWait("", ergebnis, std::string(system) + "\\gibt-es-nicht.exe", {}, "", true, 1000));
}

TEST(PlattformWindows, OrdnerUndProgrammPfad) {
  EXPECT_EQ(PfadTrenner(), '\\');
  EXPECT_EQ(MitTrenner("C:\\a"), "C:\\a\\");
  EXPECT_FALSE(ProgrammPfad().empty());
  EXPECT_TRUE(fs::exists(fs::u8path(ProgrammPfad())));
  EXPECT_EQ(ProgrammOrdner().back(), '\\');
  const std::string temp = GetTempDirectory();
  ASSERT_FALSE(temp.empty());
  EXPECT_TRUE(fs::is_directory(fs::u8path(temp)));
  EXPECT_TRUE(IsWindows64Bit());
}

TEST(PlattformWindows, RegistryLesenUndSchreiben) {
  const std::string schluessel = "Software\\OrdvaneTest\\" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(RegistryZahlSchreiben(TRegistryWurzel::CurrentUser, schluessel, "Zahl", 4711));
  ASSERT_TRUE(RegistryTextSchreiben(TRegistryWurzel::CurrentUser, schluessel, "Text", "Gr\xC3\xBC\xC3\x9F" "e"));
  uint32_t zahl = 0;
  std::string text;
  EXPECT_TRUE(RegistryZahlLesen(TRegistryWurzel::CurrentUser, schluessel, "Zahl", zahl));
  EXPECT_EQ(zahl, 4711u);
  EXPECT_TRUE(RegistryTextLesen(TRegistryWurzel::CurrentUser, schluessel, "Text", text));
  EXPECT_EQ(text, "Gr\xC3\xBC\xC3\x9F" "e");
  // A value of the other type and a missing value are not read.
  EXPECT_FALSE(RegistryZahlLesen(TRegistryWurzel::CurrentUser, schluessel, "Text", zahl));
  EXPECT_FALSE(RegistryTextLesen(TRegistryWurzel::CurrentUser, schluessel, "fehlt", text));
  RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\OrdvaneTest\\" + std::to_wstring(GetCurrentProcessId())).c_str());
}

namespace {
// A top-level window of this program that records the requests it receives, as the main window does.
class TEmpfaengerFenster {
 public:
  explicit TEmpfaengerFenster(const std::wstring& titel) {
    FFaden = std::thread([this, titel] { Laufen(titel); });
    std::unique_lock<std::mutex> lock(FSperre);
    FSignal.wait(lock, [&] { return FBereit; });
  }
  ~TEmpfaengerFenster() {
    if (FFenster) PostMessageW(FFenster, WM_CLOSE, 0, 0);
    FFaden.join();
  }
  bool Da() const { return FFenster != nullptr; }
  // Waits until n requests arrived (or 10 s passed); returns what arrived.
  std::vector<std::string> Empfangen(std::size_t n) {
    std::unique_lock<std::mutex> lock(FSperre);
    FSignal.wait_for(lock, std::chrono::seconds(10), [&] { return FEmpfangen.size() >= n; });
    return FEmpfangen;
  }

 private:
  static LRESULT CALLBACK Prozedur(HWND wnd, UINT nachricht, WPARAM w, LPARAM l) {
    auto* selbst = reinterpret_cast<TEmpfaengerFenster*>(GetWindowLongPtrW(wnd, GWLP_USERDATA));
    std::string eintrag;
    if (nachricht == WM_COPYDATA) {
      const auto* cd = reinterpret_cast<const COPYDATASTRUCT*>(l);
      eintrag = "O:" + CopyDataText(cd->lpData, cd->cbData);
    } else if (nachricht == WM_USER + 200) {
      eintrag = "F";
    } else if (nachricht == WM_USER + 100) {
      eintrag = "C";
    } else if (nachricht == WM_DESTROY) {
      PostQuitMessage(0);
    }
    if (!eintrag.empty() && selbst) {
      std::lock_guard<std::mutex> lock(selbst->FSperre);
      selbst->FEmpfangen.push_back(eintrag);
      selbst->FSignal.notify_all();
      return nachricht == WM_COPYDATA ? TRUE : 0;
    }
    return DefWindowProcW(wnd, nachricht, w, l);
  }

  void Laufen(const std::wstring& titel) {
    WNDCLASSW klasse{};
    klasse.lpfnWndProc = &Prozedur;
    klasse.hInstance = GetModuleHandleW(nullptr);
    klasse.lpszClassName = L"OrdvaneTestEmpfaenger";
    RegisterClassW(&klasse);
    HWND wnd = CreateWindowExW(0, klasse.lpszClassName, titel.c_str(), WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                               nullptr, klasse.hInstance, nullptr);
    if (wnd) {
      SetWindowLongPtrW(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
      ShowWindow(wnd, SW_SHOWNOACTIVATE);
    }
    {
      std::lock_guard<std::mutex> lock(FSperre);
      FFenster = wnd;
      FBereit = true;
      FSignal.notify_all();
    }
    if (!wnd) return;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  std::thread FFaden;
  std::mutex FSperre;
  std::condition_variable FSignal;
  bool FBereit = false;
  HWND FFenster = nullptr;
  std::vector<std::string> FEmpfangen;
};
}  // namespace

TEST(InstanzKanalWindows, AnfragenErreichenDasLaufendeFenster) {
  const std::string name = "Ordvane-Test " + std::to_string(GetCurrentProcessId());
  // No window of the program yet: nobody answers.
  EXPECT_FALSE(InstanzAnfrageSenden(name, {TInstanzAnfrage::NachVorne, ""}, 500));

  TEmpfaengerFenster fenster(L"Turnier - " + std::wstring(name.begin(), name.end()));
  if (!fenster.Da()) GTEST_SKIP() << "no window could be created (Wine without a display)";
  EXPECT_NE(FensterMitTitelende(name), TFensterHandle{0});
  EXPECT_EQ(FensterMitTitelende("kein solcher Titel"), TFensterHandle{0});

  const std::string datei = "C:\\Turniere\\Sommer \xC3\x84rger.tur";
  EXPECT_TRUE(InstanzAnfrageSenden(name, {TInstanzAnfrage::Oeffnen, datei}));
  EXPECT_TRUE(InstanzAnfrageSenden(name, {TInstanzAnfrage::NachVorne, ""}));
  EXPECT_TRUE(InstanzAnfrageSenden(name, {TInstanzAnfrage::Schliessen, ""}));
  const auto empfangen = fenster.Empfangen(3);
  EXPECT_EQ(empfangen, (std::vector<std::string>{"O:" + datei, "F", "C"}));
  // A text longer than a request may carry is refused before anything is sent.
  EXPECT_FALSE(InstanzAnfrageSenden(name, {TInstanzAnfrage::Oeffnen, std::string(kInstanzMaxText + 1, 'a')}));
}

TEST(NamenVergleichWindows, GebietsschemaUndGrossKlein) {
  VergleichsLocaleSetzen("de_DE");
  EXPECT_LT(NamenVergleichen("\xC3\x84pfel", "Birne"), 0);  // Ä sorts with A in German
  EXPECT_EQ(NamenVergleichen("m\xC3\xBCller", "M\xC3\x9C" "LLER"), 0);
  EXPECT_NE(NamenVergleichen("Muller", "M\xC3\xBCller"), 0);  // accents count
  EXPECT_TRUE(NamenGleich("Stra\xC3\x9F" "e", "STRASSE"));
  EXPECT_EQ(Grossschreibung("stra\xC3\x9F" "e \xC3\xA4"), "STRASSE \xC3\x84");
  EXPECT_EQ(KleinschreibungLokal("\xC3\x84RGER"), "\xC3\xA4rger");
  VergleichsLocaleSetzen("");
}

TEST(TolkWindows, OhneLaufendenScreenReaderKeinerErkannt) {
  TTolkSRD srd;
  srd.Load();
  EXPECT_TRUE(srd.IsLoaded());
  EXPECT_EQ(srd.DetectScreenReader(), "");
  EXPECT_FALSE(srd.Output("Hallo", false));
  EXPECT_FALSE(srd.HasSpeech());
  srd.Unload();
}

TEST(TolkWindows, OhneNvdaNurJaws) {
  std::vector<std::string> alle, ohne;
  for (const auto& t : PlattformScreenReaderDrivers()) alle.push_back(t->Name());
  for (const auto& t : PlattformScreenReaderDriversOhneNvda()) ohne.push_back(t->Name());
  EXPECT_EQ(alle, (std::vector<std::string>{"JAWS", "NVDA"}));
  EXPECT_EQ(ohne, std::vector<std::string>{"JAWS"});
}
