#include "foundation/AktSchriftC.h"
#include "foundation/ui/BasisBackFontDlg.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("BackFontDlg") {
  // The user's font as the program starts with it (or at the size the check asks for).
  TSchrift schrift = AktFont();
  schrift.Farbe = RgbZuFarbe({0, 0, 0});
  return new TBackFontDlg(nullptr, RgbZuFarbe({255, 255, 255}), schrift, nullptr);
}
