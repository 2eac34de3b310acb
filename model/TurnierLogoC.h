#pragma once
// The tournament logo: format from the file name, reading a logo file with its limits, the check
// of the picture size its header declares (done before any decoding), and scaling of preview
// sizes by the screen's pixels per inch. Decoding into a picture lives in the window layer.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/DatenC.h"

// A logo failure; what() is the message to show.
class ETurnierLogo : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Pictures whose header declares more pixels are never decoded.
constexpr int64_t MaxLogoPixel = 64000000;

// "png", "jpg" (for .jpg and .jpeg) or "bmp" from the extension, any case; else empty.
std::string LogoFormatAusDateiname(const std::string& dateiName);
// "png", "jpg", "jpeg" or "bmp", ignoring case.
bool LogoFormatUnterstuetzt(const std::string& format);
// Reads a logo file: name without folder, format word, all bytes. Throws ETurnierLogo with the
// format, size or read message, or with the platform's text when the file cannot be opened.
void TurnierLogoLaden(const std::string& dateiName, std::string& name, std::string& format, TBytes& daten);

// Width and height the header of a PNG, JPEG or BMP declares; false when it cannot be read.
bool LogoBildGroesse(const std::string& format, const TBytes& daten, int64_t& breite, int64_t& hoehe);
// Throws ETurnierLogo (the read message) unless the header declares a picture of at most
// MaxLogoPixel pixels.
void LogoDekodierbarPruefen(const std::string& format, const TBytes& daten);

// value x dpi / 96, rounded; a dpi of 0 or less counts as 96.
int DpiSkalieren(int dpi, int wert);
