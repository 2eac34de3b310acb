#pragma once
// The checks of one HTTPS transfer that both platforms' clients share: the status line and the
// announced length, the byte cap, the expected length, the target and progress. The platform's
// client feeds it what arrives and stops the transfer when a call answers false.
#include "foundation/HttpsClient.h"

class THttpsPruefung {
 public:
  THttpsPruefung(const THttpOptionen& optionen, const THttpsZiel& ziel, THttpsAntwort& antwort)
      : O(optionen), Ziel(ziel), Antwort(antwort) {}
  // Status and announced length (-1 = none), once the head of the answer is there. False when the
  // body is not to be read: an answer other than 2xx (complete as it stands) or a length that
  // disagrees with the expected one.
  bool Kopf(long status, int64_t laenge);
  bool KopfGeprueft() const { return Geprueft; }
  // A piece of the body; false stops the transfer (the reason is kept).
  bool Stueck(const char* daten, std::size_t anzahl);
  // Stops the transfer for a reason of our own (cancel, time-out).
  void Stoppen(THttpsFehlerArt art) { Eigener = art; }
  THttpsFehlerArt EigenerGrund() const { return Eigener; }
  bool StatusEnde() const { return NichtErfolg; }
  // Sets the answer's kind and text when the transfer ended for one of our reasons or at a status
  // line; true then. Otherwise the platform's client reports its own result.
  bool Abschliessen();

 private:
  const THttpOptionen& O;
  const THttpsZiel& Ziel;
  THttpsAntwort& Antwort;
  THttpsFehlerArt Eigener = THttpsFehlerArt::Keiner;
  bool NichtErfolg = false;
  bool Geprueft = false;
};
