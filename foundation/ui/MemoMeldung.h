#pragma once
// The message dialog: the message in a read-only memo that has the focus, so a screen-reader user
// can read it line by line, select and copy it, and still answer with Enter, Escape or a button's
// letter. It takes the given font and background, is as large as its owner allows and stays
// inside the owner's visible area. The updater uses the same dialog with its own captions, a
// rich-text memo, high contrast and a link to the homepage.
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/DialogLayoutC.h"
#include "foundation/Dienste.h"
#include "foundation/Schrift.h"
#include "foundation/ui/BasisFenster.h"

struct TMemoMeldungTexte {
  std::string OkCaption, YesCaption, NoCaption, CancelCaption, CopyCaption, SelectAllCaption;
};
// The captions from the language file ("Common" and "TextPopup").
TMemoMeldungTexte MeldungTexte();

// What only the updater's dialog does.
struct TMemoMeldungVariante {
  bool AktualoS = false;  // rich-text memo, high contrast, homepage link
  bool EnglischS = false;  // its own texts in English instead of German
  std::string Homepage;    // the address marked as link (empty: none)
};

class TMemoMeldungForm : public TBasisDialog {
 public:
  // knoepfe: TMeldungKnopf flags; the set must be valid (MeldungKnopfSatzGueltig).
  TMemoMeldungForm(wxWindow* besitzer, const wxString& titel, const std::string& text, unsigned knoepfe,
                   const TMemoMeldungTexte& texte, const TSchrift* schrift, uint32_t hintergrund, int hilfeKontext,
                   const TMemoMeldungVariante& variante = {});

  wxTextCtrl* FMemo = nullptr;
  std::vector<wxButton*> FSchalter;  // in creation order: Yes, No, OK, Cancel
  wxButton* FStandard = nullptr;
  int FAbbruchWert = 1;
  int FHomepageStart = -1;
  // The memo's context menu as it would open now (Copy, Select all).
  std::unique_ptr<wxMenu> KontextMenue();
  static constexpr int kIdKopieren = wxID_HIGHEST + 3201, kIdAllesMarkieren = wxID_HIGHEST + 3202;

 protected:
  void FensterEinrichten() override;
  void SchriftartZuweisen() override;
  void SchalterEinrichten() override;

 private:
  void Anordnen();
  void ImBereichHalten();
  bool AufLink(long position) const;
  void LinkOeffnen();

  wxWindow* FAufrufer;
  wxScrolledWindow* FInhalt = nullptr;
  TMemoMeldungTexte FTexte;
  TMemoMeldungVariante FVariante;
  TSchrift FSchrift;
  bool FSchriftS = false;
  uint32_t FHintergrund;
  TRechteck FReferenz;
  bool FStartbereit = false;
  bool FOrdnetAn = false;
  bool FLinkMouseDown = false;
  wxPoint FMouseDownPos;
};

// Shows the message dialog modally and returns 1 (OK), 6 (Yes) or 7 (No), or the result of Escape
// and closing (Cancel 2 when the set has Cancel, else No, else OK). art 0..3 chooses the beep
// (warning, error, information, question); any other value none. The owner is the given window,
// else the active one, else the main window; a minimised owner is restored first. An unsupported
// button set throws std::invalid_argument before anything is shown.
int MemoMeldungAnzeigen(wxWindow* besitzer, const std::string& titel, const std::string& text, int art,
                        unsigned knoepfe, const TMemoMeldungTexte& texte, const TSchrift& schrift,
                        uint32_t hintergrund, int hilfeKontext, const TMemoMeldungVariante& variante = {});
// The program's message: title and captions from the language file, AktFont and AktBackColor.
TModalErgebnis MeldungDlg(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe, int hilfeKontext);
