#pragma once
// The few POSIX calls the tests use that Windows names differently. The Windows build puts this
// header in front of every test file; on other systems it is empty.
#ifdef _WIN32
#include <cstdlib>
#include <filesystem>

inline int setenv(const char* name, const char* wert, int ueberschreiben) {
  if (!ueberschreiben && std::getenv(name)) return 0;
  return _putenv_s(name, wert);
}
// A path's c_str() is wide on Windows; the variable gets it as UTF-8.
inline int setenv(const char* name, const wchar_t* wert, int ueberschreiben) {
  const std::u8string u = std::filesystem::path(wert).u8string();
  return setenv(name, std::string(u.begin(), u.end()).c_str(), ueberschreiben);
}
inline int unsetenv(const char* name) { return _putenv_s(name, ""); }
#endif
