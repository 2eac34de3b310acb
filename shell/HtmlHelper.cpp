#include "shell/HtmlHelper.h"

#include <curl/curl.h>

#include <mutex>

namespace {
struct TEmpfang {
  std::string Text;
  std::size_t MaxBytes;
  bool ZuGross = false;
};

std::size_t Schreiben(char* daten, std::size_t groesse, std::size_t anzahl, void* nutzer) {
  auto* e = static_cast<TEmpfang*>(nutzer);
  const std::size_t n = groesse * anzahl;
  if (e->Text.size() + n > e->MaxBytes) {
    e->ZuGross = true;
    return 0;  // ends the transfer with a write error
  }
  e->Text.append(daten, n);
  return n;
}

int Fortschritt(void* nutzer, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* abbruch = static_cast<const std::atomic<bool>*>(nutzer);
  return (abbruch && abbruch->load()) ? 1 : 0;
}

void CurlEinmalStarten() {
  static std::once_flag einmal;
  std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

THttpErgebnis HoleUrlText(const std::string& url, const THttpOptionen& o) {
  THttpErgebnis r;
  // Refused before any connection: the version answer decides whether a program is started.
  if (url.size() < 8 || url.compare(0, 8, "https://") != 0) {
    r.Fehler = "only HTTPS addresses are accepted";
    return r;
  }
  CurlEinmalStarten();
  CURL* c = curl_easy_init();
  if (!c) {
    r.Fehler = "no HTTP client";
    return r;
  }
  TEmpfang empfang{{}, o.MaxBytes};
  char fehlerPuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  if (!o.CaDatei.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, o.CaDatei.c_str());
  curl_easy_setopt(c, CURLOPT_USERAGENT, "Mozilla/3.0");
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, o.VerbindenMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, o.GesamtMs);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.MaxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Schreiben);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &empfang);
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Fortschritt);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(o.Abbruch));
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, fehlerPuffer);

  const CURLcode code = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.Status);
  curl_easy_cleanup(c);

  if (empfang.ZuGross || code == CURLE_FILESIZE_EXCEEDED) {
    r.Fehler = "answer too large";
  } else if (code != CURLE_OK) {
    r.Fehler = fehlerPuffer[0] ? fehlerPuffer : curl_easy_strerror(code);
  } else if (r.Status < 200 || r.Status > 299) {
    r.Fehler = "HTTP status " + std::to_string(r.Status);
  } else {
    r.Ok = true;
    r.Text = std::move(empfang.Text);
  }
  return r;
}
