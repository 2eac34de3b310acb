#include "updater/ArbeitsordnerC.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "foundation/Plattform.h"
#include "foundation/Utf8.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterJobsC.h"
#include "updater/UpdaterSpracheC.h"

namespace fs = std::filesystem;

namespace {
// Creates the folder level; an existing level must be a real folder.
void EbeneAnlegen(const std::string& pfad) {
  int code = 0;
  if (!OrdnerEbeneAnlegen(pfad, code) && PfadArtLesen(pfad) != TPfadArt::Ordner)
    throw EOSError(pfad + ": " + OSFehlerBeschreibung(code), code);
}

// Writes a new file with the source's bytes and date; the source is read as a plain file only.
void NeuSchreiben(const std::string& quelle, const std::string& ziel) {
  const double datum = DateiDatum(quelle);
  dateizugriff::TLeseDatei q(quelle);
  const int64_t groesse = q.Groesse();
  {
    dateizugriff::TNeueDatei neu(ziel);
    std::vector<char> puffer(kDateiBlock);
    int64_t erledigt = 0;
    while (const std::size_t gelesen = q.Lesen(puffer.data(), puffer.size())) {
      neu.Schreiben(puffer.data(), gelesen);
      erledigt += static_cast<int64_t>(gelesen);
    }
    if (erledigt != groesse)
      throw EUpdater(FormatFuerSprache("Die Datei \"%s\" hat sich beim Kopieren geändert.",
                                       "The file \"%s\" changed while it was copied.", {quelle}));
  }
  DateiDatumSetzen(ziel, datum);
}

// Both sides of a move, each with the checker of its root: no path on either side may pass through
// a link, checked right before each step (the user's folder can change at any moment).
struct TSeiten {
  TUpdaterJobs Von, Nach;
};

// Copies the plain files and folders below von (with trailing delimiter) to nach, level by level,
// and deletes each original once its copy is complete. Links and other kinds are left where they are.
void Umziehen(const std::string& von, const std::string& nach, const TSeiten& seiten) {
  std::vector<std::pair<std::string, fs::file_type>> eintraege;
  std::error_code ec;
  for (fs::directory_iterator it(PfadVon(von), ec), ende; !ec && it != ende; it.increment(ec))
    eintraege.emplace_back(PfadText(it->path().filename()), it->symlink_status(ec).type());
  if (ec) throw EOSError(von + ": " + OSFehlerBeschreibung(ec.value()), ec.value());
  for (const auto& [name, art] : eintraege) {
    if (art != fs::file_type::directory && art != fs::file_type::regular) continue;
    seiten.Von.PfadPruefen(von + name);
    seiten.Nach.PfadPruefen(nach + name);
    if (art == fs::file_type::directory) {
      EbeneAnlegen(nach + name);
      Umziehen(MitTrenner(von + name), MitTrenner(nach + name), seiten);
      seiten.Von.PfadPruefen(von + name);
      fs::remove(PfadVon(von + name), ec);  // only when empty
    } else {
      NeuSchreiben(von + name, nach + name);
      seiten.Von.PfadPruefen(von + name);
      fs::remove(PfadVon(von + name), ec);
      if (ec) throw EOSError(von + name + ": " + OSFehlerBeschreibung(ec.value()), ec.value());
    }
  }
}
}  // namespace

void TArbeitsordner::Uebernehmen(TUpdaterLauf& lauf) {
  if (lauf.DownloadOrdner.size() < 2 || lauf.InstallOrdner.empty())
    throw EUpdater(TextFuerSprache("Die Update-Konfiguration ist unvollständig.", "The update configuration is incomplete."));
  std::string guid;
  if (!dateizugriff::NeueGuid(guid))
    throw EUpdater(TextFuerSprache("Temporärer Dateiname konnte nicht erzeugt werden.",
                                   "Could not create a temporary file name."));
  const std::string arbeit = lauf.InstallOrdner + ".aktualo_" + guid;
  int code = 0;
  // A fresh level of our own: an existing name (or a link) is never taken over.
  if (!OrdnerEbeneAnlegen(arbeit, code))
    throw EOSError(FormatFuerSprache("Arbeitsordner \"%s\" konnte nicht angelegt werden: %s",
                                     "Could not create work folder \"%s\": %s", {arbeit, OSFehlerBeschreibung(code)}),
                   code);
  FArbeit = MitTrenner(arbeit);
  FDownload = lauf.DownloadOrdner;
  FJobs = lauf.JobsFilename;
  lauf.Log.Add(FormatFuerSprache("Arbeitsordner \"%s\"", "Work folder \"%s\"", {FArbeit}), litInfo);
  // The download folder itself must be a real folder, not a link to one.
  if (PfadArtLesen(FDownload.substr(0, FDownload.size() - 1)) == TPfadArt::Ordner)
    Umziehen(FDownload, FArbeit, TSeiten{TUpdaterJobs(FDownload), TUpdaterJobs(FArbeit)});
  lauf.DownloadOrdner = FArbeit;
  lauf.JobsFilename = FArbeit + lauf.JobDateiname();
}

void TArbeitsordner::Zurueckgeben(TUpdaterLauf& lauf) {
  if (FArbeit.empty()) return;
  try {
    EbeneAnlegen(FDownload.substr(0, FDownload.size() - 1));
    if (PfadArtLesen(FDownload.substr(0, FDownload.size() - 1)) != TPfadArt::Ordner)
      throw EUpdater(FormatFuerSprache("Kein Ordner: \"%s\"", "Not a folder: \"%s\"", {FDownload}));
    Umziehen(FArbeit, FDownload, TSeiten{TUpdaterJobs(FArbeit), TUpdaterJobs(FDownload)});
  } catch (const std::exception& e) {
    lauf.Log.Add(FormatFuerSprache("Arbeitsordner \"%s\" konnte nicht geleert werden: %s",
                                   "Could not empty work folder \"%s\": %s", {FArbeit, FehlerMitKlasse(e)}),
                 litWarning);
  }
  std::error_code ec;
  // Only our own files lie there; remove_all never follows a link.
  fs::remove_all(PfadVon(FArbeit), ec);
  if (ec)
    lauf.Log.Add(FormatFuerSprache("Ordner \"%s\" konnte nicht gelöscht werden. Windows-Fehler %d: %s",
                                   "Could not delete folder \"%s\". Windows error %d: %s",
                                   {FArbeit, static_cast<long long>(ec.value()), Trim(OSFehlerBeschreibung(ec.value()))}),
                 litWarning);
  lauf.DownloadOrdner = FDownload;
  lauf.JobsFilename = FJobs;
  FArbeit.clear();
}
