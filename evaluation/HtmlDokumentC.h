#pragma once
// What every HTML document of the program shares: escaping, the logo as a data URL, the start and
// end of a document, the heading pieces (tournament lines, "Stand:" line, logo box), the
// print-context row of a table head, safe default file names and the atomic write.
//
// A document is a list of lines; it is written as UTF-8 with byte-order mark, every line ending in
// CR LF. The builders take everything they show explicitly (the tournament, the output's clock
// time and logo), so they run without a window.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "evaluation/DokumentPlattform.h"
#include "model/DatenC.h"

using TDokumentZeilen = std::vector<std::string>;

// Values fixed once per output before the head is written.
struct THtmlAusgabe {
  std::string LogoUrl;         // data URL of the tournament logo; empty: the document has no logo
  std::string Sprache = "de";  // language code of the html element
  double Stand = 0;            // local date and time of output (day count)
  std::string Zeittrenner = ":";  // the user's time separator
};

// Logo, language and the given time for one output of the tournament.
THtmlAusgabe HtmlAusgabeErstellen(const TDaten& turnier, double jetzt);

// "&" first, then "<", ">" and the double quote become entities. Characters no document may carry
// (controls other than TAB, LF and CR, DEL, the C1 controls, noncharacters such as U+FFFE) become
// blanks, and a byte that is no UTF-8 the replacement character; nothing else changes.
std::string HtmlKodieren(const std::string& text);

// Whether a markup text from a language file goes beyond the markup the documents' own texts use.
// Allowed are the elements strong, br, div, span, tr, td and th with the attributes class, colspan,
// aria-label, role and scope, closed comments, text, and character references that end in ";".
// Everything else is unsafe: other elements and attributes (script, iframe, meta, base, object,
// style, events), unterminated tags, comments or references, and a trailing "<" or "&" that the
// text following in the document would complete.
bool HtmlMarkupUnsicher(const std::string& markup);
// A markup text of a language file ("...Html" keys): the file's text, or the German default when
// the file's text is unsafe by the rule above.
std::string HtmlMarkupText(const std::string& sektion, const std::string& key, const std::string& vorgabe);
// A header cell of a language text: scope="col" is added to a leading "<th" start tag that has no
// scope attribute; any other text is returned as it is.
std::string HtmlKopfzelleMitScope(const std::string& markup);

// Standard Base64 (RFC 4648) in one line.
std::string Base64Kodieren(const TBytes& daten);
// "data:<type>;base64,..." of the tournament logo; empty without a logo or for a format word other
// than png, jpg, jpeg and bmp (any case).
std::string LogoDataUrl(const TDaten& turnier);
// One logo rule of a style block: the writer's opening piece, the URL and the shared closing piece.
std::string HtmlLogoRegel(const std::string& oeffnung, const std::string& logoUrl);
// Opening piece of the report documents (standings report, scorer list): 45 mm by 25 mm.
extern const char* const LogoRegelBericht;

// Appends "<!DOCTYPE html>" up to and including "<body>": language, charset, escaped title and the
// style lines in their order.
void HtmlDokumentBeginnen(TDokumentZeilen& zeilen, const THtmlAusgabe& ausgabe, const std::string& titel,
                          const std::vector<std::string>& stilZeilen);
// Appends "</body>" and "</html>".
void HtmlDokumentBeenden(TDokumentZeilen& zeilen);

// Appends "<strong>Label:</strong> value<br>" for the tournament name, period and organiser, each
// only when its trimmed text is not empty; with ohneLetztenUmbruch the last line written ends
// without "<br>".
void HtmlMetaZeilen(TDokumentZeilen& zeilen, const TDaten& turnier, bool ohneLetztenUmbruch = false);
// The "Stand: dd.mm.yyyy hh:nn h" line of the report documents (no line break after it).
std::string HtmlStandText(const THtmlAusgabe& ausgabe);
void HtmlStandZeile(TDokumentZeilen& zeilen, const THtmlAusgabe& ausgabe);

enum class TLogoBoxForm { Bericht, Seite };
// Appends the logo box when the output has a logo.
void HtmlLogoBox(TDokumentZeilen& zeilen, const THtmlAusgabe& ausgabe, TLogoBoxForm form);

// Start of a table head: the print-context row whose one header cell spans all columns.
std::string HtmlDruckkontextZeile(int spalten, const std::string& kontextText);

// The bytes of the document: byte-order mark, the lines joined by CR LF, CR LF after the last.
std::string HtmlDokumentInhalt(const TDokumentZeilen& zeilen);

class EHtmlDokument : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// Writes the document through a temporary file in the target folder; a failed write leaves an
// existing file as it was and throws EHtmlDokument with the reason.
void HtmlDokumentSchreiben(const std::string& pfad, const TDokumentZeilen& zeilen);

// Longest stem of a default file name before ".html", in the units the file system counts a
// name's length in (TDateinameEinheit): well inside every file system's limit of 255.
constexpr std::size_t MaxHtmlDateinameStamm = 120;
// A default file name (language texts, match numbers) made safe: path separators, control
// characters and characters no file system takes become "_", leading dots and blanks and trailing
// dots and blanks are dropped, a reserved device name gets a leading "_", the stem keeps at most
// 120 units of the platform's file-name encoding, cut between characters, and the name ends in
// ".html". An empty result takes the safe form of vorgabe.
std::string HtmlDateinameSicher(const std::string& name, const std::string& vorgabe = "dokument.html");
// The same for a file system that counts in the given unit.
std::string HtmlDateinameSicher(const std::string& name, const std::string& vorgabe, TDateinameEinheit einheit);
// The chosen file name with ".html" appended when it has no extension.
std::string HtmlEndungErgaenzen(const std::string& pfad);

// The save once the user chose a file: ".html" added to a name without extension, the document
// built and written atomically. Returns the path written; throws EHtmlDokument (a writer's own
// exception passes through), and then nothing was replaced.
std::string HtmlDokumentAusgeben(const std::string& gewaehlt, const std::function<TDokumentZeilen()>& aufbau);
// The message of a failed save: the writer's error text, CR LF and the reason.
std::string HtmlSpeicherFehlerText(const std::string& fehlerText, const std::string& grund);
