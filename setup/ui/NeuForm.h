#pragma once
// The tournament information dialog: name, period, organiser and an optional logo with its
// preview. It changes nothing in the tournament; after OK the caller takes the three texts and
// the logo (an empty logo means none).
#include <wx/button.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <functional>

#include "setup/ui/SetupDialog.h"
#include "setup/NeuC.h"

class TNeuForm : public TSetupDialog {
 public:
  explicit TNeuForm(wxWindow* eltern);

  // The three edits (tag 1 name, 2 period, 3 organiser).
  wxTextCtrl* LabeledEdit(int tag) const;
  std::string Name() const;
  std::string Zeitraum() const;
  std::string Veranstalter() const;
  void TexteSetzen(const std::string& name, const std::string& zeitraum, const std::string& veranstalter);

  void SetTurnierLogo(const std::string& dateiname, const std::string& format, const TBytes& daten);
  void ClearTurnierLogo();
  const std::string& TurnierLogoDateiname() const { return FLogik.TurnierLogoDateiname; }
  const std::string& TurnierLogoFormat() const { return FLogik.TurnierLogoFormat; }
  const TBytes& TurnierLogoDaten() const { return FLogik.TurnierLogoDaten; }

  wxButton* LogoLadenButton() const { return FButtonLogoLaden; }
  wxButton* LogoEntfernenButton() const { return FButtonLogoEntfernen; }
  wxButton* OkButton() const { return FOk; }
  // The picture shown in the preview (empty when there is none or it cannot be decoded).
  const wxImage& Vorschau() const { return FBild; }

 protected:
  void CaptionZuweisen() override;
  void SchalterEinrichten() override;
  void SchriftartZuweisen() override;

 private:
  TNeuC FLogik;
  wxStaticText* FLabel[3];
  wxTextCtrl* FEdit[3];
  wxWindow* FLogoPanel;
  wxStaticBitmap* FLogoImage;
  wxButton* FButtonLogoLaden;
  wxButton* FButtonLogoEntfernen;
  wxButton* FOk;
  wxButton* FAbbrechen;
  wxImage FBild;
  wxWindow* FMerkActiveControl = nullptr;
  wxTimer FFokusTimer;

  void LogoSteuerelementeErzeugen();
  void LogoVorschauAktualisieren();
  void LogoBildEinpassen();
  void LogoLadenClick(wxCommandEvent& ev);
  void LogoEntfernenClick(wxCommandEvent& ev);
  void LogoFokusWiederherstellen();
  void OkZustand();
  void BeimZeigen(wxInitDialogEvent& ev);
  void TasteGedrueckt(wxKeyEvent& ev);
};
