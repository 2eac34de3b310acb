// The updater's own folders on Linux: every step goes from an open folder through openat and its
// friends, level by level, never following a symbolic link.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/Plattform.h"
#include "foundation/ZeitTeile.h"
#include "updater/SichererOrdnerC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

namespace {
// O_NOFOLLOW refuses a link only in the last place of the opened path. Ebenen opens one level per
// call, so each level is in that place. O_CLOEXEC keeps the descriptor out of programs started
// later.
constexpr int kOrdnerFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// An open descriptor that closes itself.
class TFd {
 public:
  explicit TFd(int fd = -1) : F(fd) {}
  ~TFd() {
    if (F >= 0) close(F);
  }
  TFd(TFd&& o) noexcept : F(o.F) { o.F = -1; }
  TFd& operator=(TFd&& o) noexcept {
    if (this != &o) {
      // The descriptor held so far is closed first; this is how Ebenen lets go of a level when it
      // steps down to the next.
      if (F >= 0) close(F);
      F = o.F;
      o.F = -1;
    }
    return *this;
  }
  int operator*() const { return F; }
  // Gives the descriptor away: the destructor no longer closes it, so whoever takes it must.
  int Loslassen() {
    const int f = F;
    F = -1;
    return f;
  }

 private:
  int F;
};

EOSError Fehler(const std::string& pfad, int code) { return EOSError(pfad + ": " + OSFehlerBeschreibung(code), code); }

// Builds the path of the first n levels for messages: basis "/d/", the levels a and b and n = 1
// give "/d/a". basis must end in a slash.
std::string Teilpfad(const std::string& basis, const std::vector<std::string>& teile, std::size_t n) {
  std::string r = basis;
  for (std::size_t i = 0; i < n; ++i) r += (i ? "/" : "") + teile[i];
  return r;
}

// Opens the folder of the first n levels below wurzel. A missing level gives -1 with code ENOENT
// (ENOTDIR when a level is no folder); a link on the way throws.
TFd Ebenen(int wurzel, const std::string& basis, const std::vector<std::string>& teile, std::size_t n, int& code) {
  // A duplicate rather than wurzel itself, so the walk can close each level it leaves while the
  // caller's descriptor stays open. With n = 0 the duplicate is the result.
  TFd fd(fcntl(wurzel, F_DUPFD_CLOEXEC, 0));
  if (*fd < 0) throw Fehler(basis, errno);
  for (std::size_t i = 0; i < n; ++i) {
    TFd naechste(openat(*fd, teile[i].c_str(), kOrdnerFlags));
    if (*naechste < 0) {
      // Saved at once, as fstatat sets errno again. The entry is looked at because the error of
      // openat alone does not clearly tell a link from a file.
      code = errno;
      struct stat st{};
      if (fstatat(*fd, teile[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) throw VerknuepfungImPfad(Teilpfad(basis, teile, i + 1));
        if (!S_ISDIR(st.st_mode)) code = ENOTDIR;
      }
      if (code == ENOENT || code == ENOTDIR) return TFd();
      throw Fehler(Teilpfad(basis, teile, i + 1), code);
    }
    fd = std::move(naechste);
  }
  return fd;
}

// The folder holding the last level of rel and that level's name; throws when rel is empty or the
// folder cannot be reached.
struct TStelle {
  TFd Ordner;
  std::string Name;
  std::string Voll;
};

// Common start of the steps that act on one entry: the parent is walked and held open, and the
// entry is then addressed by its bare name relative to it. For "a/b/c" that is the folder a/b and
// the name c. With fehltErlaubt a missing parent comes back as a negative Ordner and the caller
// decides; a link on the way throws in either case.
TStelle Stelle(int wurzel, const std::string& basis, const std::string& rel, bool fehltErlaubt = false) {
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  if (teile.empty()) throw EUpdater(TextFuerSprache("Leerer oder absoluter Updatepfad.", "Empty or absolute update path."));
  int code = 0;
  TStelle s{Ebenen(wurzel, basis, teile, teile.size() - 1, code), teile.back(), Teilpfad(basis, teile, teile.size())};
  if (*s.Ordner < 0 && !fehltErlaubt) throw Fehler(s.Voll, code);
  return s;
}

TPfadArt ArtVon(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return TPfadArt::Verknuepfung;
  if (S_ISDIR(st.st_mode)) return TPfadArt::Ordner;
  return TPfadArt::Datei;
}

// Deletes depth first what the open folder contains, but not the folder itself: the recursive call
// empties a sub-folder, then its caller removes it. voll is only for error texts; the deletes go
// through ordner.
void LeerenIn(int ordner, const std::string& voll) {
  TFd lesen(fcntl(ordner, F_DUPFD_CLOEXEC, 0));
  if (*lesen < 0) throw Fehler(voll, errno);
  DIR* d = fdopendir(*lesen);
  if (!d) throw Fehler(voll, errno);
  // From here on closedir closes the descriptor; keeping it in lesen too would close it twice.
  lesen.Loslassen();
  rewinddir(d);  // a copy of the descriptor shares its position with an earlier listing
  std::vector<std::string> namen;
  errno = 0;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") namen.push_back(name);
  }
  const int lesefehler = errno;
  closedir(d);
  if (lesefehler != 0) throw Fehler(voll, lesefehler);
  // Deleting starts only after the listing is closed, so that removals cannot disturb readdir.
  for (const auto& name : namen) {
    const std::string pfad = voll + "/" + name;
    struct stat st{};
    if (fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      // An entry that vanished since the listing counts as done.
      if (errno == ENOENT) continue;
      throw Fehler(pfad, errno);
    }
    if (S_ISDIR(st.st_mode)) {
      // If a link took the folder's place after fstatat, this open fails instead of entering it.
      TFd unter(openat(ordner, name.c_str(), kOrdnerFlags));
      if (*unter < 0) throw Fehler(pfad, errno);
      LeerenIn(*unter, pfad);
      if (unlinkat(ordner, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) throw Fehler(pfad, errno);
    } else if (unlinkat(ordner, name.c_str(), 0) != 0 && errno != ENOENT) {
      throw Fehler(pfad, errno);
    }
  }
}

// A trailing slash has to go: the system resolves "link/" to its target in spite of O_NOFOLLOW or
// lstat, and the link would go unnoticed. A lone "/" stays.
std::string OhneTrenner(std::string pfad) {
  while (pfad.size() > 1 && pfad.back() == '/') pfad.pop_back();
  return pfad;
}
}  // namespace

std::unique_ptr<TSichererOrdner> TSichererOrdner::Anlegen(const std::string& pfad, bool) {
  const std::string p = OhneTrenner(pfad);
  // mkdir fails on any existing entry, a link too, so success means the folder is new. The mode is
  // 0700 whatever the second argument says.
  if (mkdir(p.c_str(), 0700) != 0) throw Fehler(p, errno);
  TFd fd(open(p.c_str(), kOrdnerFlags));
  if (*fd < 0) throw Fehler(p, errno);
  return std::unique_ptr<TSichererOrdner>(new TSichererOrdner(MitTrenner(p), fd.Loslassen()));
}

std::unique_ptr<TSichererOrdner> TSichererOrdner::Oeffnen(const std::string& pfad) {
  const std::string p = OhneTrenner(pfad);
  TFd fd(open(p.c_str(), kOrdnerFlags));
  if (*fd < 0) {
    const int code = errno;
    struct stat st{};
    // Only picks the clearer error; the open has failed already.
    if (lstat(p.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) throw VerknuepfungImPfad(p);
    throw Fehler(p, code);
  }
  return std::unique_ptr<TSichererOrdner>(new TSichererOrdner(MitTrenner(p), fd.Loslassen()));
}

TSichererOrdner::~TSichererOrdner() {
  if (FHandle >= 0) close(static_cast<int>(FHandle));
}

TPfadArt TSichererOrdner::Art(const std::string& rel) {
  // The folder itself has no last level, and Stelle would throw for it.
  if (UpdatePfadTeile(rel).empty()) return TPfadArt::Ordner;
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel, true);
  // Also the answer when a file stands where a folder should be on the way.
  if (*s.Ordner < 0) return TPfadArt::Fehlt;
  struct stat st{};
  if (fstatat(*s.Ordner, s.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return TPfadArt::Fehlt;
    throw Fehler(s.Voll, errno);
  }
  return ArtVon(st);
}

bool TSichererOrdner::DateiInfo(const std::string& rel, int64_t& groesse, double& datum) {
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel, true);
  struct stat st{};
  if (*s.Ordner < 0 || fstatat(*s.Ordner, s.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
    return false;
  groesse = static_cast<int64_t>(st.st_size);
  // Whole seconds only; the nanoseconds of st_mtim are dropped.
  datum = LokaleZeitAusUnix(static_cast<int64_t>(st.st_mtim.tv_sec));
  return true;
}

// Makes and opens one level per round, and the next mkdirat goes through the descriptor just
// opened. For "a/b" with a present the result is "a\b" alone, joined with a backslash, which
// UpdatePfadTeile splits on Linux too. When a level throws, those made before it stay on disk.
std::vector<std::string> TSichererOrdner::OrdnerAnlegen(const std::string& rel) {
  std::vector<std::string> neu;
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  TFd fd(fcntl(static_cast<int>(FHandle), F_DUPFD_CLOEXEC, 0));
  if (*fd < 0) throw Fehler(FPfad, errno);
  std::string bisher;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    bisher += (i ? "\\" : "") + teile[i];
    // The process umask can take further bits away from Rechte.
    const bool angelegt = mkdirat(*fd, teile[i].c_str(), Rechte) == 0;
    // EEXIST says only that something has the name, perhaps a file or a link; the openat below
    // decides whether it is a real folder.
    if (!angelegt && errno != EEXIST) throw Fehler(Teilpfad(FPfad, teile, i + 1), errno);
    TFd naechste(openat(*fd, teile[i].c_str(), kOrdnerFlags));
    if (*naechste < 0) {
      const int code = errno;
      struct stat st{};
      if (fstatat(*fd, teile[i].c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode))
        throw VerknuepfungImPfad(Teilpfad(FPfad, teile, i + 1));
      throw Fehler(Teilpfad(FPfad, teile, i + 1), code);
    }
    if (angelegt) neu.push_back(bisher);
    fd = std::move(naechste);
  }
  return neu;
}

std::unique_ptr<dateizugriff::TNeueDatei> TSichererOrdner::NeueDatei(const std::string& rel) {
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel);
  // With O_EXCL an existing name fails, and a link in that place is not followed. The file gets at
  // most 0600 whatever Rechte says, which applies to folders only.
  const int fd = openat(*s.Ordner, s.Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) throw Fehler(s.Voll, errno);
  return std::make_unique<dateizugriff::TNeueDatei>(dateizugriff::THandle{fd});
}

std::unique_ptr<dateizugriff::TExklusiveDatei> TSichererOrdner::ExklusivOeffnen(const std::string& rel, bool anlegen,
                                                                               bool& belegt) {
  belegt = false;
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel, true);
  // Even with anlegen only the file is created, not a missing folder on the way.
  if (*s.Ordner < 0) return nullptr;
  TFd fd(openat(*s.Ordner, s.Name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | (anlegen ? O_CREAT : 0), 0600));
  if (*fd < 0) {
    if (errno == ENOENT) return nullptr;
    if (errno == ELOOP) throw VerknuepfungImPfad(s.Voll);
    throw Fehler(s.Voll, errno);
  }
  struct stat st{};
  // Asks the opened file and not the name, so the answer holds for exactly what gets locked.
  if (fstat(*fd, &st) != 0 || !S_ISREG(st.st_mode)) throw Fehler(s.Voll, EINVAL);
  // LOCK_NB reports a holder at once instead of waiting. The lock belongs to the open file, so the
  // descriptor handed on below must stay open for as long as the lock is needed.
  if (flock(*fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) throw Fehler(s.Voll, errno);
    belegt = true;
    return nullptr;
  }
  return std::make_unique<dateizugriff::TExklusiveDatei>(dateizugriff::THandle{fd.Loslassen()});
}

void TSichererOrdner::Pruefen() {
  const std::string p = OhneTrenner(FPfad);
  struct stat pfad{}, gehalten{};
  if (lstat(p.c_str(), &pfad) == 0 && S_ISLNK(pfad.st_mode)) throw VerknuepfungImPfad(p);
  // Device and inode number together identify a folder. The held descriptor keeps its inode from
  // being reused, so a new folder at the same path cannot compare equal.
  if (lstat(p.c_str(), &pfad) != 0 || fstat(static_cast<int>(FHandle), &gehalten) != 0 || !S_ISDIR(pfad.st_mode) ||
      pfad.st_dev != gehalten.st_dev || pfad.st_ino != gehalten.st_ino)
    throw EUpdater(FormatFuerSprache("Der Ordner \"%s\" wurde verschoben oder ersetzt.",
                                     "The folder \"%s\" was moved or replaced.", {p}));
}

std::unique_ptr<dateizugriff::TLeseDatei> TSichererOrdner::LeseDatei(const std::string& rel) {
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel);
  // Without blocking, so that a pipe in place of a file cannot hold the updater up.
  TFd fd(openat(*s.Ordner, s.Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  int code = *fd < 0 ? errno : 0;
  struct stat st{};
  // A pipe may open without error and is rejected only here; fd closes itself when the exception
  // leaves.
  if (*fd >= 0 && (fstat(*fd, &st) != 0 || !S_ISREG(st.st_mode))) code = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  if (code != 0)
    throw EFOpenError(FormatFuerSprache("Datei \"%s\" kann nicht geöffnet werden: %s", "Cannot open file \"%s\": %s",
                                        {s.Voll, code == ELOOP ? TextFuerSprache("Verknüpfung", "link")
                                                               : OSFehlerBeschreibung(code)}));
  return std::make_unique<dateizugriff::TLeseDatei>(dateizugriff::THandle{fd.Loslassen()});
}

bool TSichererOrdner::Entfernen(const std::string& rel, int& code) {
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel, true);
  if (*s.Ordner < 0) return true;
  // Flag 0 makes unlinkat refuse a folder and remove a link as itself. code is set only when the
  // result is false.
  if (unlinkat(*s.Ordner, s.Name.c_str(), 0) == 0 || errno == ENOENT) return true;
  code = errno;
  return false;
}

bool TSichererOrdner::OrdnerEntfernen(const std::string& rel, int& code) {
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel, true);
  if (*s.Ordner < 0) return true;
  // AT_REMOVEDIR accepts only an empty folder; a link to a folder is refused as well.
  if (unlinkat(*s.Ordner, s.Name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
  code = errno;
  return false;
}

void TSichererOrdner::Leeren(const std::string& rel) {
  int code = 0;
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  TFd fd = Ebenen(static_cast<int>(FHandle), FPfad, teile, teile.size(), code);
  if (*fd < 0) {
    // Nothing to empty. ENOTDIR still throws, because something other than a folder is in the way.
    if (code == ENOENT) return;
    throw Fehler(Voll(rel), code);
  }
  // Voll("") ends in the delimiter of FPfad, which LeerenIn would double in its messages.
  LeerenIn(*fd, OhneTrenner(Voll(rel)));
}

void TSichererOrdner::Umbenennen(const std::string& von, const std::string& nach) {
  TStelle a = Stelle(static_cast<int>(FHandle), FPfad, von);
  TStelle b = Stelle(static_cast<int>(FHandle), FPfad, nach);
  // Both parents are held open, so the names are looked up in exactly the folders that were
  // walked.
  if (renameat(*a.Ordner, a.Name.c_str(), *b.Ordner, b.Name.c_str()) != 0) throw Fehler(a.Voll, errno);
}

bool TSichererOrdner::DatumSetzen(const std::string& rel, double datum) {
  int64_t sekunden = 0;
  if (!DosZeitInUnix(datum, sekunden)) return false;
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel, true);
  struct stat st{};
  if (*s.Ordner < 0 || fstatat(*s.Ordner, s.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
    return false;
  // Set on the entry itself: should it have become a link meanwhile, the link's time changes.
  const timespec zeiten[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(sekunden), 0}};
  return utimensat(*s.Ordner, s.Name.c_str(), zeiten, AT_SYMLINK_NOFOLLOW) == 0;
}

bool TSichererOrdner::AttributeLoeschen(const std::string& rel) {
  TStelle s = Stelle(static_cast<int>(FHandle), FPfad, rel, true);
  struct stat st{};
  if (*s.Ordner < 0 || fstatat(*s.Ordner, s.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
  // Only a plain file without the owner's write bit goes further; other entries report true
  // unchanged.
  if (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR)) return true;
  TFd fd(openat(*s.Ordner, s.Name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  // fchmod asks for ownership, not for a writable descriptor, so opening for reading is enough.
  // 0444 becomes 0644; the mask drops bits above 0777 such as set-user-ID.
  return *fd >= 0 && fchmod(*fd, (st.st_mode & 0777) | S_IWUSR) == 0;
}

std::vector<TSichererOrdner::TEintrag> TSichererOrdner::Liste(const std::string& rel) {
  std::vector<TEintrag> r;
  int code = 0;
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  TFd fd = Ebenen(static_cast<int>(FHandle), FPfad, teile, teile.size(), code);
  // Unlike in Leeren, a missing folder is an error here.
  if (*fd < 0) throw Fehler(Voll(rel), code);
  // A duplicate for closedir to close, so that fd keeps its own descriptor for fstatat and its
  // destructor.
  TFd lesen(fcntl(*fd, F_DUPFD_CLOEXEC, 0));
  DIR* d = *lesen >= 0 ? fdopendir(*lesen) : nullptr;
  if (!d) throw Fehler(Voll(rel), errno);
  lesen.Loslassen();
  rewinddir(d);  // a copy of the descriptor shares its position with an earlier listing
  errno = 0;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st{};
    if (fstatat(*fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
    r.push_back({name, ArtVon(st)});
    errno = 0;
  }
  const int lesefehler = errno;
  closedir(d);
  if (lesefehler != 0) throw Fehler(Voll(rel), lesefehler);
  return r;
}

void TSichererOrdner::OrdnerSichern(const std::string& rel) {
  int code = 0;
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  TFd fd = Ebenen(static_cast<int>(FHandle), FPfad, teile, teile.size(), code);
  if (*fd < 0) throw Fehler(Voll(rel), code);
  // fsync on a folder writes out its entries, such as a name set by renameat, but not the contents
  // of the files in it.
  if (fsync(*fd) != 0) throw Fehler(Voll(rel), errno);
}
