#pragma once
// Fetching a small text over HTTPS for the update check, through the foundation's HTTPS client:
// only HTTPS with certificate and host verification, no redirects, explicit time-outs, only a 2xx
// answer counts, and the body is capped.
#include <string>

#include "foundation/HttpsClient.h"

struct THttpErgebnis {
  bool Ok = false;   // a complete 2xx answer within the limits
  long Status = 0;   // the HTTP status, 0 when none arrived
  std::string Text;  // the body (only when Ok)
  std::string Fehler;
};

// One GET of url with the options' user agent ("Mozilla/3.0"), on the session's open connection
// when one is given. Never throws.
THttpErgebnis HoleUrlText(const std::string& url, const THttpOptionen& optionen, THttpsSitzung* sitzung = nullptr);
