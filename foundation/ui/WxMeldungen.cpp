#include "foundation/ui/WxMeldungen.h"

#include <wx/msgdlg.h>
#include <wx/app.h>

#include "foundation/SpracheC.h"

namespace {

wxString Titel(TMeldungArt art) {
  switch (art) {
    case TMeldungArt::Warnung: return wxString::FromUTF8(SprachText("Common", "WarningTitle", "Warnung"));
    case TMeldungArt::Fehler: return wxString::FromUTF8(SprachText("Common", "ErrorTitle", "Fehler"));
    case TMeldungArt::Information: return wxString::FromUTF8(SprachText("Common", "InformationTitle", "Information"));
    case TMeldungArt::Frage: return wxString::FromUTF8(SprachText("Common", "QuestionTitle", "Bestätigung"));
  }
  return "Ordvane";
}

wxWindow* Besitzer() {
  wxWindow* w = wxGetActiveWindow();
  if (!w && wxTheApp) w = wxTheApp->GetTopWindow();
  return w;
}

class TWxMeldungen : public IMeldungen {
 public:
  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe, int) override {
    long stil = knoepfe == TMeldungKnoepfe::Ok ? wxOK : knoepfe == TMeldungKnoepfe::JaNein ? wxYES_NO : wxYES_NO | wxCANCEL;
    wxMessageDialog dlg(Besitzer(), wxString::FromUTF8(text), Titel(art), stil);
    switch (dlg.ShowModal()) {
      case wxID_YES: return TModalErgebnis::Ja;
      case wxID_NO: return TModalErgebnis::Nein;
      case wxID_OK: return TModalErgebnis::Ok;
      default: return knoepfe == TMeldungKnoepfe::JaNein ? TModalErgebnis::Nein
                      : knoepfe == TMeldungKnoepfe::Ok   ? TModalErgebnis::Ok
                                                         : TModalErgebnis::Abbrechen;
    }
  }
  void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt) override {
    wxMessageDialog dlg(Besitzer(), wxString::FromUTF8(text), wxString::FromUTF8(titel), wxOK);
    dlg.ShowModal();
  }
  TFrageErgebnis TextFragen(const std::string& text, TTextFrageKnoepfe knoepfe, const std::string& titel) override {
    const long stil = knoepfe == TTextFrageKnoepfe::JaNein ? wxYES_NO : wxYES_NO | wxCANCEL;
    wxMessageDialog dlg(Besitzer(), wxString::FromUTF8(text),
                        titel.empty() ? Titel(TMeldungArt::Frage) : wxString::FromUTF8(titel), stil);
    switch (dlg.ShowModal()) {
      case wxID_YES: return TFrageErgebnis::Ja;
      case wxID_NO: return TFrageErgebnis::Nein;
      default: return TFrageErgebnis::Abbrechen;
    }
  }
};

}  // namespace

IMeldungen& WxMeldungen() {
  static TWxMeldungen meldungen;
  return meldungen;
}

void WxMeldungenInstallieren() { MeldungenSetzen(&WxMeldungen()); }
