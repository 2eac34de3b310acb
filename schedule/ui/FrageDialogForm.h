#pragma once
// The question dialog with a long explanation: the explanation in a read-only memo that has the
// focus (a screen-reader user reads it line by line), and two or three buttons whose captions name
// the action. The buttons' letters work from inside the memo; Enter in the memo presses the kind's
// default button and does nothing for a kind without one; Escape presses the kind's Escape button;
// the close box leaves the initial answer (cancel, false).
#include <wx/button.h>
#include <wx/textctrl.h>

#include <string>

#include "foundation/ui/BasisFenster.h"
#include "schedule/FrageDialogC.h"

class TMemoButtonDialogForm : public TBasisDialog {
 public:
  // A kind outside 0..14 counts as 14. An empty caption becomes the program's name.
  TMemoButtonDialogForm(wxWindow* besitzer, const std::string& titel, const std::string& text, int art);

  wxTextCtrl* FMemo = nullptr;
  wxButton* FButton1 = nullptr;
  wxButton* FButton2 = nullptr;
  wxButton* FButton3 = nullptr;  // the follow-up-rounds question only; not made otherwise

  TMemoButtonDialogArt Art() const { return FLogik.Art(); }
  uint8_t FolgerundenResult() const { return FLogik.Antwort().FolgerundenResult; }
  bool BoolResult() const { return FLogik.Antwort().BoolResult; }
  const TFrageAntwort& Antwort() const { return FLogik.Antwort(); }

 protected:
  void FensterEinrichten() override;

 private:
  std::vector<wxButton*> SichtbareKnoepfe() const;
  std::vector<int> KnopfBreiten() const;
  void Anordnen();
  void Druecken(int knopf);

  TMemoButtonDialogC FLogik;
};

// Plays the kind's beep and asks the question modally over the active window (the main window when
// none is active).
TFrageAntwort MemoButtonDialogFragen(TMemoButtonDialogArt art, const std::string& titel, const std::string& text);
// The real question dialogs as the service of the logic.
IFrageDialoge& WxFrageDialoge();
void WxFrageDialogeInstallieren();
