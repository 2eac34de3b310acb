#pragma once
// The job file of an update ("Aktualo.job": files of the installation to delete) and the path
// checker every deletion and every unpacked entry goes through: a path must lie inside the root
// folder and may not pass through a link on its way, the root and the last level included.
#include <string>
#include <vector>

#include "updater/PfadRegelnC.h"

class TUpdaterJobs {
 public:
  // The root folder, expanded to a full path; a trailing delimiter is added.
  explicit TUpdaterJobs(const std::string& installOrdner);

  // Throws when the full path lies outside the root folder, is the root itself, breaks a path rule,
  // or passes through a link.
  void PfadPruefen(const std::string& dateiname) const;
  // Reads and checks the job file; the first bad line throws "Error in ..., line n: ...".
  void Laden(const std::string& dateiname, const TPfadListe& serverFiles);
  // The same with the file's text read already (dateiname names it in messages).
  void LadenText(const std::string& dateiname, const std::string& text, const TPfadListe& serverFiles);
  // The full paths to delete now (each once, in command order).
  void Loeschliste(const TPfadListe& serverFiles, std::vector<std::string>& loeschFiles) const;

  const std::string& InstallOrdner() const { return FInstallOrdner; }
  // Accepted commands: the lower-case letter, a blank and a relative update path.
  const std::vector<std::string>& Befehle() const { return FBefehle; }
  // The job file's own name, which no command may delete.
  std::string JobDateiname = "Aktualo.job";

 private:
  std::string FInstallOrdner;
  std::vector<std::string> FBefehle;
};
