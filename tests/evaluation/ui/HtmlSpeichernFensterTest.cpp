// The save steps of the HTML documents and the saved-file dialog, driven by keys: the save dialog
// and the desktop's programs are stand-ins that record what they were asked.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <stdexcept>

#include "evaluation/ui/HtmlDokumentSpeichern.h"
#include "evaluation/ui/HtmlSaveDlg.h"
#include "foundation/Plattform.h"
#include "foundation/ui/HilfeHaken.h"
#include "foundation/ui/PlattformDialoge.h"
#include "tests/evaluation/DokumentTestHilfen.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

struct THtmlSpeichern : ::testing::Test {
  TTempOrdner Tmp;
  TFakeMeldungen Meldungen;
  std::vector<std::string> Geoeffnet;
  bool OeffnenGelingt = true;
  THtmlSpeichern() {
    AussenProgrammErsatzSetzen([this](const std::string& ziel) {
      Geoeffnet.push_back(ziel);
      return OeffnenGelingt;
    });
  }
  // Shows the saved-file dialog for the file and presses the key in its text.
  void ZeigenUndTaste(const std::string& datei, int taste, int modifikatoren = wxMOD_NONE) {
    BeimNaechstenDialog([&](wxDialog* d) {
      TModalEnde ende{d};
      auto* dlg = dynamic_cast<THtmlSaveDialogForm*>(d);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(d->GetTitle().utf8_string(), "HTML-Datei gespeichert");
      EXPECT_EQ(HilfeKontext(d), 25);
      EXPECT_TRUE(Erwarten([&] { return wxWindow::FindFocus() == dlg->FMemo; }, "focus in the message"));
      EXPECT_NE(dlg->FMemo->GetValue().utf8_string().find(datei), std::string::npos);
      EXPECT_TRUE(Erwarten([&] { return dlg->FMemo->GetInsertionPoint() == 0; }, "caret at the start"));
      TasteAn(dlg->FMemo, taste, modifikatoren);
    });
    HtmlGespeichertZeigen(datei);
  }
};

TEST_F(THtmlSpeichern, GespeichertDialogOeffnetZeigtOrdnerOderSchliesst) {
  const std::string datei = Tmp.Datei("Torsch\xC3\xBCtzen & Co.html");
  const std::string ordner = Tmp.Datei("");  // with the platform's delimiter at its end, as the file's path has it
  ZeigenUndTaste(datei, WXK_RETURN);
  EXPECT_EQ(Geoeffnet, std::vector<std::string>{datei});
  ZeigenUndTaste(datei, 'O', wxMOD_ALT);
  ASSERT_EQ(Geoeffnet.size(), 2u);
  EXPECT_EQ(Geoeffnet[1], ordner);
  ZeigenUndTaste(datei, WXK_ESCAPE);
  EXPECT_EQ(Geoeffnet.size(), 2u);
  EXPECT_TRUE(Meldungen.Meldungen.empty());

  // A program that does not take the file or folder: the error names it.
  OeffnenGelingt = false;
  ZeigenUndTaste(datei, WXK_RETURN);
  ZeigenUndTaste(datei, 'O', wxMOD_ALT);
  ASSERT_EQ(Meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text, "Die Datei konnte nicht ge\xC3\xB6" "ffnet werden:\r\n\r\n" + datei);
  EXPECT_EQ(Meldungen.Meldungen[0].Art, TMeldungArt::Fehler);
  EXPECT_EQ(Meldungen.Meldungen[1].Text, "Der Ordner konnte nicht angezeigt werden:\r\n\r\n" + ordner);

  // A name of blanks shows nothing.
  const int vorher = ModalDialogeGeoeffnet();
  HtmlGespeichertZeigen("   ");
  EXPECT_EQ(ModalDialogeGeoeffnet(), vorher);
}

TEST_F(THtmlSpeichern, SpeicherSchritte) {
  TDaten d;
  DokumentTurnier(d);
  TSpielplan plan;
  TSpielRec s;
  s.Id = 1;
  s.IdM1 = 1;
  s.IdM2 = 2;
  plan.Add(s);

  TDateiDialogAngaben angaben;
  std::string antwort;
  int gefragt = 0;
  TPlattformDialogErsatz ersatz;
  ersatz.Datei = [&](const TDateiDialogAngaben& a, std::string& datei) {
    angaben = a;
    ++gefragt;
    datei = antwort;
    return !antwort.empty();
  };
  PlattformDialogErsatzSetzen(ersatz);

  THtmlSpeicherAuftrag auftrag;
  auftrag.Dateiname = "../CON.html";
  auftrag.DialogTitel = "Liste speichern";
  auftrag.FehlerText = "Die Liste konnte nicht gespeichert werden:";
  bool werfen = false;
  auftrag.Aufbau = [&](const THtmlAusgabe& a) {
    if (werfen) throw std::runtime_error("Platte voll");
    TDokumentZeilen z;
    HtmlDokumentBeginnen(z, a, "Liste", {});
    HtmlDokumentBeenden(z);
    return z;
  };
  std::vector<std::string> danach;
  auftrag.Danach = [&](const std::string& pfad) { danach.push_back(pfad); };

  // Cancelled: nothing written, nothing said. The dialog starts in the documents folder with the
  // safe default name.
  std::string pfad;
  EXPECT_EQ(HtmlDokumentSpeichern(nullptr, plan, d, auftrag, &pfad), THtmlSpeicherErgebnis::Abgebrochen);
  EXPECT_TRUE(angaben.Speichern);
  EXPECT_EQ(angaben.Ordner, DokumenteOrdner());
  EXPECT_EQ(angaben.Vorschlag, "_CON.html");
  EXPECT_EQ(angaben.Titel.utf8_string(), "Liste speichern");
  EXPECT_EQ(angaben.Filter.utf8_string(), "HTML-Dateien (*.html)|*.html|Alle Dateien (*.*)|*.*");
  EXPECT_TRUE(Meldungen.Meldungen.empty());

  // A name without extension gets ".html"; the saved-file dialog follows the after-steps.
  antwort = Tmp.Datei("liste");
  BeimNaechstenDialog([&](wxDialog* dlg) {
    TModalEnde ende{dlg};
    EXPECT_EQ(danach.size(), 1u);
    Taste(WXK_ESCAPE);
  });
  EXPECT_EQ(HtmlDokumentSpeichern(nullptr, plan, d, auftrag, &pfad), THtmlSpeicherErgebnis::Gespeichert);
  EXPECT_EQ(pfad, Tmp.Datei("liste.html"));
  EXPECT_EQ(danach, std::vector<std::string>{pfad});
  const std::string inhalt = TTempOrdner::Lesen(pfad);
  EXPECT_EQ(inhalt.substr(0, 20), "\xEF\xBB\xBF<!DOCTYPE html>\r\n");

  // A failing writer: one error message with the writer's text; the older file stays as it was
  // and the saved-file dialog does not appear.
  werfen = true;
  const int dialoge = ModalDialogeGeoeffnet();
  EXPECT_EQ(HtmlDokumentSpeichern(nullptr, plan, d, auftrag), THtmlSpeicherErgebnis::Fehler);
  EXPECT_EQ(ModalDialogeGeoeffnet(), dialoge);
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text, "Die Liste konnte nicht gespeichert werden:\r\nPlatte voll");
  EXPECT_EQ(Meldungen.Meldungen[0].Art, TMeldungArt::Fehler);
  EXPECT_EQ(TTempOrdner::Lesen(pfad), inhalt);

  // A target that cannot be replaced (a folder of that name): the reason is told, nothing changed.
  werfen = false;
  std::filesystem::create_directory(Tmp.Datei("ordner.html"));
  antwort = Tmp.Datei("ordner.html");
  EXPECT_EQ(HtmlDokumentSpeichern(nullptr, plan, d, auftrag), THtmlSpeicherErgebnis::Fehler);
  ASSERT_EQ(Meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(Meldungen.Meldungen[1].Text.rfind("Die Liste konnte nicht gespeichert werden:\r\n", 0), 0u);
  EXPECT_TRUE(std::filesystem::is_directory(Tmp.Datei("ordner.html")));

  // No match in the schedule: the message, and no save dialog.
  gefragt = 0;
  EXPECT_EQ(HtmlDokumentSpeichern(nullptr, TSpielplan(), d, auftrag), THtmlSpeicherErgebnis::KeinSpielplan);
  EXPECT_EQ(gefragt, 0);
  EXPECT_EQ(Meldungen.Meldungen.back().Text, "Es ist kein Spielplan vorhanden.");
  EXPECT_EQ(Meldungen.Meldungen.back().Art, TMeldungArt::Information);
}

}  // namespace
