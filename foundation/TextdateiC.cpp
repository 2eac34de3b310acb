#include "foundation/TextdateiC.h"

#include "foundation/Plattform.h"
#include "foundation/Utf8.h"

namespace {

std::string RtfText(const std::string& zeile) {
  std::string r;
  for (char32_t cp : Utf8ZuCodepunkte(zeile)) {
    if (cp == '\\' || cp == '{' || cp == '}') {
      r += '\\';
      r += static_cast<char>(cp);
    } else if (cp == '\t') {
      r += "\\tab ";
    } else if (cp < 0x20) {
      // other control characters have no place in a paragraph
    } else if (cp < 0x80) {
      r += static_cast<char>(cp);
    } else if (cp < 0x10000) {
      // \uN takes a signed 16-bit number
      r += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(cp))) + "?";
    } else {
      const char32_t v = cp - 0x10000;
      const uint16_t hi = static_cast<uint16_t>(0xD800 + (v >> 10));
      const uint16_t lo = static_cast<uint16_t>(0xDC00 + (v & 0x3FF));
      r += "\\u" + std::to_string(static_cast<int16_t>(hi)) + "?";
      r += "\\u" + std::to_string(static_cast<int16_t>(lo)) + "?";
    }
  }
  return r;
}

}  // namespace

std::string RtfDokument(const std::string& text, const TSchrift* schrift) {
  const std::string name = schrift ? schrift->Name : "Segoe UI";
  const int groesse = schrift && schrift->Groesse > 0 ? schrift->Groesse : 9;
  std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset" +
                  std::to_string(schrift ? schrift->Zeichensatz : 0) + " " + RtfText(name) + ";}}\r\n";
  std::string format = "\\f0\\fs" + std::to_string(groesse * 2);
  if (schrift) {
    const uint32_t f = schrift->Farbe;
    if ((f & 0xFF000000u) == 0) {
      r += "{\\colortbl ;\\red" + std::to_string(f & 0xFF) + "\\green" + std::to_string((f >> 8) & 0xFF) +
           "\\blue" + std::to_string((f >> 16) & 0xFF) + ";}\r\n";
      format = "\\cf1" + format;
    }
    if (schrift->Fett) format += "\\b";
    if (schrift->Kursiv) format += "\\i";
    if (schrift->Unterstrichen) format += "\\ul";
    if (schrift->Durchgestrichen) format += "\\strike";
  }
  r += "\\viewkind4\\uc1\\pard" + format + " ";
  const auto zeilen = ZeilenTeilen(text);
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    r += RtfText(zeilen[i]);
    r += "\\par\r\n";
  }
  r += "}\r\n";
  return r;
}

std::string TextdateiInhalt(const std::string& text, uint8_t textTyp, const TSchrift* schrift) {
  switch (textTyp) {
    case ttUtf16: return "\xFF\xFE" + Utf8ZuUtf16LE(text);
    case ttRtf: return RtfDokument(text, schrift);
    case ttUtf8: return text;
    case ttUtf8Bom: return "\xEF\xBB\xBF" + text;
    default: return Utf8ZuCp1252(text);
  }
}

void TextdateiSchreiben(const std::string& dateiName, const std::string& text, uint8_t textTyp,
                        const TSchrift* schrift) {
  std::string fehler;
  if (!DateiSicherSchreiben(dateiName, TextdateiInhalt(text, textTyp, schrift), fehler))
    throw ETextdatei("Die Datei \"" + dateiName + "\" kann nicht geschrieben werden: " + fehler);
}
