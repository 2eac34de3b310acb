#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "foundation/IniDatei.h"
#include "shell/BasisUpdaterC.h"
#include "shell/ZeitC.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/HttpsTestServer.h"
#include "tests/fakes/TempOrdner.h"

namespace fs = std::filesystem;

TEST(Version, LesenUndVergleichen) {
  TVersion v;
  EXPECT_TRUE(v.TrySetData(" 1 . 2 . 3 . 4 "));
  EXPECT_EQ(v.ToString(), "1.2.3.4");
  EXPECT_TRUE(v.TrySetData("01.0.0.000004"));  // leading zeros: still decimal numbers
  EXPECT_EQ(v.ToString(), "1.0.0.4");
  for (const char* falsch : {"1.0.0", "1.0.0.70000", "1.0.0.0065536", "1.0.0.4.5", "1..0.4", "a.b.c.d", "", "1.0.0.-1", "1.0.0.4."}) {
    TVersion w;
    w.TrySetData("9.9.9.9");
    EXPECT_FALSE(w.TrySetData(falsch)) << falsch;
    EXPECT_EQ(w.ToString(), "0.0.0.0");
  }
  TVersion a, b;
  a.SetData("1.0.0.3");
  b.SetData("1.0.0.4");
  EXPECT_EQ(a.CompareTo(&b), -1);
  EXPECT_EQ(b.CompareTo(&a), 1);
  EXPECT_EQ(a.CompareTo(&a), 0);
  EXPECT_EQ(a.CompareTo(nullptr), 0);
  b.SetData("0.9.9.9");
  EXPECT_EQ(a.CompareTo(&b), 1);
}

namespace {
// A registry key of the test's own below the current user's, removed before and after.
struct TTestSchluessel {
  const std::string Name = "Software\\Ordvane Testlauf\\Updater";
  TTestSchluessel() { Entfernen(); }
  ~TTestSchluessel() { Entfernen(); }
  static void Entfernen() {
#ifdef _WIN32
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Ordvane Testlauf");
#endif
  }
};
}  // namespace

TEST(Updater, FaelligkeitNachModusUndGespeicherteZeit) {
  TTempOrdner tmp;
  const double heute = ZeitZusammensetzen({2025, 6, 10, 12, 0, 0, 0});
  TFesteUhr uhr(heute);
  const std::string ini = tmp.Schreiben("Ordvane.ini", "");
  struct Fall {
    int Modus;
    std::string Letzte;
    bool Faellig;
  };
  const Fall faelle[] = {
      {0, "20250610110000", true},  {1, "20250610010000", false}, {1, "20250609235900", true},
      {1, "", true},                {2, "20250603144000", false}, {2, "20250603120000", true},
      {2, "20250611120000", true},  {3, "", false},               {1, "20251310010000", true},
  };
  for (const auto& f : faelle) {
    tmp.Schreiben("Ordvane.ini", "[Updater]\r\nCheckMode=" + std::to_string(f.Modus) +
                                     "\r\nLastSuccessfulCheck=" + f.Letzte + "\r\n");
    TUpdater u("Ordvane", "", ucmEveryStart);
    u.UseIniStorage(ini);
    EXPECT_EQ(u.CheckMode(), f.Modus);
    EXPECT_EQ(u.IsUpdateCheckDue(), f.Faellig) << f.Modus << " " << f.Letzte;
  }
  tmp.Schreiben("Ordvane.ini", "[Updater]\r\nCheckMode=7\r\n[Andere]\r\nX=1\r\n");
  TUpdater u("Ordvane", "", ucmDaily);
  u.UseIniStorage(ini);
  EXPECT_EQ(u.CheckMode(), ucmDaily);
  EXPECT_EQ(u.VersionUrl(), UpdateBasisUrl() + "Ordvane/Ordvane.ver");
  u.SetCheckMode(ucmWeekly);
  const TIniDatei gelesen(ini);
  EXPECT_EQ(gelesen.ReadInteger("Updater", "CheckMode", -1), 2);
  EXPECT_EQ(gelesen.ReadString("Andere", "X", ""), "1");

  // Registry storage, under a key of the test's own that is empty before and removed afterwards: the
  // settings file used before is neither read nor written; clearing the storage stops all saving.
  const TTestSchluessel schluessel;
  const std::string vorher = tmp.Lesen(ini);
  u.UseRegistryStorage(schluessel.Name);
  EXPECT_EQ(u.StorageKind(), uskRegistry);
  EXPECT_EQ(u.CheckMode(), ucmWeekly);  // nothing stored there yet
  u.SetCheckMode(ucmManualOnly);
  EXPECT_EQ(u.CheckMode(), ucmManualOnly);
  EXPECT_EQ(tmp.Lesen(ini), vorher);
  TUpdater zweiter("Ordvane", "", ucmDaily);
  zweiter.UseRegistryStorage(schluessel.Name);
#ifdef _WIN32
  EXPECT_EQ(zweiter.CheckMode(), ucmManualOnly);  // Windows keeps the settings in the registry
#else
  EXPECT_EQ(zweiter.CheckMode(), ucmDaily);  // there is no registry here: nothing was stored
#endif
  zweiter.ClearStorage();
  u.ClearStorage();
  EXPECT_EQ(u.StorageKind(), uskNone);
  u.SetCheckMode(ucmDaily);
  EXPECT_EQ(tmp.Lesen(ini), vorher);
}

namespace {
// The shared local HTTPS server with a certificate authority made for this test run.
class HttpsServer : public THttpsTestServer {
 protected:
  // A check against base; the running program counts as 1.0.0.3.
  static TUpdateType Pruefen(const std::string& basis, std::string ca = "ca.pem", long gesamtMs = 10000,
                             TUpdater** behalten = nullptr) {
    auto* u = new TUpdater("Ordvane", "", ucmEveryStart, basis);
    TVersion v;
    v.SetData("1.0.0.3");
    u->SetCurrentVersion(v);
    u->HttpOptionen().CaDatei = (Tmp->Pfad() / ca).string();
    u->HttpOptionen().GesamtMs = gesamtMs;
    u->CheckForUpdates();
    u->WaitFor();
    const TUpdateType t = u->Status();
    if (behalten) *behalten = u; else delete u;
    return t;
  }
};
}  // namespace

TEST_F(HttpsServer, NeuereGleicheUndAeltereVersion) {
  TFesteUhr uhr(ZeitZusammensetzen({2025, 6, 10, 12, 0, 0, 0}));
  TUpdater* u = nullptr;
  EXPECT_EQ(Pruefen(Basis("v/1.0.0.4"), "ca.pem", 10000, &u), utUpgrade);
  EXPECT_EQ(u->NewVersion().ToString(), "1.0.0.4");
  EXPECT_DOUBLE_EQ(u->LastSuccessfulCheck(), uhr.JetztWert);
  delete u;
  EXPECT_EQ(Pruefen(Basis("v/1.0.0.3")), utNone);
  EXPECT_EQ(Pruefen(Basis("v/1.0.0.2")), utDowngrade);
  EXPECT_EQ(Pruefen(Basis("v/0.0.0.0")), utError);
  EXPECT_EQ(Pruefen(Basis("v/1.0.0")), utError);
}

TEST_F(HttpsServer, UnsichereOderFalscheAntwortenGebenKeinUpdate) {
  TTempOrdner ini;
  const std::string pfad = ini.Schreiben("Ordvane.ini", "[Updater]\r\nLastSuccessfulCheck=20200101000000\r\n");
  const std::string faelle[][2] = {
      {"http://127.0.0.1:" + Port + "/v/9.9.9.9/", "ca.pem"},  // plain HTTP
      {Basis("v/9.9.9.9"), "fremd.pem"},                      // certificate of an unknown authority
      {FremderName("v/9.9.9.9"), "ca.pem"},                  // address the certificate does not name
      {Basis("umleitung"), "ca.pem"},
      {Basis("fehlt"), "ca.pem"},
      {Basis("riesig"), "ca.pem"},
  };
  for (const auto& f : faelle) {
    TUpdater u("Ordvane", "", ucmEveryStart, f[0]);
    std::atomic<int> gemeldet{0};
    u.ConfigureNotification([&] { ++gemeldet; });
    u.UseIniStorage(pfad);
    u.HttpOptionen().CaDatei = (Tmp->Pfad() / f[1]).string();
    u.CheckForUpdates();
    u.WaitFor();
    EXPECT_EQ(u.Status(), utError) << f[0];
    EXPECT_FALSE(u.Checking());
    EXPECT_GT(u.LastCheck(), 0);
    EXPECT_EQ(TIniDatei(pfad).ReadString("Updater", "LastSuccessfulCheck", ""), "20200101000000");
    EXPECT_EQ(gemeldet.load(), 1);  // a failed check is reported too
  }
}

TEST_F(HttpsServer, StockenderServerEndetUndBeendenWartetNichtEwig) {
  EXPECT_EQ(Pruefen(Basis("stockt"), "ca.pem", 1500), utError);
  // Closing while a check hangs: Shutdown cancels the request instead of waiting for the server.
  auto* u = new TUpdater("Ordvane", "", ucmEveryStart, Basis("stockt"));
  std::atomic<int> gemeldet{0};
  u->ConfigureNotification([&] { ++gemeldet; });
  u->HttpOptionen().CaDatei = (Tmp->Pfad() / "ca.pem").string();
  u->CheckForUpdates();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(u->Checking());
  u->Shutdown();
  EXPECT_FALSE(u->Checking());
  u->CheckForUpdates();  // no new check after shutdown
  EXPECT_FALSE(u->Checking());
  EXPECT_EQ(gemeldet.load(), 0);  // a cancelled check is not reported
  delete u;
}
