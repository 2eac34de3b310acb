/*
 * Tests the logic behind the team setup and the dialogs for one team and one player, with no
 * window involved. The setup object keeps the full team list and a filtered view of it, sorted by
 * name, which has to be built before rows are read; taking over or removing a team returns the row
 * to select next, or -1 if none is left. The dialog objects check typed values against a list
 * first and then turn them into a trimmed record that keeps the Id of the one being edited.
 */
#include <gtest/gtest.h>

#include "setup/MannschaftenC.h"
#include "tests/fakes/Fakes.h"

namespace {

// With only an Id and a name this gives a men's team that is no guest, in group 1.
TMannschaftRec Team(int id, const std::string& name, bool damen = false, const std::string& nation = "",
                    const std::string& verein = "", bool gast = false) {
  TMannschaftRec m;
  m.Id = id;
  m.Name = name;
  m.DamenS = damen;
  m.Nation = nation;
  m.Verein = verein;
  m.GastS = gast;
  m.Gruppe = 1;
  return m;
}

// The number is text because it may also be a short code such as "A7".
TSpielerRec Spieler(int id, const std::string& vor, const std::string& nach, const std::string& nr) {
  TSpielerRec s;
  s.Id = id;
  s.Vorname = vor;
  s.Nachname = nach;
  s.Nummer = nr;
  return s;
}

// Text width for the column tests: 7 pixels a character, plus the one blank of slack.
int Breite(const std::string& t) { return static_cast<int>((t.size() + 1) * 7); }

}  // namespace

TEST(MannschaftenC, FilterZellenUndNamen) {
  TMannschaftenC c;
  c.Mannschaften.NationS = true;
  c.Mannschaften.Add(Team(0, "Wien", false, "AUT", "BSV"));
  c.Mannschaften.Add(Team(1, "Graz", true, "", "", true));
  // Wien was added first, yet Graz is row 0: rows index this sorted view and not the order of
  // adding.
  c.ItemObjectsAufbauen();
  // Tag 1 is the club column and tag 2 the nation column; each disappears when its switch is off,
  // and the other tags keep their values.
  EXPECT_EQ(c.SpaltenTags(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(c.Zeile(0), (std::vector<std::string>{"Graz", "", "", "Damen (Gast)", "1", "0"}));
  EXPECT_EQ(c.MannschaftAnzeigeName(c.ItemObjects[0]), "Graz (Gast)");
  EXPECT_EQ(c.MannschaftAnzeigeName(c.ItemObjects[1]), "Wien (AUT)");
  c.Filter = mfHerren;
  c.ItemObjectsAufbauen();
  ASSERT_EQ(c.ItemObjects.size(), 1u);
  EXPECT_EQ(c.ItemObjects[0].Name, "Wien");
  c.Mannschaften.VereinS = false;
  c.Mannschaften.NationS = false;
  EXPECT_EQ(c.SpaltenTags(), (std::vector<int>{0, 3, 4, 5}));
  EXPECT_EQ(c.MannschaftAnzeigeName(c.ItemObjects[0]), "Wien");

  EXPECT_EQ(TMannschaftenC::SpielerAnzeigeName(Spieler(0, "Anna", "Berger", "7")), "Nr./Kürzel 7 Berger Anna");
  EXPECT_EQ(TMannschaftenC::SpielerAnzeigeName(Spieler(0, "Anna", "Berger", "")), "Berger Anna");
}

TEST(MannschaftenC, NeueMannschaftWechseltDenFilterUndWirdGefunden) {
  TMannschaftenC c;
  c.Mannschaften.Add(Team(0, "Wien"));
  c.Filter = mfHerren;
  c.ItemObjectsAufbauen();
  bool gewechselt = false;
  TMannschaftRec neu = c.NeueMannschaft();
  neu.Name = "Aachen";
  neu.DamenS = true;
  neu.Gruppe = 1;
  // A women's team would be hidden under the men's filter, so the filter changes to all teams. The
  // result is the row in the rebuilt view: "Aachen" sorts before "Wien", hence 0.
  EXPECT_EQ(c.MannschaftUebernehmen(neu, gewechselt), 0);
  EXPECT_TRUE(gewechselt);
  EXPECT_EQ(c.Filter, mfAlle);
  // editing a team into the other category while the filter shows that category keeps the filter
  c.Filter = mfDamen;
  c.ItemObjectsAufbauen();
  neu.Name = "Zwettl";
  EXPECT_EQ(c.MannschaftUebernehmen(neu, gewechselt), 0);
  EXPECT_FALSE(gewechselt);
  // The second call carried the same Id, so it replaced "Aachen" with "Zwettl" and did not add a
  // third team.
  EXPECT_EQ(c.Mannschaften.Count(), 2);
}

TEST(MannschaftenC, EntfernenWaehltDieNaechsteZeile) {
  TMannschaftenC c;
  for (int i = 0; i < 3; ++i) c.Mannschaften.Add(Team(i, std::string(1, static_cast<char>('A' + i))));
  c.ItemObjectsAufbauen();
  EXPECT_EQ(c.MannschaftEntfernenFrage(2), "Möchtest du die Mannschaft \"C\" wirklich entfernen?");
  EXPECT_EQ(c.MannschaftEntfernen(2), 1);  // the last row: the new last row
  EXPECT_EQ(c.MannschaftEntfernen(0), 0);
  EXPECT_EQ(c.ItemObjects[0].Name, "B");
  EXPECT_EQ(c.MannschaftEntfernen(0), -1);
}

TEST(MannschaftenC, GrenzenVonMannschaftenUndSpielern) {
  TMannschaftenC c;
  // 18 men's and 18 women's teams fill both categories, which together make the total limit of 36.
  for (int i = 0; i < 36; ++i) c.Mannschaften.Add(Team(i, "T" + std::to_string(i), i >= 18));
  c.ItemObjectsAufbauen();
  EXPECT_EQ(c.HinzufuegenVerweigert().Text, "Die maximale Gesamtzahl von 36 Mannschaften wurde erreicht!");

  // the team dialog: 19th of a category refused, a full category's own team may change its name
  TMannschaften liste;
  for (int i = 0; i < 18; ++i) liste.Add(Team(i, "D" + std::to_string(i), true));
  liste.Add(Team(18, "H", false));
  TMannschaftErstellenC d;
  d.MannschaftenListe = &liste;
  EXPECT_EQ(d.SchliessenVerweigert(Team(19, "Neu", true)), "Für Damen sind höchstens 18 Mannschaften zulässig!");
  // Team 18 is stored as a men's team, so switching it to women would make it the 19th there. Team
  // 3 below already counts among the 18 and passes.
  EXPECT_EQ(d.SchliessenVerweigert(Team(18, "H", true)), "Für Damen sind höchstens 18 Mannschaften zulässig!");
  EXPECT_TRUE(d.SchliessenVerweigert(Team(3, "Umbenannt", true)).empty());
  // Without a list there is nothing to count against, and the limit is not checked.
  d.MannschaftenListe = nullptr;
  EXPECT_TRUE(d.SchliessenVerweigert(Team(19, "Neu", true)).empty());

  TMannschaftenC p;
  p.Mannschaften.Add(Team(0, "A"));
  p.ItemObjectsAufbauen();
  for (int i = 0; i < MaxSpielerJeMannschaft; ++i) {
    EXPECT_TRUE(p.SpielerHinzufuegenVerweigert(0).Leer());
    TSpielerRec s = p.NeuerSpieler();
    EXPECT_EQ(s.Id, i);
    s.Nachname = "N" + std::to_string(5 - i);  // added in reverse order of last names
    // Players are kept sorted by last name. N5 comes first, then N4 and so on down to N0, so each
    // new one lands in row 0.
    EXPECT_EQ(p.SpielerUebernehmen(0, s), 0);
  }
  EXPECT_EQ(p.SpielerHinzufuegenVerweigert(0).Text, "Die maximale Spieleranzahl von 6 wurde erreicht!");
  // The last cell of a team row is its player count.
  EXPECT_EQ(p.Zeile(0).back(), "6");
  EXPECT_EQ(p.SpielerEntfernen(0, 5), 4);
  EXPECT_TRUE(p.SpielerHinzufuegenVerweigert(0).Leer());
}

TEST(MannschaftenC, NeueIdsNieVonEntferntenMannschaftenMitErgebnissen) {
  TDaten turnier;
  TMannschaftRec a = Team(0, "A");
  a.Spieler.push_back(Spieler(0, "X", "Y", "1"));
  turnier.Mannschaften.Add(a);
  turnier.Mannschaften.Add(Team(1, "B"));
  TSpielRec spiel = turnier.Spielplan.NewSpielRec(0, 1, -1);
  spiel.SpielStatus = ssGespielt;
  // The first value is the player's Id, so the played match refers to player 0 of team A.
  spiel.Spielertore[1].push_back(TSpielertoreRec{0, 1, 0, 0, 0, 0});
  turnier.Spielplan.Add(spiel);

  TMannschaftenC c;
  c.Mannschaften.Assign(turnier.Mannschaften);
  c.IdQuelleSetzen(&turnier, nullptr);
  c.ItemObjectsAufbauen();
  c.MannschaftEntfernen(0);
  EXPECT_EQ(c.NeueMannschaft().Id, 2);
  // The copy has no players left after the removal, but the tournament still knows player 0.
  // Starting again at 0 would credit the old goals to a new player.
  EXPECT_EQ(c.NeuerSpieler().Id, 1);
}

TEST(MannschaftenC, SchalterHinweiseUndPruefungBeimSchliessen) {
  TMannschaftenC c;
  c.Mannschaften.VereinS = false;
  c.Mannschaften.Add(Team(0, "Zell", false, "AUT", ""));
  c.Mannschaften.Add(Team(1, "Bruck", true, "  ", ""));
  c.Mannschaften.Add(Team(2, "Amstetten", false, "", "SV"));
  c.ItemObjectsAufbauen();

  // Switch 1 is the nation and switch 2 the club, the reverse of the column tags. Bruck's two
  // blanks count as missing, which with Amstetten makes 2 teams.
  TSetupMeldung m = c.SchalterGeaendert(1, true);
  EXPECT_TRUE(c.Mannschaften.NationS);
  EXPECT_EQ(m.Text.substr(0, 40), "Bei 2 Mannschaften fehlt die Nation.\r\n\r\n");
  EXPECT_EQ(m.MannschaftIndex, 0);  // Amstetten, the alphabetically first without nation
  bool gewechselt = false;
  c.Filter = mfDamen;
  // The index refers to the full list, where Amstetten is 0. The women's filter hides this men's
  // team, so the filter has to change before a row can be returned.
  EXPECT_EQ(c.MannschaftFokussieren(m.MannschaftIndex, gewechselt), 0);
  EXPECT_TRUE(gewechselt);

  // with both switches on and both values missing only the nation message is shown
  c.SchalterGeaendert(2, true);
  m = c.SchliessenPruefen();
  EXPECT_EQ(m.Art, TMeldungArt::Warnung);
  EXPECT_EQ(m.Text.substr(0, 40), "Bei 2 Mannschaften fehlt die Nation.\r\n\r\n");
  // Adding a team with a known Id replaces the stored one. Only Bruck is left without a club, so
  // the message below speaks of 1 team.
  c.Mannschaften.Add(Team(0, "Zell", false, "AUT", "ASK"));
  c.Mannschaften.Add(Team(1, "Bruck", true, "AUT", ""));
  c.Mannschaften.Add(Team(2, "Amstetten", false, "GER", "SV"));
  m = c.SchliessenPruefen();
  EXPECT_EQ(m.Text,
            "Bei 1 Mannschaft fehlt der Verein.\r\n\r\nWenn \"Verein verwenden\" aktiv ist, muss bei jeder Mannschaft "
            "ein Verein eingetragen sein.\r\n\r\nBitte ergänze die fehlenden Angaben.\r\n");
  EXPECT_EQ(m.MannschaftIndex, 1);

  // turning a switch off and on keeps the stored values; with all filled nothing is shown
  EXPECT_TRUE(c.SchalterGeaendert(1, false).Leer());
  // A switch reports only on its own field: Bruck still has no club, but the nation switch stays
  // silent.
  EXPECT_TRUE(c.SchalterGeaendert(1, true).Leer());
  EXPECT_EQ(c.Mannschaften.Get(0).Nation, "GER");

  // a copy that arrived with too many teams of one category
  for (int i = 3; i < 22; ++i) c.Mannschaften.Add(Team(i, "H" + std::to_string(i), false, "A", "B"));
  // The category limit is checked before missing values: 19 added men's teams and the 2 already
  // there exceed 18, and this message wins although Bruck's club is still empty.
  EXPECT_EQ(c.SchliessenPruefen().Text, "Für Herren sind höchstens 18 Mannschaften zulässig!");
}

TEST(MannschaftenC, AuswahlListenEinmalOhneGrossKleinschreibung) {
  TMannschaftenC c;
  c.Mannschaften.Add(Team(0, "Wien 1", false, "AUT", "BSV"));
  c.Mannschaften.Add(Team(1, "Wien 2", false, "aut", " bsv "));
  c.Mannschaften.Add(Team(2, "Linz", false, " ", "Blau"));
  const TAuswahlListen l = c.AuswahlListen();
  EXPECT_EQ(l.Namen, (std::vector<std::string>{"Linz", "Wien 1", "Wien 2"}));
  // Values are trimmed, blank ones dropped, and the first spelling stays: "BSV" stands for " bsv "
  // too. The order ignores case as well, since by character code "BSV" would come before "Blau".
  EXPECT_EQ(l.Vereine, (std::vector<std::string>{"Blau", "BSV"}));
  EXPECT_EQ(l.Nationen, (std::vector<std::string>{"AUT"}));
}

TEST(MannschaftenC, Spaltenbreiten) {
  TMannschaftenC c;
  c.Mannschaften.VereinS = true;
  c.Mannschaften.Add(Team(0, "Ein sehr langer Mannschaftsname", false, "", "V"));
  c.ItemObjectsAufbauen();
  // tags 0, 1, 3, 4, 5; widths w(t) = Breite(t + "MM") + 16
  auto w = [](const std::string& t) { return Breite(t + "MM") + 16; };
  const int name = w("Ein sehr langer Mannschaftsname");
  // The club column asks for room for 20 letters even though the only club is "V"; the name column
  // is set here by its long cell.
  const int verein = w(std::string(20, 'n'));
  const int kat = w("Herren (Gast)");
  const int gruppe = w("Gruppe 99");
  const int spieler = w("Spieler 99");
  const int summe = name + verein + kat + gruppe + spieler;
  EXPECT_EQ(c.MannschaftenSpaltenbreiten(summe, Breite),
            (std::vector<int>{name, verein, kat, gruppe, spieler}));
  // surplus goes in equal shares to name and club
  EXPECT_EQ(c.MannschaftenSpaltenbreiten(summe + 11, Breite),
            (std::vector<int>{name + 5, verein + 5, kat, gruppe, spieler}));
  // too narrow: the minimum widths (caption or cells)
  EXPECT_EQ(c.MannschaftenSpaltenbreiten(100, Breite),
            (std::vector<int>{name, w("Verein"), w("Kategorie"), w("Gruppe"), w("Spieler")}));

  const TSpielerListe spielerListe = {Spieler(0, "Anna", "Berger", "12345")};
  const int c1 = w("Nr./Kürzel");
  const int p0 = w(std::string(24, 'n'));
  // Here the whole surplus of 50 goes to the name column; the number column keeps the width of its
  // caption, which is wider than "12345".
  EXPECT_EQ(TMannschaftenC::SpielerSpaltenbreiten(p0 + c1 + 50, spielerListe, Breite),
            (std::vector<int>{p0 + 50, c1}));
  EXPECT_EQ(TMannschaftenC::SpielerSpaltenbreiten(10, spielerListe, Breite),
            (std::vector<int>{w("Berger Anna"), c1}));
}

TEST(SpielerErstellenC, PflichtfelderUndEindeutigeNummer) {
  // Fields are checked in the order first name, last name, number, so with two of them empty the
  // last name is reported.
  EXPECT_EQ(TSpielerErstellenC::ErstesLeeresFeld("Anna", "", ""), TSpielerFeld::Nachname);
  EXPECT_EQ(TSpielerErstellenC::ErstesLeeresFeld("Anna", "B", "  "), TSpielerFeld::Nummer);
  EXPECT_TRUE(TSpielerErstellenC::OkErlaubt("Anna", "B", "7"));

  TSpielerErstellenC d;
  d.SpielerListe = {Spieler(4, "Otto", "Huber", "A7"), Spieler(5, "Eva", "Maier", "3")};
  // Id 9 is not in the list, as for a new player, so both stored numbers can clash with the input.
  d.Spieler = Spieler(9, "", "", "");
  EXPECT_EQ(d.SchliessenVerweigert(" a7 "), "Die Nummer bzw. das Kürzel \"a7\" existiert bereits!");
  EXPECT_EQ(d.SchliessenVerweigert("  "), "Bitte gib eine Spielernummer oder ein Kürzel ein.");
  EXPECT_TRUE(d.SchliessenVerweigert("A8").empty());
  // Now the first stored player is edited, and keeping the own number "A7" is no clash.
  d.Spieler = d.SpielerListe[0];
  EXPECT_TRUE(d.SchliessenVerweigert("A7").empty());

  // Blanks and empty lines around the notes are cut off, and the line break between the two lines
  // becomes CR LF.
  const TSpielerRec s = d.GetDaten(" Otto ", "Huber ", " A7", "\n  Zeile 1\nZeile 2\n\n ");
  EXPECT_EQ(s.Id, 4);
  EXPECT_EQ(s.Vorname, "Otto");
  EXPECT_EQ(s.Daten, "Zeile 1\r\nZeile 2");
}

TEST(MannschaftErstellenC, GruppeUndOkZustand) {
  TMannschaftErstellenC d;
  // Group numbers are held within 1 to 2: 0 is raised to 1, 3 is lowered to 2, and 2 stays.
  for (auto [vorher, nachher] : std::vector<std::pair<int, int>>{{0, 1}, {3, 2}, {2, 2}}) {
    d.Mannschaft.Gruppe = vorher;
    d.GruppeBegrenzen();
    EXPECT_EQ(d.Mannschaft.Gruppe, nachher);
  }
  EXPECT_FALSE(TMannschaftErstellenC::OkErlaubt("  ", false, "", false, ""));
  // Each flag says whether the value after it is required: a blank one blocks OK with the flag on
  // and is ignored with it off.
  EXPECT_FALSE(TMannschaftErstellenC::OkErlaubt("A", true, " ", false, ""));
  EXPECT_TRUE(TMannschaftErstellenC::OkErlaubt("A", false, " ", false, ""));
  EXPECT_FALSE(TMannschaftErstellenC::OkErlaubt("A", false, "", true, ""));
  // with clubs not in use the stored club comes back, trimmed
  d.Mannschaft = Team(7, "Alt", false, "", " Club ");
  // The last argument is a zero-based choice, so 1 is stored as group 2.
  const TMannschaftRec m = d.GetDaten(" Neu ", d.Mannschaft.Verein, "", true, true, 1);
  EXPECT_EQ(m.Id, 7);
  EXPECT_EQ(m.Name, "Neu");
  EXPECT_EQ(m.Verein, "Club");
  EXPECT_EQ(m.Gruppe, 2);
  EXPECT_TRUE(m.DamenS && m.GastS);
}
