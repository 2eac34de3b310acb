#pragma once
// Every text a window of the catalogue shows or has read, as wx holds it: the title, the captions of
// its controls and their items, tab captions, column titles and cells, the texts of edits and
// memos, tool tips, names given for screen readers, the status line, and the menu bar's items with
// the shortcut each shows.
#include <wx/window.h>

#include <string>
#include <vector>

std::vector<std::string> FensterTexte(wxWindow* fenster);
