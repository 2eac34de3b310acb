// The setup windows as the main window and the schedule window open them: the tournament changes
// only after OK and only as the structure protection allows.
#include <gtest/gtest.h>

#include "foundation/Utf8.h"
#include "setup/ui/HalleErstellenForm.h"
#include "setup/ui/MannschaftErstellenForm.h"
#include "setup/ui/MannschaftenForm.h"
#include "setup/ui/SetupFenster.h"
#include "setup/ui/SpielerErstellenForm.h"
#include "tests/fakes/Fakes.h"
#include "tests/fenster/FensterHilfen.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

namespace {

void Fuellen(TDaten& d, TSpielStatus status) {
  for (int i = 0; i < 2; ++i) {
    THalleRec h;
    h.Id = i;
    h.Name = "Halle" + std::to_string(i + 1);
    d.Hallen.Add(h);
    TMannschaftRec m;
    m.Id = i;
    m.Name = "Team" + std::to_string(i + 1);
    m.Gruppe = 1;
    TSpielerRec s;
    s.Id = i;
    s.Vorname = "Vor";
    s.Nachname = "Spieler" + std::to_string(i + 1);
    s.Nummer = "1";
    m.Spieler.push_back(s);
    d.Mannschaften.Add(m);
  }
  d.Mannschaften.VereinS = false;
  TSpielRec spiel = d.Spielplan.NewSpielRec(0, 1, 1);
  spiel.SpielStatus = status;
  if (status == ssGespielt) {
    spiel.Tore[1] = 1;
    spiel.Spielertore[1].push_back(TSpielertoreRec{0, 1, 0, 0, 0, 0});
  }
  d.Spielplan.Add(spiel);
}

// Removes the second row of the list that has the focus (answering the question with Yes), then OK.
void ZweiteZeileEntfernenUndOk(TFakeMeldungen& meldungen) {
  BeimNaechstenDialog([&meldungen](wxDialog* d) {
    Taste(WXK_END);
    meldungen.FrageAntworten.push_front(TFrageErgebnis::Ja);
    Taste(WXK_DELETE);
    Warten(100);
    Taste(WXK_RETURN);
    if (d->IsShown()) d->EndModal(wxID_ABORT);
  });
}

}  // namespace

TEST(SetupFenster, HallenaenderungMitGespieltenUndOffenenSpielen) {
  TFakeMeldungen meldungen;
  {
    TDaten d;
    Fuellen(d, ssGespielt);
    ZweiteZeileEntfernenUndOk(meldungen);
    EXPECT_EQ(HallenBearbeiten(nullptr, d), TStammdatenErgebnis::Abgelehnt);
    ASSERT_EQ(meldungen.Anzeigen.size(), 1u);
    EXPECT_EQ(meldungen.Anzeigen[0].rfind("Diese Änderung an den Hallen kann nicht übernommen werden", 0), 0u);
    EXPECT_EQ(meldungen.AnzeigenTitel[0], "Strukturänderung");
    EXPECT_EQ(d.Hallen.Count(), 2);
    EXPECT_FALSE(d.SpeichernS);
  }
  {
    // open matches only: No to deleting the schedule changes nothing
    TDaten d;
    Fuellen(d, ssOffen);
    meldungen.FrageAntworten = {TFrageErgebnis::Nein};
    ZweiteZeileEntfernenUndOk(meldungen);
    EXPECT_EQ(HallenBearbeiten(nullptr, d), TStammdatenErgebnis::Abgelehnt);
    EXPECT_EQ(meldungen.Fragen.back().rfind("Der vorhandene Spielplan passt nach dieser Änderung", 0), 0u);
    EXPECT_EQ(d.Hallen.Count(), 2);
    EXPECT_EQ(d.Spielplan.Count(), 1);
    // Yes deletes the matches and takes the halls
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    ZweiteZeileEntfernenUndOk(meldungen);
    EXPECT_EQ(HallenBearbeiten(nullptr, d), TStammdatenErgebnis::UebernommenSpieleGeloescht);
    EXPECT_EQ(d.Hallen.Count(), 1);
    EXPECT_EQ(d.Spielplan.Count(), 0);
    EXPECT_TRUE(d.SpeichernS);
  }
  {
    // from the schedule window: its working copy decides, and the tournament takes the emptied copy
    TDaten d;
    Fuellen(d, ssOffen);
    TSpielplan arbeit;
    arbeit.Assign(d.Spielplan);
    arbeit.PunkteSieg = 3;
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    ZweiteZeileEntfernenUndOk(meldungen);
    EXPECT_EQ(HallenBearbeiten(nullptr, d, &arbeit), TStammdatenErgebnis::UebernommenSpieleGeloescht);
    EXPECT_EQ(arbeit.Count(), 0);
    EXPECT_EQ(d.Spielplan.Count(), 0);
    EXPECT_EQ(d.Spielplan.PunkteSieg, 3);
  }
  {
    // Close leaves the tournament as it was
    TDaten d;
    Fuellen(d, ssOffen);
    BeimNaechstenDialog([](wxDialog*) {
      Taste(WXK_DELETE);
      Taste('C', wxMOD_ALT);
    });
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    EXPECT_EQ(HallenBearbeiten(nullptr, d), TStammdatenErgebnis::Unveraendert);
    EXPECT_EQ(d.Hallen.Count(), 2);
  }
}

TEST(SetupFenster, SpielerMitTorschuetzenzeilenUndFrischeIds) {
  TFakeMeldungen meldungen;
  TDaten d;
  Fuellen(d, ssGespielt);
  // removing the player with a scorer row is refused
  BeimNaechstenDialog([&meldungen](wxDialog* dlg) {
    auto* fenster = static_cast<TMannschaftenForm*>(dlg);
    fenster->SpielerListe()->SetFocus();
    Warten(100);
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    Taste(WXK_DELETE);
    EXPECT_TRUE(WartenBis([&] { return fenster->SpielerListe()->Zeilenzahl() == 0; }));
    Taste(WXK_RETURN);
    if (dlg->IsShown()) dlg->EndModal(wxID_ABORT);
  });
  EXPECT_EQ(MannschaftenBearbeiten(nullptr, d), TStammdatenErgebnis::Abgelehnt);
  ASSERT_EQ(meldungen.Anzeigen.size(), 1u);
  EXPECT_EQ(meldungen.Anzeigen[0].rfind("Mindestens ein entfernter oder verschobener Spieler", 0), 0u);
  EXPECT_EQ(d.Mannschaften.Get(0).Spieler.size(), 1u);

  // Close leaves the tournament's teams as they were
  BeimNaechstenDialog([&meldungen](wxDialog*) {
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    Taste(WXK_DELETE);
    Warten(100);
    Taste('C', wxMOD_ALT);
  });
  EXPECT_EQ(MannschaftenBearbeiten(nullptr, d), TStammdatenErgebnis::Unveraendert);
  EXPECT_EQ(d.Mannschaften.Count(), 2);
  EXPECT_FALSE(d.SpeichernS);

  // removing a team and adding another: the new team never gets the removed team's id
  TMannschaftenForm fenster(nullptr);
  fenster.Mannschaften.Assign(d.Mannschaften);
  fenster.IdQuelleSetzen(&d, nullptr);
  BeimNaechstenDialog([&](wxDialog*) {
    Taste(WXK_END);
    meldungen.FrageAntworten = {TFrageErgebnis::Ja};
    Taste(WXK_DELETE);
    EXPECT_TRUE(WartenBis([&] { return fenster.TeamListe()->Zeilenzahl() == 1; }));
    BeimNaechstenDialog([](wxDialog*) {
      Tippen("Nachruecker");
      Taste(WXK_RETURN);
    });
    Taste('M', wxMOD_ALT);
    Aktivieren(&fenster);
    Taste('K', wxMOD_ALT);
    if (fenster.IsShown()) fenster.EndModal(wxID_ABORT);
  });
  ASSERT_EQ(fenster.ShowModal(), wxID_OK);
  ASSERT_EQ(fenster.Mannschaften.Count(), 2);
  const int i = fenster.Mannschaften.FindIndex(2);
  ASSERT_GE(i, 0);
  EXPECT_EQ(fenster.Mannschaften.Get(i).Name, "Nachruecker");
  EXPECT_LT(fenster.Mannschaften.FindIndex(1), 0);
}

TEST(SetupFenster, TurnierinformationenNachOkUndAbbrechen) {
  TDaten d;
  d.Name = "Cup";
  d.Zeit = "Mai";
  d.SetTurnierLogo("logo.png", "png", TBytes{1, 2, 3});
  BeimNaechstenDialog([](wxDialog*) {
    Tippen("Neuer Cup");
    Taste(WXK_ESCAPE);
  });
  EXPECT_FALSE(TurnierInformationenBearbeiten(nullptr, d, false));
  EXPECT_EQ(d.Name, "Cup");
  EXPECT_FALSE(d.SpeichernS);
  BeimNaechstenDialog([](wxDialog*) {
    Tippen("Neuer Cup");
    Taste('V', wxMOD_ALT);
    Tippen("BSV");
    Taste(WXK_RETURN);
  });
  EXPECT_TRUE(TurnierInformationenBearbeiten(nullptr, d, false));
  EXPECT_EQ(d.Name, "Neuer Cup");
  EXPECT_EQ(d.Zeit, "Mai");
  EXPECT_EQ(d.Veranstalter, "BSV");
  EXPECT_EQ(d.TurnierLogoDaten, (TBytes{1, 2, 3}));
  EXPECT_TRUE(d.SpeichernS);
}

// A stored text longer than its dialog lets one type (a tournament file from elsewhere) shows whole
// in the dialog that edits it, cannot be made longer there, and OK keeps it. The dialogs' limits
// must not make GTK show an empty field, which OK would then store.
TEST(SetupFenster, LangeGespeicherteTexteBleibenGanz) {
  TFakeMeldungen meldungen;
  const std::string lang = "Blinden- und Sehbehindertensportverein Ober\xC3\xB6sterreich, Abteilung Brennik";
  ASSERT_GT(Utf8Laenge(lang), 50u);
  const wxString langWx = wxString::FromUTF8(lang);
  {
    TDaten d;
    d.Name = "Cup";
    d.Zeit = "Mai";
    d.Veranstalter = lang;
    BeimNaechstenDialog([](wxDialog* dlg) {
      TModalEnde ende{dlg};
      Taste('V', wxMOD_ALT);
      Taste(WXK_END);
      Tippen("x");
      Taste(WXK_RETURN);
    });
    ASSERT_TRUE(TurnierInformationenBearbeiten(nullptr, d, false));
    EXPECT_EQ(d.Veranstalter, lang);
  }
  {
    TMannschaftErstellenForm dlg(nullptr);
    dlg.Mannschaft.Name = lang;
    dlg.Mannschaft.Verein = lang;
    dlg.Mannschaft.Nation = lang;
    dlg.ListeSetzen(2, {lang + " II"});
    BeimNaechstenDialog([&](wxDialog* d) {
      TModalEnde ende{d};
      for (int tag : {1, 2, 3}) EXPECT_EQ(dlg.Edit(tag)->GetValue(), langWx) << tag;
      // A club picked from the list shows whole as well.
      Taste('V', wxMOD_ALT);
      Taste(WXK_TAB);
      Taste(WXK_DOWN);
      EXPECT_TRUE(WartenBis([&] { return dlg.Edit(2)->GetValue() == langWx + " II"; }));
      Taste('K', wxMOD_ALT);
    });
    ASSERT_EQ(dlg.ShowModal(), wxID_OK);
    const TMannschaftRec m = dlg.GetDaten();
    EXPECT_EQ(m.Name, lang);
    EXPECT_EQ(m.Verein, lang + " II");
    EXPECT_EQ(m.Nation, lang);
  }
  {
    TSpielerErstellenForm dlg(nullptr);
    dlg.Spieler.Vorname = lang;
    dlg.Spieler.Nachname = lang;
    dlg.Spieler.Nummer = "123456";
    BeimNaechstenDialog([](wxDialog* d) {
      TModalEnde ende{d};
      Taste('K', wxMOD_ALT);
    });
    ASSERT_EQ(dlg.ShowModal(), wxID_OK);
    const TSpielerRec s = dlg.GetDaten();
    EXPECT_EQ(s.Vorname, lang);
    EXPECT_EQ(s.Nachname, lang);
    EXPECT_EQ(s.Nummer, "123456");
  }
  {
    THalleErstellenForm dlg(nullptr);
    dlg.Halle.Name = "Dreifachturnhalle am Stadtpark";
    BeimNaechstenDialog([](wxDialog* d) {
      TModalEnde ende{d};
      Taste(WXK_RETURN);
    });
    ASSERT_EQ(dlg.ShowModal(), wxID_OK);
    EXPECT_EQ(dlg.GetDaten().Name, "Dreifachturnhalle am Stadtpark");
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}
