// Shows one window of the program by name so that the accessibility walker can read it, or checks
// it once it stands still and ends with the verdict:
//   ov_fensterkatalog [--groesste-schrift] <Name>            shows the window
//   ov_fensterkatalog --list                                 the names
//   ov_fensterkatalog --passform [--groesste-schrift] <Name>  text that fits, nothing overlaps (exit 0 or 1)
//   ov_fensterkatalog --msaa DATEI <Name>                      what a Windows screen reader reads, as JSON
//   ov_fensterkatalog --passform-probe                         the fit check finds each fault of a test dialog
//   ov_fensterkatalog --tastennamen <Name>                     no text names a key in English (exit 0 or 1);
//                                                              OV_KATALOG_TEXTE=1 lists every text first
// The checks run with a settings folder of their own; --groesste-schrift gives the user's font the
// largest size the font dialog offers.
#include "tests/a11y/FensterKatalog.h"

#include <wx/timer.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "foundation/AktSchriftC.h"
#include "foundation/BackFontDlgC.h"
#include "tests/a11y/KatalogTexte.h"
#include "tests/a11y/MsaaLeser.h"
#include "tests/a11y/Passform.h"
#include "tests/fakes/EnglischeTasten.h"

namespace {

std::map<std::string, TFensterBauer>& Katalog() {
  static std::map<std::string, TFensterBauer> k;
  return k;
}

enum class TModus { Zeigen, Passform, Msaa, Probe, Tastennamen };

// The windows of the program that are on the screen, each control with its place: a window has
// settled when this stays the same for a while.
void Abbild(wxWindow* w, std::string& s) {
  const wxRect r = w->GetScreenRect();
  s += std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + "," +
       std::to_string(r.height) + (w->IsShownOnScreen() ? "+" : "-") + w->GetLabel().utf8_string() + ";";
  for (wxWindow* k : w->GetChildren())
    if (!k->IsTopLevel()) Abbild(k, s);
}

std::vector<wxWindow*> GezeigteFenster() {
  std::vector<wxWindow*> fenster;
  for (wxWindow* w : wxTopLevelWindows)
    if (w->IsShown()) fenster.push_back(w);
  return fenster;
}

class TKatalogApp : public wxApp {
 public:
  bool OnInit() override {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
    std::string name;
    for (std::size_t i = 0; i < args.size(); ++i) {
      if (args[i] == "--list") {
        for (const auto& [n, b] : Katalog()) std::printf("%s\n", n.c_str());
        return false;
      } else if (args[i] == "--passform") {
        FModus = TModus::Passform;
      } else if (args[i] == "--passform-probe") {
        FModus = TModus::Probe;
        name = "PassformProbe";
      } else if (args[i] == "--msaa" && i + 1 < args.size()) {
        FModus = TModus::Msaa;
        FAusgabe = args[++i];
      } else if (args[i] == "--tastennamen") {
        FModus = TModus::Tastennamen;
      } else if (args[i] == "--groesste-schrift") {
        FSchrift = kSchriftgroesseMax;
      } else if (name.empty() && args[i].rfind("--", 0) != 0) {
        name = args[i];
      } else {
        name.clear();
        break;
      }
    }
    if (name.empty()) {
      std::fprintf(stderr,
                   "usage: ov_fensterkatalog <Name> | --list | --passform [--groesste-schrift] <Name> | --msaa DATEI <Name> | "
                   "--tastennamen <Name>\n");
      return false;
    }
    const auto it = Katalog().find(name);
    if (it == Katalog().end() && FModus != TModus::Probe) {
      std::fprintf(stderr, "unknown window: %s\n", name.c_str());
      return false;
    }
    FName = name;
    if (FModus != TModus::Zeigen || FSchrift > 0) EigeneEinstellungen();
    wxWindow* w = FModus == TModus::Probe ? PassformProbeBauen() : it->second();
    if (!w) return false;
    // The check waits from before the window is shown: showing may open a modal dialog at once
    // (the introduction of the main window), whose loop the check then runs in.
    if (FModus != TModus::Zeigen) {
      FUhr.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Warten(); });
      FUhr.Start(50);
    }
    w->Show();
    w->Raise();
    return true;
  }

 private:
  // A settings folder of the check's own, with the user's font in the size asked for: the main
  // window takes its font from the settings file, every other window from the program's font.
  void EigeneEinstellungen() {
    std::random_device zufall;
    FOrdner = std::filesystem::temp_directory_path() / ("ov-katalog-" + std::to_string(zufall()));
    std::filesystem::create_directories(FOrdner / "Ordvane");
    if (FSchrift > 0) {
      AktFont().Groesse = FSchrift;
      std::ofstream ini(FOrdner / "Ordvane" / "Ordvane.ini", std::ios::binary);
      ini << "[Font]\r\nFontSize=" << FSchrift << "\r\n";
    }
    wxSetEnv("APPDATA", wxString(FOrdner.native()));
  }

  void Warten() {
    std::string abbild;
    const auto fenster = GezeigteFenster();
    for (wxWindow* w : fenster) Abbild(w, abbild);
    FRuhig = !fenster.empty() && abbild == FAbbild ? FRuhig + 1 : 0;
    FAbbild = abbild;
    FWartezeit += 50;
    if (FRuhig < 8 && FWartezeit < 20000) return;
    FUhr.Stop();
    int ergebnis = FModus == TModus::Passform      ? PassformMelden(fenster)
                   : FModus == TModus::Probe       ? ProbeMelden(fenster)
                   : FModus == TModus::Tastennamen ? TastennamenMelden(fenster)
                                                   : MsaaMelden(fenster);
    if (FRuhig < 8) {
      std::printf("%s: the window did not settle within 20 s\n", FName.c_str());
      ergebnis = 1;
    }
    std::error_code egal;
    std::filesystem::remove_all(FOrdner, egal);
    std::fflush(stdout);
    std::fflush(stderr);
    // The windows are left to the system: closing them could ask questions. On Windows the process
    // ends at once, without the libraries' detach notifications: under Wine these now and then wait
    // for a lock that a thread of the window system holds, and the check then hangs after its verdict.
#ifdef _WIN32
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(ergebnis));
#endif
    std::_Exit(ergebnis);
  }

  int PassformMelden(const std::vector<wxWindow*>& fenster) {
    std::size_t anzahl = 0;
    for (wxWindow* w : fenster) {
      for (const std::string& b : PassformPruefen(w)) {
        std::printf("%s: %s\n", w->GetLabel().utf8_string().c_str(), b.c_str());
        ++anzahl;
      }
    }
    std::printf("passform %s at %s: %zu finding(s)\n", FName.c_str(),
                FSchrift > 0 ? (std::to_string(FSchrift) + " pt").c_str() : "the default font", anzahl);
    return anzahl == 0 ? 0 : 1;
  }

  // Every fault made on purpose is found, whatever else the check says of the test dialog.
  int ProbeMelden(const std::vector<wxWindow*>& fenster) {
    std::vector<std::string> befunde;
    for (wxWindow* w : fenster)
      for (const std::string& b : PassformPruefen(w)) befunde.push_back(b);
    for (const std::string& b : befunde) std::printf("%s\n", b.c_str());
    int fehlt = 0;
    for (const std::string& erwartet : PassformProbeErwartet()) {
      bool gefunden = false;
      for (const std::string& b : befunde) gefunden = gefunden || b.rfind(erwartet, 0) == 0;
      if (!gefunden) {
        std::printf("not found: %s\n", erwartet.c_str());
        ++fehlt;
      }
    }
    std::printf("passform probe: %d of %zu faults not found\n", fehlt, PassformProbeErwartet().size());
    return fehlt == 0 ? 0 : 1;
  }

  // Every English key name in the texts of the windows, with the text it stands in.
  int TastennamenMelden(const std::vector<wxWindow*>& fenster) {
    int gefunden = 0;
    for (wxWindow* w : fenster) {
      const std::vector<std::string> texte = FensterTexte(w);
      if (std::getenv("OV_KATALOG_TEXTE"))
        for (const std::string& text : texte) std::printf("%s: text \"%s\"\n", FName.c_str(), text.c_str());
      for (const std::string& text : texte)
        for (const std::string& taste : EnglischeTastennamen(text)) {
          std::printf("%s: \"%s\" names the key %s in English\n", FName.c_str(), text.c_str(), taste.c_str());
          ++gefunden;
        }
    }
    std::printf("%s: %d English key names\n", FName.c_str(), gefunden);
    return gefunden == 0 ? 0 : 1;
  }

  int MsaaMelden(const std::vector<wxWindow*>& fenster) {
    std::string json, fehler;
    if (!MsaaLesen(fenster, json, fehler)) {
      std::fprintf(stderr, "%s\n", fehler.c_str());
      return 2;
    }
    std::ofstream aus(FAusgabe, std::ios::binary);
    aus << json;
    return aus ? 0 : 2;
  }

  TModus FModus = TModus::Zeigen;
  std::string FName, FAusgabe, FAbbild;
  int FSchrift = 0, FRuhig = 0, FWartezeit = 0;
  std::filesystem::path FOrdner;
  wxTimer FUhr;
};

}  // namespace

TKatalogEintrag::TKatalogEintrag(const std::string& name, TFensterBauer bauer) {
  Katalog()[name] = std::move(bauer);
}

wxIMPLEMENT_APP(TKatalogApp);
