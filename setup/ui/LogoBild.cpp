/*
 * Decodes stored logo bytes into a wxImage through the matching wx handler, and scales pixel sizes
 * to the resolution of a window or, failing that, of the screen.
 */
#include "setup/ui/LogoBild.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"

namespace {

// Asking first matters because wxImage keeps each added handler, so an unconditional call would
// create another one for every logo shown.
template <class THandler>
void HandlerSicherstellen(wxBitmapType typ) {
  if (!wxImage::FindHandler(typ)) wxImage::AddHandler(new THandler);
}

}  // namespace

void TurnierLogoAnzeigen(wxImage& bild, const std::string& format, const TBytes& daten) {
  bild.Destroy();
  if (daten.empty() || !LogoFormatUnterstuetzt(format)) return;
  LogoDekodierbarPruefen(format, daten);
  const std::string f = AsciiKlein(format);
  wxBitmapType typ = wxBITMAP_TYPE_PNG;
  if (f == "png") {
    HandlerSicherstellen<wxPNGHandler>(typ);
  } else if (f == "bmp") {
    typ = wxBITMAP_TYPE_BMP;
    HandlerSicherstellen<wxBMPHandler>(typ);
  } else {
    typ = wxBITMAP_TYPE_JPEG;
    HandlerSicherstellen<wxJPEGHandler>(typ);
  }
  wxMemoryInputStream strom(daten.data(), daten.size());
  wxImage neu;
  bool ok;
  {
    wxLogNull keineDialoge;  // the caller reports the failure
    ok = neu.LoadFile(strom, typ) && neu.IsOk();
  }
  if (!ok) throw ETurnierLogo(SprachText("TournamentInfo", "ReadError", "Das Turnierlogo konnte nicht gelesen werden."));
  // Assigned only after a complete decode, so a throw above leaves the picture empty.
  bild = neu;
}

int DpiSkalieren(const wxWindow* fenster, int wert) {
  int dpi = 0;
  if (fenster && fenster->GetHandle()) dpi = fenster->GetDPI().x;
  // Also covers a window without a native handle yet.
  if (dpi <= 0) dpi = wxGetDisplayPPI().x;
  return DpiSkalieren(dpi, wert);
}
