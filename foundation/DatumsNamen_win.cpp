// Day and month names of the user's locale, from the Windows locale data.
#include <windows.h>

#include "foundation/BasisUtils.h"
#include "foundation/WinText.h"

namespace {
std::string LocaleText(LCTYPE art) {
  wchar_t puffer[128] = {0};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, art, puffer, 128) <= 0) return {};
  return WinTextUtf8(puffer);
}
}  // namespace

TDatumsNamen SystemDatumsNamen() {
  TDatumsNamen n;
  // Windows counts the days from Monday (LOCALE_SDAYNAME1); the names here start with Sunday.
  static const LCTYPE kKurzeTage[7] = {LOCALE_SABBREVDAYNAME7, LOCALE_SABBREVDAYNAME1, LOCALE_SABBREVDAYNAME2,
                                       LOCALE_SABBREVDAYNAME3, LOCALE_SABBREVDAYNAME4, LOCALE_SABBREVDAYNAME5,
                                       LOCALE_SABBREVDAYNAME6};
  static const LCTYPE kLangeTage[7] = {LOCALE_SDAYNAME7, LOCALE_SDAYNAME1, LOCALE_SDAYNAME2, LOCALE_SDAYNAME3,
                                       LOCALE_SDAYNAME4, LOCALE_SDAYNAME5, LOCALE_SDAYNAME6};
  for (int i = 0; i < 7; ++i) {
    n.KurzeTage[i] = LocaleText(kKurzeTage[i]);
    n.LangeTage[i] = LocaleText(kLangeTage[i]);
  }
  for (int i = 0; i < 12; ++i) {
    n.KurzeMonate[i] = LocaleText(static_cast<LCTYPE>(LOCALE_SABBREVMONTHNAME1 + i));
    n.LangeMonate[i] = LocaleText(static_cast<LCTYPE>(LOCALE_SMONTHNAME1 + i));
  }
  return n;
}
