// The updater program's start: one updater per configuration name. A second start with the same
// name only asks the running one to come to the front and ends without a window of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/InstanzKanal.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/Kindprozess.h"

using namespace fenstertest;
namespace fs = std::filesystem;


TEST(AktualoStart, ZweiterStartMitGleichemNamenHoltNurDenErsten) {
  TTempOrdner laufzeit;
  fs::permissions(laufzeit.Pfad(), fs::perms::owner_all, fs::perm_options::replace);
  const char* vorher = std::getenv("XDG_RUNTIME_DIR");
  const std::string alt = vorher ? vorher : "";
  setenv("XDG_RUNTIME_DIR", laufzeit.Pfad().c_str(), 1);

  const std::string titel = "Turnier - Aktualo V1.52";
  const std::string aktualo = ProgrammDesBuilds("Aktualo");
  TKindprozess erster(aktualo, {"Turnier.cfg", "/l:de"});
  // The first updater listens for its name once it runs.
  EXPECT_TRUE(WartenBis([&] { return InstanzAnfrageSenden(titel, {TInstanzAnfrage::NachVorne, ""}, 500); }, 15000));

  int code = -1;
  TKindprozess zweiter(aktualo, {"Turnier.cfg", "/l:en"});
  EXPECT_TRUE(zweiter.Beendet(code, 15000));
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(erster.Laeuft());

  // Another configuration name is another updater.
  TKindprozess anderer(aktualo, {"Anderes.cfg"});
  EXPECT_TRUE(WartenBis([&] { return InstanzAnfrageSenden("Anderes - Aktualo V1.52", {TInstanzAnfrage::NachVorne, ""}, 500); },
                        15000));
  EXPECT_TRUE(anderer.Laeuft());

  anderer.Beenden();
  erster.Beenden();
  if (vorher) setenv("XDG_RUNTIME_DIR", alt.c_str(), 1);
  else unsetenv("XDG_RUNTIME_DIR");
}
