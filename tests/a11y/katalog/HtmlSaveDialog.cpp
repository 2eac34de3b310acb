// The dialog after an HTML document was saved.
#include "evaluation/ui/HtmlSaveDlg.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("HtmlSaveDialog") {
  return new THtmlSaveDialogForm(nullptr, "/home/nutzer/Dokumente/torschuetzenliste_herren.html");
}
