#pragma once
// ZIP archives of an update: the list of entries as the archive stores them, read before anything
// is unpacked, and the small reader interface that inflates the entries (the window layer provides
// it over the toolkit's ZIP stream).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "updater/UpdaterDateienC.h"

enum class TArchivEintragArt { Datei, Ordner, Verknuepfung, Anderes };

struct TArchivEintrag {
  std::string Name;  // as stored in the archive (UTF-8), before any tidying
  TArchivEintragArt Art = TArchivEintragArt::Datei;
  uint64_t Groesse = 0;  // bytes after inflating, as the archive declares them
};

// What one archive may hold; counted on the inflated bytes.
struct TArchivGrenzen {
  std::size_t MaxEintraege = 10000;
  uint64_t MaxEintragBytes = 256ull << 20;
  uint64_t MaxGesamtBytes = 1ull << 30;
};

class EUpdater;
// The error for an archive that is damaged or of a kind this updater does not read.
EUpdater ArchivBeschaedigt(const std::string& archiv);

// The entries of the archive's central directory, in its order. Throws EUpdater when the file is
// no ZIP archive this updater reads (damaged, encrypted, spanning, ZIP64, other compression).
std::vector<TArchivEintrag> ZipVerzeichnisLesen(const std::string& archiv);
// The same from a file opened already (archiv names it in messages).
std::vector<TArchivEintrag> ZipVerzeichnisLesen(dateizugriff::TLeseDatei& datei, const std::string& archiv);

// Receives the inflated bytes of entry index (index into the list), in pieces; may throw to stop.
using TArchivSchreiber = std::function<void(std::size_t index, const char* daten, std::size_t anzahl)>;

class IArchivLeser {
 public:
  virtual ~IArchivLeser() = default;
  // Inflates the archive's entries from the open file (read from its start; archiv names it in
  // messages) in the order of the list read before; an entry that does not match the list (name,
  // kind, count), a damaged or short stream and a bad checksum throw EUpdater.
  virtual void Entpacken(dateizugriff::TLeseDatei& datei, const std::string& archiv,
                         const std::vector<TArchivEintrag>& liste, const TArchivSchreiber& schreiber) = 0;
};
