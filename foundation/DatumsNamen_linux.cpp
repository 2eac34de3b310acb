// Day and month names of the user's locale, from ICU.
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

#include "foundation/BasisUtils.h"

TDatumsNamen SystemDatumsNamen() {
  TDatumsNamen n;
  UErrorCode status = U_ZERO_ERROR;
  icu::DateFormatSymbols sym(icu::Locale::getDefault(), status);
  if (U_FAILURE(status)) return n;
  int32_t anzahl = 0;
  auto holen = [](const icu::UnicodeString* quelle, int32_t anzahl, int32_t versatz, auto& ziel) {
    for (std::size_t i = 0; i < ziel.size(); ++i) {
      const int32_t idx = static_cast<int32_t>(i) + versatz;
      if (idx < anzahl) {
        std::string s;
        quelle[idx].toUTF8String(s);
        ziel[i] = s;
      }
    }
  };
  // ICU's weekday arrays start with an empty entry at index 0; Sunday is 1.
  const icu::UnicodeString* t = sym.getShortWeekdays(anzahl);
  holen(t, anzahl, 1, n.KurzeTage);
  t = sym.getWeekdays(anzahl);
  holen(t, anzahl, 1, n.LangeTage);
  t = sym.getShortMonths(anzahl);
  holen(t, anzahl, 0, n.KurzeMonate);
  // The platform's short month names carry no full stop ("Jan", "Mrz"); ICU's may ("Jan.").
  for (auto& m : n.KurzeMonate)
    if (!m.empty() && m.back() == '.') m.pop_back();
  t = sym.getMonths(anzahl);
  holen(t, anzahl, 0, n.LangeMonate);
  return n;
}
