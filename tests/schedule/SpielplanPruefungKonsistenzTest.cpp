/*
 * Tests the data consistency step of the schedule check: duplicate team names, player codes and
 * player ids, the team limits, and the sides, ids and numbers of matches. Every test fills a small
 * tournament, runs DatenKonsistenzPruefen and compares the numbered German messages as text.
 * Errors and warnings are separate lists, each numbered from 1. The comparisons cover the whole
 * list asked for, so an extra, lost or reordered message fails a test just like a wrong word.
 */
#include <gtest/gtest.h>

#include "tests/schedule/SpielplanPruefungTestDaten.h"

namespace {

using TZeilen = std::vector<std::string>;

// The two UTF-8 bytes of the umlaut. Where a literal below spells out such bytes and a hex digit
// follows, it is split in two, because a hex escape swallows all hex digits after it.
const std::string ae = "\xC3\xA4";

// Adds a team whose name is stored exactly as given, blanks included. The id comes from NaechsteId
// at the time of the call, so the order of calls fixes the ids that the expected messages print.
TMannschaftRec Team(TPruefTurnier& t, const std::string& name, bool damenS, TSpielerListe spieler = {}) {
  TMannschaftRec m;
  m.Id = t.NaechsteId++;
  m.Name = name;
  m.DamenS = damenS;
  m.Spieler = std::move(spieler);
  t.Mannschaften.Add(m);
  return m;
}

// Each call builds its own check object from the tournament, so asking once for errors and once
// for warnings means two independent runs.
TZeilen Konsistenz(const TPruefTurnier& t, bool fehlerS) {
  TSpielplanPruefung p = t.Pruefung();
  p.DatenKonsistenzPruefen();
  return MeldungsZeilen(fehlerS ? p.Fehler() : p.Warnungen());
}

}  // namespace

TEST(SpielplanPruefungKonsistenz, DoppelteMannschaftsnamenJeKategorie) {
  TPruefTurnier t;
  // These three get the ids 0, 1 and 2. They form one group because case and outer blanks do not
  // count, yet each is printed with its raw name, which is why two blanks follow NORD in the
  // message.
  Team(t, "Nord", false);
  Team(t, " nord", false);
  Team(t, "NORD ", false);
  Team(t, "Nord", true);  // another category never joins the group
  Team(t, "  ", false);   // an empty name is never a duplicate
  Team(t, " ", false);
  // The name shown is the first team's of the list, trimmed; the list is in name order without
  // regard to case, so "NORD " follows the shorter "Nord".
  EXPECT_EQ(Konsistenz(t, false),
            TZeilen{"1. Herren: Der Mannschaftsname \"nord\" kommt bei 3 Mannschaften vor: "
                    " nord (Herren) [ID 1]; Nord (Herren) [ID 0]; NORD  (Herren) [ID 2]."});
  EXPECT_EQ(Konsistenz(t, true), TZeilen{});
}

TEST(SpielplanPruefungKonsistenz, SpielerkennungenUndSpielerIds) {
  TPruefTurnier t;
  // Codes are compared pair by pair without outer blanks: the three spellings of 7 make three
  // pairs, and each message quotes the earlier code of its pair as stored. A code of blanks alone
  // is no duplicate but counts as having none.
  Team(t, "Adler", false,
       {{10, "A", "A", "7", ""}, {11, "B", "B", " 7", ""}, {12, "C", "C", "7 ", ""}, {13, "D", "D", "  ", ""},
        {-1, "E", "E", "x", ""}});
  Team(t, "Biber", true, {{10, "F", "F", "X", ""}, {-1, "G", "G", "y", ""}});
  EXPECT_EQ(Konsistenz(t, false), (TZeilen{
                                      "1. Mannschaft \"Adler\": Die Spielerkennung \"7\" ist mehrfach vorhanden.",
                                      "2. Mannschaft \"Adler\": Die Spielerkennung \"7\" ist mehrfach vorhanden.",
                                      "3. Mannschaft \"Adler\": Die Spielerkennung \" 7\" ist mehrfach vorhanden.",
                                      "4. Mannschaft \"Adler\": Spieler-ID 13 hat keine Spielerkennung.",
                                  }));
  // The same id in two teams once; ids below 0 are never compared.
  EXPECT_EQ(Konsistenz(t, true), TZeilen{"1. Die interne Spieler-ID 10 ist mehrfach vorhanden (Adler / Biber)."});
}

TEST(SpielplanPruefungKonsistenz, Mannschaftsgrenzen) {
  TPruefTurnier t;
  t.Teams(19, false);
  const TZeilen fehler = Konsistenz(t, true);
  // Stops the test on any other count, since reading fehler[0] from an empty list would be
  // undefined.
  ASSERT_EQ(fehler.size(), 1u);
  bool damenS = false;
  EXPECT_EQ(fehler[0], "1. " + GrenzenMeldungText(t.Mannschaften.BestandsGrenzenStatus(damenS), false));
}

TEST(SpielplanPruefungKonsistenz, RegelnJeSpiel) {
  // Kind 6 does not exist; a group place needs a place of at least 1.
  static const int32_t u6 = -(1000000 + 6000 + 1);
  // Static storage lets the lambdas below name these values without a capture; with a capture they
  // would no longer convert to the function pointer aendern.
  static const int32_t p0 = PlatzhalterIdBilden(0, phGruppenPlatz, PlatzhalterWert(1, 0));
  static const int32_t si = PlatzhalterIdBilden(0, phHalbfinalSieger, 1);
  struct TFall {
    const char* name;
    // Changes a valid match into the case of the row; a and b are the ids of its two teams.
    void (*aendern)(TSpielRec&, int32_t a, int32_t b);
    TZeilen fehler;
  };
  const std::string enthaelt = "Spiel 5 enth" + ae + "lt ";
  for (const TFall& f : std::initializer_list<TFall>{
           {"in Ordnung", [](TSpielRec&, int32_t, int32_t) {}, {}},
           {"selbst", [](TSpielRec& s, int32_t a, int32_t) { s.IdM2 = a; },
            {"1. " + enthaelt + "dieselbe Mannschaft auf beiden Seiten."}},
           {"fehlende Mannschaften", [](TSpielRec& s, int32_t, int32_t) { s.IdM1 = 77; s.IdM2 = 78; },
            {"1. Spiel 5 verweist auf der ersten Seite auf die nicht vorhandene Mannschafts-ID 77.",
             "2. Spiel 5 verweist auf der zweiten Seite auf die nicht vorhandene Mannschafts-ID 78."}},
           {"unbekannte Platzhalter", [](TSpielRec& s, int32_t, int32_t) { s.IdM1 = u6; s.IdM2 = p0; },
            {"1. " + enthaelt + "auf der ersten Seite einen unbekannten Platzhalter (" + std::to_string(u6) + ").",
             "2. " + enthaelt + "auf der zweiten Seite einen unbekannten Platzhalter (" + std::to_string(p0) + ")."}},
           {"offener Platzhalter", [](TSpielRec& s, int32_t, int32_t) { s.IdM1 = si; s.IdM2 = -1; }, {}},
           {"abgeschlossen mit Platzhalter",
            [](TSpielRec& s, int32_t, int32_t) {
              s.IdM1 = si;
              s.SpielStatus = ssGespielt;
            },
            {"1. Spiel 5 ist abgeschlossen, enth" + ae + "lt aber noch eine offene Mannschaft oder einen Platzhalter."}},
           {"abgeschlossen ohne Mannschaft",
            [](TSpielRec& s, int32_t, int32_t) {
              // An open side (-1) is accepted while the match is open, as the row "offener
              // Platzhalter" shows, but not once it is finished; ssOhneWertung counts as finished
              // here too.
              s.IdM2 = -1;
              s.SpielStatus = ssOhneWertung;
            },
            {"1. Spiel 5 ist abgeschlossen, enth" + ae + "lt aber noch eine offene Mannschaft oder einen Platzhalter."}},
           {"negative Treffer", [](TSpielRec& s, int32_t, int32_t) { s.FreiwurfTreffer[2] = -1; },
            {"1. " + enthaelt + "eine negative Tor- oder Trefferzahl."}},
           {"Freiwurf", [](TSpielRec& s, int32_t, int32_t) {
              // A final played to 2:2 needs a decision by free throws, and none is entered.
              s.Runde = rtFinale;
              s.SpielStatus = ssGespielt;
              s.Tore[1] = s.Tore[2] = 2;
            },
            {"1. Spiel 5: Die Spielentscheidung fehlt oder widerspricht den Freiwurftreffern. Sieger und Trefferzahlen "
             "bitte im Ergebnisdialog pr\xC3\xBC" "fen."}},
           {"ungueltige Id", [](TSpielRec& s, int32_t, int32_t) { s.Id = -3; },
            {"1. Spiel 5 hat die ung\xC3\xBCltige interne Spiel-ID -3."}},
       }) {
    TPruefTurnier t;
    const auto h = t.Teams(2, false);
    t.SpielUm(h[0], h[1], 9, 0);
    TSpielRec s = t.SpielUm(h[0], h[1], 10, 0);
    // The changed match is second in the plan but carries number 5, so the messages must name the
    // number and not the position.
    s.SpielNr = 5;
    f.aendern(s, h[0], h[1]);
    t.Plan.Put(1, s);
    EXPECT_EQ(Konsistenz(t, true), f.fehler) << f.name;
  }
}

TEST(SpielplanPruefungKonsistenz, DoppelteSpielIdsUndNummern) {
  TPruefTurnier t;
  const auto h = t.Teams(2, false);
  for (int i = 0; i < 4; ++i) t.SpielUm(h[0], h[1], 9 + i, 0);
  auto setzen = [&t](int index, int32_t id, int32_t nr) {
    TSpielRec s = t.Plan.Get(index);
    s.Id = id;
    s.SpielNr = nr;
    t.Plan.Put(index, s);
  };
  // Numbers 4, 4, 4: one error per pair; id 20 twice: one error naming both numbers.
  setzen(0, 20, 4);
  setzen(1, 21, 4);
  setzen(2, 22, 4);
  // Matches 0 and 3 share id 20. The id error is expected last, after the error for the later pair
  // 1 and 2, so all number errors come before the id errors.
  setzen(3, 20, 9);
  EXPECT_EQ(Konsistenz(t, true), (TZeilen{
                                     "1. Die sichtbare Spielnummer 4 ist mehrfach vorhanden.",
                                     "2. Die sichtbare Spielnummer 4 ist mehrfach vorhanden.",
                                     "3. Die sichtbare Spielnummer 4 ist mehrfach vorhanden.",
                                     "4. Die interne Spiel-ID 20 wird von Spiel 4 und Spiel 9 gemeinsam verwendet.",
                                 }));
}
