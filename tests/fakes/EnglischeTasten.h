#pragma once
// Finds English key names in a text that is shown or read in German: "Ctrl", "Shift", "Del",
// "PgUp" and the like anywhere as a word; names that are also words or the same in German texts
// ("Enter", "End", "Up", "Home", ...) only inside a shortcut ("Alt+Enter") or as a key in brackets
// ("(End)"). "Alt", "Tab", "Esc" and the F keys are German names too.
#include <string>
#include <vector>

std::vector<std::string> EnglischeTastennamen(const std::string& text);
