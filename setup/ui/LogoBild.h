#pragma once
// Showing the tournament logo: decoding its stored bytes into a picture, and the screen's pixels
// per inch for the preview sizes. The rules (formats, limits) are in model/TurnierLogoC.h.
#include <wx/image.h>
#include <wx/window.h>

#include <string>

#include "model/TurnierLogoC.h"

// Empties the picture; when there are bytes and the format word is supported, decodes them with
// that format's decoder. A header declaring more than MaxLogoPixel pixels is refused before
// decoding. A failure throws ETurnierLogo and leaves the picture empty.
void TurnierLogoAnzeigen(wxImage& bild, const std::string& format, const TBytes& daten);

// value x dpi / 96 with the horizontal pixels per inch of the window (of the screen without one).
int DpiSkalieren(const wxWindow* fenster, int wert);
