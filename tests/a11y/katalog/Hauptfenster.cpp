// The main window with a tournament and its logo, so that the logo box stands beside the edits.
#include <wx/image.h>
#include <wx/mstream.h>

#include "model/DatenC.h"
#include "shell/ui/Haupt.h"
#include "tests/a11y/FensterKatalog.h"

OV_FENSTER_KATALOG("Hauptfenster") {
  TurnierDaten.Name = "Herbstturnier";
  TurnierDaten.Zeit = "1. bis 3. Oktober";
  TurnierDaten.Veranstalter = "Verein";
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxImage bild(300, 200);
  bild.SetRGB(wxRect(0, 0, 300, 200), 200, 30, 30);
  wxMemoryOutputStream png;
  bild.SaveFile(png, wxBITMAP_TYPE_PNG);
  TBytes daten(png.GetLength());
  png.CopyTo(daten.data(), daten.size());
  TurnierDaten.SetTurnierLogo("logo.png", "png", std::move(daten));
  auto* f = new TForm1(TurnierDaten);
  f->StartEinstellungenLaden("de");
  return f;
}
