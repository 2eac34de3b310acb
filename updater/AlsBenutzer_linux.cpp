// Starting the main program as the desktop's user on Linux.
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "foundation/Plattform.h"
#include "updater/AblaufC.h"
#include "updater/AlsBenutzerC.h"
#include "updater/PfadRegelnC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterSpracheC.h"

extern char** environ;

namespace {
std::string Umgebung(const char* name) {
  const char* w = std::getenv(name);
  return w ? std::string(w) : std::string();
}

// With Wechseln false the other fields stay unused and the child keeps the caller's ids and
// environment.
struct TBenutzer {
  bool Wechseln = false;
  uid_t Uid = 0;
  gid_t Gid = 0;
  std::vector<gid_t> Gruppen;
  std::string Name, Heim;
};

// The user to start as: the caller itself, or the one root acts for. Throws when root acts for
// nobody, so the program is never started with root's rights.
TBenutzer BenutzerErmitteln() {
  TBenutzer b;
  if (geteuid() != 0) return b;
  const long uid = AufrufenderBenutzer(Umgebung("PKEXEC_UID"), Umgebung("SUDO_UID"));
  if (uid <= 0)
    throw EUpdater(TextFuerSprache("Kein Benutzer der Sitzung bekannt; das Programm würde mit Administratorrechten "
                                   "laufen.",
                                   "No session user is known; the program would run with administrator privileges."));
  std::vector<char> puffer(16384);
  passwd pw{};
  passwd* gefunden = nullptr;
  // A return of 0 with a null result means that no such user exists, so both are tested. The
  // strings in pw point into puffer and are copied into b before it goes away.
  if (getpwuid_r(static_cast<uid_t>(uid), &pw, puffer.data(), puffer.size(), &gefunden) != 0 || !gefunden)
    throw EUpdater(TextFuerSprache("Der Benutzer der Sitzung ist unbekannt.", "The session user is unknown."));
  b.Wechseln = true;
  b.Uid = pw.pw_uid;
  b.Gid = pw.pw_gid;
  b.Name = pw.pw_name ? pw.pw_name : "";
  b.Heim = pw.pw_dir ? pw.pw_dir : "";
  int anzahl = 64;
  b.Gruppen.resize(anzahl);
  // When 64 places are too few, the call fails and puts the needed count into anzahl, which sizes
  // the second try. If that fails too, the list ends up empty and the program gets no
  // supplementary groups.
  if (getgrouplist(b.Name.c_str(), b.Gid, b.Gruppen.data(), &anzahl) < 0) {
    b.Gruppen.resize(anzahl);
    if (getgrouplist(b.Name.c_str(), b.Gid, b.Gruppen.data(), &anzahl) < 0) anzahl = 0;
  }
  b.Gruppen.resize(anzahl > 0 ? anzahl : 0);
  return b;
}

void Starten(const std::string& programm, const std::vector<std::string>& parameter, const std::string& ordner,
             const TBenutzer& benutzer) {
  // Everything the child needs is made before the fork: after it only system calls follow.
  std::vector<std::string> argumente{programm};
  argumente.insert(argumente.end(), parameter.begin(), parameter.end());
  std::vector<char*> argv;
  // These pointers refer to the strings' own memory, so argumente must not change from here until
  // execve; the same goes for umgebung and envp.
  for (auto& a : argumente) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> umgebung;
  for (char** e = environ; e && *e; ++e) {
    const std::string eintrag = *e;
    // rfind at position 0 tests for a prefix: "HOME=/root" is dropped, "HOMEPAGE=x" stays.
    // Otherwise the program would look for its settings in root's home.
    if (benutzer.Wechseln && (eintrag.rfind("HOME=", 0) == 0 || eintrag.rfind("USER=", 0) == 0 ||
                              eintrag.rfind("LOGNAME=", 0) == 0))
      continue;
    umgebung.push_back(eintrag);
  }
  if (benutzer.Wechseln) {
    umgebung.push_back("HOME=" + benutzer.Heim);
    umgebung.push_back("USER=" + benutzer.Name);
    umgebung.push_back("LOGNAME=" + benutzer.Name);
  }
  std::vector<char*> envp;
  for (auto& u : umgebung) envp.push_back(u.data());
  envp.push_back(nullptr);

  int rohr[2];
  // O_CLOEXEC closes the grandchild's write end when execve succeeds, so the parent reads end of
  // file on success and an error number on failure.
  if (pipe2(rohr, O_CLOEXEC) != 0) throw OSFehler(errno);
  const pid_t kind = fork();
  if (kind < 0) {
    const int e = errno;
    close(rohr[0]);
    close(rohr[1]);
    throw OSFehler(e);
  }
  if (kind == 0) {
    // The child starts the program in a grandchild and ends, so the program belongs to no updater.
    close(rohr[0]);
    const pid_t enkel = fork();
    if (enkel != 0) _exit(enkel < 0 ? 1 : 0);
    int fehler = 0;
    setsid();
    if (benutzer.Wechseln) {
      // The order matters: once setuid has given up root, the groups and the group id could no
      // longer be changed. An id that is still 0 afterwards counts as failure, with EPERM when
      // errno holds nothing.
      if (setgroups(benutzer.Gruppen.size(), benutzer.Gruppen.data()) != 0 || setgid(benutzer.Gid) != 0 ||
          setuid(benutzer.Uid) != 0 || (getuid() == 0 || geteuid() == 0))
        fehler = errno ? errno : EPERM;
    }
    if (!fehler && chdir(ordner.c_str()) != 0) fehler = errno;
    if (!fehler) {
      execve(programm.c_str(), argv.data(), envp.data());
      fehler = errno;
    }
    [[maybe_unused]] const ssize_t n = write(rohr[1], &fehler, sizeof fehler);
    // _exit skips the exit handlers and stream buffers copied from the updater, which would
    // otherwise run or be written twice.
    _exit(127);
  }
  // The parent's own write end has to go first, or the read below would never see end of file.
  close(rohr[1]);
  int status = 0;
  // The child ends at once after its fork, so this wait is short and leaves no zombie behind.
  while (waitpid(kind, &status, 0) < 0 && errno == EINTR) {
  }
  int fehler = 0;
  ssize_t gelesen;
  while ((gelesen = read(rohr[0], &fehler, sizeof fehler)) < 0 && errno == EINTR) {
  }
  close(rohr[0]);
  if (gelesen == static_cast<ssize_t>(sizeof fehler) && fehler != 0) throw OSFehler(fehler);
  // No error number came, but the child reported that the second fork failed, so no program was
  // started.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw OSFehler(ECHILD);
}
}  // namespace

bool AlsBenutzerStarten(const std::string& programm, const std::string& parameter, const std::string& ordner,
                        std::string& fehler) {
  fehler.clear();
  try {
    // The child changes its folder before execve, so a relative path would then be looked up in
    // the wrong place.
    const std::string datei = PfadVollstaendig(programm);
    if (PfadArtLesen(datei) != TPfadArt::Datei)
      throw EUpdater(TextFuerSprache("Die Programmdatei wurde nicht gefunden.", "The program file was not found."));
    std::string arbeitsOrdner = ordner.empty() ? PfadText(PfadVon(datei).parent_path()) : PfadVollstaendig(ordner);
    Starten(datei, ParameterZerlegen(parameter), arbeitsOrdner, BenutzerErmitteln());
    return true;
  } catch (const std::exception& e) {
    fehler = FehlerMitKlasse(e);
    return false;
  }
}
