/*
 * Runs the takeover of edited halls and teams into TDaten and checks the result code, the data,
 * the SpeichernS flag and the messages together. Each test edits a copy and passes it with the
 * schedule that decides whether the change is allowed. An open match leads to a question and a
 * played one to a refusal when a hall is removed; for a removed player the scorer rows count.
 * TFakeMeldungen is never passed on, so it has to exist before the first call; it supplies the
 * answers and records what was shown.
 */
#include <gtest/gtest.h>

#include "setup/StammdatenUebernahmeC.h"
#include "tests/fakes/Fakes.h"

namespace {

// Gives two halls, two teams with one player each, and one open match between teams 0 and 1.
// PunkteSieg is set so that the hall test can see it outlive the deletion of the matches.
void Fuellen(TDaten& d) {
  for (int i = 0; i < 2; ++i) {
    THalleRec h;
    h.Id = i;
    h.Name = "Halle " + std::to_string(i + 1);
    d.Hallen.Add(h);
    TMannschaftRec m;
    m.Id = i;
    m.Name = "Team " + std::to_string(i);
    m.Gruppe = 1;
    TSpielerRec s;
    s.Id = i;
    s.Nachname = "S" + std::to_string(i);
    s.Nummer = "1";
    m.Spieler.push_back(s);
    d.Mannschaften.Add(m);
  }
  d.Spielplan.PunkteSieg = 3;
  d.Spielplan.Add(d.Spielplan.NewSpielRec(0, 1, 0));
}

}  // namespace

TEST(StammdatenUebernahme, HallenOhneAenderungMitFrageUndGesperrt) {
  TFakeMeldungen meldungen;
  TDaten d;
  Fuellen(d);
  THallen neu;
  neu.Assign(d.Hallen);
  // An equal copy is recognised by its content and must not mark the data as needing a save.
  EXPECT_EQ(HallenUebernehmen(d, neu, d.Spielplan), TStammdatenErgebnis::Unveraendert);
  EXPECT_FALSE(d.SpeichernS);

  // a renamed hall is no structural change
  THalleRec h = neu.Get(1);
  h.Name = "Neu";
  neu.Put(1, h);
  EXPECT_EQ(HallenUebernehmen(d, neu, d.Spielplan), TStammdatenErgebnis::Uebernommen);
  EXPECT_EQ(d.Hallen.Get(1).Name, "Neu");
  EXPECT_TRUE(d.SpeichernS);
  EXPECT_TRUE(meldungen.Fragen.empty());

  // removing a hall with open matches only: the question; No changes nothing, Yes deletes
  d.SpeichernS = false;
  neu.Delete(1);
  // The answers are used up in order, one for each of the two identical calls below. The refused
  // call must leave neu usable for the second.
  meldungen.FrageAntworten = {TFrageErgebnis::Nein, TFrageErgebnis::Ja};
  EXPECT_EQ(HallenUebernehmen(d, neu, d.Spielplan), TStammdatenErgebnis::Abgelehnt);
  EXPECT_EQ(d.Hallen.Count(), 2);
  EXPECT_EQ(d.Spielplan.Count(), 1);
  EXPECT_FALSE(d.SpeichernS);
  EXPECT_EQ(HallenUebernehmen(d, neu, d.Spielplan), TStammdatenErgebnis::UebernommenSpieleGeloescht);
  EXPECT_EQ(d.Hallen.Count(), 1);
  EXPECT_EQ(d.Spielplan.Count(), 0);
  // Only the matches are deleted; the settings of the schedule stay.
  EXPECT_EQ(d.Spielplan.PunkteSieg, 3);
  EXPECT_EQ(meldungen.Fragen.size(), 2u);
  EXPECT_EQ(meldungen.Fragen[0].substr(0, 38), "Der vorhandene Spielplan passt nach di");

  // with a played match the same change is refused with the hint
  TDaten e;
  Fuellen(e);
  // Get fills a local copy here, so the changed status counts only after Put. The status alone
  // turns the question into a refusal, without any goals entered.
  TSpielRec s = e.Spielplan.Get(0);
  s.SpielStatus = ssGespielt;
  e.Spielplan.Put(0, s);
  EXPECT_EQ(HallenUebernehmen(e, neu, e.Spielplan), TStammdatenErgebnis::Abgelehnt);
  ASSERT_EQ(meldungen.Anzeigen.size(), 1u);
  // rfind with start position 0 finds a match only at the beginning, so this is a prefix test that
  // leaves the rest of the wording open.
  EXPECT_EQ(meldungen.Anzeigen[0].rfind("Diese Änderung an den Hallen kann nicht", 0), 0u);
  EXPECT_EQ(e.Hallen.Count(), 2);
}

TEST(StammdatenUebernahme, MannschaftenMitTorschuetzenUndArbeitsplan) {
  TFakeMeldungen meldungen;
  TDaten d;
  Fuellen(d);
  TSpielRec s = d.Spielplan.Get(0);
  s.SpielStatus = ssGespielt;
  s.Tore[1] = 1;
  // The scorer row makes the player removed below part of a recorded result.
  s.Spielertore[1].push_back(TSpielertoreRec{0, 1, 0, 0, 0, 0});
  d.Spielplan.Put(0, s);

  // removing a player with scorer rows is refused
  TMannschaften neu;
  neu.Assign(d.Mannschaften);
  neu.DeleteSpieler(0, 0);
  EXPECT_EQ(MannschaftenUebernehmen(d, neu, d.Spielplan), TStammdatenErgebnis::Abgelehnt);
  ASSERT_EQ(meldungen.Anzeigen.size(), 1u);
  EXPECT_EQ(meldungen.Anzeigen[0].substr(0, 30), "Mindestens ein entfernter oder");
  EXPECT_EQ(d.Mannschaften.Get(0).Spieler.size(), 1u);

  // the schedule window decides against its working copy: there the results are already gone
  TSpielplan arbeit;
  arbeit.Assign(d.Spielplan);
  // Replaces the played match in the working copy only. d.Spielplan still holds the scorer row, so
  // the third argument alone turns the same edit from Abgelehnt into Uebernommen.
  arbeit.Put(0, arbeit.NewSpielRec(0, 1, 0));
  EXPECT_EQ(MannschaftenUebernehmen(d, neu, arbeit), TStammdatenErgebnis::Uebernommen);
  EXPECT_TRUE(d.Mannschaften.Get(0).Spieler.empty());
  EXPECT_TRUE(d.SpeichernS);
}
