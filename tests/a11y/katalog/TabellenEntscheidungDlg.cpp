// The table decision dialog with two open pairs, a team's name with an ampersand.
#include "evaluation/ui/TabellenEntscheidungDlg.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("TabellenEntscheidungDlg") {
  static TSpielplan plan;
  std::vector<TEntscheidungsPaar> paare{{1, 2, "Adler", "Biber & Co", true, 0}, {1, 3, "Adler", "Falken", true, 0}};
  return new TTabellenEntscheidungDlg(nullptr, plan, false, true, paare, -1);
}
