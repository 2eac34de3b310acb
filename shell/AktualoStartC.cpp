/*
 * Prepares and performs the start of the separate updater program. The short UpdaterStarten
 * supplies the running program's own paths to the long one, which checks that the updater and a
 * configuration path exist, writes the configuration and only then starts the process. That order
 * matters because the updater is told just the file's name and needs the finished file. A failed
 * step returns false with a text in fehler.
 */
#include "shell/AktualoStartC.h"

#include <filesystem>

#include "foundation/Plattform.h"
#include "foundation/TextFormat.h"
#include "foundation/TextdateiC.h"
#include "foundation/Utf8.h"
#include "shell/Pfade.h"
#include "shell/ProgrammStart.h"

namespace fs = std::filesystem;

namespace {
const char* const kKonfigName = "Ordvane.cfg";
bool IstEnglisch(const std::string& sprache) { return AsciiGleich(sprache, "en"); }
}  // namespace

std::string AktualoPfad(const std::string& programmOrdner) {
  return MitTrenner(programmOrdner) + (PfadTrenner() == '\\' ? "Aktualo.exe" : "Aktualo");
}

std::string AktualoPfad() { return AktualoPfad(ProgrammOrdner()); }

std::string AktualoKonfigPfad() {
  const std::string temp = GetTempDirectory();
  // The name is appended as it is, so the folder has to arrive with its trailing separator.
  return temp.empty() ? std::string() : temp + kKonfigName;
}

// The updater reads the values by position, so the order is fixed. Size 10 and name Arial give "10
// Arial". Colours are written as signed numbers: a background of 0xFF000008 appears as -16777208.
// A language other than English gives "DE", yet the last line keeps its code: "fr" yields "DE" and
// "/l:fr".
std::vector<std::string> AktualoKonfigZeilen(const std::string& programmPfad, const TSchrift& schrift,
                                             uint32_t hintergrund, const std::string& sprache) {
  return {
      ProgrammTitel,
      // The fixed caption ending, so the updater finds the window whatever file is open.
      ProgrammTitel,
      programmPfad,
      ProgrammName,
      FormatText("%d %s", "%d %s", {schrift.Groesse, schrift.Name}),
      FormatText("%d %d %d", "%d %d %d",
                 {schrift.Fett ? 1 : 0, static_cast<int>(static_cast<int32_t>(schrift.Farbe)),
                  static_cast<int>(static_cast<int32_t>(hintergrund))}),
      IstEnglisch(sprache) ? "EN" : "DE",
      "/l:" + sprache,
  };
}

std::vector<std::string> AktualoParameter(const std::string& sprache) {
  return {kKonfigName, IstEnglisch(sprache) ? "/l:en" : "/l:de"};
}

bool UpdaterStarten(const std::string& programmOrdner, const std::string& programmPfad,
                    const std::string& konfigPfad, const TSchrift& schrift, uint32_t hintergrund,
                    const std::string& sprache, std::string& fehler, const TProgrammStarter& starter) {
  fehler.clear();
  const std::string updater = AktualoPfad(programmOrdner);
  if (!DateiExistiert(updater)) {
    fehler = SprachFormat("GeneralMessages", "UpdaterMissing",
                          "Die Datei %s fehlt. Bitte installiere das vollständige Programmpaket.", {updater});
    return false;
  }
  if (konfigPfad.empty()) {
    fehler = "no private temporary folder";
    return false;
  }
  try {
    std::string text;
    // The last line ends with a line break too.
    for (const auto& zeile : AktualoKonfigZeilen(programmPfad, schrift, hintergrund, sprache)) text += zeile + "\r\n";
    // With an error_code these calls report trouble without throwing, and the write is tried in
    // either case.
    std::error_code ec;
    // A leftover read-only file from an earlier run must not block the new one.
    if (fs::exists(konfigPfad, ec)) fs::permissions(konfigPfad, fs::perms::owner_write, fs::perm_options::add, ec);
    TextdateiSchreiben(konfigPfad, text, ttUtf8Bom);
    const bool gestartet = starter ? starter(updater, AktualoParameter(sprache), programmOrdner)
                                   : ProgrammStarten(updater, AktualoParameter(sprache), programmOrdner);
    if (!gestartet) {
      fehler = "the program could not be started";
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    fehler = e.what();
  }
  return false;
}

bool UpdaterStarten(const TSchrift& schrift, uint32_t hintergrund, const std::string& sprache, std::string& fehler) {
  return UpdaterStarten(ProgrammOrdner(), ProgrammPfad(), AktualoKonfigPfad(), schrift, hintergrund, sprache,
                        fehler);
}
