// The main program on Linux: its single-instance lock and its request channel.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "foundation/InstanzKanal.h"
#include "updater/HauptprogrammC.h"
#include "updater/PfadRegelnC.h"
#include "updater/SystemAbfragenC.h"

namespace {
// The main program's lock and request channel. Its "window" is the channel; every connection is
// checked on its own: the peer must run as this user and execute this installation's program file.
class THauptprogrammLinux : public IHauptprogramm {
 public:
  THauptprogrammLinux(std::string name, const std::string& programmDatei)
      : FName(std::move(name)), FProgramm(Kanonisch(PfadVollstaendig(programmDatei))) {}

  bool Laeuft() override { return MutexVorhanden(FName); }
  bool FensterFinden() override {
    const int fd = Verbinden();
    if (fd < 0) return false;
    close(fd);
    return true;
  }
  bool FensterGehoertHauptprogramm() override {
    const int fd = Verbinden();
    if (fd < 0) return false;
    const bool ok = PeerGeprueft(fd);
    close(fd);
    return ok;
  }
  bool VordergrundErlauben(int& code) override {
    code = 0;
    return true;
  }
  bool Senden(THauptprogrammAnfrage anfrage, int& code) override {
    const int fd = Verbinden();
    if (fd < 0) {
      code = errno;
      return false;
    }
    if (!PeerGeprueft(fd)) {
      close(fd);
      code = EPERM;
      return false;
    }
    TInstanzNachricht n;
    n.Art = anfrage == THauptprogrammAnfrage::Beenden ? TInstanzAnfrage::Schliessen : TInstanzAnfrage::NachVorne;
    const std::string daten = InstanzNachrichtKodieren(n);
    std::size_t gesendet = 0;
    while (gesendet < daten.size()) {
      const ssize_t k = send(fd, daten.data() + gesendet, daten.size() - gesendet, MSG_NOSIGNAL);
      if (k < 0 && errno == EINTR) continue;
      if (k <= 0) {
        code = errno;
        close(fd);
        return false;
      }
      gesendet += static_cast<std::size_t>(k);
    }
    close(fd);
    code = 0;
    return true;
  }
  bool ImVordergrund() override { return true; }  // the desktop decides; nothing to check here
  // The channel is the only "window": usable when the main program at its end is checked.
  bool BedienbaresFensterFinden() override { return FensterGehoertHauptprogramm(); }
  bool HauptfensterVerdeckt() override { return false; }
  bool DirektAktivieren() override { return true; }
  bool GefundenesFensterBedienbar() override { return true; }
  bool VordergrundBedienbar() override { return true; }

 private:
  static std::string Kanonisch(const std::string& pfad) {
    std::error_code ec;
    const auto p = std::filesystem::weakly_canonical(PfadVon(pfad), ec);
    return ec ? pfad : PfadText(p);
  }
  int Verbinden() const {
    const std::string pfad = InstanzKanalPfad(FName);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (pfad.empty() || pfad.size() >= sizeof adresse.sun_path) {
      errno = ENAMETOOLONG;
      return -1;
    }
    std::memcpy(adresse.sun_path, pfad.c_str(), pfad.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
      const int e = errno;
      close(fd);
      errno = e;
      return -1;
    }
    return fd;
  }
  // The process at the other end runs as this user and executes the main program's file.
  bool PeerGeprueft(int fd) const {
    ucred cred{};
    socklen_t laenge = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &laenge) != 0 || cred.uid != getuid() || cred.pid <= 0)
      return false;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(cred.pid) + "/exe", ec);
    return !ec && !FProgramm.empty() && PfadText(exe) == FProgramm;
  }

  std::string FName, FProgramm;
};
}  // namespace

std::unique_ptr<IHauptprogramm> HauptprogrammZugang(const std::string& mutexTitel, const std::string&,
                                                    const std::string& programmDatei) {
  return std::make_unique<THauptprogrammLinux>(mutexTitel, programmDatei);
}
