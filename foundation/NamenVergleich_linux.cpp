#include "foundation/NamenVergleich.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <mutex>

namespace {

struct TVergleicher {
  std::mutex Sperre;
  std::unique_ptr<icu::Collator> Collator;
  icu::Locale Locale = icu::Locale::getDefault();
};

TVergleicher& Vergleicher() {
  static TVergleicher v;
  return v;
}

icu::Collator* CollatorHolen() {
  auto& v = Vergleicher();
  if (!v.Collator) {
    UErrorCode status = U_ZERO_ERROR;
    // The C and POSIX locales come to ICU as "en_US_POSIX", whose order is that of the character
    // codes: capitals before small letters even at the first level, so "B" would sort before "a"
    // and "NORD" would differ from "Nord". Names are compared without regard to case in every
    // locale, so there the root order is used.
    const bool posix = std::string(v.Locale.getVariant()) == "POSIX";
    v.Collator.reset(icu::Collator::createInstance(posix ? icu::Locale::getRoot() : v.Locale, status));
    if (U_FAILURE(status) || !v.Collator) {
      status = U_ZERO_ERROR;
      v.Collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    if (v.Collator) {
      // secondary strength: accents count, letter case does not
      v.Collator->setStrength(icu::Collator::SECONDARY);
    }
  }
  return v.Collator.get();
}

}  // namespace

void VergleichsLocaleSetzen(const std::string& locale) {
  auto& v = Vergleicher();
  std::lock_guard<std::mutex> lock(v.Sperre);
  v.Locale = locale.empty() ? icu::Locale::getDefault() : icu::Locale(locale.c_str());
  v.Collator.reset();
}

int NamenVergleichen(const std::string& a, const std::string& b) {
  auto& v = Vergleicher();
  std::lock_guard<std::mutex> lock(v.Sperre);
  icu::Collator* c = CollatorHolen();
  if (!c) return Kleinschreibung(a).compare(Kleinschreibung(b));
  UErrorCode status = U_ZERO_ERROR;
  const auto r = c->compareUTF8(a, b, status);
  if (U_FAILURE(status)) return a.compare(b);
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

bool NamenGleich(const std::string& a, const std::string& b) { return Kleinschreibung(a) == Kleinschreibung(b); }

std::string Kleinschreibung(const std::string& s) {
  std::string r;
  icu::UnicodeString::fromUTF8(s).foldCase().toUTF8String(r);
  return r;
}

std::string Grossschreibung(const std::string& s) {
  std::string r;
  icu::UnicodeString::fromUTF8(s).toUpper(Vergleicher().Locale).toUTF8String(r);
  return r;
}

std::string KleinschreibungLokal(const std::string& s) {
  std::string r;
  icu::UnicodeString::fromUTF8(s).toLower(Vergleicher().Locale).toUTF8String(r);
  return r;
}
