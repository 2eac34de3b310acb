// The update check keeps its connection to the update server from one check to the next.
#include <gtest/gtest.h>

#include "shell/BasisUpdaterC.h"
#include "tests/fakes/HttpsTestServer.h"

namespace {
class UpdatePruefungVerbindung : public THttpsTestServer {};
}  // namespace

TEST_F(UpdatePruefungVerbindung, EveryCheckOfOneCheckerTakesTheSameConnection) {
  TUpdater u("Ordvane", "", ucmEveryStart, Basis("v/1.0.0.4"));
  TVersion v;
  v.SetData("1.0.0.3");
  u.SetCurrentVersion(v);
  u.HttpOptionen().CaDatei = CaDatei();
  for (int pruefung = 0; pruefung < 3; ++pruefung) {
    u.CheckForUpdates();
    u.WaitFor();
    EXPECT_EQ(u.Status(), utUpgrade);
  }
  const std::vector<std::string> verbindungen = Verbindungen("/v/");
  ASSERT_EQ(verbindungen.size(), 3u);
  EXPECT_EQ(verbindungen[1], verbindungen[0]);
  EXPECT_EQ(verbindungen[2], verbindungen[0]);
}
