#include "shell/ui/HauptDialoge.h"

#include "foundation/BackFontDlgC.h"
#include "foundation/Dienste.h"
#include "foundation/SpracheC.h"
#include "foundation/TolkC.h"
#include "foundation/ui/BasisBackFontDlg.h"
#include "foundation/ui/HilfeHaken.h"

// Windows that do not exist yet report so; each is replaced by the real window when it is built.
namespace {
void NochNichtVorhanden() {
  Meldung(SprachText("Messages", "WindowNotAvailable", "Dieses Fenster ist in dieser Version noch nicht verfügbar."),
          TMeldungArt::Information, TMeldungKnoepfe::Ok);
}
}  // namespace

void SpielplanFensterZeigen(wxWindow*, TDaten&, int, const std::function<void()>&) { NochNichtVorhanden(); }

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

