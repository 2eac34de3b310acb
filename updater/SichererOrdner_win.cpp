// The updater's own folders on Windows: before each step every level on the way is opened without
// following a reparse point (a junction or symbolic link), checked through its handle and held
// open without the right of others to delete it, so that no level can be renamed or replaced while
// the step runs; the last level is then handled as itself, never as what a link points to.
#include <windows.h>
#include <sddl.h>

#include <vector>

#include "foundation/Plattform.h"
#include "foundation/Utf8.h"
#include "foundation/ZeitTeile.h"
#include "updater/SichererOrdnerC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

namespace {
// Copying unit by unit is enough, as wchar_t has 16 bits on Windows; a surrogate pair stays two
// units.
std::wstring W(const std::string& s) {
  const std::u16string u = Utf8ZuUtf16(s);
  return std::wstring(u.begin(), u.end());
}

EOSError Fehler(const std::string& pfad, DWORD code) {
  return EOSError(pfad + ": " + OSFehlerBeschreibung(static_cast<int>(code)), static_cast<int>(code));
}

// Windows reports a missing last level and a missing level before it with different codes; both
// mean that the entry is not there.
bool Fehlt(DWORD code) { return code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND; }

// A held level: open for listing, others may read and write in it but may not delete or rename it.
class TEbene {
 public:
  TEbene() = default;
  explicit TEbene(HANDLE h) : F(h) {}
  ~TEbene() {
    if (F != INVALID_HANDLE_VALUE) CloseHandle(F);
  }
  // The source is emptied, as the vector in TWeg moves its elements when it grows and each handle
  // may be closed only once.
  TEbene(TEbene&& o) noexcept : F(o.F) { o.F = INVALID_HANDLE_VALUE; }
  TEbene& operator=(TEbene&& o) noexcept {
    std::swap(F, o.F);
    return *this;
  }
  HANDLE Loslassen() {
    const HANDLE h = F;
    F = INVALID_HANDLE_VALUE;
    return h;
  }

 private:
  HANDLE F = INVALID_HANDLE_VALUE;
};

// Opens a folder level as itself. Missing: INVALID_HANDLE_VALUE with the code; a reparse point
// throws; a file where a folder should be gives ERROR_DIRECTORY.
HANDLE OrdnerHalten(const std::string& pfad, DWORD& code) {
  // FILE_SHARE_DELETE must stay out: without it nobody can rename or delete the folder while the
  // handle is open. Asking for FILE_LIST_DIRECTORY matters too, because a handle for attributes
  // alone takes no part in the sharing check. FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open a
  // folder at all, and FILE_FLAG_OPEN_REPARSE_POINT opens a link as itself.
  const HANDLE h = CreateFileW(W(pfad).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    code = GetLastError();
    // Reads the attributes of the link itself, so a link that could not be opened is still
    // reported as one. code is saved before, since this call can change the last error.
    const DWORD a = GetFileAttributesW(W(pfad).c_str());
    if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT)) throw VerknuepfungImPfad(pfad);
    return INVALID_HANDLE_VALUE;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(h, &info)) {
    code = GetLastError();
    CloseHandle(h);
    return INVALID_HANDLE_VALUE;
  }
  // Checked on the open handle and not on the path, so what was tested is what stays held. The
  // handle has no owner yet and is closed by hand before each early exit.
  if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    CloseHandle(h);
    throw VerknuepfungImPfad(pfad);
  }
  // A plain file gets through the open above, since FILE_LIST_DIRECTORY is the same bit as the
  // right to read a file's data.
  if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    CloseHandle(h);
    code = ERROR_DIRECTORY;
    return INVALID_HANDLE_VALUE;
  }
  return h;
}

// Stops at three characters so that "C:\" keeps its backslash; "C:" alone would mean the current
// folder of that drive. "C:\x\" becomes "C:\x".
std::string OhneTrenner(std::string pfad) {
  while (pfad.size() > 3 && (pfad.back() == '\\' || pfad.back() == '/')) pfad.pop_back();
  return pfad;
}

double LokalVon(const FILETIME& ft) {
  // FILETIME counts steps of 100 nanoseconds since 1601: dividing by 10000000 gives seconds, and
  // taking off 11644473600 moves the start to 1970. 116444736000000000 ticks thus give 0;
  // fractions of a second are dropped.
  const uint64_t ticks = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  return LokaleZeitAusUnix(static_cast<int64_t>(ticks / 10000000ULL) - 11644473600LL);
}

TPfadArt ArtVon(DWORD a) {
  // Has to come before the folder test, as a junction has both attributes.
  if (a & FILE_ATTRIBUTE_REPARSE_POINT) return TPfadArt::Verknuepfung;
  if (a & FILE_ATTRIBUTE_DIRECTORY) return TPfadArt::Ordner;
  return TPfadArt::Datei;
}

// A file or link opened as itself for the given access; INVALID_HANDLE_VALUE with the code.
HANDLE AlsSelbst(const std::string& pfad, DWORD zugriff, DWORD& code) {
  // Unlike OrdnerHalten this shares deletion too, so it pins nothing; it serves short looks and
  // changes made through the handle.
  const HANDLE h = CreateFileW(W(pfad).c_str(), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) code = GetLastError();
  return h;
}

// False also when the handle cannot be queried, so an unknown entry does not pass for a plain
// file.
bool IstSchlichteDatei(HANDLE h) {
  BY_HANDLE_FILE_INFORMATION info{};
  return GetFileInformationByHandle(h, &info) &&
         !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

// The levels on the way to rel's last level, held while a step runs.
struct TWeg {
  // The handles close when the TWeg goes out of scope, so callers keep it in a local variable
  // until their last system call.
  std::vector<TEbene> Ebenen;
  std::string Voll;  // full path of rel
  // False for every failed level that did not throw, not only for a missing one; Code then holds
  // the reason and Voll ends at that level.
  bool Vorhanden = true;
  DWORD Code = 0;
};

// Walks down from the folder that FHandle already holds, which is why that one is not opened
// again. With ordnerSelbst false the last level stays unheld, so that it can be created, renamed
// or deleted: for "a/b/c" the levels a and a\b are held and Voll ends in a\b\c. With true, c is
// held as a folder too. An empty rel gives the folder itself in both cases.
TWeg Weg(const std::string& basis, const std::string& rel, bool ordnerSelbst) {
  TWeg w;
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  std::string pfad = OhneTrenner(basis);
  const std::size_t n = ordnerSelbst ? teile.size() : (teile.empty() ? 0 : teile.size() - 1);
  for (std::size_t i = 0; i < n; ++i) {
    pfad += "\\" + teile[i];
    DWORD code = 0;
    const HANDLE h = OrdnerHalten(pfad, code);
    if (h == INVALID_HANDLE_VALUE) {
      w.Vorhanden = false;
      w.Code = code;
      w.Voll = pfad;
      return w;
    }
    w.Ebenen.emplace_back(h);
  }
  // Adds the unheld last level, so this runs once at most.
  for (std::size_t i = n; i < teile.size(); ++i) pfad += "\\" + teile[i];
  w.Voll = pfad;
  return w;
}

// For steps that cannot do without the parent folder: a level that is missing or cannot be opened
// throws here, whereas callers of Weg look at Vorhanden themselves.
TWeg Stelle(const std::string& basis, const std::string& rel) {
  if (UpdatePfadTeile(rel).empty()) throw EUpdater(TextFuerSprache("Leerer oder absoluter Updatepfad.", "Empty or absolute update path."));
  TWeg w = Weg(basis, rel, false);
  if (!w.Vorhanden) throw Fehler(w.Voll, w.Code);
  return w;
}

// Empties the folder but leaves it standing. The search is closed before the first delete, so
// removals cannot disturb it.
void LeerenIn(const std::string& ordner) {
  std::vector<std::pair<std::string, DWORD>> eintraege;
  WIN32_FIND_DATAW d;
  const HANDLE suche = FindFirstFileExW(W(ordner + "\\*").c_str(), FindExInfoBasic, &d, FindExSearchNameMatch, nullptr, 0);
  if (suche == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND) return;
    throw Fehler(ordner, code);
  }
  do {
    const std::wstring name(d.cFileName);
    if (name == L"." || name == L"..") continue;
    eintraege.emplace_back(Utf16ZuUtf8(std::u16string(name.begin(), name.end())), d.dwFileAttributes);
  } while (FindNextFileW(suche, &d));
  FindClose(suche);
  for (const auto& [name, attribute] : eintraege) {
    const std::string pfad = ordner + "\\" + name;
    if (attribute & FILE_ATTRIBUTE_DIRECTORY) {
      // A junction or folder link is not entered; the RemoveDirectoryW below takes away the link
      // alone.
      if (!(attribute & FILE_ATTRIBUTE_REPARSE_POINT)) {
        DWORD code = 0;
        // Lives only to the end of this block: a handle without FILE_SHARE_DELETE would make the
        // RemoveDirectoryW below fail.
        TEbene ebene(OrdnerHalten(pfad, code));
        LeerenIn(pfad);
      }
      if (!RemoveDirectoryW(W(pfad).c_str()) && !Fehlt(GetLastError())) throw Fehler(pfad, GetLastError());
    } else {
      // DeleteFileW refuses a read-only file.
      if (attribute & FILE_ATTRIBUTE_READONLY) SetFileAttributesW(W(pfad).c_str(), FILE_ATTRIBUTE_NORMAL);
      if (!DeleteFileW(W(pfad).c_str()) && !Fehlt(GetLastError())) throw Fehler(pfad, GetLastError());
    }
  }
}
}  // namespace

std::unique_ptr<TSichererOrdner> TSichererOrdner::Anlegen(const std::string& pfad, bool nurVerwalter) {
  const std::string p = OhneTrenner(pfad);
  // The access list is the folder's from its creation on: full access for the system and the
  // administrators, inherited by everything made in it, nothing from the parent and nothing for
  // anyone else. No process of the user can so much as open the folder meanwhile.
  PSECURITY_DESCRIPTOR sd = nullptr;
  // The conversion allocates sd, which is freed with LocalFree after CreateDirectoryW has used it.
  // Without nurVerwalter it stays null and the folder gets the default access list.
  if (nurVerwalter && !ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)",
                                                                              SDDL_REVISION_1, &sd, nullptr))
    throw Fehler(p, GetLastError());
  SECURITY_ATTRIBUTES sa{};
  sa.nLength = sizeof sa;
  sa.lpSecurityDescriptor = sd;
  const BOOL angelegt = CreateDirectoryW(W(p).c_str(), sd ? &sa : nullptr);
  // Read before LocalFree, which may change the last error.
  const DWORD fehler = GetLastError();
  if (sd) LocalFree(sd);
  if (!angelegt) throw Fehler(p, fehler);
  DWORD code = 0;
  const HANDLE h = OrdnerHalten(p, code);
  if (h == INVALID_HANDLE_VALUE) throw Fehler(p, code);
  // From here on the object owns the handle and closes it in its destructor.
  return std::unique_ptr<TSichererOrdner>(new TSichererOrdner(MitTrenner(p), reinterpret_cast<std::intptr_t>(h)));
}

std::unique_ptr<TSichererOrdner> TSichererOrdner::Oeffnen(const std::string& pfad) {
  const std::string p = OhneTrenner(pfad);
  DWORD code = 0;
  const HANDLE h = OrdnerHalten(p, code);
  if (h == INVALID_HANDLE_VALUE) throw Fehler(p, code);
  return std::unique_ptr<TSichererOrdner>(new TSichererOrdner(MitTrenner(p), reinterpret_cast<std::intptr_t>(h)));
}

TSichererOrdner::~TSichererOrdner() { CloseHandle(reinterpret_cast<HANDLE>(FHandle)); }

TPfadArt TSichererOrdner::Art(const std::string& rel) {
  if (UpdatePfadTeile(rel).empty()) return TPfadArt::Ordner;
  const TWeg w = Weg(FPfad, rel, false);
  if (!w.Vorhanden) return TPfadArt::Fehlt;
  // Describes the last level itself; GetFileAttributesW does not follow a link in that place.
  const DWORD a = GetFileAttributesW(W(w.Voll).c_str());
  if (a == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    if (Fehlt(code)) return TPfadArt::Fehlt;
    throw Fehler(w.Voll, code);
  }
  return ArtVon(a);
}

bool TSichererOrdner::DateiInfo(const std::string& rel, int64_t& groesse, double& datum) {
  const TWeg w = Weg(FPfad, rel, false);
  if (!w.Vorhanden) return false;
  DWORD code = 0;
  // Asking for attributes alone works even when another process holds the file without sharing it.
  const HANDLE h = AlsSelbst(w.Voll, FILE_READ_ATTRIBUTES, code);
  if (h == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool ok = GetFileInformationByHandle(h, &info) &&
                  !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
  CloseHandle(h);
  if (!ok) return false;
  // The size comes in two halves: high 1 and low 0 mean 4294967296 bytes. Both results stay
  // untouched when false is returned.
  groesse = static_cast<int64_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  datum = LokalVon(info.ftLastWriteTime);
  return true;
}

std::vector<std::string> TSichererOrdner::OrdnerAnlegen(const std::string& rel) {
  std::vector<std::string> neu;
  // Keeps each finished level held until the method returns, so none can be swapped while a deeper
  // one is being made.
  std::vector<TEbene> gehalten;
  const std::vector<std::string> teile = UpdatePfadTeile(rel);
  std::string pfad = OhneTrenner(FPfad), bisher;
  for (std::size_t i = 0; i < teile.size(); ++i) {
    pfad += "\\" + teile[i];
    bisher += (i ? "\\" : "") + teile[i];
    const bool angelegt = CreateDirectoryW(W(pfad).c_str(), nullptr) != 0;
    // The existing name may belong to a file or a link; OrdnerHalten sorts that out.
    if (!angelegt && GetLastError() != ERROR_ALREADY_EXISTS) throw Fehler(pfad, GetLastError());
    DWORD code = 0;
    const HANDLE h = OrdnerHalten(pfad, code);
    if (h == INVALID_HANDLE_VALUE) throw Fehler(pfad, code);
    gehalten.emplace_back(h);
    // For "a\b\c" with a present the result is "a\b" and "a\b\c". Rechte plays no part on Windows.
    if (angelegt) neu.push_back(bisher);
  }
  return neu;
}

std::unique_ptr<dateizugriff::TNeueDatei> TSichererOrdner::NeueDatei(const std::string& rel) {
  const TWeg w = Stelle(FPfad, rel);
  // CREATE_NEW fails if the name is taken, by a link too. With share mode 0 nobody else can read,
  // write or delete the file until this handle is closed.
  const HANDLE h = CreateFileW(W(w.Voll).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw Fehler(w.Voll, GetLastError());
  return std::make_unique<dateizugriff::TNeueDatei>(dateizugriff::THandle{reinterpret_cast<std::intptr_t>(h)});
}

std::unique_ptr<dateizugriff::TExklusiveDatei> TSichererOrdner::ExklusivOeffnen(const std::string& rel, bool anlegen,
                                                                               bool& belegt) {
  belegt = false;
  const TWeg w = Weg(FPfad, rel, false);
  // A missing folder gives nullptr even with anlegen, which creates only the file.
  if (!w.Vorhanden) return nullptr;
  // Shared with nobody: a second holder gets a sharing violation while this one keeps it open.
  const HANDLE h = CreateFileW(W(w.Voll).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               anlegen ? OPEN_ALWAYS : OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    if (Fehlt(code)) return nullptr;
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION) {
      belegt = true;
      return nullptr;
    }
    if (code == ERROR_ACCESS_DENIED) {
      // Without the right to write it (the main program without administrator rights) the rights
      // are checked before the sharing: whether a holder has it now is asked by reading alone.
      const HANDLE lesen = CreateFileW(W(w.Voll).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
      // The holder shares nothing, so even a request for reading alone meets a sharing violation.
      if (lesen == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION) {
        belegt = true;
        return nullptr;
      }
      if (lesen != INVALID_HANDLE_VALUE) CloseHandle(lesen);
    }
    // Uses the saved code, as the second open may have changed the last error.
    throw Fehler(w.Voll, code);
  }
  // CreateFileW does not open a folder without FILE_FLAG_BACKUP_SEMANTICS, so the entry to be
  // refused here is a link.
  if (!IstSchlichteDatei(h)) {
    CloseHandle(h);
    throw VerknuepfungImPfad(w.Voll);
  }
  return std::make_unique<dateizugriff::TExklusiveDatei>(dateizugriff::THandle{reinterpret_cast<std::intptr_t>(h)});
}

void TSichererOrdner::Pruefen() {
  const std::string p = OhneTrenner(FPfad);
  const DWORD a = GetFileAttributesW(W(p).c_str());
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_REPARSE_POINT)) throw VerknuepfungImPfad(p);
  DWORD code = 0;
  const HANDLE h = AlsSelbst(p, FILE_READ_ATTRIBUTES, code);
  BY_HANDLE_FILE_INFORMATION pfad{}, gehalten{};
  // Volume serial number and file index together identify a folder, and the open FHandle keeps the
  // index from passing to another one. A path that no longer opens counts as different.
  const bool gleich = h != INVALID_HANDLE_VALUE && GetFileInformationByHandle(h, &pfad) &&
                      GetFileInformationByHandle(reinterpret_cast<HANDLE>(FHandle), &gehalten) &&
                      pfad.dwVolumeSerialNumber == gehalten.dwVolumeSerialNumber &&
                      pfad.nFileIndexHigh == gehalten.nFileIndexHigh && pfad.nFileIndexLow == gehalten.nFileIndexLow;
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  if (!gleich)
    throw EUpdater(FormatFuerSprache("Der Ordner \"%s\" wurde verschoben oder ersetzt.",
                                     "The folder \"%s\" was moved or replaced.", {p}));
}

std::unique_ptr<dateizugriff::TLeseDatei> TSichererOrdner::LeseDatei(const std::string& rel) {
  const TWeg w = Stelle(FPfad, rel);
  // Only reading is shared: nobody can write, rename or delete the file while it is open here, and
  // the open fails if a writer already has it.
  const HANDLE h = CreateFileW(W(w.Voll).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  DWORD code = h == INVALID_HANDLE_VALUE ? GetLastError() : 0;
  if (h != INVALID_HANDLE_VALUE && !IstSchlichteDatei(h)) {
    CloseHandle(h);
    // The open itself succeeded, so there is no system error to report and this code takes its
    // place.
    code = ERROR_CANT_ACCESS_FILE;
  }
  if (code != 0)
    throw EFOpenError(FormatFuerSprache("Datei \"%s\" kann nicht geöffnet werden: %s", "Cannot open file \"%s\": %s",
                                        {w.Voll, OSFehlerBeschreibung(static_cast<int>(code))}));
  return std::make_unique<dateizugriff::TLeseDatei>(dateizugriff::THandle{reinterpret_cast<std::intptr_t>(h)});
}

bool TSichererOrdner::Entfernen(const std::string& rel, int& code) {
  const TWeg w = Weg(FPfad, rel, false);
  if (!w.Vorhanden) return true;
  const std::wstring pfad = W(w.Voll);
  // The attributes choose the call: a link to a folder carries the directory attribute and needs
  // RemoveDirectoryW, a link to a file needs DeleteFileW.
  const DWORD a = GetFileAttributesW(pfad.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) {
    if (Fehlt(GetLastError())) return true;
    code = static_cast<int>(GetLastError());
    return false;
  }
  bool ok;
  if (a & FILE_ATTRIBUTE_DIRECTORY) {
    // A real folder is refused, even an empty one; OrdnerEntfernen is there for that.
    if (!(a & FILE_ATTRIBUTE_REPARSE_POINT)) {
      code = ERROR_DIRECTORY;
      return false;
    }
    ok = RemoveDirectoryW(pfad.c_str()) != 0;  // the junction itself
  } else {
    // A read-only file would make DeleteFileW fail. Just this attribute is taken off, so the
    // others survive should the delete fail.
    if ((a & FILE_ATTRIBUTE_READONLY) && !(a & FILE_ATTRIBUTE_REPARSE_POINT))
      SetFileAttributesW(pfad.c_str(), a & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
    ok = DeleteFileW(pfad.c_str()) != 0;  // a symbolic link itself
  }
  // An entry that vanished between the look and the delete is gone as wanted. The last error is
  // asked only after a failure.
  if (ok || Fehlt(GetLastError())) return true;
  code = static_cast<int>(GetLastError());
  return false;
}

bool TSichererOrdner::OrdnerEntfernen(const std::string& rel, int& code) {
  // The last argument is false although rel is a folder: holding the folder itself would block its
  // own removal.
  const TWeg w = Weg(FPfad, rel, false);
  if (!w.Vorhanden) return true;
  if (RemoveDirectoryW(W(w.Voll).c_str()) || Fehlt(GetLastError())) return true;
  code = static_cast<int>(GetLastError());
  return false;
}

void TSichererOrdner::Leeren(const std::string& rel) {
  // Here rel itself is held as well, so it stays in place while LeerenIn works below it by path.
  const TWeg w = Weg(FPfad, rel, true);
  if (!w.Vorhanden) {
    if (Fehlt(w.Code)) return;
    throw Fehler(w.Voll, w.Code);
  }
  LeerenIn(OhneTrenner(w.Voll));
}

void TSichererOrdner::Umbenennen(const std::string& von, const std::string& nach) {
  // Both ways stay held during the move. Levels they have in common are opened twice, which works
  // because OrdnerHalten shares reading and writing.
  const TWeg a = Stelle(FPfad, von);
  const TWeg b = Stelle(FPfad, nach);
  // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy
  // and a delete, which would not be one step.
  if (!MoveFileExW(W(a.Voll).c_str(), W(b.Voll).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    throw Fehler(a.Voll, GetLastError());
}

bool TSichererOrdner::DatumSetzen(const std::string& rel, double datum) {
  int64_t sekunden = 0;
  if (!DosZeitInUnix(datum, sekunden)) return false;
  const TWeg w = Weg(FPfad, rel, false);
  if (!w.Vorhanden) return false;
  DWORD code = 0;
  const HANDLE h = AlsSelbst(w.Voll, FILE_WRITE_ATTRIBUTES | FILE_READ_ATTRIBUTES, code);
  if (h == INVALID_HANDLE_VALUE) return false;
  // The reverse of the arithmetic in LokalVon: 0 seconds become 116444736000000000 ticks.
  const uint64_t ticks = static_cast<uint64_t>(sekunden + 11644473600LL) * 10000000ULL;
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(ticks);
  ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
  // Check and change use the same handle, so both concern the same file. The null arguments leave
  // the creation and access times alone.
  const bool ok = IstSchlichteDatei(h) && SetFileTime(h, nullptr, nullptr, &ft);
  CloseHandle(h);
  return ok;
}

bool TSichererOrdner::AttributeLoeschen(const std::string& rel) {
  const TWeg w = Weg(FPfad, rel, false);
  if (!w.Vorhanden) return true;
  DWORD code = 0;
  const HANDLE h = AlsSelbst(w.Voll, FILE_WRITE_ATTRIBUTES | FILE_READ_ATTRIBUTES, code);
  if (h == INVALID_HANDLE_VALUE) return Fehlt(code);
  BY_HANDLE_FILE_INFORMATION info{};
  bool ok = GetFileInformationByHandle(h, &info) != 0;
  if (ok && !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) {
    // Times left at zero mean unchanged. The attributes must be FILE_ATTRIBUTE_NORMAL, as 0 would
    // mean unchanged too; hidden, system and archive marks are cleared along with read-only.
    FILE_BASIC_INFO basis{};
    basis.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    ok = SetFileInformationByHandle(h, FileBasicInfo, &basis, sizeof basis) != 0;
  }
  CloseHandle(h);
  return ok;
}

std::vector<TSichererOrdner::TEintrag> TSichererOrdner::Liste(const std::string& rel) {
  const TWeg w = Weg(FPfad, rel, true);
  if (!w.Vorhanden) throw Fehler(w.Voll, w.Code);
  std::vector<TEintrag> r;
  WIN32_FIND_DATAW d;
  const HANDLE suche =
      FindFirstFileExW(W(OhneTrenner(w.Voll) + "\\*").c_str(), FindExInfoBasic, &d, FindExSearchNameMatch, nullptr, 0);
  if (suche == INVALID_HANDLE_VALUE) {
    // The root of a drive has no "." and "..", so an empty one lists nothing at all.
    if (GetLastError() == ERROR_FILE_NOT_FOUND) return r;
    throw Fehler(w.Voll, GetLastError());
  }
  do {
    const std::wstring name(d.cFileName);
    if (name == L"." || name == L"..") continue;
    // The search brings the attributes along, so no entry has to be opened to learn its kind, and
    // a link is listed as a link.
    r.push_back({Utf16ZuUtf8(std::u16string(name.begin(), name.end())), ArtVon(d.dwFileAttributes)});
  } while (FindNextFileW(suche, &d));
  FindClose(suche);
  return r;
}

// Renames are written through (MOVEFILE_WRITE_THROUGH); there is nothing more to make durable.
void TSichererOrdner::OrdnerSichern(const std::string&) {}
