// The schedule check's data consistency rules: what no editing dialog lets through but a damaged or
// hand-edited file, an old file version or a changed team list can still hold.
#include "foundation/NamenVergleich.h"
#include "foundation/Utf8.h"
#include "schedule/SpielplanPruefungC.h"
#include "schedule/SpielplanPruefungIntern.h"
#include "schedule/SpielplanTexteC.h"

// The team limits and names come first, then the players, then the matches. No finding ends the
// run, so a damaged plan yields all its findings together, and one match can raise several errors
// at once.
void TSpielplanPruefung::DatenKonsistenzPruefen() {
  bool grenzeDamenS = false;
  const TMannschaftGrenzenStatus grenze = FMannschaften.BestandsGrenzenStatus(grenzeDamenS);
  if (grenze != mgsOk) FehlerHinzufuegen(GrenzenMeldungText(grenze, grenzeDamenS));

  DoppelteMannschaftsnamenPruefen();

  const TMannschaftenListe& teams = FMannschaften.Liste();
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const TMannschaftRec& team = teams[t];
    const std::string teamText = MannschaftDiagnoseText(team);
    for (std::size_t a = 0; a < team.Spieler.size(); ++a) {
      const TSpielerRec& spielerA = team.Spieler[a];
      // Codes are compared trimmed and in lower case, so " A7" and "a7" collide, while the
      // duplicate message shows the code as stored. A code made of blanks alone counts as missing.
      const std::string codeA = Kleinschreibung(Trim(spielerA.Nummer));
      if (codeA.empty()) {
        WarnungHinzufuegen(PruefTextDirekt("EmptyPlayerCode", "Mannschaft \"%s\": Spieler-ID %d hat keine Spielerkennung.",
                                           {teamText, spielerA.Id}));
      } else {
        // The search starts behind the current player and stays inside the team, so two teams may
        // use the same code. Each equal pair makes its own call: three equal codes lead to three
        // warnings.
        for (std::size_t b = a + 1; b < team.Spieler.size(); ++b)
          if (Kleinschreibung(Trim(team.Spieler[b].Nummer)) == codeA)
            WarnungHinzufuegen(PruefTextDirekt("DuplicatePlayerCode",
                                               "Mannschaft \"%s\": Die Spielerkennung \"%s\" ist mehrfach vorhanden.",
                                               {teamText, spielerA.Nummer}));
      }
      // Negative IDs take no part in the uniqueness check, so several players may carry the same
      // one without an error here.
      if (spielerA.Id < 0) continue;
      // Internal IDs must be unique across all teams. In the player's own team the search starts
      // at a + 1, in later teams at 0, so a player is never compared with himself and each pair is
      // met once.
      for (std::size_t u = t; u < teams.size(); ++u)
        for (std::size_t b = u == t ? a + 1 : 0; b < teams[u].Spieler.size(); ++b)
          if (teams[u].Spieler[b].Id == spielerA.Id)
            FehlerHinzufuegen(PruefTextDirekt("DuplicatePlayerId",
                                              "Die interne Spieler-ID %d ist mehrfach vorhanden (%s / %s).",
                                              {spielerA.Id, teamText, MannschaftDiagnoseText(teams[u])}));
    }
  }

  const TSpieleListe& spiele = FPlan.GetListe();
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    const TSpielRec& s = spiele[i];
    const int nr = s.SpielNr;
    // The test is limited to IDs from 0 up, because two sides that hold the same negative value do
    // not name a real team twice.
    if (s.IdM1 >= 0 && s.IdM1 == s.IdM2)
      FehlerHinzufuegen(PruefTextDirekt("SelfMatchError", "Spiel %d enth\xC3\xA4lt dieselbe Mannschaft auf beiden Seiten.",
                                        {nr}));
    // Negative IDs are never looked up in the team list. Without that guard every open side or
    // placeholder would be reported as a missing team.
    if (s.IdM1 >= 0 && FMannschaften.FindIndex(s.IdM1) < 0)
      FehlerHinzufuegen(PruefTextDirekt("MissingTeamReferenceSide1",
                                        "Spiel %d verweist auf der ersten Seite auf die nicht vorhandene Mannschafts-ID %d.",
                                        {nr, s.IdM1}));
    if (s.IdM2 >= 0 && FMannschaften.FindIndex(s.IdM2) < 0)
      FehlerHinzufuegen(PruefTextDirekt("MissingTeamReferenceSide2",
                                        "Spiel %d verweist auf der zweiten Seite auf die nicht vorhandene Mannschafts-ID %d.",
                                        {nr, s.IdM2}));
    // PlatzhalterGueltig returns true for anything that is not a placeholder, so real teams pass
    // here and need no guard of their own.
    if (!PlatzhalterGueltig(s.IdM1))
      FehlerHinzufuegen(PruefTextDirekt("UnknownPlaceholderSide1",
                                        "Spiel %d enth\xC3\xA4lt auf der ersten Seite einen unbekannten Platzhalter (%d).",
                                        {nr, s.IdM1}));
    if (!PlatzhalterGueltig(s.IdM2))
      FehlerHinzufuegen(PruefTextDirekt("UnknownPlaceholderSide2",
                                        "Spiel %d enth\xC3\xA4lt auf der zweiten Seite einen unbekannten Platzhalter (%d).",
                                        {nr, s.IdM2}));
    // Any status other than open counts as finished, no-shows and aborted matches included, and
    // then both sides must hold real team IDs.
    if (s.SpielStatus != ssOffen && (s.IdM1 < 0 || s.IdM2 < 0))
      FehlerHinzufuegen(PruefTextDirekt(
          "CompletedMatchWithPlaceholder",
          "Spiel %d ist abgeschlossen, enth\xC3\xA4lt aber noch eine offene Mannschaft oder einen Platzhalter.", {nr}));
    bool negativS = false;
    // Sides are indexed 1 and 2, not from 0. The flag gathers both sides and all three counts, so
    // a match gets one message however many values are negative.
    for (int seite = 1; seite <= 2; ++seite)
      negativS = negativS || s.Tore[seite] < 0 || s.VerlaengerungTore[seite] < 0 || s.FreiwurfTreffer[seite] < 0;
    if (negativS)
      FehlerHinzufuegen(PruefTextDirekt("NegativeScoreError", "Spiel %d enth\xC3\xA4lt eine negative Tor- oder Trefferzahl.",
                                        {nr}));
    if (FreiwurfStatus(s))
      FehlerHinzufuegen(PruefTextDirekt("ShootoutWinnerMismatch",
                                        "Spiel %d: Die Spielentscheidung fehlt oder widerspricht den Freiwurftreffern. "
                                        "Sieger und Trefferzahlen bitte im Ergebnisdialog pr\xC3\xBC" "fen.",
                                        {nr}));
    if (s.Id < 0)
      FehlerHinzufuegen(PruefTextDirekt("InvalidInternalMatchId", "Spiel %d hat die ung\xC3\xBCltige interne Spiel-ID %d.",
                                        {nr, s.Id}));
    // Looking back only at earlier matches meets each pair once and never compares a match with
    // itself. Three matches sharing an ID are reported as the pairs 1 and 2, 1 and 3, 2 and 3.
    for (std::size_t j = 0; j < i; ++j) {
      if (spiele[j].Id == s.Id)
        FehlerHinzufuegen(PruefTextDirekt("DuplicateInternalMatchId",
                                          "Die interne Spiel-ID %d wird von Spiel %d und Spiel %d gemeinsam verwendet.",
                                          {s.Id, spiele[j].SpielNr, nr}));
      if (spiele[j].SpielNr == nr)
        FehlerHinzufuegen(PruefTextDirekt("DuplicateVisibleMatchNumber", "Die sichtbare Spielnummer %d ist mehrfach vorhanden.",
                                          {nr}));
    }
  }
}

// Groups equal names and reports each group in a single warning that lists its teams. Names count
// as equal only within one category, so a men's and a women's team may share one.
void TSpielplanPruefung::DoppelteMannschaftsnamenPruefen() {
  const TMannschaftenListe& teams = FMannschaften.Liste();
  std::vector<std::string> namen;
  namen.reserve(teams.size());
  // Normalised names lie at the same index as their team, so the loops below can compare them
  // without converting again.
  for (const auto& m : teams) namen.push_back(Kleinschreibung(Trim(m.Name)));
  for (std::size_t i = 0; i < teams.size(); ++i) {
    if (namen[i].empty()) continue;
    bool berichtetS = false;
    // An equal name further up means that the group was already reported from its first team. With
    // the names A, B, A, A the first entry reports three teams, and the third and fourth are
    // skipped here.
    for (std::size_t j = 0; j < i && !berichtetS; ++j)
      berichtetS = teams[j].DamenS == teams[i].DamenS && namen[j] == namen[i];
    if (berichtetS) continue;
    int anzahl = 1;
    std::string texte = MannschaftDiagnoseText(teams[i]);
    for (std::size_t j = i + 1; j < teams.size(); ++j)
      if (teams[j].DamenS == teams[i].DamenS && namen[j] == namen[i]) {
        ++anzahl;
        texte += "; " + MannschaftDiagnoseText(teams[j]);
      }
    if (anzahl > 1)
      WarnungHinzufuegen(PruefTextDirekt("DuplicateTeamNamesGrouped",
                                         "%s: Der Mannschaftsname \"%s\" kommt bei %d Mannschaften vor: %s.",
                                         {KategorieWort(teams[i].DamenS), Trim(teams[i].Name), anzahl, texte}));
  }
}
