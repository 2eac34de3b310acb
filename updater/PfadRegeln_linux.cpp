#include <sys/stat.h>

#include <cerrno>

#include "updater/PfadRegelnC.h"
#include "updater/UpdaterFehlerC.h"

TPfadArt PfadArtLesen(const std::string& pfad) {
  struct stat st{};
  if (lstat(pfad.c_str(), &st) != 0) {
    const int code = errno;
    if (code == ENOENT || code == ENOTDIR) return TPfadArt::Fehlt;
    throw EOSError(pfad + ": " + OSFehlerBeschreibung(code), code);
  }
  if (S_ISLNK(st.st_mode)) return TPfadArt::Verknuepfung;
  if (S_ISDIR(st.st_mode)) return TPfadArt::Ordner;
  return TPfadArt::Datei;
}

// Linux file systems tell letter cases apart: a folder whose name differs only in case is another one.
bool PfadPraefixGleich(const std::string& pfad, const std::string& praefix) {
  return pfad.size() >= praefix.size() && pfad.compare(0, praefix.size(), praefix) == 0;
}

bool OrdnerEbeneAnlegen(const std::string& pfad, int& code) {
  if (mkdir(pfad.c_str(), 0700) == 0) return true;
  code = errno;
  return false;
}

bool NameZuLang(const std::string& teil) { return teil.size() > 255; }
