#include "evaluation/HtmlDokumentC.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "foundation/Utf8.h"
#include "schedule/SpielplanTexteC.h"

const char* const LogoRegelBericht =
    ".logoBox { width: 45mm; height: 25mm; flex: 0 0 45mm; background-image: url(\"";

namespace {

bool IstHtmlLeerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IstAsciiBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
bool IstHexZiffer(char c) { return IstZiffer(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Code points a document may not carry: controls other than TAB, LF and CR, DEL, the C1 controls,
// surrogates and the noncharacters. HTML parsers report them and print nothing sensible.
bool UnzulaessigerCodepunkt(char32_t cp) {
  if (cp < 0x20) return cp != '\t' && cp != '\n' && cp != '\r';
  if (cp >= 0x7F && cp <= 0x9F) return true;
  if (cp >= 0xD800 && cp <= 0xDFFF) return true;
  if (cp >= 0xFDD0 && cp <= 0xFDEF) return true;
  return (cp & 0xFFFE) == 0xFFFE || cp > 0x10FFFF;
}

// The code point of the UTF-8 sequence at s[i] and its length; false for an invalid sequence.
bool Utf8Lesen(const std::string& s, std::size_t i, char32_t& cp, std::size_t& laenge) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    cp = b;
    laenge = 1;
    return true;
  }
  if (b >= 0xC2 && b <= 0xDF) laenge = 2, cp = b & 0x1F;
  else if (b >= 0xE0 && b <= 0xEF) laenge = 3, cp = b & 0x0F;
  else if (b >= 0xF0 && b <= 0xF4) laenge = 4, cp = b & 0x07;
  else return false;
  if (i + laenge > s.size()) return false;
  for (std::size_t k = 1; k < laenge; ++k) {
    const unsigned char f = static_cast<unsigned char>(s[i + k]);
    if ((f & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (f & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are no characters.
  const char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
  return cp >= kleinste[laenge] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// ---- Markup of language files, checked against the markup the documents' own texts use ----

// The elements and attributes the default markup texts of the documents use.
bool ErlaubtesElement(const std::string& name) {
  static const char* const namen[] = {"strong", "br", "div", "span", "tr", "td", "th"};
  for (const char* n : namen)
    if (name == n) return true;
  return false;
}
bool ErlaubtesAttribut(const std::string& name) {
  static const char* const namen[] = {"class", "colspan", "aria-label", "role", "scope"};
  for (const char* n : namen)
    if (name == n) return true;
  return false;
}

// A character reference at s[i] ("&name;", "&#123;", "&#x1F;"): its length through the ";";
// 0 when it is not complete. A reference without its ";" is read by browsers all the same
// ("&#106avascript"), so only complete ones pass. A numeric one must name a permitted character.
std::size_t ZeichenreferenzLaenge(const std::string& s, std::size_t i) {
  std::size_t j = i + 1;
  if (j < s.size() && s[j] == '#') {
    ++j;
    const bool hex = j < s.size() && (s[j] == 'x' || s[j] == 'X');
    if (hex) ++j;
    const std::size_t anfang = j;
    uint32_t wert = 0;
    while (j < s.size() && (hex ? IstHexZiffer(s[j]) : IstZiffer(s[j]))) {
      const char c = s[j];
      const uint32_t ziffer = IstZiffer(c) ? static_cast<uint32_t>(c - '0')
                                            : static_cast<uint32_t>((c | 0x20) - 'a' + 10);
      wert = std::min<uint32_t>(wert * (hex ? 16 : 10) + ziffer, 0x110000);
      ++j;
    }
    if (j == anfang || j >= s.size() || s[j] != ';') return 0;
    if (wert == 0 || UnzulaessigerCodepunkt(wert)) return 0;
    return j + 1 - i;
  }
  const std::size_t anfang = j;
  while (j < s.size() && (IstAsciiBuchstabe(s[j]) || IstZiffer(s[j]))) ++j;
  if (j == anfang || j >= s.size() || s[j] != ';') return 0;
  return j + 1 - i;
}

// An "&" in markup: a complete reference, or one followed by a character that starts none.
// At the end of a text it is refused: the text that follows in the document would complete it.
bool UndZeichenErlaubt(const std::string& s, std::size_t i, std::size_t& laenge) {
  laenge = 1;
  if (i + 1 >= s.size()) return false;
  const char n = s[i + 1];
  if (n != '#' && !IstAsciiBuchstabe(n) && !IstZiffer(n)) return true;
  laenge = ZeichenreferenzLaenge(s, i);
  return laenge > 0;
}

struct TMarkupTag {
  bool EndS = false;
  std::string Name;                // lower case
  std::size_t NameEnde = 0;        // index after the name
  std::size_t Ende = 0;            // index after the closing ">"
  std::vector<std::string> Attribute;  // names, lower case
};

// Reads the tag starting at s[i] ("<" followed by a letter or "/"); false when it is not one
// complete tag of plain form: an unterminated tag, a quote left open, an attribute without its
// blank or an unquoted value with quotes or "<" in it.
bool TagLesen(const std::string& s, std::size_t i, TMarkupTag& tag) {
  tag = {};
  std::size_t j = i + 1;
  if (j < s.size() && s[j] == '/') tag.EndS = true, ++j;
  if (j >= s.size() || !IstAsciiBuchstabe(s[j])) return false;
  while (j < s.size() && (IstAsciiBuchstabe(s[j]) || IstZiffer(s[j]))) tag.Name += static_cast<char>(s[j++] | 0x20);
  tag.NameEnde = j;
  while (true) {
    const std::size_t vorLeer = j;
    while (j < s.size() && IstHtmlLeerraum(s[j])) ++j;
    if (j >= s.size()) return false;
    if (s[j] == '>') break;
    if (s[j] == '/' && j + 1 < s.size() && s[j + 1] == '>' && !tag.EndS) {
      ++j;
      break;
    }
    if (tag.EndS || j == vorLeer) return false;
    std::string name;
    while (j < s.size() && (IstAsciiBuchstabe(s[j]) || IstZiffer(s[j]) || s[j] == '-'))
      name += static_cast<char>(s[j++] | 0x20);
    if (name.empty()) return false;
    tag.Attribute.push_back(name);
    std::size_t k = j;
    while (k < s.size() && IstHtmlLeerraum(s[k])) ++k;
    if (k < s.size() && s[k] == '=') {
      j = k + 1;
      while (j < s.size() && IstHtmlLeerraum(s[j])) ++j;
      if (j >= s.size()) return false;
      std::size_t wertAnfang = j, wertEnde;
      if (s[j] == '"' || s[j] == '\'') {
        wertEnde = s.find(s[j], j + 1);
        if (wertEnde == std::string::npos) return false;
        ++wertAnfang;
        j = wertEnde + 1;
      } else {
        while (j < s.size() && !IstHtmlLeerraum(s[j]) && s[j] != '>') {
          if (s[j] == '"' || s[j] == '\'' || s[j] == '<' || s[j] == '=' || s[j] == '`') return false;
          ++j;
        }
        wertEnde = j;
      }
      const std::string wert = s.substr(wertAnfang, wertEnde - wertAnfang);
      for (std::size_t p = 0; p < wert.size(); ++p) {
        std::size_t laenge = 1;
        if (wert[p] == '&' && !UndZeichenErlaubt(wert, p, laenge)) return false;
        p += laenge - 1;
      }
    }
  }
  tag.Ende = j + 1;
  return true;
}

// A comment "<!-- ... -->" at s[i] that ends in this text and is no conditional comment; its
// length, or 0. An unclosed comment would hide the rest of the document.
std::size_t KommentarLaenge(const std::string& s, std::size_t i) {
  if (s.compare(i, 4, "<!--") != 0) return 0;
  const std::size_t ende = s.find("-->", i + 4);
  if (ende == std::string::npos) return 0;
  const std::string inhalt = s.substr(i + 4, ende - i - 4);
  if (BeginntMit(inhalt, ">") || BeginntMit(inhalt, "->") || BeginntMit(inhalt, "[")) return 0;
  if (inhalt.find("<!--") != std::string::npos || inhalt.find("--!>") != std::string::npos ||
      EndetMit(inhalt, "<!-"))
    return 0;
  return ende + 3 - i;
}

bool MarkupErlaubt(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '<') {
      if (i + 1 >= s.size()) return false;
      const char n = s[i + 1];
      if (n == '!') {
        const std::size_t laenge = KommentarLaenge(s, i);
        if (laenge == 0) return false;
        i += laenge;
        continue;
      }
      if (IstAsciiBuchstabe(n) || n == '/' || n == '?') {
        TMarkupTag tag;
        if (!TagLesen(s, i, tag) || !ErlaubtesElement(tag.Name)) return false;
        for (const std::string& a : tag.Attribute)
          if (!ErlaubtesAttribut(a)) return false;
        i = tag.Ende;
        continue;
      }
      ++i;  // "<" before a blank or a digit is text
      continue;
    }
    if (c == '&') {
      std::size_t laenge = 1;
      if (!UndZeichenErlaubt(s, i, laenge)) return false;
      i += laenge;
      continue;
    }
    char32_t cp = 0;
    std::size_t laenge = 1;
    if (!Utf8Lesen(s, i, cp, laenge) || UnzulaessigerCodepunkt(cp)) return false;
    i += laenge;
  }
  return true;
}

std::string Zweistellig(int n) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%02d", n);
  return puffer;
}

// "dd.mm.yyyy hh:nn" of a local day count, the colon replaced by the given separator.
std::string DatumZeitText(double zeit, const std::string& zeittrenner) {
  using namespace std::chrono;
  if (!std::isfinite(zeit) || std::fabs(zeit) > 3.0e6) zeit = 0;
  const long long minuten = std::llround(std::floor(zeit * 1440.0 + 1e-7));
  long long tage = minuten / 1440;
  long long rest = minuten % 1440;
  if (rest < 0) rest += 1440, --tage;
  const year_month_day ymd{sys_days{days{tage - 25569}}};
  char jahr[16];
  std::snprintf(jahr, sizeof jahr, "%04d", static_cast<int>(ymd.year()));
  return Zweistellig(static_cast<int>(static_cast<unsigned>(ymd.day()))) + "." +
         Zweistellig(static_cast<int>(static_cast<unsigned>(ymd.month()))) + "." + jahr + " " +
         Zweistellig(static_cast<int>(rest / 60)) + zeittrenner + Zweistellig(static_cast<int>(rest % 60));
}

bool IstReservierterGeraetename(const std::string& stamm) {
  // Windows takes "CON", "con.txt" and "COM1 " alike: the part before the first dot counts.
  std::string basis = AsciiGross(TrimRechts(stamm.substr(0, stamm.find('.'))));
  while (!basis.empty() && (basis.back() == ' ' || basis.back() == '.')) basis.pop_back();
  static const char* const namen[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$", "CLOCK$"};
  for (const char* n : namen)
    if (basis == n) return true;
  if (basis.size() == 4 && (BeginntMit(basis, "COM") || BeginntMit(basis, "LPT")) && basis[3] >= '0' &&
      basis[3] <= '9')
    return true;
  // The superscript digits count as digits there too.
  if ((BeginntMit(basis, "COM") || BeginntMit(basis, "LPT")) &&
      (basis.substr(3) == "\xC2\xB9" || basis.substr(3) == "\xC2\xB2" || basis.substr(3) == "\xC2\xB3"))
    return true;
  return false;
}

// Units of one character in the file system's count of a name's length.
std::size_t Einheiten(char32_t cp, TDateinameEinheit einheit) {
  if (einheit == TDateinameEinheit::Utf16Einheit) return cp >= 0x10000 ? 2 : 1;
  return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

// The longest beginning of s, cut between characters, that takes at most max units.
std::string Gekuerzt(const std::string& s, std::size_t max, TDateinameEinheit einheit) {
  std::string r;
  std::size_t summe = 0;
  for (char32_t cp : Utf8ZuCodepunkte(s)) {
    summe += Einheiten(cp, einheit);
    if (summe > max) break;
    Utf8Anhaengen(r, cp);
  }
  return r;
}

std::string StammSicher(const std::string& stamm, TDateinameEinheit einheit) {
  std::string s;
  for (char32_t cp : Utf8ZuCodepunkte(stamm)) {
    const bool unzulaessig = cp < 32 || cp == 127 || (cp >= 0x80 && cp < 0xA0) || cp == '/' || cp == '\\' ||
                             cp == ':' || cp == '*' || cp == '?' || cp == '"' || cp == '<' || cp == '>' ||
                             cp == '|' || cp == 0xFFFD || cp == 0x2028 || cp == 0x2029;
    Utf8Anhaengen(s, unzulaessig ? U'_' : cp);
  }
  // No hidden file, no name that a file system trims to something else.
  std::size_t anfang = 0;
  while (anfang < s.size() && (s[anfang] == '.' || s[anfang] == ' ')) ++anfang;
  s.erase(0, anfang);
  s = Gekuerzt(s, MaxHtmlDateinameStamm, einheit);
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
  if (!s.empty() && IstReservierterGeraetename(s)) s = Gekuerzt("_" + s, MaxHtmlDateinameStamm, einheit);
  return s;
}

std::string StammVon(const std::string& name) {
  if (name.size() >= 5 && AsciiGleich(name.substr(name.size() - 5), ".html")) return name.substr(0, name.size() - 5);
  return name;
}

}  // namespace

std::string HtmlKodieren(const std::string& text) {
  std::string s;
  s.reserve(text.size() + 16);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '&': s += "&amp;"; continue;
      case '<': s += "&lt;"; continue;
      case '>': s += "&gt;"; continue;
      case '"': s += "&quot;"; continue;
      default: break;
    }
    const unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F) {
      s += c;
      continue;
    }
    // Control characters and noncharacters from the data become blanks; a byte that is no UTF-8
    // becomes the replacement character, as a browser would show it.
    char32_t cp = 0;
    std::size_t laenge = 1;
    if (!Utf8Lesen(text, i, cp, laenge)) {
      s += "\xEF\xBF\xBD";
      continue;
    }
    if (UnzulaessigerCodepunkt(cp))
      s += ' ';
    else
      s.append(text, i, laenge);
    i += laenge - 1;
  }
  return s;
}

bool HtmlMarkupUnsicher(const std::string& markup) { return !MarkupErlaubt(markup); }

std::string HtmlKopfzelleMitScope(const std::string& markup) {
  if (markup.empty() || markup[0] != '<') return markup;
  TMarkupTag tag;
  if (!TagLesen(markup, 0, tag) || tag.EndS || tag.Name != "th") return markup;
  for (const std::string& a : tag.Attribute)
    if (a == "scope") return markup;
  // Before the tag's closing ">" (or "/>"), after its other attributes.
  std::size_t stelle = tag.Ende - 1;
  if (stelle > tag.NameEnde && markup[stelle - 1] == '/') --stelle;
  return markup.substr(0, stelle) + " scope=\"col\"" + markup.substr(stelle);
}

std::string HtmlMarkupText(const std::string& sektion, const std::string& key, const std::string& vorgabe) {
  const std::string text = SprachText(sektion, key, vorgabe);
  return HtmlMarkupUnsicher(text) ? vorgabe : text;
}

std::string Base64Kodieren(const TBytes& daten) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string s;
  s.reserve((daten.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < daten.size(); i += 3) {
    const uint32_t w = (uint32_t{daten[i]} << 16) | (uint32_t{daten[i + 1]} << 8) | daten[i + 2];
    s += alphabet[(w >> 18) & 63];
    s += alphabet[(w >> 12) & 63];
    s += alphabet[(w >> 6) & 63];
    s += alphabet[w & 63];
  }
  const std::size_t rest = daten.size() - i;
  if (rest > 0) {
    const uint32_t w = (uint32_t{daten[i]} << 16) | (rest == 2 ? uint32_t{daten[i + 1]} << 8 : 0);
    s += alphabet[(w >> 18) & 63];
    s += alphabet[(w >> 12) & 63];
    s += rest == 2 ? alphabet[(w >> 6) & 63] : '=';
    s += '=';
  }
  return s;
}

std::string LogoDataUrl(const TDaten& turnier) {
  if (!turnier.TurnierLogoVorhanden()) return {};
  const std::string format = AsciiKlein(turnier.TurnierLogoFormat);
  std::string typ;
  if (format == "png")
    typ = "image/png";
  else if (format == "jpg" || format == "jpeg")
    typ = "image/jpeg";
  else if (format == "bmp")
    typ = "image/bmp";
  else
    return {};
  return "data:" + typ + ";base64," + Base64Kodieren(turnier.TurnierLogoDaten);
}

std::string HtmlLogoRegel(const std::string& oeffnung, const std::string& logoUrl) {
  return oeffnung + logoUrl +
         "\"); background-repeat: no-repeat; background-position: right top; background-size: contain; }";
}

THtmlAusgabe HtmlAusgabeErstellen(const TDaten& turnier, double jetzt) {
  THtmlAusgabe a;
  a.LogoUrl = LogoDataUrl(turnier);
  // A language code is only ever [a-z0-9_-]; the html element takes the hyphen form.
  const std::string code = SprachCodeNormalisieren(AktuelleSprache());
  a.Sprache = SprachCodeGueltig(code) ? Ersetzen(code, "_", "-") : "de";
  a.Stand = jetzt;
  return a;
}

void HtmlDokumentBeginnen(TDokumentZeilen& zeilen, const THtmlAusgabe& ausgabe, const std::string& titel,
                          const std::vector<std::string>& stilZeilen) {
  zeilen.push_back("<!DOCTYPE html>");
  zeilen.push_back("<html lang=\"" + ausgabe.Sprache + "\">");
  zeilen.push_back("<head>");
  zeilen.push_back("<meta charset=\"utf-8\">");
  zeilen.push_back("<title>" + HtmlKodieren(titel) + "</title>");
  zeilen.push_back("<style>");
  zeilen.insert(zeilen.end(), stilZeilen.begin(), stilZeilen.end());
  zeilen.push_back("</style>");
  zeilen.push_back("</head>");
  zeilen.push_back("<body>");
}

void HtmlDokumentBeenden(TDokumentZeilen& zeilen) {
  zeilen.push_back("</body>");
  zeilen.push_back("</html>");
}

void HtmlMetaZeilen(TDokumentZeilen& zeilen, const TDaten& turnier, bool ohneLetztenUmbruch) {
  const std::pair<std::string, std::string> felder[] = {
      {SpielplanText("cSpHtmlTurnierText", "Turnier"), turnier.Name},
      {SpielplanText("cSpHtmlZeitraumText", "Zeitraum"), turnier.Zeit},
      {SpielplanText("cSpHtmlVeranstalterText", "Veranstalter"), turnier.Veranstalter}};
  const std::size_t erste = zeilen.size();
  for (const auto& [label, wert] : felder)
    if (!Trim(wert).empty())
      zeilen.push_back("<strong>" + HtmlKodieren(label) + ":</strong> " + HtmlKodieren(wert) + "<br>");
  if (ohneLetztenUmbruch && zeilen.size() > erste) zeilen.back().resize(zeilen.back().size() - 4);
}

std::string HtmlStandText(const THtmlAusgabe& ausgabe) {
  const std::string praefix =
      HtmlMarkupText("ScheduleDirect", "UpdatedHtmlPrefix", "<strong>Stand:</strong> ");
  // The value is a plain text of the language file: it is escaped together with the date in it.
  return praefix + HtmlKodieren(SprachFormat("ScheduleDirect", "UpdatedHtmlValue", "%s h",
                                             {DatumZeitText(ausgabe.Stand, ausgabe.Zeittrenner)}));
}

void HtmlStandZeile(TDokumentZeilen& zeilen, const THtmlAusgabe& ausgabe) { zeilen.push_back(HtmlStandText(ausgabe)); }

void HtmlLogoBox(TDokumentZeilen& zeilen, const THtmlAusgabe& ausgabe, TLogoBoxForm form) {
  if (ausgabe.LogoUrl.empty()) return;
  if (form == TLogoBoxForm::Bericht)
    zeilen.push_back(HtmlMarkupText("ScheduleDirect", "TournamentLogoAriaHtml",
                                    "<div class=\"logoBox\" aria-label=\"Turnierlogo\"></div>"));
  else
    zeilen.push_back("<div class=\"logoBox\" role=\"img\" aria-label=\"" +
                     HtmlKodieren(SpielplanText("cSpHtmlTurnierlogoText", "Turnierlogo")) + "\"></div>");
}

std::string HtmlDruckkontextZeile(int spalten, const std::string& kontextText) {
  return "<thead><tr class=\"druckkontext\"><th colspan=\"" + std::to_string(spalten) + "\" scope=\"col\">" +
         HtmlKodieren(kontextText) + "</th></tr>";
}

std::string HtmlDokumentInhalt(const TDokumentZeilen& zeilen) {
  std::size_t groesse = 3;
  for (const std::string& z : zeilen) groesse += z.size() + 2;
  std::string s;
  s.reserve(groesse);
  s += "\xEF\xBB\xBF";
  for (const std::string& z : zeilen) {
    s += z;
    s += "\r\n";
  }
  return s;
}

void HtmlDokumentSchreiben(const std::string& pfad, const TDokumentZeilen& zeilen) {
  std::string fehler;
  // The same bytes as HtmlDokumentInhalt, written line by line without a joined copy of a large
  // document.
  if (!DateiSicherSchreiben(pfad, "\xEF\xBB\xBF", zeilen, "\r\n", fehler))
    throw EHtmlDokument("\"" + pfad + "\": " + fehler);
}

std::string HtmlDateinameSicher(const std::string& name, const std::string& vorgabe) {
  return HtmlDateinameSicher(name, vorgabe, PlattformDateinameEinheit());
}

std::string HtmlDateinameSicher(const std::string& name, const std::string& vorgabe, TDateinameEinheit einheit) {
  std::string stamm = StammSicher(StammVon(name), einheit);
  if (stamm.empty()) stamm = StammSicher(StammVon(vorgabe), einheit);
  if (stamm.empty()) stamm = "dokument";
  return stamm + ".html";
}

std::string HtmlEndungErgaenzen(const std::string& pfad) {
  const std::size_t trenner = pfad.find_last_of("/\\");
  const std::size_t punkt = pfad.find_last_of('.');
  const bool hatEndung = punkt != std::string::npos && (trenner == std::string::npos || punkt > trenner) &&
                         punkt + 1 < pfad.size();
  return hatEndung ? pfad : pfad + ".html";
}

std::string HtmlDokumentAusgeben(const std::string& gewaehlt, const std::function<TDokumentZeilen()>& aufbau) {
  const std::string pfad = HtmlEndungErgaenzen(gewaehlt);
  HtmlDokumentSchreiben(pfad, aufbau());
  return pfad;
}

std::string HtmlSpeicherFehlerText(const std::string& fehlerText, const std::string& grund) {
  return fehlerText + "\r\n" + grund;
}
