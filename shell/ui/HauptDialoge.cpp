#include "shell/ui/HauptDialoge.h"

#include "foundation/BackFontDlgC.h"
#include "foundation/Dienste.h"
#include "foundation/SpracheC.h"
#include "foundation/TolkC.h"
#include "foundation/ui/BasisBackFontDlg.h"
#include "foundation/ui/HilfeHaken.h"
#include "model/DatenC.h"
#include "setup/ui/NeuForm.h"

// Windows that do not exist yet report so; each is replaced by the real window when it is built.
namespace {
void NochNichtVorhanden() {
  Meldung(SprachText("Messages", "WindowNotAvailable", "Dieses Fenster ist in dieser Version noch nicht verfügbar."),
          TMeldungArt::Information, TMeldungKnoepfe::Ok);
}
}  // namespace

bool TurnierInfoBearbeiten(wxWindow* besitzer, bool neuS, TDaten& turnier) {
  TNeuForm dlg(besitzer);
  if (!neuS) {
    dlg.TexteSetzen(turnier.Name, turnier.Zeit, turnier.Veranstalter);
    if (turnier.TurnierLogoVorhanden())
      dlg.SetTurnierLogo(turnier.TurnierLogoDateiname, turnier.TurnierLogoFormat, turnier.TurnierLogoDaten);
  }
  if (dlg.ShowModal() != wxID_OK) return false;
  turnier.Name = dlg.Name();
  turnier.Zeit = dlg.Zeitraum();
  turnier.Veranstalter = dlg.Veranstalter();
  if (dlg.TurnierLogoDaten().empty())
    turnier.ClearTurnierLogo();
  else
    turnier.SetTurnierLogo(dlg.TurnierLogoDateiname(), dlg.TurnierLogoFormat(), dlg.TurnierLogoDaten());
  turnier.SpeichernS = true;
  return true;
}

bool HallenBearbeiten(wxWindow*, TDaten&) {
  NochNichtVorhanden();
  return false;
}

bool MannschaftenBearbeiten(wxWindow*, TDaten&) {
  NochNichtVorhanden();
  return false;
}

void SpielplanFensterZeigen(wxWindow*, TDaten&, int) { NochNichtVorhanden(); }

bool SchriftDialogZeigen(wxWindow* besitzer, TSchrift& schrift, uint32_t& hintergrund) {
  TBackFontDlgTexts texte;
  BackFontDlgTexteLaden(texte);
  TBackFontDlg dlg(besitzer, hintergrund, schrift, texte, TolkInstanz());
  HilfeShortcutSetzen(&dlg, 19);
  if (dlg.ShowModal() != wxID_OK) return false;
  dlg.GetNewFont(schrift);
  hintergrund = dlg.NewBackColor();
  return true;
}

bool EinleitungZeigen(wxWindow*, bool&) { return false; }
