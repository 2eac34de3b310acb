// The long-text question with Yes, No and Cancel.
#include "foundation/ui/TextMemoDlg.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("TextFragenDialog") {
  return new TTextMemoQuestionForm(nullptr, "Das Turnier wurde ge\xc3\xa4ndert.\r\nSollen die \xc3\x84nderungen gespeichert werden?",
                                   TTextFrageKnoepfe::JaNeinAbbrechen);
}
