/*
 * Answers path questions through the Win32 wide-character calls: each function takes UTF-8 text
 * and turns it into UTF-16 before it asks the system or measures a name.
 */
#include <windows.h>

#include "foundation/Utf8.h"
#include "updater/PfadRegelnC.h"
#include "updater/UpdaterFehlerC.h"

namespace {
std::wstring Breit(const std::string& s) {
  const std::u16string u = Utf8ZuUtf16(s);
  return std::wstring(u.begin(), u.end());
}
}  // namespace

TPfadArt PfadArtLesen(const std::string& pfad) {
  const DWORD a = GetFileAttributesW(Breit(pfad).c_str());
  if (a == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return TPfadArt::Fehlt;
    throw EOSError(pfad + ": " + OSFehlerBeschreibung(static_cast<int>(code)), static_cast<int>(code));
  }
  // The link test comes first, since a junction carries the directory attribute as well and would
  // otherwise pass for a folder.
  if (a & FILE_ATTRIBUTE_REPARSE_POINT) return TPfadArt::Verknuepfung;
  if (a & FILE_ATTRIBUTE_DIRECTORY) return TPfadArt::Ordner;
  return TPfadArt::Datei;
}

bool PfadPraefixGleich(const std::string& pfad, const std::string& praefix) {
  if (pfad.size() < praefix.size()) return false;
  const std::wstring a = Breit(pfad.substr(0, praefix.size()));
  const std::wstring b = Breit(praefix);
  // Compares ordinally and without regard to case, so "C:\Prog" counts as a prefix of "c:\prog\x".
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

bool OrdnerEbeneAnlegen(const std::string& pfad, int& code) {
  if (CreateDirectoryW(Breit(pfad).c_str(), nullptr)) return true;
  code = static_cast<int>(GetLastError());
  return false;
}

bool NameZuLang(const std::string& teil) { return Utf8ZuUtf16(teil).size() > 255; }
