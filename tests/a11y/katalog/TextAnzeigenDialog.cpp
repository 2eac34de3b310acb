// The long-text dialog with its Close button.
#include "foundation/ui/TextMemoDlg.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("TextAnzeigenDialog") {
  return new TTextMemoDialogForm(nullptr, "Spielplanbericht",
                                 "Herren: 12 Spiele, 3 offen.\r\nDamen: 6 Spiele, alle gespielt.\r\n");
}
