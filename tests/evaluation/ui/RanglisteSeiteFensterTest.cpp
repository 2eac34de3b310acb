// The standings tab of the schedule window driven by keys: evaluation selector, category and
// championship box, the rows and the memo against the standings model, the selected team kept
// across evaluations, both clipboard copies byte for byte, the table decision dialog clearing
// every "!" of a head-to-head cycle and of two teams that left, and the column widths saved to
// their profiles.
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/wx.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "evaluation/EndstandFensterC.h"
#include "evaluation/RanglisteSeiteC.h"
#include "evaluation/ui/RanglisteSeite.h"
#include "evaluation/ui/TabellenEntscheidungDlg.h"
#include "foundation/IniDatei.h"
#include "foundation/ListViewBreitenC.h"
#include "foundation/ui/FensterLayout.h"
#include "foundation/ui/ReportListe.h"
#include "model/DatenC.h"
#include "schedule/ui/SpielplanForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/fakes/TurnierBau.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/ListenZugriff.h"

using namespace fenstertest;

namespace {

const std::string CRLF = "\r\n";

void ZwischenablageSetzenTest(const std::string& text) {
  wxClipboardLocker sperre;
  wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(text)));
}

// The memo shows LF where the texts carry CR LF.
std::string MitLF(std::string s) {
  for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p)) s.erase(p, 1);
  return s;
}

// Men: a head-to-head cycle of A, B and C, and X and Y, who left the tournament against D.
// Women: two teams and a guest. One hall, every match played.
struct TRanglisteFenster : ::testing::Test, TTurnierBau {
  TDaten D;
  TFakeMeldungen Meldungen;
  TFakeSprecher Sprecher{false};
  TSpielplanForm* F = nullptr;
  int32_t A, B, C, Dachs, X, Y, W1, W2, G;

  void SetUp() override {
    A = Team("Adler\tNord");
    B = Team("Biber");
    C = Team("Condor");
    Dachs = Team("Dachs");
    X = Team("Xenon");
    Y = Team("Yak");
    W1 = Team("Wiesel", 0, true);
    W2 = Team("Wolf", 0, true);
    G = Team("Gast", 0, true, true);
    Spiel(A, B, 1, 0);
    Spiel(B, C, 1, 0);
    Spiel(C, A, 1, 0);
    Verlassen(Dachs, X);
    Verlassen(Dachs, Y);
    Spiel(W1, W2, 2, 1);
    Spiel(W1, G, 0, 1);
    Spiel(W2, G, 3, 0);
    for (int i = 0; i < P.Count(); ++i)
      Aendern(i, [i](TSpielRec& s) {
        s.IdHalle = 0;
        s.Zeit = (9 * 60 + 20 * i) / 1440.0;
      });
    D.Name = "Pokal";
    D.Hallen.Add({0, "Halle", hvGemeinsam, hfKein});
    D.Mannschaften = M;
    D.Spielplan.Assign(P);
    F = new TSpielplanForm(nullptr, D);
    F->Spielplan.Assign(D.Spielplan);
    F->StartSeite = 3;
    ASSERT_TRUE(ZeigenUndAktivieren(F));
    ASSERT_TRUE(Erwarten([&] { return F->AktiveSeite() == 3 && S().Liste->Zeilenzahl() > 0; }, "tab 3 filled"));
    ASSERT_TRUE(Fokussieren(S().Liste));
  }
  void TearDown() override {
    if (F) F->Destroy();
    Warten();
  }

  TRanglisteSteuerelemente S() const { return RanglisteSteuerelemente(F->SeitenInhalt(3)); }

  // The rows as the list shows them.
  std::vector<std::vector<std::string>> ListenZeilen() const {
    std::vector<std::vector<std::string>> z;
    TReportListe* l = S().Liste;
    for (int i = 0; i < l->Zeilenzahl(); ++i) {
      std::vector<std::string> zeile;
      for (int c = 0; c < RanglisteSpalten; ++c) zeile.push_back(l->Text(i, c).utf8_string());
      z.push_back(zeile);
    }
    return z;
  }
  // The model of what the tab should show.
  std::unique_ptr<TRanglisteAuswertung> Modell(int32_t code, bool damenS, bool meisterschaftS = false) {
    Fenster = std::make_unique<TEndstandFensterDaten>(F->Zustand.StartPlatzCache(), F->Spielplan, D.Mannschaften,
                                                      D.Hallen);
    return std::make_unique<TRanglisteAuswertung>(F->Spielplan, D.Mannschaften, code, damenS, meisterschaftS,
                                                  Fenster.get());
  }
  std::vector<std::vector<std::string>> ModellZeilen(int32_t code, bool damenS, bool meisterschaftS = false) {
    auto a = Modell(code, damenS, meisterschaftS);
    std::vector<std::vector<std::string>> z;
    for (int i = 0; i < a->Zeilenzahl(); ++i) z.push_back(a->ZeilenTexte(i));
    return z;
  }
  int32_t GewaehlterCode() const {
    const int i = S().Auswahl->GetSelection();
    return i >= 0 ? AuswertungCodes()[static_cast<std::size_t>(i)] : -1;
  }
  int32_t GewaehltesTeam() const {
    const int z = S().Liste->Auswahl();
    return z >= 0 ? static_cast<int32_t>(S().Liste->Daten(z) - 1) : -2;
  }
  // The selector takes the focus with its Alt key (on GTK an inner part of it, which wx does not
  // name); its arrow keys then pick an entry.
  void AuswertungWaehlen(int index) {
    ASSERT_TRUE(Fokussieren(S().Liste));
    Taste('A', wxMOD_ALT);
    ASSERT_TRUE(Erwarten([&] { return wxWindow::FindFocus() != S().Liste; }, "selector focused"));
    Taste(WXK_HOME);
    for (int i = 0; i < index; ++i) Taste(WXK_DOWN);
    ASSERT_TRUE(Erwarten([&] { return S().Auswahl->GetSelection() == index; }, "entry " + std::to_string(index)));
  }
  void ListeFokussieren() {
    ASSERT_TRUE(Fokussieren(S().Liste));
  }

  std::unique_ptr<TEndstandFensterDaten> Fenster;
};

// The expected clipboard text, built from the model's cells of the columns shown.
std::string KopierErwartet(const std::string& modus, const std::vector<std::string>& kopf,
                           const std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>>& bloecke,
                           const std::vector<int>& spalten) {
  std::string t = modus + CRLF + CRLF;
  for (std::size_t i = 0; i < kopf.size(); ++i) t += (i ? "\t" : "") + kopf[i];
  t += CRLF;
  for (const auto& [kategorie, zeilen] : bloecke)
    for (const auto& z : zeilen) {
      std::string l = kategorie.empty() ? "" : kategorie + "\t";
      for (std::size_t i = 0; i < spalten.size(); ++i) l += (i ? "\t" : "") + KopierZelle(z[spalten[i]]);
      t += l + CRLF;
    }
  return t;
}

// Where a control stands on its page.
TRechteck Lage(wxWindow* w) {
  const wxRect r = w->GetRect();
  return {r.x, r.y, r.width, r.height};
}

}  // namespace

// Tab goes from the category through the championship box and the selector to the list, its
// explanation, then the buttons and on to the window's buttons; Shift+Tab goes the same way back.
TEST_F(TRanglisteFenster, TabErreichtDieListeVorDenKnoepfen) {
  const TRanglisteSteuerelemente s = S();
  Taste('D', wxMOD_ALT);  // the women have a guest team: the championship box is shown
  ASSERT_TRUE(Erwarten([&] { return s.Kategorie->GetSelection() == 1 && s.Meisterschaft->IsShown(); }, "women"));
  std::vector<wxWindow*> erwartet = {s.Kategorie, s.Meisterschaft, s.Auswahl, s.Liste, s.Memo};
  for (wxWindow* k : {s.Entscheidung, s.Status, s.Ausgabe})
    if (k->IsEnabled()) erwartet.push_back(k);
  ASSERT_TRUE(s.Status->IsEnabled() && s.Ausgabe->IsEnabled());
  const std::vector<wxWindow*> seite = {s.Kategorie, s.Meisterschaft, s.Auswahl, s.Liste,
                                        s.Memo,      s.Entscheidung,  s.Status,  s.Ausgabe};
  ASSERT_EQ(FokusUnter(seite), s.Kategorie);
  EXPECT_EQ(TabFolge(seite), erwartet);
  // The last button hands on to the window's buttons; from there Shift+Tab goes the same way back.
  EXPECT_TRUE(Erwarten([&] { return FokusUnter({F->Button1, F->ButtonSpeichern, F->Button2, F->Button3}) != nullptr; },
                       "a window button focused"));
  Taste(WXK_TAB, wxMOD_SHIFT);
  ASSERT_TRUE(Erwarten([&] { return FokusUnter(seite) == erwartet.back(); }, "last button of the tab"));
  EXPECT_EQ(TabFolge(seite, wxMOD_SHIFT), std::vector<wxWindow*>(erwartet.rbegin(), erwartet.rend()));
}

// The selector, its label and the three buttons stand in one row right of the category while they
// fit, else status and output go below the selector; the list is 12 rows high below everything
// above it, the explanation 5 below the list down to 10 above the tab's bottom.
TEST_F(TRanglisteFenster, ListeZwoelfZeilenHochUnterAuswahlUndKnoepfen) {
  const TRanglisteSteuerelemente s = S();
  wxWindow* seite = F->Seite(3);
  const auto unterkante = [&] {
    int u = 0;
    for (wxWindow* w : {static_cast<wxWindow*>(s.Kategorie), static_cast<wxWindow*>(s.Auswahl),
                        static_cast<wxWindow*>(s.Entscheidung), static_cast<wxWindow*>(s.Status),
                        static_cast<wxWindow*>(s.Ausgabe)})
      u = std::max(u, Lage(w).Unten());
    if (s.Meisterschaft->IsShown()) u = std::max(u, Lage(s.Meisterschaft).Unten());
    return u;
  };
  F->SetSize(1400, 950);
  ASSERT_TRUE(Erwarten([&] { return seite->GetClientSize().x > 1300 && Lage(s.Ausgabe).Oben == 10; }, "wide tab laid out"));
  EXPECT_EQ(Lage(s.Kategorie).Links, 10);
  EXPECT_EQ(Lage(s.Entscheidung).Oben, 10);
  EXPECT_EQ(Lage(s.Status).Oben, 10);
  EXPECT_GT(Lage(s.Entscheidung).Links, Lage(s.Auswahl).Rechts());
  EXPECT_GT(Lage(s.Status).Links, Lage(s.Entscheidung).Rechts());
  EXPECT_GT(Lage(s.Ausgabe).Links, Lage(s.Status).Rechts());
  EXPECT_LE(Lage(s.Ausgabe).Rechts(), seite->GetClientSize().x - 10);
  EXPECT_EQ(Lage(s.Liste).Oben, unterkante() + 10);
  EXPECT_EQ(Lage(s.Liste).Hoehe, ListViewHoehe(s.Liste, 12));
  EXPECT_EQ(Lage(s.Memo).Oben, Lage(s.Liste).Unten() + 5);
  EXPECT_EQ(Lage(s.Memo).Unten(), seite->GetClientSize().y - 10);

  // The window's narrowest width: the three buttons no longer fit beside the selector.
  F->SetSize(900, 900);
  ASSERT_TRUE(Erwarten([&] { return seite->GetClientSize().x < 900 && Lage(s.Status).Oben > 10; }, "narrow tab laid out"));
  ASSERT_GT(Lage(s.Auswahl).Rechts() + 30 + Lage(s.Entscheidung).Breite + Lage(s.Status).Breite +
                Lage(s.Ausgabe).Breite,
            seite->GetClientSize().x - 10);
  EXPECT_EQ(Lage(s.Entscheidung).Oben, 10);
  EXPECT_EQ(Lage(s.Status).Links, Lage(s.Auswahl).Links);
  EXPECT_EQ(Lage(s.Status).Oben, Lage(s.Auswahl).Unten() + 10);
  EXPECT_EQ(Lage(s.Liste).Oben, unterkante() + 10);
}

// Every entry of the selector reads the status word its evaluation has, before it is chosen as
// after. A round robin of three in a cycle, complete: the tab opens on "Endstand", while
// "Vorrunde/Gesamt", complete by the selector's own rule, needs a table decision; once the
// decisions are stored, no entry keeps an old word.
TEST(TRanglisteFensterStatus, JederEintragZeigtSeinenAktuellenStatus) {
  TTurnierBau bau;
  const int32_t a = bau.Team("Adler"), b = bau.Team("Biber"), c = bau.Team("Condor");
  bau.Spiel(a, b, 1, 0);
  bau.Spiel(b, c, 1, 0);
  bau.Spiel(c, a, 1, 0);
  bau.P.PlanEinstellungen[0].Finaltyp = ftKein;  // a plain round robin, as it was created
  TDaten d;
  d.Name = "Pokal";
  d.Hallen.Add({0, "Halle", hvGemeinsam, hfKein});
  d.Mannschaften = bau.M;
  for (int i = 0; i < bau.P.Count(); ++i)
    bau.Aendern(i, [i](TSpielRec& s) {
      s.IdHalle = 0;
      s.Zeit = (9 * 60 + 20 * i) / 1440.0;
    });
  d.Spielplan.Assign(bau.P);
  auto* f = new TSpielplanForm(nullptr, d);
  f->Spielplan.Assign(d.Spielplan);
  f->StartSeite = 3;
  ASSERT_TRUE(ZeigenUndAktivieren(f));
  const TRanglisteSteuerelemente s = RanglisteSteuerelemente(f->SeitenInhalt(3));
  ASSERT_TRUE(Erwarten([&] { return f->AktiveSeite() == 3 && s.Liste->Zeilenzahl() == 3; }, "tab 3 filled"));
  const auto texte = [&] {
    std::vector<std::string> t;
    for (unsigned i = 0; i < s.Auswahl->GetCount(); ++i) t.push_back(s.Auswahl->GetString(i).utf8_string());
    return t;
  };
  const auto modell = [&] {
    TEndstandFensterDaten fenster(f->Zustand.StartPlatzCache(), f->Spielplan, d.Mannschaften, d.Hallen);
    std::vector<std::string> t;
    for (int32_t code : AuswertungCodes())
      t.push_back(AuswahlEintragText(code, TRanglisteAuswertung(f->Spielplan, d.Mannschaften, code, false, false,
                                                                &fenster).Status()));
    return t;
  };
  EXPECT_EQ(s.Auswahl->GetSelection(), 4);
  EXPECT_EQ(AuswahlEintraege(false, false, f->Spielplan, d.Mannschaften)[0].Text, "Vorrunde/Gesamt (fertig)");
  EXPECT_EQ(texte()[0], "Vorrunde/Gesamt (Entscheidung n\xC3\xB6tig)");
  EXPECT_EQ(texte(), modell());

  // Decisions stored as the dialog stores them, the list computed again.
  f->Spielplan.SetTabellenEntscheidung(awVorrunde, false, a, b, a);
  f->Spielplan.SetTabellenEntscheidung(awVorrunde, false, a, c, a);
  f->Spielplan.SetTabellenEntscheidung(awVorrunde, false, b, c, b);
  f->AuswertungenAktualisieren(false, false);
  EXPECT_EQ(texte(), modell());
  EXPECT_EQ(texte()[0].find("Entscheidung"), std::string::npos) << texte()[0];
  f->Destroy();
  Warten();
}

TEST_F(TRanglisteFenster, AuswahlZeilenMemoUndKopieren) {
  const TRanglisteSteuerelemente s = S();
  // Both categories have matches: the shared category starts on the men.
  EXPECT_EQ(s.Kategorie->GetSelection(), 0);
  EXPECT_FALSE(s.Meisterschaft->IsShown());  // no men's guests

  // "Vorrunde/Gesamt": every cell is the model's, the first row is selected and the memo explains it.
  AuswertungWaehlen(0);
  EXPECT_EQ(s.Auswahl->GetString(0).utf8_string(), "Vorrunde/Gesamt (Entscheidung n\xC3\xB6tig)");
  ASSERT_EQ(ListenZeilen(), ModellZeilen(awVorrunde, false));
  auto modell = Modell(awVorrunde, false);
  const std::string hinweise = modell->Hinweise();
  EXPECT_TRUE(s.Entscheidung->IsEnabled());
  EXPECT_TRUE(s.Ausgabe->IsEnabled());
  ListeFokussieren();
  Taste(WXK_HOME);
  ASSERT_TRUE(Erwarten([&] { return s.Liste->Auswahl() == 0; }, "first row"));
  EXPECT_EQ(s.Memo->GetValue().utf8_string(), MitLF(modell->MannschaftInfoText(0, hinweise)));
  Taste(WXK_DOWN);
  ASSERT_TRUE(Erwarten([&] { return s.Liste->Auswahl() == 1; }, "second row"));
  EXPECT_EQ(s.Memo->GetValue().utf8_string(), MitLF(modell->MannschaftInfoText(1, hinweise)));
  const int32_t team = GewaehltesTeam();
  EXPECT_EQ(F->Zustand.LetzteT3MannschaftId, team);

  // "Gruppe 1" has no rows: the memo shows the notes, the output is off and Ctrl+C only says why
  // nothing was copied.
  AuswertungWaehlen(1);
  ASSERT_TRUE(Erwarten([&] { return s.Liste->Zeilenzahl() == 0; }, "empty list"));
  EXPECT_EQ(s.Memo->GetValue().utf8_string(), MitLF(Modell(awGruppe1, false)->Hinweise()));
  EXPECT_FALSE(s.Ausgabe->IsEnabled());
  EXPECT_FALSE(s.Entscheidung->IsEnabled());
  ZwischenablageSetzenTest("vorher");
  ListeFokussieren();
  Taste('C', wxMOD_CONTROL);
  const std::string keine = "F\xC3\xBCr die gew\xC3\xA4hlte Auswertung sind noch keine Ranglisteneintr\xC3\xA4ge vorhanden.";
  EXPECT_TRUE(Erwarten([&] { return Gesagt(Sprecher, keine); }, "the reason spoken"));
  EXPECT_TRUE(Meldungen.Meldungen.empty());
  EXPECT_EQ(ZwischenablageText(), "vorher");
  // The copy command itself, as a menu would run it: its message, the clipboard untouched.
  s.Kopieren(false);
  ASSERT_EQ(Meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(Meldungen.Meldungen[0].Text,
            "F\xC3\xBCr die gew\xC3\xA4hlte Auswertung sind noch keine Ranglisteneintr\xC3\xA4ge vorhanden.");
  EXPECT_TRUE(Gesagt(Sprecher, Meldungen.Meldungen[0].Text));
  EXPECT_EQ(ZwischenablageText(), "vorher");
  EXPECT_EQ(GewaehlterCode(), awGruppe1);

  // "Endstand": the team selected before is selected again.
  AuswertungWaehlen(4);
  ASSERT_EQ(ListenZeilen(), ModellZeilen(awEndstand, false));
  EXPECT_EQ(GewaehltesTeam(), team);

  // Ctrl+C in the list: the table shown, byte for byte; the TAB in a name is a blank.
  std::vector<std::string> kopf;
  for (int c = 0; c < RanglisteSpalten; ++c) kopf.push_back(RanglisteSpaltenTitel(c, false));
  std::vector<int> alle;
  for (int c = 0; c < RanglisteSpalten; ++c) alle.push_back(c);
  const std::string turnier = "Wertung: Turnierwertung einschlie\xC3\x9F" "lich Gastmannschaften und Gastspiele.";
  ListeFokussieren();
  Taste('C', wxMOD_CONTROL);
  ASSERT_TRUE(Erwarten([&] { return Meldungen.Meldungen.size() == 2; }, "copy message"));
  const std::string herren = ZwischenablageText();
  EXPECT_EQ(herren, KopierErwartet(turnier, kopf, {{"", ModellZeilen(awEndstand, false)}}, alle));
  EXPECT_NE(herren.find("\tAdler Nord\t"), std::string::npos);
  EXPECT_EQ(Meldungen.Meldungen[1].Text,
            "Die aktuell angezeigte Rangliste wurde in die Zwischenablage kopiert. Die Tabelle kann in ein "
            "Tabellenprogramm eingef\xC3\xBCgt werden.");
  EXPECT_TRUE(Gesagt(Sprecher, Meldungen.Meldungen[1].Text));

  // Ctrl+Shift+C: men and women of this evaluation, each row with its category.
  Taste('C', wxMOD_CONTROL | wxMOD_SHIFT);
  ASSERT_TRUE(Erwarten([&] { return Meldungen.Meldungen.size() == 3; }, "copy message"));
  std::vector<std::string> kopfBeide = kopf;
  kopfBeide.insert(kopfBeide.begin(), "Kategorie");
  EXPECT_EQ(ZwischenablageText(),
            KopierErwartet(turnier, kopfBeide,
                           {{"Herren", ModellZeilen(awEndstand, false)}, {"Damen", ModellZeilen(awEndstand, true)}},
                           alle));
  EXPECT_EQ(Meldungen.Meldungen[2].Text,
            "Die gew\xC3\xA4hlte Auswertung f\xC3\xBCr Herren und Damen wurde in die Zwischenablage kopiert. Die "
            "Tabelle kann in ein Tabellenprogramm eingef\xC3\xBC" "gt werden.");
  EXPECT_EQ(GewaehlterCode(), awEndstand);  // the view is as it was
  EXPECT_EQ(s.Kategorie->GetSelection(), 0);

  // The women by the category's Alt key: the shared category follows, the championship box appears.
  Taste('D', wxMOD_ALT);
  ASSERT_TRUE(Erwarten([&] { return s.Kategorie->GetSelection() == 1 && s.Meisterschaft->IsShown(); }, "women"));
  EXPECT_EQ(F->Zustand.GemeinsameAuswertungsKategorie, 1);
  EXPECT_EQ(GewaehlterCode(), awEndstand);
  ASSERT_EQ(ListenZeilen(), ModellZeilen(awEndstand, true));
  EXPECT_EQ(s.Liste->Zeilenzahl(), 3);

  // The championship box leaves the guest out; copying names that mode.
  Taste('M', wxMOD_ALT);
  ASSERT_TRUE(Erwarten([&] { return s.Meisterschaft->GetValue() && s.Liste->Zeilenzahl() == 2; }, "without guests"));
  EXPECT_TRUE(F->Zustand.MeisterschaftswertungS);
  ASSERT_EQ(ListenZeilen(), ModellZeilen(awEndstand, true, true));

  // "Beste Offensive": statistics columns hidden, and the copy leaves them out.
  AuswertungWaehlen(6);
  ASSERT_EQ(ListenZeilen(), ModellZeilen(awBesteOffensive, true, true));
  for (int c : {3, 4, 5, 9, 10}) EXPECT_EQ(s.Liste->SpaltenBreite(c), 0) << c;
  ListeFokussieren();
  Taste('C', wxMOD_CONTROL);
  ASSERT_TRUE(Erwarten([&] { return Meldungen.Meldungen.size() == 4; }, "copy message"));
  std::vector<std::string> kopfStatistik;
  std::vector<int> sichtbar;
  for (int c = 0; c < RanglisteSpalten; ++c)
    if (!RanglisteSpaltenTitel(c, true).empty()) {
      kopfStatistik.push_back(RanglisteSpaltenTitel(c, true));
      sichtbar.push_back(c);
    }
  EXPECT_EQ(ZwischenablageText(),
            KopierErwartet("Wertung: Meisterschaftswertung ohne Gastmannschaften und Gastspiele.", kopfStatistik,
                           {{"", ModellZeilen(awBesteOffensive, true, true)}}, sichtbar));
}

TEST_F(TRanglisteFenster, EntscheidungenRaeumenJedesAusrufezeichen) {
  const TRanglisteSteuerelemente s = S();
  AuswertungWaehlen(0);
  ASSERT_TRUE(s.Entscheidung->IsEnabled());
  EXPECT_FALSE(F->ButtonSpeichern->IsEnabled());
  ListeFokussieren();

  // The pair that begins with paar, then the choice with the text wahl, then O&K.
  auto entscheiden = [&](const std::string& paar, const std::string& wahl, const std::string& gesagt) {
    Sprecher.Leeren();
    bool lief = false;
    BeimNaechstenDialog([&](wxDialog* d) {
      TModalEnde ende{d};
      auto* dlg = dynamic_cast<TTabellenEntscheidungDlg*>(d);
      ASSERT_NE(dlg, nullptr);
      ASSERT_TRUE(Erwarten([&] { return wxWindow::FindFocus() == dlg->Liste(); }, "pair list focused"));
      ASSERT_EQ(dlg->Liste()->GetCount(), 4u);
      auto paarGewaehlt = [&] { return KopierZelle(dlg->Liste()->GetStringSelection().utf8_string()).rfind(paar, 0) == 0; };
      std::string paare;
      for (unsigned i = 0; i < dlg->Liste()->GetCount(); ++i) paare += dlg->Liste()->GetString(i).utf8_string() + "|";
      Taste(WXK_HOME);
      for (int i = 0; i < 4 && !paarGewaehlt(); ++i) {
        const int vorher = dlg->Liste()->GetSelection();
        Taste(WXK_DOWN);
        WartenBis([&] { return dlg->Liste()->GetSelection() != vorher; }, 1000);
      }
      ASSERT_TRUE(paarGewaehlt()) << paar << " in " << paare;
      Taste('E', wxMOD_ALT);
      ASSERT_TRUE(Erwarten([&] {
        wxWindow* f = wxWindow::FindFocus();
        return f && (f == dlg->Wahl() || f->GetParent() == dlg->Wahl());
      }, "choices focused"));
      // The arrow keys choose the item they move to.
      int ziel = wxNOT_FOUND;
      for (unsigned i = 0; i < dlg->Wahl()->GetCount(); ++i)
        if (KopierZelle(dlg->Wahl()->GetString(i).utf8_string()) == wahl) ziel = static_cast<int>(i);
      ASSERT_NE(ziel, wxNOT_FOUND) << wahl << " " << dlg->Wahl()->GetString(0).utf8_string();
      while (dlg->Wahl()->GetSelection() != ziel) {
        const int vorher = dlg->Wahl()->GetSelection();
        Taste(vorher > ziel ? WXK_UP : WXK_DOWN);
        ASSERT_TRUE(Erwarten([&] { return dlg->Wahl()->GetSelection() != vorher; }, "next choice"));
      }
      lief = true;
      Taste('K', wxMOD_ALT);
    });
    Taste(WXK_F9);
    ASSERT_TRUE(Erwarten([&] { return lief && Gesagt(Sprecher, gesagt); }, gesagt, 15000));
  };

  // The dialog's pairs: the three of the cycle and the two who left.
  entscheiden("Adler Nord - Biber", "Biber vor Adler Nord", "Tabellenentscheidung gespeichert.");
  entscheiden("Adler Nord - Condor", "Condor vor Adler Nord", "Tabellenentscheidung gespeichert.");
  entscheiden("Biber - Condor", "Condor vor Biber", "Tabellenentscheidung gespeichert.");
  entscheiden("Xenon - Yak", "Gleich werten", "Gleichwertung gespeichert.");
  EXPECT_EQ(F->Spielplan.GetTabellenEntscheidung(awVorrunde, false, A, B), B);
  EXPECT_EQ(F->Spielplan.GetTabellenEntscheidung(awVorrunde, false, A, C), C);
  EXPECT_EQ(F->Spielplan.GetTabellenEntscheidung(awVorrunde, false, B, C), C);
  EXPECT_EQ(F->Spielplan.GetTabellenEntscheidung(awVorrunde, false, X, Y), -1);
  EXPECT_EQ(D.Spielplan.TabellenEntscheidungenCount(), 0);  // only the working copy

  // No "!" is left, the entry no longer needs a decision, the window is changed.
  for (const auto& z : ListenZeilen()) EXPECT_EQ(z[11].find('!'), std::string::npos) << z[1] << " " << z[11];
  ASSERT_EQ(ListenZeilen(), ModellZeilen(awVorrunde, false));
  EXPECT_EQ(s.Auswahl->GetString(0).Find("Entscheidung"), wxNOT_FOUND) << s.Auswahl->GetString(0);
  EXPECT_TRUE(F->Zustand.Geaendert());
  EXPECT_TRUE(F->ButtonSpeichern->IsEnabled());

  // S&chließen stores nothing.
  const int vorher = F->Spielplan.TabellenEntscheidungenCount();
  bool geschlossen = false;
  BeimNaechstenDialog([&](wxDialog* d) {
    TModalEnde ende{d};
    ASSERT_TRUE(Erwarten([&] { return wxWindow::FindFocus() == dynamic_cast<TTabellenEntscheidungDlg*>(d)->Liste(); },
                         "pair list focused"));
    Taste(WXK_DOWN);
    Taste('C', wxMOD_ALT);
    geschlossen = true;
  });
  Taste(WXK_F9);
  // The dialog class has no wx class info of its own: wxDynamicCast would take any dialog for it.
  ASSERT_TRUE(Erwarten([&] {
    return geschlossen && !dynamic_cast<TTabellenEntscheidungDlg*>(wxGetTopLevelParent(wxGetActiveWindow()));
  }, "dialog closed"));
  Warten(200);
  EXPECT_EQ(F->Spielplan.TabellenEntscheidungenCount(), vorher);
  EXPECT_EQ(F->Spielplan.GetTabellenEntscheidung(awVorrunde, false, A, B), B);
}

TEST_F(TRanglisteFenster, SpaltenbreitenInIhrenProfilen) {
  const TRanglisteSteuerelemente s = S();
  const std::string ini = ListViewBreitenDatei();
  ASSERT_FALSE(ini.empty());
  auto ziehen = [&](int spalte, int breite) { SpalteZiehen(s.Liste, spalte, breite); };
  auto gespeichert = [&](const std::string& profil, int spalte) {
    TIniDatei datei(ini);
    return datei.ReadInteger("ListViewWidths." + profil, "Col" + std::to_string(spalte), 0);
  };
  AuswertungWaehlen(0);
  ziehen(1, 233);
  ASSERT_TRUE(Erwarten([&] { return gespeichert("RanglisteStandard", 1) == 233; }, "standard profile saved"));
  AuswertungWaehlen(7);  // "Beste Defensive"
  ASSERT_EQ(s.Liste->SpaltenBreite(3), 0);
  ziehen(1, 251);
  ASSERT_TRUE(Erwarten([&] { return gespeichert("RanglisteStatistik", 1) == 251; }, "statistics profile saved"));
  EXPECT_EQ(gespeichert("RanglisteStandard", 1), 233);
  // Back on a standard evaluation its own widths return.
  AuswertungWaehlen(0);
  EXPECT_TRUE(Erwarten([&] { return s.Liste->SpaltenBreite(1) == 233; }, "standard width restored"));
}
