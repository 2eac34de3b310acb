#pragma once
// The one checked formatter for texts with placeholders. Texts from language files are outside
// input: when a translation's placeholders do not fit the arguments, the German default is used.
// User data is never used as a format, only as an argument.
//
// Placeholders: %[index:][-][width][.precision]type with the types d, u, x, X (whole numbers),
// f, e, g, n (numbers with fraction), s (text) and %% for one percent sign.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class TFormatArg {
 public:
  TFormatArg(int v) : FWert(static_cast<int64_t>(v)) {}
  TFormatArg(long v) : FWert(static_cast<int64_t>(v)) {}
  TFormatArg(long long v) : FWert(static_cast<int64_t>(v)) {}
  TFormatArg(unsigned v) : FWert(static_cast<int64_t>(v)) {}
  TFormatArg(unsigned long v) : FWert(static_cast<int64_t>(v)) {}
  TFormatArg(unsigned long long v) : FWert(static_cast<int64_t>(v)) {}
  TFormatArg(double v) : FWert(v) {}
  TFormatArg(const char* v) : FWert(std::string(v)) {}
  TFormatArg(std::string v) : FWert(std::move(v)) {}
  TFormatArg(bool) = delete;

  const std::variant<int64_t, double, std::string>& Wert() const { return FWert; }

 private:
  std::variant<int64_t, double, std::string> FWert;
};

// The formatted text, or nothing when a placeholder is malformed or does not fit its argument.
std::optional<std::string> FormatVersuchen(const std::string& format, const std::vector<TFormatArg>& args);

// Formats the translation; falls back to the German default when the translation does not fit the
// arguments, and to the default's own text when even that does not fit.
std::string FormatText(const std::string& uebersetzung, const std::string& deutsch,
                       const std::vector<TFormatArg>& args);

// SprachText(section, key, vorgabe) formatted with the arguments, checked as above.
std::string SprachFormat(const std::string& section, const std::string& key, const std::string& vorgabe,
                         const std::vector<TFormatArg>& args);
