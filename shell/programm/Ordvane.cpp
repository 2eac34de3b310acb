// Ordvane: the tournament manager.
#include <wx/wx.h>

#include <memory>

#include "model/DatenC.h"
#include "shell/ProgrammStart.h"
#include "shell/ui/OrdvaneStart.h"

namespace {

class TOrdvaneApp : public wxApp {
 public:
  bool OnInit() override {
    SetAppName("Ordvane");
    SetAppDisplayName(wxString::FromUTF8(ProgrammTitel));
    FStart = std::make_unique<TOrdvaneStart>();
    FZweiteInstanz = !FStart->Starten(ParameterAusArgv(argc, argv), TurnierDaten);
    return true;
  }
  int OnRun() override {
    // A later start has handed its file over; it ends without a window.
    if (FZweiteInstanz) return 0;
    return wxApp::OnRun();
  }
  int OnExit() override {
    FStart.reset();
    return wxApp::OnExit();
  }

 private:
  std::unique_ptr<TOrdvaneStart> FStart;
  bool FZweiteInstanz = false;
};

}  // namespace

wxIMPLEMENT_APP(TOrdvaneApp);
