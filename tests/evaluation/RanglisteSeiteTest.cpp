// The standings tab's rules: status words and preselection, when a decision is possible, the
// pairs of the decision dialog and how they are stored, the row texts, notes and clipboard text.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <string>
#include <vector>

#include "evaluation/DokumentPlattform.h"
#include "evaluation/RanglisteSeiteC.h"
#include "schedule/StrukturC.h"
#include "tests/evaluation/DokumentTestHilfen.h"
#include "tests/fakes/TurnierBau.h"

namespace {

// Checks the standings page rules on small tournaments that the tests build in the plan P and the
// team list M. A test enters matches, constructs a TRanglisteAuswertung for one evaluation code
// and one category, and compares its status, rows and texts with fixed German wording. Decisions
// go the other way: pairs are taken from an evaluation and written back into P. To see the effect
// of a changed plan, the tests construct a new evaluation instead of asking the old one again.
class RanglisteSeite : public ::testing::Test, protected TTurnierBau {
 protected:
  // Puts a bar after each entry text, so one string comparison covers number, order, wording and
  // status word of the selector's entries.
  std::string Texte(bool damenS = false) {
    std::string s;
    for (const TAuswahlEintrag& e : AuswahlEintraege(damenS, false, P, M)) s += e.Text + "|";
    return s;
  }
  // Joins the rows in table order as name and codes. A row without codes still leaves its colon,
  // as in "C:", so a code too many shows up as well as one missing.
  static std::string Hinweise(TRanglisteAuswertung& a) {
    std::string s;
    for (const TRangRec& z : a.Lauf().Zeilen()) s += (s.empty() ? "" : " ") + z.Name + ":" + z.Hinweis;
    return s;
  }
};

TEST_F(RanglisteSeite, RundeJederGegenJedenVorUndNachDemLetztenErgebnis) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C");
  // Index 0 holds the men's settings. With no finals and one plain round, the final standings rest
  // on the same matches as the preliminary round.
  P.PlanEinstellungen[0].Finaltyp = ftKein;
  Spiel(a, b, 2, 0);
  Spiel(b, c, 1, 0);
  // Spiel returns the match's index in the plan, which is kept here to finish this match later.
  // While it is open, the preliminary round is "offen" and the final standings are only
  // "vorläufig".
  const int letzte = Spiel(a, c, 0, 0, rtPunkterunde, ssOffen);
  EXPECT_EQ(Texte(), "Vorrunde/Gesamt (offen)|Gruppe 1 (nicht verwendet)|Gruppe 2 (nicht verwendet)|"
                     "Zwischenrunde (nicht verwendet)|Endstand (vorl\xC3\xA4ufig)|Gesamtstatistik (Statistik)|"
                     "Beste Offensive (Statistik)|Beste Defensive (Statistik)|");
  EXPECT_EQ(StandardAuswertung(AuswahlEintraege(false, false, P, M), false, P, M), awVorrunde);
  TRanglisteAuswertung offen(P, M, awVorrunde, false, false);
  EXPECT_EQ(offen.Status(), TAuswertungStatus::Offen);
  EXPECT_FALSE(offen.EntscheidungMoeglich());

  // The local record is a copy, so the result has no effect on the plan until Put writes it back.
  TSpielRec s = P.Get(letzte);
  s.SpielStatus = ssGespielt;
  // The match was entered as 0:0, so this makes it 3:0. A then has two wins, B one and C none;
  // nobody is level, and no decision is possible.
  s.Tore[1] = 3;
  P.Put(letzte, s);
  const std::vector<TAuswahlEintrag> e = AuswahlEintraege(false, false, P, M);
  EXPECT_EQ(e[0].Text, "Vorrunde/Gesamt (fertig)");
  std::string probleme;
  // The streamed part is evaluated only if the comparison fails; it then adds the structure
  // check's findings to the message.
  EXPECT_EQ(e[4].Text, "Endstand (fertig)") << StrukturStatus(false, probleme, P, M) << probleme;
  EXPECT_EQ(StandardAuswertung(e, false, P, M), awEndstand);
  TRanglisteAuswertung fertig(P, M, awEndstand, false, false);
  EXPECT_EQ(fertig.Status(), TAuswertungStatus::Fertig);
  EXPECT_FALSE(fertig.EntscheidungMoeglich());
}

TEST_F(RanglisteSeite, GruppenUndSpieleOhneWertung) {
  const int32_t a = Team("A", 1), b = Team("B", 1), c = Team("C", 2), d = Team("D", 2);
  P.PlanEinstellungen[0].Spieltyp = stMeisterschaft;
  P.PlanEinstellungen[0].GruppenS = true;
  // The match of group 2 goes into the plan first on purpose: the preselection follows the order
  // of the matches, not the group numbers.
  Spiel(c, d, 1, 0, rtGruppenspiele, ssOffen);
  Spiel(a, b, 1, 0, rtGruppenspiele, ssOffen);
  const std::vector<TAuswahlEintrag> e = AuswahlEintraege(false, false, P, M);
  // The literal is split because a hex escape takes in every hex digit that follows, and the "b"
  // would otherwise become part of it.
  EXPECT_EQ(e[0].Text, "Vorrunde/Gesamt (\xC3\x9C" "bersicht)");
  EXPECT_EQ(e[1].Text, "Gruppe 1 (offen)");
  EXPECT_EQ(e[2].Text, "Gruppe 2 (offen)");
  // The group of the first real team found on a group match.
  EXPECT_EQ(StandardAuswertung(e, false, P, M), awGruppe2);
  // With groups in use, the overall table is just an overview: level teams there never lead to a
  // decision, which belongs to the group tables.
  TRanglisteAuswertung uebersicht(P, M, awVorrunde, false, false);
  EXPECT_EQ(uebersicht.Status(), TAuswertungStatus::Uebersicht);
  EXPECT_FALSE(uebersicht.EntscheidungMoeglich());

  // Women: every match without scoring.
  const int32_t x = Team("X", 0, true), y = Team("Y", 0, true);
  Spiel(x, y, 0, 0, rtPunkterunde, ssOhneWertung);
  // No match is open and the one match does not count, so X and Y are level for good and only a
  // stored decision can order them.
  EXPECT_EQ(AuswahlEintraege(true, false, P, M)[4].Text, "Endstand (Entscheidung n\xC3\xB6tig)");
  EXPECT_EQ(StandardAuswertung(AuswahlEintraege(true, false, P, M), true, P, M), awEndstand);
  // Matches of both categories: the requested one; only women's: women.
  EXPECT_EQ(GemeinsameKategorie(0, P, M), 0);
  EXPECT_EQ(GemeinsameKategorie(1, P, M), 1);
  TSpielplan nurDamen;
  // The women's match was added last, so the last index of P copies it into a plan without any
  // men's match.
  nurDamen.Add(P.Get(P.Count() - 1));
  EXPECT_EQ(GemeinsameKategorie(0, nurDamen, M), 1);
}

TEST_F(RanglisteSeite, MeisterschaftsWertungNurMitGaesten) {
  const int32_t a = Team("A", 0, false, true), b = Team("B", 0, false, true);
  Spiel(a, b, 1, 0);
  // Both teams are guests. Leaving guests out empties the category, and then the statistics
  // entries are unused too, not just the tables.
  for (const TAuswahlEintrag& e : AuswahlEintraege(false, true, P, M))
    EXPECT_EQ(e.Status, TAuswertungStatus::NichtVerwendet) << e.Code;
  TRanglisteAuswertung r(P, M, awVorrunde, false, true);
  EXPECT_EQ(r.Status(), TAuswertungStatus::NichtVerwendet);
}

// A head-to-head cycle and two tied teams that left: every "!" can be cleared in the dialog.
TEST_F(RanglisteSeite, EntscheidungenLoesenKreisUndAusgeschiedene) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C"), d = Team("D"), x = Team("X"), y = Team("Y");
  Spiel(a, b, 1, 0);
  Spiel(b, c, 1, 0);
  Spiel(c, a, 1, 0);
  // X and Y leave, each in a match against D. D is credited with two matches and leads; A, B and C
  // have one win each, and X and Y share the end of the table without points.
  Verlassen(d, x);
  Verlassen(d, y);
  TRanglisteAuswertung r(P, M, awVorrunde, false, false);
  // "AUS" marks the team that left and also an opponent credited for it, which is why D carries
  // the code. "!" marks a tie still to be decided.
  EXPECT_EQ(Hinweise(r), "D:AUS A:DV/FW/! B:DV/FW/! C:DV/FW/! X:AUS/DV/FW/! Y:AUS/DV/FW/!");
  EXPECT_TRUE(r.EntscheidungMoeglich());
  EXPECT_EQ(r.Status(), TAuswertungStatus::EntscheidungNoetig);
  // A group of three gives three pairs and a group of two gives one, in table order. The indices
  // used below rely on this order.
  const std::vector<TEntscheidungsPaar> paare = EntscheidungsPaare(r);
  std::string s;
  for (const TEntscheidungsPaar& p : paare) s += PaarEintragText(P, false, false, p) + "|";
  EXPECT_EQ(s, "A - B (offen)|A - C (offen)|B - C (offen)|X - Y (offen)|");

  // C before B, B before A, C before A, and the two who left equal.
  EXPECT_EQ(EntscheidungSpeichern(P, false, false, paare[0], 1), "Tabellenentscheidung gespeichert.");
  EntscheidungSpeichern(P, false, false, paare[1], 1);
  EntscheidungSpeichern(P, false, false, paare[2], 1);
  EXPECT_EQ(EntscheidungSpeichern(P, false, false, paare[3], 2), "Gleichwertung gespeichert.");
  TRanglisteAuswertung neu(P, M, awVorrunde, false, false);
  // The three answers agree on C, B, A, so "FW" replaces the open codes. The pair rated equal gets
  // "=" and keeps its order.
  EXPECT_EQ(Hinweise(neu), "D:AUS C:FW B:FW A:FW X:AUS/= Y:AUS/=");
  // The fixtures of the teams that left stay incomplete, but no decision is needed any more.
  EXPECT_EQ(neu.Status(), TAuswertungStatus::Unvollstaendig);
  EXPECT_TRUE(neu.EntscheidungMoeglich());  // stored decisions can still be changed

  const std::vector<TEntscheidungsPaar> gespeichert = EntscheidungsPaare(neu);
  // Settled pairs must stay in the list, or a stored decision could no longer be changed or
  // deleted. The assertion stops the test before index 3 is read from a shorter list.
  ASSERT_EQ(gespeichert.size(), 4u);
  EXPECT_EQ(PaarWahlVorgabe(P, false, false, gespeichert[3]), 2);
  EXPECT_EQ(PaarEintragText(P, false, false, gespeichert[3]), "X - Y (gespeichert: gleich, nicht ben\xC3\xB6tigt)");
  // Comparing the position with 0 checks the beginning of the text and leaves the rest open.
  EXPECT_EQ(PaarMemoText(P, false, false, gespeichert[3]).find(
                "Paar: X - Y\r\nGespeichert: Beide Mannschaften werden gleich gewertet. Diese Gleichwertung wird aktuell "
            "nicht ben\xC3\xB6tigt.\r\n\r\nSie wird derzeit nicht"),
            0u);
  EXPECT_EQ(EntscheidungSpeichern(P, false, false, gespeichert[3], 3), "Tabellenentscheidung gel\xC3\xB6scht.");
  // -2 is the answer for a pair without a stored decision, as opposed to -1 for a pair rated
  // equal.
  EXPECT_EQ(P.GetTabellenEntscheidung(awVorrunde, false, x, y), -2);
}

// The dialog compares a pair over their finished matches by regular goals alone: A's extra-time
// goal against B decides the table's head-to-head, but leaves the pair level for the dialog.
TEST_F(RanglisteSeite, DialogVergleichtNurRegulaereTore) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C");
  const int ab = Spiel(a, b, 2, 2);
  // With the extra-time goal A beats B 3:2. A and B then have one win and 3:3 goals each, while C
  // has one win but 1:1 goals, so only A and B are level.
  Aendern(ab, [](TSpielRec& s) { s.VerlaengerungTore[1] = 1; });
  Spiel(c, a, 1, 0);
  Spiel(b, c, 1, 0);
  TRanglisteAuswertung r(P, M, awVorrunde, false, false);
  EXPECT_EQ(Hinweise(r), "A:DV B:DV C:");
  EXPECT_EQ(r.Lauf().DirekterVergleich(a, b), 1);
  // The same match is 2:2 for the dialog, which therefore still offers the pair although no row
  // carries "!".
  EXPECT_EQ(DialogDirekterVergleich(P, awVorrunde, a, b), 0);
  const std::vector<TEntscheidungsPaar> paare = EntscheidungsPaare(r);
  ASSERT_EQ(paare.size(), 1u);
  EXPECT_EQ(paare[0], (TEntscheidungsPaar{a, b, "A", "B", true, awVorrunde}));

  // How the dialog scores one match between D and E (side 1 D), and which matches it counts.
  const int32_t d = Team("D"), e = Team("E");
  // Erwartet is seen from D: 1 means D is ahead, -1 means E is ahead, and 0 means level or not
  // counted.
  struct Fall {
    int T1, T2;
    TSpielStatus Status;
    TRundentyp Runde;
    int32_t Code;
    int Erwartet;
  };
  // In the first cases the goals are 0:0, so the status alone must decide. The later ones have a
  // clear 3:1, so a 0 there proves that the match was left out.
  const Fall faelle[] = {
      {0, 0, ssM1NichtAngetreten, rtPunkterunde, awVorrunde, -1},
      {0, 0, ssM2Abgebrochen, rtPunkterunde, awVorrunde, 1},
      {0, 0, ssBeideNichtAngetreten, rtPunkterunde, awVorrunde, 0},
      {3, 1, ssOffen, rtPunkterunde, awVorrunde, 0},
      {3, 1, ssOhneWertung, rtPunkterunde, awVorrunde, 0},
      {3, 1, ssGespielt, rtPunkterunde, awZwischenrunde, 0},   // not a round of the intermediate table
      {3, 1, ssGespielt, rtZwischenrunde, awEndstand, 1},
      {3, 1, ssGespielt, rtFinale, awEndstand, 0},             // deciding rounds are no table
      {1, 3, ssGespielt, rtGruppenspiele, awGruppe2, -1},
  };
  for (const Fall& f : faelle) {
    // A fresh plan per case holds just this one match; the local builder only makes the record and
    // its own plan stays unused.
    TSpielplan plan;
    plan.PunkteSieg = 3;
    TTurnierBau bau;
    bau.NaechsteSpielId = 50;
    plan.Add(bau.NeuesSpiel(d, e, f.T1, f.T2, f.Runde, f.Status));
    EXPECT_EQ(DialogDirekterVergleich(plan, f.Code, d, e), f.Erwartet) << f.Status << " " << f.Runde << " " << f.Code;
    // Swapping the teams must turn the sign around, and a match that is not counted stays 0.
    EXPECT_EQ(DialogDirekterVergleich(plan, f.Code, e, d), -f.Erwartet);
  }
}

TEST_F(RanglisteSeite, EndstandEinerRundeSpeichertUnterVorrunde) {
  const int32_t a = Team("A"), b = Team("B");
  Spiel(a, b, 1, 1);
  TRanglisteAuswertung r(P, M, awEndstand, false, false);
  const std::vector<TEntscheidungsPaar> paare = EntscheidungsPaare(r);
  ASSERT_EQ(paare.size(), 1u);
  EXPECT_TRUE(paare[0].BenoetigtS);
  // In a plain points round, the final standings and the preliminary round are the same table. The
  // flag tells the storing function to use the preliminary round's code for both.
  const bool liga = r.Lauf().IstReineLiga();
  EXPECT_TRUE(liga);
  EntscheidungSpeichern(P, false, liga, paare[0], 1);
  // The stored value is the id of the team placed first, here B from choice 1.
  EXPECT_EQ(P.GetTabellenEntscheidung(awVorrunde, false, a, b), b);
  EXPECT_EQ(P.GetTabellenEntscheidung(awEndstand, false, a, b), -2);
  // A second decision under the final standings' code contradicts the first one. Deleting must
  // remove both, or the leftover would take effect on the next run.
  P.SetTabellenEntscheidung(awEndstand, false, a, b, a);
  EntscheidungSpeichern(P, false, liga, paare[0], 3);
  EXPECT_EQ(P.TabellenEntscheidungenCount(), 0);
}

TEST_F(RanglisteSeite, TexteDerZeilenUndDerMannschaft) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C");
  P.PunkteSieg = 3;
  Spiel(a, b, 3, 1);
  Spiel(c, b, 2, 2);
  TRanglisteAuswertung r(P, M, awVorrunde, false, false);
  // The cells follow the columns: place, team, matches, wins, draws, losses, goals, goals against,
  // difference, points, penalty, codes.
  EXPECT_EQ(r.ZeilenTexte(0), (std::vector<std::string>{"1", "A", "1", "1", "0", "0", "3", "1", "2", "3", "0", ""}));
  // The 3:1 compares points, three for A's win against one for C's draw; it is not A's match
  // result.
  EXPECT_EQ(r.ReihungsGrund(0, 1), "A vor C wegen mehr Punkten (3:1).");
  const std::string t = r.MannschaftInfoText(0, "");
  EXPECT_EQ(t, "A: Platz 1 (Vorrunde/Gesamt).\r\n"
               "1 Spiel: 1 Sieg, 0 Unentschieden, 0 Niederlagen. Tore 3:1, Differenz +2, Punkte 3.\r\n"
               "Zur n\xC3\xA4" "chsten Mannschaft: A vor C wegen mehr Punkten (3:1).\r\n"
               "Keine Sonderwertung bei dieser Mannschaft.")
      << t;
  // A plus sign goes before positive numbers, but zero stays bare.
  EXPECT_EQ(VorzeichenZahl(2), "+2");
  EXPECT_EQ(VorzeichenZahl(0), "0");
  // Removal ignores case and takes the separator along. The next check shows that a code must
  // match as a whole: "FW" is not found in "FWX".
  EXPECT_EQ(InfoCodeEntfernen("DV/FW", "dv"), "FW");
  EXPECT_FALSE(TRanglistenBerechnung::InfoCodeEnthalten("FWX", "FW"));
}

// Two level rows explain their order only by codes both carry.
TEST_F(RanglisteSeite, ReihungsGrundZaehltNurCodesBeiderZeilen) {
  const int32_t a = Team("A"), b = Team("B");
  Spiel(a, b, 1, 1);
  P.SetTabellenEntscheidung(awVorrunde, false, a, b, b);
  TRanglisteAuswertung r(P, M, awVorrunde, false, false);
  ASSERT_EQ(Hinweise(r), "B:FW A:FW");
  EXPECT_EQ(r.ReihungsGrund(0, 1),
            "B vor A durch gespeicherte Tabellenentscheidung/Freiw\xC3\xBCrfe. Diese Entscheidung z\xC3\xA4hlt keine "
            "zus\xC3\xA4tzlichen Tore und \xC3\xA4ndert kein Spielergebnis.");
  // Open again: both rows carry "!", so the reason is the undecided tie.
  P.SetTabellenEntscheidung(awVorrunde, false, a, b, -2);
  // The earlier evaluation was computed with the decision, so the open tie needs a new one.
  TRanglisteAuswertung offen(P, M, awVorrunde, false, false);
  EXPECT_EQ(offen.ReihungsGrund(0, 1).substr(0, 20), "A und B sind nach Pu");
  EXPECT_TRUE(offen.EntscheidungNoetig());
}

// Each category group's items are one text of two lines in the language file.
TEST(RanglisteSeiteTexte, KategorieEintraegeAusEinemZweizeiligenText) {
  using E = std::array<std::string, 2>;
  EXPECT_EQ(KategorieEintraege("cSpT3Rg1Items"), (E{"&Herren", "&Damen"}));
  // The doubled backslash puts the two characters \n into the file text, and the reader splits the
  // item there. The key ending in ".0" must be ignored, so "&Alt" may not appear.
  TTestSprache s("[Schedule]\r\ncSpT3Rg1Items=&Men\\n&Women\r\ncSpT4Rg1Items=M&ale only\r\n"
                 "cSpT3Rg1Items.0=&Alt\r\n");
  EXPECT_EQ(KategorieEintraege("cSpT3Rg1Items"), (E{"&Men", "&Women"}));
  // A line the text lacks keeps its German default.
  EXPECT_EQ(KategorieEintraege("cSpT4Rg1Items"), (E{"M&ale only", "&Damen"}));
}

TEST_F(RanglisteSeite, KopierTextBeiderKategorien) {
  std::vector<std::string> titel;
  std::vector<bool> sichtbar;
  for (int i = 0; i < RanglisteSpalten; ++i) {
    // In statistics mode the unused columns have blank titles, and a blank title hides the column.
    // Seven of the twelve remain.
    titel.push_back(RanglisteSpaltenTitel(i, true));
    sichtbar.push_back(!titel.back().empty());
  }
  TKopierKategorie damen;
  damen.DamenS = true;
  // The tab inside the team name has to become a blank, because tabs separate the columns of the
  // copied text.
  damen.Zeilen.push_back({"1", "Tab\tTeam", "2", "", "", "", "4", "1", "2,00", "", "", "Statistik"});
  const std::string text = RanglisteKopierText({TKopierKategorie{}, damen}, true, false, titel, sichtbar);
  EXPECT_EQ(text,
            "Wertung: Turnierwertung einschlie\xC3\x9Flich Gastmannschaften und Gastspiele.\r\n\r\n"
            "Kategorie\tPl\tMannschaft\tSp\tT\tGT\tSchnitt\tInfo\r\n"
            "Damen\t1\tTab Team\t2\t4\t1\t2,00\tStatistik\r\n");
  // A category without rows writes no line, and if none has rows even the heading is dropped.
  EXPECT_EQ(RanglisteKopierText({TKopierKategorie{}}, false, false, titel, sichtbar), "");
}

TEST_F(RanglisteSeite, StatistikSchnittUndHinweise) {
  const int32_t a = Team("A"), b = Team("B"), c = Team("C");
  Spiel(a, b, 2, 1);
  Spiel(a, b, 0, 0, rtPunkterunde, ssOhneWertung);
  TRanglisteAuswertung r(P, M, awBesteOffensive, false, false);
  (void)c;
  // The average carries the user's decimal separator in the list cell and in the explanation.
  const std::string vorher = Dezimaltrenner();
  // The last separator takes two bytes in UTF-8, so it must be handled as a string and not as a
  // single character. The evaluation already exists, so its texts have to read the separator when
  // they are asked for.
  for (const std::string trenner : {",", ".", "\xD9\xAB"}) {
    SCOPED_TRACE(trenner);
    DezimaltrennerSetzen(trenner);
    EXPECT_EQ(r.SchnittText(r.Lauf().ZeilenIndex(a)), "2" + trenner + "00");
    EXPECT_EQ(r.ZeilenTexte(r.Lauf().ZeilenIndex(b))[8], "1" + trenner + "00");
    EXPECT_EQ(r.MannschaftInfoText(r.Lauf().ZeilenIndex(b), "")
                  .find("B: Platz 2 (Beste Offensive).\r\n1 gez\xC3\xA4hltes Spiel, 1 erzieltes Tor, Torschnitt 1" +
                        trenner + "00.\r\n"),
              0u);
  }
  // What the platform cannot give as a separator (a digit, a blank, nothing) is the comma.
  for (const std::string unbrauchbar : {"", "7", " ", "\t"}) {
    DezimaltrennerSetzen(unbrauchbar);
    EXPECT_EQ(Dezimaltrenner(), ",") << "[" << unbrauchbar << "]";
  }
  DezimaltrennerSetzen(vorher);
  TRanglisteAuswertung v(P, M, awVorrunde, false, false);
  const std::string h = v.Hinweise();
  // The unscored match is left out of the average above, but the notes must still mention it.
  EXPECT_NE(h.find("\r\nOhne Wertung: 1 Spiel wurde nicht in die Tabelle gerechnet."), std::string::npos) << h;
  EXPECT_EQ(h.find("Wertung: Turnierwertung"), 0u);
}

}  // namespace
