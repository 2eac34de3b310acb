#pragma once
// The work folder of an updater that runs with raised rights: what was downloaded into the user's
// temporary folder (which the user's other programs can change) is first copied into a fresh
// folder inside the installation folder, which only administrators can write, and everything is
// checked and installed from there. New files are written rather than moved, so that each takes
// the protection of its new folder instead of keeping the one it had.
#include <string>

#include "updater/KonfigurationC.h"

// Whether this process runs with raised rights (on Windows an elevated token); false elsewhere.
bool MitErhoehtenRechten();

class TArbeitsordner {
 public:
  // Creates the fresh work folder inside the installation folder, copies every plain file of the
  // download folder into it (links are neither followed nor taken; sub-folders keep their place),
  // deletes the originals and points DownloadOrdner and JobsFilename of the run there. Throws
  // EUpdater or EOSError; then the download folder stays the run's folder.
  void Uebernehmen(TUpdaterLauf& lauf);
  // Gives what is left back to the original download folder (for the second updater copy or a
  // later run), removes the work folder and points the run back. Logs what fails; never throws.
  void Zurueckgeben(TUpdaterLauf& lauf);

  bool Aktiv() const { return !FArbeit.empty(); }
  const std::string& Pfad() const { return FArbeit; }

 private:
  std::string FDownload, FJobs, FArbeit;
};
