// The scorer tab of the schedule window driven by keys: category, championship box, rows, the
// clipboard copies, both HTML documents through the save stand-in, and the schedule tab's document
// menus.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/wx.h>

#include "evaluation/TorschuetzenlisteC.h"
#include "evaluation/ui/HtmlDokumentSpeichern.h"
#include "evaluation/ui/HtmlSaveDlg.h"
#include "evaluation/ui/RanglisteSeite.h"
#include "foundation/Plattform.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/PlattformDialoge.h"
#include "schedule/ui/SpielplanForm.h"
#include "schedule/ui/SpielplanSeiteTorschuetzen.h"
#include "tests/evaluation/DokumentTestHilfen.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

TSpielertoreRec Zeile(int32_t id, int tore, int vl = 0, int fw = 0, int et = 0) { return {id, tore, vl, fw, et, 0}; }

// Men: Nord (1) against the guest team Süd (2) with scorers on both sides; women: Ost (3) against
// West (4) played without scorers.
struct TTorschuetzenTab : ::testing::Test {
  TTempOrdner Tmp;
  TFakeMeldungen Meldungen;
  TFakeSprecher Sprecher{false};
  TFesteUhr Uhr{46100.75};
  TDaten Turnier;
  std::vector<std::string> Geoeffnet;
  TTorschuetzenTab() {
    DokumentTurnier(Turnier);
    auto spiel = [&](int32_t id, int32_t m1, int32_t m2, TSpielertoreListe s1, TSpielertoreListe s2) {
      TSpielRec s;
      s.Id = s.SpielNr = id;
      s.IdM1 = m1;
      s.IdM2 = m2;
      s.SpielStatus = ssGespielt;
      s.Spielertore[1] = std::move(s1);
      s.Spielertore[2] = std::move(s2);
      Turnier.Spielplan.Add(s);
    };
    spiel(1, 1, 2, {Zeile(100, 3), Zeile(101, 1, 1)}, {Zeile(200, 2)});
    spiel(2, 3, 4, {}, {});
    AussenProgrammErsatzSetzen([this](const std::string& ziel) {
      Geoeffnet.push_back(ziel);
      return true;
    });
  }

  // Opens the schedule window on the scorer tab and runs the steps inside it.
  void ImFenster(const std::function<void(TSpielplanForm&, TTorschuetzenSeite&)>& schritte) {
    TSpielplanForm f(nullptr, Turnier);
    f.Spielplan.Assign(Turnier.Spielplan);
    f.StartSeite = 4;
    bool gelaufen = false;
    BeimNaechstenDialog([&](wxDialog* d) {
      TModalEnde ende{d};
      auto* seite = dynamic_cast<TTorschuetzenSeite*>(f.SeitenInhalt(4));
      ASSERT_NE(seite, nullptr);
      schritte(f, *seite);
      gelaufen = true;
      d->EndModal(wxID_CANCEL);
    });
    f.ShowModal();
    EXPECT_TRUE(gelaufen);
  }

  std::vector<std::string> Zeilen(TReportListe* liste) {
    std::vector<std::string> z;
    for (int i = 0; i < liste->Zeilenzahl(); ++i) {
      std::string t;
      for (int s = 0; s < liste->Spaltenzahl(); ++s) t += (s ? "|" : "") + liste->Text(i, s).utf8_string();
      z.push_back(t);
    }
    return z;
  }
};

TEST_F(TTorschuetzenTab, KategorieMeisterschaftZeilenUndKopieren) {
  ImFenster([&](TSpielplanForm& f, TTorschuetzenSeite& t) {
    EXPECT_EQ(f.AktiveSeite(), 4);
    EXPECT_TRUE(Erwarten([&] { return wxWindow::FindFocus() == t.T4ListView1; }, "focus in the scorer list"));
    // Men in the tournament evaluation: the guest's player counts; the rows show the computed list.
    const TTorschuetzenStatListe liste = TorschuetzenlisteErmitteln(f.Spielplan, Turnier.Mannschaften, false, false);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[1].SpielerId, 200);
    std::vector<std::string> erwartet;
    for (const TTorschuetzenStatRec& e : liste)
      erwartet.push_back(std::to_string(e.Platz) + "|" + e.SpielerAnzeige + "|" + e.MannschaftAnzeige + "|" +
                         std::to_string(e.Tore) + "|" + std::to_string(e.VerlaengerungTore) + "|" +
                         std::to_string(e.FreiwurfTreffer) + "|" + std::to_string(e.Eigentore));
    EXPECT_EQ(Zeilen(t.T4ListView1), erwartet);
    EXPECT_EQ(t.T4ListView1->Auswahl(), 0);
    EXPECT_TRUE(t.T4CheckBoxMeisterschaft->IsShown());
    EXPECT_TRUE(t.T4ButtonAusgabe->IsEnabled());
    EXPECT_NE(t.T4MemoInfo->GetValue().Find("Turnierwertung"), wxNOT_FOUND);

    // The selection follows the player when the list is computed again.
    TasteAn(t.T4ListView1, WXK_DOWN);
    EXPECT_TRUE(Erwarten([&] { return t.T4ListView1->Auswahl() == 1; }, "second row selected"));
    EXPECT_EQ(f.Zustand.LetzteT4SpielerId, 200);

    // Ctrl+C and Ctrl+Shift+C: the table of this category and of both, with the message.
    TTorschuetzenAuswahl auswahl;
    TasteAn(t.T4ListView1, 'C', wxMOD_CONTROL);
    EXPECT_TRUE(Erwarten([&] { return Meldungen.Meldungen.size() == 1; }, "copy message"));
    EXPECT_EQ(ZwischenablageText(), TorschuetzenlisteKopierText(f.Spielplan, Turnier.Mannschaften, auswahl).Text);
    EXPECT_EQ(Meldungen.Meldungen[0].Text, TorschuetzenKopiertText(false));
    TasteAn(t.T4ListView1, 'C', wxMOD_CONTROL | wxMOD_SHIFT);
    EXPECT_TRUE(Erwarten([&] { return Meldungen.Meldungen.size() == 2; }, "copy message"));
    auswahl.BeideS = true;
    const std::string beide = TorschuetzenlisteKopierText(f.Spielplan, Turnier.Mannschaften, auswahl).Text;
    EXPECT_EQ(ZwischenablageText(), beide);
    EXPECT_NE(beide.find("Kategorie\tPlatz\t"), std::string::npos);

    // The championship box (Alt+M) drops the guest team and its matches: no rows, output off, and
    // Ctrl+C leaves the clipboard alone.
    TasteAn(t.T4ListView1, 'M', wxMOD_ALT);
    EXPECT_TRUE(Erwarten([&] { return t.T4CheckBoxMeisterschaft->GetValue(); }, "championship box ticked"));
    EXPECT_TRUE(Erwarten([&] { return t.T4ListView1->Zeilenzahl() == 0; }, "list empty"));
    EXPECT_TRUE(f.Zustand.MeisterschaftswertungS);
    EXPECT_FALSE(t.T4ButtonAusgabe->IsEnabled());
    for (wxMenuItem* item : t.FTorschuetzenPopupMenu->GetMenuItems()) {
      if (!item->IsSeparator()) EXPECT_FALSE(item->IsEnabled());
    }
    EXPECT_NE(t.T4MemoInfo->GetValue().Find("Meisterschaftswertung"), wxNOT_FOUND);
    // Ctrl+C in the empty list says why nothing was copied.
    ASSERT_TRUE(Fokussieren(t.T4ListView1));
    Sprecher.Leeren();
    Taste('C', wxMOD_CONTROL);
    EXPECT_TRUE(Erwarten([&] { return Gesagt(Sprecher, TorschuetzenKeineEintraegeText()); }, "the reason spoken"));
    EXPECT_EQ(TorschuetzenKeineEintraegeText(),
              "F\xC3\xBCr die gew\xC3\xA4hlte Ausgabe sind noch keine Torsch\xC3\xBCtzen vorhanden.");
    EXPECT_EQ(Meldungen.Meldungen.size(), 2u);
    EXPECT_EQ(ZwischenablageText(), beide);
    TasteAn(t.T4ListView1, 'M', wxMOD_ALT);
    EXPECT_TRUE(Erwarten([&] { return t.T4ListView1->Zeilenzahl() == 3; }, "guest rows back"));
    // The row last selected is selected again.
    EXPECT_EQ(t.T4ListView1->Auswahl(), 1);

    // Women (Shift+Tab into the category, arrow key): no scorers, no guests; the shared category
    // follows.
    TasteAn(t.T4CheckBoxMeisterschaft, WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(Erwarten([&] {
      wxWindow* w = wxWindow::FindFocus();
      return w && (w == t.T4RadioGroup1 || w->GetParent() == t.T4RadioGroup1);
    }, "focus in the category"));
    Taste(WXK_DOWN);
    EXPECT_TRUE(Erwarten([&] { return t.T4RadioGroup1->GetSelection() == 1; }, "women chosen"));
    EXPECT_TRUE(Erwarten([&] { return !t.T4CheckBoxMeisterschaft->IsShown(); }, "box hidden for women"));
    EXPECT_EQ(f.Zustand.GemeinsameAuswertungsKategorie, 1);
    EXPECT_EQ(t.T4ListView1->Zeilenzahl(), 0);
    EXPECT_FALSE(t.T4ButtonAusgabe->IsEnabled());
  });
}

// The championship boxes of the standings and scorer tabs show one state: ticked on either tab, the
// other tab's box is ticked and its list leaves the guest team out; unticked, both lists have it back.
TEST_F(TTorschuetzenTab, MeisterschaftsboxenBeiderTabsFolgenEinander) {
  ImFenster([&](TSpielplanForm& f, TTorschuetzenSeite& t) {
    const auto zeigen = [&](int seite) {
      Taste('0' + seite, wxMOD_CONTROL);
      return Erwarten([&] { return f.AktiveSeite() == seite; }, "the tab");
    };
    ASSERT_TRUE(zeigen(3));
    const TRanglisteSteuerelemente r = RanglisteSteuerelemente(f.SeitenInhalt(3));
    ASSERT_NE(r.Meisterschaft, nullptr);
    const auto mitGast = [&] {
      for (const std::string& z : Zeilen(r.Liste))
        if (z.find("S\xC3\xBC" "d") != std::string::npos) return true;
      return false;
    };
    ASSERT_TRUE(Erwarten(mitGast, "standings with the guest"));

    ASSERT_TRUE(zeigen(4));
    ASSERT_TRUE(Erwarten([&] { return t.T4ListView1->Zeilenzahl() == 3; }, "scorers with the guest's match"));
    TasteAn(t.T4ListView1, 'M', wxMOD_ALT);
    ASSERT_TRUE(Erwarten([&] { return t.T4ListView1->Zeilenzahl() == 0; }, "scorers without the guest's match"));
    ASSERT_TRUE(zeigen(3));
    EXPECT_TRUE(r.Meisterschaft->IsShown());
    EXPECT_TRUE(r.Meisterschaft->GetValue());
    EXPECT_TRUE(Erwarten([&] { return !mitGast(); }, "standings without the guest"));

    ASSERT_TRUE(Fokussieren(r.Liste));
    Taste('M', wxMOD_ALT);
    EXPECT_TRUE(Erwarten([&] { return !r.Meisterschaft->GetValue() && mitGast(); }, "standings with the guest"));
    ASSERT_TRUE(zeigen(4));
    EXPECT_FALSE(t.T4CheckBoxMeisterschaft->GetValue());
    EXPECT_TRUE(Erwarten([&] { return t.T4ListView1->Zeilenzahl() == 3; }, "scorers with the guest's match"));
  });
}

// Tab reaches the list and its memo before the buttons; the buttons stand beside the category, the
// list is 12 rows high below everything above it and the memo 5 below it down to 10 above the
// tab's bottom.
TEST_F(TTorschuetzenTab, TabFolgeUndListeZwoelfZeilenHoch) {
  ImFenster([&](TSpielplanForm& f, TTorschuetzenSeite& t) {
    EXPECT_TRUE(Erwarten([&] { return wxWindow::FindFocus() == t.T4ListView1; }, "focus in the scorer list"));
    ASSERT_TRUE(t.T4CheckBoxMeisterschaft->IsShown() && t.T4ButtonAusgabe->IsEnabled());
    const std::vector<wxWindow*> erwartet = {t.T4RadioGroup1, t.T4CheckBoxMeisterschaft, t.T4ListView1,
                                             t.T4MemoInfo,    t.T4ButtonStatus,          t.T4ButtonAusgabe};
    t.T4RadioGroup1->SetFocus();
    ASSERT_TRUE(Erwarten([&] { return FokusUnter(erwartet) == t.T4RadioGroup1; }, "category focused"));
    EXPECT_EQ(TabFolge(erwartet), erwartet);
    Taste(WXK_TAB, wxMOD_SHIFT);
    ASSERT_TRUE(Erwarten([&] { return FokusUnter(erwartet) == t.T4ButtonAusgabe; }, "output button"));
    EXPECT_EQ(TabFolge(erwartet, wxMOD_SHIFT), std::vector<wxWindow*>(erwartet.rbegin(), erwartet.rend()));

    // Laid out again now that the rows give the list's row height.
    t.Anordnen(f.Seite(4)->GetClientSize().x, f.Seite(4)->GetClientSize().y);
    const wxRect gruppe = t.T4RadioGroup1->GetRect(), status = t.T4ButtonStatus->GetRect(),
                 ausgabe = t.T4ButtonAusgabe->GetRect(), box = t.T4CheckBoxMeisterschaft->GetRect(),
                 liste = t.T4ListView1->GetRect(), memo = t.T4MemoInfo->GetRect();
    const wxSize seite = f.Seite(4)->GetClientSize();
    EXPECT_EQ(gruppe.GetTopLeft(), wxPoint(10, 10));
    EXPECT_EQ(status.GetTopLeft(), wxPoint(gruppe.GetRight() + 1 + 10, 10));
    EXPECT_EQ(ausgabe.GetTopLeft(), wxPoint(status.GetRight() + 1 + 10, 10));
    EXPECT_EQ(box.GetTopLeft(), wxPoint(10, gruppe.GetBottom() + 1 + 10));
    EXPECT_EQ(liste.GetTopLeft(), wxPoint(10, box.GetBottom() + 1 + 10));
    EXPECT_EQ(liste.width, seite.x - 20);
    EXPECT_EQ(liste.height, ListViewHoehe(t.T4ListView1, 12));
    EXPECT_EQ(memo.GetTopLeft(), wxPoint(10, liste.GetBottom() + 1 + 5));
    EXPECT_EQ(memo.GetBottom() + 1, seite.y - 10);
  });
}

// The category items of both evaluation tabs come from one two-line text each.
TEST_F(TTorschuetzenTab, KategorienAusEinemZweizeiligenSprachtext) {
  TTestSprache sprache("[Schedule]\r\ncSpT3Rg1Items=&Men\\n&Women\r\ncSpT4Rg1Items=M&ale\\nF&emale\r\n");
  ImFenster([&](TSpielplanForm& f, TTorschuetzenSeite& t) {
    EXPECT_EQ(wxStripMenuCodes(t.T4RadioGroup1->GetString(0)), "Male");
    EXPECT_EQ(wxStripMenuCodes(t.T4RadioGroup1->GetString(1)), "Female");
    const TRanglisteSteuerelemente r = RanglisteSteuerelemente(f.SeitenInhalt(3));
    ASSERT_NE(r.Kategorie, nullptr);
    EXPECT_EQ(wxStripMenuCodes(r.Kategorie->GetString(0)), "Men");
    EXPECT_EQ(wxStripMenuCodes(r.Kategorie->GetString(1)), "Women");
  });
}

TEST_F(TTorschuetzenTab, HtmlDokumenteUeberDenSpeicherErsatz) {
  std::vector<std::string> antworten = {Tmp.Datei("herren"), Tmp.Datei("beide.html")};
  std::vector<TDateiDialogAngaben> gefragt;
  TPlattformDialogErsatz ersatz;
  ersatz.Datei = [&](const TDateiDialogAngaben& a, std::string& datei) {
    gefragt.push_back(a);
    datei = antworten[gefragt.size() - 1];
    return true;
  };
  PlattformDialogErsatzSetzen(ersatz);
  ImFenster([&](TSpielplanForm& f, TTorschuetzenSeite& t) {
    EXPECT_TRUE(Erwarten([&] { return wxWindow::FindFocus() == t.T4ListView1; }, "focus in the scorer list"));
    auto items = t.FTorschuetzenPopupMenu->GetMenuItems();
    ASSERT_EQ(items.size(), 5u);
    // "Aktuelle Kategorie als HTML speichern...": the saved-file dialog opens the file by Enter.
    BeimNaechstenDialog([&](wxDialog* d) {
      TModalEnde ende{d};
      auto* dlg = dynamic_cast<THtmlSaveDialogForm*>(d);
      ASSERT_NE(dlg, nullptr);
      TasteAn(dlg->FMemo, WXK_RETURN);
    });
    t.FTorschuetzenPopupMenu->SendEvent(items[3]->GetId());
    ASSERT_EQ(gefragt.size(), 1u);
    EXPECT_EQ(gefragt[0].Vorschlag, "torschuetzenliste_herren.html");
    EXPECT_EQ(gefragt[0].Titel.utf8_string(), "Torsch\xC3\xBCtzenliste als HTML speichern");
    EXPECT_EQ(Geoeffnet, std::vector<std::string>{Tmp.Datei("herren.html")});
    TTorschuetzenAuswahl auswahl;
    EXPECT_EQ(TTempOrdner::Lesen(Tmp.Datei("herren.html")),
              HtmlDokumentInhalt(TorschuetzenlisteHtml(Turnier, f.Spielplan, HtmlAusgabeJetzt(Turnier), auswahl)));
    EXPECT_EQ(TidyMeldungen(TorschuetzenlisteHtml(Turnier, f.Spielplan, HtmlAusgabeJetzt(Turnier), auswahl)), "");

    // "Herren und Damen als HTML speichern...": Escape closes the saved-file dialog.
    BeimNaechstenDialog([&](wxDialog* d) {
      TModalEnde ende{d};
      Taste(WXK_ESCAPE);
    });
    t.FTorschuetzenPopupMenu->SendEvent(items[4]->GetId());
    ASSERT_EQ(gefragt.size(), 2u);
    EXPECT_EQ(gefragt[1].Vorschlag, "torschuetzenliste_herren_damen.html");
    auswahl.BeideS = true;
    const std::string beide = TTempOrdner::Lesen(Tmp.Datei("beide.html"));
    EXPECT_EQ(beide,
              HtmlDokumentInhalt(TorschuetzenlisteHtml(Turnier, f.Spielplan, HtmlAusgabeJetzt(Turnier), auswahl)));
    EXPECT_NE(beide.find("<section class=\"kategorie folgeseite\">"), std::string::npos);
    EXPECT_EQ(Geoeffnet.size(), 1u);
    EXPECT_TRUE(Meldungen.Meldungen.empty());
    // The focus came back to the list.
    EXPECT_TRUE(Erwarten([&] { return wxWindow::FindFocus() == t.T4ListView1; }, "focus back in the list"));
  });
}

TEST_F(TTorschuetzenTab, SpielplanMenuesGleichUndNochNichtVerfuegbar) {
  ImFenster([&](TSpielplanForm& f, TTorschuetzenSeite&) {
    const std::vector<TAusgabeEintragInfo> knopf = AusgabeEintraege(f.FSpielprotokollePopupMenu.get());
    // The hall lists' context menu holds the same entries in its submenu.
    ASSERT_NE(f.FMenuTischprotokolle, nullptr);
    EXPECT_EQ(AusgabeEintraege(f.FMenuTischprotokolle), knopf);
    wxMenu kontext;
    wxMenu* unter = f.SpielprotokolleMenueAnhaengen(&kontext);
    EXPECT_EQ(AusgabeEintraege(unter), knopf);
    ASSERT_EQ(knopf.size(), 3u + 16u + 4u + 8u);
    EXPECT_EQ(knopf[0].Pfad.utf8_string(), "Spielplan f\xC3\xBCr Aushang kopieren");
    EXPECT_EQ(knopf[2].Pfad.utf8_string(), "Erfassungsbl\xC3\xA4tter je Halle kopieren");
    EXPECT_EQ(knopf[3 + 7].Pfad.utf8_string(), "Spielprotokolle als HTML speichern > Wurfprotokolle > Markiertes Spiel...");
    EXPECT_EQ(knopf[3 + 7].Tag, 13);
    EXPECT_EQ(knopf[19 + 2].Art, TAusgabeArt::MannschaftsplaeneHtml);
    EXPECT_EQ(knopf[19 + 2].Tag, 2);
    std::vector<int> vorab;
    for (const auto& e : knopf)
      if (e.Art == TAusgabeArt::VorabUnterlagenHtml) vorab.push_back(e.Tag);
    EXPECT_EQ(vorab, (std::vector<int>{0, 1, 2, 12, 22, 32, 3, 4}));
    EXPECT_EQ(AusgabeEintraege(&kontext).front().Pfad.utf8_string().rfind("Spielprotokolle > ", 0), 0u);

    // A kind without a function of the table says so (the standings tab copies by itself).
    AusgabeAusfuehren(TAusgabeArt::RanglisteKopieren, true, 0, TAusgabeAufruf{});
    ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(Meldungen.Meldungen[0].Text, "Dieses Fenster ist in dieser Version noch nicht verf\xC3\xBCgbar.");
  });
}

}  // namespace
