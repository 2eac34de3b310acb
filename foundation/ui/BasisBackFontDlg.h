#pragma once
// The font and colour dialog: font name, size, bold, font colour and background colour with a live
// preview. Each field is spoken through the screen reader as it gets the focus. The main window
// opens it from its settings and takes over GetNewFont and NewBackColor on OK.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <string>
#include <vector>

#include "foundation/BackFontDlgC.h"
#include "foundation/TolkC.h"
#include "foundation/ui/BasisFenster.h"
#include "foundation/ui/ReportListe.h"

class TBackFontDlg : public TBasisDialog {
 public:
  // texts: empty fields take their German default; tolk may be null (then nothing is spoken).
  TBackFontDlg(wxWindow* owner, uint32_t aAktBackColor, const TSchrift& aAktFont, const TBackFontDlgTexts& aTexts,
               TTolkSRD* aTolk);
  TBackFontDlg(wxWindow* owner, uint32_t aAktBackColor, const TSchrift& aAktFont, TTolkSRD* aTolk);

  // The passed-in font with the chosen face (kept when no row is selected), size, bold or no style,
  // and the chosen font colour (entry 0 when none is selected).
  void GetNewFont(TSchrift& aFont) const;
  // The chosen background colour (entry 0 when none is selected).
  uint32_t NewBackColor() const;

  TReportListe* LvFonts;
  wxStaticText* LeSizeLabel;
  wxTextCtrl* LeSize;
  wxSpinButton* UpDown1;
  wxCheckBox* CbBold;
  wxChoice* CoBoColors;
  wxChoice* CoBoBackColors;
  wxTextCtrl* EditTest;
  wxButton* Btn1OK;
  wxButton* Btn2Cancel;

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;
  void SchriftartZuweisen() override;

 private:
  void SchriftenFuellen();
  void Anzeigen();
  void VorschauAktualisieren();
  void GroesseVerlassen();
  void OkGeklickt();
  void Ansagen(const std::string& text);
  // The font's face name of a row: from the row's data, never from its shown text.
  std::string SchriftName(int zeile) const;

  uint32_t FAktBackColor;
  TSchrift FAktFont;
  TBackFontDlgTexts FTexts;
  TColors FColors;
  TTolkSRD* FTolk;
  std::vector<std::string> FSchriften;
  int FMaxLvFontsWidth = 0;
  const int FRand = 10;
  wxTimer TimerTolk;
  bool FAngezeigtS = false;
};
