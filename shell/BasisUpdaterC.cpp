/*
 * Finds out in a background thread whether the server offers another version than the running one.
 * CheckForUpdates resets the last result and starts Pruefen, which downloads a small ini text,
 * compares versions and stores the outcome under FLock, where the getters read it. FChecking,
 * FEndeLock and FEnde signal the end of a check to WaitFor, on which Shutdown and the destructor
 * rely. Check mode and last success are kept between runs only after one of the two storage
 * methods has been called.
 */
#include "shell/BasisUpdaterC.h"

#include <cmath>
#include <cstdio>

#include "foundation/Dienste.h"
#include "foundation/IniDatei.h"
#include "foundation/ListViewBreitenC.h"
#include "foundation/Utf8.h"
#include "shell/Pfade.h"
#include "shell/ZeitC.h"

#ifndef OV_DATEIVERSION
#define OV_DATEIVERSION "0.0.0.0"
#endif
#ifndef OV_UPDATE_BASIS_URL
#define OV_UPDATE_BASIS_URL "https://updates.example.invalid/updates/"
#endif

namespace {
// Accepts digits only, so "-1" and "+1" fail, while "007" gives 7. Testing the limit after each
// digit keeps v at 655359 or less, so the int cannot overflow. On failure wert stays untouched.
bool TeilLesen(const std::string& roh, int& wert) {
  const std::string s = Trim(roh);
  if (s.empty()) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 65535) return false;  // leading zeros are allowed, larger numbers are not
  }
  wert = v;
  return true;
}
}  // namespace

// Needs exactly four parts: "1.2.3" and "1..2.3" fail. With "1.2.3.4.5" the count is tested before
// teile is indexed, so the fifth part is never stored. A failure clears the object instead of
// keeping its former version.
bool TVersion::TrySetData(const std::string& text) {
  const std::string s = Trim(text);
  int teile[4];
  std::size_t anzahl = 0, start = 0;
  bool ok = true;
  while (true) {
    const auto punkt = s.find('.', start);
    const std::string teil = s.substr(start, punkt == std::string::npos ? std::string::npos : punkt - start);
    if (anzahl >= 4 || !TeilLesen(teil, teile[anzahl])) ok = false;
    ++anzahl;
    if (punkt == std::string::npos || !ok) break;
    start = punkt + 1;
  }
  if (!ok || anzahl != 4) {
    Clear();
    return false;
  }
  FMajor = teile[0]; FMinor = teile[1]; FPatch = teile[2]; FBuild = teile[3];
  return true;
}

int TVersion::CompareTo(const TVersion* o) const {
  if (!o) return 0;
  const int a[4] = {FMajor, FMinor, FPatch, FBuild};
  const int b[4] = {o->FMajor, o->FMinor, o->FPatch, o->FBuild};
  for (int i = 0; i < 4; ++i) {
    if (b[i] > a[i]) return -1;
    if (b[i] < a[i]) return 1;
  }
  return 0;
}

std::string TVersion::ToString() const {
  // Just enough for four ints of up to 11 characters, three dots and the closing zero: 44 + 3 + 1
  // = 48.
  char puffer[48];
  std::snprintf(puffer, sizeof puffer, "%d.%d.%d.%d", FMajor, FMinor, FPatch, FBuild);
  return puffer;
}

TVersion ProgrammVersion() {
  TVersion v;
  v.TrySetData(OV_DATEIVERSION);
  return v;
}

std::string UpdateBasisUrl() { return OV_UPDATE_BASIS_URL; }

TUpdater::TUpdater(const std::string& updaterFolder, const std::string& versionFileName,
                   TUpdateCheckMode defaultMode, const std::string& basisUrl)
    : FCheckMode(defaultMode) {
  FUpdaterFolder = Trim(updaterFolder);
  FVersionFileName = versionFileName.empty() ? FUpdaterFolder + ".ver" : DateinamenTeil(versionFileName);
  FVersionSection = OhneErweiterung(FVersionFileName);
  // No slash is added before the folder, so the base address must end with one. A folder "abc"
  // without a file name gives the base followed by "abc/abc.ver".
  FVersionUrl = (basisUrl.empty() ? UpdateBasisUrl() : basisUrl) + FUpdaterFolder + "/" + FVersionFileName;
  FCurrentVersion = ProgrammVersion();
  // The request settings hold the address of the stop flag, so Shutdown can be noticed while a
  // download runs.
  FHttp.Abbruch = &FStopRequested;
}

TUpdater::~TUpdater() { Shutdown(); }

void TUpdater::UseIniStorage(const std::string& dateiname) {
  FStorageKind = uskIni;
  FStorage = dateiname;
  FStorageRoot = TRegistryWurzel::CurrentUser;
  LoadSettings();
}

void TUpdater::UseRegistryStorage(const std::string& schluessel, TRegistryWurzel wurzel) {
  FStorageKind = uskRegistry;
  FStorage = schluessel;
  FStorageRoot = wurzel;
  LoadSettings();
}

void TUpdater::ClearStorage() {
  FStorageKind = uskNone;
  FStorage.clear();
  FStorageRoot = TRegistryWurzel::CurrentUser;
}

void TUpdater::LoadSettings() {
  if (FStorageKind == uskNone || FStorage.empty()) return;
  try {
    if (FStorageKind == uskRegistry) {
      uint32_t mode = 0;
      const bool modeS = RegistryZahlLesen(FStorageRoot, FStorage, "UpdaterCheckMode", mode);
      std::string zeit;
      const bool zeitS = RegistryTextLesen(FStorageRoot, FStorage, "UpdaterLastSuccessfulCheck", zeit);
      std::lock_guard<std::mutex> lock(FLock);
      if (modeS && mode <= ucmManualOnly) FCheckMode = static_cast<TUpdateCheckMode>(mode);
      if (zeitS) FLastSuccessfulCheck = ZeitText14Lesen(zeit);
      return;
    }
    std::lock_guard<std::recursive_mutex> sperre(EinstellungenSperre());
    const TIniDatei ini(FStorage);
    std::lock_guard<std::mutex> lock(FLock);
    const int mode = ini.ReadInteger("Updater", "CheckMode", FCheckMode);
    // A number outside the known modes is ignored and the present mode stays.
    if (mode >= ucmEveryStart && mode <= ucmManualOnly) FCheckMode = static_cast<TUpdateCheckMode>(mode);
    FLastSuccessfulCheck = ZeitText14Lesen(ini.ReadString("Updater", "LastSuccessfulCheck", ""));
  } catch (...) {
  }
}

// Must not be called with FLock held, since it takes that non-recursive mutex itself. The settings
// lock comes before FLock, as in LoadSettings; the reverse order in one place could deadlock the
// two.
void TUpdater::SaveSettings() {
  if (FStorageKind == uskNone || FStorage.empty()) return;
  try {
    if (FStorageKind == uskRegistry) {
      uint32_t mode;
      std::string zeit;
      {
        // The values are copied under the lock and written after it is released, so getters do not
        // wait for the registry.
        std::lock_guard<std::mutex> lock(FLock);
        mode = FCheckMode;
        zeit = ZeitText14(FLastSuccessfulCheck);
      }
      RegistryZahlSchreiben(FStorageRoot, FStorage, "UpdaterCheckMode", mode);
      RegistryTextSchreiben(FStorageRoot, FStorage, "UpdaterLastSuccessfulCheck", zeit);
      return;
    }
    // The settings lock makes this read-modify-write safe against the window's own writes.
    std::lock_guard<std::recursive_mutex> sperre(EinstellungenSperre());
    TIniDatei ini;
    if (!EinstellungenZumAendernLesen(FStorage, ini)) return;  // never replace a file it could not read
    {
      std::lock_guard<std::mutex> lock(FLock);
      ini.WriteInteger("Updater", "CheckMode", FCheckMode);
      ini.WriteString("Updater", "LastSuccessfulCheck", ZeitText14(FLastSuccessfulCheck));
    }
    std::string fehler;
    ini.UpdateFile(fehler);
  } catch (...) {
  }
}

// Times are in days with a fraction. Daily compares calendar days: a success at 100.9 makes a
// check due at 101.1. Weekly needs 7 full days, but is also due when the stored time lies in the
// future, as after the clock was set back.
bool TUpdater::IsUpdateCheckDue() const {
  const double l = LastSuccessfulCheck();
  const double jetzt = Uhr().Jetzt();
  switch (CheckMode()) {
    case ucmEveryStart: return true;
    case ucmDaily: return l <= 0 || std::floor(l) != std::floor(jetzt);
    case ucmWeekly: return l <= 0 || l > jetzt || jetzt - l >= 7.0;
    case ucmManualOnly: return false;
  }
  return true;
}

void TUpdater::CheckForUpdatesAtStartup() {
  if (IsUpdateCheckDue()) CheckForUpdates();
}

void TUpdater::Setzen(TUpdateType status) {
  std::lock_guard<std::mutex> lock(FLock);
  FStatus = status;
}

void TUpdater::CheckForUpdates() {
  if (FChecking.load() || FStopRequested.load()) return;
  // A finished thread stays joinable, and assigning a new one to it would end the program.
  if (FThread.joinable()) FThread.join();
  {
    std::lock_guard<std::mutex> lock(FLock);
    FStatus = utNone;
    FNewVersion.Clear();
  }
  // Set before the thread exists, so a WaitFor right after this call already finds a check to wait
  // for.
  FChecking.store(true);
  try {
    FThread = std::thread([this] { Pruefen(); });
  } catch (...) {
    std::lock_guard<std::mutex> lock(FLock);
    // If no thread can be created, this counts as a check that ended with an error, and waiters
    // are released.
    FStatus = utError;
    FLastCheck = Uhr().Jetzt();
    FChecking.store(false);
    FEnde.notify_all();
  }
}

void TUpdater::Pruefen() {
  bool erfolgreich = false;
  try {
    if (!FStopRequested.load()) {
      // The download runs without FLock, so the window can query the status meanwhile.
      const THttpErgebnis antwort = HoleUrlText(FVersionUrl, FHttp, &FSitzung);
      if (!FStopRequested.load()) {
        std::string version;
        if (antwort.Ok && !Trim(antwort.Text).empty()) {
          TIniDatei ini;
          ini.TextLaden(antwort.Text);
          version = Trim(ini.ReadString(FVersionSection, "Version", ""));
        }
        std::lock_guard<std::mutex> lock(FLock);
        FNewVersion.Clear();
        if (version.empty() || !FNewVersion.TrySetData(version) || FCurrentVersion.IstNull() ||
            FNewVersion.IstNull()) {
          FStatus = utError;
        } else {
          const int vergleich = FCurrentVersion.CompareTo(&FNewVersion);
          FStatus = vergleich == 0 ? utNone : (vergleich < 0 ? utUpgrade : utDowngrade);
          erfolgreich = true;
        }
      } else {
        Setzen(utError);
      }
    } else {
      Setzen(utError);
    }
  } catch (...) {
    // Unwinding has already released FLock by now, so Setzen can take it.
    Setzen(utError);
  }
  const double jetzt = Uhr().Jetzt();
  {
    std::lock_guard<std::mutex> lock(FLock);
    FLastCheck = jetzt;
    if (erfolgreich) FLastSuccessfulCheck = jetzt;
  }
  if (erfolgreich) SaveSettings();
  // Called on the checking thread, without FLock, so the callback may use the getters. FChecking
  // is still true, so a WaitFor elsewhere returns only after the callback is done.
  if (FNotify && !FStopRequested.load()) FNotify();
  {
    // Changing the flag under FEndeLock keeps a waiter from missing the signal between its test
    // and its sleep.
    std::lock_guard<std::mutex> lock(FEndeLock);
    FChecking.store(false);
  }
  FEnde.notify_all();
}

void TUpdater::ConfigureNotification(std::function<void()> benachrichtigung) {
  WaitFor();  // never replaced while a check may call it
  FNotify = std::move(benachrichtigung);
}

void TUpdater::WaitFor() {
  {
    std::unique_lock<std::mutex> lock(FEndeLock);
    FEnde.wait(lock, [this] { return !FChecking.load(); });
  }
  // The flag drops shortly before the thread function ends; the join covers that rest.
  if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id()) FThread.join();
}

void TUpdater::Shutdown() {
  // The flag comes first so that a running check can stop early and no new one starts during the
  // wait.
  FStopRequested.store(true);
  WaitFor();
}

TUpdateType TUpdater::Status() const {
  std::lock_guard<std::mutex> lock(FLock);
  return FStatus;
}

TUpdateCheckMode TUpdater::CheckMode() const {
  std::lock_guard<std::mutex> lock(FLock);
  return FCheckMode;
}

void TUpdater::SetCheckMode(TUpdateCheckMode mode) {
  {
    std::lock_guard<std::mutex> lock(FLock);
    // An unchanged mode returns without writing the settings.
    if (FCheckMode == mode) return;
    FCheckMode = mode;
  }
  SaveSettings();
}

double TUpdater::LastCheck() const {
  std::lock_guard<std::mutex> lock(FLock);
  return FLastCheck;
}

double TUpdater::LastSuccessfulCheck() const {
  std::lock_guard<std::mutex> lock(FLock);
  return FLastSuccessfulCheck;
}

TVersion TUpdater::NewVersion() const {
  std::lock_guard<std::mutex> lock(FLock);
  // Returned as a copy, which a later check cannot change.
  return FNewVersion;
}
