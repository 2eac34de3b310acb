/*
 * Runs the schedule check on small tournaments and compares its German report, spoken summary and
 * result kind with literal expectations. A base tournament without findings is built in the
 * fixture's constructor; each test uses it as it stands or adds faults to the plan. Three tests
 * then call SpielplanPruefen directly, while the last goes through SpielplanPruefungZeigen and
 * reads what the speech and message fakes recorded. The match numbers, hall ids and counts in the
 * expected texts follow from the order in which matches and halls are created, so changing the
 * fixture shifts them in several tests.
 */
#include <gtest/gtest.h>

#include "schedule/StrukturC.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/Sprecher.h"
#include "tests/schedule/SpielplanPruefungTestDaten.h"

namespace {

using TZeilen = std::vector<std::string>;

// UTF-8 bytes kept apart from the words around them, because a hex escape takes in every hex digit
// that follows: written in one literal with "bersicht", the second byte of ue would swallow the
// "be". As std::string they also let a literal on the left be joined with +.
const std::string ae = "\xC3\xA4", ue = "\xC3\xBC", oe = "\xC3\xB6";

// The long-text window as the check sees it: caption, text and kind of each report.
struct TAnzeigeAufnahme : TFakeMeldungen {
  // Runs parallel to the base's lists, so Arten[i] is the kind of Anzeigen[i]. That holds because
  // the override adds one entry and then passes each call on.
  std::vector<TTextAnzeigeArt> Arten;
  void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt art) override {
    Arten.push_back(art);
    TFakeMeldungen::TextAnzeigen(titel, text, art);
  }
};

// Three men's teams in a single round robin, played with scorers, and two women's teams; two halls
// for both; one day from 08:00 to 18:00 with 20-minute matches. Nothing to find.
struct TEinTag : TPruefTurnier {
  std::vector<int32_t> H, D;
  // Stays -1 until the constructor creates the hall, which must happen before the women's match is
  // placed there.
  int32_t Halle2 = -1;
  TEinTag() {
    H = Teams(3, false);
    D = Teams(2, true);
    Halle2 = Halle(hvGemeinsam);
    Setzen(false, Modus(stEinfach, ftKein));
    Setzen(true, Modus(stEinfach, ftKein));
    // One player per team, with id 100 plus the team id. Gespielt builds the same number from IdM1
    // and IdM2, so its scorer rows point to players that exist.
    for (int i = 0; i < Mannschaften.Count(); ++i)
      Mannschaften.AddSpieler(i, {100 + Mannschaften.Get(i).Id, "Vor", "Nach", "1", ""});
    Gespielt(SpielUm(H[0], H[1], 9, 0), 2, 1);
    // Kicks off at 09:00 like the men's first match, so it needs the second hall to avoid a hall
    // collision.
    Gespielt(SpielUm(D[0], D[1], 9, 0, 1, Halle2), 0, 3);
    Gespielt(SpielUm(H[0], H[2], 9, 40), 1, 1);
    // The last match, 10:20 plus 20 minutes, gives the "Ende: 10:40" of the report. By now each
    // men's team has two matches and each women's team one.
    Gespielt(SpielUm(H[1], H[2], 10, 20), 0, 2);
  }
  // A result with one scorer row a side carrying all its goals.
  void Gespielt(TSpielRec s, int a, int b) {
    // s is a copy, so nothing reaches the plan until Zurueck at the end. Sides are indexed 1 and
    // 2, and a side without goals gets no scorer row: 0:3 writes a single row, for side 2 with 3
    // goals.
    s.SpielStatus = ssGespielt;
    s.Tore[1] = a;
    s.Tore[2] = b;
    if (a > 0) s.Spielertore[1].push_back({100 + s.IdM1, a, 0, 0, 0, 0});
    if (b > 0) s.Spielertore[2].push_back({100 + s.IdM2, b, 0, 0, 0, 0});
    Zurueck(s);
  }
};

// Has to stay below ae, since constants in one source file are initialised from top to bottom. The
// two adjacent literals merge into one line of the report; the empty string is the blank line
// after it.
const TZeilen StrukturHinweis = {
    "  Hinweis: Eine vollst" + ae + "ndige Struktur kann in der Rangliste trotzdem noch eine Tabellenentscheidung "
    "erfordern.",
    ""};

// Takes a by value and extends that copy, so shared constants such as StrukturHinweis stay
// unchanged.
TZeilen Plus(TZeilen a, const TZeilen& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

TEST(SpielplanPruefungBericht, EinTagOhneBefund) {
  TEinTag t;
  const TSpielplanPruefungErgebnis e = SpielplanPruefen(t.Plan, t.Mannschaften, t.Hallen);
  // Compares the whole report, so an additional section would fail too: without findings there are
  // no headings for errors, warnings or hints. The target structure comes from SollStrukturText
  // here; the next test spells that wording out.
  EXPECT_EQ(ZeilenVon(e.Bericht), Plus(Plus(TZeilen{
                                                "Spielplan-Pr" + ue + "fung",
                                                "",
                                                "Spiele gesamt: 4",
                                                "Turniertage: 1",
                                                "Beginn: 09:00",
                                                "Ende: 10:40",
                                                "Maximale Spiele pro Mannschaft/Platzhalter: 2",
                                                "H" + oe + "chste Tagesbelastung einer Mannschaft: 2 Spiele.",
                                                "Tag 1: 4 Spiele.",
                                                "",
                                                "Runden: Punkterunde: 4",
                                                "",
                                                "Hallen: Halle 10: 3, Halle 11: 1",
                                                "",
                                                "Mannschafts" + ue + "bersicht:",
                                                "Herren: 3 Mannschaften, jeweils 2 Spiele.",
                                                "Damen: 2 Mannschaften, jeweils 1 Spiel.",
                                                "",
                                                "Soll-/Ist-Struktur:",
                                                "Herren:",
                                                "  Soll laut Einstellungen: " + SollStrukturText(false, t.Plan),
                                                "  Ist im Spielplan: Punkterunde: 3",
                                                "  Aktueller Strukturstand: vollst" + ae + "ndig",
                                                "Damen:",
                                                "  Soll laut Einstellungen: " + SollStrukturText(true, t.Plan),
                                                "  Ist im Spielplan: Punkterunde: 1",
                                                "  Aktueller Strukturstand: vollst" + ae + "ndig",
                                            },
                                            StrukturHinweis),
                                       TZeilen{"Keine Fehler gefunden.", ""}));
  EXPECT_EQ(e.Zusammenfassung, "Spielplan-Pr" + ue + "fung. Keine Fehler gefunden.. 0 Warnungen. 0 Hinweise.");
  EXPECT_EQ(e.Art, TTextAnzeigeArt::Information);
  EXPECT_EQ(e.Titel, "Spielplan-Pr" + ue + "fung");
}

TEST(SpielplanPruefungBericht, MehrereTageMitBefunden) {
  TEinTag t;
  // Three days with matches on two of them: the report must still list day 3 with 0 matches, and
  // start and end now carry their day, "Tag 1, 09:00" instead of "09:00".
  t.Plan.TurniertageAnzahl = 3;
  // Day 2: a men's final of the winner of nothing (a placeholder pair) and a collision in hall 11;
  // a men's-only hall carries none of it, so the halls of that use are never compared.
  t.Halle(hvHerren);
  // Two different places give the final two distinct sides, neither of them a real team, so it
  // counts among the open matches.
  const int32_t s1 = PlatzhalterIdBilden(0, phVorrundePlatz, 1), s2 = PlatzhalterIdBilden(0, phVorrundePlatz, 2);
  // The -1 lands in the first hall, which is why hall 10 reaches 5. The final contradicts the
  // ftKein setting, and at 11:00 it starts before the round matches below are over at 11:40.
  t.SpielUm(s1, s2, 11, 0, 2, -1, rtFinale);
  // Occupies hall 11 from 11:10 to 11:30, so the next match at 11:20 overlaps it. Both include
  // H[0], which makes one overlap yield two errors, one for the hall and one for the team.
  t.SpielUm(t.H[0], t.H[1], 11, 10, 2, t.Halle2);
  // Repeats a pairing of day 1 with the sides swapped and still counts as a duplicate, hence "2
  // Paarungen". H[0] now has 4 matches and the other two men's teams 3, giving "3-4 Spiele".
  t.SpielUm(t.H[2], t.H[0], 11, 20, 2, t.Halle2);
  // A played match without scorers and one whose scorers deviate.
  TSpielRec ohne = t.SpielUm(t.D[0], t.D[1], 12, 0, 2);
  // The score becomes 1:0 while the scorer lists stay empty, which is the missing-scorer warning
  // for match 8.
  ohne.SpielStatus = ssGespielt;
  ohne.Tore[1] = 1;
  t.Zurueck(ohne);
  // Raises the first match from 2 to 5 goals but keeps its scorer row of 2, so the rows no longer
  // add up to the result.
  TSpielRec abw = t.Plan.Get(0);
  abw.Tore[1] = 5;
  t.Zurueck(abw);

  // Copied after the last change to the plan and before the check, so the comparisons at the end
  // show what the check itself altered.
  const TSpielplan vorher = t.Plan;
  const TSpielplanPruefungErgebnis e = SpielplanPruefen(t.Plan, t.Mannschaften, t.Hallen);
  EXPECT_EQ(ZeilenVon(e.Bericht), (TZeilen{
    "Spielplan-Pr" + ue + "fung",
    "",
    "Spiele gesamt: 8",
    "Turniertage: 3",
    "Beginn: Tag 1, 09:00",
    "Ende: Tag 2, 12:20",
    "Maximale Spiele pro Mannschaft/Platzhalter: 4",
    "H" + oe + "chste Tagesbelastung einer Mannschaft: 2 Spiele.",
    "Tag 1: 4 Spiele.",
    "Tag 2: 4 Spiele.",
    "Tag 3: 0 Spiele.",
    "",
    "Runden: Punkterunde: 7, Finale: 1",
    "",
    "Hallen: Halle 10: 5, Halle 11: 3, Halle 12: 0",
    "",
    "Mannschafts" + ue + "bersicht:",
    "Herren: 3 Mannschaften, 3-4 Spiele je Mannschaft.",
    "Damen: 2 Mannschaften, jeweils 2 Spiele.",
    "",
    "Soll-/Ist-Struktur:",
    "Herren:",
    "  Soll laut Einstellungen: Einfache Punkterunde; Finale: Kein",
    "  Ist im Spielplan: Punkterunde: 5, Finale: 1",
    "  Aktueller Strukturstand: unvollst" + ae + "ndig",
    "  Noch erforderlich: Bei 2 Paarungen sind zus" + ae + "tzliche oder mehrfach angelegte Begegnungen vorhanden. Finale beginnt um T2 11:00, obwohl Punkterunde erst um T2 11:40 beendet ist. 3 von 6 angelegten Spielen sind noch offen, enthalten Platzhalter oder liefern noch keine Entscheidung.",
    "  Abweichung zwischen Soll und Ist: Im Spielplan sind Finalrundenspiele vorhanden, obwohl in den Einstellungen kein Finale gew" + ae + "hlt ist. Sie werden trotzdem ausgewertet.",
    "Damen:",
    "  Soll laut Einstellungen: Einfache Punkterunde; Finale: Kein",
    "  Ist im Spielplan: Punkterunde: 2",
    "  Aktueller Strukturstand: unvollst" + ae + "ndig",
    "  Noch erforderlich: Bei 1 Paarung sind zus" + ae + "tzliche oder mehrfach angelegte Begegnungen vorhanden.",
    "  Hinweis: Eine vollst" + ae + "ndige Struktur kann in der Rangliste trotzdem noch eine Tabellenentscheidung erfordern.",
    "",
    "Fehler:",
    "1. Hallenkollision zwischen Spiel 6 und Spiel 7.",
    "2. Mannschaftskollision zwischen Spiel 6 und Spiel 7.",
    "",
    "Warnungen:",
    "1. Herren: Spielplan und Einstellungen weichen voneinander ab. Im Spielplan sind Finalrundenspiele vorhanden, obwohl in den Einstellungen kein Finale gew" + ae + "hlt ist. Sie werden trotzdem ausgewertet.",
    "2. Herren: Der Endstand ist unvollst" + ae + "ndig. Bei 2 Paarungen sind zus" + ae + "tzliche oder mehrfach angelegte Begegnungen vorhanden. Finale beginnt um T2 11:00, obwohl Punkterunde erst um T2 11:40 beendet ist. 3 von 6 angelegten Spielen sind noch offen, enthalten Platzhalter oder liefern noch keine Entscheidung.",
    "3. Damen: Der Endstand ist unvollst" + ae + "ndig. Bei 1 Paarung sind zus" + ae + "tzliche oder mehrfach angelegte Begegnungen vorhanden.",
    "4. Torsch" + ue + "tzen fehlen bei 1 Spiel mit Toren: 8.",
    "5. Torsch" + ue + "tzen weichen bei 1 abgeschlossenen Spiel vom Ergebnis ab: 1.",
    "",
  }));
  EXPECT_EQ(e.Zusammenfassung, "Spielplan-Pr" + ue + "fung. 2 Fehler. 5 Warnungen. 0 Hinweise.");
  // Errors outrank warnings: with 2 errors and 5 warnings the kind is Fehler.
  EXPECT_EQ(e.Art, TTextAnzeigeArt::Fehler);

  // The check writes nothing, and a second run gives the same report.
  EXPECT_EQ(t.Plan.GetListe(), vorher.GetListe());
  EXPECT_EQ(t.Plan.PlanEinstellungen, vorher.PlanEinstellungen);
  EXPECT_EQ(t.Plan.AktEinstellungen, vorher.AktEinstellungen);
  EXPECT_EQ(SpielplanPruefen(t.Plan, t.Mannschaften, t.Hallen).Bericht, e.Bericht);
}

TEST(SpielplanPruefungBericht, NurWarnungenUndHallenauslastungZuletzt) {
  TEinTag t;
  // Three open women's matches and one played without scorers, all in the first hall: the two
  // shared halls carry 7 and 1 matches; the hall-load warning still comes after the scorer warning.
  for (int i = 0; i < 3; ++i) t.SpielUm(t.D[0], t.D[1], 14 + i, 0);
  TSpielRec ohne = t.SpielUm(t.D[0], t.D[1], 17, 0);
  ohne.SpielStatus = ssGespielt;
  ohne.Tore[1] = 1;
  t.Zurueck(ohne);
  const TSpielplanPruefungErgebnis e = SpielplanPruefen(t.Plan, t.Mannschaften, t.Hallen);
  const TZeilen z = ZeilenVon(e.Bericht);
  // Compares the report from this line on, leaving the statistics above it to the other tests. The
  // assertion stops the test if the line is missing.
  const auto pos = std::find(z.begin(), z.end(), "Keine Fehler gefunden.");
  ASSERT_NE(pos, z.end());
  // The women's duplicate pairing was a warning in the previous test, where all their matches were
  // played; with 3 still open the standing is provisional and becomes a hint. The halls differ by
  // 7 - 1 = 6, whereas 5 against 3 drew no warning there.
  EXPECT_EQ(TZeilen(pos, z.end()), (TZeilen{"Keine Fehler gefunden.", "", "Warnungen:",
                                            "1. Torsch" + ue + "tzen fehlen bei 1 Spiel mit Toren: 8.",
                                            "2. Die gemeinsam verwendeten Hallen sind ungleich ausgelastet. Differenz: 6 Spiele.",
                                            "",
                                            "Hinweise:",
                                            "1. Damen: Der Endstand ist noch vorl" + ae + "ufig. Bei 1 Paarung sind zus" + ae +
                                                "tzliche oder mehrfach angelegte Begegnungen vorhanden. 3 von 5 angelegten "
                                                "Spielen sind noch offen, enthalten Platzhalter oder liefern noch keine "
                                                "Entscheidung.",
                                            ""}));
  EXPECT_EQ(e.Art, TTextAnzeigeArt::Warnung);
  EXPECT_EQ(e.Zusammenfassung, "Spielplan-Pr" + ue + "fung. Keine Fehler gefunden.. 2 Warnungen. 1 Hinweise.");
}

TEST(SpielplanPruefungBericht, ZeigenSprichtUndZeigtNachArt) {
  // Neither fake is passed to SpielplanPruefungZeigen, so both must be alive before it is called.
  TAnzeigeAufnahme meldungen;
  TFakeSprecher sprecher;
  TEinTag t;
  SpielplanPruefungZeigen(t.Plan, t.Mannschaften, t.Hallen);
  EXPECT_EQ(sprecher.Gesprochen(),
            TZeilen{"Spielplan-Pr" + ue + "fung. Keine Fehler gefunden.. 0 Warnungen. 0 Hinweise."});
  ASSERT_EQ(meldungen.Anzeigen.size(), 1u);
  EXPECT_EQ(meldungen.AnzeigenTitel[0], "Spielplan-Pr" + ue + "fung");
  EXPECT_EQ(meldungen.Anzeigen[0], SpielplanPruefen(t.Plan, t.Mannschaften, t.Hallen).Bericht);
  EXPECT_EQ(meldungen.Arten, std::vector<TTextAnzeigeArt>{TTextAnzeigeArt::Information});

  // An error: the error kind and the error summary.
  sprecher.Leeren();
  TSpielRec s = t.Plan.Get(1);
  // The fixture's halls are 10 and 11, so 99 refers to no existing hall, which gives exactly one
  // error.
  s.IdHalle = 99;
  t.Zurueck(s);
  SpielplanPruefungZeigen(t.Plan, t.Mannschaften, t.Hallen);
  EXPECT_EQ(sprecher.Gesprochen(), TZeilen{"Spielplan-Pr" + ue + "fung. 1 Fehler. 0 Warnungen. 0 Hinweise."});
  EXPECT_EQ(meldungen.Arten.back(), TTextAnzeigeArt::Fehler);
  // Findings go to the text window; neither run so far has raised a message box.
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // An empty schedule is only told.
  sprecher.Leeren();
  TPruefTurnier leer;
  SpielplanPruefungZeigen(leer.Plan, leer.Mannschaften, leer.Hallen);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Es ist kein Spielplan vorhanden.");
  EXPECT_EQ(meldungen.Meldungen[0].Art, TMeldungArt::Information);
  EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, TMeldungKnoepfe::Ok);
  // Still the two windows of the earlier runs: without matches the call ends in the message box,
  // with no report shown and nothing spoken.
  EXPECT_EQ(meldungen.Anzeigen.size(), 2u);
  EXPECT_TRUE(sprecher.Gesprochen().empty());
}
