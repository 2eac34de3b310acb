/*
 * Turns the user ids that pkexec and sudo leave as text into one number, pkexec's first.
 */
#include "updater/AlsBenutzerC.h"

#include "foundation/Utf8.h"

namespace {
long Uid(const std::string& text) {
  // Nine digits at most, so the sum stays below 2^31 even where long has 32 bits.
  if (text.empty() || text.size() > 9) return -1;
  long wert = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    wert = wert * 10 + (c - '0');
  }
  return wert > 0 ? wert : -1;
}
}  // namespace

long AufrufenderBenutzer(const std::string& pkexecUid, const std::string& sudoUid) {
  const long pkexec = Uid(pkexecUid);
  return pkexec > 0 ? pkexec : Uid(sudoUid);
}
