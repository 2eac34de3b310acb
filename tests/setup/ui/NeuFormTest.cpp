// The tournament information dialog driven by keyboard alone, the picture dialog included.
#include <gtest/gtest.h>
#include <wx/image.h>

#include "foundation/ui/PlattformDialoge.h"
#include "setup/ui/NeuForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

// Writes a real 40 x 20 picture in one colour to the test's folder and returns its path. SaveFile
// needs a PNG handler, and wxWidgets keeps its handlers in one list for the whole program, so one
// is added only if none is there yet.
std::string PngSchreiben(const TTempOrdner& ordner, const std::string& name) {
  wxImage bild(40, 20);
  bild.SetRGB(wxRect(0, 0, 40, 20), 200, 30, 30);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  const std::string pfad = ordner.Datei(name);
  EXPECT_TRUE(bild.SaveFile(wxString::FromUTF8(pfad), wxBITMAP_TYPE_PNG));
  return pfad;
}

// The picture dialog answers with the file; an empty path answers as cancelled.
void DateiWaehlen(const std::string& pfad) {
  // The lambda takes a copy of the path because it runs later, when the dialog asks for a file and
  // this function has long returned. Each further call replaces the answer, so one test can go
  // from a bad file to a cancel.
  PlattformDialogErsatz().Datei = [pfad](const TDateiDialogAngaben& angaben, std::string& datei) {
    EXPECT_FALSE(angaben.Speichern);
    EXPECT_NE(angaben.Filter.Find("*.png"), wxNOT_FOUND);
    datei = pfad;
    return !pfad.empty();
  };
}

}  // namespace

// The script is handed over before ShowModal, because ShowModal does not return until the dialog
// ends. The script types and checks the state in between; the checks after ShowModal read what the
// dialog hands out.
TEST(NeuForm, TurnierMitLogoPerTastatur) {
  TFakeMeldungen meldungen;
  TTempOrdner ordner;
  const std::string logo = PngSchreiben(ordner, "logo.png");
  TNeuForm dlg(nullptr);
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_EQ(wxWindow::FindFocus(), dlg.LabeledEdit(1));
    EXPECT_FALSE(dlg.OkButton()->IsEnabled());
    EXPECT_FALSE(dlg.LogoEntfernenButton()->IsEnabled());
    Tippen("   ");
    Taste(WXK_TAB);
    Tippen("Mai 2025");
    Taste(WXK_TAB);
    Taste(WXK_RETURN);  // a name of blanks: beep, to the name
    EXPECT_EQ(wxWindow::FindFocus(), dlg.LabeledEdit(1));
    EXPECT_TRUE(dlg.IsShown());
    // Selects the three blanks so that the real name replaces them instead of following them.
    Taste('A', wxMOD_CONTROL);
    Tippen("Brennik-Cup");
    EXPECT_TRUE(dlg.OkButton()->IsEnabled());
    // The answer must be in place before Alt+L, since that key opens the picture dialog.
    DateiWaehlen(logo);
    Taste('L', wxMOD_ALT);
    EXPECT_TRUE(WartenBis([&] { return dlg.Vorschau().IsOk(); }));
    // the focus returns where the user was
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg.LabeledEdit(1); }));
    EXPECT_TRUE(dlg.LogoEntfernenButton()->IsEnabled());
    // Ends the dialog as OK, which the result of ShowModal confirms below.
    Taste('K', wxMOD_ALT);
  });
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(dlg.Name(), "Brennik-Cup");
  EXPECT_EQ(dlg.Zeitraum(), "Mai 2025");
  EXPECT_EQ(dlg.Veranstalter(), "");
  // The picture was picked with its full path; the dialog hands out the bare file name and the
  // format without a dot.
  EXPECT_EQ(dlg.TurnierLogoDateiname(), "logo.png");
  EXPECT_EQ(dlg.TurnierLogoFormat(), "png");
  EXPECT_FALSE(dlg.TurnierLogoDaten().empty());
}

TEST(NeuForm, KaputtesLogoAbbruchUndEntfernen) {
  TFakeMeldungen meldungen;
  TTempOrdner ordner;
  const std::string kaputt = ordner.Schreiben("kaputt.png", "kein Bild, nur Text");
  TNeuForm dlg(nullptr);
  dlg.TexteSetzen("Cup", "Mai", "Verein");
  // The button for removing depends on a logo being stored, not on its picture: with these three
  // bytes the preview stays empty, yet the button is enabled.
  dlg.SetTurnierLogo("alt.bmp", "bmp", TBytes{1, 2, 3});  // stored, cannot be decoded
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_FALSE(dlg.Vorschau().IsOk());
    EXPECT_TRUE(dlg.LogoEntfernenButton()->IsEnabled());
    // a picked file that does not decode is refused; the old logo stays
    DateiWaehlen(kaputt);
    Taste('L', wxMOD_ALT);
    // Waiting for the message makes sure the refusal is over before the file name is compared.
    EXPECT_TRUE(WartenBis([&] { return meldungen.Meldungen.size() == 1; }));
    EXPECT_EQ(dlg.TurnierLogoDateiname(), "alt.bmp");
    // cancelling the picture dialog changes nothing; the focus comes back to the load button
    DateiWaehlen("");
    // The focus is put on the load button first, so that its return after the cancel can be told
    // from a return to the name.
    Fokussieren(dlg.LogoLadenButton());
    Taste(WXK_SPACE);
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg.LogoLadenButton(); }));
    EXPECT_EQ(dlg.TurnierLogoDateiname(), "alt.bmp");
    Taste('E', wxMOD_ALT);
    EXPECT_FALSE(dlg.LogoEntfernenButton()->IsEnabled());
    // Removing disables the very button that was used, so the focus has to move to one that still
    // works, or a keyboard user would be stranded.
    EXPECT_EQ(wxWindow::FindFocus(), dlg.LogoLadenButton());
    Taste('U', wxMOD_ALT);
    EXPECT_EQ(wxWindow::FindFocus(), dlg.LabeledEdit(1));
    Taste(WXK_RETURN);
  });
  ASSERT_EQ(dlg.ShowModal(), wxID_OK);
  // Still one message after the whole run: only the broken file was reported, neither the cancel
  // nor the removal.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Das Turnierlogo konnte nicht gelesen werden.");
  EXPECT_EQ(meldungen.Meldungen[0].Art, TMeldungArt::Fehler);
  EXPECT_TRUE(dlg.TurnierLogoDaten().empty());
  EXPECT_TRUE(dlg.TurnierLogoDateiname().empty());
  EXPECT_EQ(dlg.Veranstalter(), "Verein");
}
