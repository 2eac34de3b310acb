#pragma once
// The help system. The program's help is 29 static HTML pages per language, regenerated at every
// start from Markdown sources and HTML fragments in "Hilfetexte/<code>/" beside the program, and
// opened in the user's default browser. Every window registers a topic; F1 opens the topic of the
// active window. A failed generation leaves the previous pages as they were.
#include <functional>
#include <string>
#include <utility>
#include <vector>

constexpr int HilfeThemenAnzahl = 29;
// Topic 1 is the start page with the table of contents and the fallback of every lookup.
constexpr int HilfeThemaStart = 1;
constexpr int HilfeThemaSchnellstart = 2;

// Page name of a topic 1..29 ("Ordvane-Hilfe.html", ...); empty for every other number.
std::string HilfeSeitenName(int thema);

// The version text put into the pages ("{{VERSION}}": the program title without the program's
// name) and the year of the footer ("{{YEAR}}").
std::string HilfeVersionText();
extern const char* const HilfeJahr;

// Text helpers of the generation, open for tests.
std::string HilfeHtmlMaskieren(const std::string& text);      // & < > " ' as entities
std::string HilfeMarkdownMaskieren(const std::string& text);  // every ASCII punctuation mark escaped
// Title of a Markdown page: the text after "# " of the first line that, trimmed, begins with "# ";
// empty when there is none.
std::string HilfeTitel(const std::string& markdown);
// CommonMark to HTML with raw HTML and dangerous links suppressed.
std::string HilfeMarkdownZuHtml(const std::string& markdown);
// Replaces every placeholder of the list in one pass: inserted values are never searched again.
std::string HilfePlatzhalterErsetzen(const std::string& text,
                                     const std::vector<std::pair<std::string, std::string>>& werte);

class THilfeSystem {
 public:
  THilfeSystem();

  // Regenerates the pages of every language whose source folder holds "Ordvane-Hilfe.md". On
  // false, FLetzterFehler holds the reason and the failed language's pages are unchanged.
  bool HtmlDateienErzeugen();
  // Opens a topic page (0 or an unknown topic means the start page) with the fallbacks: the topic
  // in the current language, in "de", then the start page in both. Without any page the user gets
  // the "HelpMissing" message. True when a page was handed to the browser.
  bool Oeffnen(int thema);

  // Folder the pages of a language are generated into: beside the language file when that folder
  // can be written, else the language's folder under the user's settings folder. With delimiter.
  std::string AusgabeOrdner(const std::string& code) const;
  // Path of the existing page of a topic in a language, looked up first where it would be generated
  // now, then in the other place; empty when there is none.
  std::string SeitenPfad(const std::string& code, int thema) const;

  // Folders; empty means the program's own (sources and pages beside the program, the settings
  // folder, the private temporary folder). Tests set their own.
  void OrdnerSetzen(const std::string& nutzerOrdner, const std::string& arbeitsBasis);

  std::string FLetzterFehler;
  // Hands a page to the browser; the platform's file opener unless a test puts its own.
  std::function<bool(const std::string&)> FSeiteOeffnen;

 private:
  bool SpracheErzeugen(const std::string& quelle, const std::string& code, std::string& fehler);
  std::string NutzerSprachOrdner(const std::string& code) const;
  std::string ProgrammSprachOrdner(const std::string& code) const;
  std::string ArbeitsBasis() const;

  std::string FNutzerOrdner;
  std::string FArbeitsBasis;
};

// The one instance between program start and end (the windows reach it through their help hook).
extern THilfeSystem* HilfeSystemInstanz;
// Creates HilfeSystemInstanz unless it exists; frees it.
void HilfeSystemInstanzErzeugen();
void HilfeSystemInstanzFreigeben();

// Program start: creates the instance when needed and regenerates the pages of every language.
// On failure returns false and warnung holds the text to show the user ("HelpGenerationError"
// with the reason); the existing pages stay in use.
bool HilfeErzeugen(std::string& warnung);

// Opens a topic through the instance; nothing while it does not exist.
void HilfeThemaOeffnen(int thema);
