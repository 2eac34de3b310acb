#pragma once
// A folder the updater works in without ever following a link: the download folder (made by the
// updater itself) and the installation folder. Every path is a relative update path below the
// folder ("" for the folder itself), walked level by level from the folder, and a level that is a
// link (on Windows a junction or symbolic link) ends the step with an error that names it; the
// last level is never followed either: a link there is read, replaced, dated or removed as the
// link itself, never as what it points to. On Linux the walk goes through open folders (openat
// and friends), so a link put in place of a level between two steps is never followed. On Windows
// each level is opened and checked right before each step and held open while the step runs, so
// that it can neither be renamed nor replaced meanwhile; the folder itself is held the same way
// for as long as the object lives.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "updater/PfadRegelnC.h"
#include "updater/UpdaterDateienC.h"

class TSichererOrdner {
 public:
  // Creates the folder anew (no entry of that name may exist; its parent must) and holds it.
  // With nurVerwalter only the system and administrators may open it, from the moment it exists
  // (on Windows a protected access list of its own, whatever the parent's; on Linux every folder
  // made here is the updater's user's alone). Throws EOSError.
  static std::unique_ptr<TSichererOrdner> Anlegen(const std::string& pfad, bool nurVerwalter = false);
  // Holds an existing folder; throws EUpdater when it is missing, not a folder or a link.
  static std::unique_ptr<TSichererOrdner> Oeffnen(const std::string& pfad);
  ~TSichererOrdner();
  TSichererOrdner(const TSichererOrdner&) = delete;
  TSichererOrdner& operator=(const TSichererOrdner&) = delete;

  // The folder's full path with a trailing delimiter.
  const std::string& Pfad() const { return FPfad; }
  // The full path of a relative path below the folder, for messages.
  std::string Voll(const std::string& rel) const;

  // What the path names (a missing level gives Fehlt). Throws for a link on the way.
  TPfadArt Art(const std::string& rel);
  // Size and last-write time (local day count) of a plain file; false when it is missing or is
  // not a plain file (a link, a folder).
  bool DateiInfo(const std::string& rel, int64_t& groesse, double& datum);
  // Creates the missing levels of the folder rel, each a real folder of ours (on Linux with mode
  // Rechte); an existing level must be a real folder. Returns the levels it created, outermost
  // first.
  std::vector<std::string> OrdnerAnlegen(const std::string& rel);
  // A new file, created exclusively (an entry of that name, a link too, makes it fail).
  std::unique_ptr<dateizugriff::TNeueDatei> NeueDatei(const std::string& rel);
  // A plain file held for reading and appending by this process alone (created when missing and
  // anlegen is set). nullptr when it is missing, or, with belegt set, when another process holds it.
  std::unique_ptr<dateizugriff::TExklusiveDatei> ExklusivOeffnen(const std::string& rel, bool anlegen, bool& belegt);
  // A plain file opened for reading; a link or anything else is refused (EFOpenError).
  std::unique_ptr<dateizugriff::TLeseDatei> LeseDatei(const std::string& rel);
  // Removes a file or a link (the link itself; its read-only state is cleared first where the
  // system needs it). True when the entry is gone (also when it was missing); false with the
  // system's error code.
  bool Entfernen(const std::string& rel, int& code);
  // Removes an empty folder; true when it is gone.
  bool OrdnerEntfernen(const std::string& rel, int& code);
  // Removes everything below the folder rel: files and links as themselves, sub-folders with
  // their contents; a link is never entered. Throws EOSError on the first failure.
  void Leeren(const std::string& rel);
  // Moves von to nach in one step, replacing a file or link of that name (never writing through
  // it), written through to the disk. Throws EOSError with the system's code.
  void Umbenennen(const std::string& von, const std::string& nach);
  // Sets the last-write time of a plain file (DosZeitInUnix); false for a link, a folder or a
  // failure.
  bool DatumSetzen(const std::string& rel, double datum);
  // Clears a read-only state of a plain file; true when it is writable (or missing) now.
  bool AttributeLoeschen(const std::string& rel);

  struct TEintrag {
    std::string Name;
    TPfadArt Art;
  };
  // The entries of the folder rel ("." and ".." left out), in the order the file system lists them.
  std::vector<TEintrag> Liste(const std::string& rel);
  // Makes the renames and new entries in the folder rel durable (nothing where the system writes
  // them through already).
  void OrdnerSichern(const std::string& rel);

  // Throws when the folder's path no longer names the folder held (it was moved away, replaced,
  // or a link now stands in its place), naming the path.
  void Pruefen();

  // Mode of new folders on Linux (0700 for the updater's own folders, 0755 in an installation).
  unsigned Rechte = 0700;

 private:
  TSichererOrdner(std::string pfad, std::intptr_t handle) : FPfad(std::move(pfad)), FHandle(handle) {}
  std::string FPfad;
  std::intptr_t FHandle;
};

// The levels of a relative update path ("\" or "/" between them).
std::vector<std::string> UpdatePfadTeile(const std::string& rel);
// rel's folder part ("" for a name directly in the folder) and its last level.
std::string UpdateOrdnerTeil(const std::string& rel);
std::string UpdateNamensTeil(const std::string& rel);
// The error for a link met on the way to or at a path.
class EUpdater;
EUpdater VerknuepfungImPfad(const std::string& pfad);
