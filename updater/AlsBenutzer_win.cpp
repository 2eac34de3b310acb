// Starting the main program as the desktop's user on Windows: through the desktop shell's own
// automation object, so the program gets the rights of the shell and not the updater's.
#include <windows.h>
#include <exdisp.h>
#include <oleauto.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <string>

#include "foundation/Utf8.h"
#include "updater/AlsBenutzerC.h"
#include "updater/PfadRegelnC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

namespace {
// wchar_t has 16 bits on Windows, so the UTF-16 units are taken over one by one, surrogate pairs
// included.
std::wstring Breit(const std::string& utf8) {
  const std::u16string s = Utf8ZuUtf16(utf8);
  return std::wstring(s.begin(), s.end());
}

// Owns one COM reference and releases it at the end of its scope. Copying is barred because two
// owners would release the same reference twice. Adresse and VoidAdresse hand out the bare slot
// without releasing its content, so they are for a still empty pointer.
template <class T>
class TCom {
 public:
  TCom() = default;
  ~TCom() {
    if (FZeiger) FZeiger->Release();
  }
  TCom(const TCom&) = delete;
  TCom& operator=(const TCom&) = delete;
  T** Adresse() { return &FZeiger; }
  void** VoidAdresse() { return reinterpret_cast<void**>(&FZeiger); }
  T* operator->() const { return FZeiger; }
  T* Get() const { return FZeiger; }
  explicit operator bool() const { return FZeiger != nullptr; }

 private:
  T* FZeiger = nullptr;
};

// Owns a BSTR for the length of a call; Get lends it out, and the receiver must not free it.
class TBstr {
 public:
  explicit TBstr(const std::wstring& text) : FText(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
  ~TBstr() { SysFreeString(FText); }
  TBstr(const TBstr&) = delete;
  TBstr& operator=(const TBstr&) = delete;
  BSTR Get() const { return FText; }

 private:
  BSTR FText;
};

void Pruefen(HRESULT hr) {
  if (FAILED(hr)) throw OSFehler(static_cast<int>(hr));
}

EUpdater ExplorerFehlt() {
  return EUpdater(TextFuerSprache("Der Windows-Explorer ist nicht verfügbar.", "Windows Explorer is unavailable."));
}

std::wstring Erweitern(const std::wstring& text) {
  // The first call only asks for the size, which includes the closing null: for a result of "C:\T"
  // n is 5, and the resize below leaves 4 characters.
  const DWORD n = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (n == 0) return text;
  std::wstring ergebnis(n, L'\0');
  ExpandEnvironmentStringsW(text.c_str(), ergebnis.data(), n);
  ergebnis.resize(n - 1);
  return ergebnis;
}

// Reaches the running desktop shell, makes sure that it is not elevated, then walks from its
// desktop window to its automation object and lets that start the program. Each failure on the way
// is thrown.
void ShellStarten(const std::wstring& programm, const std::wstring& parameter, const std::wstring& ordner) {
  TCom<IShellWindows> fenster;
  if (FAILED(CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                              fenster.VoidAdresse())))
    throw ExplorerFehlt();
  VARIANT ort;
  VariantInit(&ort);
  V_VT(&ort) = VT_I4;
  V_I4(&ort) = CSIDL_DESKTOP;
  VARIANT leer;
  VariantInit(&leer);
  long hwnd = 0;
  TCom<IDispatch> desktop;
  // S_FALSE means that no desktop window was found and would pass a SUCCEEDED test, so the result
  // is compared with S_OK.
  if (fenster->FindWindowSW(&ort, &leer, SWC_DESKTOP, &hwnd, SWFO_NEEDDISPATCH, desktop.Adresse()) != S_OK ||
      !desktop)
    throw ExplorerFehlt();

  // The shell must not run with raised rights itself.
  DWORD pid = 0;
  // Window handles fit in 32 bits; going through LONG_PTR extends the sign as 64-bit Windows
  // expects.
  GetWindowThreadProcessId(reinterpret_cast<HWND>(static_cast<LONG_PTR>(hwnd)), &pid);
  if (pid == 0) throw ExplorerFehlt();
  HANDLE prozess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!prozess) throw ExplorerFehlt();
  HANDLE token = nullptr;
  const BOOL tokenOk = OpenProcessToken(prozess, TOKEN_QUERY, &token);
  // The error code is saved before CloseHandle, which may overwrite it.
  const DWORD tokenFehler = GetLastError();
  CloseHandle(prozess);
  if (!tokenOk) throw OSFehler(static_cast<int>(tokenFehler));
  TOKEN_ELEVATION erhoeht{};
  DWORD laenge = 0;
  const BOOL infoOk = GetTokenInformation(token, TokenElevation, &erhoeht, sizeof erhoeht, &laenge);
  const DWORD infoFehler = GetLastError();
  CloseHandle(token);
  if (!infoOk) throw OSFehler(static_cast<int>(infoFehler));
  // A program started by the shell inherits the shell's rights, so an elevated shell would pass on
  // just what is to be avoided.
  if (erhoeht.TokenIsElevated)
    throw EUpdater(TextFuerSprache("Der Windows-Explorer läuft mit Administratorrechten.",
                                   "Windows Explorer is running with administrator privileges."));

  TCom<IServiceProvider> dienste;
  // Each step asks the object before it for the next: service provider, browser, view, the view's
  // background object, folder view, application. A missing link ends the chain with an exception,
  // and the references gained so far are released.
  Pruefen(desktop->QueryInterface(IID_IServiceProvider, dienste.VoidAdresse()));
  TCom<IShellBrowser> browser;
  Pruefen(dienste->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.VoidAdresse()));
  TCom<IShellView> ansicht;
  Pruefen(browser->QueryActiveShellView(ansicht.Adresse()));
  TCom<IDispatch> hintergrund;
  Pruefen(ansicht->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, hintergrund.VoidAdresse()));
  TCom<IShellFolderViewDual> ordnerAnsicht;
  Pruefen(hintergrund->QueryInterface(IID_IShellFolderViewDual, ordnerAnsicht.VoidAdresse()));
  TCom<IDispatch> anwendung;
  Pruefen(ordnerAnsicht->get_Application(anwendung.Adresse()));
  TCom<IShellDispatch2> shell;
  Pruefen(anwendung->QueryInterface(IID_IShellDispatch2, shell.VoidAdresse()));

  // Windows lets a process come to the foreground only with leave from one that may. The started
  // program's id is not known yet, hence ASFW_ANY as well.
  AllowSetForegroundWindow(pid);
  AllowSetForegroundWindow(ASFW_ANY);

  TBstr datei(programm);
  TBstr parameterText(parameter);
  TBstr ordnerText(ordner);
  TBstr verb(L"open");
  VARIANT vParameter, vOrdner, vVerb, vAnzeige;
  // The variants only borrow their strings. The TBstr objects free them, so VariantClear must not
  // be called here, or they would be freed twice.
  VariantInit(&vParameter);
  V_VT(&vParameter) = VT_BSTR;
  V_BSTR(&vParameter) = parameterText.Get();
  VariantInit(&vOrdner);
  V_VT(&vOrdner) = VT_BSTR;
  V_BSTR(&vOrdner) = ordnerText.Get();
  VariantInit(&vVerb);
  V_VT(&vVerb) = VT_BSTR;
  V_BSTR(&vVerb) = verb.Get();
  VariantInit(&vAnzeige);
  V_VT(&vAnzeige) = VT_I4;
  V_I4(&vAnzeige) = SW_SHOWNORMAL;
  Pruefen(shell->ShellExecute(datei.Get(), vParameter, vOrdner, vVerb, vAnzeige));
}
}  // namespace

bool AlsBenutzerStarten(const std::string& programm, const std::string& parameter, const std::string& ordner,
                        std::string& fehler) {
  fehler.clear();
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // CoUninitialize has to balance each successful call, S_FALSE included, but not a failed one.
  const bool freigeben = SUCCEEDED(init);  // RPC_E_CHANGED_MODE: initialised otherwise, accepted
  bool ok = false;
  try {
    const std::wstring datei = Erweitern(Breit(programm));
    const DWORD attribute = GetFileAttributesW(datei.c_str());
    if (attribute == INVALID_FILE_ATTRIBUTES || (attribute & FILE_ATTRIBUTE_DIRECTORY))
      throw EUpdater(TextFuerSprache("Die Programmdatei wurde nicht gefunden.", "The program file was not found."));
    std::wstring arbeitsOrdner = Erweitern(Breit(ordner));
    if (arbeitsOrdner.empty()) {
      // Without a folder the program's own is used: "C:\App\main.exe" gives "C:\App".
      const auto p = datei.find_last_of(L"\\/");
      arbeitsOrdner = p == std::wstring::npos ? std::wstring() : datei.substr(0, p);
    }
    ShellStarten(datei, Breit(parameter), arbeitsOrdner);
    ok = true;
  } catch (const std::exception& e) {
    fehler = FehlerMitKlasse(e);
  }
  // ShellStarten has returned or thrown by now, so its COM pointers are released before COM is
  // shut down.
  if (freigeben) CoUninitialize();
  return ok;
}
