#pragma once
// The one HTTPS client of both programs (update check and updater): a GET of one address whose
// body goes to a target the caller gives. Only HTTPS, certificate and host always checked, TLS 1.2
// or newer, no redirect followed, explicit time-outs, a byte cap, an expected length, progress and
// cancel. Certificate failures are told apart from other failures of the client.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct THttpOptionen {
  long VerbindenMs = 5000;       // connection time-out (connect and TLS handshake)
  long GesamtMs = 30000;         // time-out of the whole request; 0 = none
  long AntwortMs = 0;            // longest wait for the next byte of the answer; 0 = none
  std::size_t MaxBytes = 65536;  // a longer body ends the transfer; 0 = no cap
  // The body must have exactly this many bytes (-1 = any): a Content-Length that disagrees, or one
  // byte more, ends the transfer at once.
  int64_t ErwarteteBytes = -1;
  std::string CaDatei;                         // certificate authorities to trust; empty = the system's store
  std::string UserAgent = "Mozilla/3.0";
  const std::atomic<bool>* Abbruch = nullptr;  // set by another thread to cancel a running request
  // Called at least every 25 ms and after each piece of the body with the bytes received so far;
  // false cancels the request.
  std::function<bool(int64_t empfangen)> Weiter;
};

enum class THttpsFehlerArt {
  Keiner,        // the answer arrived completely (with any status)
  NurHttps,      // the address is not an HTTPS address; nothing was sent
  Zertifikat,    // the server's certificate could not be verified or does not fit its name
  Client,        // any other failure of the connection or the transfer
  Zeitlimit,     // no byte within AntwortMs, or the whole request took longer than GesamtMs
  ZuGross,       // the body would exceed MaxBytes
  LaengeFalsch,  // Content-Length or the bytes received disagree with ErwarteteBytes
  Ziel,          // the target refused the body (write error)
  Abgebrochen,   // cancelled through Abbruch or Weiter
};

struct THttpsAntwort {
  THttpsFehlerArt Art = THttpsFehlerArt::Keiner;
  long Status = 0;             // the HTTP status, 0 when none arrived
  int64_t Laenge = -1;         // the announced Content-Length, -1 when none
  int64_t Empfangen = 0;       // bytes handed to the target
  std::string Fehler;          // the client's description of the failure (English)
  bool Ok() const { return Art == THttpsFehlerArt::Keiner; }
};

// Receives the body piece by piece; false stops the transfer (THttpsFehlerArt::Ziel).
using THttpsZiel = std::function<bool(const char* daten, std::size_t anzahl)>;

// A series of GETs that keeps its connection open between them (HTTP keep-alive), so that only the
// first request of a series pays for connecting and the TLS handshake: the update check keeps one
// across its checks, the updater one for all its manifests and files. A connection that ended in
// a failure, a cancel or an answer not read to its end is not used again. Requests run one after
// the other, never two at once; each may run on another thread.
class THttpsSitzung {
 public:
  THttpsSitzung();
  ~THttpsSitzung();
  THttpsSitzung(const THttpsSitzung&) = delete;
  THttpsSitzung& operator=(const THttpsSitzung&) = delete;

  // One GET of url. Only a 2xx answer's body reaches the target; any other answer ends the
  // transfer at its status line and comes back with its Status and Art Keiner. Never throws.
  THttpsAntwort Holen(const std::string& url, const THttpOptionen& optionen, const THttpsZiel& ziel);

  struct TDaten;

 private:
  std::unique_ptr<TDaten> F;
};

// One GET of url on a connection of its own (HTTP keep-alive unused), as THttpsSitzung::Holen.
THttpsAntwort HttpsHolen(const std::string& url, const THttpOptionen& optionen, const THttpsZiel& ziel);

// The address with its path percent-encoded byte by byte (blanks, bytes outside printable ASCII
// and characters that may not stand in a path), scheme and host unchanged.
std::string HttpsAdresseKodieren(const std::string& url);

// url starts with "https://" (ignoring case).
bool IstHttpsAdresse(const std::string& url);
