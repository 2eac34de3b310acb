// Windows side of the name comparison: the locale's collation and case mapping of the Windows API.
#include <windows.h>

#include <mutex>

#include "foundation/NamenVergleich.h"
#include "foundation/WinText.h"

namespace {

struct TVergleicher {
  std::mutex Sperre;
  std::wstring Locale;  // empty = the user's locale
};

TVergleicher& Vergleicher() {
  static TVergleicher v;
  return v;
}

std::wstring LocaleName() {
  auto& v = Vergleicher();
  std::lock_guard<std::mutex> lock(v.Sperre);
  return v.Locale;
}

const wchar_t* LocaleOderNutzer(const std::wstring& locale) {
  return locale.empty() ? LOCALE_NAME_USER_DEFAULT : locale.c_str();
}

std::wstring Abbilden(const wchar_t* locale, DWORD art, const std::wstring& s) {
  if (s.empty()) return s;
  const int n = LCMapStringEx(locale, art, s.c_str(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr, 0);
  if (n <= 0) return s;
  std::wstring r(static_cast<std::size_t>(n), L'\0');
  LCMapStringEx(locale, art, s.c_str(), static_cast<int>(s.size()), r.data(), n, nullptr, nullptr, 0);
  return r;
}

}  // namespace

void VergleichsLocaleSetzen(const std::string& locale) {
  // Locale names come as "de_DE" or "de-DE"; Windows writes them with a hyphen.
  std::wstring w = WinText(locale);
  for (auto& c : w)
    if (c == L'_') c = L'-';
  auto& v = Vergleicher();
  std::lock_guard<std::mutex> lock(v.Sperre);
  v.Locale = w;
}

int NamenVergleichen(const std::string& a, const std::string& b) {
  const std::wstring locale = LocaleName();
  const std::wstring wa = WinText(a), wb = WinText(b);
  // Accents count, letter case does not.
  const int r = CompareStringEx(LocaleOderNutzer(locale), LINGUISTIC_IGNORECASE, wa.c_str(),
                                static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size()), nullptr,
                                nullptr, 0);
  if (r == 0) return Kleinschreibung(a).compare(Kleinschreibung(b));
  return r == CSTR_LESS_THAN ? -1 : (r == CSTR_GREATER_THAN ? 1 : 0);
}

bool NamenGleich(const std::string& a, const std::string& b) { return Kleinschreibung(a) == Kleinschreibung(b); }

std::string Kleinschreibung(const std::string& s) {
  // Case folding: the locale-independent lower case, with the sharp s folded to "ss" as full case
  // folding does ("Straße" and "STRASSE" are the same name).
  const std::wstring klein = Abbilden(LOCALE_NAME_INVARIANT, LCMAP_LOWERCASE, WinText(s));
  std::wstring r;
  r.reserve(klein.size());
  for (wchar_t c : klein) {
    if (c == L'\u00DF' || c == L'\u1E9E')
      r += L"ss";
    else
      r += c;
  }
  return WinTextUtf8(r);
}

std::string Grossschreibung(const std::string& s) {
  // The sharp s has no upper case letter of its own in the Windows tables; it becomes "SS" as in
  // the full upper-case mapping.
  const std::wstring locale = LocaleName();
  const std::wstring gross = Abbilden(LocaleOderNutzer(locale), LCMAP_UPPERCASE | LCMAP_LINGUISTIC_CASING, WinText(s));
  std::wstring r;
  r.reserve(gross.size());
  for (wchar_t c : gross) {
    if (c == L'\u00DF')
      r += L"SS";
    else
      r += c;
  }
  return WinTextUtf8(r);
}

std::string KleinschreibungLokal(const std::string& s) {
  const std::wstring locale = LocaleName();
  return WinTextUtf8(Abbilden(LocaleOderNutzer(locale), LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, WinText(s)));
}
