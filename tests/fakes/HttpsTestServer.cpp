#include "tests/fakes/HttpsTestServer.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {
// The authorities sign with RSA keys. Wine checks an ECDSA signature wrongly when one of its two
// numbers happens to be a byte shorter than the key (about one certificate in sixty): every
// request against that run's server would fail although its certificate is in order. The server's
// own key signs only in the handshake, which the TLS library checks itself; it stays an EC key,
// quick to make.
const std::string kAutoritaet = " -newkey rsa:2048 -nodes";
const std::string kServerSchluessel = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
}  // namespace

#ifdef _WIN32
// Under Wine the server and openssl are the Linux programs, started through Wine's own way of
// running a Unix program; the folders are handed over as Unix paths.
namespace {
std::string UnixPfad(const fs::path& p) {
  using TWandler = char*(CDECL*)(const wchar_t*);
  auto wandler = reinterpret_cast<TWandler>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (!wandler) return {};
  char* unix = wandler(p.wstring().c_str());
  if (!unix) return {};
  std::string r = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return r;
}

// Runs a shell command line as a Unix program; true when it could be started.
bool UnixShell(const std::string& befehl) {
  std::wstring zeile = L"Z:\\bin\\sh -c \"";
  for (char c : befehl) {
    if (c == '"') zeile += L'\\';  // the commands hold no backslash
    zeile += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  zeile += L'"';
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(L"Z:\\bin\\sh", zeile.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
    return false;
  if (pi.hThread) CloseHandle(pi.hThread);
  if (pi.hProcess) CloseHandle(pi.hProcess);
  return true;
}

bool WartenAuf(const fs::path& datei) {
  for (int i = 0; i < 400 && !fs::exists(datei); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return fs::exists(datei);
}
}  // namespace

void THttpsTestServer::SetUpTestSuite() {
  Tmp = new TTempOrdner;
  const std::string d = UnixPfad(Tmp->Pfad());
  if (d.empty()) GTEST_SKIP() << "the HTTPS test server is a Linux program; it runs only under Wine";
  const std::string befehle =
      "cd '" + d + "' && echo 'subjectAltName=DNS:localhost' > ext && "
      "openssl req -x509" + kAutoritaet + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Testzertifizierung " + Tmp->Pfad().filename().string() + "' && "
      "openssl req -x509" + kAutoritaet + " -keyout fremd.key -out fremd.pem -days 2 -subj '/CN=Fremd' && "
      "openssl req" + kServerSchluessel + " -keyout srv.key -out srv.csr -subj '/CN=localhost' && "
      "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 -extfile ext";
  // Each file waited for is written beside its place and renamed into it, so it is whole once it is there.
  ASSERT_TRUE(UnixShell("(" + befehle + ") >/dev/null 2>&1; echo $? > '" + d + "/zertifikate.tmp' && mv '" + d +
                        "/zertifikate.tmp' '" + d + "/zertifikate'"));
  ASSERT_TRUE(WartenAuf(Tmp->Pfad() / "zertifikate"));
  ASSERT_EQ(TTempOrdner::Lesen(Tmp->Datei("zertifikate")), "0\n");
  fs::create_directories(Tmp->Pfad() / "baum");
  const std::string skript = UnixPfad(fs::path(std::getenv("OV_TESTDATEN")) / "https_testserver.py");
  ASSERT_TRUE(UnixShell("exec /usr/bin/python3 '" + skript + "' '" + d + "/srv.pem' '" + d + "/srv.key' '" + d +
                        "/port' '" + d + "/baum' '" + d + "/anfragen.log' </dev/null >/dev/null 2>&1 & echo $! > '" +
                        d + "/pid'"));
  ASSERT_TRUE(WartenAuf(Tmp->Pfad() / "port"));
  Port = TTempOrdner::Lesen(Tmp->Datei("port"));
  ASSERT_FALSE(Port.empty());
}

void THttpsTestServer::TearDownTestSuite() {
  if (Tmp && fs::exists(Tmp->Pfad() / "pid")) {
    const std::string d = UnixPfad(Tmp->Pfad());
    UnixShell("kill -9 $(cat '" + d + "/pid'); echo > '" + d + "/beendet'");
    WartenAuf(Tmp->Pfad() / "beendet");
  }
  delete Tmp;
  Tmp = nullptr;
}
#else
void THttpsTestServer::SetUpTestSuite() {
  Tmp = new TTempOrdner;
  const std::string d = Tmp->Pfad().string();
  const std::string befehle =
      "cd '" + d + "' && printf 'subjectAltName=DNS:localhost\\n' > ext && "
      "openssl req -x509" + kAutoritaet + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Testzertifizierung " + Tmp->Pfad().filename().string() + "' && "
      "openssl req -x509" + kAutoritaet + " -keyout fremd.key -out fremd.pem -days 2 -subj '/CN=Fremd' && "
      "openssl req" + kServerSchluessel + " -keyout srv.key -out srv.csr -subj '/CN=localhost' && "
      "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 -extfile ext";
  ASSERT_EQ(std::system(("(" + befehle + ") >/dev/null 2>&1").c_str()), 0);
  fs::create_directories(Tmp->Pfad() / "baum");
  const std::string skript = std::string(std::getenv("OV_TESTDATEN")) + "/https_testserver.py";
  Pid = fork();
  if (Pid == 0) {
    execl("/usr/bin/python3", "python3", skript.c_str(), (d + "/srv.pem").c_str(), (d + "/srv.key").c_str(),
          (d + "/port").c_str(), (d + "/baum").c_str(), (d + "/anfragen.log").c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  for (int i = 0; i < 200 && !fs::exists(d + "/port"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  Port = TTempOrdner::Lesen(d + "/port");
  ASSERT_FALSE(Port.empty());
}

void THttpsTestServer::TearDownTestSuite() {
  if (Pid > 0) {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
    Pid = -1;
  }
  delete Tmp;
  Tmp = nullptr;
}

#endif

bool THttpsTestServer::NamensPruefungFehlt() {
#ifdef _WIN32
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
  return false;
#endif
}

std::string THttpsTestServer::BaumSchreiben(const std::string& relativ, const std::string& inhalt) {
  return Tmp->Schreiben("baum/" + relativ, inhalt);
}

void THttpsTestServer::Skript(const std::string& relativ, const std::vector<std::string>& schritte) {
  std::string text;
  for (const auto& s : schritte) text += s + "\n";
  Tmp->Schreiben("baum/" + relativ + ".skript", text);
}

namespace {
struct TAnfrage {
  std::string Pfad, Agent, Verbindung;
};

std::vector<TAnfrage> Protokoll(const std::string& datei, const std::string& praefix) {
  std::vector<TAnfrage> r;
  std::istringstream ein(TTempOrdner::Lesen(datei));
  std::string zeile;
  while (std::getline(ein, zeile)) {
    const auto tab = zeile.find('\t');
    const auto tab2 = tab == std::string::npos ? std::string::npos : zeile.find('\t', tab + 1);
    TAnfrage a;
    a.Pfad = zeile.substr(0, tab);
    if (tab != std::string::npos) a.Agent = zeile.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
    if (tab2 != std::string::npos) a.Verbindung = zeile.substr(tab2 + 1);
    if (a.Pfad.compare(0, praefix.size(), praefix) == 0) r.push_back(a);
  }
  return r;
}
}  // namespace

std::vector<std::string> THttpsTestServer::Anfragen(const std::string& praefix) {
  std::vector<std::string> r;
  for (const auto& a : Protokoll(Tmp->Datei("anfragen.log"), praefix)) r.push_back(a.Pfad);
  return r;
}

std::vector<std::string> THttpsTestServer::UserAgents(const std::string& praefix) {
  std::vector<std::string> r;
  for (const auto& a : Protokoll(Tmp->Datei("anfragen.log"), praefix)) r.push_back(a.Agent);
  return r;
}

std::vector<std::string> THttpsTestServer::Verbindungen(const std::string& praefix) {
  std::vector<std::string> r;
  for (const auto& a : Protokoll(Tmp->Datei("anfragen.log"), praefix)) r.push_back(a.Verbindung);
  return r;
}
