#pragma once
// The update server's manifests: one "manifest.txt" per program folder lists every file of a
// current installation with its size and date. Here the format: its header, the strict reading of
// an entry line and of its date, and the record of a file to download.
#include <cstdint>
#include <string>
#include <vector>

// A file to download: where it lies on the server, where it is downloaded to and installed.
struct TDownloadFile {
  double Datum = 0;        // the manifest's date (local day count)
  int64_t Size = 0;        // the manifest's byte count
  std::string Name;        // file name without folder
  std::string Pfad;        // relative update path (the job file's too)
  std::string ServOrdner;  // server folder with "/" separators, leading and trailing "/"
  std::string InstOrdner;  // installation folder + relative sub-folder, with trailing delimiter
  std::string DownOrdner;  // download folder + the same relative sub-folder
};
using TDownloadFiles = std::vector<TDownloadFile>;

constexpr const char* kManifestName = "manifest.txt";
constexpr const char* kManifestKopf = "# Aktualo manifest V1";
// A longer manifest is refused while it arrives.
constexpr std::size_t kManifestMaxBytes = 4u << 20;

// Splits an entry line at its two TABs; false when one is missing or the date field holds another.
bool ManifestZeileTeilen(const std::string& zeile, std::string& pfad, std::string& groesse, std::string& datum);
// "yyyy-mm-dd hh:nn" or "yyyy-mm-dd hh:nn:ss" (trimmed) forming a valid date and time, as a local
// day count.
bool ManifestDatumLesen(const std::string& text, double& datum);
// A size field: trimmed, decimal digits only, a 64-bit value of at least 0.
bool ManifestGroesseLesen(const std::string& text, int64_t& groesse);
// The entry path (trimmed, "\" read as "/") is no absolute path, names no drive and never climbs
// out of its folder.
bool ManifestPfadGueltig(const std::string& pfad);
// Entries the updater never downloads: the manifest files themselves, in any case.
bool IstManifestDatei(const std::string& name);
// The same local time to the minute, as two "dd.mm.yyyy hh:mm" texts would compare.
bool GleicheMinute(double a, double b);

std::string BackslashZuSlash(const std::string& s);
std::string SlashZuBackslash(const std::string& s);
