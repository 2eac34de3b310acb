#include "foundation/ui/WxMeldungen.h"

#include "foundation/ui/MemoMeldung.h"
#include "foundation/ui/TextMemoDlg.h"

namespace {

class TWxMeldungen : public IMeldungen {
 public:
  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe, int hilfeKontext) override {
    return MeldungDlg(text, art, knoepfe, hilfeKontext);
  }
  void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt art) override {
    TextAnzeigenDlg(titel, text, art);
  }
  TFrageErgebnis TextFragen(const std::string& text, TTextFrageKnoepfe knoepfe, const std::string& titel) override {
    return TextFragenDlg(text, knoepfe, titel);
  }
};

}  // namespace

IMeldungen& WxMeldungen() {
  static TWxMeldungen meldungen;
  return meldungen;
}

void WxMeldungenInstallieren() { MeldungenSetzen(&WxMeldungen()); }
