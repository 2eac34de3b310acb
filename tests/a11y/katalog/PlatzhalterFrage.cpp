// The offer to fill placeholders: explanation and its two buttons, nothing hidden for a screen reader.
#include "schedule/ui/FrageDialogForm.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("PlatzhalterFrage") {
  return new TMemoButtonDialogForm(nullptr, "Platzhalter ausf\xc3\xbcllen",
                                   "Die Platzhalter der n\xc3\xa4" "chsten Runde k\xc3\xb6nnen jetzt automatisch "
                                   "ausgef\xc3\xbcllt werden.\r\n\r\nM\xc3\xb6" "chtest du die Platzhalter jetzt "
                                   "ausf\xc3\xbcllen?",
                                   mdaPlatzhalter);
}
