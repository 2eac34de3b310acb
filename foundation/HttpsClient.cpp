/*
 * Holds the checks that the platform clients apply to an answer, plus address helpers. A client
 * passes status and length to Kopf, then each body piece to Stueck, and stops when either returns
 * false; Abschliessen finally turns the recorded reason into the result.
 */
#include "foundation/HttpsClient.h"

#include <cstring>

#include "foundation/HttpsPruefung.h"

namespace {
bool Ist2xx(long status) { return status >= 200 && status <= 299; }

const char* EigenerText(THttpsFehlerArt art) {
  switch (art) {
    case THttpsFehlerArt::Zeitlimit: return "no data received within the response time-out";
    case THttpsFehlerArt::ZuGross: return "answer too large";
    case THttpsFehlerArt::LaengeFalsch: return "the answer's length differs from the expected size";
    case THttpsFehlerArt::Ziel: return "the received data could not be stored";
    case THttpsFehlerArt::Abgebrochen: return "request cancelled";
    default: return "";
  }
}
}  // namespace

bool THttpsPruefung::Kopf(long status, int64_t laenge) {
  // Later calls ignore their arguments and repeat the status verdict; the libcurl client relies on
  // this by passing 0 and -1 for later pieces.
  if (Geprueft) return !NichtErfolg;
  Geprueft = true;
  Antwort.Status = status;
  if (laenge >= 0) Antwort.Laenge = laenge;
  if (!Ist2xx(Antwort.Status)) {
    NichtErfolg = true;
    return false;
  }
  const int64_t erwartet = O.ErwarteteBytes;
  // Needs both lengths known. With 100 expected and 90 announced, the transfer ends before any
  // body byte is stored.
  if (erwartet >= 0 && Antwort.Laenge >= 0 && Antwort.Laenge != erwartet) {
    Eigener = THttpsFehlerArt::LaengeFalsch;
    return false;
  }
  return true;
}

bool THttpsPruefung::Stueck(const char* daten, std::size_t n) {
  // The total is tested before the piece is handed over: with a cap of 65536 and 60000 received, a
  // piece of 6000 is refused whole and Empfangen stays 60000.
  const int64_t danach = Antwort.Empfangen + static_cast<int64_t>(n);
  if (O.ErwarteteBytes >= 0 && danach > O.ErwarteteBytes) {
    Eigener = THttpsFehlerArt::LaengeFalsch;
    return false;
  }
  if (O.MaxBytes > 0 && danach > static_cast<int64_t>(O.MaxBytes)) {
    Eigener = THttpsFehlerArt::ZuGross;
    return false;
  }
  if (n > 0 && !Ziel(daten, n)) {
    Eigener = THttpsFehlerArt::Ziel;
    return false;
  }
  // Counted only once the target has accepted the piece, so Weiter never reports refused bytes.
  Antwort.Empfangen = danach;
  if (O.Weiter && !O.Weiter(danach)) {
    Eigener = THttpsFehlerArt::Abgebrochen;
    return false;
  }
  return true;
}

bool THttpsPruefung::Abschliessen() {
  // Our own reason comes first because the client sees a refused piece merely as a write error.
  // False means the client must judge its own error code.
  if (Eigener != THttpsFehlerArt::Keiner) {
    Antwort.Art = Eigener;
    Antwort.Fehler = EigenerText(Eigener);
    return true;
  }
  if (NichtErfolg) {
    Antwort.Art = THttpsFehlerArt::Keiner;  // a complete answer, just not a successful one
    return true;
  }
  return false;
}

THttpsAntwort HttpsHolen(const std::string& url, const THttpOptionen& optionen, const THttpsZiel& ziel) {
  THttpsSitzung sitzung;
  return sitzung.Holen(url, optionen, ziel);
}

bool IstHttpsAdresse(const std::string& url) {
  static const char kSchema[] = "https://";
  if (url.size() < 8) return false;
  for (std::size_t i = 0; i < 8; ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kSchema[i]) return false;
  }
  return true;
}

std::string HttpsAdresseKodieren(const std::string& url) {
  const std::size_t schema = url.find("://");
  // The search starts behind "://", so its slashes are not taken for the path.
  const std::size_t pfad = url.find('/', schema == std::string::npos ? 0 : schema + 3);
  if (pfad == std::string::npos) return url;
  static const char kHex[] = "0123456789ABCDEF";
  std::string r = url.substr(0, pfad);
  for (std::size_t i = pfad; i < url.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    // '%', '?' and '#' are not kept: "a b" becomes "a%20b", but "a%20b" becomes "a%2520b", so pass
    // only unencoded paths.
    const bool bleibt = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        std::strchr("-._~/!$&'()+,;=:@", c) != nullptr;
    // strchr also finds the terminating zero, so a zero byte needs its own test to become %00.
    if (bleibt && c != 0) {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += kHex[c >> 4];
      r += kHex[c & 15];
    }
  }
  return r;
}
