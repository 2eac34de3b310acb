/*
 * Shows the message after a save and acts on the button chosen. The form closes with a number for
 * each button, and HtmlGespeichertZeigen turns that number into opening the file, showing its
 * folder or doing nothing. The numbers 6, 7 and 2 tie the two together and have to change in both
 * places.
 */
#include "evaluation/ui/HtmlSaveDlg.h"

#include <algorithm>

#include "evaluation/OrdnerAnzeigen.h"
#include "foundation/LayoutC.h"
#include "foundation/Dienste.h"
#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/TextFormat.h"
#include "foundation/Utf8.h"
#include "foundation/TolkC.h"
#include "foundation/ui/FensterLayout.h"

namespace {

constexpr int HilfeThemaGespeichert = 25;

std::string Text(const char* key, const char* vorgabe) { return SprachText("HtmlSavedDialog", key, vorgabe); }
wxString W(const std::string& s) { return wxString::FromUTF8(s); }

void Fehler(const std::string& text) {
  TolkOutput(text);
  Meldung(text, TMeldungArt::Fehler);
}

}  // namespace

// The file name takes the place of %s, so a translated text has to keep that placeholder.
std::string HtmlGespeichertText(const std::string& dateiName) {
  return SprachFormat("HtmlSavedDialog", "Text",
                      "Die HTML-Datei wurde erfolgreich gespeichert:\r\n\r\n%s\r\n\r\nWas m\xC3\xB6" "chtest du tun?",
                      {dateiName}) +
         "\r\n";
}

THtmlSaveDialogForm::THtmlSaveDialogForm(wxWindow* besitzer, const std::string& dateiName)
    : TTextMemoForm(besitzer, W(Text("Title", "HTML-Datei gespeichert")), HtmlGespeichertText(dateiName)) {
  HilfeShortcutSetzen(this, HilfeThemaGespeichert);
  FButtonOpen = new wxButton(this, wxID_ANY, W(Text("OpenFile", "Datei &\xC3\xB6" "ffnen")));
  FButtonFolder = new wxButton(this, wxID_ANY, W(Text("ShowFolder", "&Ordner anzeigen")));
  FButtonClose = new wxButton(this, wxID_ANY, W(Text("Close", "S&chlie\xC3\x9F" "en")));
  FButtonOpen->SetDefault();
  // These numbers become the result of ShowModal, which HtmlGespeichertZeigen compares.
  KnopfBeenden(FButtonOpen, 6);
  KnopfBeenden(FButtonFolder, 7);
  KnopfBeenden(FButtonClose, 2);
  SetEscapeId(FButtonClose->GetId());
  SetMinSize(wxSize(540, 300));
  TastenBeenden(2, 6, 2);
}

void THtmlSaveDialogForm::FensterEinrichten() {
  // 64 letters "M" wide and 19 lines high in the user's font, within the work area.
  const TWxTextMesser messer(SchriftZuWx(AktFont()));
  int zeile = messer.SchriftHoehe();
  if (zeile < 1) zeile = 12;
  // The minimum is applied first and the work area last, so the screen wins. With an "M" 14 wide,
  // 64 of them give 896; on a work area 800 wide that shrinks to 720. A line height of 24 gives 19
  // * 24 = 456, while the fallback of 12 gives 228 and is raised to 380.
  int breite = std::max(720, TextBreite(messer, std::string(64, 'M')));
  int hoehe = std::max(380, 19 * zeile);
  const TRechteck wa = PrimaererArbeitsbereich();
  // Without a known work area the size stays unlimited, since subtracting the margin would make it
  // negative.
  if (wa.Breite > 0) {
    breite = std::min(breite, wa.Breite - 80);
    hoehe = std::min(hoehe, wa.Hoehe - 80);
  }
  // The size has to be set before the dialog is placed, and the controls are arranged last, in the
  // final size.
  SetClientSize(breite, hoehe);
  DialogPlatzieren(this, GetParent() ? GetParent() : AktivesFenster(), {.VollBreiteS = true, .VollHoeheS = false});
  Anordnen();
}

void HtmlGespeichertZeigen(const std::string& dateiName) {
  if (Trim(dateiName).empty()) return;
  MeldungsSignal(static_cast<int>(TMeldungArt::Information));
  // Starts as "close", the answer that does nothing.
  int antwort = 2;
  {
    // The inner block destroys the dialog before the answer is carried out, so an error message
    // does not appear on top of it.
    THtmlSaveDialogForm dlg(AktivesFenster(), dateiName);
    antwort = dlg.ShowModal();
  }
  if (antwort == 6) {
    if (!DateiOeffnen(dateiName))
      Fehler(SprachFormat("HtmlSavedDialog", "OpenError", "Die Datei konnte nicht ge\xC3\xB6" "ffnet werden:\r\n\r\n%s",
                          {dateiName}));
  } else if (antwort == 7) {
    if (!DateiImOrdnerZeigen(dateiName))
      Fehler(SprachFormat("HtmlSavedDialog", "FolderError", "Der Ordner konnte nicht angezeigt werden:\r\n\r\n%s",
                          {OrdnerVonDatei(dateiName)}));
  }
}
