// The main window as the program starts it: a fresh settings folder, the single-instance hand-off
// from a real second start, the file commands with backups and restore, and the commands by key.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/wx.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/IniDatei.h"
#include "foundation/ListViewBreitenC.h"
#include "foundation/SpracheC.h"
#include "foundation/TextdateiC.h"
#include "foundation/ui/HilfeHaken.h"
#include "foundation/ui/PlattformDialoge.h"
#include "model/DatenC.h"
#include "shell/HilfeC.h"
#include "shell/AktualoStartC.h"
#include "shell/SicherungenC.h"
#include "shell/ui/EinleitungDlg.h"
#include "shell/ui/Haupt.h"
#include "shell/ui/OrdvaneStart.h"
#include "shell/ui/SicherungenDlg.h"
#include "foundation/ui/BasisBackFontDlg.h"
#include "setup/ui/HallenForm.h"
#include "setup/ui/MannschaftenForm.h"
#include "setup/ui/NeuForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/Kindprozess.h"
#include "tests/shell/ui/StartUmgebung.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {
const wxString kTitelEnde = " - Ordvane V1.0.0 (Beta 3)";

// Records the help topics the windows open.
class TMerkHilfe : public IHilfe {
 public:
  void Oeffnen(int thema) override { Themen.push_back(thema); }
  std::vector<int> Themen;
};

std::string ProgrammDatei() { return ProgrammDesBuilds("Ordvane"); }

class Hauptfenster : public ::testing::Test {
 protected:
  TTempOrdner Tmp;
  std::unique_ptr<TOrdvaneStart> Start;
  std::unique_ptr<TFakeMeldungen> Meldungen;
  TForm1* Form = nullptr;
  std::vector<int> HilfeSeiten;

  std::string App() const { return Tmp.Datei("app"); }
  std::string Ini() const { return (fs::path(App()) / "Ordvane" / "Ordvane.ini").string(); }
  std::string SicherungsOrdner() const { return (fs::path(App()) / "Ordvane" / "Sicherungen").string(); }

  void Starten(const std::vector<std::string>& parameter = {}) {
    StartenOhneWarten(parameter);
    ZeigenUndAktivieren(Form);
    ASSERT_TRUE(WartenBis([this] { return Form->StartAktionErledigt(); }));
  }

  // The program start up to the shown main window; its start actions have not run yet.
  void StartenOhneWarten(const std::vector<std::string>& parameter = {}) {
    StartUmgebungEinrichten(Tmp, false);
    Start = std::make_unique<TOrdvaneStart>();
    ASSERT_TRUE(Start->Starten(parameter, TurnierDaten));
    Form = Start->Hauptfenster();
    Meldungen = std::make_unique<TFakeMeldungen>();
    if (HilfeSystemInstanz)
      HilfeSystemInstanz->FSeiteOeffnen = [this](const std::string& seite) {
        HilfeSeiten.push_back(static_cast<int>(seite.size()));
        return true;
      };
  }

  // Help topics and the ways out of the program are recorded instead of opened.
  TMerkHilfe Hilfe;
  IHilfe* HilfeVorher = nullptr;
  std::vector<std::string> Adressen, Textdateien;
  struct TStart {
    std::string Programm;
    std::vector<std::string> Parameter;
    std::string Ordner;
  };
  std::vector<TStart> Starts;
  bool StartGelingt = true;
  std::vector<int> SpielplanSeiten;
  std::function<void(int, const std::function<void()>&)> ImSpielplanFenster;
  struct TPopup {
    wxString Text;
    bool AktivS;
  };
  std::vector<TPopup> Popups;
  int PopupWahl = 0;

  std::string ProgOrdner() const { return Tmp.Datei("prog") + "/"; }

  void AussenwegeAufzeichnen() {
    fs::create_directories(ProgOrdner());
    HilfeVorher = HilfeInstanz();
    HilfeSetzen(&Hilfe);
    TAussenwege w;
    w.ProgrammOrdner = ProgOrdner();
    w.AdresseOeffnen = [this](const std::string& a) { Adressen.push_back(a); return true; };
    w.TextdateiOeffnen = [this](const std::string& d) { Textdateien.push_back(d); return true; };
    w.ProgrammStarten = [this](const std::string& p, const std::vector<std::string>& par, const std::string& o) {
      Starts.push_back({p, par, o});
      return StartGelingt;
    };
    w.SpielplanFenster = [this](int seite, const std::function<void()>& sofortSpeichern) {
      SpielplanSeiten.push_back(seite);
      if (ImSpielplanFenster) ImSpielplanFenster(seite, sofortSpeichern);
    };
    w.PopupMenue = [this](wxMenu& m) {
      wxMenuItem* item = m.FindItem(idPopupAendern);
      Popups.push_back({item ? item->GetItemLabel() : wxString(), item && item->IsEnabled()});
      MenueErsatzNimmtTasten();
      return PopupWahl;
    };
    TForm1::AussenwegeSetzen(w);
  }

  // Opens a menu of the menu bar by its letter and chooses the item by its letter.
  void Menue(int menue, int item) {
    Taste(menue, wxMOD_ALT);
    Warten(300);
    Taste(item);
  }

  void TearDown() override {
    TForm1::DateiDialogErsatzSetzen({});
    TForm1::AussenwegeSetzen({});
    if (HilfeInstanz() == &Hilfe) HilfeSetzen(HilfeVorher);
    if (Form) {
      TurnierDaten.SpeichernS = false;
      Form->Close(true);
      Warten(100);
    }
    Start.reset();
    Meldungen.reset();
    SprachBasisOrdnerSetzen("");
    SpracheLaden("de");
    unsetenv("APPDATA");
    unsetenv("XDG_RUNTIME_DIR");
  }

  std::string Turnierdatei(const std::string& name, const std::string& turnier) {
    TDaten d;
    d.Name = turnier;
    const std::string pfad = Tmp.Datei(name);
    EXPECT_TRUE(d.SaveToFile(pfad));
    return pfad;
  }

  // Starts the real program a second time; returns its exit code (-1 when it did not end in time).
  int ZweiterStart(const std::vector<std::string>& parameter) {
    TKindprozess zweiter(ProgrammDatei(), parameter);
    int code = -1;
    return zweiter.Beendet(code, 15000) ? code : -1;
  }

  bool Gleich(const wxString& a, const std::string& b) { return std::string(a.utf8_str()) == b; }
  std::size_t Sicherungen() { return SicherungenAuflisten(SicherungsOrdner()).size(); }
};
}  // namespace

TEST_F(Hauptfenster, StartMitLeeremTurnierUndNachDemOeffnen) {
  Starten();
  EXPECT_EQ(Form->GetTitle(), "KeinName" + kTitelEnde);
  EXPECT_TRUE(WartenBis([this] { return Gleich(Form->Statustext(), "Nächster Schritt: Neues Turnier anlegen – Strg+N."); }));
  for (int tag : {1, 2, 4, 5, 6}) EXPECT_TRUE(Form->Knopf(tag)->IsEnabled()) << tag;
  for (int tag : {3, 7, 8}) EXPECT_FALSE(Form->Knopf(tag)->IsEnabled()) << tag;
  EXPECT_EQ(Form->Edit(4)->GetValue(), "0 Herren, 0 Damen, 0 gemeinsam");
  EXPECT_EQ(Form->Edit(6)->GetValue(), "Kein");

  const std::string datei = Turnierdatei("Herbst.ovq", "Herbstturnier");
  ASSERT_TRUE(Form->DateiOeffnenBefehl(datei));
  EXPECT_EQ(Form->GetTitle(), "Herbst.ovq" + kTitelEnde);
  EXPECT_EQ(Form->Edit(1)->GetValue(), "Herbstturnier");
  EXPECT_TRUE(WartenBis([this] { return Gleich(Form->Statustext(), "Nächster Schritt: Hallen hinzufügen – Strg+L."); }));
  // The settings file knows the file afterwards; the column widths go to the same file.
  EXPECT_EQ(ListViewBreitenDatei(), Ini());
  EXPECT_EQ(TIniDatei(Ini()).ReadString("FileHistory", "History1", ""), datei);
  TurnierDaten.SpeichernS = true;
  EXPECT_TRUE(WartenBis([this] { return Form->Knopf(3)->IsEnabled(); }));
  EXPECT_TRUE(Gleich(Form->Statustext(), "Änderungen noch nicht gespeichert – Strg+S speichert."));
}

TEST_F(Hauptfenster, DateiVonDerKommandozeileUndBeschaedigteEinstellungen) {
  const std::string datei = Turnierdatei("Winter.ovq", "Winterturnier");
  Tmp.Schreiben("app/Ordvane/Sprachen-kaputt", "");
  Starten({"/l:xx", datei});
  EXPECT_EQ(Form->GetTitle(), "Winter.ovq" + kTitelEnde);
  EXPECT_EQ(TurnierDaten.Name, "Winterturnier");
}

TEST_F(Hauptfenster, ZweiterStartUebergibtDieDatei) {
  Starten();
  const std::string datei = Turnierdatei("Zweiter.ovq", "Zweiter");
  EXPECT_EQ(ZweiterStart({datei}), 0);
  EXPECT_TRUE(WartenBis([] { return TurnierDaten.Name == "Zweiter"; }, 5000));
  EXPECT_EQ(Form->GetTitle(), "Zweiter.ovq" + kTitelEnde);
  EXPECT_EQ(Meldungen->Fragen.size(), 0u);

  // With a dialog of the program open the file is not opened (the program only comes to the front).
  const std::string dritte = Turnierdatei("Dritte.ovq", "Dritte");
  int code = -2;
  std::string waehrend;
  BeimNaechstenDialog([&](wxDialog* d) {
    code = ZweiterStart({"/l:de", dritte});
    Warten(500);
    waehrend = TurnierDaten.Name;
    d->EndModal(wxID_CANCEL);
  });
  TSicherungsEinstellungenForm dlg(Form, true, 10);
  dlg.ShowModal();
  EXPECT_EQ(code, 0);
  EXPECT_EQ(waehrend, "Zweiter");
  Warten(300);
  EXPECT_EQ(TurnierDaten.Name, "Zweiter");

  // A second start without a file only brings the running one to the front.
  EXPECT_EQ(ZweiterStart({}), 0);
  Warten(200);
  EXPECT_EQ(TurnierDaten.Name, "Zweiter");
}

// The display fields show a stored text whole, whatever its length; the open dialog lists
// tournament files whatever the letter case of their extension.
TEST_F(Hauptfenster, LangeTexteGanzUndDateienJederSchreibweise) {
  Starten();
  TDaten d;
  d.Name = "Herbstturnier";
  d.Veranstalter = "Blinden- und Sehbehindertensportverein Oberösterreich, Abteilung Brennik, Linz-Urfahr";
  const std::string datei = Tmp.Datei("lang.ovq");
  ASSERT_TRUE(d.SaveToFile(datei));
  ASSERT_TRUE(Form->DateiOeffnenBefehl(datei));
  EXPECT_EQ(Form->Edit(3)->GetValue().utf8_string(), d.Veranstalter);
  EXPECT_EQ(Form->Edit(1)->GetValue().utf8_string(), d.Name);

  std::vector<wxString> filter;
  TPlattformDialogErsatz ersatz;
  ersatz.Datei = [&](const TDateiDialogAngaben& a, std::string&) {
    if (!a.Speichern) filter.push_back(a.Filter);
    return false;
  };
  PlattformDialogErsatzSetzen(ersatz);
  Fokussieren(Form->Edit(1));
  Taste('O', wxMOD_CONTROL);
  ASSERT_TRUE(Erwarten([&] { return !filter.empty(); }, "the open dialog"));
  const wxString muster = filter[0].AfterFirst('|').BeforeFirst('|');
  for (const char* name : {"turnier.ovq", "TURNIER.OVQ", "Turnier.Ovq"})
    EXPECT_TRUE(DateimusterPasst(muster, name)) << name << " with " << muster;
  EXPECT_FALSE(DateimusterPasst(muster, "turnier.ovqx"));
  EXPECT_TRUE(filter[0].StartsWith("Ordvanedateien (*.OVQ)|"));
}

TEST_F(Hauptfenster, SpeichernUnterAendernSpeichernUndSicherungWiederherstellen) {
  Starten();
  TFakeSprecher sprecher(false);
  TurnierDaten.Name = "Herbst";
  TurnierDaten.SpeichernS = true;
  Form->UpdateAlles();
  const std::string ziel = Tmp.Datei("Herbst.ovq");
  TForm1::DateiDialogErsatzSetzen([&](bool speichern, const std::string&, const std::string&, std::string& datei) {
    datei = ziel;
    return speichern;
  });
  Fokussieren(Form->Edit(1));
  Taste('U', wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return fs::exists(ziel); }));
  EXPECT_EQ(Form->GetTitle(), "Herbst.ovq" + kTitelEnde);
  EXPECT_FALSE(TurnierDaten.SpeichernS);
  EXPECT_EQ(Sicherungen(), 0u);
  EXPECT_EQ(sprecher.Gesprochen().back(), "Herbst.ovq gespeichert.");

  // Ctrl+S says that it saved, and with nothing left to save says so.
  TurnierDaten.Veranstalter = "Neuer Verein";
  TurnierDaten.SpeichernS = true;
  sprecher.Leeren();
  Taste('S', wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([] { return !TurnierDaten.SpeichernS; }));
  EXPECT_EQ(Sicherungen(), 1u);
  EXPECT_EQ(sprecher.Gesprochen(), std::vector<std::string>{"Herbst.ovq gespeichert."});
  Taste('S', wxMOD_CONTROL);
  EXPECT_TRUE(Erwarten([&] { return sprecher.Gesprochen().size() == 2; }, "Ctrl+S announced"));
  EXPECT_EQ(sprecher.Gesprochen().back(), "Keine ungespeicherten \xC3\x84nderungen.");
  EXPECT_EQ(Sicherungen(), 1u);

  // Restore from the dialog: the state before the change comes back, nameless and unsaved.
  bool gesehen = false;
  BeimNaechstenDialog([&](wxDialog* d) {
    auto* auswahl = dynamic_cast<TSicherungsAuswahlForm*>(d);
    ASSERT_NE(auswahl, nullptr);
    gesehen = true;
    EXPECT_EQ(auswahl->GewaehlterIndex(), 0);
    // As wide as the main window less 25 pixels each side, 95 % of its height, centred over it.
    const wxRect besitzer = Form->GetScreenRect();
    const wxRect r = auswahl->GetScreenRect();
    EXPECT_EQ(r.width, besitzer.width - 50);
    EXPECT_EQ(r.height, besitzer.height * 95 / 100);
    EXPECT_EQ(r.x, besitzer.x + 25);
    // The explanation has the focus and does not take Enter: it opens the selected backup.
    EXPECT_EQ(wxWindow::FindFocus(), auswahl->Memo());
    Taste(WXK_RETURN);
  });
  Fokussieren(Form->Edit(1));
  Taste('D', wxMOD_ALT);
  Warten(300);
  Taste('W');
  ASSERT_TRUE(WartenBis([&] { return gesehen && TurnierDaten.Veranstalter.empty(); }, 5000));
  EXPECT_EQ(TurnierDaten.Name, "Herbst");
  EXPECT_TRUE(TurnierDaten.SpeichernS);
  EXPECT_EQ(Form->GetTitle(), "KeinName" + kTitelEnde);
  ASSERT_EQ(Meldungen->Anzeigen.size(), 1u);
  EXPECT_NE(Meldungen->Anzeigen[0].find(ziel), std::string::npos);
}

TEST_F(Hauptfenster, FrageBeiUngespeichertenAenderungen) {
  Starten();
  const std::string a = Turnierdatei("A.ovq", "A");
  const std::string b = Turnierdatei("B.ovq", "B");
  ASSERT_TRUE(Form->DateiOeffnenBefehl(a));
  ASSERT_TRUE(Form->DateiOeffnenBefehl(b));  // recent files: 1 B, 2 A
  Fokussieren(Form->Edit(1));

  auto aendern = [] {
    TurnierDaten.Zeit = "geändert";
    TurnierDaten.SpeichernS = true;
  };
  auto zweiteDateiOeffnen = [] {
    Taste('D', wxMOD_ALT);
    Warten(300);
    Taste('2');
    Warten(300);
  };

  aendern();
  Meldungen->FrageAntworten = {TFrageErgebnis::Abbrechen};
  zweiteDateiOeffnen();
  EXPECT_TRUE(WartenBis([this] { return Meldungen->Fragen.size() == 1; }));
  EXPECT_EQ(TurnierDaten.Name, "B");

  Meldungen->FrageAntworten = {TFrageErgebnis::Nein};
  zweiteDateiOeffnen();
  EXPECT_TRUE(WartenBis([] { return TurnierDaten.Name == "A"; }));
  TDaten pruef;
  ASSERT_TRUE(pruef.LoadFromFile(b, false));
  EXPECT_EQ(pruef.Zeit, "");

  aendern();
  Meldungen->FrageAntworten = {TFrageErgebnis::Abbrechen};
  Fokussieren(Form->Edit(1));
  Taste(WXK_F4, wxMOD_CONTROL);
  Warten(300);
  EXPECT_EQ(TurnierDaten.Name, "A");
  Meldungen->FrageAntworten = {TFrageErgebnis::Abbrechen};
  Taste(WXK_F4, wxMOD_ALT);  // exit: the question, Cancel keeps the program running
  Warten(300);
  EXPECT_TRUE(Form->IsShown());
  EXPECT_EQ(Meldungen->Fragen.size(), 4u);

  Meldungen->FrageAntworten = {TFrageErgebnis::Ja};
  Taste(WXK_F4, wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([] { return TurnierDaten.Name.empty(); }));
  ASSERT_TRUE(pruef.LoadFromFile(a, false));
  EXPECT_EQ(pruef.Zeit, "geändert");
  EXPECT_EQ(Form->GetTitle(), "KeinName" + kTitelEnde);
}

TEST_F(Hauptfenster, BefehleUeberTastenUndMnemonics) {
  Starten();
  const std::string datei = Turnierdatei("Befehle.ovq", "Befehle");
  ASSERT_TRUE(Form->DateiOeffnenBefehl(datei));
  Fokussieren(Form->Edit(1));

  // Open and save as: the file dialogs, both in the file's folder.
  std::vector<std::pair<bool, std::string>> dialoge;
  TForm1::DateiDialogErsatzSetzen([&](bool speichern, const std::string& ordner, const std::string&, std::string&) {
    dialoge.emplace_back(speichern, ordner);
    return false;
  });
  Taste('O', wxMOD_CONTROL);
  Warten(200);
  Fokussieren(Form->Edit(1));
  Taste('U', wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([&] { return dialoge.size() == 2; }));
  ASSERT_EQ(dialoge.size(), 2u);
  EXPECT_FALSE(dialoge[0].first);
  EXPECT_TRUE(dialoge[1].first);
  EXPECT_EQ(dialoge[1].second, (Tmp.Pfad() / "").string());

  // The halls and teams windows: by shortcut, by the buttons' letter keys and by Enter in their edits.
  auto welchesFenster = [](wxDialog* d) -> std::string {
    if (dynamic_cast<THallenForm*>(d)) return "Hallen";
    if (dynamic_cast<TMannschaftenForm*>(d)) return "Mannschaften";
    return "anderes";
  };
  struct TWeg {
    int Edit;
    int Taste;
    int Mods;
    const char* Fenster;
  };
  for (const TWeg& w : {TWeg{1, 'L', wxMOD_CONTROL, "Hallen"}, TWeg{1, 'L', wxMOD_ALT, "Hallen"},
                        TWeg{4, WXK_RETURN, wxMOD_NONE, "Hallen"}, TWeg{1, 'M', wxMOD_CONTROL, "Mannschaften"},
                        TWeg{1, 'M', wxMOD_ALT, "Mannschaften"}, TWeg{5, WXK_RETURN, wxMOD_NONE, "Mannschaften"}}) {
    std::string gezeigt;
    BeimNaechstenDialog([&](wxDialog* d) {
      gezeigt = welchesFenster(d);
      d->EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(Fokussieren(Form->Edit(w.Edit)));
    Taste(w.Taste, w.Mods);
    EXPECT_TRUE(WartenBis([&] { return !gezeigt.empty(); })) << w.Fenster << " " << w.Taste;
    EXPECT_EQ(gezeigt, w.Fenster) << w.Taste;
  }
  EXPECT_FALSE(TurnierDaten.SpeichernS);  // cancelled: nothing changed

  // OK with a new hall: the tournament takes it, and the summary and the status follow.
  BeimNaechstenDialog([&](wxDialog* d) {
    auto* hallen = dynamic_cast<THallenForm*>(d);
    ASSERT_NE(hallen, nullptr);
    THalleRec halle;
    halle.Id = 1;
    halle.Name = "Sporthalle";
    halle.Verwendet = hvGemeinsam;
    hallen->Hallen.Add(halle);
    d->EndModal(wxID_OK);
  });
  Fokussieren(Form->Edit(1));
  Taste('L', wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([] { return TurnierDaten.Hallen.Count() == 1; }));
  EXPECT_TRUE(TurnierDaten.SpeichernS);
  EXPECT_EQ(Form->Edit(4)->GetValue(), "0 Herren, 0 Damen, 1 gemeinsam");
  EXPECT_TRUE(WartenBis([this] { return Gleich(Form->Statustext(), "Änderungen noch nicht gespeichert – Strg+S speichert."); }));
  TurnierDaten.SpeichernS = false;

  // The schedule window opens at its first page (recorded here instead of shown).
  std::vector<int> spielplanSeiten;
  TAussenwege wege;
  wege.SpielplanFenster = [&](int seite, const std::function<void()>&) { spielplanSeiten.push_back(seite); };
  TForm1::AussenwegeSetzen(wege);
  Fokussieren(Form->Edit(1));
  const std::size_t vorher = Meldungen->Meldungen.size();
  Taste('P', wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([&] { return spielplanSeiten.size() == 1; }));
  EXPECT_EQ(spielplanSeiten, std::vector<int>{0});
  // Standings and scorers need matches: nothing happens.
  Taste('R', wxMOD_CONTROL);
  Taste('T', wxMOD_CONTROL);
  Warten(200);
  EXPECT_EQ(spielplanSeiten.size(), 1u);
  EXPECT_EQ(Meldungen->Meldungen.size(), vorher);
  TForm1::AussenwegeSetzen({});

  // Help: Ctrl+F1 opens the help, the shortcuts item another page.
  Fokussieren(Form->Edit(1));
  Taste(WXK_F1, wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([this] { return HilfeSeiten.size() == 1; }));
  Taste('H', wxMOD_ALT);
  Warten(300);
  Taste('K');
  EXPECT_TRUE(WartenBis([this] { return HilfeSeiten.size() == 2; }));

  // Info: the about message names the program.
  Taste('H', wxMOD_ALT);
  Warten(300);
  Taste('I');
  EXPECT_TRUE(WartenBis([this] { return !Meldungen->Meldungen.empty() &&
                                        Meldungen->Meldungen.back().Text.find("Ordvane V1.0.0 (Beta 3)") == 0; }));

  // Backup settings: 5 per file, saved.
  BeimNaechstenDialog([&](wxDialog* d) {
    auto* e = dynamic_cast<TSicherungsEinstellungenForm*>(d);
    ASSERT_NE(e, nullptr);
    e->ComboBox()->SetSelection(0);
    d->EndModal(wxID_OK);
  });
  Fokussieren(Form->Edit(1));
  Taste('E', wxMOD_ALT);
  Warten(300);
  Taste('D');
  EXPECT_TRUE(WartenBis([this] { return TIniDatei(Ini()).ReadInteger("Settings", "AutoBackupsMax", 0) == 5; }));

  // Splash item toggles and saves (the test's settings start with the splash off).
  Taste('E', wxMOD_ALT);
  Warten(300);
  Taste('S');
  EXPECT_TRUE(WartenBis([this] { return TIniDatei(Ini()).ReadBool("Settings", "ShowSplashScreen", false); }));

  // Update check mode: weekly.
  Taste('E', wxMOD_ALT);
  Warten(300);
  Taste('U');
  Warten(300);
  Taste('W');
  EXPECT_TRUE(WartenBis([this] { return Form->Updater()->CheckMode() == ucmWeekly; }));
  EXPECT_EQ(TIniDatei(Ini()).ReadInteger("Updater", "CheckMode", -1), 2);

  // Reset column widths: the question, then the done message; the sections are gone.
  {
    std::lock_guard<std::recursive_mutex> sperre(EinstellungenSperre());
    TIniDatei ini(Ini());
    ini.WriteInteger("ListViewWidths.Mannschaften", "0", 100);
    std::string f;
    ini.UpdateFile(f);
  }
  Meldungen->FrageAntworten = {TFrageErgebnis::Ja};
  Taste('E', wxMOD_ALT);
  Warten(300);
  Taste('Z');
  EXPECT_TRUE(WartenBis([this] { return !TIniDatei(Ini()).SectionExists("ListViewWidths.Mannschaften"); }));

  // Enter in the period edit: the tournament information with the current texts.
  std::string gezeigt;
  BeimNaechstenDialog([&](wxDialog* d) {
    auto* neu = dynamic_cast<TNeuForm*>(d);
    ASSERT_NE(neu, nullptr);
    gezeigt = neu->Name();
    d->EndModal(wxID_CANCEL);
  });
  ASSERT_TRUE(Fokussieren(Form->Edit(2)));
  Taste(WXK_RETURN);
  EXPECT_TRUE(WartenBis([&] { return gezeigt == "Befehle"; }));

  // Font: the font and colour dialog.
  bool schrift = false;
  BeimNaechstenDialog([&](wxDialog* d) {
    schrift = dynamic_cast<TBackFontDlg*>(d) != nullptr;
    d->EndModal(wxID_CANCEL);
  });
  Fokussieren(Form->Edit(1));
  Taste('A', wxMOD_ALT);
  Warten(300);
  Taste('S');
  EXPECT_TRUE(WartenBis([&] { return schrift; }));

  // New tournament: Ctrl+N closes the current one (no question, nothing changed) and asks for the new one.
  BeimNaechstenDialog([&](wxDialog* d) {
    auto* neu = dynamic_cast<TNeuForm*>(d);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Name(), "");
    neu->TexteSetzen("Neues Turnier", "Mai", "Wir");
    d->EndModal(wxID_OK);
  });
  Fokussieren(Form->Edit(1));
  Taste('N', wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([] { return TurnierDaten.Name == "Neues Turnier"; }));
  EXPECT_TRUE(TurnierDaten.SpeichernS);
  EXPECT_EQ(Form->GetTitle(), "KeinName" + kTitelEnde);
  EXPECT_EQ(Form->Edit(3)->GetValue(), "Wir");
  Meldungen->FrageAntworten = {TFrageErgebnis::Nein};

  // Close with Ctrl+F4 and exit with Alt+F4 (nothing unsaved: the window closes).
  ASSERT_TRUE(Form->DateiOeffnenBefehl(datei));
  Fokussieren(Form->Edit(1));
  Taste(WXK_F4, wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([] { return TurnierDaten.Name.empty(); }));
  wxWeakRef<TForm1> schwach(Form);
  Taste(WXK_F4, wxMOD_ALT);
  EXPECT_TRUE(WartenBis([&] { return !schwach; }));
  Form = nullptr;
}

TEST_F(Hauptfenster, SchliessenWaehrendDesSplashBeendetDasProgramm) {
  StartenOhneWarten();
  wxWeakRef<TForm1> form(Form);
  auto* splash = new wxFrame(nullptr, wxID_ANY, "Splash");
  splash->Show();
  wxWeakRef<wxFrame> schwachSplash(splash);
  Form->StartSplashScreen(Uhr().TickMs(), 3000, splash);
  // Alt+F4 while the start actions wait for the splash's minimum time.
  wxTimer schliessen;
  schliessen.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    if (form) form->Close();
  });
  schliessen.StartOnce(500);
  EXPECT_TRUE(WartenBis([&] { return !form && !schwachSplash; }, 5000));
  Form = nullptr;
}

TEST_F(Hauptfenster, SchliessanfrageWartetBisDerDialogZuIst) {
  Starten();
  wxWeakRef<TForm1> schwach(Form);
  bool nochOffen = false;
  BeimNaechstenDialog([&](wxDialog* d) {
    TInstanzNachricht n;
    n.Art = TInstanzAnfrage::Schliessen;  // the updater asks the program to close
    Form->AnfrageBearbeiten(n);
    Warten(400);
    nochOffen = schwach && d->IsShown();
    d->EndModal(wxID_CANCEL);
  });
  Fokussieren(Form->Edit(1));
  Taste('L', wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([&] { return !schwach; }, 5000));
  EXPECT_TRUE(nochOffen);
  Form = nullptr;
}

TEST_F(Hauptfenster, SpracheWechselnUndKaputteSprachdatei) {
  auto sprache = [this](const std::string& code, const std::string& name, const std::string& texte) {
    return Tmp.Schreiben("basis/Sprachen/" + code + "/Ordvane.lng",
                         "[Language]\r\nCode=" + code + "\r\nFileVersion=1\r\nName=" + name + "\r\n" + texte);
  };
  sprache("en", "English", "[MainMenu]\r\nFile=&File\r\n[Main]\r\nButtonNew=&New\r\n");
  const std::string fr = sprache("fr", "Französisch", "");
  SprachBasisOrdnerSetzen(Tmp.Datei("basis"));
  Starten();

  // The language menu by its letter keys: English, with menus, buttons and the settings following.
  Fokussieren(Form->Edit(1));
  Taste('C', wxMOD_ALT);
  Warten(300);
  Taste('E');
  ASSERT_TRUE(WartenBis([] { return AktuelleSprache() == "en"; }));
  EXPECT_EQ(Form->GetMenuBar()->GetMenuLabel(0), "&File");
  EXPECT_EQ(Form->Knopf(1)->GetLabel(), "&New");
  EXPECT_TRUE(WartenBis([this] { return TIniDatei(Ini()).ReadString("Settings", "Language", "") == "en"; }));

  // A language whose file broke after the menu was built: German again, the message, German marked.
  std::filesystem::remove(fr);
  Fokussieren(Form->Edit(1));
  Taste('C', wxMOD_ALT);
  Warten(300);
  Taste('F');
  ASSERT_TRUE(WartenBis([] { return AktuelleSprache() == "de"; }));
  EXPECT_EQ(Form->GetMenuBar()->GetMenuLabel(0), "&Datei");
  ASSERT_FALSE(Meldungen->Meldungen.empty());
  EXPECT_EQ(Meldungen->Meldungen.back().Text, "Die Sprachdatei konnte nicht geladen werden. Deutsch bleibt aktiv.");
  wxMenu* menue = Form->GetMenuBar()->GetMenu(2);
  for (wxMenuItem* item : menue->GetMenuItems())
    EXPECT_EQ(item->IsChecked(), item->GetItemLabelText() == "Deutsch") << item->GetItemLabelText();
  EXPECT_EQ(TIniDatei(Ini()).ReadString("Settings", "Language", ""), "en");  // not saved on failure
}

TEST_F(Hauptfenster, HilfemenueThemenAdressenAenderungenUndUpdater) {
  Starten();
  AussenwegeAufzeichnen();
  Fokussieren(Form->Edit(1));

  // Help topics: Ctrl+F1 and the items by their letters.
  struct TThema {
    int Menue;  // 0: the key alone
    int Taste;
    int Thema;
  };
  for (const TThema& f : {TThema{0, WXK_F1, 1}, TThema{'H', 'H', 1}, TThema{'H', 'K', 3}}) {
    Hilfe.Themen.clear();
    if (f.Menue)
      Menue(f.Menue, f.Taste);
    else
      Taste(f.Taste, wxMOD_CONTROL);
    EXPECT_TRUE(WartenBis([&] { return !Hilfe.Themen.empty(); })) << f.Taste;
    EXPECT_EQ(Hilfe.Themen, std::vector<int>{f.Thema}) << f.Taste;
  }

  // Mail, homepage and donation open the addresses of the build settings.
  struct TAdresse {
    int Taste;
    std::string Adresse;
  };
  for (const TAdresse& f : {TAdresse{'M', std::string("mailto:") + OV_SUPPORT_MAIL + "?subject=Ordvane%20V1.0.0%20%28Beta%203%29"},
                            TAdresse{'P', OV_HOMEPAGE_URL}, TAdresse{'S', OV_SPENDEN_URL}}) {
    Adressen.clear();
    Menue('H', f.Taste);
    EXPECT_TRUE(WartenBis([&] { return !Adressen.empty(); })) << f.Adresse;
    EXPECT_EQ(Adressen, std::vector<std::string>{f.Adresse});
  }

  // Without "History.txt" and the updater beside the program, the changes item is disabled and the
  // update item hidden when the menu opens.
  wxMenuBar* leiste = Form->GetMenuBar();
  Taste('H', wxMOD_ALT);
  Warten(300);
  EXPECT_FALSE(leiste->IsEnabled(idHilfeAenderungen));
  EXPECT_EQ(leiste->FindItem(idHilfeUpdate), nullptr);
  Taste(WXK_ESCAPE);
  Warten(200);

  // With both files: the changes open in the text editor, and the updater starts with the
  // configuration file and the language while the window stays open.
  Tmp.Schreiben("prog/History.txt", "1.0.0\r\n");
  const std::string updater = AktualoPfad(ProgOrdner());
  Tmp.Schreiben("prog/" + fs::path(updater).filename().string(), "");
  Fokussieren(Form->Edit(1));
  Menue('H', 0xC4);  // "&Änderungen..."
  EXPECT_TRUE(WartenBis([&] { return !Textdateien.empty(); }));
  EXPECT_EQ(Textdateien, std::vector<std::string>{ProgOrdner() + "History.txt"});
  EXPECT_TRUE(leiste->IsEnabled(idHilfeAenderungen));

  fs::remove(AktualoKonfigPfad());
  Menue('H', 'A');
  ASSERT_TRUE(WartenBis([&] { return Starts.size() == 1; }));
  EXPECT_EQ(Starts[0].Programm, updater);
  EXPECT_EQ(Starts[0].Parameter, (std::vector<std::string>{"Ordvane.cfg", "/l:de"}));
  EXPECT_EQ(Starts[0].Ordner, ProgOrdner());
  EXPECT_TRUE(fs::exists(AktualoKonfigPfad()));
  Warten(300);
  EXPECT_TRUE(Form->IsShown());
  EXPECT_TRUE(Meldungen->Anzeigen.empty());

  // A start that fails is reported; the window stays open.
  StartGelingt = false;
  Menue('H', 'A');
  ASSERT_TRUE(WartenBis([&] { return Meldungen->Anzeigen.size() == 1; }));
  EXPECT_EQ(Meldungen->Anzeigen[0].rfind("Das Updateprogramm konnte nicht gestartet werden: ", 0), 0u)
      << Meldungen->Anzeigen[0];
  EXPECT_TRUE(Form->IsShown());
}

TEST_F(Hauptfenster, EinfuehrungUndSchriftSpeichernNurWasSichGeaendertHat) {
  Starten();
  struct TFall {
    const char* Name;
    int Menue;
    int Item;
    std::function<void(wxDialog*)> Handlung;
    bool Gespeichert;
  };
  auto einleitung = [](bool umschalten) {
    return [umschalten](wxDialog* d) {
      auto* e = dynamic_cast<TEinleitungDialogForm*>(d);
      ASSERT_NE(e, nullptr);
      EXPECT_FALSE(e->AnzeigenS());  // the settings say: not at start
      if (umschalten) Taste('E', wxMOD_ALT);
      Taste(WXK_ESCAPE);
    };
  };
  auto schrift = [](int ergebnis) {
    return [ergebnis](wxDialog* d) {
      ASSERT_NE(dynamic_cast<TBackFontDlg*>(d), nullptr);
      d->EndModal(ergebnis);
    };
  };
  const TFall faelle[] = {
      {"Einführung unverändert", 'H', 'E', einleitung(false), false},
      {"Einführung umgeschaltet", 'H', 'E', einleitung(true), true},
      {"Schrift abgebrochen", 'A', 'S', schrift(wxID_CANCEL), false},
      {"Schrift OK", 'A', 'S', schrift(wxID_OK), true},
  };
  for (const TFall& f : faelle) {
    fs::remove(Ini());
    const int vorher = ModalDialogeGeoeffnet();
    bool fertig = false;
    BeimNaechstenDialog([&](wxDialog* d) {
      f.Handlung(d);
      fertig = true;
    });
    Fokussieren(Form->Edit(1));
    Menue(f.Menue, f.Item);
    EXPECT_TRUE(WartenBis([&] { return fertig && ModalDialogeGeoeffnet() == vorher + 1; })) << f.Name;
    Warten(300);
    EXPECT_EQ(fs::exists(Ini()), f.Gespeichert) << f.Name;
  }
  EXPECT_TRUE(TIniDatei(Ini()).ReadBool("Settings", "ShowIntroduction", false));
  EXPECT_EQ(wxWindow::FindFocus(), Form->Edit(1));  // the focus came back from the font dialog
}

TEST_F(Hauptfenster, SpielplanRanglisteUndTorschuetzenMitUndOhneSpiele) {
  Starten();
  AussenwegeAufzeichnen();
  const std::string datei = Turnierdatei("Plan.ovq", "Plan");
  ASSERT_TRUE(Form->DateiOeffnenBefehl(datei));

  struct TWeg {
    int Edit;
    int Taste;
    int Mods;
    int Seite;  // start page of the schedule window; -1: it does not open
  };
  auto pruefen = [&](std::initializer_list<TWeg> wege, const char* wann) {
    for (const TWeg& w : wege) {
      SpielplanSeiten.clear();
      ASSERT_TRUE(Fokussieren(Form->Edit(w.Edit)));
      Taste(w.Taste, w.Mods);
      if (w.Seite < 0) {
        Warten(300);
        EXPECT_TRUE(SpielplanSeiten.empty()) << wann << " " << w.Taste << " " << w.Mods;
      } else {
        EXPECT_TRUE(WartenBis([&] { return !SpielplanSeiten.empty(); })) << wann << " " << w.Taste << " " << w.Mods;
        EXPECT_EQ(SpielplanSeiten, std::vector<int>{w.Seite}) << wann << " " << w.Taste << " " << w.Mods;
      }
    }
  };
  pruefen({{1, 'P', wxMOD_CONTROL, 0}, {1, 'P', wxMOD_ALT, 0}, {6, WXK_RETURN, wxMOD_NONE, 0},
           {1, 'R', wxMOD_CONTROL, -1}, {1, 'R', wxMOD_ALT, -1}, {1, 'T', wxMOD_CONTROL, -1}, {1, 'T', wxMOD_ALT, -1}},
          "ohne Spiele");

  TurnierDaten.Spielplan.Add(TurnierDaten.Spielplan.NewSpielRec(1, 2, 1));
  Form->UpdateAlles();
  ASSERT_TRUE(WartenBis([this] { return Form->Knopf(7)->IsEnabled() && Form->Knopf(8)->IsEnabled(); }));
  EXPECT_EQ(Form->Edit(6)->GetValue(), "Vorhanden");
  pruefen({{1, 'R', wxMOD_CONTROL, 3}, {1, 'R', wxMOD_ALT, 3}, {1, 'T', wxMOD_CONTROL, 4}, {1, 'T', wxMOD_ALT, 4},
           {6, WXK_RETURN, wxMOD_NONE, 0}},
          "mit Spielen");

  // While the window is open the Help item gives Ctrl+F1 up; the window may save at once.
  wxMenuItem* hilfe = Form->GetMenuBar()->FindItem(idHilfeHilfe);
  ASSERT_NE(hilfe, nullptr);
  bool mitKurztaste = true;
  ImSpielplanFenster = [&](int, const std::function<void()>& sofortSpeichern) {
    mitKurztaste = hilfe->GetItemLabel().Contains("\t");
    TurnierDaten.Zeit = "sofort";
    TurnierDaten.SpeichernS = true;
    sofortSpeichern();
  };
  Fokussieren(Form->Edit(1));
  Taste('P', wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return !SpielplanSeiten.empty(); }));
  EXPECT_FALSE(mitKurztaste);
  EXPECT_FALSE(TurnierDaten.SpeichernS);
  TDaten pruef;
  ASSERT_TRUE(pruef.LoadFromFile(datei, false));
  EXPECT_EQ(pruef.Zeit, "sofort");
  EXPECT_TRUE(hilfe->GetItemLabel().Contains("\t"));
  Hilfe.Themen.clear();
  Taste(WXK_F1, wxMOD_CONTROL);
  EXPECT_TRUE(WartenBis([&] { return Hilfe.Themen == std::vector<int>{1}; }));
}

TEST_F(Hauptfenster, PopupMenueDerEditsUndDesLogos) {
  Starten();
  AussenwegeAufzeichnen();
  ASSERT_TRUE(Form->DateiOeffnenBefehl(Turnierdatei("Popup.ovq", "Popup")));

  struct TFall {
    int Edit;  // 0: the logo, while the focus is in the teams edit
    int Wahl;  // the item chosen; 0: the menu is closed without a choice
    const char* Erwartet;
  };
  const TFall faelle[] = {
      {1, idPopupAendern, "Turnier Popup"}, {3, idPopupAendern, "Turnier Popup"}, {4, idPopupAendern, "Hallen"},
      {5, idPopupAendern, "Mannschaften"},  {6, idPopupAendern, "Spielplan 0"},   {0, idPopupAendern, "Turnier Popup"},
      {5, 0, ""},
  };
  for (const TFall& f : faelle) {
    Popups.clear();
    SpielplanSeiten.clear();
    PopupWahl = f.Wahl;
    const std::string erwartet = f.Erwartet;
    std::string gezeigt;
    if (erwartet != "" && erwartet != "Spielplan 0")
      BeimNaechstenDialog([&](wxDialog* d) {
        if (auto* neu = dynamic_cast<TNeuForm*>(d)) gezeigt = "Turnier " + neu->Name();
        if (dynamic_cast<THallenForm*>(d)) gezeigt = "Hallen";
        if (dynamic_cast<TMannschaftenForm*>(d)) gezeigt = "Mannschaften";
        d->EndModal(wxID_CANCEL);
      });
    const int dialoge = ModalDialogeGeoeffnet();
    if (f.Edit > 0) {
      ASSERT_TRUE(Fokussieren(Form->Edit(f.Edit)));
      Taste(WXK_F10, wxMOD_SHIFT);
    } else {
      ASSERT_TRUE(Fokussieren(Form->Edit(5)));
      wxContextMenuEvent ev(wxEVT_CONTEXT_MENU, Form->Logo()->GetId(), wxDefaultPosition);
      ev.SetEventObject(Form->Logo());
      Form->Logo()->GetEventHandler()->ProcessEvent(ev);
    }
    ASSERT_TRUE(WartenBis([&] { return Popups.size() == 1; })) << f.Edit;
    EXPECT_EQ(Popups[0].Text, wxString::FromUTF8("&Ändern..."));
    EXPECT_TRUE(Popups[0].AktivS);
    if (erwartet == "Spielplan 0") {
      EXPECT_TRUE(WartenBis([&] { return SpielplanSeiten == std::vector<int>{0}; })) << f.Edit;
    } else if (!erwartet.empty()) {
      EXPECT_TRUE(WartenBis([&] { return gezeigt == erwartet; })) << f.Edit << " " << gezeigt;
    } else {
      Warten(300);
      EXPECT_EQ(ModalDialogeGeoeffnet(), dialoge);
      EXPECT_TRUE(SpielplanSeiten.empty());
    }
  }
  EXPECT_FALSE(TurnierDaten.SpeichernS);
}

TEST_F(Hauptfenster, KnoepfeBeschriftungenUndLetzteDateienPerTaste) {
  Starten();
  const std::string a = Turnierdatei("A.ovq", "A");
  const std::string b = Turnierdatei("B.ovq", "B");
  ASSERT_TRUE(Form->DateiOeffnenBefehl(a));
  ASSERT_TRUE(Form->DateiOeffnenBefehl(b));  // recent files: 1 B, 2 A

  // The labels' letters focus their edits.
  for (const auto& [taste, edit] : {std::pair{'U', 1}, std::pair{'Z', 2}, std::pair{'V', 3}}) {
    ASSERT_TRUE(Fokussieren(Form->Edit(6)));
    Taste(taste, wxMOD_ALT);
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == Form->Edit(edit); })) << static_cast<char>(taste);
  }

  // Enter in the name and the organiser edit: the tournament information with the current name.
  for (int edit : {1, 3}) {
    std::string name;
    BeimNaechstenDialog([&](wxDialog* d) {
      if (auto* n = dynamic_cast<TNeuForm*>(d)) name = n->Name();
      d->EndModal(wxID_CANCEL);
    });
    ASSERT_TRUE(Fokussieren(Form->Edit(edit)));
    Taste(WXK_RETURN);
    EXPECT_TRUE(WartenBis([&] { return name == "B"; })) << edit;
  }

  // New (button 1): the open tournament is closed first, then the empty tournament information
  // shows; cancelled, no tournament is open.
  std::string neu = "-";
  BeimNaechstenDialog([&](wxDialog* d) {
    if (auto* n = dynamic_cast<TNeuForm*>(d)) neu = n->Name();
    d->EndModal(wxID_CANCEL);
  });
  Fokussieren(Form->Edit(1));
  Taste('N', wxMOD_ALT);
  EXPECT_TRUE(WartenBis([&] { return neu == ""; }));
  EXPECT_EQ(TurnierDaten.Name, "");
  EXPECT_EQ(Form->GetTitle(), "KeinName" + kTitelEnde);
  ASSERT_TRUE(Form->DateiOeffnenBefehl(b));

  // Save (button 3): the open file takes the change.
  TurnierDaten.Zeit = "Juni";
  TurnierDaten.SpeichernS = true;
  ASSERT_TRUE(WartenBis([this] { return Form->Knopf(3)->IsEnabled(); }));
  Fokussieren(Form->Edit(1));
  Taste('S', wxMOD_ALT);
  ASSERT_TRUE(WartenBis([] { return !TurnierDaten.SpeichernS; }));
  TDaten pruef;
  ASSERT_TRUE(pruef.LoadFromFile(b, false));
  EXPECT_EQ(pruef.Zeit, "Juni");

  // Open (button 2): the open dialog in the file's folder.
  std::vector<std::pair<bool, std::string>> dialoge;
  TForm1::DateiDialogErsatzSetzen([&](bool speichern, const std::string& ordner, const std::string&, std::string&) {
    dialoge.emplace_back(speichern, ordner);
    return false;
  });
  Fokussieren(Form->Edit(1));
  Taste(0xD6, wxMOD_ALT);  // "&Öffnen"
  EXPECT_TRUE(WartenBis([&] { return dialoge.size() == 1; }));
  ASSERT_EQ(dialoge.size(), 1u);
  EXPECT_FALSE(dialoge[0].first);
  EXPECT_EQ(dialoge[0].second, (Tmp.Pfad() / "").string());

  // A recent-files item opens its file and puts the focus into the name.
  Fokussieren(Form->Edit(5));
  Menue('D', '2');
  EXPECT_TRUE(WartenBis([] { return TurnierDaten.Name == "A"; }));
  EXPECT_TRUE(WartenBis([this] { return wxWindow::FindFocus() == Form->Edit(1); }));
  EXPECT_EQ(Form->GetTitle(), "A.ovq" + kTitelEnde);
}

TEST_F(Hauptfenster, UpdatepruefungJederModus) {
  Starten();
  struct TModus {
    int Taste;
    TUpdateCheckMode Modus;
  };
  for (const TModus& m : {TModus{'J', ucmEveryStart}, TModus{'T', ucmDaily}, TModus{'W', ucmWeekly},
                          TModus{'K', ucmManualOnly}}) {
    Fokussieren(Form->Edit(1));
    Taste('E', wxMOD_ALT);
    Warten(300);
    Taste('U');
    Warten(300);
    Taste(m.Taste);
    EXPECT_TRUE(WartenBis([&] { return Form->Updater()->CheckMode() == m.Modus; })) << static_cast<char>(m.Taste);
    EXPECT_EQ(TIniDatei(Ini()).ReadInteger("Updater", "CheckMode", -1), static_cast<int>(m.Modus));
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Form->GetMenuBar()->IsChecked(idEinstUpdate0 + i), i == static_cast<int>(m.Modus))
          << static_cast<char>(m.Taste) << " " << i;
  }
}
