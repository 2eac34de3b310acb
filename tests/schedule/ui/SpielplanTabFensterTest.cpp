// The schedule tab of the schedule window on a three-day tournament with four halls, driven by keys
// alone: days and halls, the match commands with their dialogs, the popup menu's commands, the
// placeholder offer and the scorer problem search. After each step the working copy, the selection
// and what was spoken are checked.
#include <gtest/gtest.h>

#include "foundation/ui/Zugaenglich.h"
#include "model/DatenC.h"
#include "model/PlatzhalterC.h"
#include "schedule/FrageDialogC.h"
#include "schedule/SpielErgebnisC.h"
#include "schedule/ui/MinutenEingebenDlg.h"
#include "schedule/ui/SpielBearbeitenForm.h"
#include "schedule/ui/SpielErgebnisForm.h"
#include "schedule/ui/SpielTorschuetzenForm.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/SpielDialogeHilfen.h"

using namespace fenstertest;

namespace {

int Minute(TDateTime z) { return static_cast<int>(MinutenAusZeit(z)); }
int Uhr(int tag, int h, int m) { return (tag - 1) * 1440 + h * 60 + m; }

// Every question of the schedule window is answered "keep the follow-up rounds" or "yes".
class TJaFragen : public IFrageDialoge {
 public:
  TJaFragen() { FrageDialogeSetzen(this); }
  ~TJaFragen() override { FrageDialogeSetzen(nullptr); }
  std::vector<TMemoButtonDialogArt> Gestellt;
  TFrageAntwort Fragen(TMemoButtonDialogArt art, const std::string&, const std::string&) override {
    Gestellt.push_back(art);
    return {faBehalten, true};
  }
};

class SpielplanTab : public ::testing::Test {
 protected:
  TDaten Turnier;
  TFakeMeldungen Meldungen;
  TFakeSprecher Sprecher;
  TJaFragen Fragen;
  TSpielplanForm* Form = nullptr;
  // The popup menu as the seam saw it: the states of its items when it opened.
  std::vector<std::pair<int, bool>> PopupZustaende;
  // The buttons below which a menu was opened.
  std::vector<wxButton*> KnopfMenues;

  void SetUp() override {
    Turnier.Name = "Pokal";
    const char* hallen[4] = {"Nord", "Ost & Turm", "S\xC3\xBC" "d", "Zelt"};
    for (int i = 0; i < 4; ++i) Turnier.Hallen.Add({i, hallen[i], hvGemeinsam, hfKein});
    const char* namen[5] = {"Adler", "Biber", "Condor", "Dachs", "Elch"};
    for (int i = 0; i < 5; ++i) {
      TMannschaftRec m;
      m.Id = i;
      m.Name = namen[i];
      m.DamenS = i >= 3;
      Turnier.Mannschaften.Add(m);
    }
    for (int i : {0, 1}) {
      TSpielerRec s;
      s.Id = 7 + i;
      s.Nachname = i == 0 ? "Arm" : "Kopf";
      s.Nummer = std::to_string(7 + i);
      Turnier.Mannschaften.AddSpieler(Turnier.Mannschaften.FindIndex(i), s);
    }
    TSpielplan& p = Turnier.Spielplan;
    p.TurniertageAnzahl = 3;
    for (int k = 0; k < 2; ++k)
      for (auto* e : {&p.AktEinstellungen[k], &p.PlanEinstellungen[k]}) {
        e->Spieltyp = stEinfach;
        e->Finaltyp = ftFinale;
        e->Zeit = 8.0 / 24;
        e->Ende = 18.0 / 24;
        e->Minuten = 20;
      }
    Spiel(101, 1, Uhr(1, 9, 0), 0, 0, 1, rtPunkterunde, 2, 1);
    Spiel(102, 2, Uhr(1, 10, 0), 0, 1, 2, rtPunkterunde, 1, 0);
    Spiel(103, 3, Uhr(1, 9, 20), 1, 0, 2, rtPunkterunde);
    Spiel(104, 4, Uhr(2, 10, 0), 2, PlatzhalterIdBilden(false, phVorrundePlatz, 1),
          PlatzhalterIdBilden(false, phVorrundePlatz, 2), rtFinale);
    Spiel(105, 5, Uhr(3, 9, 0), 3, 3, 4, rtPunkterunde);
  }

  void Spiel(int32_t id, int nr, int minute, int32_t halle, int32_t m1, int32_t m2, TRundentyp runde, int t1 = -1,
             int t2 = -1) {
    TSpielRec s;
    s.Id = id;
    s.SpielNr = nr;
    s.Zeit = minute / 1440.0;
    s.IdHalle = halle;
    s.IdM1 = m1;
    s.IdM2 = m2;
    s.Runde = runde;
    if (t1 >= 0) {
      s.SpielStatus = ssGespielt;
      s.Tore[1] = t1;
      s.Tore[2] = t2;
    }
    Turnier.Spielplan.Add(s);
  }

  void Oeffnen() {
    Form = new TSpielplanForm(nullptr, Turnier);
    Form->Spielplan.Assign(Turnier.Spielplan);
    Form->StartSeite = 2;
    Form->PopupZeigen = [this](wxMenu* menu, TReportListe*, wxPoint) {
      PopupZustaende.clear();
      for (wxMenuItem* item : menu->GetMenuItems())
        if (!item->IsSeparator()) PopupZustaende.push_back({item->GetId(), item->IsEnabled()});
    };
    Form->KnopfPopupZeigen = [this](wxMenu*, wxButton* knopf) { KnopfMenues.push_back(knopf); };
    ASSERT_TRUE(ZeigenUndAktivieren(Form));
  }

  void TearDown() override {
    if (Form) Form->Destroy();
    Warten(50);
  }

  bool Gesagt(const std::string& text) const {
    for (const auto& g : Sprecher.Gesprochen())
      if (g == text) return true;
    return false;
  }
  bool GesagtBeginnt(const std::string& anfang) const {
    for (const auto& g : Sprecher.Gesprochen())
      if (g.rfind(anfang, 0) == 0) return true;
    return false;
  }
  TSpielRec SpielMitId(int32_t id) const {
    const int i = Form->Spielplan.FindIndex(id);
    return i >= 0 ? Form->Spielplan.Get(i) : TSpielRec{};
  }
  // The id of the match selected in the active hall list (-1 for none).
  int32_t AusgewaehltId() const {
    const int i = Form->AusgewaehlterSpielIndex();
    return i >= 0 ? Form->Spielplan.Get(i).Id : -1;
  }
  bool ListeHatFokus(int n) const {
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
      if (w == Form->T2ListViewNr(n)) return true;
    return false;
  }
  // Opens the popup with Shift+F10 and, once the keys are released, chooses the item (a dialog
  // the item opens then sees no modifier held).
  void PopupBefehlWaehlen(int id) {
    PopupZustaende.clear();
    Taste(WXK_F10, wxMOD_SHIFT);
    ASSERT_TRUE(WartenBis([&] { return !PopupZustaende.empty(); })) << "popup not opened";
    for (const auto& [item, an] : PopupZustaende)
      if (item == id) ASSERT_TRUE(an) << id;
    wxCommandEvent ev(wxEVT_MENU, id);
    Form->T2PopupMenu1->ProcessEvent(ev);
  }
};

}  // namespace

TEST_F(SpielplanTab, TageUndHallenMitAnsagenEnterAendertNichts) {
  Oeffnen();
  // Day 1: hall 1 lists its two matches by time, its first row focused and selected.
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(1); }));
  TReportListe* nord = Form->T2ListViewNr(1);
  ASSERT_EQ(nord->Zeilenzahl(), 2);
  EXPECT_EQ(nord->Text(0, 0), "1");
  EXPECT_EQ(nord->Text(0, 2), "Adler");
  EXPECT_EQ(nord->Text(0, 4), "2:1");
  EXPECT_EQ(nord->Text(0, 5), "fehlt");
  EXPECT_EQ(nord->Text(1, 1), "10:00");
  EXPECT_EQ(AusgewaehltId(), 101);
  EXPECT_EQ(Form->T2ListViewNr(2)->Zeilenzahl(), 1);
  EXPECT_EQ(Form->T2ListViewNr(3)->Zeilenzahl(), 0);
  // The ampersand of the hall's name shows, and the screen reader reads it as the list's name.
  EXPECT_EQ(Form->T2Label[1]->GetLabelText(), "Halle Ost & Turm (Strg+F2)");
  EXPECT_EQ(ZugaenglicherName(Form->T2ListViewNr(2)), "Halle Ost & Turm (Strg+F2)");
  EXPECT_TRUE(Form->T2ComboBoxSpieltag->IsShown());
  // The four lists stand one below the other, each as wide as the first.
  for (int n = 2; n <= 4; ++n) {
    const wxRect oben = Form->T2ListViewNr(n - 1)->GetRect(), hier = Form->T2ListViewNr(n)->GetRect();
    EXPECT_EQ(hier.x, oben.x) << n;
    EXPECT_EQ(hier.width, oben.width) << n;
    EXPECT_GT(hier.y, oben.GetBottom()) << n;
  }

  // F8: day 2, announced; the final waits in hall 3 with its placeholders.
  Taste(WXK_F8);
  ASSERT_TRUE(WartenBis([&] { return Form->Zustand.AktiverSpieltag() == 2; }));
  EXPECT_TRUE(Gesagt("Tag 2"));
  EXPECT_EQ(Form->T2ComboBoxSpieltag->GetSelection(), 1);
  EXPECT_EQ(Form->T2ListViewNr(1)->Zeilenzahl(), 0);
  ASSERT_EQ(Form->T2ListViewNr(3)->Zeilenzahl(), 1);
  EXPECT_EQ(Form->T2ListViewNr(3)->Text(0, 2), "1. Vorrunde (Herren)");
  EXPECT_EQ(Form->T2ListViewNr(3)->Text(0, 6), "Finale");

  // Ctrl+F3: hall 3, its row selected, its label spoken.
  Taste(WXK_F3, wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(3); }));
  EXPECT_TRUE(Gesagt("Halle S\xC3\xBC" "d (Strg+F3)"));
  EXPECT_EQ(AusgewaehltId(), 104);

  // F8 to the last day, once more stays there; F5 back to day 1.
  Taste(WXK_F8);
  ASSERT_TRUE(WartenBis([&] { return Form->Zustand.AktiverSpieltag() == 3; }));
  EXPECT_TRUE(Gesagt("Tag 3"));
  Taste(WXK_F4, wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(4); }));
  EXPECT_EQ(Form->T2ListViewNr(4)->Text(0, 7), "Damen");
  Sprecher.Leeren();
  Taste(WXK_F8);
  Warten();
  EXPECT_EQ(Form->Zustand.AktiverSpieltag(), 3);
  EXPECT_TRUE(Sprecher.Gesprochen().empty());
  Taste(WXK_F5);
  Taste(WXK_F5);
  ASSERT_TRUE(WartenBis([&] { return Form->Zustand.AktiverSpieltag() == 1; }));
  EXPECT_TRUE(Gesagt("Tag 2"));
  EXPECT_TRUE(Gesagt("Tag 1"));

  // Ctrl+F2, then Enter: no dialog, no OK, nothing changed.
  Taste(WXK_F2, wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2); }));
  EXPECT_EQ(AusgewaehltId(), 103);
  const int dialoge = ModalDialogeGeoeffnet();
  Taste(WXK_RETURN);
  Warten(200);
  EXPECT_EQ(ModalDialogeGeoeffnet(), dialoge);
  EXPECT_TRUE(Form->IsShown());
  EXPECT_TRUE(SpielplaeneGleich(Form->Spielplan, Turnier.Spielplan));
  EXPECT_EQ(AusgewaehltId(), 103);
}

TEST_F(SpielplanTab, ErgebnisMitTorschuetzenPlatzhalterBearbeitenHinzufuegenLoeschen) {
  Oeffnen();
  Taste(WXK_F2, wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2) && AusgewaehltId() == 103; }));

  // Ctrl+E, Ctrl+B and Ctrl+H open their dialogs (closed again here: keys typed while the
  // modifier is held would not be the user's).
  for (const auto& [taste, titel] : {std::pair{'E', "Ergebnis eingeben"}, std::pair{'B', "Spiel bearbeiten"},
                                     std::pair{'H', "Spiel hinzuf\xC3\xBCgen"}}) {
    bool offen = false;
    BeimNaechstenDialog([&, titel = titel](wxDialog* d) {
      EXPECT_EQ(d->GetTitle().utf8_string(), titel);
      offen = true;
      d->EndModal(wxID_CANCEL);
    });
    Taste(taste, wxMOD_CONTROL);
    ASSERT_TRUE(WartenBis([&] { return offen; }));
    ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2); }));
  }
  EXPECT_TRUE(SpielplaeneGleich(Form->Spielplan, Turnier.Spielplan));  // cancelled: nothing changed

  // The result: Adler against Condor 3:0, the three goals by Arm; the table is then complete and
  // the offer to fill the final's placeholders is answered yes.
  BeimNaechstenDialog([&](wxDialog* d) {
    TModalEnde ende{d};
    auto* dlg = dynamic_cast<TSpielErgebnisForm*>(d);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(wxWindow::FindFocus(), dlg->Info());
    ErgebnisMitTorschuetzeEingeben(dlg, "3", "0");
  });
  PopupBefehlWaehlen(TSpielplanForm::idErgebnisEingeben);
  ASSERT_TRUE(WartenBis([&] { return Gesagt("Ergebnis gespeichert."); }, 20000));
  TSpielRec s = SpielMitId(103);
  EXPECT_EQ(s.SpielStatus, ssGespielt);
  EXPECT_EQ(s.Tore[1], 3);
  ASSERT_EQ(s.Spielertore[1].size(), 1u);
  EXPECT_EQ(s.Spielertore[1][0], (TSpielertoreRec{7, 3}));
  EXPECT_EQ(Form->T2ListViewNr(2)->Text(0, 4), "3:0");
  EXPECT_EQ(Form->T2ListViewNr(2)->Text(0, 5), "OK");
  EXPECT_EQ(AusgewaehltId(), 103);
  ASSERT_TRUE(WartenBis([&] { return SpielMitId(104).IdM1 == 0; }));
  EXPECT_EQ(SpielMitId(104).IdM2, 1);  // Adler 4 points, Biber 2, Condor 0
  // The final now has its two teams: the question for new documents, answered yes, opens the
  // match-sheet menu below its button.
  EXPECT_EQ(Fragen.Gestellt, (std::vector<TMemoButtonDialogArt>{mdaPlatzhalter, mdaNeueUnterlagen}));
  ASSERT_TRUE(WartenBis([&] { return !KnopfMenues.empty(); }));
  EXPECT_EQ(KnopfMenues, std::vector<wxButton*>{Form->T2ButtonTischprotokolle});
  EXPECT_TRUE(Form->ButtonSpeichern->IsEnabled());

  // Edit: the teams swapped; the filled final is kept when asked.
  BeimNaechstenDialog([&](wxDialog* d) {
    TModalEnde ende{d};
    Taste('A', wxMOD_ALT);
    ASSERT_TRUE(WartenBis([&] { return Gesagt("Mannschaften getauscht"); }));
    Taste('K', wxMOD_ALT);
  });
  PopupBefehlWaehlen(TSpielplanForm::idSpielBearbeiten);
  ASSERT_TRUE(WartenBis([&] { return SpielMitId(103).IdM1 == 2; }, 20000)) << ::testing::PrintToString(Meldungen.Anzeigen);
  EXPECT_EQ(SpielMitId(103).IdM2, 0);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2); }));
  EXPECT_EQ(AusgewaehltId(), 103);
  EXPECT_EQ(Form->T2ListViewNr(2)->Text(0, 2), "Condor");

  // Add: a new match behind the selected one, Adler against Biber at 09:40 in hall 2.
  const int vorher = Form->Spielplan.Count();
  int32_t neuId = -1;
  BeimNaechstenDialog([&](wxDialog* d) {
    TModalEnde ende{d};
    auto* dlg = dynamic_cast<TSpielBearbeitenForm*>(d);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(d->GetTitle().utf8_string(), "Spiel hinzuf\xC3\xBCgen");
    EXPECT_EQ(dlg->M1Liste()->GetStringSelection().utf8_string().rfind("Adler", 0), 0u);
    EXPECT_EQ(dlg->M2Liste()->GetStringSelection().utf8_string().rfind("Biber", 0), 0u);
    neuId = dlg->Logik().Spiel().Id;
    Taste('K', wxMOD_ALT);
  });
  PopupBefehlWaehlen(TSpielplanForm::idSpielHinzufuegen);
  ASSERT_TRUE(WartenBis([&] { return Gesagt("Spiel hinzugef\xC3\xBCgt."); }, 20000));
  ASSERT_EQ(Form->Spielplan.Count(), vorher + 1);
  const TSpielRec neu = SpielMitId(neuId);
  EXPECT_EQ(neu.IdHalle, 1);
  EXPECT_EQ(Minute(neu.Zeit), Uhr(1, 9, 40));
  EXPECT_EQ(neu.SpielNr, 6);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2); }));
  EXPECT_EQ(AusgewaehltId(), neuId);
  EXPECT_EQ(Form->T2ListViewNr(2)->Auswahl(), 1);

  // Del: asked, then deleted; the list's last row is selected again.
  Meldungen.FrageAntworten = {TFrageErgebnis::Ja};
  Taste(WXK_DELETE);
  ASSERT_TRUE(WartenBis([&] { return Gesagt("Spiel gel\xC3\xB6scht."); }));
  EXPECT_EQ(Meldungen.Fragen.back(), "Soll dieses Spiel wirklich gel\xC3\xB6scht werden?");
  EXPECT_EQ(Form->Spielplan.Count(), vorher);
  EXPECT_EQ(Form->Spielplan.FindIndex(neuId), -1);
  EXPECT_EQ(Form->T2ListViewNr(2)->Auswahl(), 0);
  EXPECT_EQ(AusgewaehltId(), 103);

  // Del answered no changes nothing.
  Meldungen.FrageAntworten = {TFrageErgebnis::Nein};
  Taste(WXK_DELETE);
  ASSERT_TRUE(WartenBis([&] { return Meldungen.FrageAntworten.empty(); }));
  EXPECT_EQ(Form->Spielplan.Count(), vorher);
}

TEST_F(SpielplanTab, PopupNummernPauseVerschiebenUndTorschuetzenprobleme) {
  Oeffnen();
  Taste(WXK_F2, wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2) && AusgewaehltId() == 103; }));

  // Shift+F10 opens the popup with its states; a match whose team 2 is a placeholder cannot be scored.
  Taste(WXK_F10, wxMOD_SHIFT);
  ASSERT_TRUE(WartenBis([&] { return !PopupZustaende.empty(); }));
  for (const auto& [id, an] : PopupZustaende) EXPECT_TRUE(an) << id;
  Taste(WXK_F8);
  Taste(WXK_F3, wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(3) && AusgewaehltId() == 104; }));
  PopupZustaende.clear();
  Taste(WXK_F10, wxMOD_SHIFT);
  ASSERT_TRUE(WartenBis([&] { return !PopupZustaende.empty(); }));
  for (const auto& [id, an] : PopupZustaende) EXPECT_EQ(an, id != TSpielplanForm::idErgebnisEingeben) << id;
  // Ctrl+E there is refused, spoken and shown.
  Taste('E', wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return !Meldungen.Meldungen.empty(); }));
  EXPECT_NE(Meldungen.Meldungen[0].Text.find("noch ein Platzhalter"), std::string::npos);
  EXPECT_TRUE(GesagtBeginnt("F\xC3\xBCr dieses Spiel kann noch kein Ergebnis"));
  Taste(WXK_F5);
  Taste(WXK_F2, wxMOD_CONTROL);
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2) && AusgewaehltId() == 103; }));

  // Renumbering: by time, hall and id.
  Meldungen.FrageAntworten = {TFrageErgebnis::Ja};
  PopupBefehlWaehlen(TSpielplanForm::idSpielnummernNeu);
  ASSERT_TRUE(WartenBis([&] { return Gesagt("Spielnummern neu vergeben."); }));
  EXPECT_EQ(SpielMitId(101).SpielNr, 1);
  EXPECT_EQ(SpielMitId(103).SpielNr, 2);
  EXPECT_EQ(SpielMitId(102).SpielNr, 3);
  EXPECT_EQ(Form->T2ListViewNr(2)->Text(0, 0), "2");

  // A pause of one slot from 09:20 on: every match from then on moves 20 minutes, the one before stays.
  PopupBefehlWaehlen(TSpielplanForm::idPauseEinfuegen);
  ASSERT_TRUE(WartenBis([&] { return Gesagt("Pause mit 20 Minuten eingef\xC3\xBCgt."); }));
  EXPECT_EQ(Minute(SpielMitId(103).Zeit), Uhr(1, 9, 40));
  EXPECT_EQ(Minute(SpielMitId(101).Zeit), Uhr(1, 9, 0));
  EXPECT_EQ(Minute(SpielMitId(104).Zeit), Uhr(2, 10, 20));
  ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2); }));
  EXPECT_EQ(AusgewaehltId(), 103);

  // Later by 15 minutes through the minutes dialog, then earlier by 35.
  for (const auto& [befehl, eingabe, erwartet, ansage] :
       {std::tuple{TSpielplanForm::idAbHierSpaeter, "15", Uhr(1, 9, 55), "Spiele um 15 Minuten sp\xC3\xA4ter gesetzt."},
        std::tuple{TSpielplanForm::idAbHierFrueher, "35", Uhr(1, 9, 20), "Spiele um 35 Minuten fr\xC3\xBCher gesetzt."}}) {
    BeimNaechstenDialog([&, eingabe = eingabe](wxDialog* d) {
      TModalEnde ende{d};
      auto* dlg = dynamic_cast<TMinutenEingebenDlg*>(d);
      ASSERT_NE(dlg, nullptr);
      EXPECT_EQ(dlg->MinutenEdit()->GetValue(), "20");
      Tippen(eingabe);
      Taste(WXK_RETURN);
    });
    PopupBefehlWaehlen(befehl);
    ASSERT_TRUE(WartenBis([&, ansage = ansage] { return Gesagt(ansage); }, 20000));
    EXPECT_EQ(Minute(SpielMitId(103).Zeit), erwartet);
    ASSERT_TRUE(WartenBis([&] { return ListeHatFokus(2); }));
    EXPECT_EQ(AusgewaehltId(), 103);
  }

  // F9 walks the two played matches without scorers, by number, and wraps around.
  Taste(WXK_F9);
  ASSERT_TRUE(WartenBis([&] { return AusgewaehltId() == 102; }));
  EXPECT_TRUE(Gesagt("Spiel 3 gefunden: Spiel 3: Torsch\xC3\xBCtzen fehlen."));
  EXPECT_TRUE(ListeHatFokus(1));
  Taste(WXK_F9);
  ASSERT_TRUE(WartenBis([&] { return AusgewaehltId() == 101; }));
  EXPECT_TRUE(Gesagt("Spiel 1 gefunden: Spiel 1: Torsch\xC3\xBCtzen fehlen."));
  // The working copy is not the tournament's until Apply.
  EXPECT_EQ(Minute(Turnier.Spielplan.Get(Turnier.Spielplan.FindIndex(101)).Zeit), Uhr(1, 9, 0));
  EXPECT_EQ(Turnier.Spielplan.Get(Turnier.Spielplan.FindIndex(103)).SpielNr, 3);
}
