#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>

#include "foundation/Plattform.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string Umgebung(const char* name) {
  const char* w = std::getenv(name);
  return w ? std::string(w) : std::string();
}

std::string HeimOrdner() {
  std::string h = Umgebung("HOME");
  if (h.empty()) {
    if (const passwd* pw = getpwuid(getuid())) h = pw->pw_dir ? pw->pw_dir : "";
  }
  return h;
}

// Looks a program up in the fixed system folders only, never through PATH or the current folder.
std::string SystemProgramm(const std::string& name) {
  for (const char* ordner : {"/usr/bin/", "/bin/", "/usr/local/bin/"}) {
    const std::string p = std::string(ordner) + name;
    if (access(p.c_str(), X_OK) == 0) return p;
  }
  return {};
}

bool Starten(const std::string& programm, const std::vector<std::string>& parameter, const std::string& ordner,
             bool versteckt, pid_t& pid, int& fehler) {
  std::vector<std::string> argv;
  argv.push_back(programm);
  argv.insert(argv.end(), parameter.begin(), parameter.end());
  std::vector<char*> zeiger;
  for (auto& a : argv) zeiger.push_back(a.data());
  zeiger.push_back(nullptr);

  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  if (!ordner.empty()) posix_spawn_file_actions_addchdir_np(&aktionen, ordner.c_str());
  if (versteckt) {
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);
  }
  const int r = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, zeiger.data(), environ);
  posix_spawn_file_actions_destroy(&aktionen);
  fehler = r;
  return r == 0;
}

}  // namespace

char PfadTrenner() { return '/'; }

std::string MitTrenner(const std::string& pfad) {
  if (pfad.empty() || pfad.back() == '/') return pfad;
  return pfad + '/';
}

std::string ProgrammPfad() {
  std::error_code ec;
  const auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

std::string ProgrammOrdner() {
  const std::string p = ProgrammPfad();
  if (p.empty()) return MitTrenner(fs::current_path().string());
  return MitTrenner(fs::path(p).parent_path().string());
}

std::string AnwendungsdatenOrdner() {
  std::string a = Umgebung("APPDATA");
  if (a.empty()) a = Umgebung("XDG_CONFIG_HOME");
  if (a.empty()) {
    const std::string h = HeimOrdner();
    if (!h.empty()) a = MitTrenner(h) + ".config";
  }
  return MitTrenner(a);
}

std::string DokumenteOrdner() {
  const std::string h = HeimOrdner();
  if (h.empty()) return {};
  std::error_code ec;
  const fs::path dok = fs::path(h) / "Documents";
  if (fs::is_directory(dok, ec)) return MitTrenner(dok.string());
  return MitTrenner(h);
}

std::string GetSpecialFolderPath(int folderId) {
  switch (folderId) {
    case CSIDL_PERSONAL_NR: return DokumenteOrdner();
    case CSIDL_APPDATA_NR: return AnwendungsdatenOrdner();
    default: return {};
  }
}

std::string GetTempDirectory() {
  // A folder of our own under the runtime folder (private to the user) or the system's temp folder.
  std::string basis = Umgebung("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (basis.empty() || !fs::is_directory(basis, ec)) basis = Umgebung("TMPDIR");
  if (basis.empty() || !fs::is_directory(basis, ec)) basis = "/tmp";
  const std::string ordner = MitTrenner(basis) + "ordvane-" + std::to_string(getuid());
  if (mkdir(ordner.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st{};
  // Refuse a folder that someone else made or that others can enter.
  if (lstat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
      (st.st_mode & 0077) != 0)
    return {};
  const std::string r = MitTrenner(ordner);
  return r.size() >= 261 ? std::string() : r;
}

std::string GetProgramFilesDir() { return {}; }
bool IsWindows64Bit() { return false; }

TFensterHandle FensterMitTitelende(const std::string&) { return 0; }
bool FensterNachVorne(TFensterHandle) { return false; }

bool RegistryZahlLesen(TRegistryWurzel, const std::string&, const std::string&, uint32_t&) { return false; }
bool RegistryTextLesen(TRegistryWurzel, const std::string&, const std::string&, std::string&) { return false; }
bool RegistryZahlSchreiben(TRegistryWurzel, const std::string&, const std::string&, uint32_t) { return false; }
bool RegistryTextSchreiben(TRegistryWurzel, const std::string&, const std::string&, const std::string&) {
  return false;
}

bool StartProgramAndWait(const std::string& dateiName, int& resultCode, const std::string& programm,
                         const std::vector<std::string>& parameter, const std::string& ordner, bool versteckt,
                         uint32_t timeoutMs, const std::function<void()>& warten) {
  if (programm.empty() && AussenProgrammErsatz()) {
    resultCode = 0;
    return AussenProgrammErsatz()(dateiName);
  }
  std::string prog = programm;
  std::vector<std::string> args;
  if (prog.empty()) {
    prog = SystemProgramm("xdg-open");
    if (prog.empty()) {
      resultCode = 2;  // no association available: "file not found" like the shell reports it
      return false;
    }
  } else {
    resultCode = 32;
  }
  if (!dateiName.empty()) args.push_back(dateiName);
  args.insert(args.end(), parameter.begin(), parameter.end());
  pid_t pid;
  int fehler;
  if (!Starten(prog, args, ordner, versteckt, pid, fehler)) {
    resultCode = fehler;
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    int status = 0;
    const pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) {
      resultCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      // posix_spawn reports a program that cannot be executed as exit code 127 of the child
      return resultCode == 0;
    }
    if (w < 0) return false;
    if (timeoutMs != UINT32_MAX &&
        std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
      // Left running; reaped in the background when it ends, so it does not stay a zombie.
      std::thread([pid] {
        int status;
        waitpid(pid, &status, 0);
      }).detach();
      return false;
    }
    if (warten) warten();
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
}

bool ProgrammStarten(const std::string& programm, const std::vector<std::string>& parameter,
                     const std::string& ordner) {
  pid_t pid;
  int fehler;
  if (!Starten(programm, parameter, ordner, false, pid, fehler)) return false;
  // Reap the child in the background so it does not stay a zombie.
  std::thread([pid] {
    int status;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool DateiOeffnen(const std::string& dateiOderAdresse) {
  if (const auto& ersatz = AussenProgrammErsatz()) return ersatz(dateiOderAdresse);
  const std::string prog = SystemProgramm("xdg-open");
  if (prog.empty()) return false;
  // xdg-open tells by its exit code whether it found a program for the target (it ends at once
  // when it found none); one that is still running has handed the target on.
  pid_t pid;
  int fehler;
  if (!Starten(prog, {dateiOderAdresse}, "", false, pid, fehler)) return false;
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
    int status = 0;
    const pid_t w = waitpid(pid, &status, WNOHANG);
    if (w == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (w < 0) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  std::thread([pid] {
    int status;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

bool OpenInTextEditor(const std::string& dateiName, bool warten, const std::function<void()>& warteSchritt) {
  if (const auto& ersatz = AussenProgrammErsatz()) return ersatz(dateiName);
  std::error_code ec;
  if (!fs::is_regular_file(dateiName, ec)) return false;
  std::string editor;
  for (const char* name : {"gnome-text-editor", "gedit", "mousepad", "kate", "pluma", "xed"}) {
    editor = SystemProgramm(name);
    if (!editor.empty()) break;
  }
  if (editor.empty()) {
    if (!warten) return DateiOeffnen(dateiName);
    int rc = 0;
    return StartProgramAndWait(dateiName, rc, "", {}, "", false, UINT32_MAX, warteSchritt);
  }
  if (!warten) return ProgrammStarten(editor, {dateiName});
  int rc = 0;
  return StartProgramAndWait(dateiName, rc, editor, {}, "", false, UINT32_MAX, warteSchritt);
}

namespace {

// Writes all n bytes, also across short writes and interruptions; false with errno set on failure.
bool AllesSchreiben(int fd, const char* daten, std::size_t n) {
  std::size_t geschrieben = 0;
  while (geschrieben < n) {
    const ssize_t k = write(fd, daten + geschrieben, n - geschrieben);
    if (k < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    geschrieben += static_cast<std::size_t>(k);
  }
  return true;
}

// A handle on the target that is about to be replaced, when it is a large regular file; else -1.
// The system gives back the pages of a file when its last name and handle go, which for a file of
// some megabytes takes milliseconds; holding the handle over the replace moves that work to
// LoslassenImHintergrund. Below a megabyte the giving back is quicker than starting a thread.
int ErsetztesZielHalten(const fs::path& ziel) {
  constexpr off_t GrosseDateiAb = 1 << 20;
  struct stat st{};
  if (lstat(ziel.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < GrosseDateiAb) return -1;
  return open(ziel.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
}

// Closes the handle of ErsetztesZielHalten on a thread of its own, so the caller does not wait for
// the old file's pages to be given back; the new file is already complete on the disk by then.
void LoslassenImHintergrund(int fd) {
  if (fd < 0) return;
  try {
    std::thread([fd] { close(fd); }).detach();
  } catch (const std::system_error&) {
    close(fd);
  }
}

// A write beyond the file size limit (ulimit -f) raises SIGXFSZ, whose default action ends the
// program and leaves the temporary file behind. Ignored, the write fails with EFBIG like any other
// failed write. A handler someone else installed is left alone.
void DateigroessenSignalIgnorieren() {
  struct sigaction jetzt{};
  if (sigaction(SIGXFSZ, nullptr, &jetzt) == 0 && jetzt.sa_handler == SIG_DFL &&
      !(jetzt.sa_flags & SA_SIGINFO)) {
    struct sigaction ignorieren{};
    ignorieren.sa_handler = SIG_IGN;
    sigemptyset(&ignorieren.sa_mask);
    sigaction(SIGXFSZ, &ignorieren, nullptr);
  }
}

// The safe write with the content written by inhalt into the open temporary file.
bool SicherSchreiben(const std::string& ziel, const std::function<bool(int)>& inhalt, std::string& fehler) {
  DateigroessenSignalIgnorieren();
  const fs::path zielPfad = fs::absolute(fs::path(ziel));
  const fs::path ordner = zielPfad.parent_path();
  std::random_device rd;
  std::string temp;
  int fd = -1;
  for (int versuch = 0; versuch < 16 && fd < 0; ++versuch) {
    std::ostringstream name;
    // A name of fixed length: a long target name must not push it over the file system's limit.
    name << ".~" << std::hex << std::setfill('0') << std::setw(8) << rd() << std::setw(8) << rd() << ".tmp";
    temp = (ordner / name.str()).string();
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    fehler = std::strerror(errno);
    return false;
  }
  // Keep the permissions of an existing target.
  struct stat st{};
  if (stat(zielPfad.c_str(), &st) == 0) fchmod(fd, st.st_mode & 07777);

  if (!inhalt(fd)) {
    fehler = std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return false;
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    fehler = std::strerror(errno);
    unlink(temp.c_str());
    return false;
  }
  const int altesZiel = ErsetztesZielHalten(zielPfad);
  if (!DateiErsetzen(temp, zielPfad.string(), fehler)) {
    if (altesZiel >= 0) close(altesZiel);
    unlink(temp.c_str());
    return false;
  }
  LoslassenImHintergrund(altesZiel);
  return true;
}

}  // namespace

bool DateiSicherSchreiben(const std::string& ziel, const std::string& daten, std::string& fehler) {
  return SicherSchreiben(ziel, [&](int fd) { return AllesSchreiben(fd, daten.data(), daten.size()); }, fehler);
}

bool DateiSicherSchreiben(const std::string& ziel, const std::string& anfang, const std::vector<std::string>& zeilen,
                          const std::string& zeilenEnde, std::string& fehler) {
  return SicherSchreiben(
      ziel,
      [&](int fd) {
        // Gathered in a small buffer that is used again for every block: a large text is never
        // copied as a whole.
        constexpr std::size_t Block = 64 * 1024;
        std::string puffer;
        puffer.reserve(Block);
        const auto anhaengen = [&](const std::string& teil) {
          if (puffer.size() + teil.size() > Block) {
            if (!AllesSchreiben(fd, puffer.data(), puffer.size())) return false;
            puffer.clear();
            if (teil.size() > Block) return AllesSchreiben(fd, teil.data(), teil.size());
          }
          puffer += teil;
          return true;
        };
        if (!anhaengen(anfang)) return false;
        for (const std::string& z : zeilen)
          if (!anhaengen(z) || !anhaengen(zeilenEnde)) return false;
        return AllesSchreiben(fd, puffer.data(), puffer.size());
      },
      fehler);
}

bool DateiErsetzen(const std::string& temp, const std::string& ziel, std::string& fehler) {
  const fs::path zielPfad = fs::absolute(fs::path(ziel));
  if (rename(temp.c_str(), zielPfad.c_str()) != 0) {
    fehler = std::strerror(errno);
    return false;
  }
  // The new name only lasts once the folder itself is on the disk.
  const int dfd = open(zielPfad.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
  return true;
}

bool DateiLesen(const std::string& pfad, std::string& daten, std::string& fehler, std::uintmax_t maxBytes) {
  std::error_code ec;
  const auto groesse = fs::file_size(pfad, ec);
  if (ec) {
    fehler = ec.message();
    return false;
  }
  if (groesse > maxBytes) {
    fehler = "file too large";
    return false;
  }
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein) {
    fehler = std::strerror(errno);
    return false;
  }
  daten.assign(static_cast<std::size_t>(groesse), '\0');
  ein.read(daten.data(), static_cast<std::streamsize>(groesse));
  daten.resize(static_cast<std::size_t>(ein.gcount()));
  if (ein.bad()) {
    fehler = "read error";
    return false;
  }
  return true;
}

int64_t ProzessId() { return getpid(); }
