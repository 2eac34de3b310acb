// The HTTPS client over the Windows HTTP services (WinHTTP).
//
// WinHTTP's calls block, so one request runs on a worker thread that only talks to WinHTTP; the
// calling thread hands the pieces to the target, checks cancel, progress and the time-outs every
// 25 ms, and cancels a request by closing its handle, which ends the worker's blocking call.
#include <windows.h>
#include <wincrypt.h>
#include <winhttp.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>

#include "foundation/HttpsClient.h"
#include "foundation/HttpsPruefung.h"
#include "foundation/WinText.h"

#ifndef WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3
#define WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3 0x00002000
#endif

namespace {
using TUhr = std::chrono::steady_clock;

constexpr std::size_t kPufferGrenze = 1 << 20;  // the worker waits while this much is not yet taken

// A session with its connection to one server: WinHTTP keeps the connection open between the
// requests made on it. Whoever lets go of it last (the session object, or a worker that outlived a
// cancelled call) closes it.
struct TVerbindung {
  HINTERNET Sitzung = nullptr, Verbindung = nullptr;
  ~TVerbindung() {
    if (Verbindung) WinHttpCloseHandle(Verbindung);
    if (Sitzung) WinHttpCloseHandle(Sitzung);
  }
};

// What the worker and the calling thread share; the worker may outlive a cancelled call.
struct TArbeit {
  std::mutex Sperre;
  std::condition_variable Signal;
  std::deque<std::string> Stuecke;
  std::size_t Gepuffert = 0;
  bool KopfDa = false;
  long Status = 0;
  int64_t Laenge = -1;
  bool Fertig = false;
  DWORD Fehler = 0;              // WinHTTP's error, 0 = none
  bool ZertifikatFremd = false;  // the chain does not end at an authority of CaDatei
  bool Aufgegeben = false;       // the calling thread has left; the worker only cleans up
  std::shared_ptr<TVerbindung> Verbindung;
  HINTERNET Anfrage = nullptr;
  TUhr::time_point LetzteAktivitaet = TUhr::now();
};

// The certificates of a PEM file in a memory store; nullptr when the file holds none.
HCERTSTORE PemStore(const std::string& pfad) {
  HANDLE datei = CreateFileW(WinText(pfad).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  if (datei == INVALID_HANDLE_VALUE) return nullptr;
  std::string text;
  char puffer[4096];
  DWORD gelesen = 0;
  while (ReadFile(datei, puffer, sizeof puffer, &gelesen, nullptr) && gelesen > 0 && text.size() < (1u << 22))
    text.append(puffer, gelesen);
  CloseHandle(datei);
  HCERTSTORE store = CertOpenStore(CERT_STORE_PROV_MEMORY, 0, 0, 0, nullptr);
  if (!store) return nullptr;
  static const std::string kAnfang = "-----BEGIN CERTIFICATE-----", kEnde = "-----END CERTIFICATE-----";
  int anzahl = 0;
  for (std::size_t pos = text.find(kAnfang); pos != std::string::npos; pos = text.find(kAnfang, pos + 1)) {
    const std::size_t ende = text.find(kEnde, pos);
    if (ende == std::string::npos) break;
    const std::string block = text.substr(pos, ende + kEnde.size() - pos);
    DWORD groesse = 0;
    if (!CryptStringToBinaryA(block.c_str(), static_cast<DWORD>(block.size()), CRYPT_STRING_BASE64HEADER, nullptr,
                              &groesse, nullptr, nullptr))
      continue;
    std::string der(groesse, '\0');
    if (!CryptStringToBinaryA(block.c_str(), static_cast<DWORD>(block.size()), CRYPT_STRING_BASE64HEADER,
                              reinterpret_cast<BYTE*>(der.data()), &groesse, nullptr, nullptr))
      continue;
    if (CertAddEncodedCertificateToStore(store, X509_ASN_ENCODING, reinterpret_cast<const BYTE*>(der.data()), groesse,
                                         CERT_STORE_ADD_REPLACE_EXISTING, nullptr))
      ++anzahl;
  }
  if (anzahl == 0) {
    CertCloseStore(store, 0);
    return nullptr;
  }
  return store;
}

// The server's certificate chains up to one of the authorities in store, with no other fault
// (WinHTTP itself has already checked the name and the dates).
bool KetteEndetIn(HINTERNET anfrage, HCERTSTORE store) {
  PCCERT_CONTEXT server = nullptr;
  DWORD groesse = sizeof server;
  if (!WinHttpQueryOption(anfrage, WINHTTP_OPTION_SERVER_CERT_CONTEXT, &server, &groesse) || !server) return false;
  CERT_CHAIN_PARA para{};
  para.cbSize = sizeof para;
  PCCERT_CHAIN_CONTEXT kette = nullptr;
  bool ok = false;
  if (CertGetCertificateChain(nullptr, server, nullptr, store, &para, 0, nullptr, &kette) && kette &&
      kette->cChain > 0) {
    const CERT_SIMPLE_CHAIN* einfach = kette->rgpChain[0];
    const DWORD fehler = einfach->TrustStatus.dwErrorStatus &
                         ~static_cast<DWORD>(CERT_TRUST_IS_UNTRUSTED_ROOT | CERT_TRUST_REVOCATION_STATUS_UNKNOWN |
                                             CERT_TRUST_IS_OFFLINE_REVOCATION);
    if (fehler == 0 && einfach->cElement > 0) {
      PCCERT_CONTEXT wurzel = einfach->rgpElement[einfach->cElement - 1]->pCertContext;
      PCCERT_CONTEXT gefunden = CertFindCertificateInStore(store, X509_ASN_ENCODING, 0, CERT_FIND_EXISTING, wurzel,
                                                           nullptr);
      if (gefunden) {
        ok = true;
        CertFreeCertificateContext(gefunden);
      }
    }
  }
  if (kette) CertFreeCertificateChain(kette);
  CertFreeCertificateContext(server);
  return ok;
}

void Beenden(TArbeit& a, DWORD fehler) {
  std::lock_guard<std::mutex> lock(a.Sperre);
  if (!a.Fehler) a.Fehler = fehler;
  a.Fertig = true;
  a.Signal.notify_all();
}

// The worker: sends the request and reads the answer until its end, an error or cancel. It lets go
// of the connection and closes the store of authorities when it ends, so that the calling thread
// never waits for a call that the system does not end when the request is closed.
void Arbeiten(std::shared_ptr<TArbeit> a, std::wstring pfad, HCERTSTORE eigeneCa) {
  struct TAufraeumen {
    TArbeit& A;
    HCERTSTORE Ca;
    ~TAufraeumen() {
      std::shared_ptr<TVerbindung> loslassen;
      {
        std::lock_guard<std::mutex> lock(A.Sperre);
        loslassen = std::move(A.Verbindung);
      }
      if (Ca) CertCloseStore(Ca, 0);
    }
  } aufraeumen{*a, eigeneCa};
  HINTERNET anfrage = a->Anfrage;
  const bool gesendet = WinHttpSendRequest(anfrage, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0);
  if (!gesendet) return Beenden(*a, GetLastError());
  if (eigeneCa && !KetteEndetIn(anfrage, eigeneCa)) {
    std::lock_guard<std::mutex> lock(a->Sperre);
    a->ZertifikatFremd = true;
    a->Fertig = true;
    a->Signal.notify_all();
    return;
  }
  if (!WinHttpReceiveResponse(anfrage, nullptr)) return Beenden(*a, GetLastError());
  DWORD status = 0, groesse = sizeof status;
  WinHttpQueryHeaders(anfrage, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, WINHTTP_HEADER_NAME_BY_INDEX,
                      &status, &groesse, WINHTTP_NO_HEADER_INDEX);
  wchar_t laengeText[32] = {0};
  groesse = sizeof laengeText;
  int64_t laenge = -1;
  if (WinHttpQueryHeaders(anfrage, WINHTTP_QUERY_CONTENT_LENGTH, WINHTTP_HEADER_NAME_BY_INDEX, laengeText, &groesse,
                          WINHTTP_NO_HEADER_INDEX))
    laenge = _wtoi64(laengeText);
  {
    std::lock_guard<std::mutex> lock(a->Sperre);
    a->KopfDa = true;
    a->Status = static_cast<long>(status);
    a->Laenge = laenge;
    a->LetzteAktivitaet = TUhr::now();
    a->Signal.notify_all();
    // Only a 2xx answer's body is read.
    if (status < 200 || status > 299) {
      a->Fertig = true;
      return;
    }
  }
  std::string puffer(64 * 1024, '\0');
  while (true) {
    {
      std::unique_lock<std::mutex> lock(a->Sperre);
      a->Signal.wait(lock, [&] { return a->Aufgegeben || a->Gepuffert < kPufferGrenze; });
      if (a->Aufgegeben) return;
    }
    DWORD gelesen = 0;
    if (!WinHttpReadData(anfrage, puffer.data(), static_cast<DWORD>(puffer.size()), &gelesen))
      return Beenden(*a, GetLastError());
    std::lock_guard<std::mutex> lock(a->Sperre);
    a->LetzteAktivitaet = TUhr::now();
    if (gelesen == 0) {
      a->Fertig = true;
      a->Signal.notify_all();
      return;
    }
    a->Stuecke.emplace_back(puffer.data(), gelesen);
    a->Gepuffert += gelesen;
    a->Signal.notify_all();
  }
}

// What a worker starts with; it owns it from its first instruction on.
struct TArbeiterStart {
  std::shared_ptr<TArbeit> A;
  std::wstring Pfad;
  HCERTSTORE Ca;
};

DWORD WINAPI ArbeiterEinstieg(void* p) {
  std::unique_ptr<TArbeiterStart> start(static_cast<TArbeiterStart*>(p));
  Arbeiten(std::move(start->A), std::move(start->Pfad), start->Ca);
  return 0;
}

bool IstZertifikatFehler(DWORD fehler) {
  switch (fehler) {
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
      return true;
    default:
      return false;
  }
}

std::string FehlerText(DWORD fehler) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS,
                                 GetModuleHandleW(L"winhttp.dll"), fehler, 0, reinterpret_cast<wchar_t*>(&text), 0,
                                 nullptr);
  std::string r;
  if (n && text) {
    r = WinTextUtf8(std::wstring(text, n));
    while (!r.empty() && (r.back() == '\n' || r.back() == '\r' || r.back() == ' ')) r.pop_back();
  }
  if (text) LocalFree(text);
  if (r.empty()) r = "WinHTTP error " + std::to_string(fehler);
  return r;
}

THttpsAntwort ClientFehler(THttpsAntwort r, DWORD fehler) {
  r.Art = THttpsFehlerArt::Client;
  r.Fehler = FehlerText(fehler);
  return r;
}

}  // namespace

// The open connection of a series of requests and what it was opened for.
struct THttpsSitzung::TDaten {
  std::shared_ptr<TVerbindung> Verbindung;
  std::wstring Host;
  INTERNET_PORT Port = 0;
  std::string UserAgent;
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
  const std::wstring adresse = WinText(url);
  URL_COMPONENTS teile{};
  teile.dwStructSize = sizeof teile;
  teile.dwHostNameLength = static_cast<DWORD>(-1);
  teile.dwUrlPathLength = static_cast<DWORD>(-1);
  teile.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!WinHttpCrackUrl(adresse.c_str(), static_cast<DWORD>(adresse.size()), 0, &teile) ||
      teile.nScheme != INTERNET_SCHEME_HTTPS)
    return ClientFehler(r, GetLastError());
  const std::wstring host(teile.lpszHostName, teile.dwHostNameLength);
  std::wstring pfad(teile.lpszUrlPath, teile.dwUrlPathLength);
  if (teile.lpszExtraInfo) pfad.append(teile.lpszExtraInfo, teile.dwExtraInfoLength);
  if (pfad.empty()) pfad = L"/";

  HCERTSTORE eigeneCa = nullptr;
  if (!o.CaDatei.empty()) {
    eigeneCa = PemStore(o.CaDatei);
    if (!eigeneCa) {
      r.Art = THttpsFehlerArt::Zertifikat;
      r.Fehler = "the certificate authorities could not be read: " + o.CaDatei;
      return r;
    }
  }

  // The connection of the previous request is taken again when it leads to the same server.
  if (F->Verbindung && (F->Host != host || F->Port != teile.nPort || F->UserAgent != o.UserAgent)) F->Verbindung.reset();
  if (!F->Verbindung) {
    auto v = std::make_shared<TVerbindung>();
    v->Sitzung = WinHttpOpen(WinText(o.UserAgent).c_str(), WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                             WINHTTP_NO_PROXY_BYPASS, 0);
    if (!v->Sitzung) {
      if (eigeneCa) CertCloseStore(eigeneCa, 0);
      return ClientFehler(r, GetLastError());
    }
    // TLS 1.2 and newer; systems that know no TLS 1.3 flag take TLS 1.2 alone.
    DWORD protokolle = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2 | WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_3;
    if (!WinHttpSetOption(v->Sitzung, WINHTTP_OPTION_SECURE_PROTOCOLS, &protokolle, sizeof protokolle)) {
      protokolle = WINHTTP_FLAG_SECURE_PROTOCOL_TLS1_2;
      WinHttpSetOption(v->Sitzung, WINHTTP_OPTION_SECURE_PROTOCOLS, &protokolle, sizeof protokolle);
    }
    v->Verbindung = WinHttpConnect(v->Sitzung, host.c_str(), teile.nPort, 0);
    if (!v->Verbindung) {
      const DWORD fehler = GetLastError();
      if (eigeneCa) CertCloseStore(eigeneCa, 0);
      return ClientFehler(r, fehler);
    }
    F->Verbindung = std::move(v);
    F->Host = host;
    F->Port = teile.nPort;
    F->UserAgent = o.UserAgent;
  }

  auto a = std::make_shared<TArbeit>();
  a->Verbindung = F->Verbindung;
  a->Anfrage = WinHttpOpenRequest(a->Verbindung->Verbindung, L"GET", pfad.c_str(), nullptr, WINHTTP_NO_REFERER,
                                  WINHTTP_DEFAULT_ACCEPT_TYPES, WINHTTP_FLAG_SECURE);
  if (!a->Anfrage) {
    const DWORD fehler = GetLastError();
    F->Verbindung.reset();
    if (eigeneCa) CertCloseStore(eigeneCa, 0);
    return ClientFehler(r, fehler);
  }
  // Connecting and the handshake are bounded by WinHTTP; the waits for the answer by the loop below.
  const int verbinden = static_cast<int>(o.VerbindenMs);
  WinHttpSetTimeouts(a->Anfrage, verbinden, verbinden, 0, 0);
  DWORD umleiten = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  WinHttpSetOption(a->Anfrage, WINHTTP_OPTION_REDIRECT_POLICY, &umleiten, sizeof umleiten);
  if (eigeneCa) {
    // The authorities of CaDatei are not in the system's store: WinHTTP lets an unknown authority
    // pass, and the worker checks the chain against CaDatei before the answer is read.
    DWORD sicherheit = SECURITY_FLAG_IGNORE_UNKNOWN_CA;
    WinHttpSetOption(a->Anfrage, WINHTTP_OPTION_SECURITY_FLAGS, &sicherheit, sizeof sicherheit);
  }

  THttpsPruefung pruefung(o, ziel, r);
  const auto beginn = TUhr::now();
  a->LetzteAktivitaet = beginn;  // a server that never answers counts from the start, as one that stops
  // A thread of the system's own, its handle let go at once: the worker may outlive this call (see
  // below). A detached thread of the C++ threads library, one made for each request, once started
  // without its argument under Wine and ended the program.
  auto* start = new TArbeiterStart{a, pfad, eigeneCa};
  const HANDLE arbeiter = CreateThread(nullptr, 0, ArbeiterEinstieg, start, 0, nullptr);
  if (!arbeiter) {
    const DWORD fehler = GetLastError();
    delete start;
    WinHttpCloseHandle(a->Anfrage);
    if (eigeneCa) CertCloseStore(eigeneCa, 0);
    F->Verbindung.reset();
    return ClientFehler(r, fehler);
  }
  CloseHandle(arbeiter);
  bool kopfGesehen = false;
  bool zeitGesamt = false;
  std::unique_lock<std::mutex> lock(a->Sperre);
  while (true) {
    a->Signal.wait_for(lock, std::chrono::milliseconds(25),
                       [&] { return a->Fertig || !a->Stuecke.empty() || (a->KopfDa && !kopfGesehen); });
    bool weiterLesen = true;
    if (a->KopfDa && !kopfGesehen) {
      kopfGesehen = true;
      if (!pruefung.Kopf(a->Status, a->Laenge)) weiterLesen = false;
    }
    while (weiterLesen && !a->Stuecke.empty()) {
      std::string stueck = std::move(a->Stuecke.front());
      a->Stuecke.pop_front();
      a->Gepuffert -= stueck.size();
      a->Signal.notify_all();
      lock.unlock();  // the target and progress run without holding the worker up
      weiterLesen = pruefung.Stueck(stueck.data(), stueck.size());
      lock.lock();
    }
    if (!weiterLesen) break;
    if (a->Fertig && a->Stuecke.empty()) break;
    if ((o.Abbruch && o.Abbruch->load()) || (o.Weiter && !o.Weiter(r.Empfangen))) {
      pruefung.Stoppen(THttpsFehlerArt::Abgebrochen);
      break;
    }
    const auto jetzt = TUhr::now();
    if (o.AntwortMs > 0 && jetzt - a->LetzteAktivitaet > std::chrono::milliseconds(o.AntwortMs)) {
      pruefung.Stoppen(THttpsFehlerArt::Zeitlimit);
      break;
    }
    if (o.GesamtMs > 0 && jetzt - beginn > std::chrono::milliseconds(o.GesamtMs)) {
      zeitGesamt = true;
      break;
    }
  }
  const bool fertig = a->Fertig;
  const DWORD fehler = a->Fehler;
  const bool zertifikatFremd = a->ZertifikatFremd;
  a->Aufgegeben = true;
  a->Signal.notify_all();
  lock.unlock();
  // Closing the request ends a blocking call of the worker where the system does so (Wine does not
  // for a server that stays silent); the worker is not waited for and cleans up itself.
  WinHttpCloseHandle(a->Anfrage);

  // Only a connection whose answer was read to its end, as long as it said, serves the next request.
  if (!fertig || fehler || zertifikatFremd || pruefung.EigenerGrund() != THttpsFehlerArt::Keiner ||
      pruefung.StatusEnde() || (r.Laenge >= 0 && r.Empfangen != r.Laenge))
    F->Verbindung.reset();
  if (pruefung.Abschliessen()) return r;
  if (zeitGesamt) {
    r.Art = THttpsFehlerArt::Zeitlimit;
    r.Fehler = "the request took longer than its time limit";
  } else if (zertifikatFremd) {
    r.Art = THttpsFehlerArt::Zertifikat;
    r.Fehler = "the server's certificate was not issued by a trusted authority";
  } else if (fehler) {
    r.Art = IstZertifikatFehler(fehler) ? THttpsFehlerArt::Zertifikat
            : fehler == ERROR_WINHTTP_TIMEOUT ? THttpsFehlerArt::Zeitlimit
                                              : THttpsFehlerArt::Client;
    r.Fehler = FehlerText(fehler);
  } else if (!fertig || !kopfGesehen) {
    r.Art = THttpsFehlerArt::Client;
    r.Fehler = "the transfer could not go on";
  } else if (r.Laenge >= 0 && r.Empfangen != r.Laenge) {
    r.Art = THttpsFehlerArt::Client;
    r.Fehler = "the connection ended before the whole answer arrived";
  }
  return r;
}
