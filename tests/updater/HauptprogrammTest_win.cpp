// The main program's windows as the focus hand-over finds them on Windows: the main window by its
// exact caption before any window whose caption only ends with it, the process checked by its
// program file, and the first usable window of that process when the main window is minimised.
// This test's own process plays the main program.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Utf8.h"
#include "updater/HauptprogrammC.h"

namespace {
const wchar_t* kKlasse = L"OrdvaneFokusTest";

std::string EigenesProgramm() {
  wchar_t puffer[MAX_PATH * 4];
  const DWORD n = GetModuleFileNameW(nullptr, puffer, MAX_PATH * 4);
  return Utf16ZuUtf8(std::u16string(puffer, puffer + n));
}

// A top-level window of this process with the caption, made in the state the case needs (shown,
// hidden or minimised), so that no change of state has to wait for the display.
class TFenster {
 public:
  TFenster(const wchar_t* titel, DWORD zustand) {
    static const bool registriert = [] {
      WNDCLASSW k{};
      k.lpfnWndProc = DefWindowProcW;
      k.hInstance = GetModuleHandleW(nullptr);
      k.lpszClassName = kKlasse;
      return RegisterClassW(&k) != 0;
    }();
    (void)registriert;
    F = CreateWindowExW(WS_EX_NOACTIVATE, kKlasse, titel, WS_OVERLAPPEDWINDOW | zustand, 10, 10, 300, 200, nullptr,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
  }
  ~TFenster() { DestroyWindow(F); }
  HWND F;
};
}  // namespace

TEST(HauptprogrammWindows, TheFocusHandOverFindsTheMainWindowOrTheDialogItShows) {
  const std::string programm = EigenesProgramm();
  {
    TFenster haupt(L"Ordvane Fokustest", WS_VISIBLE);
    ASSERT_NE(haupt.F, nullptr);
    const std::unique_ptr<IHauptprogramm> hp = HauptprogrammZugang("", "Ordvane Fokustest", programm);
    ASSERT_TRUE(hp->BedienbaresFensterFinden());
    EXPECT_FALSE(hp->HauptfensterVerdeckt());
    EXPECT_TRUE(hp->GefundenesFensterBedienbar());
    // A window of a process that does not run the main program's file is never taken.
    const std::unique_ptr<IHauptprogramm> fremd = HauptprogrammZugang("", "Ordvane Fokustest", "C:\\anderes.exe");
    EXPECT_FALSE(fremd->BedienbaresFensterFinden());
  }
  {
    // A window whose caption only ends with the title lies above the hidden main window: the exact
    // caption wins, so the main window shows as hidden and the other one is the one to activate.
    TFenster haupt(L"Ordvane Fokustest", 0);
    TFenster anderes(L"Vorschau - Ordvane Fokustest", WS_VISIBLE);
    const std::unique_ptr<IHauptprogramm> hp = HauptprogrammZugang("", "Ordvane Fokustest", programm);
    ASSERT_TRUE(hp->BedienbaresFensterFinden());
    EXPECT_TRUE(hp->HauptfensterVerdeckt());
  }
  {
    // The main window minimised with a dialog open: the dialog is what the user lands on.
    TFenster haupt(L"Ordvane Fokustest", WS_VISIBLE | WS_MINIMIZE);
    TFenster dialog(L"Frage", WS_VISIBLE);
    const std::unique_ptr<IHauptprogramm> hp = HauptprogrammZugang("", "Ordvane Fokustest", programm);
    ASSERT_TRUE(hp->BedienbaresFensterFinden());
    EXPECT_TRUE(hp->HauptfensterVerdeckt());
    EXPECT_TRUE(hp->GefundenesFensterBedienbar());
    // Disabled, it is no longer usable.
    EnableWindow(dialog.F, FALSE);
    EXPECT_FALSE(hp->GefundenesFensterBedienbar());
  }
}
