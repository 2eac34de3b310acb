#pragma once
// The program started for a fresh user (StartUmgebungEinrichten), its main window shown and the
// start finished, the fakes for messages and questions installed after the start; then a saved
// tournament of two halls and eight teams, four in each category, opened from its file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "model/DatenC.h"
#include "shell/ui/Haupt.h"
#include "shell/ui/OrdvaneStart.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/shell/ui/StartUmgebung.h"

class TProgrammMitTurnier : public ::testing::Test {
 protected:
  TTempOrdner Tmp;
  std::unique_ptr<TOrdvaneStart> Start;
  std::unique_ptr<TFakeMeldungen> Meldungen;
  std::unique_ptr<TFakeFrageDialoge> FragenFake;  // installed after the program start
  TFakeFrageDialoge& Fragen() { return *FragenFake; }
  std::unique_ptr<TFakeSprecher> Sprecher;  // only with Starten(true)
  TForm1* Form = nullptr;
  std::string Datei;

  // Starts the program and waits for its start to finish; mitSprecher records what is spoken from
  // then on.
  void Starten(bool mitSprecher) {
    StartUmgebungEinrichten(Tmp, false);
    Start = std::make_unique<TOrdvaneStart>();
    ASSERT_TRUE(Start->Starten({}, TurnierDaten));
    Form = Start->Hauptfenster();
    Meldungen = std::make_unique<TFakeMeldungen>();
    FragenFake = std::make_unique<TFakeFrageDialoge>();
    if (mitSprecher) Sprecher = std::make_unique<TFakeSprecher>(false);
    fenstertest::ZeigenUndAktivieren(Form);
    ASSERT_TRUE(fenstertest::WartenBis([this] { return Form->StartAktionErledigt(); }));
  }

  // Two halls and the eight teams, the last four women's teams; mitSpielern gives each one player.
  static void TurnierAnlegen(TDaten& d, const std::string& name, bool mitSpielern) {
    d.Name = name;
    for (int i = 0; i < 2; ++i) d.Hallen.Add({i, i == 0 ? "Nordhalle" : "S\xC3\xBC" "dhalle", hvGemeinsam, hfKein});
    const char* namen[8] = {"Adler", "Biber", "Condor", "Dachs", "Elch", "Falke", "Gemse", "Habicht"};
    for (int i = 0; i < 8; ++i) {
      TMannschaftRec m;
      m.Id = i;
      m.Name = namen[i];
      m.Verein.clear();
      m.DamenS = i >= 4;
      if (mitSpielern)
        m.Spieler.push_back({100 + i, "Vorname", std::string("Spieler ") + namen[i], std::to_string(i + 1), ""});
      d.Mannschaften.Add(m);
    }
  }

  // Saves d as the file of the test's folder and opens it in the main window.
  void TurnierOeffnen(TDaten& d, const std::string& datei) {
    Datei = Tmp.Datei(datei);
    ASSERT_TRUE(d.SaveToFile(Datei));
    ASSERT_TRUE(Form->DateiOeffnenBefehl(Datei));
  }

  void TearDown() override {
    if (Form) {
      TurnierDaten.SpeichernS = false;
      Form->Close(true);
      fenstertest::Warten(100);
    }
    Sprecher.reset();
    FragenFake.reset();
    Start.reset();
    Meldungen.reset();
    unsetenv("APPDATA");
    unsetenv("XDG_RUNTIME_DIR");
  }
};
