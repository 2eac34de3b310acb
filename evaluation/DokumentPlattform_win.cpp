// The user's number format from the Windows locale data; file names in UTF-16.
#include <windows.h>

#include "evaluation/DokumentPlattform.h"
#include "foundation/WinText.h"

std::string SystemDezimaltrenner() {
  wchar_t puffer[8] = {0};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, puffer, 8) <= 0) return ",";
  const std::string trenner = WinTextUtf8(puffer);
  return trenner.empty() ? "," : trenner;
}

TDateinameEinheit PlattformDateinameEinheit() { return TDateinameEinheit::Utf16Einheit; }
