#pragma once
// UTF-8 text helpers. Every length and position that the rules state in characters counts
// code points, never bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>


// Number of code points; an invalid byte counts as one character.
std::size_t Utf8Laenge(std::string_view s);
// Code points [start, start+anzahl) of s (0-based, clamped).
std::string Utf8Teil(std::string_view s, std::size_t start, std::size_t anzahl = std::string::npos);
// Splits s into its code points (invalid bytes become U+FFFD).
std::vector<char32_t> Utf8ZuCodepunkte(std::string_view s);
std::string CodepunkteZuUtf8(const std::vector<char32_t>& cps);
void Utf8Anhaengen(std::string& ziel, char32_t cp);
// Valid UTF-8 stays as it is; every invalid sequence becomes U+FFFD.
std::string Utf8Reparieren(std::string_view bytes);
bool Utf8Gueltig(std::string_view s);

// Windows-1252 (the ANSI code page of a western Windows) to and from UTF-8.
// Characters without a place in the code page become "?".
std::string Cp1252ZuUtf8(std::string_view ansi);
std::string Utf8ZuCp1252(std::string_view utf8);
// UTF-16 little endian without byte-order mark.
std::string Utf8ZuUtf16LE(std::string_view utf8);
std::u16string Utf8ZuUtf16(std::string_view utf8);
std::string Utf16ZuUtf8(std::u16string_view s);

// Trim as the platform's string functions do it: blanks and control characters (code < 33).
std::string Trim(std::string_view s);
std::string TrimLinks(std::string_view s);
std::string TrimRechts(std::string_view s);
// Lower/upper case of the ASCII letters A..Z only.
std::string AsciiKlein(std::string_view s);
std::string AsciiGross(std::string_view s);
bool AsciiGleich(std::string_view a, std::string_view b);  // equal ignoring ASCII case

// Line breaks: CR LF in the model and in texts built for display.
std::string ZeilenumbruecheCrLf(std::string_view s);  // CR, LF and CR LF all become CR LF
std::string ZeilenumbruecheLf(std::string_view s);    // CR LF and CR become LF
// Splits at CR, LF or CR LF; a final line break does not start another line.
std::vector<std::string> ZeilenTeilen(std::string_view s);

bool BeginntMit(std::string_view s, std::string_view p);
bool EndetMit(std::string_view s, std::string_view p);
std::string Ersetzen(std::string_view s, std::string_view alt, std::string_view neu);

// Whole-number parsing as the platform's StrToIntDef does it: optional sign, decimal digits or
// "$"/"0x" hex, no blanks; anything else (or overflow of 32 bits) gives the default.
int32_t StrToIntDef(std::string_view s, int32_t vorgabe);
bool StrToIntVersuch(std::string_view s, int32_t& wert);

