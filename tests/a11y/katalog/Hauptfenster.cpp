#include "model/DatenC.h"
#include "shell/ui/Haupt.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("Hauptfenster") {
  TurnierDaten.Name = "Herbstturnier";
  TurnierDaten.Zeit = "1. bis 3. Oktober";
  TurnierDaten.Veranstalter = "Verein";
  auto* f = new TForm1(TurnierDaten);
  f->StartEinstellungenLaden("de");
  return f;
}
