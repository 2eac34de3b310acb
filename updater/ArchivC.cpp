/*
 * Unpacks the ZIP archives of an update into the download folder. An archive's bytes are first
 * compared with the record of what was received, then its central directory is read and each entry
 * checked; after that the files are written to a fresh folder and moved to their final paths. One
 * opened file serves all these steps, so what was checked is also what gets unpacked. The run's
 * lists Empfangen and ServerFiles tie this together: they decide which archives are accepted, and
 * they take in the unpacked files.
 */
#include "updater/ArchivC.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/Utf8.h"
#include "updater/KonfigurationC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/SichererOrdnerC.h"
#include "updater/UpdaterJobsC.h"
#include "updater/UpdaterSpracheC.h"

namespace fs = std::filesystem;

namespace {
constexpr uint32_t kEndeSignatur = 0x06054b50;
constexpr uint32_t kZentralSignatur = 0x02014b50;
// Sizes of the fixed part of each record; name, extra field and comment follow it with lengths of
// their own.
constexpr std::size_t kEndeGroesse = 22;
constexpr std::size_t kZentralGroesse = 46;
// A central directory larger than this is no archive of an update.
constexpr uint64_t kMaxVerzeichnisBytes = 64ull << 20;

// Reads two bytes, low byte first: 50 4B gives 0x4B50. The cast to unsigned char keeps bytes from
// 0x80 up from turning negative. The caller must make sure that i + 1 lies inside d.
uint16_t Wort(const std::string& d, std::size_t i) {
  return static_cast<uint16_t>(static_cast<unsigned char>(d[i]) | static_cast<unsigned char>(d[i + 1]) << 8);
}
// The low word comes first too, so 50 4B 01 02 gives 0x02014B50, the central signature.
uint32_t Doppelwort(const std::string& d, std::size_t i) { return Wort(d, i) | static_cast<uint32_t>(Wort(d, i + 2)) << 16; }

void Lesen(dateizugriff::TLeseDatei& f, uint64_t pos, std::string& puffer, std::size_t anzahl,
           const std::string& archiv) {
  puffer.assign(anzahl, '\0');
  f.Positionieren(pos);
  // Fewer bytes than asked for means that the archive ends too early, so callers can index the
  // whole buffer afterwards.
  if (f.Lesen(puffer.data(), anzahl) != anzahl) throw ArchivBeschaedigt(archiv);
}

// Tells files and folders from everything else. When the high byte of the creator field is 3
// (Unix), the upper half of the external attributes holds the file mode: 0x81A40000 gives type
// 0x8000, a plain file, and 0xA1FF0000 gives 0xA000, a link. Links are tested before the name, so
// a trailing slash cannot make one pass as a folder.
TArchivEintragArt ArtBestimmen(const std::string& name, uint16_t erstelltVon, uint32_t extern_) {
  const bool unix = (erstelltVon >> 8) == 3;
  const uint32_t typ = (extern_ >> 16) & 0xF000;
  if (unix && typ == 0xA000) return TArchivEintragArt::Verknuepfung;
  const bool ordnerName = !name.empty() && (name.back() == '/' || name.back() == '\\');
  // A type of 0 means that no mode was stored; then the trailing delimiter alone decides.
  if (ordnerName) return (unix && typ != 0 && typ != 0x4000) ? TArchivEintragArt::Anderes : TArchivEintragArt::Ordner;
  if (unix && typ != 0 && typ != 0x8000) return TArchivEintragArt::Anderes;
  if (!unix && (extern_ & 0x10)) return TArchivEintragArt::Anderes;  // a folder without its "/"
  return TArchivEintragArt::Datei;
}
}  // namespace

EUpdater ArchivBeschaedigt(const std::string& archiv) {
  return EUpdater(FormatFuerSprache("Das Archiv \"%s\" ist beschädigt oder wird nicht unterstützt.",
                                    "The archive \"%s\" is damaged or not supported.", {archiv}));
}

// For callers that have just a path. ArchivEntpacken uses the other overload, to read from the
// file whose bytes it has compared.
std::vector<TArchivEintrag> ZipVerzeichnisLesen(const std::string& archiv) {
  dateizugriff::TLeseDatei f(archiv);
  return ZipVerzeichnisLesen(f, archiv);
}

std::vector<TArchivEintrag> ZipVerzeichnisLesen(dateizugriff::TLeseDatei& f, const std::string& archiv) {
  const uint64_t groesse = static_cast<uint64_t>(f.Groesse());
  if (groesse < kEndeGroesse) throw ArchivBeschaedigt(archiv);
  // The end record sits in the last 22 bytes plus at most 65535 bytes of comment.
  const std::size_t hinten = static_cast<std::size_t>(std::min<uint64_t>(groesse, kEndeGroesse + 65535));
  std::string ende;
  Lesen(f, groesse - hinten, ende, hinten, archiv);
  std::size_t pos = std::string::npos;
  // Searches backwards from the last place where a record fits: with 100 bytes read, i starts at
  // 78. The comment length must carry the record exactly to the end of the file, so a signature
  // that merely occurs in other data is passed over.
  for (std::size_t i = hinten - kEndeGroesse + 1; i-- > 0;) {
    if (Doppelwort(ende, i) == kEndeSignatur && i + kEndeGroesse + Wort(ende, i + 20) == hinten) {
      pos = i;
      break;
    }
  }
  if (pos == std::string::npos) throw ArchivBeschaedigt(archiv);
  const uint16_t disk = Wort(ende, pos + 4), cdDisk = Wort(ende, pos + 6);
  const uint16_t aufDisk = Wort(ende, pos + 8), anzahl = Wort(ende, pos + 10);
  const uint32_t cdGroesse = Doppelwort(ende, pos + 12), cdStart = Doppelwort(ende, pos + 16);
  // Turns the place in the buffer into a place in the file, so that the directory can be required
  // to end before this record.
  const uint64_t endePos = groesse - hinten + pos;
  // Archives split over several disks are refused, as are the all-ones values that point to ZIP64
  // fields. The sum is formed in 64 bits so that it cannot wrap, and the size is limited before
  // memory is reserved for it.
  if (disk != 0 || cdDisk != 0 || aufDisk != anzahl || anzahl == 0xFFFF || cdGroesse == 0xFFFFFFFF ||
      cdStart == 0xFFFFFFFF || static_cast<uint64_t>(cdStart) + cdGroesse > endePos || cdGroesse > kMaxVerzeichnisBytes)
    throw ArchivBeschaedigt(archiv);
  std::string cd;
  Lesen(f, cdStart, cd, cdGroesse, archiv);
  std::vector<TArchivEintrag> liste;
  std::size_t i = 0;
  for (uint16_t n = 0; n < anzahl; ++n) {
    // The fixed part must fit before its fields are read; the variable part is checked through
    // naechster.
    if (i + kZentralGroesse > cd.size() || Doppelwort(cd, i) != kZentralSignatur) throw ArchivBeschaedigt(archiv);
    const uint16_t erstelltVon = Wort(cd, i + 4), flags = Wort(cd, i + 8), methode = Wort(cd, i + 10);
    const uint32_t gepackt = Doppelwort(cd, i + 20), entpackt = Doppelwort(cd, i + 24);
    const std::size_t nameLaenge = Wort(cd, i + 28), extraLaenge = Wort(cd, i + 30), kommentar = Wort(cd, i + 32);
    const uint32_t extern_ = Doppelwort(cd, i + 38), lokal = Doppelwort(cd, i + 42);
    const std::size_t naechster = i + kZentralGroesse + nameLaenge + extraLaenge + kommentar;
    if (naechster > cd.size()) throw ArchivBeschaedigt(archiv);
    // Encrypted, ZIP64 and compression other than stored or deflated are not read.
    if ((flags & 1) != 0 || (methode != 0 && methode != 8) || gepackt == 0xFFFFFFFF || entpackt == 0xFFFFFFFF ||
        lokal == 0xFFFFFFFF || lokal >= cdStart)
      throw ArchivBeschaedigt(archiv);
    TArchivEintrag e;
    e.Name = cd.substr(i + kZentralGroesse, nameLaenge);
    if (!Utf8Gueltig(e.Name))
      throw EUpdater(FormatFuerSprache("Ungültiger Updatepfad: \"%s\"", "Invalid update path: \"%s\"", {LogWert(e.Name)}));
    e.Art = ArtBestimmen(e.Name, erstelltVon, extern_);
    e.Groesse = entpackt;
    liste.push_back(std::move(e));
    i = naechster;
  }
  // Bytes left over after the last counted entry mean that count and size disagree, and the list
  // is not trusted.
  if (i != cd.size()) throw ArchivBeschaedigt(archiv);
  return liste;
}

namespace {
// The folder the archive is unpacked into before it joins the download folder, a level of our own
// in the download folder; removed with what it holds on every way out.
class TFrischerOrdner {
 public:
  // If the folder is not newly made, the constructor throws. The destructor then does not run, so
  // a folder that was there before is not emptied.
  explicit TFrischerOrdner(TSichererOrdner& ordner) : FOrdner(ordner) {
    std::string guid;
    if (!dateizugriff::NeueGuid(guid))
      throw EUpdater(TextFuerSprache("Temporärer Dateiname konnte nicht erzeugt werden.",
                                     "Could not create a temporary file name."));
    FName = ".entpacken_" + guid;
    if (FOrdner.OrdnerAnlegen(FName).size() != 1)
      throw EUpdater(FormatFuerSprache("Der Ordner \"%s\" besteht schon.", "The folder \"%s\" exists already.",
                                       {FOrdner.Voll(FName)}));
  }
  // An exception leaving a destructor would end the program, so failures to clean up are
  // swallowed.
  ~TFrischerOrdner() {
    try {
      FOrdner.Leeren(FName);
      int code = 0;
      FOrdner.OrdnerEntfernen(FName, code);
    } catch (const std::exception&) {
      // Left for the end of the run, which empties the download folder.
    }
  }
  std::string Unter(const std::string& rel) const { return FName + "\\" + rel; }

 private:
  TSichererOrdner& FOrdner;
  std::string FName;
};

// "a\b\c.txt" gives "a\b"; a name without a delimiter gives an empty text, the download folder
// itself.
std::string OrdnerVon(const std::string& relativ) {
  const auto p = relativ.rfind('\\');
  return p == std::string::npos ? std::string() : relativ.substr(0, p);
}

// The file's bytes must be those this run received for it.
void EmpfangPruefen(dateizugriff::TLeseDatei& datei, const TEmpfang* empfang, const std::string& pfad) {
  TSha256 sha;
  std::vector<char> puffer(kDateiBlock);
  int64_t bytes = 0;
  // Reads to the end of the file, so whoever reads on must set the position anew.
  while (const std::size_t n = datei.Lesen(puffer.data(), puffer.size())) {
    sha.Hinzufuegen(puffer.data(), n);
    bytes += static_cast<int64_t>(n);
  }
  // No record at all counts as a mismatch; it is tested first because the other comparisons use
  // the pointer.
  if (!empfang || empfang->Groesse != bytes || empfang->Sha256 != sha.Ende())
    throw EUpdater(FormatFuerSprache("Die Datei \"%s\" ist nicht die, die heruntergeladen wurde.",
                                     "The file \"%s\" is not the one that was downloaded.", {pfad}));
}
}  // namespace

// The names are gathered before the first archive is unpacked, as unpacking changes the folder and
// ServerFiles. A ZIP file that comes out of an archive is therefore not unpacked in the same call.
// After a cancel the result is still true; false stands for a failed archive.
bool TUpdaterLauf::ArchiveEntpacken() {
  std::vector<std::string> archive;
  for (const auto& e : Download().Liste("")) {
    if (e.Art != TPfadArt::Datei) continue;
    // The name must be longer than the ending, so ".zip" alone does not count, and the server must
    // have listed it.
    if (e.Name.size() > 4 && AsciiGleich(e.Name.substr(e.Name.size() - 4), ".zip") && ServerFiles.Enthaelt(e.Name))
      archive.push_back(e.Name);
  }
  for (const auto& name : archive) {
    if (CancelS) break;
    if (!ArchivEntpacken(Download().Voll(name))) return false;
  }
  return true;
}

// Returns true once the files are in place and, unless the run was cancelled, the archive is
// deleted. Exceptions from the unpacking are logged here and become false.
bool TUpdaterLauf::ArchivEntpacken(const std::string& archiv) {
  const std::string status = Oberflaeche.StatusTextHolen();
  Oberflaeche.StatusSetzen(TextFuerSprache("Entpacke Archiv...", "Extracting archive..."));
  bool ergebnis = false;
  const std::string name = PfadText(PfadVon(archiv).filename());
  try {
    TSichererOrdner& ordner = Download();
    TUpdaterJobs pruefer(DownloadOrdner);
    if (!ArchivLeser) throw EUpdater("no ZIP reader");
    // Only an archive with the bytes this run received is opened, and it is read through the file
    // opened here alone.
    const std::unique_ptr<dateizugriff::TLeseDatei> datei = ordner.LeseDatei(name);
    // Comes before the directory is parsed, so data that was not received in this run does not
    // reach the parser.
    EmpfangPruefen(*datei, Empfangen.Finden(name), archiv);
    // The whole list is checked before a single byte is written.
    const std::vector<TArchivEintrag> liste = ZipVerzeichnisLesen(*datei, archiv);
    if (liste.size() > ArchivGrenzen.MaxEintraege)
      throw EUpdater(FormatFuerSprache("Das Archiv hat zu viele Einträge (%d).", "The archive has too many entries (%d).",
                                       {static_cast<long long>(liste.size())}));
    std::vector<std::string> relativ;
    std::vector<std::size_t> dateien;
    TPfadListe gesehen;
    uint64_t gesamt = 0;
    for (const auto& e : liste) {
      const std::string rel = UpdatePfadPruefen(e.Name);
      EigenenNamenAusschliessen(rel);
      pruefer.PfadPruefen(PfadUnter(DownloadOrdner, rel));
      if (e.Art != TArchivEintragArt::Datei && e.Art != TArchivEintragArt::Ordner)
        throw EUpdater(FormatFuerSprache("Archiveintrag ist weder Datei noch Ordner: \"%s\"",
                                         "Archive entry is neither a file nor a folder: \"%s\"", {LogWert(e.Name)}));
      // Two entries for one path would overwrite each other, and the record would no longer be
      // clear about which bytes count.
      if (!gesehen.Hinzufuegen(rel))
        throw EUpdater(FormatFuerSprache("Archiveintrag ist doppelt: \"%s\"", "Archive entry is duplicated: \"%s\"",
                                         {LogWert(e.Name)}));
      // The entry's own limit is tested first, then the running total. With 32-bit sizes and fewer
      // than 65535 entries the 64-bit sum cannot overflow.
      if (e.Groesse > ArchivGrenzen.MaxEintragBytes || (gesamt += e.Groesse) > ArchivGrenzen.MaxGesamtBytes)
        throw EUpdater(FormatFuerSprache("Archiveintrag ist zu groß: \"%s\"", "Archive entry is too large: \"%s\"",
                                         {LogWert(e.Name)}));
      relativ.push_back(rel);
      // relativ runs parallel to liste, and dateien holds indexes into both: for a folder followed
      // by two files it is 1, 2.
      if (e.Art == TArchivEintragArt::Datei) dateien.push_back(relativ.size() - 1);
    }

    // Entries go one by one to their checked paths in a fresh folder of our own, each fingerprinted
    // as it is written: those bytes are what the installation may take from the archive.
    TFrischerOrdner frisch(ordner);
    // One place per list entry, folders included, so the same index fits here too.
    std::vector<TEmpfang> empfangen(liste.size());
    {
      std::unique_ptr<dateizugriff::TNeueDatei> neu;
      // The value liste.size() stands for "no file open", as no entry has that index.
      std::size_t offen = liste.size();
      uint64_t bytes = 0, summe = 0;
      TSha256 sha;
      // Finishes the file being written, if there is one. Too few bytes are caught here and too
      // many in the callback below, so a finished file has exactly the listed size.
      auto abschliessen = [&] {
        if (offen == liste.size()) return;
        if (bytes != liste[offen].Groesse) throw ArchivBeschaedigt(archiv);
        // The download folder is only a staging place: the installed copy is the one made durable.
        neu->Schliessen();
        neu.reset();
        empfangen[offen].Groesse = static_cast<int64_t>(bytes);
        empfangen[offen].Sha256 = sha.Ende();
        offen = liste.size();
      };
      for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].Art == TArchivEintragArt::Ordner) ordner.OrdnerAnlegen(frisch.Unter(relativ[i]));
      // Comparing the bytes and reading the directory have moved the position.
      datei->Positionieren(0);
      // The reader delivers the bytes in pieces with the entry's index. The pieces of one entry
      // must come in one run, because a change of index closes the file before and opens a new
      // one.
      ArchivLeser->Entpacken(*datei, archiv, liste, [&](std::size_t index, const char* daten, std::size_t anzahl) {
        if (index >= liste.size() || liste[index].Art != TArchivEintragArt::Datei) throw ArchivBeschaedigt(archiv);
        if (index != offen) {
          abschliessen();
          // An archive may list a file without listing its folder, so the parent is made here.
          ordner.OrdnerAnlegen(OrdnerVon(frisch.Unter(relativ[index])));
          neu = ordner.NeueDatei(frisch.Unter(relativ[index]));
          offen = index;
          bytes = 0;
        }
        bytes += anzahl;
        summe += anzahl;
        // The inflated bytes count, not what the archive claims.
        if (bytes > liste[index].Groesse || bytes > ArchivGrenzen.MaxEintragBytes || summe > ArchivGrenzen.MaxGesamtBytes)
          throw EUpdater(FormatFuerSprache("Archiveintrag ist zu groß: \"%s\"", "Archive entry is too large: \"%s\"",
                                           {LogWert(liste[index].Name)}));
        neu->Schreiben(daten, anzahl);
        sha.Hinzufuegen(daten, anzahl);
      });
      // No change of index follows the last file, so it has to be finished here.
      abschliessen();
      // Empty files get no bytes from the reader.
      for (const std::size_t i : dateien) {
        const std::string ziel = frisch.Unter(relativ[i]);
        // A file still missing here got no bytes. That is right for a listed size of 0; for any
        // other size the reader left the entry out.
        if (ordner.Art(ziel) == TPfadArt::Fehlt) {
          if (liste[i].Groesse != 0) throw ArchivBeschaedigt(archiv);
          ordner.OrdnerAnlegen(OrdnerVon(ziel));
          ordner.NeueDatei(ziel)->Schliessen();
          // The fingerprint of no bytes at all, so that an empty file has a complete record like
          // the others.
          empfangen[i].Sha256 = Sha256("");
        }
      }
    }

    // Only the complete archive joins the download folder, replacing files of the same name.
    for (std::size_t i = 0; i < liste.size(); ++i) {
      // Folders are made on their own as well, so that empty ones arrive too.
      if (liste[i].Art == TArchivEintragArt::Ordner) {
        pruefer.PfadPruefen(PfadUnter(DownloadOrdner, relativ[i]));
        ordner.OrdnerAnlegen(relativ[i]);
      }
    }
    for (const std::size_t i : dateien) {
      const std::string& rel = relativ[i];
      // Checked again right before the move, because the folder may have changed since the list
      // was checked.
      pruefer.PfadPruefen(PfadUnter(DownloadOrdner, rel));
      ordner.OrdnerAnlegen(OrdnerVon(rel));
      // A rename replaces a file (or a link) of that name as a whole, never writing through it.
      Empfangen.Entfernen(rel);
      // The old record is already gone at this point, so if the rename fails, none is left that
      // vouches for this path.
      ordner.Umbenennen(frisch.Unter(rel), rel);
      int64_t groesse = 0;
      double datum = 0;
      ordner.DateiInfo(rel, groesse, datum);
      // Only the date is read back from the moved file; size and fingerprint remain those counted
      // while writing.
      empfangen[i].Pfad = rel;
      empfangen[i].Datum = datum;
      Empfangen.Aufnehmen(empfangen[i]);
    }

    for (const std::size_t i : dateien) {
      // The job file is not listed as a server file but noted in JobErwartet. This waits until all
      // files are in place, so a failed archive adds no names here.
      if (NamenGleich(relativ[i], JobDateiname())) JobErwartet = true;
      else ServerFiles.Hinzufuegen(relativ[i]);
    }
    ergebnis = true;
  } catch (const std::exception& e) {
    Log.Add(FormatFuerSprache("Beim Entpacken von \"%s\": %s: %s", "While extracting \"%s\": %s: %s",
                              {archiv, FehlerKlasse(e), Trim(e.what())}),
            litError);
    ergebnis = false;
  }
  if (ergebnis && !CancelS) {
    // The archive's file object ended with the try block, so it no longer holds the file open,
    // which could block the deletion on Windows.
    if (Wiederholen(251, 25, [&](int& code) { return Download().Entfernen(name, code); })) {
      // Neither list may go on naming a file that is gone.
      ServerFiles.Entfernen(name);
      Empfangen.Entfernen(name);
    } else {
      ergebnis = false;
    }
  }
  // Reached after success and failure alike, so the earlier status text comes back either way.
  Oberflaeche.StatusSetzen(status);
  return ergebnis;
}
