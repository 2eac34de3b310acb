// The updater's file access on Linux: plain POSIX calls, new files created exclusively and never
// through a link.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

namespace dateizugriff {

TLeseDatei::TLeseDatei(const std::string& pfad) : FHandle(-1) {
  // Without blocking, so a pipe in place of a file cannot hold the updater up; only plain files
  // are read.
  const int fd = open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int fehler = errno;
  struct stat st{};
  if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    close(fd);
    fehler = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  } else if (fd >= 0) {
    FHandle = fd;
    return;
  }
  throw EFOpenError(FormatFuerSprache("Datei \"%s\" kann nicht geöffnet werden: %s", "Cannot open file \"%s\": %s",
                                      {pfad, OSFehlerBeschreibung(fehler)}));
}

TLeseDatei::~TLeseDatei() {
  if (FHandle >= 0) close(static_cast<int>(FHandle));
}

int64_t TLeseDatei::Groesse() {
  struct stat st{};
  if (fstat(static_cast<int>(FHandle), &st) != 0) throw OSFehler(errno);
  return static_cast<int64_t>(st.st_size);
}

std::size_t TLeseDatei::Lesen(char* puffer, std::size_t anzahl) {
  std::size_t gelesen = 0;
  while (gelesen < anzahl) {
    const ssize_t n = read(static_cast<int>(FHandle), puffer + gelesen, anzahl - gelesen);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw EReadError(FormatFuerSprache("Lesefehler: %s", "Read error: %s", {OSFehlerBeschreibung(errno)}));
    if (n == 0) break;
    gelesen += static_cast<std::size_t>(n);
  }
  return gelesen;
}

void TLeseDatei::Positionieren(uint64_t position) {
  if (lseek(static_cast<int>(FHandle), static_cast<off_t>(position), SEEK_SET) < 0) throw OSFehler(errno);
}

TNeueDatei::TNeueDatei(const std::string& pfad) : FHandle(-1) {
  const int fd = open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw OSFehler(errno);
  FHandle = fd;
}

TNeueDatei::~TNeueDatei() {
  if (FHandle >= 0) close(static_cast<int>(FHandle));
}

bool TNeueDatei::Offen() const { return FHandle >= 0; }

void TNeueDatei::Schreiben(const char* daten, std::size_t anzahl) {
  std::size_t geschrieben = 0;
  while (geschrieben < anzahl) {
    const ssize_t n = write(static_cast<int>(FHandle), daten + geschrieben, anzahl - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw OSFehler(errno);
    geschrieben += static_cast<std::size_t>(n);
  }
}

void TNeueDatei::SchreibenAnstossen() {
  // Only a hint: a failure here shows again at the flush.
  sync_file_range(static_cast<int>(FHandle), 0, 0, SYNC_FILE_RANGE_WRITE);
}

void TNeueDatei::SichernUndSchliessen() {
  const int fd = static_cast<int>(FHandle);
  FHandle = -1;
  if (fsync(fd) != 0) {
    const int fehler = errno;
    close(fd);
    throw OSFehler(fehler);
  }
  if (close(fd) != 0) throw OSFehler(errno);
}

void TNeueDatei::Schliessen() {
  const int fd = static_cast<int>(FHandle);
  FHandle = -1;
  if (close(fd) != 0) throw OSFehler(errno);
}

bool TNeueDatei::DatumSetzen(double zeit) {
  int64_t sekunden = 0;
  if (!DosZeitInUnix(zeit, sekunden)) return false;
  const timespec zeiten[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(sekunden), 0}};
  return futimens(static_cast<int>(FHandle), zeiten) == 0;
}

void TNeueDatei::RechteUebernehmen(const std::string& quelle, const std::string& ziel) {
  struct stat st{};
  mode_t rechte = 0644;
  if (stat(ziel.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    rechte = st.st_mode & 0777;
  else if (stat(quelle.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    rechte = st.st_mode & 0777;
  // Never more than the owner may do, and always writable by the owner (the "normal" attributes).
  if (fchmod(static_cast<int>(FHandle), rechte | S_IWUSR) != 0) throw OSFehler(errno);
}

void TNeueDatei::RechteSetzen(unsigned modus) {
  if (fchmod(static_cast<int>(FHandle), (modus & 0777) | S_IWUSR) != 0) throw OSFehler(errno);
}

TExklusiveDatei::~TExklusiveDatei() {
  if (FHandle >= 0) close(static_cast<int>(FHandle));  // the lock goes with the descriptor
}

std::string TExklusiveDatei::AllesLesen() {
  std::string r;
  char puffer[65536];
  for (off_t pos = 0;;) {
    const ssize_t n = pread(static_cast<int>(FHandle), puffer, sizeof puffer, pos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EReadError(FormatFuerSprache("Lesefehler: %s", "Read error: %s", {OSFehlerBeschreibung(errno)}));
    if (n == 0) return r;
    r.append(puffer, static_cast<std::size_t>(n));
    pos += n;
  }
}

void TExklusiveDatei::Anhaengen(const std::string& daten) {
  const int fd = static_cast<int>(FHandle);
  if (lseek(fd, 0, SEEK_END) < 0) throw OSFehler(errno);
  std::size_t geschrieben = 0;
  while (geschrieben < daten.size()) {
    const ssize_t n = write(fd, daten.data() + geschrieben, daten.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw OSFehler(errno);
    geschrieben += static_cast<std::size_t>(n);
  }
  if (fdatasync(fd) != 0) throw OSFehler(errno);
}

bool NeueGuid(std::string& text) {
  unsigned char b[16];
  if (getrandom(b, sizeof b, 0) != static_cast<ssize_t>(sizeof b)) {
    std::random_device rd;
    for (auto& x : b) x = static_cast<unsigned char>(rd());
  }
  b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4
  b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
  char puffer[40];
  std::snprintf(puffer, sizeof puffer, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", b[0],
                b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  text = puffer;
  return true;
}

// Renaming over a file needs no write permission on it, so nothing is cleared here.
bool SchreibschutzAufheben(const std::string&, uint32_t&) { return false; }
void AttributeWiederherstellen(const std::string&, uint32_t) {}

// Programs here carry no version resource.
std::string VersionsEintrag(const std::string&, const std::string&) { return {}; }

}  // namespace dateizugriff

bool DateiAttributeLoeschen(const std::string& datei) {
  // Opened as itself and changed through that descriptor: a link put in the file's place meanwhile
  // is never followed; it is replaced as a whole later, its target never touched.
  const int fd = open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ELOOP;
  struct stat st{};
  bool ok = fstat(fd, &st) == 0;
  if (ok && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)) ok = fchmod(fd, (st.st_mode & 0777) | S_IWUSR) == 0;
  close(fd);
  return ok;
}

int LetzterOSFehlerCode() { return errno; }

int OSFehlerCode(const std::error_code& ec) { return ec.value(); }

bool DauerhafterFehler(int code) {
  switch (code) {
    case ENOENT: case ENOTDIR: case EISDIR: case ENAMETOOLONG: case ELOOP: case EINVAL: case EEXIST:
    case ENOTEMPTY: case EROFS: case EXDEV: case ENOSPC: case EDQUOT:
      return true;
    default:
      return false;
  }
}

std::string OSFehlerBeschreibung(int code) {
  char puffer[256];
  return strerror_r(code, puffer, sizeof puffer);  // the GNU form returns the text
}
