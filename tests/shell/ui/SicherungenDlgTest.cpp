// The two backup dialogs driven by keys: the settings (check box and count) and the choice of a
// backup to restore (list, details in the explanation, the results).
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <filesystem>
#include <string>

#include "foundation/ListViewBreitenC.h"
#include "shell/ui/SicherungenDlg.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;
namespace fs = std::filesystem;

namespace {

std::string Utf8(const wxString& s) { return std::string(s.utf8_str()); }

// Runs tasten in the next dialog once it is shown; a dialog the keys left open is ended.
template <typename TForm>
void ImNaechstenDialog(std::function<void(TForm*)> tasten) {
  BeimNaechstenDialog([tasten](wxDialog* d) {
    auto* form = dynamic_cast<TForm*>(d);
    ASSERT_NE(form, nullptr);
    tasten(form);
    if (!WartenBis([d] { return !d->IsShown(); }, 2000)) {
      ADD_FAILURE() << "dialog still open";
      d->EndModal(wxID_ABORT);
    }
  });
}

}  // namespace

TEST(SicherungsEinstellungen, AnzahlHakenUndAbbrechen) {
  struct TFall {
    int gespeichert;
    const char* angezeigt;
    int zurueck;
  };
  // Every count that is not one of the items (7 among them) shows and returns 10.
  const TFall faelle[] = {{0, "Unbegrenzt", 0}, {5, "5", 5}, {7, "10", 10}, {10, "10", 10},
                          {20, "20", 20},        {50, "50", 50}, {-3, "10", 10}};
  for (const auto& f : faelle) {
    bool aktiv = true;
    int anzahl = f.gespeichert;
    std::string angezeigt;
    ImNaechstenDialog<TSicherungsEinstellungenForm>([&](TSicherungsEinstellungenForm* dlg) {
      EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->CheckBox(); }));
      angezeigt = Utf8(dlg->ComboBox()->GetStringSelection());
      Taste('K', wxMOD_ALT);
    });
    EXPECT_TRUE(SicherungsEinstellungenBearbeiten(nullptr, aktiv, anzahl)) << f.gespeichert;
    EXPECT_EQ(angezeigt, f.angezeigt) << f.gespeichert;
    EXPECT_EQ(anzahl, f.zurueck) << f.gespeichert;
    EXPECT_TRUE(aktiv);
  }

  // Unchecking disables the count and its label; the chosen count is kept and returned as well.
  bool aktiv = true;
  int anzahl = 5;
  bool zahlAktiv = true;
  ImNaechstenDialog<TSicherungsEinstellungenForm>([&](TSicherungsEinstellungenForm* dlg) {
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->CheckBox(); }));
    Taste(WXK_SPACE);
    EXPECT_TRUE(WartenBis([&] { return !dlg->CheckBox()->GetValue(); }));
    zahlAktiv = dlg->ComboBox()->IsEnabled();
    // The button's letter typed in the explanation presses it.
    Taste(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(WartenBis([&] { return dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus()) != nullptr; }));
    Taste('K');
  });
  EXPECT_TRUE(SicherungsEinstellungenBearbeiten(nullptr, aktiv, anzahl));
  EXPECT_FALSE(zahlAktiv);
  EXPECT_FALSE(aktiv);
  EXPECT_EQ(anzahl, 5);

  // Escape after a change: false, and both values stay as they were.
  aktiv = true;
  anzahl = 20;
  ImNaechstenDialog<TSicherungsEinstellungenForm>([&](TSicherungsEinstellungenForm* dlg) {
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->CheckBox(); }));
    Taste(WXK_SPACE);
    Taste(WXK_ESCAPE);
  });
  EXPECT_FALSE(SicherungsEinstellungenBearbeiten(nullptr, aktiv, anzahl));
  EXPECT_TRUE(aktiv);
  EXPECT_EQ(anzahl, 20);
}

TEST(SicherungAuswahl, OhneSicherungenNurDieMeldung) {
  TTempOrdner tmp;
  TFakeMeldungen meldungen;
  const int vorher = ModalDialogeGeoeffnet();
  std::string sicherung = "x", original = "y";
  EXPECT_FALSE(SicherungAuswaehlen(nullptr, tmp.Datei("Sicherungen"), sicherung, original));
  EXPECT_EQ(ModalDialogeGeoeffnet(), vorher);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Es sind keine automatischen Sicherungen vorhanden.");
  EXPECT_EQ(meldungen.Meldungen[0].Art, TMeldungArt::Information);
  EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, TMeldungKnoepfe::Ok);
  EXPECT_EQ(sicherung, "");
  EXPECT_EQ(original, "");
}

TEST(SicherungAuswahl, ListeDetailsUndErgebnis) {
  TTempOrdner tmp;
  TFakeMeldungen meldungen;
  ListViewBreitenDateiSetzen(tmp.Datei("Ordvane.ini"));
  const std::string ordner = tmp.Datei("S");
  // A deep original path, longer than its column can show.
  std::string tief = "/netz/verein";
  for (int i = 0; i < 12; ++i) tief += "/Ordner mit langem Namen " + std::to_string(i);
  const std::string original = tief + "/Herbst.ovq";
  // The dialog names the backups with the platform's separators.
  const std::string bekannt =
      fs::path(tmp.Schreiben("S/Herbst_20240105_120000_000_00000001.ovq", "x")).make_preferred().string();
  const std::string unbekannt =
      fs::path(tmp.Schreiben("S/Alt_20240101_090000_000_ABCDEF01.ovq", "x")).make_preferred().string();
  tmp.Schreiben("S/Sicherungen.ini", "[Backup.Herbst_20240105_120000_000_00000001]\r\nOriginalDatei=" + original +
                                         "\r\nZeitpunktExakt=20240105_120000_000\r\n");

  // Newest first; the first row is selected and its details stand in the explanation, which has
  // the focus; Enter there opens the selected backup.
  std::string memo, spalteDatei, spaltePfad;
  bool oeffnenAktiv = false;
  ImNaechstenDialog<TSicherungsAuswahlForm>([&](TSicherungsAuswahlForm* dlg) {
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->Memo(); }));
    ASSERT_EQ(dlg->Liste()->Zeilenzahl(), 2);
    EXPECT_EQ(dlg->GewaehlterIndex(), 0);
    oeffnenAktiv = dlg->OeffnenKnopf()->IsEnabled();
    memo = Utf8(dlg->Memo()->GetValue());
    spalteDatei = Utf8(dlg->Liste()->Text(0, 1));
    spaltePfad = Utf8(dlg->Liste()->Text(0, 2));
    Taste(WXK_RETURN);
  });
  std::string sicherung, orig;
  EXPECT_TRUE(SicherungAuswaehlen(nullptr, ordner, sicherung, orig));
  EXPECT_EQ(sicherung, bekannt);
  EXPECT_EQ(orig, original);
  EXPECT_TRUE(oeffnenAktiv);
  EXPECT_EQ(spalteDatei, "Herbst.ovq");
  // The column shows a shortened path that keeps the file name; the details name it in full.
  EXPECT_NE(spaltePfad, original);
  EXPECT_NE(spaltePfad.find("..."), std::string::npos) << spaltePfad;
  EXPECT_TRUE(spaltePfad.size() >= 10 && spaltePfad.compare(spaltePfad.size() - 10, 10, "Herbst.ovq") == 0)
      << spaltePfad;
  EXPECT_NE(memo.find("Ausgewählte Sicherung:\nZeitpunkt: 05.01.2024 12:00:00 h\nTurnierdatei: Herbst.ovq\n"
                      "Originaldatei: " + original),
            std::string::npos)
      << memo;

  // The second row: a backup without a known original; its file is deleted before it is opened,
  // so the confirmed choice still gives false.
  ImNaechstenDialog<TSicherungsAuswahlForm>([&](TSicherungsAuswahlForm* dlg) {
    // Tab leads from the explanation into the list.
    EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->Memo(); }));
    Taste(WXK_TAB);
    ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->Liste(); }));
    // GTK's tree view may take the first key after a focus change for itself; go on until it moves.
    for (int i = 0; i < 3 && dlg->GewaehlterIndex() == 0; ++i) Taste(WXK_DOWN);
    EXPECT_TRUE(WartenBis([&] { return dlg->GewaehlterIndex() == 1; }));
    memo = Utf8(dlg->Memo()->GetValue());
    spalteDatei = Utf8(dlg->Liste()->Text(1, 1));
    spaltePfad = Utf8(dlg->Liste()->Text(1, 2));
    fs::remove(unbekannt);
    Taste(WXK_RETURN);

  });
  EXPECT_FALSE(SicherungAuswaehlen(nullptr, ordner, sicherung, orig));
  EXPECT_EQ(sicherung, unbekannt);
  EXPECT_EQ(orig, "");
  EXPECT_EQ(spalteDatei, "Alt_20240101_090000_000_ABCDEF01.ovq");
  EXPECT_EQ(spaltePfad, "Ursprünglicher Pfad unbekannt");
  EXPECT_NE(memo.find("Turnierdatei: Alt_20240101_090000_000_ABCDEF01.ovq\nOriginaldatei: Ursprünglicher Pfad unbekannt"),
            std::string::npos)
      << memo;

  // Escape and the letter of the Cancel button in the explanation both give false and no file.
  for (int taste : {static_cast<int>(WXK_ESCAPE), static_cast<int>('A')}) {
    ImNaechstenDialog<TSicherungsAuswahlForm>([&](TSicherungsAuswahlForm* dlg) {
      EXPECT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->Memo(); }));
      Taste(taste);
    });
    EXPECT_FALSE(SicherungAuswaehlen(nullptr, ordner, sicherung, orig)) << taste;
    EXPECT_EQ(sicherung, "");
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  ListViewBreitenDateiSetzen("");
}
