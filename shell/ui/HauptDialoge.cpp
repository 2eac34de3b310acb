#include "shell/ui/HauptDialoge.h"

#include "foundation/Dienste.h"
#include "foundation/SpracheC.h"
#include "model/DatenC.h"

// Windows that do not exist yet report so; each is replaced by the real window when it is built.
namespace {
void NochNichtVorhanden() {
  Meldung(SprachText("Messages", "WindowNotAvailable", "Dieses Fenster ist in dieser Version noch nicht verfügbar."),
          TMeldungArt::Information, TMeldungKnoepfe::Ok);
}
}  // namespace

bool TurnierInfoBearbeiten(wxWindow*, bool, TDaten&) {
  NochNichtVorhanden();
  return false;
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

bool SchriftDialogZeigen(wxWindow*, TSchrift&, uint32_t&) {
  NochNichtVorhanden();
  return false;
}

bool EinleitungZeigen(wxWindow*, bool&) { return false; }
