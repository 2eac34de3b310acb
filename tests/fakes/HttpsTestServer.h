#pragma once
// A local HTTPS server for the tests (tests/daten/https_testserver.py) with a certificate authority
// made for the test run: "ca.pem" signed the server's certificate for the name localhost (and for
// no address), "fremd.pem" is an authority nobody used. Below /baum/ it serves a tree of files that the tests write, with scripted
// answers per path, and it logs every request.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/fakes/TempOrdner.h"

class THttpsTestServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  // "https://localhost:<port>/" + pfad + "/".
  static std::string Basis(const std::string& pfad) { return "https://localhost:" + Port + "/" + pfad + "/"; }
  // The same server by its address, which its certificate does not name.
  static std::string FremderName(const std::string& pfad) { return "https://127.0.0.1:" + Port + "/" + pfad + "/"; }
  static std::string CaDatei(const std::string& name = "ca.pem") { return (Tmp->Pfad() / name).string(); }
  // Writes a file of the tree, served as /baum/<relativ>; returns its path on disk.
  static std::string BaumSchreiben(const std::string& relativ, const std::string& inhalt);
  // The answers to the coming requests of /baum/<relativ>, one step each (see the server script).
  static void Skript(const std::string& relativ, const std::vector<std::string>& schritte);
  // The raw paths of the requests so far that start with praefix, in order.
  static std::vector<std::string> Anfragen(const std::string& praefix);
  // The user agents of those requests.
  static std::vector<std::string> UserAgents(const std::string& praefix);
  // The connection each of those requests came on (equal texts: the same connection).
  static std::vector<std::string> Verbindungen(const std::string& praefix);

  // Wine's WinHTTP does not refuse a certificate that names another host than an address asked for:
  // it sends the request and fails only afterwards with a channel error. The checks of that name skip there.
  static bool NamensPruefungFehlt();

  static inline TTempOrdner* Tmp = nullptr;
  static inline pid_t Pid = -1;
  static inline std::string Port;
};
