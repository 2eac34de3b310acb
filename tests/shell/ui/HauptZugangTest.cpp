// What the main window tells a screen reader and the user: the status line over the accessibility
// interface with key names in the language, pages and addresses that cannot be opened, and a
// settings folder that cannot be written.
#include <gtest/gtest.h>
#include <wx/textctrl.h>
#include <wx/wx.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>

#include "foundation/IniDatei.h"
#include "foundation/Plattform.h"
#include "foundation/SpracheC.h"
#include "foundation/ui/HilfeHaken.h"
#include "model/DatenC.h"
#include "shell/Adressen.h"
#include "shell/HilfeC.h"
#include "shell/ui/EinleitungDlg.h"
#include "shell/ui/Haupt.h"
#include "shell/ui/OrdvaneStart.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/MenueTexte.h"
#include "tests/fenster/Schreibsperre.h"
#include "tests/fenster/Vorgelesen.h"
#include "tests/shell/ui/StartUmgebung.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {

// Title and text of a message dialog of the program.
struct TGesehen {
  std::string Titel, Text;
};
// Collects depth first and only from text controls, with nothing between the pieces, so the result
// suits a search for part of the text but not a comparison of the whole.
void TexteSammeln(wxWindow* w, std::string& text) {
  for (wxWindow* k : w->GetChildren()) {
    if (auto* t = dynamic_cast<wxTextCtrl*>(k)) text += t->GetValue().utf8_string();
    TexteSammeln(k, text);
  }
}
// Binary mode keeps line ends as they are, so two readings compare byte for byte. A file that
// cannot be opened gives an empty string.
std::string DateiLesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TGesehen Lesen(wxDialog* d) {
  TGesehen g{d->GetTitle().utf8_string(), ""};
  TexteSammeln(d, g.Text);
  return g;
}

// Starts the real program for a test and takes it down again. A test calls StartUmgebungEinrichten
// before Starten and installs its fake for messages after both. Tmp is declared first so that it
// is destroyed after Start. The language and the environment belong to the whole process, so
// TearDown resets them.
class HauptZugang : public ::testing::Test {
 protected:
  TTempOrdner Tmp;
  std::unique_ptr<TOrdvaneStart> Start;
  TForm1* Form = nullptr;
  TAussenProgrammErsatz ErsatzVorher;

  void Starten() {
    Start = std::make_unique<TOrdvaneStart>();
    ASSERT_TRUE(Start->Starten({}, TurnierDaten));
    Form = Start->Hauptfenster();
    ZeigenUndAktivieren(Form);
    // The start action may still be pending once the window is shown; without this wait it could
    // fall into the middle of a test's steps.
    ASSERT_TRUE(WartenBis([this] { return Form->StartAktionErledigt(); }, 10000));
  }

  void TearDown() override {
    if (ErsatzVorher) AussenProgrammErsatzSetzen(ErsatzVorher);
    // A failed save is reported once per run; without the reset a later test in the same process
    // could miss its dialog.
    EinstellungsSchreibfehlerZuruecksetzen();
    if (Form) {
      TurnierDaten.SpeichernS = false;
      Form->Close(true);
      // wxWidgets deletes a closed window only while events are handled, so the loop runs briefly
      // before the start object goes.
      Warten(100);
    }
    Start.reset();
    SpracheLaden("de");
    unsetenv("APPDATA");
    unsetenv("XDG_RUNTIME_DIR");
  }
};

}  // namespace

TEST_F(HauptZugang, StatuszeileMitTastennamenDerSpracheUeberAtk) {
  StartUmgebungEinrichten(Tmp, false);
  Starten();
  TFakeMeldungen meldungen;
  struct TSchritt {
    const char* Name;
    std::function<void()> Aenderung;
    const char* Status;
  };
  THalleRec halle;
  halle.Name = "Nord";
  TMannschaftRec team;
  team.Name = "Adler";
  // The steps build on one another: each fills the gap that the status line named before. The last
  // one shows that unsaved changes take precedence over the next step.
  const TSchritt schritte[] = {
      {"leeres Turnier", [] {}, "Nächster Schritt: Neues Turnier anlegen – Strg+N."},
      {"Name", [] { TurnierDaten.Name = "Cup"; }, "Nächster Schritt: Hallen hinzufügen – Strg+L."},
      {"Halle", [&] { TurnierDaten.Hallen.Add(halle); }, "Nächster Schritt: Mannschaften hinzufügen – Strg+M."},
      {"Mannschaft", [&] { TurnierDaten.Mannschaften.Add(team); }, "Nächster Schritt: Spielplan erstellen – Strg+P."},
      {"ungespeichert", [] { TurnierDaten.SpeichernS = true; }, "Änderungen noch nicht gespeichert – Strg+S speichert."},
  };
  for (const auto& s : schritte) {
    s.Aenderung();
    // The steps change the data directly, so the window has to be told to bring its status line up
    // to date.
    Form->UpdateAlles();
    EXPECT_EQ(Form->Statustext().utf8_string(), s.Status) << s.Name;
    EXPECT_EQ(VorgeleseneStatuszeile(Form), s.Status) << s.Name;
  }
  // The menus show their shortcuts with the same names.
  int kurztasten = 0;
  for (std::size_t m = 0; m < Form->GetMenuBar()->GetMenuCount(); ++m) {
    for (const wxMenuItem* item : Form->GetMenuBar()->GetMenu(m)->GetMenuItems()) {
      // GetAccel hands over a new object, or null without a shortcut, and the caller has to delete
      // it.
      const std::unique_ptr<wxAcceleratorEntry> taste(item->GetAccel());
      // Only letter keys are compared, since the expected text takes the key code itself as the
      // letter; function keys would need names.
      if (!taste || taste->GetKeyCode() < 'A' || taste->GetKeyCode() > 'Z') continue;
      const int f = taste->GetFlags();
      // Ctrl and Shift with S, for example, give "Strg+Umschalt+S".
      const std::string erwartet = std::string(f & wxACCEL_CTRL ? "Strg+" : "") + (f & wxACCEL_SHIFT ? "Umschalt+" : "") +
                                   (f & wxACCEL_ALT ? "Alt+" : "") + static_cast<char>(taste->GetKeyCode());
      EXPECT_EQ(AngezeigteKurztaste(item), erwartet) << item->GetItemLabelText().utf8_string();
      ++kurztasten;
    }
  }
  // Guards against a loop that skipped nearly every item and so checked nothing.
  EXPECT_GT(kurztasten, 5);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  TurnierDaten.Clear();
}

TEST_F(HauptZugang, OhneProgrammZumOeffnenNenntDieMeldungWasNichtGeoeffnetWurde) {
  StartUmgebungEinrichten(Tmp, false);
  Starten();
  TFakeMeldungen meldungen;
  // No program of the desktop takes any page, mail or file (as without xdg-open).
  std::vector<std::string> versucht;
  ErsatzVorher = AussenProgrammErsatz();
  AussenProgrammErsatzSetzen([&](const std::string& was) {
    versucht.push_back(was);
    return false;
  });
  // Without an opener of its own the help system also goes through the replacement, which makes
  // the fourth attempt counted below.
  if (HilfeSystemInstanz) HilfeSystemInstanz->FSeiteOeffnen = nullptr;
  struct TFall {
    int Id;
    std::string Genannt;
  };
  const TFall faelle[] = {
      {idHilfeHomepage, HerstellerHomepage()},
      {idHilfeSpenden, HerstellerSpendenSeite()},
      {idHilfeMail, HerstellerSupportMail()},
      {idHilfeHilfe, ".htm"},
  };
  const wxString status = Form->Statustext();
  for (const auto& f : faelle) {
    meldungen.Meldungen.clear();
    wxCommandEvent befehl(wxEVT_MENU, f.Id);
    befehl.SetEventObject(Form);
    Form->ProcessWindowEvent(befehl);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u) << f.Genannt;
    EXPECT_EQ(meldungen.Meldungen[0].Art, TMeldungArt::Fehler) << f.Genannt;
    EXPECT_NE(meldungen.Meldungen[0].Text.find(f.Genannt), std::string::npos) << meldungen.Meldungen[0].Text;
    // The user should read the plain mail address, without the scheme that opens it.
    EXPECT_EQ(meldungen.Meldungen[0].Text.find("mailto:"), std::string::npos) << meldungen.Meldungen[0].Text;
  }
  // Each was tried once; nothing else changed.
  EXPECT_EQ(versucht.size(), 4u);
  EXPECT_FALSE(TurnierDaten.SpeichernS);
  EXPECT_EQ(Form->Statustext(), status);
  EXPECT_TRUE(meldungen.Fragen.empty());
}

TEST_F(HauptZugang, NichtSchreibbarerEinstellungsordnerWirdEinmalGemeldetUndDieEinstellungGiltWeiter) {
  StartUmgebungEinrichten(Tmp, false);
  Starten();
  const std::string ini = TForm1::AktIniPfad();
  const std::string vorher = DateiLesen(ini);
  // An empty reading would make the later comparison worthless.
  ASSERT_FALSE(vorher.empty());
  const wxString status = Form->Statustext();
  const bool splash = Form->GetMenuBar()->IsChecked(idEinstSplash);
  // As the menu item does: the check flips, then the command writes the settings.
  auto umschalten = [this] {
    // Check changes the mark without sending a command event, so the event has to follow by hand.
    Form->GetMenuBar()->Check(idEinstSplash, !Form->GetMenuBar()->IsChecked(idEinstSplash));
    wxCommandEvent befehl(wxEVT_MENU, idEinstSplash);
    befehl.SetEventObject(Form);
    Form->ProcessWindowEvent(befehl);
  };
  std::vector<TGesehen> gesehen;
  // Declared outside the block because the fake must start only after the real dialog was seen,
  // yet is still queried once the lock is gone.
  std::unique_ptr<TFakeMeldungen> meldungen;
  {
    TSchreibsperre sperre(fs::path(ini).parent_path().string());
    // The first failure shows the program's own message dialog.
    BeimNaechstenDialog([&](wxDialog* d) {
      gesehen.push_back(Lesen(d));
      d->EndModal(wxID_OK);
    });
    umschalten();
    // Later failures of this run say nothing more.
    meldungen = std::make_unique<TFakeMeldungen>();
    umschalten();
    // The third flip: an odd number, so the mark ends opposite to its starting value.
    umschalten();
  }
  ASSERT_EQ(gesehen.size(), 1u);
  EXPECT_EQ(gesehen[0].Titel, "Warnung");
  EXPECT_NE(gesehen[0].Text.find("Die Einstellungen konnten nicht gespeichert werden"), std::string::npos)
      << gesehen[0].Text;
  EXPECT_NE(gesehen[0].Text.find(ini), std::string::npos) << gesehen[0].Text;
  EXPECT_TRUE(meldungen->Meldungen.empty());
  EXPECT_EQ(DateiLesen(ini), vorher);
  // The changed setting holds for this run; nothing else changed.
  EXPECT_EQ(Form->GetMenuBar()->IsChecked(idEinstSplash), !splash);
  EXPECT_EQ(Form->Statustext(), status);
  EXPECT_FALSE(TurnierDaten.SpeichernS);
  EXPECT_TRUE(meldungen->Fragen.empty());
  // Once the folder can be written again, the next change is saved without another word.
  umschalten();
  // The fifth flip in all. One flip after the lock would only bring back the starting value; the
  // second makes the setting differ from it, so finding that value in the file proves a real
  // write.
  umschalten();
  EXPECT_TRUE(meldungen->Meldungen.empty());
  EXPECT_NE(DateiLesen(ini).find(splash ? "ShowSplashScreen=0" : "ShowSplashScreen=1"), std::string::npos);
}
