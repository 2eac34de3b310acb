#include "shell/ui/OrdvaneStart.h"

#include <wx/app.h>

#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/ui/WxMeldungen.h"
#include "foundation/Dienste.h"
#include "foundation/ui/BasisSplashScreen.h"
#include "schedule/ui/FrageDialogForm.h"
#include "shell/Pfade.h"
#include "shell/HilfeC.h"
#include "shell/ProgrammStart.h"
#include "shell/ui/HilfeFenster.h"
#include "shell/ui/Haupt.h"

namespace {
std::string gInstanzName;
std::string gStartbild;
std::string gInstallationsOrdner;
}

void TOrdvaneStart::InstanzNameSetzen(const std::string& name) { gInstanzName = name; }
std::string TOrdvaneStart::InstanzName() { return gInstanzName.empty() ? std::string(ProgrammTitel) : gInstanzName; }
void TOrdvaneStart::StartbildSetzen(const std::string& pfad) { gStartbild = pfad; }
std::string TOrdvaneStart::Startbild() {
  return gStartbild.empty() ? ProgrammOrdner() + OhneErweiterung(DateinamenTeil(ProgrammPfad())) + ".ss" : gStartbild;
}

void TOrdvaneStart::InstallationsOrdnerSetzen(const std::string& ordner) { gInstallationsOrdner = ordner; }
std::string TOrdvaneStart::InstallationsOrdner() {
  return gInstallationsOrdner.empty() ? ProgrammOrdner() : gInstallationsOrdner;
}

TOrdvaneStart::TOrdvaneStart() = default;

TOrdvaneStart::~TOrdvaneStart() {
  FServer.Beenden();
  if (FHilfeGestartet) HilfeEnde();
}

bool TOrdvaneStart::Starten(const std::vector<std::string>& parameter, TDaten& turnier) {
  const std::string name = InstanzName();
  const std::string ordner = InstanzOrdner();
  FPruefer = std::make_unique<wxSingleInstanceChecker>();
  if (!ordner.empty() && FPruefer->Create(wxString::FromUTF8(name), wxString::FromUTF8(ordner)) &&
      FPruefer->IsAnotherRunning()) {
    // A later start: hand the file over (as a full path, the running instance has another current
    // folder) or just bring the running instance to the front, and end.
    const std::string datei = DateiParameter(parameter);
    TInstanzNachricht n;
    if (datei.empty()) {
      n.Art = TInstanzAnfrage::NachVorne;
    } else {
      n.Art = TInstanzAnfrage::Oeffnen;
      n.Text = PfadErweitern(datei);
    }
    InstanzAnfrageSenden(name, n);
    return false;
  }

  std::string code = StartSprache(parameter);
  if (!SpracheLaden(code)) {
    code = "de";
    SpracheLaden(code);
  }
  // Every message, from here on, goes through the program's own message dialog.
  WxMeldungenInstallieren();
  // Never run from half-updated files: an update a crash interrupted is finished or taken back first.
  std::string meldung;
  if (!UnterbrocheneAktualisierungBeenden(InstallationsOrdner(), meldung)) {
    Meldung(meldung, TMeldungArt::Fehler);
    return false;
  }
  // The help pages are rebuilt from their sources at every start; a failure only warns, the
  // existing pages stay in use.
  HilfeStart();
  FHilfeGestartet = true;
  std::string warnung;
  if (!HilfeErzeugen(warnung)) Meldung(warnung, TMeldungArt::Warnung);
  WxFrageDialogeInstallieren();

  FForm = new TForm1(turnier, parameter);
  if (wxTheApp) wxTheApp->SetTopWindow(FForm);
  FForm->StartEinstellungenLaden(code);

  std::string fehler;
  wxWeakRef<TForm1> form(FForm);
  FServer.Starten(name, [form](const TInstanzNachricht& n) {
    // Runs on the channel's thread: the window handles the request on its own thread.
    if (form) form->CallAfter([form, n] { if (form) form->AnfrageBearbeiten(n); });
  }, fehler);
  // Splash: the start picture, shown for at least 3000 ms.
  const std::string bild = Startbild();
  if (SplashEinstellung() && DateiExistiert(bild)) {
    auto* splash = new TSplashScreenForm(nullptr, bild, wxString::FromUTF8(ProgrammTitel));
    splash->Show();
    if (splash->BildGeladenS()) {
      splash->Update();
      splash->Raise();
      FForm->StartSplashScreen(Uhr().TickMs(), 3000, splash);
      if (wxTheApp) wxTheApp->Yield(true);
    } else {
      // A picture that cannot be loaded shows nothing, so the start does not wait for it.
      splash->Destroy();
    }
  }
  FForm->Show();
  return true;
}
