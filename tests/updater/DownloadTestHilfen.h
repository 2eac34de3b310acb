#pragma once
// An updater run against the local HTTPS test server: each test serves its own update folder
// below /baum/<name>/updates/ and runs the download list and the downloads on it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/fakes/HttpsTestServer.h"
#include "tests/updater/UpdaterLaufFixture.h"
#include "updater/DownloadC.h"

class TTestFortschritt : public IUpdaterFortschritt {
 public:
  void FortschrittSetzen(TFortschrittPhase phase, bool fertig, int64_t wert, int64_t gesamt) override {
    Fertig = fertig;
    Wert = wert;
    Gesamt = gesamt;
    ++Aufrufe;
  }
  bool Fertig = false;
  int64_t Wert = 0, Gesamt = 0;
  int Aufrufe = 0;
};

class DownloadServer : public THttpsTestServer {
 protected:
  // A configured run whose server folder is /baum/<name>/updates/.
  void Vorbereiten(const std::string& name, THttpsEinstellungen https = {}) {
    Name = name;
    U = std::make_unique<TLaufUmgebung>();
    U->Konfig({"M", "F", U->Inst + "Ordvane", "Ordvane"});
    ASSERT_TRUE(U->Lauf->KonfigurationLaden());
    U->Lauf->DownloadOrdnerAnlegen(false);
    https.BasisAdresse = Basis("baum/" + name + "/updates");
    https.CaDatei = CaDatei();
    D = std::make_unique<TUpdaterDownload>(*U->Lauf, Fortschritt, https);
  }
  // A file below the test's update folder ("Ordvane/manifest.txt", ...).
  std::string Server(const std::string& relativ, const std::string& inhalt) {
    return BaumSchreiben(Name + "/updates/" + relativ, inhalt);
  }
  void Ablauf(const std::string& relativ, const std::vector<std::string>& schritte) {
    Skript(Name + "/updates/" + relativ, schritte);
  }
  std::vector<std::string> Anfragen(const std::string& relativ) {
    return THttpsTestServer::Anfragen("/baum/" + Name + "/updates/" + relativ);
  }
  std::string Adresse(const std::string& relativ) { return D->Https().BasisAdresse + relativ; }
  // "# Aktualo manifest V1" and the entry lines.
  static std::string Manifest(const std::vector<std::string>& zeilen) {
    std::string t = "# Aktualo manifest V1\r\n";
    for (const auto& z : zeilen) t += z + "\r\n";
    return t;
  }
  static std::string Zeile(const std::string& pfad, std::size_t groesse, const std::string& datum = "2025-06-10 12:00") {
    return pfad + "\t" + std::to_string(groesse) + "\t" + datum;
  }
  std::string DownloadOrdner() const { return U->Lauf->DownloadOrdner; }
  bool LogEnthaelt(const std::string& teil) const { return U->LogEnthaelt(teil); }

  std::string Name;
  TTestFortschritt Fortschritt;
  std::unique_ptr<TLaufUmgebung> U;
  std::unique_ptr<TUpdaterDownload> D;
};
