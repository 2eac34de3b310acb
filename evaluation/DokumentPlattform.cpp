#include "evaluation/DokumentPlattform.h"

#include <mutex>

#include "foundation/Utf8.h"

namespace {

std::mutex& TrennerSperre() {
  static std::mutex sperre;
  return sperre;
}
std::string& GesetzterTrenner() {
  static std::string trenner;
  return trenner;
}

// A separator is one short run of characters without digits, blanks or control characters;
// anything else from the platform would make the number unreadable.
std::string Gueltig(const std::string& trenner) {
  if (trenner.empty() || Utf8Laenge(trenner) > 2 || !Utf8Gueltig(trenner)) return ",";
  for (char c : trenner)
    if ((c >= '0' && c <= '9') || static_cast<unsigned char>(c) <= ' ' || c == 127) return ",";
  return trenner;
}

}  // namespace

std::string Dezimaltrenner() {
  std::lock_guard<std::mutex> sperre(TrennerSperre());
  std::string& t = GesetzterTrenner();
  if (t.empty()) t = Gueltig(SystemDezimaltrenner());
  return t;
}

void DezimaltrennerSetzen(const std::string& trenner) {
  std::lock_guard<std::mutex> sperre(TrennerSperre());
  GesetzterTrenner() = Gueltig(trenner);
}
