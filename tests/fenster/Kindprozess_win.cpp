// Programs started with CreateProcess; file patterns as the system's file dialog matches them
// (PathMatchSpec, case does not count).
#include <windows.h>
#include <shlwapi.h>

#include <filesystem>

#include "tests/fenster/FensterTest.h"
#include "tests/fenster/Kindprozess.h"

namespace {

// One argument of a command line as the C runtime reads it back.
std::wstring Argument(const std::wstring& a) {
  // An empty argument must be quoted too, or it would vanish from the command line. Backslashes
  // alone need no quotes, because the C runtime takes them literally unless a quote follows.
  if (!a.empty() && a.find_first_of(L" \t\"") == std::wstring::npos) return a;
  std::wstring r = L"\"";
  std::size_t schraeg = 0;
  for (const wchar_t c : a) {
    if (c == L'\\') {
      ++schraeg;
      continue;
    }
    // The run of backslashes is held back until the next character decides its form: before a
    // quote it is doubled, plus one to escape the quote, so one backslash and a quote become three
    // and the quote; before other characters it stays as it is.
    r.append(c == L'"' ? schraeg * 2 + 1 : schraeg, L'\\');
    schraeg = 0;
    r += c;
  }
  // A run at the end stands before the closing quote and is doubled, so that it does not escape
  // that quote.
  r.append(schraeg * 2, L'\\');
  return r + L"\"";
}

}  // namespace

namespace fenstertest {

std::string ProgrammDesBuilds(const std::string& name) {
  wchar_t puffer[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, puffer, MAX_PATH);
  return (std::filesystem::path(puffer).parent_path() / (name + ".exe")).string();
}

struct TKindprozess::TDaten {
  PROCESS_INFORMATION Prozess = {};
  bool Fertig = false;
  // Stays -1 until Laeuft() sees the process ended by itself; a program that never started or was
  // stopped by Beenden() keeps -1.
  int Code = -1;
};

TKindprozess::TKindprozess(const std::string& programm, const std::vector<std::string>& parameter)
    : F(std::make_unique<TDaten>()) {
  const std::wstring prog = wxString::FromUTF8(programm).ToStdWstring();
  std::wstring zeile = Argument(prog);
  for (const std::string& p : parameter) zeile += L" " + Argument(wxString::FromUTF8(p).ToStdWstring());
  STARTUPINFOW start = {};
  start.cb = sizeof start;
  // CreateProcessW may write into the command line, so it gets the modifiable buffer of zeile.
  // After a failure the zeroed handles make Gestartet() false.
  if (!CreateProcessW(prog.c_str(), zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &F->Prozess))
    F->Prozess = {};
}

TKindprozess::~TKindprozess() {
  if (Gestartet() && !F->Fertig) Beenden();
  if (F->Prozess.hProcess) {
    CloseHandle(F->Prozess.hProcess);
    CloseHandle(F->Prozess.hThread);
  }
}

bool TKindprozess::Gestartet() const { return F->Prozess.hProcess != nullptr; }

// Polls with a wait of zero milliseconds. The first call after the end stores the exit code and
// sets Fertig; later calls answer from that.
bool TKindprozess::Laeuft() {
  if (!Gestartet() || F->Fertig) return false;
  if (WaitForSingleObject(F->Prozess.hProcess, 0) != WAIT_OBJECT_0) return true;
  DWORD code = 0;
  GetExitCodeProcess(F->Prozess.hProcess, &code);
  F->Fertig = true;
  F->Code = static_cast<int>(code);
  return false;
}

bool TKindprozess::Beendet(int& exitCode, int maxMs) {
  // For a program that never started, Laeuft() is false and the wait succeeds at once; Gestartet()
  // then turns the result into false.
  const bool ende = WartenBis([this] { return !Laeuft(); }, maxMs);
  exitCode = F->Code;
  return ende && Gestartet();
}

void TKindprozess::Beenden() {
  if (!Laeuft()) return;
  TerminateProcess(F->Prozess.hProcess, 1);
  // TerminateProcess only begins the termination, so the end is awaited, for at most 5 seconds.
  WaitForSingleObject(F->Prozess.hProcess, 5000);
  F->Fertig = true;
}

bool DateimusterPasst(const wxString& muster, const std::string& dateiname) {
  return PathMatchSpecW(wxString::FromUTF8(dateiname).wc_str(), muster.wc_str());
}

}  // namespace fenstertest
