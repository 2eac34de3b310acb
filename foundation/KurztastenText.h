#pragma once
// The text of a shortcut in the user's language, as menus and the status line show it: "Ctrl+N"
// reads "Strg+N" in German, "Shift" "Umschalt", "Enter" "Eingabe".
#include <string>
#include <utility>
#include <vector>

// Names of the modifier and special keys in the language (section "Keys"); other keys (letters,
// digits, F1..F24) keep their own name. kurz is written as the program writes shortcuts:
// "Ctrl+Shift+F4", "Alt+Enter".
std::string KurztastenText(const std::string& kurz);
// The language's name of one key ("Ctrl", "Shift", "Alt", "Enter", "Del", ...); unknown keys as given.
std::string TastenName(const std::string& taste);
// Every spelling of a named key that the program or wx writes ("Ctrl", "Control", "Delete",
// "Page Up", ...) with the language's name of that key, so that a shortcut text written in the
// language can be read back as the key it names.
std::vector<std::pair<std::string, std::string>> TastenNamen();
