#include "evaluation/HtmlDokumentC.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "foundation/Utf8.h"
#include "schedule/SpielplanTexteC.h"

const char* const LogoRegelBericht =
    ".logoBox { width: 45mm; height: 25mm; flex: 0 0 45mm; background-image: url(\"";

namespace {

// Numeric character references and the few named ones that spell an address are resolved, and
// blanks and control characters dropped, before markup is checked: browsers read
// "java&#115;cript:" and "java script:" in an address as "javascript:".
std::string FuerPruefungNormalisieren(const std::string& text) {
  std::string s;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '&') {
      const std::size_t ende = text.find(';', i);
      if (ende != std::string::npos && ende - i <= 12) {
        const std::string ref = AsciiKlein(text.substr(i + 1, ende - i - 1));
        char32_t cp = 0;
        bool ok = false;
        if (ref.size() > 1 && ref[0] == '#') {
          const bool hex = ref[1] == 'x';
          const std::string ziffern = ref.substr(hex ? 2 : 1);
          ok = !ziffern.empty();
          for (char z : ziffern) {
            const bool ziffer = z >= '0' && z <= '9';
            const bool hexZiffer = hex && z >= 'a' && z <= 'f';
            if (!ziffer && !hexZiffer) ok = false;
          }
          if (ok) {
            const unsigned long wert = std::strtoul(ziffern.c_str(), nullptr, hex ? 16 : 10);
            ok = wert <= 0x10FFFF;
            cp = static_cast<char32_t>(wert);
          }
        } else if (ref == "colon") {
          cp = ':', ok = true;
        } else if (ref == "tab" || ref == "newline") {
          cp = ' ', ok = true;
        }
        if (ok) {
          if (cp > 32 && cp != 127) Utf8Anhaengen(s, cp);
          i = ende;
          continue;
        }
      }
    }
    if (static_cast<unsigned char>(c) > 32 && c != 127) s += c;
  }
  return AsciiKlein(s);
}

bool IstNamenszeichen(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

// An attribute "on..." inside a tag: the name starts after a blank, slash or quote and is followed
// (after blanks) by "=".
bool HatEreignisAttribut(const std::string& klein) {
  std::size_t pos = 0;
  while ((pos = klein.find('<', pos)) != std::string::npos) {
    const std::size_t ende = klein.find('>', pos);
    const std::string tag = klein.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
    for (std::size_t i = 1; i + 2 < tag.size(); ++i) {
      const char vor = tag[i - 1];
      if (!(vor == ' ' || vor == '\t' || vor == '\r' || vor == '\n' || vor == '/' || vor == '"' || vor == '\'' ||
            vor == '\f'))
        continue;
      if (tag[i] != 'o' || tag[i + 1] != 'n') continue;
      std::size_t j = i + 2;
      if (j >= tag.size() || !IstNamenszeichen(tag[j])) continue;
      while (j < tag.size() && IstNamenszeichen(tag[j])) ++j;
      while (j < tag.size() && (tag[j] == ' ' || tag[j] == '\t' || tag[j] == '\r' || tag[j] == '\n')) ++j;
      if (j < tag.size() && tag[j] == '=') return true;
    }
    if (ende == std::string::npos) break;
    pos = ende;
  }
  return false;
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

std::string StammSicher(const std::string& stamm) {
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
  s = Utf8Teil(s, 0, MaxHtmlDateinameStamm);
  while (!s.empty() && (s.back() == '.' || s.back() == ' ')) s.pop_back();
  if (!s.empty() && IstReservierterGeraetename(s)) s = Utf8Teil("_" + s, 0, MaxHtmlDateinameStamm);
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
  for (char c : text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += c;
    }
  }
  return s;
}

bool HtmlMarkupUnsicher(const std::string& markup) {
  const std::string klein = AsciiKlein(markup);
  if (klein.find("<script") != std::string::npos) return true;
  if (HatEreignisAttribut(klein)) return true;
  return FuerPruefungNormalisieren(markup).find("javascript:") != std::string::npos;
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
  std::string stamm = StammSicher(StammVon(name));
  if (stamm.empty()) stamm = StammSicher(StammVon(vorgabe));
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
