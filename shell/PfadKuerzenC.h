#pragma once
// Shortening of texts and paths to a width in pixels, for the restore dialog's path column. The
// width of a text is measured by the caller's function (the user's font on screen).
#include <functional>
#include <string>

using TTextBreite = std::function<int(const std::string&)>;

// The text, or head + "..." + tail cut in the middle so that it fits; "..." when nothing fits.
std::string TextMitteKuerzen(const std::string& text, int breite, const TTextBreite& mass);
// The path, or its beginning + "..." + delimiter + file name so that it fits; cut in the middle
// when even that does not fit.
std::string PfadKuerzen(const std::string& pfad, int breite, const TTextBreite& mass);
