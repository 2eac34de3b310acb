// The help system behind the windows' help hook: F1 opens the page of the window's topic.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/SpracheC.h"
#include "foundation/ui/BasisFenster.h"
#include "shell/HilfeC.h"
#include "shell/ui/HilfeFenster.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {

class TSicherungsProbe : public TBasisDialog {
 public:
  TSicherungsProbe() : TBasisDialog(nullptr, "Automatische Sicherungen", 20) {
    new wxStaticText(this, wxID_ANY, "&Anzahl");
    FFeld = new wxTextCtrl(this, wxID_ANY);
  }
  wxTextCtrl* FFeld;
};

// The main window's kind: a frame whose controls may use F1 with Ctrl for commands of their own.
class TRahmenProbe : public TBasisRahmen {
 public:
  TRahmenProbe() : TBasisRahmen(nullptr, "Hauptfenster", 4) {
    FFeld = new wxTextCtrl(this, wxID_ANY);
    FFeld->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& ev) {
      if (ev.GetKeyCode() == WXK_F1 && ev.GetModifiers() == wxMOD_CONTROL) ++FStrgF1;
      ev.Skip();
    });
  }
  wxTextCtrl* FFeld;
  int FStrgF1 = 0;
};

TEST(HilfeFenster, F1OeffnetDieSeiteDesFensters) {
  TTempOrdner ordner;
  ordner.Schreiben("prog/Sprachen/de/FensterSicherungseinstellungen.html", "x");
  ordner.Schreiben("prog/Sprachen/de/FensterHauptfenster.html", "x");
  ordner.Schreiben("prog/Sprachen/de/Ordvane-Hilfe.html", "x");
  SprachBasisOrdnerSetzen((ordner.Pfad() / "prog").string());
  HilfeStart();
  std::vector<std::string> geoeffnet;
  HilfeSystemInstanz->OrdnerSetzen((ordner.Pfad() / "nutzer").string(), (ordner.Pfad() / "arbeit").string());
  HilfeSystemInstanz->FSeiteOeffnen = [&](const std::string& p) {
    geoeffnet.push_back(fs::path(p).filename().string());
    return true;
  };

  auto* dlg = new TSicherungsProbe();
  ZeigenUndAktivieren(dlg);
  ASSERT_TRUE(Fokussieren(dlg->FFeld));
  Taste(WXK_F1);
  ASSERT_TRUE(WartenBis([&] { return geoeffnet.size() == 1; }));
  EXPECT_EQ(geoeffnet[0], "FensterSicherungseinstellungen.html");
  // With Ctrl, Shift or Alt F1 opens no window help.
  Taste(WXK_F1, wxMOD_SHIFT);
  Taste(WXK_F1, wxMOD_ALT);
  Warten(200);
  EXPECT_EQ(geoeffnet.size(), 1u);
  dlg->Destroy();
  Warten();

  // Ctrl+F1 is not used up by the help: it goes on to the window (the main window's help command).
  auto* rahmen = new TRahmenProbe();
  ZeigenUndAktivieren(rahmen);
  ASSERT_TRUE(Fokussieren(rahmen->FFeld));
  Taste(WXK_F1, wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([&] { return rahmen->FStrgF1 == 1; }));
  Taste(WXK_F1);
  ASSERT_TRUE(WartenBis([&] { return geoeffnet.size() == 2; }));
  EXPECT_EQ(geoeffnet[1], "FensterHauptfenster.html");

  // After the end of the help system F1 opens nothing.
  HilfeEnde();
  EXPECT_EQ(HilfeSystemInstanz, nullptr);
  Taste(WXK_F1);
  Warten(200);
  EXPECT_EQ(geoeffnet.size(), 2u);
  rahmen->Destroy();
  Warten();
  SprachBasisOrdnerSetzen("");
}

}  // namespace
