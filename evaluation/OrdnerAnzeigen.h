#pragma once
// Showing a saved file in its folder, the way the platform's file manager does it: on Windows the
// explorer opens the folder with the file selected, elsewhere the folder opens in the program the
// desktop has for folders. One implementation per platform (OrdnerAnzeigen_win.cpp,
// OrdnerAnzeigen_linux.cpp). While the stand-in for the desktop's programs is set
// (AussenProgrammErsatzSetzen), it is called with the folder instead.
#include <string>

// The folder of a file path: the path up to and including its last delimiter ("/" or "\\");
// empty when it has none.
std::string OrdnerVonDatei(const std::string& pfad);

// True when the file manager took the request.
bool DateiImOrdnerZeigen(const std::string& pfad);
