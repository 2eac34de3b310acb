#include "tests/fakes/EnglischeTasten.h"


namespace {
// Always English: nobody writes these words in a German caption.
const char* const kImmer[] = {"Ctrl",   "Control", "Shift",  "Del",      "Delete",    "Insert",    "Backspace",
                              "PgUp",   "PgDn",    "PageUp", "PageDown", "Page Up",   "Page Down", "Escape"};
// English only as a key of a shortcut.
const char* const kImKuerzel[] = {"Enter", "Return", "Ins",  "Home", "End",   "Space",
                                  "Back",  "Up",     "Down", "Left", "Right"};

bool Wortzeichen(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u >= 0x80;
}

// Every place where name stands as a whole word; for each, the character before and after it
// (0 at the ends of the text).
template <typename F>
void Fundstellen(const std::string& text, const std::string& name, F&& gefunden) {
  for (std::size_t pos = text.find(name); pos != std::string::npos; pos = text.find(name, pos + 1)) {
    const char vor = pos == 0 ? '\0' : text[pos - 1];
    const std::size_t ende = pos + name.size();
    const char nach = ende >= text.size() ? '\0' : text[ende];
    if (Wortzeichen(vor) || Wortzeichen(nach)) continue;
    gefunden(vor, nach);
  }
}
}  // namespace

std::vector<std::string> EnglischeTastennamen(const std::string& text) {
  std::vector<std::string> namen;
  for (const char* name : kImmer)
    Fundstellen(text, name, [&](char, char) { namen.push_back(name); });
  for (const char* name : kImKuerzel)
    Fundstellen(text, name, [&](char vor, char nach) {
      if (vor == '+' || nach == '+' || (vor == '(' && nach == ')') || vor == '\t') namen.push_back(name);
    });
  return namen;
}
