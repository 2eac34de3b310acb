// The teams window driven by keyboard alone: 18 men's and 18 women's teams, the limits, players,
// edit and remove, the switches and the check on OK.
#include <gtest/gtest.h>
#include <wx/menu.h>
#include <wx/uiaction.h>


#include "setup/ui/MannschaftErstellenForm.h"
#include "setup/ui/MannschaftenForm.h"
#include "setup/ui/SetupUi.h"
#include "tests/fakes/Fakes.h"
#include "tests/fenster/FensterTest.h"
#include "tests/fenster/ListenZugriff.h"

using namespace fenstertest;

namespace {

// A command started by Ctrl+letter opens its dialog while Ctrl is still held down; a hand lets go
// before typing into it.
void StrgLoslassen() {
  {
    wxUIActionSimulator s;
    s.KeyUp(WXK_CONTROL);
  }
  Warten(50);
}

// The team dialog through "Mannschaft hinzufügen"; abbrechenS: Escape after Enter (a refusal).
void TeamEingeben(wxTopLevelWindow* fenster, const std::string& name, bool damenS, bool abbrechenS = false) {
  BeimNaechstenDialog([=](wxDialog*) {
    Tippen(name);
    if (damenS) Taste('D', wxMOD_ALT);
    Taste(WXK_RETURN);
    if (abbrechenS) Taste(WXK_ESCAPE);
  });
  Taste('M', wxMOD_ALT);
  Aktivieren(fenster);
}

void SpielerEingeben(TMannschaftenForm* fenster, const std::string& vor, const std::string& nach,
                     const std::string& nummer) {
  // The player button follows the current team row once the list has reported it.
  Erwarten([fenster] { return fenster->SpielerHinzufuegenButton()->IsEnabled(); }, "\"Spieler hinzufügen\" enabled");
  BeimNaechstenDialog([=](wxDialog*) {
    Tippen(vor);
    Taste(WXK_TAB);
    Tippen(nach);
    Taste(WXK_TAB);
    Tippen(nummer);
    Taste(WXK_RETURN);
  });
  Taste('S', wxMOD_ALT);
  Aktivieren(fenster);
}

std::string Zwei(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

TMannschaftRec Team(int id, const std::string& name, bool damen, const std::string& nation = "") {
  TMannschaftRec m;
  m.Id = id;
  m.Name = name;
  m.DamenS = damen;
  m.Nation = nation;
  m.Gruppe = 1;
  return m;
}

}  // namespace

TEST(MannschaftenForm, OhneMannschaftHatDerFilterDenFokus) {
  TDaten turnier;
  TMannschaftenForm fenster(nullptr);
  fenster.IdQuelleSetzen(&turnier, nullptr);
  BeimNaechstenDialog([&](wxDialog*) {
    // no team: the filter has the focus, both lists are empty, no player can be added
    EXPECT_EQ(wxWindow::FindFocus(), fenster.Filter());
    EXPECT_EQ(fenster.TeamListe()->Zeilenzahl(), 0);
    EXPECT_EQ(fenster.SpielerListe()->Zeilenzahl(), 0);
    EXPECT_FALSE(fenster.SpielerHinzufuegenButton()->IsEnabled());
    Taste('C', wxMOD_ALT);
  });
  EXPECT_EQ(fenster.ShowModal(), wxID_CANCEL);
}

// 17 teams of each category with one player each are there from the start; the keys add the 18th
// of each, meet both category limits, the total limit and the player limit.
TEST(MannschaftenForm, SechsunddreissigTeamsMitSpielernUndGrenzen) {
  TFakeMeldungen meldungen;
  TDaten turnier;
  TMannschaftenForm fenster(nullptr);
  fenster.IdQuelleSetzen(&turnier, nullptr);
  int id = 0;
  for (const bool damenS : {false, true})
    for (int i = 1; i <= 17; ++i) {
      const std::string name = (damenS ? "D" : "H") + Zwei(i);
      TMannschaftRec m = Team(id++, name, damenS);
      TSpielerRec sp;
      sp.Id = 100 + id;
      sp.Vorname = "Sp";
      sp.Nachname = name;
      sp.Nummer = std::to_string(i);
      m.Spieler.push_back(sp);
      fenster.Mannschaften.Add(m);
    }
  BeimNaechstenDialog([&](wxDialog*) {
    Taste('V', wxMOD_ALT);  // clubs off
    EXPECT_FALSE(fenster.Mannschaften.VereinS);
    // the new team is the current row and gets its player
    TeamEingeben(&fenster, "H18", false);
    SpielerEingeben(&fenster, "Sp", "H18", "18");
    EXPECT_EQ(fenster.Mannschaften.Count(false), 18);
    TeamEingeben(&fenster, "H19", false, true);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Für Herren sind höchstens 18 Mannschaften zulässig!");
    TeamEingeben(&fenster, "D18", true);
    EXPECT_EQ(fenster.Mannschaften.Count(), 36);
    // the 37th is refused before the dialog opens
    const int dialoge = ModalDialogeGeoeffnet();
    Taste('M', wxMOD_ALT);
    EXPECT_EQ(ModalDialogeGeoeffnet(), dialoge);
    ASSERT_EQ(meldungen.Meldungen.size(), 2u);
    EXPECT_EQ(meldungen.Meldungen[1].Text, "Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!");

    // the last added team (D18) is the current row; six players, the seventh refused
    EXPECT_EQ(fenster.TeamListe()->Text(fenster.TeamListe()->Auswahl(), 0), "D18");
    EXPECT_TRUE(WartenBis([&] { return fenster.SpielerHinzufuegenButton()->IsEnabled(); }));
    for (int i = 1; i <= 6; ++i) SpielerEingeben(&fenster, "Vor", "Nach" + std::to_string(7 - i), std::to_string(i));
    EXPECT_EQ(fenster.SpielerListe()->Zeilenzahl(), 6);
    EXPECT_EQ(fenster.SpielerListe()->Text(0, 0), "Nach1 Vor");
    EXPECT_EQ(fenster.SpielerListe()->Auswahl(), 0);  // the player just added (Nach1)
    EXPECT_EQ(fenster.TeamListe()->Text(fenster.TeamListe()->Auswahl(), 5), "6");
    Taste('S', wxMOD_ALT);
    ASSERT_EQ(meldungen.Meldungen.size(), 3u);
    EXPECT_EQ(meldungen.Meldungen[2].Text, "Die maximale Spieleranzahl von 6 wurde erreicht!");
    // removing a player makes adding possible again
    ASSERT_TRUE(Fokussieren(fenster.SpielerListe()));
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    Taste(WXK_DELETE);
    EXPECT_TRUE(WartenBis([&] { return fenster.SpielerListe()->Zeilenzahl() == 5; }));
    EXPECT_EQ(meldungen.Fragen.back(), "Möchtest du den Spieler \"Nr./Kürzel 6 Nach1 Vor\" wirklich entfernen?");
    SpielerEingeben(&fenster, "Eva", "Auer", "A1");
    EXPECT_EQ(fenster.SpielerListe()->Text(0, 0), "Auer Eva");

    // edit the team: Ctrl+B in the team list
    ASSERT_TRUE(Fokussieren(fenster.TeamListe()));
    BeimNaechstenDialog([](wxDialog*) {
      StrgLoslassen();
      Tippen("Damen Neu");
      Taste(WXK_RETURN);
    });
    Taste('B', wxMOD_CONTROL);
    Aktivieren(&fenster);
    EXPECT_EQ(fenster.TeamListe()->Text(fenster.TeamListe()->Auswahl(), 0), "Damen Neu");
    // remove the first team
    Taste(WXK_HOME);
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    Taste(WXK_DELETE);
    EXPECT_TRUE(WartenBis([&] { return fenster.TeamListe()->Zeilenzahl() == 35; }));
    EXPECT_EQ(meldungen.Fragen.back(), "Möchtest du die Mannschaft \"D01\" wirklich entfernen?");
    EXPECT_EQ(fenster.TeamListe()->Auswahl(), 0);
    Taste('K', wxMOD_ALT);
    if (fenster.IsShown()) fenster.EndModal(wxID_ABORT);
  });
  ASSERT_EQ(fenster.ShowModal(), wxID_OK);
  const TMannschaften& m = fenster.Mannschaften;
  ASSERT_EQ(m.Count(), 35);
  EXPECT_EQ(m.Count(false), 18);
  EXPECT_EQ(m.Count(true), 17);
  EXPECT_EQ(m.Get(0).Name, "D02");
  TMannschaftRec neu;
  for (int i = 0; i < m.Count(); ++i)
    if (m.Get(i).Name == "Damen Neu") neu = m.Get(i);
  EXPECT_TRUE(neu.DamenS);
  ASSERT_EQ(neu.Spieler.size(), 6u);
  EXPECT_EQ(neu.Spieler[0].Nachname, "Auer");
  EXPECT_EQ(neu.Spieler[0].Nummer, "A1");
  // every other team kept the one player entered with it
  for (int i = 0; i < m.Count(); ++i) {
    const TMannschaftRec& t = m.Get(i);
    if (t.Id == neu.Id) continue;
    SCOPED_TRACE(t.Name);
    ASSERT_EQ(t.Spieler.size(), 1u);
    EXPECT_EQ(t.Spieler[0].Nachname, t.Name);
  }
}

// Tab and Shift+Tab move between the controls only: the lists' column headers are no stop of their own.
TEST(MannschaftenForm, TabUndUmschaltTabUeberspringenDieSpaltenkoepfe) {
  TMannschaftenForm fenster(nullptr);
  TMannschaftRec m = Team(0, "Zell", false);
  TSpielerRec sp;
  sp.Id = 10;
  sp.Vorname = "Eva";
  sp.Nachname = "Berg";
  sp.Nummer = "7";
  m.Spieler.push_back(sp);
  fenster.Mannschaften.Add(m);
  fenster.Mannschaften.Add(Team(1, "Bruck", false));
  BeimNaechstenDialog([&](wxDialog*) {
    ASSERT_EQ(wxWindow::FindFocus(), fenster.TeamListe());
    Taste(WXK_TAB);
    ASSERT_TRUE(Erwarten([&] { return FokusAufDenZeilen(fenster.SpielerListe()); }, "the player list"));
    Taste(WXK_TAB, wxMOD_SHIFT);
    EXPECT_FALSE(FokusImSpaltenkopf(fenster.SpielerListe())) << "Shift+Tab stopped on a column header of the player list";
    EXPECT_TRUE(Erwarten([&] { return FokusAufDenZeilen(fenster.TeamListe()); }, "the team list"));
    Taste(WXK_TAB, wxMOD_SHIFT);
    EXPECT_FALSE(FokusImSpaltenkopf(fenster.TeamListe())) << "Shift+Tab stopped on a column header of the team list";
    EXPECT_FALSE(FokusAufDenZeilen(fenster.TeamListe()));
    Taste('C', wxMOD_ALT);
  });
  EXPECT_EQ(fenster.ShowModal(), wxID_CANCEL);
}

TEST(MannschaftenForm, AlleSpaltenBeiderListenZentriert) {
  TMannschaftenForm fenster(nullptr);
  const struct {
    TReportListe* Liste;
    int Spalten;  // the team list holds club and nation also while they are hidden
  } listen[] = {{fenster.TeamListe(), 6}, {fenster.SpielerListe(), 2}};
  for (const auto& l : listen) {
    ASSERT_EQ(l.Liste->Spaltenzahl(), l.Spalten);
    for (int s = 0; s < l.Spalten; ++s)
      EXPECT_EQ(l.Liste->SpaltenAusrichtung(s), TSpaltenAusrichtung::Mitte) << l.Spalten << " columns, column " << s;
  }
}

TEST(MannschaftenForm, SchalterFilterUndPruefungBeimOk) {
  TFakeMeldungen meldungen;
  TMannschaftenForm fenster(nullptr);
  fenster.Mannschaften.VereinS = false;
  fenster.Mannschaften.Add(Team(0, "Zell", false, "AUT"));
  fenster.Mannschaften.Add(Team(1, "Bruck", true, " "));
  fenster.Mannschaften.Add(Team(2, "Amstetten", false));
  BeimNaechstenDialog([&](wxDialog*) {
    EXPECT_EQ(wxWindow::FindFocus(), fenster.TeamListe());
    auto menue = fenster.SpielerMenue();
    EXPECT_TRUE(menue->IsEnabled(idListeHinzufuegen));
    EXPECT_FALSE(menue->IsEnabled(idListeBearbeiten));
    // the filter: women only
    Taste('D', wxMOD_ALT);
    EXPECT_EQ(fenster.TeamListe()->Zeilenzahl(), 1);
    // turning nations on while two teams lack one: notice, all teams shown, first such team
    Taste('T', wxMOD_ALT);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Bei 2 Mannschaften fehlt die Nation.", 0), 0u);
    EXPECT_EQ(fenster.Filter()->GetSelection(), 0);
    EXPECT_EQ(fenster.TeamListe()->Zeilenzahl(), 3);
    EXPECT_EQ(fenster.TeamListe()->Text(fenster.TeamListe()->Auswahl(), 0), "Amstetten");
    EXPECT_EQ(wxWindow::FindFocus(), fenster.TeamListe());
    // OK is refused while a nation is missing; the window shows the first such team
    Taste(WXK_END);
    Taste(WXK_RETURN);
    ASSERT_EQ(meldungen.Meldungen.size(), 2u);
    EXPECT_EQ(meldungen.Meldungen[1].Art, TMeldungArt::Warnung);
    EXPECT_EQ(meldungen.Meldungen[1].Text.rfind("Bei 2 Mannschaften fehlt die Nation.", 0), 0u);
    EXPECT_TRUE(fenster.IsShown());
    EXPECT_EQ(fenster.TeamListe()->Text(fenster.TeamListe()->Auswahl(), 0), "Amstetten");
    // Escape does not close; Close does, without the check
    Taste(WXK_ESCAPE);
    EXPECT_TRUE(fenster.IsShown());
    Taste('C', wxMOD_ALT);
  });
  EXPECT_EQ(fenster.ShowModal(), wxID_CANCEL);
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
  // turning a switch on and off keeps the stored values
  EXPECT_EQ(fenster.Mannschaften.Get(2).Nation, "AUT");
}
