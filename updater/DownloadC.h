#pragma once
// The update's download part: the two manifests read into the server inventory and the list of
// files to fetch, every HTTPS request on a worker thread watched from the window's thread, the
// retries of one file within one time budget, and the download phase that checks each file's size
// and gives it the manifest's date.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/HttpsClient.h"
#include "updater/FortschrittC.h"
#include "updater/KonfigurationC.h"
#include "updater/ManifestC.h"
#include "updater/UpdaterFehlerC.h"

// Limits of the updater's requests.
constexpr long kHttpsConnectZeit = 10000;      // ms
constexpr long kHttpsLeseZeit = 15000;         // ms without a byte of the answer
constexpr uint64_t kHttpsGesamtZeit = 300000;  // ms per fetch, shared by all attempts of one file
constexpr int kHttpsTakt = 25;                 // ms between two looks at the request
constexpr int kHttpsVersuche = 3;
constexpr int kHttpsPause = 500;               // ms between two attempts
constexpr const char* kHttpsUserAgent = "Aktualo HTTPS";

// Where and how the updater fetches. The build's update server and the limits above; only tests
// give another address, certificate authority or shorter times.
struct THttpsEinstellungen {
  std::string BasisAdresse;  // HTTPS address ending in "/updates/"
  std::string CaDatei;       // empty: the system's certificate store
  long ConnectZeit = kHttpsConnectZeit;
  long LeseZeit = kHttpsLeseZeit;
  uint64_t GesamtZeit = kHttpsGesamtZeit;
};
// The update server of this build (the update check's build setting).
std::string UpdateServerAdresse();
THttpsEinstellungen StandardHttpsEinstellungen();

// The largest file a manifest may list; a larger one is refused before anything is fetched.
constexpr int64_t kMaxDateiGroesse = int64_t(4) << 30;

// a + b, held at the largest value instead of overflowing (both at least 0).
int64_t SummeBegrenzt(int64_t a, int64_t b);

// Where a response body goes and what it may be: at most MaxBytes (0 = no cap), exactly Groesse
// bytes (-1 = any).
struct TAbrufZiel {
  THttpsZiel Schreiben;
  std::size_t MaxBytes = 0;
  int64_t Groesse = -1;
};

// A failure of the HTTP client itself (connection, TLS, transfer).
class EUpdaterHttpsClient : public EUpdater {
 public:
  using EUpdater::EUpdater;
  const char* Klasse() const override { return "EUpdaterHttpsClient"; }
};

// The worker thread of the updater's requests: one GET at a time of an address into a target. The
// window's thread starts each request, watches it and waits for its end; the worker only writes the
// byte count (under the lock) and, before the request ends, its error. One worker serves every
// request of a download run: a thread made anew for each file would cost more than many a file's
// transfer on the one kept connection.
class TUpdaterHttpsThread {
 public:
  explicit TUpdaterHttpsThread(THttpsSitzung& sitzung);
  // Ends the request that runs and the worker itself.
  ~TUpdaterHttpsThread();
  TUpdaterHttpsThread(const TUpdaterHttpsThread&) = delete;
  TUpdaterHttpsThread& operator=(const TUpdaterHttpsThread&) = delete;

  // Starts one GET (the one before has ended); the budget of gesamtZeit ms began at beginn.
  void Start(std::string url, const TAbrufZiel& ziel, long connectZeit, long leseZeit, uint64_t beginn,
             uint64_t gesamtZeit, std::string caDatei);
  // Asks the running request to end (it does so within 25 ms).
  void Terminate() { FTerminiert.store(true); }
  // Waits up to ms for the end of the request; true when it has ended.
  bool WarteAufEnde(int ms);
  // Waits for the end of the request.
  void WarteFor();
  int64_t EmpfangeneBytes() const;
  // Raises EUpdaterHttps with the request's error, if any (only after it has ended).
  void ErgebnisPruefen() const;

 private:
  void Arbeiten();
  void Execute();

  THttpsSitzung& FSitzung;
  std::string FUrl;
  const TAbrufZiel* FZiel = nullptr;
  mutable std::mutex FSperre;
  int64_t FEmpfangen = 0;
  long FConnectZeit = 0, FLeseZeit = 0;
  uint64_t FBeginn = 0, FGesamtZeit = 0;
  std::string FCaDatei;
  std::string FFehler;
  bool FWiederholbar = false;
  std::atomic<bool> FTerminiert{false};
  std::mutex FEndeSperre;
  std::condition_variable FEndeSignal;
  bool FAuftrag = false;  // a request is waiting for the worker
  bool FBeendet = true;   // the last request has ended
  bool FAufhoeren = false;
  std::thread FThread;
};

class TUpdaterDownload {
 public:
  TUpdaterDownload(TUpdaterLauf& lauf, IUpdaterFortschritt& fortschritt,
                   THttpsEinstellungen https = StandardHttpsEinstellungen());

  // Reads both manifests (the updater's, then the main program's) into ServerFiles and
  // DownloadFiles; false, with nothing queued, when one fails or the run was cancelled.
  bool DownloadListeErstellen();
  // Fetches and processes the manifest of one server folder ("/Name/").
  bool ManifestLaden(const std::string& ordner);
  // Records one entry: inventory, leftover from an earlier run, installed copy, queue. Raises
  // EUpdater when the entry cannot be part of a valid inventory.
  void ManifestEintragPruefen(const std::string& servUnterordner, const std::string& name, const std::string& ordner,
                              int64_t size, double datum);
  void DownloadDateiHinzufuegen(const std::string& name, const std::string& servOrdner, const std::string& downOrdner,
                                const std::string& instOrdner, int64_t size, double datum);

  // Fetches the address into the target or raises (EAbort on a cancel, EUpdaterHttpZeitlimit when
  // the budget that began at start, 0 = now, is used up, EUpdaterHttps for the request's error).
  void HttpsAbrufen(const std::string& adresse, const TAbrufZiel& ziel, uint64_t start);
  // Downloads one file of the listed size (-1 = any) with its retries into the download folder
  // (relative update path rel; the folder must exist), gives it the date datum and records what
  // arrived with its SHA-256 in the run's received files; false with the reason in fehler. No
  // partial file stays.
  bool DateiHerunterladen(const std::string& adresse, const std::string& rel, int64_t groesse, double datum,
                          std::string& fehler);
  // The download phase: every queued file into the download folder, size checked, dated. True when
  // all arrived and the installation may follow; on failure the error is logged and shown and
  // CancelS is set.
  bool DownloadsAusfuehren();

  // The tick count in ms on which the time budgets run.
  static uint64_t Tick();
  const THttpsEinstellungen& Https() const { return FHttps; }

  TDownloadFiles DownloadFiles;
  int64_t MaxSize = 0;
  int64_t AktSize = 0;
  std::string FManifestFehler;
  bool FHttpAktiv = false;
  uint64_t FHttpStart = 0;
  bool FDownloadFortschritt = false;
  int64_t FDownloadBasis = 0;
  int64_t FDownloadDateiSize = 0;

 private:
  struct TListung {
    int64_t Size;
    double Datum;
  };
  void Pumpen() { Lauf.Oberflaeche.NachrichtenVerarbeiten(); }
  bool ManifestVerarbeiten(const std::string& adresse, const std::string& ordner, const std::string& text);
  void DateiDatumGeben(const std::string& rel, double datum);

  TUpdaterLauf& Lauf;
  IUpdaterFortschritt& Fortschritt;
  THttpsEinstellungen FHttps;
  // One connection for the manifests and every file of the run, and one worker for its requests.
  THttpsSitzung FSitzung;
  std::unique_ptr<TUpdaterHttpsThread> FThread;
  std::map<std::string, TListung> FListungen;  // every listed path (case-folded), for duplicates
};
