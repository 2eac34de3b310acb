#pragma once
// One set of rules for every path that comes from the server, from an archive or from the job
// file, and the file-system facts they need. A relative update path uses "\" as separator and has
// no leading or trailing separator.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Checks a path from outside and returns it as a relative update path; throws EUpdater with the
// message to show when it is empty, absolute or names something no installation may hold.
std::string UpdatePfadPruefen(const std::string& pfad);
// The longest relative update path in bytes; nothing longer can name a file of an installation.
constexpr std::size_t kMaxUpdatePfad = 4095;
// A name longer than the file system allows for one level (255 bytes on Linux, 255 UTF-16 units
// on Windows): no file of that name can exist.
bool NameZuLang(const std::string& teil);
// Throws EUpdater when a path from the server, an archive or the job file names what the updater
// keeps for itself directly in the installation folder (a ".aktualo_" entry: its installation
// record, its work folder), which taking back an interrupted installation removes.
void EigenenNamenAusschliessen(const std::string& relativ);
// A plain file name: one part that passes UpdatePfadPruefen, without any separator.
bool IstSchlichterName(const std::string& name);

// A list of relative update paths compared ignoring case (server inventory, delete list).
class TPfadListe {
 public:
  bool Enthaelt(const std::string& pfad) const { return IndexVon(pfad) >= 0; }
  int IndexVon(const std::string& pfad) const;
  // Adds the path unless it is listed; true when it was added.
  bool Hinzufuegen(const std::string& pfad);
  bool Entfernen(const std::string& pfad);
  void Leeren() {
    FEintraege.clear();
    FSchluessel.clear();
  }
  std::size_t Anzahl() const { return FEintraege.size(); }
  bool Leer() const { return FEintraege.empty(); }
  const std::string& operator[](std::size_t i) const { return FEintraege[i]; }
  std::vector<std::string>::const_iterator begin() const { return FEintraege.begin(); }
  std::vector<std::string>::const_iterator end() const { return FEintraege.end(); }

 private:
  std::vector<std::string> FEintraege;
  std::vector<std::string> FSchluessel;  // the entries case-folded once
};

// What a path names, read without following a link (a Windows junction or symbolic link is a
// reparse point; on Linux a symbolic link).
enum class TPfadArt { Fehlt, Datei, Ordner, Verknuepfung };
// Throws EOSError "path: system message" for any failure other than file or path not found.
TPfadArt PfadArtLesen(const std::string& pfad);
// Two expanded paths name the same place (ignoring case where the file system does).
bool PfadPraefixGleich(const std::string& pfad, const std::string& praefix);
// The path made absolute against the current folder, without resolving "." or ".." parts.
std::string PfadVollstaendig(const std::string& pfad);
// A relative update path below a folder (with trailing delimiter), with the platform's delimiter.
std::string PfadUnter(const std::string& ordner, const std::string& relativ);
// Creates one folder level; false when it exists already or cannot be made (errno in code).
bool OrdnerEbeneAnlegen(const std::string& pfad, int& code);

// A UTF-8 path as a file-system path and back, the same on every platform.
std::filesystem::path PfadVon(const std::string& utf8);
std::string PfadText(const std::filesystem::path& pfad);
