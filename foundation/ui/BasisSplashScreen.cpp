#include "foundation/ui/BasisSplashScreen.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

TSplashScreenForm::TSplashScreenForm(wxWindow* owner, const std::string& filename, const wxString& titel)
    : TBasisRahmen(owner, titel, 0, wxBORDER_NONE | wxFRAME_NO_TASKBAR), FFilename(filename),
      Timer1(this) {
  Image1 = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
  SetClientSize(FromDIP(wxSize(347, 240)));
  Image1->SetSize(GetClientSize());
  // Shown only with a picture: Windows cannot draw an empty one.
  Image1->Hide();
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
    Timer1.Stop();
    FGeschlossenS = true;
    Hide();
  });
  // The platform may report the window shown once its map arrives after it was hidden; a closed
  // splash stays hidden.
  Bind(wxEVT_SHOW, [this](wxShowEvent& ev) {
    ev.Skip();
    if (ev.IsShown() && FGeschlossenS) CallAfter([this] {
      if (FGeschlossenS) Hide();
    });
  });
}

bool TSplashScreenForm::BildLaden() {
  const wxString pfad = wxString::FromUTF8(FFilename);
  if (FFilename.empty() || !wxFileName::FileExists(pfad)) return false;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
  // A damaged file is no error for the user: the window just does not stay.
  wxLogNull stumm;
  wxImage bild;
  if (!bild.LoadFile(pfad, wxBITMAP_TYPE_JPEG) || !bild.IsOk()) {
    bild = wxImage();
    if (!bild.LoadFile(pfad, wxBITMAP_TYPE_BMP) || !bild.IsOk()) return false;
  }
  const wxBitmap bitmap(bild);
  if (!bitmap.IsOk()) return false;
  Image1->SetBitmap(bitmap);
  SetClientSize(bild.GetWidth(), bild.GetHeight());
  Image1->SetSize(0, 0, bild.GetWidth(), bild.GetHeight());
  Image1->Show();
  CentreOnScreen();
  return true;
}

bool TSplashScreenForm::Show(bool show) {
  if (show && !IsShown()) {
    FGeschlossenS = false;
    FBildGeladenS = BildLaden();
    const bool ergebnis = TBasisRahmen::Show(true);
    if (!FBildGeladenS) Timer1.StartOnce(1);
    return ergebnis;
  }
  return TBasisRahmen::Show(show);
}
