// Aktualo: brings the Ordvane installation up to date. The same program ships a second time as
// "Aktualo2": that copy finishes an update that had to replace the updater itself.
#include <wx/wx.h>
#include <wx/snglinst.h>
#include <wx/weakref.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/InstanzKanal.h"
#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/TolkC.h"
#include "updater/InstallierenC.h"
#include "updater/UpdaterStartC.h"
#include "updater/ui/AktualoForm.h"

namespace {

bool IstZweiteKopie() {
  const std::string pfad = ProgrammPfad();
  const std::string name = pfad.substr(pfad.find_last_of("/\\") + 1);
  return NamenGleich(name, ZweiterUpdaterName());
}

class TAktualoApp : public wxApp {
 public:
  bool OnInit() override {
    std::vector<std::string> parameter;
    for (int i = 1; i < argc; ++i) parameter.emplace_back(argv[i].utf8_str());
    const std::string temp = GetTempDirectory();
    const std::string cfg = KonfigPfad(temp, parameter);
    SpracheErmitteln(cfg, parameter);
    const std::string titel = UpdaterTitel(parameter);
    SetAppDisplayName(wxString::FromUTF8(titel));

    if (IstZweiteKopie()) {
      // The second copy replaces the screen-reader library of the installation: it never keeps it loaded.
      FTolk = std::make_unique<TTolkSRD>(&PlattformScreenReaderDriversOhneNvda);
      TolkInstanzSetzen(FTolk.get());
    }

    // One updater per configuration name: a second start only brings the first one to the front.
    // A start without a usable configuration name takes no lock; it ends with its message anyway.
    const std::string ordner = InstanzOrdner();
    if (!cfg.empty() && !ordner.empty()) {
      FPruefer = std::make_unique<wxSingleInstanceChecker>();
      if (FPruefer->Create(wxString::FromUTF8(titel), wxString::FromUTF8(ordner)) && FPruefer->IsAnotherRunning()) {
        InstanzAnfrageSenden(titel, {TInstanzAnfrage::NachVorne, ""});
        FZweiteInstanz = true;
        return true;
      }
    }

    aktualo::TForm1Optionen optionen;
    optionen.Parameter = parameter;
    optionen.UpdaterPfad = ProgrammPfad();
    optionen.TempOrdner = temp;
    // The second copy must be able to take the lock and the channel while this one ends.
    optionen.System.InstanzFreigeben = [this] {
      FServer.Beenden();
      FPruefer.reset();
    };
    auto* form = new aktualo::TForm1(std::move(optionen));
    SetTopWindow(form);
    if (!cfg.empty()) {
      wxWeakRef<aktualo::TForm1> fenster(form);
      std::string fehler;
      FServer.Starten(titel, [fenster](const TInstanzNachricht& n) {
        // Runs on the channel's thread: the window handles the request on its own thread.
        if (!fenster) return;
        if (n.Art == TInstanzAnfrage::NachVorne)
          fenster->CallAfter([fenster] {
            if (fenster) fenster->FokusAnfrage();
          });
        else if (n.Art == TInstanzAnfrage::Schliessen)
          fenster->CallAfter([fenster] {
            if (fenster) fenster->BeendenAnfrage();
          });
      }, fehler);
    }
    if (!HatSchalter(parameter, "/M")) form->Show();
    return true;
  }
  int OnRun() override { return FZweiteInstanz ? 0 : wxApp::OnRun(); }
  int OnExit() override {
    FServer.Beenden();
    FPruefer.reset();
    TolkInstanzSetzen(nullptr);
    FTolk.reset();
    return wxApp::OnExit();
  }

 private:
  std::unique_ptr<wxSingleInstanceChecker> FPruefer;
  std::unique_ptr<TTolkSRD> FTolk;
  TInstanzServer FServer;
  bool FZweiteInstanz = false;
};

}  // namespace

wxIMPLEMENT_APP(TAktualoApp);
