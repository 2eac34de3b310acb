/*
 * Builds a small hall list, a small team list and a schedule, applies one edit to a copy of the
 * list, and checks the decision made about that edit. Plan supplies a schedule with at most one
 * kind of recorded data, the tables pair it with an edit and queued answers, and Pruefen compares
 * the returned code, the hint and the question. Further tests compare the full message texts, the
 * deletion of the matches, and the line between a bare schedule and one with data. The message
 * fake is not passed to the decision, so it has to exist before the call.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/StammdatenSchutzC.h"
#include "tests/fakes/Fakes.h"

namespace {

// Ids equal list positions, so the 0 in Put and Delete means Nord either way. Only Süd has a
// finals setting, which gives the finals edit something to change.
THallen GrundHallen() {
  THallen h;
  h.Add({0, "Nord", hvHerren, hfKein});
  h.Add({1, "Süd", hvGemeinsam, hfGemeinsam});
  return h;
}

// Player ids are unique across both teams: 10 and 11 in Alpha, 12 in Beta. Player 10 is the one
// the scorer row in Plan refers to, so removing 11 or the whole of Beta touches no scorer.
TMannschaften GrundMannschaften() {
  TMannschaften t;
  TMannschaftRec a;
  a.Id = 0;
  a.Name = "Alpha";
  a.Gruppe = 1;
  a.Spieler = {{10, "Ann", "A", "1", ""}, {11, "Ben", "B", "2", ""}};
  t.Add(a);
  TMannschaftRec b;
  b.Id = 1;
  b.Name = "Beta";
  b.Gruppe = 1;
  b.Spieler = {{12, "Cem", "C", "3", ""}};
  t.Add(b);
  return t;
}

// plLeer has neither match nor decision and plOhneDaten has one untouched match; each value after
// them sets exactly one thing that counts as recorded data.
enum TPlanArt { plLeer, plOhneDaten, plGespielt, plEntscheidung, plVerlauf, plAbnormal, plTorschuetzeNull };

TSpielplan Plan(TPlanArt art) {
  TSpielplan p;
  if (art == plLeer) return p;
  // Returns without adding a match, so a refusal for this schedule rests on the decision alone.
  if (art == plEntscheidung) {
    p.SetTabellenEntscheidung(0, false, 0, 1, 0);
    return p;
  }
  TSpielRec s = p.NewSpielRec(0, 1, 0);
  switch (art) {
    case plGespielt:
      s.SpielStatus = ssGespielt;
      break;
    case plVerlauf:
      s.Spielverlauf = svAnnuliert;
      break;
    case plAbnormal:
      s.AbnormaleMannschaft = 1;
      break;
    // Everything after player id 10 is zero: the existence of the row counts, not the goals in it.
    case plTorschuetzeNull:
      s.Spielertore[1].push_back({10, 0, 0, 0, 0, 0});
      break;
    // plOhneDaten lands here and keeps the match as NewSpielRec made it.
    default:
      break;
  }
  p.Add(s);
  return p;
}

struct Erwartung {
  // 0 refuses the edit, 1 accepts it and leaves the schedule alone, 2 accepts it at the price of
  // deleting the schedule.
  int Ergebnis;
  const char* Hinweis;  // start of the hint shown, or null
  bool Frage;
};

// Returns void because ASSERT_EQ needs that. A failed assertion leaves only this function, and the
// caller's table goes on with its next row.
void Pruefen(const std::function<int()>& entscheidung, std::deque<TFrageErgebnis> antworten, Erwartung e,
             const std::string& was) {
  TFakeMeldungen fake;
  // Queued before the call because the decision asks its question while it runs.
  fake.FrageAntworten = std::move(antworten);
  EXPECT_EQ(entscheidung(), e.Ergebnis) << was;
  if (e.Hinweis) {
    // Stops here when no hint came, as the next lines index the first one.
    ASSERT_EQ(fake.Anzeigen.size(), 1u) << was;
    // rfind starting at 0 can match at position 0 only, so this is a prefix test.
    EXPECT_EQ(fake.Anzeigen[0].rfind(e.Hinweis, 0), 0u) << was << ": " << fake.Anzeigen[0];
    EXPECT_EQ(fake.AnzeigenTitel[0], "Strukturänderung");
  } else {
    EXPECT_TRUE(fake.Anzeigen.empty()) << was;
  }
  EXPECT_EQ(fake.Fragen.size(), e.Frage ? 1u : 0u) << was;
}

// Only the openings, enough to tell the three refusals apart; the full texts are compared in
// TexteVollstaendig.
const char* const HallenGesperrt = "Diese Änderung an den Hallen";
const char* const TeamsGesperrt = "Diese Änderung an den Mannschaften";
const char* const TorschuetzeGesperrt = "Mindestens ein entfernter";

}  // namespace

// Adding or renaming a hall passes without a question even over results. Removing one or changing
// its use or finals asks while the schedule holds no data and is refused once it does.
TEST(StammdatenSchutz, Hallen) {
  using Aenderung = std::function<void(THallen&)>;
  const Aenderung hinzufuegen = [](THallen& h) { h.Add({2, "Neu", hvDamen, hfKein}); };
  const Aenderung umbenennen = [](THallen& h) { h.Put(0, {0, "Nord II", hvHerren, hfKein}); };
  const Aenderung entfernen = [](THallen& h) { h.Delete(0); };
  const Aenderung verwendung = [](THallen& h) { h.Put(0, {0, "Nord", hvGemeinsam, hfKein}); };
  const Aenderung finale = [](THallen& h) { h.Put(1, {1, "Süd", hvGemeinsam, hfDamen}); };
  struct Fall {
    Aenderung Was;
    TPlanArt Plan;
    std::deque<TFrageErgebnis> Antworten;
    Erwartung E;
    const char* Name;
  };
  // A closed question counts as no and gives 0. With an empty schedule the same removal returns 1
  // and asks nothing, as there is no schedule to lose.
  const std::vector<Fall> faelle = {
      {hinzufuegen, plGespielt, {}, {1, nullptr, false}, "add while results exist"},
      {umbenennen, plGespielt, {}, {1, nullptr, false}, "rename while results exist"},
      {entfernen, plOhneDaten, {TFrageErgebnis::Ja}, {2, nullptr, true}, "remove, yes"},
      {entfernen, plOhneDaten, {TFrageErgebnis::Nein}, {0, nullptr, true}, "remove, no"},
      {entfernen, plOhneDaten, {TFrageErgebnis::Abbrechen}, {0, nullptr, true}, "remove, question closed"},
      {verwendung, plOhneDaten, {TFrageErgebnis::Ja}, {2, nullptr, true}, "men to both, yes"},
      {finale, plOhneDaten, {TFrageErgebnis::Nein}, {0, nullptr, true}, "finals changed, no"},
      {entfernen, plGespielt, {}, {0, HallenGesperrt, false}, "remove while played"},
      {verwendung, plEntscheidung, {}, {0, HallenGesperrt, false}, "change while a decision exists"},
      {entfernen, plLeer, {}, {1, nullptr, false}, "empty schedule"},
  };
  for (const auto& f : faelle) {
    const THallen aktuell = GrundHallen();
    THallen neu = GrundHallen();
    f.Was(neu);
    const TSpielplan plan = Plan(f.Plan);
    // Guards the rows that expect 1: the edit must really change something, or its acceptance
    // would prove nothing.
    EXPECT_FALSE(HallenGleich(aktuell, neu)) << f.Name;
    Pruefen([&] { return HallenAenderungPruefen(aktuell, neu, plan); }, f.Antworten, f.E, f.Name);
  }
  // Two separately built lists compare equal, so the comparison goes by content.
  EXPECT_TRUE(HallenGleich(GrundHallen(), GrundHallen()));
}

// Unlike with halls, adding a team is a structural change: it asks when matches exist and is
// refused when results do. Name, club, nation and additional players stay free; category, guest
// flag and group do not.
TEST(StammdatenSchutz, Mannschaften) {
  using Aenderung = std::function<void(TMannschaften&)>;
  auto teamAendern = [](std::function<void(TMannschaftRec&)> f) {
    // f is captured by value, since the parameter is gone by the time the returned lambda runs.
    return [f](TMannschaften& t) {
      TMannschaftRec m = t.Get(t.FindIndex(0));
      f(m);
      // The rename row expects 1 while results exist, which holds only if Add replaces the record
      // with a known Id instead of adding a second team.
      t.Add(m);
    };
  };
  const Aenderung hinzufuegen = [](TMannschaften& t) {
    TMannschaftRec m;
    m.Id = 2;
    m.Name = "Gamma";
    m.Gruppe = 1;
    t.Add(m);
  };
  const Aenderung entfernen = [](TMannschaften& t) { t.Delete(t.FindIndex(1)); };
  const Aenderung umbenennen = teamAendern([](TMannschaftRec& m) { m.Name = "Alpha II"; });
  const Aenderung verein = teamAendern([](TMannschaftRec& m) {
    m.Verein = "SV";
    m.Nation = "AUT";
  });
  const Aenderung spielerDazu = teamAendern([](TMannschaftRec& m) { m.Spieler.push_back({13, "D", "D", "", ""}); });
  const Aenderung kategorie = teamAendern([](TMannschaftRec& m) { m.DamenS = true; });
  const Aenderung gast = teamAendern([](TMannschaftRec& m) { m.GastS = true; });
  const Aenderung gruppe = teamAendern([](TMannschaftRec& m) { m.Gruppe = 2; });
  // Player 10 still exists afterwards, but in Beta. The table expects the same refusal as for a
  // removal, so it is not enough that the id is found somewhere in the tournament.
  const Aenderung spielerVerschieben = [](TMannschaften& t) {
    t.DeleteSpieler(t.FindIndex(0), 0);  // player 10
    t.AddSpieler(t.FindIndex(1), {10, "Ann", "A", "1", ""});
  };
  const Aenderung spielerEntfernen = [](TMannschaften& t) { t.DeleteSpieler(t.FindIndex(0), 0); };
  const Aenderung andererSpielerEntfernen = [](TMannschaften& t) { t.DeleteSpieler(t.FindIndex(0), 1); };
  struct Fall {
    Aenderung Was;
    TPlanArt Plan;
    std::deque<TFrageErgebnis> Antworten;
    Erwartung E;
    const char* Name;
  };
  // Which refusal appears depends on what the edit touches. Removing player 10 meets his scorer
  // row and gives the scorer hint; removing Beta, whose player 12 has no row, gives the general
  // team hint because the row itself is data.
  const std::vector<Fall> faelle = {
      {hinzufuegen, plOhneDaten, {TFrageErgebnis::Ja}, {2, nullptr, true}, "add while matches exist, yes"},
      {hinzufuegen, plOhneDaten, {TFrageErgebnis::Abbrechen}, {0, nullptr, true}, "add, question closed"},
      {hinzufuegen, plGespielt, {}, {0, TeamsGesperrt, false}, "add while results exist"},
      {entfernen, plOhneDaten, {TFrageErgebnis::Nein}, {0, nullptr, true}, "remove, no"},
      {umbenennen, plGespielt, {}, {1, nullptr, false}, "rename while results exist"},
      {verein, plGespielt, {}, {1, nullptr, false}, "club and nation while results exist"},
      {spielerDazu, plGespielt, {}, {1, nullptr, false}, "player added while results exist"},
      {kategorie, plOhneDaten, {TFrageErgebnis::Ja}, {2, nullptr, true}, "category changed"},
      {gast, plVerlauf, {}, {0, TeamsGesperrt, false}, "guest changed, a special course is data"},
      {gruppe, plAbnormal, {}, {0, TeamsGesperrt, false}, "group changed, an abnormal side is data"},
      {gruppe, plLeer, {}, {1, nullptr, false}, "empty schedule"},
      {spielerVerschieben, plTorschuetzeNull, {}, {0, TorschuetzeGesperrt, false}, "scorer moved"},
      {spielerEntfernen, plTorschuetzeNull, {}, {0, TorschuetzeGesperrt, false}, "scorer removed"},
      {andererSpielerEntfernen, plTorschuetzeNull, {}, {1, nullptr, false}, "player without scorer rows removed"},
      {entfernen, plTorschuetzeNull, {}, {0, TeamsGesperrt, false}, "team without scorers removed, data exists"},
  };
  for (const auto& f : faelle) {
    const TMannschaften aktuell = GrundMannschaften();
    TMannschaften neu = GrundMannschaften();
    f.Was(neu);
    const TSpielplan plan = Plan(f.Plan);
    EXPECT_FALSE(MannschaftenGleich(aktuell, neu)) << f.Name;
    Pruefen([&] { return MannschaftenAenderungPruefen(aktuell, neu, plan); }, f.Antworten, f.E, f.Name);
  }
  EXPECT_TRUE(MannschaftenGleich(GrundMannschaften(), GrundMannschaften()));
  // A list-wide switch alone makes the lists unequal, though the teams in them are identical.
  TMannschaften schalter = GrundMannschaften();
  schalter.NationS = true;
  EXPECT_FALSE(MannschaftenGleich(GrundMannschaften(), schalter));
}

// One fake collects the texts of the whole test, so the indexes run on: questions 0 and 1, hints 0
// to 2.
TEST(StammdatenSchutz, TexteVollstaendig) {
  TFakeMeldungen fake;
  // One answer for two questions is enough, since the returned codes are ignored and only the
  // texts are compared.
  fake.FrageAntworten = {TFrageErgebnis::Nein};
  THallen neu = GrundHallen();
  neu.Delete(1);
  HallenAenderungPruefen(GrundHallen(), neu, Plan(plOhneDaten));
  ASSERT_EQ(fake.Fragen.size(), 1u);
  EXPECT_EQ(fake.Fragen[0],
            "Der vorhandene Spielplan passt nach dieser Änderung möglicherweise nicht mehr zu den Hallen.\r\n\r\n"
            "Es sind noch keine Ergebnisse, Sonderwertungen, Torschützen oder Tabellenentscheidungen vorhanden.\r\n\r\n"
            "Ja: Spielplan löschen und Änderungen übernehmen.\r\nNein: Änderungen nicht übernehmen.\r\n");
  HallenAenderungPruefen(GrundHallen(), neu, Plan(plGespielt));
  ASSERT_EQ(fake.Anzeigen.size(), 1u);
  EXPECT_EQ(fake.Anzeigen[0],
            "Diese Änderung an den Hallen kann nicht übernommen werden, weil bereits Spieldaten vorhanden sind.\r\n\r\n"
            "Leere zuerst im Spielplan die Spielplandaten, wenn du zur Planungsphase zurückkehren und die "
            "Hallenstruktur ändern möchtest.\r\n\r\n"
            "Hallen hinzufügen oder umbenennen bleibt weiterhin möglich.\r\n");

  // The three texts of the team decisions.
  TMannschaften ohneBeta = GrundMannschaften();
  ohneBeta.Delete(ohneBeta.FindIndex(1));
  MannschaftenAenderungPruefen(GrundMannschaften(), ohneBeta, Plan(plOhneDaten));
  ASSERT_EQ(fake.Fragen.size(), 2u);
  EXPECT_EQ(fake.Fragen[1],
            "Der vorhandene Spielplan passt nach dieser Änderung möglicherweise nicht mehr zu den Mannschaften."
            "\r\n\r\n"
            "Es sind noch keine Ergebnisse, Sonderwertungen, Torschützen oder Tabellenentscheidungen vorhanden.\r\n\r\n"
            "Ja: Spielplan löschen und Änderungen übernehmen.\r\nNein: Änderungen nicht übernehmen.\r\n");
  MannschaftenAenderungPruefen(GrundMannschaften(), ohneBeta, Plan(plGespielt));
  ASSERT_EQ(fake.Anzeigen.size(), 2u);
  EXPECT_EQ(fake.Anzeigen[1],
            "Diese Änderung an den Mannschaften kann nicht übernommen werden, weil bereits Spieldaten vorhanden "
            "sind.\r\n\r\n"
            "Leere zuerst im Spielplan die Spielplandaten, wenn du zur Planungsphase zurückkehren und Mannschaften "
            "hinzufügen, entfernen oder ihre Kategorie, Gruppe oder Gastwertung ändern möchtest.\r\n\r\n"
            "Namen korrigieren sowie Spieler hinzufügen oder bearbeiten bleibt weiterhin möglich.\r\n");
  TMannschaften ohneSpieler = GrundMannschaften();
  // Removes player 10, the one with the scorer row, so the scorer text appears and not the general
  // team text.
  ohneSpieler.DeleteSpieler(ohneSpieler.FindIndex(0), 0);
  MannschaftenAenderungPruefen(GrundMannschaften(), ohneSpieler, Plan(plTorschuetzeNull));
  ASSERT_EQ(fake.Anzeigen.size(), 3u);
  EXPECT_EQ(fake.Anzeigen[2],
            "Mindestens ein entfernter oder verschobener Spieler besitzt bereits Torschützeneinträge.\r\n\r\n"
            "Diese Änderung kann deshalb nicht übernommen werden.\r\n\r\n"
            "Leere zuerst im Spielplan die Spielplandaten, wenn du den Spieler anschließend entfernen "
            "möchtest.\r\n");
  for (const auto& titel : fake.AnzeigenTitel) EXPECT_EQ(titel, "Strukturänderung");
}

TEST(StammdatenSchutz, SpielplanSpieleLoeschenBehaeltEinstellungen) {
  TSpielplan p = Plan(plGespielt);
  // Adds a decision to the played match so that both lists have something to lose.
  p.SetTabellenEntscheidung(0, false, 0, 1, 1);
  // 2 days, 3 points and true differ from the 1, 2 and false of a fresh tournament, so a deletion
  // that reset the settings as well would be noticed.
  p.TurniertageAnzahl = 2;
  p.PunkteSieg = 3;
  p.FinalspieleZusammenhaltenS = true;
  p.AktEinstellungen[true].Spieltyp = stMeisterschaft;
  p.AktEinstellungen[true].Minuten = 12;
  p.PlanEinstellungen[false].Finaltyp = ftKein;
  // Copied before the deletion, as p is changed in place.
  TSpielplan erwartet = p;
  SpielplanSpieleLoeschen(p);
  EXPECT_EQ(p.Count(), 0);
  EXPECT_EQ(p.TabellenEntscheidungenCount(), 0);
  EXPECT_EQ(p.TurniertageAnzahl, 2);
  EXPECT_EQ(p.PunkteSieg, 3);
  EXPECT_TRUE(p.FinalspieleZusammenhaltenS);
  EXPECT_EQ(p.AktEinstellungen, erwartet.AktEinstellungen);
  EXPECT_EQ(p.PlanEinstellungen, erwartet.PlanEinstellungen);
  EXPECT_FALSE(SpielplanVorhanden(p));
}

TEST(StammdatenSchutz, Spieldaten) {
  // One untouched match is a schedule without data. This pair of results separates the edits that
  // ask from those that are refused.
  EXPECT_FALSE(SpieldatenVorhanden(Plan(plOhneDaten)));
  EXPECT_TRUE(SpielplanVorhanden(Plan(plOhneDaten)));
  for (auto art : {plGespielt, plEntscheidung, plVerlauf, plAbnormal, plTorschuetzeNull})
    EXPECT_TRUE(SpieldatenVorhanden(Plan(art))) << art;
  // Sets one field per round on a fresh match, so each of the four must count as data by itself.
  for (int feld = 0; feld < 4; ++feld) {
    TSpielplan p;
    TSpielRec s = p.NewSpielRec(0, 1, 0);
    if (feld == 0) s.BevorzugteMannschaft = 2;
    if (feld == 1) s.Tore[2] = 1;
    if (feld == 2) s.VerlaengerungTore[1] = 1;
    if (feld == 3) s.FreiwurfTreffer[2] = 1;
    p.Add(s);
    EXPECT_TRUE(SpieldatenVorhanden(p)) << feld;
  }
  // -1 matches no row although the schedule has one; player 10 is found despite his zero goals.
  EXPECT_FALSE(SpielerHatTorschuetzenzeilen(Plan(plTorschuetzeNull), -1));
  EXPECT_TRUE(SpielerHatTorschuetzenzeilen(Plan(plTorschuetzeNull), 10));
}
