/*
 * Checks how a changed match reaches the rounds after it: which rounds count as affected, when the
 * user is asked, and what keeping, cancelling or resetting does to the schedule. TTurnier
 * generates a full two-category schedule, and the tests then put real teams and results into later
 * rounds to make them count as filled. The record before and the record after the change go to
 * FolgerundenNachfragen, whose result tells whether the change may go on. The fakes replay queued
 * answers, so each answer has to be queued before the call that uses it.
 */
#include "schedule/FolgerundenC.h"

#include <gtest/gtest.h>

#include "schedule/SpielplanTexteC.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/FrageDialogeFake.h"
#include "tests/model/SpielplanTestDaten.h"

namespace {

TEST(Folgerunden, StufeUndBetroffeneRunden) {
  // Per round: its phase, and whether phases 1, 2, 3 affect it.
  struct TFall {
    TRundentyp Runde;
    int Stufe;
    bool B1, B2, B3;
  };
  // Phase 0 only says that changing this round touches no later one. Such a round can still be
  // affected itself: placement by phase 1 alone, final and third place by phases 1, 2 and 3.
  const std::vector<TFall> faelle = {
      {rtPunkterunde, 1, false, false, false}, {rtHinRueck, 1, false, false, false},
      {rtGruppenspiele, 1, false, false, false}, {rtZwischenrunde, 2, true, false, false},
      {rtPlatzierung, 0, true, false, false},   {rtHalbfinale, 3, true, true, false},
      {rtFinale, 0, true, true, true},          {rtPlatz3, 0, true, true, true},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(FolgerundenStufe(f.Runde), f.Stufe) << f.Runde;
    EXPECT_EQ(FolgerundeBetroffen(1, f.Runde), f.B1) << f.Runde;
    EXPECT_EQ(FolgerundeBetroffen(2, f.Runde), f.B2) << f.Runde;
    EXPECT_EQ(FolgerundeBetroffen(3, f.Runde), f.B3) << f.Runde;
    // Phase 0 affects nothing, not even the final.
    EXPECT_FALSE(FolgerundeBetroffen(0, f.Runde));
  }
  TSpielRec s;
  // A placeholder on one side and -1 on the other are both no real team, so this record is the
  // unfilled starting point for the cases below.
  s.IdM1 = PlatzhalterIdBilden(0, 3, 101);
  s.IdM2 = -1;
  EXPECT_FALSE(SpielAusgefuellt(s));
  // Each function changes a single field of a fresh copy, which proves that every one of these
  // fields is enough by itself to make a match count as filled. Team id 0 is a real team here.
  for (auto aendern : std::vector<void (*)(TSpielRec&)>{
           [](TSpielRec& x) { x.IdM2 = 0; }, [](TSpielRec& x) { x.SpielStatus = ssOhneWertung; },
           [](TSpielRec& x) { x.Spielverlauf = svAbwesend; }, [](TSpielRec& x) { x.AbnormaleMannschaft = 1; },
           [](TSpielRec& x) { x.BevorzugteMannschaft = 2; }, [](TSpielRec& x) { x.Tore[2] = 1; },
           [](TSpielRec& x) { x.VerlaengerungTore[1] = 1; }, [](TSpielRec& x) { x.FreiwurfTreffer[2] = 1; }}) {
    TSpielRec t = s;
    aendern(t);
    EXPECT_TRUE(SpielAusgefuellt(t));
  }
}

// Men and women, four teams each: points round, semi-finals, final and third place.
struct TTurnier : TTestTurnier {
  std::vector<int32_t> H, D;
  TTurnier() {
    H = Teams(4, false);
    D = Teams(4, true);
    // Both halls are shared by the categories, so men and women can be scheduled in either.
    Halle(hvGemeinsam);
    Halle(hvGemeinsam);
    for (bool damen : {false, true}) {
      TEinstellungen e;
      e.Spieltyp = stEinfach;
      e.Finaltyp = ftHalbfinale;
      e.GruppenS = false;
      Setzen(damen, e);
    }
    // Has to be declared before Erstellen, so that it is alive while the schedule is generated.
    TFesterZufall zufall;
    // An ASSERT cannot be used in a constructor, because it returns from the function. A failed
    // generation is therefore recorded here and the test body still runs.
    EXPECT_TRUE(Erstellen());
  }
  // Indexes of the category's matches of a round, in list order.
  std::vector<int> Runde(TRundentyp r, bool damenS) const {
    std::vector<int> r2;
    // The numbers are positions in the plan, so they fit Plan.Get and Plan.Put only while no match
    // is added, removed or moved.
    for (int i = 0; i < Plan.Count(); ++i)
      if (Plan.Get(i).Runde == r && SpielDamenS(Plan.Get(i), Mannschaften) == damenS) r2.push_back(i);
    return r2;
  }
  // Turns match i into a played one with real teams by changing a copy and putting it back. Id,
  // time, hall and number stay as generated, which the reset test relies on when it compares them.
  void Ergebnis(int i, int32_t m1, int32_t m2, int t1, int t2) {
    TSpielRec s = Plan.Get(i);
    s.IdM1 = m1;
    s.IdM2 = m2;
    s.SpielStatus = ssGespielt;
    s.Tore[1] = t1;
    s.Tore[2] = t2;
    // Only side 1 gets a scorer entry, so that a reset has scorers to remove as well.
    s.Spielertore[1].push_back({-1, t1, 0, 0, 0, 0});
    Plan.Put(i, s);
  }
};

TEST(Folgerunden, NachfragenNurBeiRelevanterAenderungUndAusgefuelltenFolgerunden) {
  TFakeFrageDialoge fragen;
  TTurnier t;
  const int gruppe = t.Runde(rtPunkterunde, false)[0];
  const int hf = t.Runde(rtHalbfinale, false)[0];
  const int finale = t.Runde(rtFinale, false)[0];
  // Captures the tournament by reference, so each call sees the matches put into the plan up to
  // then. With neuS set, the question is due even if both records are equal.
  const auto nachfragen = [&](const TSpielRec& alt, const TSpielRec& neu, bool neuS = false) {
    return FolgerundenNachfragen(t.Plan, t.Mannschaften, t.Hallen, alt, neu, neuS);
  };
  const TSpielRec alt = t.Plan.Get(gruppe);
  TSpielRec neu = alt;
  neu.Tore[1] = 2;
  neu.SpielStatus = ssGespielt;
  // Nothing of a later round is filled yet.
  EXPECT_TRUE(nachfragen(alt, neu));
  EXPECT_TRUE(fragen.Gestellt.empty());

  // A semi-final with real teams.
  TSpielRec s = t.Plan.Get(hf);
  s.IdM1 = t.H[0];
  s.IdM2 = t.H[1];
  t.Plan.Put(hf, s);
  // The semi-final is filled by now, so silence here comes from the kind of fields changed and not
  // from empty later rounds.
  TSpielRec ort = alt;
  ort.Zeit += 0.5;
  ort.IdHalle = 99;
  ort.SpielNr = 77;
  ort.Spielertore[1].push_back({-1, 1, 0, 0, 0, 0});
  EXPECT_TRUE(nachfragen(alt, ort));  // time, hall, number, scorers: never asked
  EXPECT_TRUE(fragen.Gestellt.empty());
  fragen.Folgerunden(faBehalten);
  EXPECT_TRUE(nachfragen(alt, neu));
  // The size is asserted first because the next lines index into the list.
  ASSERT_EQ(fragen.Gestellt.size(), 1u);
  EXPECT_EQ(fragen.Gestellt[0].Art, mdaFolgerunden);
  EXPECT_EQ(fragen.Gestellt[0].Titel, "Folgerunden");
  // Final and third place are affected by phase 1 too, but still hold placeholders and are
  // therefore not listed.
  EXPECT_EQ(fragen.Gestellt[0].Text,
            "Diese \xC3\x84nderung kann bereits ausgef\xC3\xBCllte Folgerunden beeinflussen.\r\n"
            "Wenn die Reihung dadurch anders wird, k\xC3\xB6nnen Mannschaften in sp\xC3\xA4teren Spielen falsch "
            "eingetragen sein.\r\n\r\nBetroffen sind:\r\n- Halbfinale\r\n\r\nWas soll gemacht werden?");
  EXPECT_EQ(t.Plan.Get(hf).IdM1, t.H[0]);
  fragen.Folgerunden(faAbbrechen);
  // The first call uses up the queued cancel, the second finds the queue empty. Both must stop the
  // change.
  EXPECT_FALSE(nachfragen(alt, neu));
  EXPECT_FALSE(nachfragen(alt, neu));  // closing the dialog counts as cancel
  // Deleting a group match is a change of phase 1 as well.
  fragen.Folgerunden(faBehalten);
  EXPECT_TRUE(nachfragen(alt, alt, true));
  // The four questions so far are keep, cancel, closed dialog and deletion.
  EXPECT_EQ(fragen.Gestellt.size(), 4u);

  // A semi-final change concerns the final and third place only; the filled semi-final itself
  // is not listed, and a change of the final never asks.
  TSpielRec hfNeu = t.Plan.Get(hf);
  hfNeu.SpielStatus = ssGespielt;
  hfNeu.Tore[1] = 1;
  // The final and third place are still unfilled, so the change passes without a new question.
  EXPECT_TRUE(nachfragen(t.Plan.Get(hf), hfNeu));
  EXPECT_EQ(fragen.Gestellt.size(), 4u);
  s = t.Plan.Get(finale);
  // One real team is enough to make the final count as filled; the other side keeps its
  // placeholder.
  s.IdM1 = t.H[2];
  t.Plan.Put(finale, s);
  fragen.Folgerunden(faBehalten);
  EXPECT_TRUE(nachfragen(t.Plan.Get(hf), hfNeu));
  ASSERT_EQ(fragen.Gestellt.size(), 5u);
  EXPECT_NE(fragen.Gestellt[4].Text.find("Betroffen sind:\r\n- Finale\r\n\r\n"), std::string::npos);
  TSpielRec fNeu = t.Plan.Get(finale);
  fNeu.Tore[1] = 4;
  fNeu.SpielStatus = ssGespielt;
  // No answer is queued, so a question would end as a cancel and return false.
  EXPECT_TRUE(nachfragen(t.Plan.Get(finale), fNeu));
  EXPECT_EQ(fragen.Gestellt.size(), 5u);

  // A group match moved to the semi-finals takes the earlier phase of the two.
  TSpielRec umgezogen = alt;
  // The old record is phase 1, the new one phase 3. Phase 3 alone would list just the final, so
  // the semi-final in the text shows that phase 1 was used.
  umgezogen.Runde = rtHalbfinale;
  fragen.Folgerunden(faBehalten);
  EXPECT_TRUE(nachfragen(alt, umgezogen));
  ASSERT_EQ(fragen.Gestellt.size(), 6u);
  EXPECT_NE(fragen.Gestellt[5].Text.find("- Halbfinale\r\n- Finale\r\n"), std::string::npos);
}

TEST(Folgerunden, NeuesSpielOhneMannschaftenPrueftBeideKategorien) {
  TFakeFrageDialoge fragen;
  TTurnier t;
  const int hfH = t.Runde(rtHalbfinale, false)[1];
  const int p3D = t.Runde(rtPlatz3, true)[0];
  TSpielRec s = t.Plan.Get(hfH);
  // A preferred team makes the men's semi-final count as filled although both sides are still
  // placeholders.
  s.BevorzugteMannschaft = 1;
  t.Plan.Put(hfH, s);
  s = t.Plan.Get(p3D);
  s.IdM2 = t.D[3];
  t.Plan.Put(p3D, s);
  std::string text;
  EXPECT_TRUE(BetroffeneFolgerunden(t.Plan, t.Mannschaften, 1, false, text));
  EXPECT_EQ(text, "- Halbfinale");
  EXPECT_TRUE(BetroffeneFolgerunden(t.Plan, t.Mannschaften, 1, true, text));
  EXPECT_EQ(text, "- Platz 3");
  // Phase 3 does not affect the semi-final, the only filled men's round. The text still holds the
  // women's result from the call before and must be emptied.
  EXPECT_FALSE(BetroffeneFolgerunden(t.Plan, t.Mannschaften, 3, false, text));
  EXPECT_EQ(text, "");

  // With -1 on both sides the match belongs to no category, so men's and women's rounds are both
  // searched and end up in one question.
  TSpielRec neu = t.Plan.NewSpielRec(-1, -1, -1);
  neu.Runde = rtPunkterunde;
  fragen.Folgerunden(faBehalten);
  EXPECT_TRUE(FolgerundenNachfragen(t.Plan, t.Mannschaften, t.Hallen, neu, neu, true));
  ASSERT_EQ(fragen.Gestellt.size(), 1u);
  EXPECT_NE(fragen.Gestellt[0].Text.find("Betroffen sind:\r\n- Halbfinale\r\n- Platz 3\r\n\r\n"), std::string::npos);
}

TEST(Folgerunden, ZuruecksetzenNachReferenzposition) {
  TFakeMeldungen meldungen;
  TFakeFrageDialoge fragen;
  TTurnier t;
  const std::vector<int> hf = t.Runde(rtHalbfinale, false);
  const std::vector<int> hfD = t.Runde(rtHalbfinale, true);
  ASSERT_EQ(hf.size(), 2u);
  // A copy taken before any result is entered, which serves as the expected state after the reset.
  const TSpieleListe generiert = t.Plan.GetListe();
  // k = 0 pairs H[0] with H[3], k = 1 pairs H[1] with H[2], so all four men's teams appear once.
  for (int k = 0; k < 2; ++k) t.Ergebnis(hf[k], t.H[k], t.H[3 - k], 2, 1);
  t.Ergebnis(hfD[0], t.D[0], t.D[3], 1, 0);
  TSpielRec f = t.Plan.Get(hf[1]);
  f.TischprotokollNeuS = true;  // an outstanding sheet of a match going back to placeholders
  t.Plan.Put(hf[1], f);
  // The same codes are stored for both categories, so the checks below can tell a reset of the men
  // from one that also hits the women.
  for (int32_t code : {0, 100, 300}) {
    t.Plan.SetTabellenEntscheidung(code, false, t.H[0], t.H[1], t.H[0]);
    t.Plan.SetTabellenEntscheidung(code, true, t.D[0], t.D[1], t.D[0]);
  }
  // The schedule now runs over more days than the default one.
  t.Plan.TurniertageAnzahl = 2;

  const TSpielRec gruppenSpiel = t.Plan.Get(t.Runde(rtPunkterunde, false)[0]);
  TSpielRec neu = gruppenSpiel;
  neu.SpielStatus = ssGespielt;
  fragen.Folgerunden(faZuruecksetzen);
  // A reset that succeeds lets the change go on, hence true.
  ASSERT_TRUE(FolgerundenNachfragen(t.Plan, t.Mannschaften, t.Hallen, gruppenSpiel, neu, false));
  for (int k = 0; k < 2; ++k) {
    const TSpielRec s = t.Plan.Get(hf[k]);
    const TSpielRec& g = generiert[hf[k]];
    EXPECT_EQ(s.IdM1, g.IdM1);
    EXPECT_EQ(s.IdM2, g.IdM2);
    EXPECT_EQ(s.SpielStatus, ssOffen);
    EXPECT_EQ(s.Tore, TSeiten<int32_t>{});
    EXPECT_TRUE(s.Spielertore[1].empty());
    EXPECT_FALSE(s.TischprotokollNeuS);
    // Id, time and number must survive the reset, while teams and results fall back to the
    // generated state.
    EXPECT_EQ(s.Id, g.Id);
    EXPECT_EQ(s.Zeit, g.Zeit);
    EXPECT_EQ(s.SpielNr, g.SpielNr);
  }
  // The men's later decisions are gone, the preliminary ones and all of the women's stay.
  EXPECT_EQ(t.Plan.GetTabellenEntscheidung(0, false, t.H[0], t.H[1]), t.H[0]);
  // -2 is what the plan returns when no decision is stored for the pair.
  EXPECT_EQ(t.Plan.GetTabellenEntscheidung(100, false, t.H[0], t.H[1]), -2);
  EXPECT_EQ(t.Plan.GetTabellenEntscheidung(300, false, t.H[0], t.H[1]), -2);
  EXPECT_EQ(t.Plan.GetTabellenEntscheidung(300, true, t.D[0], t.D[1]), t.D[0]);
  EXPECT_EQ(t.Plan.Get(hfD[0]).IdM1, t.D[0]);
  EXPECT_EQ(t.Plan.Get(hfD[0]).SpielStatus, ssGespielt);

  // Phase 3 on the women: only the final standings' decisions go.
  ASSERT_TRUE(FolgerundenZuruecksetzen(t.Plan, t.Mannschaften, t.Hallen, 3, true));
  EXPECT_EQ(t.Plan.Get(hfD[0]).IdM1, t.D[0]);
  EXPECT_EQ(t.Plan.GetTabellenEntscheidung(100, true, t.D[0], t.D[1]), t.D[0]);
  EXPECT_EQ(t.Plan.GetTabellenEntscheidung(300, true, t.D[0], t.D[1]), -2);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST(Folgerunden, ZuruecksetzenUnmoeglichWirdGemeldet) {
  TTurnier t;
  const int hf = t.Runde(rtHalbfinale, false)[0];
  t.Ergebnis(hf, t.H[0], t.H[1], 3, 0);
  // With the halls gone no schedule can be generated: nothing changes.
  const THallen ohneHallen;
  const TSpieleListe vorher = t.Plan.GetListe();
  t.Plan.SetTabellenEntscheidung(300, false, t.H[0], t.H[1], t.H[1]);
  EXPECT_FALSE(FolgerundenZuruecksetzen(t.Plan, t.Mannschaften, ohneHallen, 1, false));
  // A failed reset must leave no half-done work: neither the matches nor the stored decision may
  // differ.
  EXPECT_EQ(t.Plan.GetListe(), vorher);
  EXPECT_EQ(t.Plan.GetTabellenEntscheidung(300, false, t.H[0], t.H[1]), t.H[1]);

  const TSpielRec alt = t.Plan.Get(t.Runde(rtPunkterunde, false)[0]);
  TSpielRec neu = alt;
  neu.SpielStatus = ssGespielt;
  // Yes goes on with the change although nothing was reset, no gives it up. The fakes are created
  // anew in each pass, so the message count starts at zero.
  for (const bool weiter : {true, false}) {
    TFakeMeldungen meldungen;
    TFakeFrageDialoge fragen;
    fragen.Folgerunden(faZuruecksetzen);
    meldungen.MeldungAntworten.push_back(weiter ? TModalErgebnis::Ja : TModalErgebnis::Nein);
    EXPECT_EQ(FolgerundenNachfragen(t.Plan, t.Mannschaften, ohneHallen, alt, neu, false), weiter);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, TMeldungKnoepfe::JaNein);
    // The literal is split because the c that follows is a hex digit and would otherwise be read
    // as part of the escape.
    EXPECT_NE(meldungen.Meldungen[0].Text.find("nicht zur\xC3\xBC" "ckgesetzt"), std::string::npos);
    EXPECT_EQ(t.Plan.GetListe(), vorher);
  }
}

// A new match without teams asks for both categories. When only the women's schedule can be
// generated, going on resets the women's rounds and leaves the men's; cancelling changes nothing.
TEST(Folgerunden, ZuruecksetzenEinerKategorieUnmoeglich) {
  THallen nurDamen;
  nurDamen.Add({0, "Damenhalle", hvDamen, hfKein});
  for (const bool weiterS : {true, false}) {
    // Built anew in each pass, because going on really changes the women's rounds.
    TTurnier t;
    const int hf = t.Runde(rtHalbfinale, false)[0], hfD = t.Runde(rtHalbfinale, true)[0];
    t.Ergebnis(hf, t.H[0], t.H[1], 3, 0);
    t.Ergebnis(hfD, t.D[0], t.D[1], 1, 0);
    const TSpieleListe vorher = t.Plan.GetListe();
    TSpielRec neu = t.Plan.NewSpielRec(-1, -1, -1);
    neu.Runde = rtPunkterunde;
    TFakeMeldungen meldungen;
    TFakeFrageDialoge fragen;
    fragen.Folgerunden(faZuruecksetzen);
    meldungen.MeldungAntworten.push_back(weiterS ? TModalErgebnis::Ja : TModalErgebnis::Nein);
    EXPECT_EQ(FolgerundenNachfragen(t.Plan, t.Mannschaften, nurDamen, neu, neu, true), weiterS);
    EXPECT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(t.Plan.Get(hf).IdM1, t.H[0]);
    // A negative id is no real team, so the women's semi-final is back to its placeholder exactly
    // when the user went on.
    EXPECT_EQ(t.Plan.Get(hfD).IdM1 < 0, weiterS) << weiterS;
    // The women's reset would have been possible, yet cancelling must not leave it in the plan.
    if (!weiterS) EXPECT_EQ(t.Plan.GetListe(), vorher);
  }
}

}  // namespace
