/*
 * Turns the Markdown help sources of each language into HTML pages and opens them by topic number.
 * Each language is built in a work folder of its own: contents list, one page per topic and the
 * stylesheet. Only a full set is copied to the output folder, so a broken source leaves the
 * present pages alone. The output goes to the program's language folder if files can be created
 * there, otherwise to the user's, and opening searches both. One global instance holds the folders
 * and the last error, and must exist before a topic can be opened.
 */
#include "shell/HilfeC.h"

#include "foundation/OeffnenMeldung.h"

#include <cmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <thread>

#include "foundation/Dienste.h"
#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "foundation/Utf8.h"
#include "shell/ProgrammStart.h"

namespace fs = std::filesystem;

const char* const HilfeJahr = "2026";

THilfeSystem* HilfeSystemInstanz = nullptr;

// Cuts the program name and one space off the title, so the name X and the title "X 1.2" give
// "1.2"; a title that starts otherwise is returned whole.
std::string HilfeVersionText() {
  const std::string titel = ProgrammTitel;
  const std::string name = std::string(ProgrammName) + " ";
  return BeginntMit(titel, name) ? titel.substr(name.size()) : titel;
}

namespace {

// The position is the topic number minus 1, so moving an entry changes which page a number opens.
// The source name is derived from the page name, so renaming a page also renames the source that
// is looked for.
const std::array<const char*, HilfeThemenAnzahl> kSeiten = {
    "Ordvane-Hilfe.html",
    "Schnellstart.html",
    "Kurztasten.html",
    "FensterHauptfenster.html",
    "FensterTurnierinformationen.html",
    "FensterHallen.html",
    "FensterHalleBearbeiten.html",
    "FensterMannschaften.html",
    "FensterMannschaftBearbeiten.html",
    "FensterSpielerBearbeiten.html",
    "FensterSpielplan.html",
    "RegisterEinstellungen.html",
    "RegisterSpielplan.html",
    "RegisterRangliste.html",
    "RegisterTorschuetzen.html",
    "FensterSpielBearbeiten.html",
    "FensterErgebnisEingeben.html",
    "FensterTorschuetzenEingeben.html",
    "FensterSchrifteinstellungen.html",
    "FensterSicherungseinstellungen.html",
    "FensterSicherungWiederherstellen.html",
    "FensterTabellenentscheidung.html",
    "FensterFolgerunden.html",
    "FensterHinweiseFragen.html",
    "ProtokolleUndMannschaftsplaene.html",
    "VorabUnterlagen.html",
    "SpracheUndRueckfall.html",
    "HaeufigeFragen.html",
    "Impressum.html",
};

const char* const kStartQuelle = "Ordvane-Hilfe.md";
const char* const kStylesheet = "aussehen.css";
const std::string kBom = "\xEF\xBB\xBF";

// The 5 is the length of ".html": topic 3 gives Kurztasten.html and so Kurztasten.md. The topic
// must lie in 1..HilfeThemenAnzahl.
std::string QuellName(int thema) {
  const std::string seite = HilfeSeitenName(thema);
  return seite.substr(0, seite.size() - 5) + ".md";
}

std::string OhneBom(std::string text) {
  if (BeginntMit(text, kBom)) text.erase(0, kBom.size());
  return text;
}

// Reads a source file as UTF-8 text; false when it is missing or cannot be read.
bool QuelleLesen(const fs::path& pfad, std::string& text) {
  std::error_code ec;
  if (!fs::is_regular_file(pfad, ec)) return false;
  std::string fehler;
  if (!DateiLesen(pfad.string(), text, fehler)) return false;
  text = OhneBom(std::move(text));
  return true;
}

// Writes a file whole: into a temporary file beside it, then renamed over the target, so a page
// is either the old one or the new one. The pages are regenerated at every start, so no flush.
// Two programs starting at once write the same pages: each writes its own temporary file. The
// process number alone does not tell them apart: programs on two computers sharing the folder
// over the network can have the same one, so each program adds a random mark of its own.
bool DateiErsetzen(const fs::path& ziel, const std::string& daten, std::string& fehler) {
  static std::atomic<unsigned> zaehler{0};
  static const std::string marke = [] {
    const auto zeit = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t wert = (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ zeit;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(wert));
    return std::string(text);
  }();
  // The temporary file lies in the target's own folder because a rename can replace a file in one
  // step only within one file system. The counter keeps two writes of the same process apart.
  const fs::path temp = ziel.parent_path() / ("." + ziel.filename().string() + "." + std::to_string(ProzessId()) +
                                              "-" + marke + "-" + std::to_string(zaehler++) + ".neu");
  {
    std::ofstream aus(temp, std::ios::binary | std::ios::trunc);
    if (aus) aus.write(daten.data(), static_cast<std::streamsize>(daten.size()));
    // Closed before the test, since buffered bytes may fail to reach the file only at this point;
    // an earlier open or write error also still shows in the stream state.
    aus.close();
    if (!aus) {
      fehler = "write error";
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, ziel, ec);
  if (ec) {
    fehler = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// Removes a folder with its contents, never following a link: a link inside is removed as a link,
// and a link in the folder's own place is removed without touching its target. Up to 3 attempts.
void OrdnerLoeschen(const fs::path& ordner) {
  // Another program may hold a file open for a moment, so a failed removal is tried again after 50
  // ms. No result is reported; SpracheErzeugen notices a leftover because create_directory then
  // finds the name taken.
  for (int versuch = 0; versuch < 3; ++versuch) {
    std::error_code ec;
    const auto status = fs::symlink_status(ordner, ec);
    if (ec || !fs::exists(status)) return;
    fs::remove_all(ordner, ec);
    if (!ec) {
      std::error_code ec2;
      if (!fs::exists(fs::symlink_status(ordner, ec2))) return;
    }
    if (versuch < 2) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

// True when files can be created in the folder, or, while it does not exist yet, in the nearest
// folder above it that exists. Nothing is left behind.
bool OrdnerBeschreibbar(fs::path ordner) {
  std::error_code ec;
  ordner = fs::absolute(ordner, ec);
  if (ec) return false;
  // Climbs to the nearest existing entry without following links, so a dangling link counts as
  // existing and is then refused as no directory. Reaching the root without finding one gives
  // false.
  while (!fs::exists(fs::symlink_status(ordner, ec))) {
    if (!ordner.has_relative_path()) return false;
    ordner = ordner.parent_path();
  }
  if (!fs::is_directory(ordner, ec)) return false;
  // A real file is created, because permission bits alone do not tell whether writing works, for
  // example on a read-only medium. The inner block closes it before the removal, which Windows can
  // refuse for an open file.
  const fs::path probe = ordner / (".ovhilfe-" + std::to_string(ProzessId()) + ".probe");
  bool ok = false;
  {
    std::ofstream aus(probe, std::ios::binary | std::ios::trunc);
    ok = static_cast<bool>(aus);
  }
  fs::remove(probe, ec);
  return ok;
}

// Today's date "yyyy-mm-dd" from the installed clock.
std::string HeuteText() {
  using namespace std::chrono;
  // The clock counts days from 30 December 1899 with the time of day as the fraction: 36526.75 is
  // floored to 36526 and gives 2000-01-01. A value that is not finite is taken as day 0, since
  // converting it to an integer would be undefined.
  const double jetzt = Uhr().Jetzt();
  long tage = std::isfinite(jetzt) ? static_cast<long>(std::floor(jetzt)) : 0;
  const year_month_day datum{sys_days{year{1899} / December / 30} + days{tage}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(datum.year()),
                static_cast<unsigned>(datum.month()), static_cast<unsigned>(datum.day()));
  return text;
}

std::string Mit(const fs::path& p) { return MitTrenner(p.string()); }

std::string QuelleFehlt(const fs::path& pfad) {
  return SprachFormat("Messages", "HelpSourceMissing", "Die Hilfetextdatei \"%s\" fehlt.", {pfad.string()});
}

std::string SchreibFehler(const fs::path& pfad, const std::string& grund) {
  return SprachFormat("Messages", "HelpWriteError", "Die Hilfedatei \"%s\" konnte nicht geschrieben werden: %s",
                      {pfad.string(), grund});
}

}  // namespace

std::string HilfeSeitenName(int thema) {
  if (thema < 1 || thema > HilfeThemenAnzahl) return {};
  return kSeiten[static_cast<std::size_t>(thema - 1)];
}

std::string HilfeHtmlMaskieren(const std::string& text) {
  std::string r;
  r.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default: r += c;
    }
  }
  return r;
}

// Puts a backslash before each ASCII punctuation character, which Markdown then takes literally:
// "A_B [1]" becomes "A\_B \[1\]". Bytes from 128 up pass unchanged, so UTF-8 letters stay whole.
std::string HilfeMarkdownMaskieren(const std::string& text) {
  std::string r;
  r.reserve(text.size() * 2);
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    const bool satzzeichen = (u >= 33 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 96) ||
                             (u >= 123 && u <= 126);
    if (satzzeichen) r += '\\';
    r += c;
  }
  return r;
}

// Takes the first line that starts with "# " after trimming; "## " does not match, because its
// second character is not a space. An empty result means that no such line was found.
std::string HilfeTitel(const std::string& markdown) {
  for (const std::string& zeile : ZeilenTeilen(markdown)) {
    const std::string t = Trim(zeile);
    if (BeginntMit(t, "# ")) return Trim(t.substr(2));
  }
  return {};
}

std::string HilfeMarkdownZuHtml(const std::string& markdown) {
  // Without CMARK_OPT_UNSAFE, raw HTML becomes a comment and javascript:, vbscript:, file: and
  // most data: links are dropped, so no source can put markup or script into a page.
  const int optionen = CMARK_OPT_DEFAULT | CMARK_OPT_VALIDATE_UTF8;
  // The buffer returned by cmark belongs to the caller and has to go back through free; the
  // pointer does so even if building the string throws.
  std::unique_ptr<char, decltype(&std::free)> html(
      cmark_markdown_to_html(markdown.data(), markdown.size(), optionen), &std::free);
  return html ? std::string(html.get()) : std::string();
}

// Goes through the text once and never looks into inserted values, so a page title containing
// "{{DATE}}" stays as written. At each position the first matching pair wins, so a placeholder
// that is the beginning of another must come after it in the list. Empty placeholders are skipped,
// as they would match without moving on.
std::string HilfePlatzhalterErsetzen(const std::string& text,
                                     const std::vector<std::pair<std::string, std::string>>& werte) {
  std::string r;
  r.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    bool ersetzt = false;
    for (const auto& [platzhalter, wert] : werte) {
      if (!platzhalter.empty() && text.compare(pos, platzhalter.size(), platzhalter) == 0) {
        r += wert;
        pos += platzhalter.size();
        ersetzt = true;
        break;
      }
    }
    if (!ersetzt) r += text[pos++];
  }
  return r;
}

THilfeSystem::THilfeSystem() = default;

void THilfeSystem::OrdnerSetzen(const std::string& nutzerOrdner, const std::string& arbeitsBasis) {
  FNutzerOrdner = nutzerOrdner;
  FArbeitsBasis = arbeitsBasis;
}

std::string THilfeSystem::ProgrammSprachOrdner(const std::string& code) const {
  const std::string lng = SprachdateiPfad(code);
  if (lng.empty()) return {};
  return Mit(fs::path(lng).parent_path());
}

std::string THilfeSystem::NutzerSprachOrdner(const std::string& code) const {
  const std::string basis = FNutzerOrdner.empty() ? EinstellungsOrdner() : FNutzerOrdner;
  if (basis.empty()) return {};
  return Mit(fs::path(basis) / "Sprachen" / code);
}

std::string THilfeSystem::ArbeitsBasis() const {
  if (!FArbeitsBasis.empty()) return MitTrenner(FArbeitsBasis);
  const std::string temp = GetTempDirectory();
  return temp.empty() ? std::string() : MitTrenner(temp) + "Ordvane" + PfadTrenner();
}

// Writability is tested anew at each call with a probe file, so the answer may differ between
// generating and opening; SeitenPfad therefore looks in both places. Without a user folder the
// program folder is returned even if it is not writable, and the later write reports the error.
std::string THilfeSystem::AusgabeOrdner(const std::string& code) const {
  const std::string programm = ProgrammSprachOrdner(code);
  if (!programm.empty() && OrdnerBeschreibbar(programm)) return programm;
  const std::string nutzer = NutzerSprachOrdner(code);
  return nutzer.empty() ? programm : nutzer;
}

std::string THilfeSystem::SeitenPfad(const std::string& code, int thema) const {
  const std::string seite = HilfeSeitenName(thema);
  if (seite.empty() || !SprachCodeGueltig(code)) return {};
  const std::string erst = AusgabeOrdner(code);
  std::string zweit = ProgrammSprachOrdner(code);
  // The second place is whichever of the two folders is not the output folder, so pages in the
  // program folder are still found when the output goes to the user's.
  if (zweit == erst) zweit = NutzerSprachOrdner(code);
  for (const std::string& ordner : {erst, zweit}) {
    if (ordner.empty()) continue;
    std::error_code ec;
    const fs::path p = fs::path(ordner) / seite;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return {};
}

bool THilfeSystem::HtmlDateienErzeugen() {
  FLetzterFehler.clear();
  const fs::path basis = SprachBasisOrdner();
  std::error_code ec;

  // Earlier versions generated into hidden folders ".__hilfe_*" under "Sprachen".
  std::vector<fs::path> reste;
  // Collected first and removed afterwards, because deleting entries while the iterator runs over
  // the same folder leaves it unspecified what the iterator still sees.
  for (fs::directory_iterator it(basis / "Sprachen", ec), ende; !ec && it != ende; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_directory(ec2) && !it->is_symlink(ec2) &&
        BeginntMit(AsciiKlein(it->path().filename().string()), ".__hilfe_"))
      reste.push_back(it->path());
  }
  for (const auto& rest : reste) OrdnerLoeschen(rest);

  const fs::path quellen = basis / "Hilfetexte";
  // A missing source folder is no error: nothing is generated and pages already present stay in
  // use.
  if (!fs::is_directory(quellen, ec)) return true;
  std::vector<std::pair<fs::path, std::string>> sprachen;
  for (fs::directory_iterator it(quellen, ec), ende; !ec && it != ende; it.increment(ec)) {
    std::error_code ec2;
    if (!it->is_directory(ec2)) continue;
    // The folder name becomes a path part of the output: only codes that name a language count.
    const std::string code = AsciiKlein(it->path().filename().string());
    if (!SprachCodeGueltig(code)) continue;
    if (!fs::is_regular_file(it->path() / kStartQuelle, ec2)) continue;
    sprachen.emplace_back(it->path(), code);
  }
  for (const auto& [ordner, code] : sprachen) {
    std::string fehler;
    // The first failing language ends the run and its reason is kept for HilfeErzeugen; languages
    // finished before it keep their new pages.
    if (!SpracheErzeugen(ordner.string(), code, fehler)) {
      FLetzterFehler = fehler;
      return false;
    }
  }
  return true;
}

bool THilfeSystem::SpracheErzeugen(const std::string& quelle, const std::string& code, std::string& fehler) {
  const fs::path s = quelle;
  const std::string basis = ArbeitsBasis();
  if (basis.empty()) {
    fehler = SchreibFehler(GetTempDirectory(), "no temporary folder");
    return false;
  }
  // Process number and language code keep the work folders of two programs on one computer, or of
  // two languages, apart. What an ended program with the same number left behind is removed first.
  const fs::path w = fs::path(basis) / ("Hilfe_" + std::to_string(ProzessId()) + "_" + code);
  OrdnerLoeschen(w);
  struct TAufraeumen {
    fs::path Ordner;
    ~TAufraeumen() { OrdnerLoeschen(Ordner); }
  } aufraeumen{w};

  // The work folder must be a fresh real folder of ours, not something found in its place.
  std::error_code ec;
  fs::create_directories(w.parent_path(), ec);
  // create_directory returns false without an error when the folder is already there, hence the
  // test of neu besides ec and the reason "exists".
  const bool neu = !ec && fs::create_directory(w, ec);
  if (!neu || ec || !fs::is_directory(fs::symlink_status(w, ec)) ||
      fs::is_symlink(fs::symlink_status(w.parent_path(), ec))) {
    fehler = SchreibFehler(w, ec ? ec.message() : "exists");
    return false;
  }

  // Fragments.
  std::string oben, unten, zurueck, fuss;
  for (const auto& [name, ziel] : std::initializer_list<std::pair<const char*, std::string*>>{
           {"_oben.html", &oben}, {"_unten.html", &unten}, {"_zurueck.html", &zurueck},
           {"_copyright.html", &fuss}}) {
    if (!QuelleLesen(s / name, *ziel)) {
      fehler = QuelleFehlt(s / name);
      return false;
    }
  }
  fuss = HilfePlatzhalterErsetzen(fuss, {{"{{YEAR}}", HilfeJahr}, {"{{VERSION}}", HilfeVersionText()}});

  // Table of contents of the start page: topics 2..29 by their first headings.
  std::string inhalt;
  for (int thema = 2; thema <= HilfeThemenAnzahl; ++thema) {
    std::string md;
    if (!QuelleLesen(s / QuellName(thema), md)) continue;
    std::string titel = HilfeTitel(md);
    if (titel.empty()) titel = fs::path(QuellName(thema)).stem().string();
    // The heading is escaped so that brackets or stars in it cannot break the link. For topic 3
    // with the heading Kurztasten the line reads "- [Kurztasten](Kurztasten.html)".
    inhalt += "- [" + HilfeMarkdownMaskieren(titel) + "](" + HilfeSeitenName(thema) + ")\r\n";
  }

  const std::string heute = HeuteText();
  for (int thema = 1; thema <= HilfeThemenAnzahl; ++thema) {
    const fs::path md = s / QuellName(thema);
    std::string text;
    if (!QuelleLesen(md, text)) {
      fehler = QuelleFehlt(md);
      return false;
    }
    // The list goes in while the text is still Markdown, so that the conversion below turns it
    // into links.
    if (thema == HilfeThemaStart) text = HilfePlatzhalterErsetzen(text, {{"{inhalt}", inhalt}});
    const std::string titel = HilfeTitel(text);
    const std::string html = HilfeMarkdownZuHtml(text);
    // A source with content must yield a first-level heading; otherwise the conversion counts as
    // failed, which also catches an empty result. A blank source passes.
    if (!Trim(text).empty() && AsciiKlein(html).find("<h1") == std::string::npos) {
      fehler = SprachFormat("Messages", "HelpContentEmpty",
                            "Der Inhalt der Hilfetextdatei \"%s\" konnte nicht in HTML umgewandelt werden.",
                            {md.string()});
      return false;
    }
    std::string seite = HilfePlatzhalterErsetzen(oben, {{"{{LANG}}", HilfeHtmlMaskieren(code)},
                                                        {"{{TITLE}}", HilfeHtmlMaskieren(titel)},
                                                        {"{{DATE}}", heute},
                                                        {"{{VERSION}}", HilfeVersionText()}});
    seite += html;
    if (thema != HilfeThemaStart) seite += zurueck;
    seite += fuss;
    seite += unten;
    const fs::path ziel = w / HilfeSeitenName(thema);
    std::string grund;
    if (!DateiErsetzen(ziel, kBom + ZeilenumbruecheCrLf(seite), grund)) {
      fehler = SchreibFehler(ziel, grund);
      return false;
    }
  }

  // The stylesheet is copied as it ships.
  {
    std::string css, grund;
    if (!fs::is_regular_file(s / kStylesheet, ec) || !DateiLesen((s / kStylesheet).string(), css, grund)) {
      fehler = QuelleFehlt(s / kStylesheet);
      return false;
    }
    if (!DateiErsetzen(w / kStylesheet, css, grund)) {
      fehler = SchreibFehler(w / kStylesheet, grund);
      return false;
    }
  }

  // Everything is ready: only now is the output touched.
  const fs::path o = AusgabeOrdner(code);
  fs::create_directories(o, ec);
  if (ec || !fs::is_directory(o, ec)) {
    fehler = SchreibFehler(o, ec ? ec.message() : "not a folder");
    return false;
  }
  // Runs one step further than there are topics: the extra step copies the stylesheet. Each file
  // is replaced by a rename, so a page being opened meanwhile is not seen half written.
  for (int thema = 1; thema <= HilfeThemenAnzahl + 1; ++thema) {
    const std::string name = thema <= HilfeThemenAnzahl ? HilfeSeitenName(thema) : kStylesheet;
    std::string daten, grund;
    if (!DateiLesen((w / name).string(), daten, grund) || !DateiErsetzen(o / name, daten, grund)) {
      fehler = SchreibFehler(o / name, grund);
      return false;
    }
  }
  return true;
}

bool THilfeSystem::Oeffnen(int thema) {
  if (HilfeSeitenName(thema).empty()) thema = HilfeThemaStart;
  const std::string sprache = AktuelleSprache();
  // Ordered from the best match to the last resort: the topic in the current language, the topic
  // in German, then the start pages of both. The first page found is opened and the outcome of
  // opening it is returned; the later candidates are not tried after that.
  const std::pair<std::string, int> kandidaten[] = {
      {sprache, thema}, {"de", thema}, {sprache, HilfeThemaStart}, {"de", HilfeThemaStart}};
  for (const auto& [code, t] : kandidaten) {
    const std::string pfad = SeitenPfad(code, t);
    if (!pfad.empty()) return OeffnenOderMelden(pfad, TOeffnenArt::Datei, FSeiteOeffnen);
  }
  Meldung(SprachText("Messages", "HelpMissing", "Die Hilfe ist noch nicht vorhanden."), TMeldungArt::Information,
          TMeldungKnoepfe::Ok);
  return false;
}

void HilfeSystemInstanzErzeugen() {
  if (!HilfeSystemInstanz) HilfeSystemInstanz = new THilfeSystem();
}

// The pointer is reset so that a later HilfeThemaOeffnen does nothing instead of using a deleted
// object, and so that a new instance can be created.
void HilfeSystemInstanzFreigeben() {
  delete HilfeSystemInstanz;
  HilfeSystemInstanz = nullptr;
}

// Creates the instance on demand and keeps it when generation fails, so topics can still be opened
// from pages already present. The warning is empty on success.
bool HilfeErzeugen(std::string& warnung) {
  warnung.clear();
  HilfeSystemInstanzErzeugen();
  if (HilfeSystemInstanz->HtmlDateienErzeugen()) return true;
  warnung = SprachFormat("Messages", "HelpGenerationError",
                         "Die HTML-Hilfe konnte nicht neu erstellt werden:\r\n%s\r\n\r\n"
                         "Vorhandene Hilfedateien werden weiter verwendet.",
                         {HilfeSystemInstanz->FLetzterFehler});
  return false;
}

void HilfeThemaOeffnen(int thema) {
  if (HilfeSystemInstanz) HilfeSystemInstanz->Oeffnen(thema);
}

