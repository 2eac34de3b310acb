// Whether the updater runs elevated: the token of its own process says so.
#include <windows.h>

#include "updater/ArbeitsordnerC.h"

bool MitErhoehtenRechten() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
  TOKEN_ELEVATION erhoeht{};
  DWORD laenge = 0;
  const bool ok = GetTokenInformation(token, TokenElevation, &erhoeht, sizeof(erhoeht), &laenge) != 0;
  CloseHandle(token);
  // A token that cannot be read counts as raised: the work folder is the safe way either way.
  return !ok || erhoeht.TokenIsElevated != 0;
}
