#pragma once
// UTF-8 <-> UTF-16 for the Windows API (wchar_t is UTF-16 there). Only the Windows files use it.
#include <string>

#include "foundation/Utf8.h"

inline std::wstring WinText(const std::string& s) {
  const std::u16string u = Utf8ZuUtf16(s);
  return std::wstring(u.begin(), u.end());
}

inline std::string WinTextUtf8(const std::wstring& s) { return Utf16ZuUtf8(std::u16string(s.begin(), s.end())); }
