#pragma once
// Fetching a small text over HTTPS for the update check. Only HTTPS with certificate and host
// verification, no redirects, explicit time-outs, only a 2xx answer counts, and the body is capped.
#include <atomic>
#include <cstddef>
#include <string>

struct THttpOptionen {
  long VerbindenMs = 5000;         // connection time-out
  long GesamtMs = 30000;           // time-out of the whole request
  std::size_t MaxBytes = 65536;    // a longer body is refused
  std::string CaDatei;             // certificate authorities to trust; empty = the system's store
  const std::atomic<bool>* Abbruch = nullptr;  // set by another thread to cancel a running request
};

struct THttpErgebnis {
  bool Ok = false;   // a complete 2xx answer within the limits
  long Status = 0;   // the HTTP status, 0 when none arrived
  std::string Text;  // the body (only when Ok)
  std::string Fehler;
};

// One GET of url with the user agent "Mozilla/3.0". Never throws.
THttpErgebnis HoleUrlText(const std::string& url, const THttpOptionen& optionen);
