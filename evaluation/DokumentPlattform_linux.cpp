// The user's number format from ICU (the locale the program runs under); file names in UTF-8.
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "evaluation/DokumentPlattform.h"

std::string SystemDezimaltrenner() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbole(icu::Locale::getDefault(), status);
  if (U_FAILURE(status)) return ",";
  std::string trenner;
  symbole.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(trenner);
  return trenner.empty() ? "," : trenner;
}

TDateinameEinheit PlattformDateinameEinheit() { return TDateinameEinheit::Utf8Byte; }
