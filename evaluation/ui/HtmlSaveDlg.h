#pragma once
// The dialog after a document was saved: the message with the file name in a read-only text, and
// "Datei öffnen" (the browser, from which it is printed), "Ordner anzeigen" and "Schließen".
// Return in the text opens the file, Escape closes; F1 opens help topic 25.
#include <wx/button.h>
#include <wx/textctrl.h>

#include <string>

#include "foundation/ui/TextMemoDlg.h"

class THtmlSaveDialogForm : public TTextMemoForm {
 public:
  // ShowModal returns 6 (open the file), 7 (show the folder) or 2 (close, Escape, close box).
  THtmlSaveDialogForm(wxWindow* besitzer, const std::string& dateiName);
  wxButton* FButtonOpen = nullptr;
  wxButton* FButtonFolder = nullptr;
  wxButton* FButtonClose = nullptr;

 protected:
  void FensterEinrichten() override;
  std::vector<wxButton*> SichtbareKnoepfe() const override { return {FButtonOpen, FButtonFolder, FButtonClose}; }
};

// The message of the dialog for the file.
std::string HtmlGespeichertText(const std::string& dateiName);

// Shows the dialog for a saved file and carries out the answer: the file opens in its program
// (DateiOeffnen), or its folder is shown (DateiImOrdnerZeigen); a failure of either is shown as an
// error. Nothing happens for a name of blanks only.
void HtmlGespeichertZeigen(const std::string& dateiName);
