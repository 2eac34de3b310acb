// A whole evening in the schedule window, opened from the main window and driven by keys alone:
// the schedule created from the settings tab, days and halls walked, a result with its scorer, an
// edited and a shifted match, the check, Apply, Save, then a change that the closing question
// throws away. Afterwards the tournament and the saved file hold exactly what was done.
#include <gtest/gtest.h>
#include <wx/wx.h>

#include <memory>

#include "schedule/SpielplanPruefungC.h"
#include "schedule/ui/MinutenEingebenDlg.h"
#include "schedule/ui/SpielBearbeitenForm.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/SpielDialogeHilfen.h"
#include "tests/shell/ui/ProgrammMitTurnier.h"

using namespace fenstertest;

namespace {

class SpielplanAbend : public TProgrammMitTurnier {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Starten(true));
    // A saved tournament over two days without finals: two halls, four teams in each category,
    // one player each.
    TDaten d;
    TurnierAnlegen(d, "Abendturnier", true);
    d.Spielplan.TurniertageAnzahl = 2;
    for (auto* e : {&d.Spielplan.AktEinstellungen, &d.Spielplan.PlanEinstellungen})
      for (auto& k : *e) k.Finaltyp = ftKein;
    ASSERT_NO_FATAL_FAILURE(TurnierOeffnen(d, "Abend.ovq"));
  }

  bool Gesagt(const std::string& text) const {
    for (const auto& g : Sprecher->Gesprochen())
      if (g == text) return true;
    return false;
  }

  static bool ListeHatFokus(TSpielplanForm* f, int n) {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == f->T2ListViewNr(n)) return true;
    return false;
  }

  static int32_t AusgewaehltId(TSpielplanForm* f) {
    const int i = f->AusgewaehlterSpielIndex();
    return i >= 0 ? f->Spielplan.Get(i).Id : -1;
  }

  static TSpielRec SpielMitId(const TSpielplan& plan, int32_t id) {
    const int i = plan.FindIndex(id);
    return i >= 0 ? plan.Get(i) : TSpielRec{};
  }
};

TEST_F(SpielplanAbend, EinAbendMitTastenAllein) {
  TSpielplan erwartet;  // the working copy as it was applied and saved
  bool fertig = false;
  BeimNaechstenDialog([&](wxDialog* d) {
    auto* f = dynamic_cast<TSpielplanForm*>(d);
    if (!f) return;
    Aktivieren(f);
    [&] {
      // The hall lists' popup is shown by the test: a GTK popup would grab the keyboard. Shift+F10
      // opens it, and once the key is up its item is chosen as the menu would choose it (keys typed
      // into a dialog while a modifier is still held would not be the user's).
      bool popupOffen = false;
      f->PopupZeigen = [&](wxMenu*, TReportListe*, wxPoint) { popupOffen = true; };
      const auto popupBefehl = [&](int id) {
        popupOffen = false;
        Taste(WXK_F10, wxMOD_SHIFT);
        ASSERT_TRUE(WartenBis([&] { return popupOffen; })) << "popup not opened";
        wxCommandEvent ev(wxEVT_MENU, id);
        f->T2PopupMenu1->ProcessEvent(ev);
      };

      // Create the schedule from the settings tab: the schedule tab follows with day 1.
      ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1RadioGroup1 ||
                                         (wxWindow::FindFocus() && wxWindow::FindFocus()->GetParent() == f->T1RadioGroup1); }));
      ASSERT_TRUE(TabBis(f->T1Button1));
      Taste(WXK_SPACE);
      ASSERT_TRUE(WartenBis([&] { return f->Spielplan.Count() == 12 && f->AktiveSeite() == 2; }, 20000));
      EXPECT_EQ(TurnierDaten.Spielplan.Count(), 0);

      // Days and halls: F8 and F5 step the day, Ctrl+F2 and Ctrl+F1 the hall lists, each announced.
      Taste(WXK_F8);
      ASSERT_TRUE(WartenBis([&] { return f->Zustand.AktiverSpieltag() == 2 && Gesagt("Tag 2"); }));
      Taste(WXK_F5);
      ASSERT_TRUE(WartenBis([&] { return f->Zustand.AktiverSpieltag() == 1 && Gesagt("Tag 1"); }));
      Taste(WXK_F2, wxMOD_CONTROL);
      ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(f, 2) && AusgewaehltId(f) >= 0; }));
      Taste(WXK_F1, wxMOD_CONTROL);
      ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(f, 1) && AusgewaehltId(f) >= 0; }));
      const int32_t ergebnisId = AusgewaehltId(f);
      const TSpielRec vorErgebnis = SpielMitId(f->Spielplan, ergebnisId);

      // The result 2:0, both goals by the player of team 1.
      BeimNaechstenDialog([&](wxDialog* d1) {
        TModalEnde ende{d1};
        auto* dlg = dynamic_cast<TSpielErgebnisForm*>(d1);
        ASSERT_NE(dlg, nullptr);
        Aktivieren(dlg);
        ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == dlg->Info(); }));
        ErgebnisMitTorschuetzeEingeben(dlg, "2", "0");
      });
      popupBefehl(TSpielplanForm::idErgebnisEingeben);
      ASSERT_TRUE(WartenBis([&] { return Gesagt("Ergebnis gespeichert."); }, 20000));
      TSpielRec nachErgebnis = vorErgebnis;
      nachErgebnis.SpielStatus = ssGespielt;
      nachErgebnis.Tore[1] = 2;
      nachErgebnis.Spielertore[1] = {TSpielertoreRec{100 + vorErgebnis.IdM1, 2}};
      EXPECT_EQ(SpielMitId(f->Spielplan, ergebnisId), nachErgebnis);

      // The next row, edited: the teams swapped. The drawn schedule may put a team's matches close
      // together; the dialog's warning about it is answered yes.
      ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(f, 1) && AusgewaehltId(f) == ergebnisId; }));
      Taste(WXK_DOWN);
      ASSERT_TRUE(WartenBis([&] { return AusgewaehltId(f) >= 0 && AusgewaehltId(f) != ergebnisId; }));
      const int32_t bearbeitetId = AusgewaehltId(f);
      const TSpielRec vorBearbeiten = SpielMitId(f->Spielplan, bearbeitetId);
      BeimNaechstenDialog([&](wxDialog* d1) {
        TModalEnde ende{d1};
        ASSERT_NE(dynamic_cast<TSpielBearbeitenForm*>(d1), nullptr);
        Taste('A', wxMOD_ALT);
        ASSERT_TRUE(WartenBis([&] { return Gesagt("Mannschaften getauscht"); }));
        Taste('K', wxMOD_ALT);
      });
      Fragen().JaNein(true);
      popupBefehl(TSpielplanForm::idSpielBearbeiten);
      ASSERT_TRUE(WartenBis([&] { return SpielMitId(f->Spielplan, bearbeitetId).IdM1 == vorBearbeiten.IdM2; }, 20000));
      TSpielRec nachBearbeiten = vorBearbeiten;
      std::swap(nachBearbeiten.IdM1, nachBearbeiten.IdM2);
      // Its match sheet and both team schedules are due again.
      nachBearbeiten.TischprotokollNeuS = true;
      nachBearbeiten.MannschaftsplanNeuS[1] = nachBearbeiten.MannschaftsplanNeuS[2] = true;
      EXPECT_EQ(SpielMitId(f->Spielplan, bearbeitetId), nachBearbeiten);
      Fragen().Antworten.clear();

      // From this match on 15 minutes later, through the popup and the minutes dialog.
      ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(f, 1) && AusgewaehltId(f) == bearbeitetId; }));
      BeimNaechstenDialog([&](wxDialog* d1) {
        TModalEnde ende{d1};
        ASSERT_NE(dynamic_cast<TMinutenEingebenDlg*>(d1), nullptr);
        Tippen("15");
        Taste(WXK_RETURN);
      });
      popupBefehl(TSpielplanForm::idAbHierSpaeter);
      ASSERT_TRUE(WartenBis([&] { return Gesagt("Spiele um 15 Minuten sp\xC3\xA4ter gesetzt."); }, 20000));
      EXPECT_EQ(MinutenAusZeit(SpielMitId(f->Spielplan, bearbeitetId).Zeit), MinutenAusZeit(vorBearbeiten.Zeit) + 15);
      EXPECT_EQ(MinutenAusZeit(SpielMitId(f->Spielplan, ergebnisId).Zeit), MinutenAusZeit(vorErgebnis.Zeit));

      // Alt+P: the check speaks its summary and shows its report; it changes nothing.
      const TSpielplan vorPruefung = f->Spielplan;
      const TSpielplanPruefungErgebnis pruefung =
          SpielplanPruefen(f->Spielplan, TurnierDaten.Mannschaften, TurnierDaten.Hallen);
      const std::size_t anzeigen = Meldungen->Anzeigen.size();
      Taste('P', wxMOD_ALT);
      ASSERT_TRUE(WartenBis([&] { return Meldungen->Anzeigen.size() == anzeigen + 1; }));
      EXPECT_EQ(Meldungen->AnzeigenTitel.back(), "Spielplan-Pr\xC3\xBC" "fung");
      EXPECT_EQ(Meldungen->Anzeigen.back(), pruefung.Bericht);
      EXPECT_TRUE(Gesagt(pruefung.Zusammenfassung));
      EXPECT_EQ(f->Spielplan.GetListe(), vorPruefung.GetListe());

      // Apply (Alt+Ü), then Save (Ctrl+S).
      Taste(0xDC, wxMOD_ALT);
      ASSERT_TRUE(WartenBis([&] { return TurnierDaten.Spielplan.GetListe() == f->Spielplan.GetListe(); }));
      EXPECT_TRUE(TurnierDaten.SpeichernS);
      Taste('S', wxMOD_CONTROL);
      ASSERT_TRUE(WartenBis([&] { return !TurnierDaten.SpeichernS; }));
      erwartet.Assign(f->Spielplan);

      // A changed match length, then Escape: the question is answered No, the change is dropped.
      Taste('1', wxMOD_CONTROL);
      ASSERT_TRUE(WartenBis([&] { return f->AktiveSeite() == 1; }));
      Taste('A', wxMOD_ALT);
      ASSERT_TRUE(WartenBis([&] { return wxWindow::FindFocus() == f->T1LabeledEdit1 ||
                                         (wxWindow::FindFocus() && wxWindow::FindFocus()->GetParent() == f->T1LabeledEdit1); }));
      Taste(WXK_UP);
      ASSERT_TRUE(WartenBis([&] { return f->ButtonSpeichern->IsEnabled(); }));
      Meldungen->FrageAntworten = {TFrageErgebnis::Nein};
      Taste(WXK_ESCAPE);
    }();
    fertig = true;
    if (!WartenBis([&] { return !f->IsShown(); }, 5000) && f->IsModal()) f->EndModal(wxID_CANCEL);
  });
  Fokussieren(Form->Edit(6));
  Taste(WXK_RETURN);
  ASSERT_TRUE(WartenBis([&] { return fertig && wxGetActiveWindow() != nullptr &&
                                     !wxDynamicCast(wxGetActiveWindow(), TSpielplanForm); },
                        120000));
  ASSERT_FALSE(HasFatalFailure());

  // The tournament and the saved file hold exactly the applied evening; the last change is gone.
  EXPECT_EQ(Meldungen->Fragen.size(), 1u);
  EXPECT_EQ(TurnierDaten.Spielplan.GetListe(), erwartet.GetListe());
  EXPECT_EQ(TurnierDaten.Spielplan.AktEinstellungen[0].Minuten, 20);
  EXPECT_FALSE(TurnierDaten.SpeichernS);
  TDaten gespeichert;
  ASSERT_TRUE(gespeichert.LoadFromFile(Datei, false));
  EXPECT_EQ(gespeichert.Spielplan.GetListe(), erwartet.GetListe());
  EXPECT_EQ(gespeichert.Spielplan.TurniertageAnzahl, 2);
  EXPECT_EQ(gespeichert.Spielplan.AktEinstellungen, erwartet.AktEinstellungen);
  EXPECT_EQ(gespeichert.Spielplan.PlanEinstellungen, erwartet.PlanEinstellungen);
}

}  // namespace
