// A tournament file across platforms: "neu <file>" saves a tournament made here (names with umlauts,
// halls, teams and players, a logo), "kopie <in> <out>" loads a file and saves it again.
// scripts/windows/smoke.sh runs the Linux and the Windows build of it against each other and
// compares the bytes. On Windows "warten <seconds>" waits for the main window of Ordvane and
// "schliessen" sends it the close request of the single-instance channel.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/DatenC.h"
#ifdef _WIN32
#include <windows.h>

#include "foundation/Plattform.h"
#include "shell/ProgrammStart.h"
#endif

namespace {
int Fehler(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  return 1;
}

void Fuellen(TDaten& d) {
  d.Clear();
  d.Name = "Sommerturnier \xC3\x84rger & S\xC3\xB6hne";
  d.Zeit = "J\xC3\xA4nner 2025";
  d.Veranstalter = "BSV Gr\xC3\xBCnwald";
  d.SetTurnierLogo("logo.png", "png", TBytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0xFF});
  d.Spielplan.PunkteSieg = 3;
  d.Hallen.Add({1, "Halle \xC3\x9C" "berlingen", hvHerren, hfDamen});
  d.Hallen.Add({2, "Halle 2", hvHerren, hfGemeinsam});
  d.Mannschaften.NationS = true;
  d.Mannschaften.Add(TMannschaftRec{3, "AUT", "", "Alpha", true, true, 2, {{1, "\xC3\x89va", "Zorn", "1", ""}}});
  d.Mannschaften.Add(TMannschaftRec{4, "GER", "", "Zeta", false, false, 1, {{2, "Abe", "Alt", "2", "x"}}});
}
}  // namespace

int main(int argc, char** argv) {
  const std::string art = argc > 1 ? argv[1] : "";
  TDaten d;
  if (art == "neu" && argc == 3) {
    Fuellen(d);
    return d.SaveToFile(argv[2]) ? 0 : Fehler("cannot save " + std::string(argv[2]));
  }
  if (art == "kopie" && argc == 4) {
    if (!d.LoadFromFile(argv[2], false)) return Fehler("cannot load " + std::string(argv[2]) + ": " + d.LadeFehlerText());
    return d.SaveToFile(argv[3]) ? 0 : Fehler("cannot save " + std::string(argv[3]));
  }
#ifdef _WIN32
  if (art == "warten" && argc == 3) {
    for (int i = 0; i < std::atoi(argv[2]) * 10; ++i) {
      if (FensterMitTitelende(ProgrammTitel)) return 0;
      Sleep(100);
    }
    return Fehler("no main window");
  }
  if (art == "schliessen") {
    // The request the updater and a later start send to the running instance's main window.
    const auto fenster = reinterpret_cast<HWND>(FensterMitTitelende(ProgrammTitel));
    return fenster && PostMessageW(fenster, WM_USER + 100, 0, 0) ? 0 : Fehler("no main window");
  }
#endif
  return Fehler("usage: ov_turnier_rundreise neu <file> | kopie <in> <out> | warten <seconds> | schliessen");
}
