// The HTTPS client over libcurl.
#include <curl/curl.h>

#include <chrono>
#include <cstring>
#include <mutex>

#include "foundation/HttpsClient.h"
#include "foundation/HttpsPruefung.h"

namespace {
using TUhr = std::chrono::steady_clock;

void CurlEinmalStarten() {
  static std::once_flag einmal;
  std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State of one transfer shared with libcurl's callbacks (all on the calling thread).
struct TTransfer {
  CURL* Curl = nullptr;
  THttpsPruefung* Pruefung = nullptr;
  TUhr::time_point LetzteAktivitaet;
};

// Looks at the status line and the length once the first piece of the body (or its end) is there.
bool KopfPruefen(TTransfer& t) {
  if (t.Pruefung->KopfGeprueft()) return t.Pruefung->Kopf(0, -1);
  long status = 0;
  curl_easy_getinfo(t.Curl, CURLINFO_RESPONSE_CODE, &status);
  curl_off_t laenge = -1;
  if (curl_easy_getinfo(t.Curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &laenge) != CURLE_OK || laenge < 0) laenge = -1;
  return t.Pruefung->Kopf(status, laenge);
}

std::size_t Schreiben(char* daten, std::size_t groesse, std::size_t anzahl, void* nutzer) {
  auto& t = *static_cast<TTransfer*>(nutzer);
  const std::size_t n = groesse * anzahl;
  t.LetzteAktivitaet = TUhr::now();
  if (!KopfPruefen(t)) return 0;  // ends the transfer with a write error that we explain ourselves
  return t.Pruefung->Stueck(daten, n) ? n : 0;
}

std::size_t KopfZeile(char*, std::size_t groesse, std::size_t anzahl, void* nutzer) {
  static_cast<TTransfer*>(nutzer)->LetzteAktivitaet = TUhr::now();
  return groesse * anzahl;
}

bool IstZertifikatFehler(CURLcode code) {
  switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
      return true;
    default:
      return false;
  }
}
}  // namespace

// The transfer handle and the multi handle whose connection cache keeps the open connections.
struct THttpsSitzung::TDaten {
  CURL* Curl = nullptr;
  CURLM* Multi = nullptr;
  ~TDaten() {
    if (Multi) curl_multi_cleanup(Multi);
    if (Curl) curl_easy_cleanup(Curl);
  }
};

THttpsSitzung::THttpsSitzung() : F(std::make_unique<TDaten>()) {}
THttpsSitzung::~THttpsSitzung() = default;

THttpsAntwort THttpsSitzung::Holen(const std::string& url, const THttpOptionen& o, const THttpsZiel& ziel) {
  THttpsAntwort r;
  // Refused before any connection: a plain address could be read or changed on the way.
  if (!IstHttpsAdresse(url)) {
    r.Art = THttpsFehlerArt::NurHttps;
    r.Fehler = "only HTTPS addresses are accepted";
    return r;
  }
  CurlEinmalStarten();
  if (!F->Curl) F->Curl = curl_easy_init();
  if (F->Curl && !F->Multi) F->Multi = curl_multi_init();
  CURL* c = F->Curl;
  CURLM* m = F->Multi;
  if (!c || !m) {
    r.Art = THttpsFehlerArt::Client;
    r.Fehler = "no HTTP client";
    return r;
  }
  // Every option is set anew for each request; the open connections stay in the multi handle.
  curl_easy_reset(c);
  THttpsPruefung pruefung(o, ziel, r);
  TTransfer t;
  t.Curl = c;
  t.Pruefung = &pruefung;
  char fehlerPuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  if (!o.CaDatei.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, o.CaDatei.c_str());
  curl_easy_setopt(c, CURLOPT_USERAGENT, o.UserAgent.c_str());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, o.VerbindenMs);
  if (o.GesamtMs > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, o.GesamtMs);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  if (o.MaxBytes > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.MaxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Schreiben);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &KopfZeile);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlerPuffer);

  // The multi interface lets this loop look at cancel, progress and the response time-out every
  // 25 ms however long the server keeps silent.
  curl_multi_add_handle(m, c);
  t.LetzteAktivitaet = TUhr::now();
  int laufend = 1;
  while (true) {
    if (curl_multi_perform(m, &laufend) != CURLM_OK || !laufend) break;
    if (pruefung.EigenerGrund() != THttpsFehlerArt::Keiner) break;
    if ((o.Abbruch && o.Abbruch->load()) || (o.Weiter && !o.Weiter(r.Empfangen))) {
      pruefung.Stoppen(THttpsFehlerArt::Abgebrochen);
      break;
    }
    if (o.AntwortMs > 0 && TUhr::now() - t.LetzteAktivitaet > std::chrono::milliseconds(o.AntwortMs)) {
      pruefung.Stoppen(THttpsFehlerArt::Zeitlimit);
      break;
    }
    curl_multi_poll(m, nullptr, 0, 25, nullptr);
  }
  CURLcode code = CURLE_OK;
  int rest = 0;
  while (CURLMsg* msg = curl_multi_info_read(m, &rest))
    if (msg->msg == CURLMSG_DONE && msg->easy_handle == c) code = msg->data.result;
  if (laufend && pruefung.EigenerGrund() == THttpsFehlerArt::Keiner) {
    code = CURLE_RECV_ERROR;
    if (!fehlerPuffer[0]) std::strcpy(fehlerPuffer, "the transfer could not go on");
  }
  if (!pruefung.KopfGeprueft() && code == CURLE_OK) KopfPruefen(t);  // an empty body never reached Schreiben
  curl_multi_remove_handle(m, c);

  if (pruefung.Abschliessen()) {
    // ended for a reason of our own or at a status line
  } else if (code == CURLE_OK) {
    r.Art = THttpsFehlerArt::Keiner;
  } else {
    if (IstZertifikatFehler(code))
      r.Art = THttpsFehlerArt::Zertifikat;
    else if (code == CURLE_OPERATION_TIMEDOUT)
      r.Art = THttpsFehlerArt::Zeitlimit;
    else if (code == CURLE_FILESIZE_EXCEEDED)
      r.Art = THttpsFehlerArt::ZuGross;
    else
      r.Art = THttpsFehlerArt::Client;
    r.Fehler = fehlerPuffer[0] ? fehlerPuffer : curl_easy_strerror(code);
  }
  return r;
}
