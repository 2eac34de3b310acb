#pragma once
// The background update check: a four-part version number and the checker that fetches the version
// file from the update server on a worker thread, compares it with the running program's version
// and keeps its check mode and the time of its last successful check in the settings file.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/Plattform.h"
#include "shell/HtmlHelper.h"

class TVersion {
 public:
  TVersion() = default;
  int Major() const { return FMajor; }
  int Minor() const { return FMinor; }
  int Patch() const { return FPatch; }
  int Build() const { return FBuild; }
  void Clear() { FMajor = FMinor = FPatch = FBuild = 0; }
  // Exactly four "."-separated parts, each trimmed a decimal number 0..65535; else false and 0.0.0.0.
  bool TrySetData(const std::string& text);
  void SetData(const std::string& text) { TrySetData(text); }
  // 0 when equal (or other absent), -1 when other is greater, 1 when it is smaller.
  int CompareTo(const TVersion* other) const;
  std::string ToString() const;
  bool IstNull() const { return FMajor == 0 && FMinor == 0 && FPatch == 0 && FBuild == 0; }

 private:
  int FMajor = 0, FMinor = 0, FPatch = 0, FBuild = 0;
};

// The running program's file version (a build setting).
TVersion ProgrammVersion();
// The update server's base address (a build setting): an HTTPS address ending in "/updates/".
std::string UpdateBasisUrl();

enum TUpdateType { utNone, utError, utDowngrade, utUpgrade };
enum TUpdateCheckMode { ucmEveryStart, ucmDaily, ucmWeekly, ucmManualOnly };
enum TUpdateStorageKind { uskNone, uskIni, uskRegistry };

class TUpdater {
 public:
  // basisUrl empty = UpdateBasisUrl(); versionFileName empty = folder + ".ver".
  TUpdater(const std::string& updaterFolder, const std::string& versionFileName, TUpdateCheckMode defaultMode,
           const std::string& basisUrl = "");
  ~TUpdater();
  TUpdater(const TUpdater&) = delete;
  TUpdater& operator=(const TUpdater&) = delete;

  // Stores the two settings in section Updater of the settings file and loads them.
  void UseIniStorage(const std::string& dateiname);
  // Stores them as the values UpdaterCheckMode and UpdaterLastSuccessfulCheck under a registry key
  // (Windows only; elsewhere the key never opens) and loads them.
  void UseRegistryStorage(const std::string& schluessel, TRegistryWurzel wurzel = TRegistryWurzel::CurrentUser);
  void ClearStorage();
  TUpdateStorageKind StorageKind() const { return FStorageKind; }
  void LoadSettings();
  void SaveSettings();

  // Called on the worker thread at the end of every check that was not cancelled (the window posts
  // itself the result from there); empty = none.
  void ConfigureNotification(std::function<void()> benachrichtigung);

  bool IsUpdateCheckDue() const;
  void CheckForUpdatesAtStartup();
  // Starts a check on a worker thread unless one is running or the checker is shutting down.
  void CheckForUpdates();
  // Waits until no check is running.
  void WaitFor();
  // Cancels a running check (its request ends within about a second) and waits for it.
  void Shutdown();

  bool Checking() const { return FChecking.load(); }
  TUpdateType Status() const;
  TUpdateCheckMode CheckMode() const;
  // A different mode is also saved.
  void SetCheckMode(TUpdateCheckMode mode);
  double LastCheck() const;
  double LastSuccessfulCheck() const;
  TVersion NewVersion() const;
  const TVersion& CurrentVersion() const { return FCurrentVersion; }
  const std::string& UpdaterFolder() const { return FUpdaterFolder; }
  const std::string& VersionFileName() const { return FVersionFileName; }
  const std::string& VersionUrl() const { return FVersionUrl; }

  // For tests and special builds: the version taken as the running one, and the HTTP limits.
  void SetCurrentVersion(const TVersion& v) { FCurrentVersion = v; }
  THttpOptionen& HttpOptionen() { return FHttp; }

 private:
  void Pruefen();
  void Setzen(TUpdateType status);

  std::string FUpdaterFolder, FVersionFileName, FVersionSection, FVersionUrl;
  std::atomic<bool> FChecking{false};
  std::atomic<bool> FStopRequested{false};
  mutable std::mutex FLock;
  TVersion FCurrentVersion;
  TVersion FNewVersion;
  double FLastCheck = 0, FLastSuccessfulCheck = 0;
  TUpdateType FStatus = utNone;
  TUpdateCheckMode FCheckMode;
  std::thread FThread;
  std::mutex FEndeLock;
  std::condition_variable FEnde;
  TUpdateStorageKind FStorageKind = uskNone;
  std::string FStorage;  // settings file or registry key; empty = none
  TRegistryWurzel FStorageRoot = TRegistryWurzel::CurrentUser;
  THttpOptionen FHttp;
  // One connection for all checks of this checker, used by one check at a time.
  THttpsSitzung FSitzung;
  std::function<void()> FNotify;
};
