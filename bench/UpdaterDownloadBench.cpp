// Downloading an update from the local HTTPS test server (tests/daten/https_testserver.py) as the
// updater does it: both manifests, then every queued file with its size checked and fingerprinted.
// A release of 200 files, 20 MiB in all, against the same bytes as one archive (stored, not
// packed), timed for its download alone and with the unpacking that makes the same 200 files ready
// for the installation. The updater keeps one connection for the whole download, so the many small
// files should cost little more than the one archive.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <wx/mstream.h>
#include <wx/zipstrm.h>

#include "updater/DownloadC.h"
#include "updater/KonfigurationC.h"
#include "updater/LogC.h"
#include "updater/zip/ArchivLeserWx.h"

namespace fs = std::filesystem;

namespace {
class TStilleOberflaeche : public IUpdaterOberflaeche {
 public:
  void StatusSetzen(const std::string& text) override { FStatus = text; }
  std::string StatusTextHolen() override { return FStatus; }
  TModalErgebnis Meldung(const std::string& text, TMeldungArt, TMeldungKnoepfe) override {
    std::printf("message: %s\n", text.c_str());
    return TModalErgebnis::Ok;
  }
  void NachrichtenVerarbeiten() override {}
  void SchriftZuweisen(const TSchrift&, uint32_t) override {}

 private:
  std::string FStatus;
};

class TStillerFortschritt : public IUpdaterFortschritt {
 public:
  void FortschrittSetzen(TFortschrittPhase, bool, int64_t, int64_t) override {}
};

void Schreiben(const fs::path& pfad, const std::string& inhalt) {
  fs::create_directories(pfad.parent_path());
  std::ofstream(pfad, std::ios::binary).write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

std::string Lesen(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

// The local server with a certificate authority made now; ended with the object.
class TServer {
 public:
  explicit TServer(const fs::path& ordner) : FOrdner(ordner) {
    const std::string d = ordner.string();
    const std::string kurve = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    const std::string befehle =
        "cd '" + d + "' && printf 'subjectAltName=DNS:localhost\\n' > ext && "
        "openssl req -x509" + kurve + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Benchmark' && "
        "openssl req" + kurve + " -keyout srv.key -out srv.csr -subj '/CN=localhost' && "
        "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 -extfile ext";
    if (std::system(("(" + befehle + ") >/dev/null 2>&1").c_str()) != 0) return;
    fs::create_directories(ordner / "baum");
    const std::string skript = std::string(OV_TESTDATEN) + "/https_testserver.py";
    FPid = fork();
    if (FPid == 0) {
      execl("/usr/bin/python3", "python3", skript.c_str(), (d + "/srv.pem").c_str(), (d + "/srv.key").c_str(),
            (d + "/port").c_str(), (d + "/baum").c_str(), (d + "/anfragen.log").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 200 && !fs::exists(ordner / "port"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Port = Lesen(ordner / "port");
  }
  ~TServer() {
    if (FPid > 0) {
      kill(FPid, SIGKILL);
      waitpid(FPid, nullptr, 0);
    }
  }
  std::string Basis(const std::string& pfad) const { return "https://localhost:" + Port + "/baum/" + pfad + "/"; }
  std::string CaDatei() const { return (FOrdner / "ca.pem").string(); }
  // The connections the requests below /baum/<pfad>/ came on, counted.
  std::size_t Verbindungen(const std::string& pfad) const {
    std::set<std::string> v;
    std::istringstream ein(Lesen(FOrdner / "anfragen.log"));
    for (std::string zeile; std::getline(ein, zeile);)
      if (zeile.rfind("/baum/" + pfad + "/", 0) == 0) v.insert(zeile.substr(zeile.rfind('\t') + 1));
    return v.size();
  }
  std::string Port;

 private:
  fs::path FOrdner;
  pid_t FPid = -1;
};

std::string Manifest(const std::vector<std::pair<std::string, std::size_t>>& dateien) {
  std::string t = "# Aktualo manifest V1\r\n";
  for (const auto& [name, groesse] : dateien) t += name + "\t" + std::to_string(groesse) + "\t2025-06-10 12:00\r\n";
  return t;
}

// The files in one archive whose entries are stored as they are: the same bytes on the wire.
std::string Archiv(const std::vector<std::pair<std::string, std::string>>& dateien) {
  wxMemoryOutputStream speicher;
  {
    wxZipOutputStream zip(speicher, 0, wxConvUTF8);
    for (const auto& [name, daten] : dateien) {
      auto* eintrag = new wxZipEntry(wxString::FromUTF8(name));
      eintrag->SetMethod(wxZIP_METHOD_STORE);
      zip.PutNextEntry(eintrag);
      zip.Write(daten.data(), daten.size());
    }
    zip.Close();
  }
  std::string r(speicher.GetLength(), '\0');
  speicher.CopyTo(r.data(), r.size());
  return r;
}

struct TZeiten {
  double Download = -1, MitEntpacken = -1;  // ms; negative when it failed
};

// One whole download of the release under /baum/<name>/updates/ into a fresh installation, and
// the unpacking of its archives; erwartet files received in the end.
TZeiten Herunterladen(const TServer& server, const fs::path& basis, const std::string& name, int lauf,
                      std::size_t erwartet) {
  const fs::path ordner = basis / (name + std::to_string(lauf));
  fs::create_directories(ordner / "inst");
  fs::create_directories(ordner / "temp");
  Schreiben(ordner / "inst/Aktualo", "updater");
  Schreiben(ordner / "inst/Ordvane", "main program");
  const std::string inst = (ordner / "inst").string() + "/";
  Schreiben(ordner / "temp/Ordvane.cfg", "M\r\nF\r\n" + inst + "Ordvane\r\nOrdvane\r\n");
  TStilleOberflaeche oberflaeche;
  TStillerFortschritt fortschritt;
  TLog log(false, (ordner / "temp").string() + "/");
  TUpdaterLauf l(oberflaeche, log, {"Ordvane.cfg"}, inst + "Aktualo", (ordner / "temp").string() + "/");
  l.Warten = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  TArchivLeserWx leser;
  l.ArchivLeser = &leser;
  TZeiten z;
  if (!l.KonfigurationLaden()) return z;
  l.DownloadOrdnerAnlegen(false);
  THttpsEinstellungen https;
  https.BasisAdresse = server.Basis(name + "/updates");
  https.CaDatei = server.CaDatei();
  TUpdaterDownload download(l, fortschritt, https);
  const auto a = std::chrono::steady_clock::now();
  const bool ok = download.DownloadListeErstellen() && download.DownloadsAusfuehren();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
  const bool entpackt = ok && l.ArchiveEntpacken();
  const double mitEntpacken = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
  if (entpackt && l.Empfangen.Alle().size() == erwartet) z = {ms, mitEntpacken};
  log.Leeren();
  fs::remove_all(ordner);
  return z;
}

// The same requests on one session of the HTTPS client with nothing done with the bytes: what the
// server and the connection cost, without any of the updater's own work per file (ms; negative
// when a request failed).
double NurAnfragen(const TServer& server, const std::string& name, const std::vector<std::string>& pfade) {
  THttpsSitzung sitzung;
  THttpOptionen o;
  o.CaDatei = server.CaDatei();
  o.MaxBytes = 0;
  o.UserAgent = kHttpsUserAgent;
  const THttpsZiel verwerfen = [](const char*, std::size_t) { return true; };
  const auto a = std::chrono::steady_clock::now();
  for (const std::string& pfad : pfade) {
    const THttpsAntwort r = sitzung.Holen(server.Basis(name + "/updates") + pfad, o, verwerfen);
    if (!r.Ok() || r.Status != 200) return -1;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count();
}

double Median(std::vector<double> zeiten) {
  std::sort(zeiten.begin(), zeiten.end());
  return zeiten[zeiten.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const int kDateien = 200;
  const std::size_t kBytes = (20u << 20) / kDateien;
  const fs::path basis = fs::temp_directory_path() / ("ov-bench-download-" + std::to_string(::getpid()));
  fs::create_directories(basis / "server");
  int status = 0;
  {
    TServer server(basis / "server");
    if (server.Port.empty()) {
      std::printf("the local HTTPS server could not be started\n");
      fs::remove_all(basis);
      return 1;
    }
    const fs::path baum = basis / "server/baum";
    // Program-like data: partly repetitive, partly noise; the same bytes both ways.
    std::string alles(kBytes * kDateien, '\0');
    uint32_t x = 12345;
    for (auto& c : alles) {
      x = x * 1103515245u + 12345u;
      c = static_cast<char>((x >> 16) % 4 == 0 ? (x >> 8) & 0xFF : 'a' + (x >> 20) % 5);
    }
    std::vector<std::pair<std::string, std::size_t>> liste;
    for (int i = 0; i < kDateien; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "Programm/Teil%02d/Datei%03d.bin", i % 10, i);
      Schreiben(baum / "viele/updates/Ordvane" / name, alles.substr(i * kBytes, kBytes));
      liste.emplace_back(name, kBytes);
    }
    Schreiben(baum / "viele/updates/Ordvane/manifest.txt", Manifest(liste));
    std::vector<std::pair<std::string, std::string>> eintraege;
    for (int i = 0; i < kDateien; ++i) eintraege.emplace_back(liste[i].first, alles.substr(i * kBytes, kBytes));
    const std::string archiv = Archiv(eintraege);
    Schreiben(baum / "eins/updates/Ordvane/paket.zip", archiv);
    Schreiben(baum / "eins/updates/Ordvane/manifest.txt", Manifest({{"paket.zip", archiv.size()}}));
    for (const char* name : {"viele", "eins"}) Schreiben(baum / name / "updates/Aktualo/manifest.txt", Manifest({}));

    std::vector<std::string> vielePfade{"Aktualo/manifest.txt", "Ordvane/manifest.txt"};
    for (const auto& [name, groesse] : liste) vielePfade.push_back("Ordvane/" + name);
    const std::vector<std::string> einsPfade{"Aktualo/manifest.txt", "Ordvane/manifest.txt", "Ordvane/paket.zip"};
    std::vector<double> viele, eins, einsEntpackt, rohViele, rohEins;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
      viele.push_back(Herunterladen(server, basis, "viele", lauf, kDateien).Download);
      const TZeiten z = Herunterladen(server, basis, "eins", lauf, kDateien);
      eins.push_back(z.Download);
      einsEntpackt.push_back(z.MitEntpacken);
    }
    // Counted before the bare requests, which open connections of their own.
    const std::size_t verbindungenViele = server.Verbindungen("viele"), verbindungenEins = server.Verbindungen("eins");
    for (int lauf = 0; lauf < laeufe; ++lauf) {
      rohViele.push_back(NurAnfragen(server, "viele", vielePfade));
      rohEins.push_back(NurAnfragen(server, "eins", einsPfade));
    }
    if (*std::min_element(viele.begin(), viele.end()) < 0 || *std::min_element(eins.begin(), eins.end()) < 0 ||
        *std::min_element(rohViele.begin(), rohViele.end()) < 0 || *std::min_element(rohEins.begin(), rohEins.end()) < 0) {
      std::printf("a download failed\n");
      status = 1;
    } else {
      const double m = Median(viele), e = Median(eins), ee = Median(einsEntpackt);
      std::printf("Release of %d files, %.1f MiB: median %.1f ms over %d runs (%zu connection(s) for %d runs)\n",
                  kDateien, alles.size() / double(1 << 20), m, laeufe, verbindungenViele, laeufe);
      std::printf("The same bytes as one archive: median %.1f ms to download, %.1f ms with unpacking (%zu "
                  "connection(s) for %d runs)\n",
                  e, ee, verbindungenEins, laeufe);
      std::printf("Many files against the archive: %.2f times its download, %.2f times its download and unpacking\n",
                  m / e, m / ee);
      // The server's and the connection's share: the bare requests; what is left is the updater's own.
      const double rv = Median(rohViele), re = Median(rohEins);
      std::printf("Bare requests on one connection, nothing stored: %.1f ms for the many files, %.1f ms for the "
                  "archive (%.2f times)\n",
                  rv, re, rv / re);
      std::printf("The updater's own work beyond the bare requests: %.1f ms for the many files (%.3f ms a file), "
                  "%.1f ms for the archive\n",
                  m - rv, (m - rv) / kDateien, e - re);
    }
  }
  fs::remove_all(basis);
  return status;
}
