// The main program on Windows: its mutex, its main window and window messages.
#include <windows.h>

#include <string>

#include "foundation/Plattform.h"
#include "updater/HauptprogrammC.h"
#include "updater/PfadRegelnC.h"
#include "updater/SystemAbfragenC.h"

namespace {
// The messages the main window handles: come to the front, close as if Exit had been chosen.
constexpr UINT WM_HAUPTPROGRAMM_BEENDEN = WM_USER + 100;
constexpr UINT WM_FOKUS_ANFRAGE = WM_USER + 200;

// Two passes: the first call, given no buffer, returns the number of UTF-16 units needed, and the
// second fills them. The length is passed explicitly, so no terminator is counted. Empty text
// returns early because the API fails on a length of zero.
std::wstring Breit(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

// The main program's mutex, its main window and window messages.
class THauptprogrammWin : public IHauptprogramm {
 public:
  THauptprogrammWin(std::string name, std::string titel, const std::string& programmDatei)
      : FName(std::move(name)), FTitel(std::move(titel)), FProgramm(Breit(PfadVollstaendig(programmDatei))) {}

  bool Laeuft() override { return MutexVorhanden(FName); }
  bool FensterFinden() override {
    FFenster = reinterpret_cast<HWND>(FensterMitTitelende(FTitel));
    return FFenster != nullptr;
  }
  // FPid is cleared first, so a failed check leaves no process id from an earlier window.
  // VordergrundErlauben, ImVordergrund and BedienbaresFensterFinden use the id set here, so this
  // check has to succeed before they can work.
  bool FensterGehoertHauptprogramm() override {
    FPid = 0;
    if (!FFenster || !IsWindow(FFenster)) return false;
    DWORD pid = 0;
    GetWindowThreadProcessId(FFenster, &pid);
    HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!p) return false;
    wchar_t puffer[MAX_PATH * 4];
    // Counts characters, not bytes: the buffer size (1040) going in, the length without terminator
    // coming out. A path that does not fit makes the query fail, and the window is refused.
    DWORD laenge = MAX_PATH * 4;
    const bool gelesen = QueryFullProcessImageNameW(p, 0, puffer, &laenge) != 0;
    CloseHandle(p);
    if (!gelesen || FProgramm.empty()) return false;
    const std::wstring bild(puffer, laenge);
    // An ordinal comparison ignoring case, independent of the user's language settings.
    if (CompareStringOrdinal(bild.c_str(), -1, FProgramm.c_str(), -1, TRUE) != CSTR_EQUAL) return false;
    FPid = pid;
    return true;
  }
  bool VordergrundErlauben(int& code) override {
    code = 0;
    if (AllowSetForegroundWindow(FPid)) return true;
    code = static_cast<int>(GetLastError());
    return false;
  }
  bool Senden(THauptprogrammAnfrage anfrage, int& code) override {
    code = 0;
    const UINT nachricht = anfrage == THauptprogrammAnfrage::Beenden ? WM_HAUPTPROGRAMM_BEENDEN : WM_FOKUS_ANFRAGE;
    // Posting only queues the message and returns at once; true does not mean that the main
    // program has acted on it.
    if (FFenster && PostMessageW(FFenster, nachricht, 0, 0)) return true;
    code = static_cast<int>(GetLastError());
    return false;
  }
  bool ImVordergrund() override {
    DWORD pid = 0;
    const HWND vorne = GetForegroundWindow();
    if (vorne) GetWindowThreadProcessId(vorne, &pid);
    // Without the test for 0, having no foreground window would match an FPid that is not set.
    return pid != 0 && pid == FPid;
  }
  bool BedienbaresFensterFinden() override {
    FBedienbar = nullptr;
    FFenster = FindWindowW(nullptr, Breit(FTitel).c_str());
    if (!FFenster) FFenster = reinterpret_cast<HWND>(FensterMitTitelende(FTitel));
    if (!FensterGehoertHauptprogramm()) return false;
    // The first usable window of the program in z-order: its main window, or the dialog it shows.
    HWND w = GetTopWindow(nullptr);
    // Windows may change their order during the walk, which could make it run in circles; the
    // limit of 4096 steps ends it.
    for (int schritt = 0; w && schritt < 4096; ++schritt, w = GetWindow(w, GW_HWNDNEXT)) {
      DWORD pid = 0;
      GetWindowThreadProcessId(w, &pid);
      if (pid == FPid && Bedienbar(w)) {
        FBedienbar = w;
        return true;
      }
    }
    return false;
  }
  bool HauptfensterVerdeckt() override {
    return !FFenster || !IsWindow(FFenster) || !IsWindowVisible(FFenster) || IsIconic(FFenster);
  }
  bool DirektAktivieren() override { return FBedienbar && SetForegroundWindow(FBedienbar); }
  bool GefundenesFensterBedienbar() override { return Bedienbar(FBedienbar); }
  bool VordergrundBedienbar() override { return ImVordergrund() && Bedienbar(GetForegroundWindow()); }

  HWND GefundenesFenster() const { return FBedienbar; }

 private:
  // Enabled matters for dialogs: a modal dialog normally disables its owner, so the search passes
  // over the main window and takes the dialog.
  static bool Bedienbar(HWND w) {
    return w && IsWindow(w) && IsWindowVisible(w) && IsWindowEnabled(w) && !IsIconic(w);
  }

  std::string FName, FTitel;
  std::wstring FProgramm;
  HWND FFenster = nullptr;
  HWND FBedienbar = nullptr;
  DWORD FPid = 0;
};
}  // namespace

std::unique_ptr<IHauptprogramm> HauptprogrammZugang(const std::string& mutexTitel, const std::string& fensterTitel,
                                                    const std::string& programmDatei) {
  return std::make_unique<THauptprogrammWin>(mutexTitel, fensterTitel, programmDatei);
}
