#pragma once
// Writing a text into a file in one of five encodings chosen by a text-type number.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "foundation/Schrift.h"

enum : uint8_t {
  ttAnsi = 1,     // the ANSI code page (Windows-1252), no byte-order mark
  ttUtf16 = 2,    // UTF-16 little endian with byte-order mark
  ttRtf = 3,      // an RTF document, one paragraph per line
  ttUtf8 = 4,     // UTF-8 without byte-order mark
  ttUtf8Bom = 5,  // UTF-8 with byte-order mark
};

class ETextdatei : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The bytes TextdateiSchreiben writes for the text (unknown types are written like ttAnsi).
std::string TextdateiInhalt(const std::string& text, uint8_t textTyp, const TSchrift* schrift = nullptr);
// Writes the file, replacing an existing one atomically; throws ETextdatei when it cannot be written.
void TextdateiSchreiben(const std::string& dateiName, const std::string& text, uint8_t textTyp,
                        const TSchrift* schrift = nullptr);
// An RTF document of the text: header, font table, colour, size, one paragraph per line, special
// characters escaped and non-ASCII characters as \uN?.
std::string RtfDokument(const std::string& text, const TSchrift* schrift);
// The plain text (UTF-8) of an RTF document, as a rich-edit control shows it: every paragraph and
// line break ends in CR LF, tables of fonts, colours, styles and other hidden parts are left out,
// \'hh is read in the Windows-1252 code page and \uN as the character it numbers. Malformed input
// never throws: what cannot be read is left out.
std::string RtfKlartext(const std::string& rtf);
