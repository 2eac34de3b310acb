/*
 * Moves the schedule's settings between three layers: Anzeige holds what the controls show,
 * Spielplan is the working copy, and FTurnier.Spielplan is the tournament's own. Values go down
 * through EinstellungenInSpielplan and Uebernehmen and come back up through SetEinstellungen. A
 * command compares Anzeige with the working copy, asks if the change could harm existing data,
 * then stores the new value or restores the display. FEinstellungenNr says which category Anzeige
 * belongs to, so the old category must be stored before it changes. EinstellungenLadenS is set
 * while controls are filled and then put back to its previous value, so nested calls do not end
 * the protection early.
 */
#include "schedule/SpielplanFormC.h"

#include <algorithm>
#include <cmath>

#include "foundation/Dienste.h"
#include "foundation/TextFormat.h"
#include "foundation/TolkC.h"
#include "schedule/FolgerundenC.h"
#include "schedule/FrageDialogC.h"
#include "schedule/SpielplanTexteC.h"
#include "schedule/StatusBerichteC.h"
#include "schedule/StrukturC.h"

namespace {

std::string T(const std::string& key, const std::string& vorgabe) { return SpielplanText(key, vorgabe); }

std::string EinstellungAendernTitel() { return T("cSpEinstellungenAendernTitelText", "Einstellung \xC3\xA4ndern"); }
std::string EinstellungAendernText() {
  // A literal is split after \xBC where the next letter is a hex digit: a hex escape takes every
  // hex digit that follows, so the b would become part of it. Adjacent literals are joined again
  // by the compiler.
  return T("cSpEinstellungenAendernText",
           "Es ist bereits ein Spielplan vorhanden.\r\n\r\nWenn du diese Einstellung \xC3\xA4nderst, kann der "
           "bestehende Spielplan nicht mehr zur Turnierstruktur passen.\r\nDie \xC3\x84nderung wird nur "
           "\xC3\xBC" "bernommen, wenn du sie hier best\xC3\xA4tigst.\r\n\r\nSoll die Einstellung wirklich "
           "ge\xC3\xA4ndert werden?");
}

// Clears the result of one match: teams, time, hall, round, number and document flags stay.
void ErgebnisLoeschen(TSpielRec& s) {
  s.SpielStatus = ssOffen;
  s.Spielverlauf = svNormal;
  s.AbnormaleMannschaft = 0;
  s.BevorzugteMannschaft = 0;
  // The two sides are numbered 1 and 2, so index 0 of these arrays is left alone.
  for (int seite = 1; seite <= 2; ++seite) {
    s.Tore[seite] = 0;
    s.VerlaengerungTore[seite] = 0;
    s.FreiwurfTreffer[seite] = 0;
    s.Spielertore[seite].clear();
  }
}

bool HatFinale(const TEinstellungen& e) { return e.Finaltyp != ftKein; }

// Compares the time of day and ignores the date. The tolerance is one second (1/86400 of a day),
// so rounding in the floating-point value does not count as a change.
bool EndeGleich(TDateTime a, TDateTime b) {
  return std::fabs(TageszeitAusZeit(a) - TageszeitAusZeit(b)) <= 1.0 / 86400.0;
}

}  // namespace

// ---- Free functions -------------------------------------------------------------------------

void SpielplanNormalisieren(TSpielplan& plan) {
  plan.TurniertageNormalisieren();
  for (int k = 0; k < 2; ++k) {
    EinstellungenNormalisieren(plan.AktEinstellungen[k]);
    EinstellungenNormalisieren(plan.PlanEinstellungen[k]);
  }
  // Any value but 3 becomes 2, so the rest of the code has two cases to handle.
  if (plan.PunkteSieg != 3) plan.PunkteSieg = 2;
  // Runs after the loop because it must judge Finaltyp in the normalised settings. One category
  // without finals is enough to clear the flag.
  if (!HatFinale(plan.AktEinstellungen[0]) || !HatFinale(plan.AktEinstellungen[1]))
    plan.FinalspieleZusammenhaltenS = false;
}

// Normalises copies, so neither argument changes. Geaendert relies on this field list: a new
// member of the schedule that is not added here would not count as a change, and Apply would skip
// it.
bool SpielplaeneGleich(const TSpielplan& a, const TSpielplan& b) {
  TSpielplan na, nb;
  na.Assign(a);
  nb.Assign(b);
  SpielplanNormalisieren(na);
  SpielplanNormalisieren(nb);
  return na.PunkteSieg == nb.PunkteSieg && na.FinalspieleZusammenhaltenS == nb.FinalspieleZusammenhaltenS &&
         na.TurniertageAnzahl == nb.TurniertageAnzahl && na.AktEinstellungen == nb.AktEinstellungen &&
         na.PlanEinstellungen == nb.PlanEinstellungen && na.GetListe() == nb.GetListe() &&
         na.TabellenEntscheidungen() == nb.TabellenEntscheidungen();
}

// Takes its arguments by value because it normalises them. The day end and the match minutes are
// left out, so two settings that differ only there have the same structure.
bool EinstellungenStrukturGleich(TEinstellungen a, TEinstellungen b) {
  EinstellungenNormalisieren(a);
  EinstellungenNormalisieren(b);
  return a.Spieltyp == b.Spieltyp && a.Finaltyp == b.Finaltyp && a.GruppenS == b.GruppenS &&
         a.ZwischenrundeS == b.ZwischenrundeS && a.VorrundePlatzierungS == b.VorrundePlatzierungS &&
         a.GastFolgerundenS == b.GastFolgerundenS;
}

// The last half minute of a day can round up to 1440, which is the upper limit here, while
// ZeitAusTagesminuten stops at 1439. A time of 23:59:50 therefore comes back as 23:59 after a
// round trip.
int TagesminutenAusZeit(TDateTime t) {
  return static_cast<int>(std::min<int64_t>(MinutenAusZeit(TageszeitAusZeit(t)), 1440));
}

// A time is a fraction of a day: 600 minutes give 600 / 1440 = 0.4167, which is 10:00. The limit
// of 1439 keeps the result below 1.0, which would already be the next day.
TDateTime ZeitAusTagesminuten(int minuten) { return std::clamp(minuten, 0, 1439) / 1440.0; }

int TurniertageBegrenzen(int tage) { return std::clamp(tage, 1, MaxTurniertage); }

// ---- The state ------------------------------------------------------------------------------

TSpielplanFensterC::TSpielplanFensterC(TDaten& turnier, ISpielplanAnsicht& ansicht)
    : FTurnier(turnier), FAnsicht(ansicht) {}

std::string TSpielplanFensterC::FensterTitel() const {
  std::string name = FTurnier.Name;
  const auto anfang = name.find_first_not_of(" \t\r\n");
  // A name of nothing but white space counts as empty. Otherwise the length is last minus first
  // plus 1: for "  Cup " that is 4 - 2 + 1 = 3 characters.
  name = anfang == std::string::npos ? "" : name.substr(anfang, name.find_last_not_of(" \t\r\n") - anfang + 1);
  const std::string titel = T("cSpFormCaption", "Spielleitung");
  return name.empty() ? titel : titel + ": " + name;
}

// Tab numbers outside 1..4 take the nearest topic: 0 gives 12 and 9 gives 15.
int TSpielplanFensterC::HilfeThema(int seite) { return 11 + std::clamp(seite, 1, 4); }

bool TSpielplanFensterC::SeiteSichtbar(int nr) const {
  if (nr == SeiteEinstellungen || nr == SeiteSpielplan) return true;
  if (nr == SeiteRangliste || nr == SeiteTorschuetzen) return Spielplan.Count() > 0;
  return false;
}

int TSpielplanFensterC::Zeigen(int startSeite) {
  const bool vorher = EinstellungenLadenS;
  // Set for the whole preparation, so change handlers triggered by filling the controls do not
  // store half-filled values.
  EinstellungenLadenS = true;
  SichtbarkeitAktualisieren();
  // Must come before SetEinstellungen, which reaches FinalspieleMoeglich, where Anzeige is taken
  // as the settings of category FEinstellungenNr.
  FEinstellungenNr = 0;
  SetEinstellungen(0);
  FAktiverSpieltag = 1;
  int seite;
  if (startSeite >= 1 && startSeite <= 4)
    seite = SeiteSichtbar(startSeite) ? startSeite : SeiteEinstellungen;
  else
    seite = Spielplan.Count() > 0 ? SeiteSpielplan : SeiteEinstellungen;
  // Records the tab without calling SeiteZeigen; making it visible is left to the caller, which
  // gets the number.
  FAktiveSeite = seite;
  EinstellungenLadenS = vorher;
  return seite;
}

void TSpielplanFensterC::SeiteGewechselt(int nr) {
  FAktiveSeite = nr;
  if (nr == SeiteEinstellungen) {
    // Skipped while controls are being filled, since Anzeige may not yet match what they show.
    if (!EinstellungenLadenS) EinstellungenInSpielplan();
  } else if (nr == SeiteRangliste) {
    ErsteT3AnzeigeS = false;
  } else if (nr == SeiteTorschuetzen) {
    ErsteT4AnzeigeS = false;
  }
  // The stored day count can have shrunk since the schedule tab was last shown, so the active day
  // is brought back into range.
  FAktiverSpieltag = std::clamp(FAktiverSpieltag, 1, Spieltage());
}

int TSpielplanFensterC::SprungZiel(bool rechtsS) const {
  // Hidden tabs are stepped over. Without matches, going right from tab 2 passes 3 and 4, leaves
  // the loop and returns 2, so the caller can tell that nothing moves by comparing with the active
  // tab.
  for (int nr = FAktiveSeite + (rechtsS ? 1 : -1); nr >= 1 && nr <= 4; nr += rechtsS ? 1 : -1)
    if (SeiteSichtbar(nr)) return nr;
  return FAktiveSeite;
}

int TSpielplanFensterC::SichtbarkeitAktualisieren() {
  if (Spielplan.Count() == 0) {
    AuswahlZuruecksetzen();
    // Changes the remembered tab number without telling the view. Callers that need the display to
    // follow call SpielplanNeuZeigen afterwards.
    if (FAktiveSeite == SeiteRangliste || FAktiveSeite == SeiteTorschuetzen) FAktiveSeite = SeiteEinstellungen;
  }
  return FAktiveSeite;
}

void TSpielplanFensterC::AuswahlZuruecksetzen() {
  // The ids belong to matches, halls, teams and players that may be gone after the schedule is
  // replaced; -1 stands for no selection.
  LetzteT2SpielId = LetzteT2HalleId = LetzteT3MannschaftId = LetzteT4SpielerId = -1;
  ErsteT3AnzeigeS = ErsteT4AnzeigeS = true;
  FCache.Leeren();
}

// ---- Changed, Apply, Save, Close ------------------------------------------------------------

bool TSpielplanFensterC::Geaendert() const {
  // The working copy as the next Apply would store it.
  TSpielplan mitAnzeige;
  mitAnzeige.Assign(Spielplan);
  // Lays the same three values over the copy that EinstellungenInSpielplan stores, without
  // changing the working copy, so that asking has no side effects. The two methods must be kept in
  // step, or Apply and this answer would disagree. The finals-together flag is not among them,
  // because FinalspieleAendern stores it when it changes.
  mitAnzeige.AktEinstellungen[FEinstellungenNr] = Anzeige.E;
  mitAnzeige.PunkteSieg = Anzeige.PunkteSieg == 3 ? 3 : 2;
  mitAnzeige.TurniertageAnzahl = TurniertageBegrenzen(Anzeige.Turniertage);
  return !SpielplaeneGleich(mitAnzeige, FTurnier.Spielplan);
}

// The tournament can be unsaved while the window itself has no changes, for example right after an
// Apply.
bool TSpielplanFensterC::SpeichernAktiv() const { return FTurnier.SpeichernS || Geaendert(); }

bool TSpielplanFensterC::Uebernehmen() {
  // Comes before the comparison so that Assign copies the values currently in the controls.
  EinstellungenInSpielplan();
  // Leaves SpeichernS untouched, so a modified tournament stays marked even when this call had
  // nothing to copy.
  if (!Geaendert()) return false;
  FTurnier.Spielplan.Assign(Spielplan);
  FTurnier.SpeichernS = true;
  return true;
}

void TSpielplanFensterC::Speichern() {
  // The result is ignored on purpose: the save must also run when the tournament was already
  // modified and the window adds nothing.
  Uebernehmen();
  // Calling an empty std::function throws, hence the test.
  if (OnSofortSpeichern) OnSofortSpeichern();
}

void TSpielplanFensterC::UebernehmenBefehl() {
  TolkOutput(Uebernehmen() ? T("cSpUebernommenText", "\xC3\x84nderungen \xC3\xBC" "bernommen.")
                           : T("cSpNichtsZuUebernehmenText", "Keine \xC3\x84nderungen zu \xC3\xBC" "bernehmen."));
}

void TSpielplanFensterC::SpeichernBefehl() {
  // A save that happens is announced by the save itself.
  if (SpeichernAktiv()) Speichern();
  else TolkOutput(T("cSpNichtsZuSpeichernText", "Keine ungespeicherten \xC3\x84nderungen."));
}

bool TSpielplanFensterC::SchliessenErlaubt() {
  if (!Geaendert()) return true;
  switch (TextFragen(T("cSpPlanUebernehmenFrageText",
                       "Die \xC3\x84nderungen in diesem Fenster wurden noch nicht \xC3\xBC" "bernommen. Sollen sie "
                       "jetzt \xC3\xBC" "bernommen werden?"),
                     TTextFrageKnoepfe::JaNeinAbbrechen)) {
    case TFrageErgebnis::Ja:
      Uebernehmen();
      return true;
    // The working copy keeps its changes; they are dropped simply by never being copied into the
    // tournament.
    case TFrageErgebnis::Nein:
      return true;
    // Cancel and any other answer keep the window open, so an unclear answer loses nothing.
    default:
      return false;
  }
}

// ---- Settings tab ---------------------------------------------------------------------------

void TSpielplanFensterC::EinstellungenInSpielplan() {
  // The number is used as an index into arrays of two, so a bad value falls back to category 0.
  if (FEinstellungenNr < 0 || FEinstellungenNr > 1) FEinstellungenNr = 0;
  TEinstellungen e = Anzeige.E;
  EinstellungenNormalisieren(e);
  // PlanEinstellungen is left alone here: it changes through the commands that confirm a change or
  // create the schedule. Storing the display therefore does not by itself alter the settings the
  // schedule was planned with.
  Spielplan.AktEinstellungen[FEinstellungenNr] = e;
  Spielplan.PunkteSieg = Anzeige.PunkteSieg == 3 ? 3 : 2;
  Spielplan.TurniertageAnzahl = TurniertageBegrenzen(Anzeige.Turniertage);
  Spielplan.TurniertageNormalisieren();
  // With day 4 active and the count lowered to 2, the active day becomes 2.
  FAktiverSpieltag = std::clamp(FAktiverSpieltag, 1, Spieltage());
}

// Does not set FEinstellungenNr, so callers must have set it to n first. Besides changing
// category, this is how a refused change is undone: every value in Anzeige is overwritten from the
// working copy.
void TSpielplanFensterC::SetEinstellungen(int n) {
  if (n < 0 || n > 1) n = 0;
  EinstellungenNormalisieren(Spielplan.AktEinstellungen[n]);
  Spielplan.TurniertageNormalisieren();
  const bool vorher = EinstellungenLadenS;
  EinstellungenLadenS = true;
  Anzeige.E = Spielplan.AktEinstellungen[n];
  Anzeige.PunkteSieg = Spielplan.PunkteSieg == 3 ? 3 : 2;
  Anzeige.Turniertage = Spielplan.TurniertageAnzahl;
  Anzeige.FinalspieleZusammenhaltenS = Spielplan.FinalspieleZusammenhaltenS;
  // Runs before the view is called, so the controls never receive a finals-together flag that the
  // settings rule out.
  FinalspieleBereinigen();
  FAnsicht.EinstellungenZeigen();
  EinstellungenLadenS = vorher;
  // Called after the loading flag has its old value back, because this refreshes the control state
  // and does not fill in values.
  FAnsicht.ZustandZeigen();
}

void TSpielplanFensterC::KategorieWechseln(int n) {
  if (EinstellungenLadenS || n == FEinstellungenNr || n < 0 || n > 1) return;
  // Must run before the number changes; otherwise the values of the old category would be stored
  // in the new one.
  EinstellungenInSpielplan();
  FEinstellungenNr = n;
  SetEinstellungen(n);
}

bool TSpielplanFensterC::SpielplanDatenVorhanden() const {
  // Table decisions count too, so a schedule without matches can still hold data worth a question.
  return Spielplan.Count() > 0 || Spielplan.TabellenEntscheidungenCount() > 0;
}

bool TSpielplanFensterC::StrukturAendern() {
  if (EinstellungenLadenS) return false;
  const TEinstellungen gespeichert = Spielplan.AktEinstellungen[FEinstellungenNr];
  // Asks only when the structure differs and there is data to lose. The test uses normalised
  // copies, so an option that normalising drops does not raise the question.
  if (!EinstellungenStrukturGleich(gespeichert, Anzeige.E) && SpielplanDatenVorhanden() &&
      !EinstellungAendernFragen(EinstellungAendernTitel(), EinstellungAendernText())) {
    // Refused: every control shows the stored settings again.
    SetEinstellungen(FEinstellungenNr);
    return false;
  }
  EinstellungenInSpielplan();
  // The change is accepted at this point, so the planned settings follow the current ones for this
  // category.
  Spielplan.PlanEinstellungen[FEinstellungenNr] = Spielplan.AktEinstellungen[FEinstellungenNr];
  // The normalised options show at once (a mode without championship has no group options).
  Anzeige.E = Spielplan.AktEinstellungen[FEinstellungenNr];
  // The new structure may have no finals, in which case the finals-together flag no longer
  // applies.
  FinalspieleBereinigen();
  FAnsicht.ZustandZeigen();
  if (SpielplanDatenVorhanden()) FAnsicht.AuswertungenAktualisieren(true, true);
  return true;
}

bool TSpielplanFensterC::TagesendeOderTageAendern() {
  if (EinstellungenLadenS) return false;
  const int tage = TurniertageBegrenzen(Anzeige.Turniertage);
  TEinstellungen neu = Anzeige.E;
  EinstellungenNormalisieren(neu);
  const TEinstellungen gespeichert = Spielplan.AktEinstellungen[FEinstellungenNr];
  // Leaving the field without a change must not ask anything. The comparison uses the limited day
  // count and the normalised day end, so an entry that is corrected back to the stored value is no
  // change either.
  const bool zaehltS = tage != Spielplan.TurniertageAnzahl || !EndeGleich(gespeichert.Ende, neu.Ende);
  if (!zaehltS) return false;
  if (SpielplanDatenVorhanden() && !EinstellungAendernFragen(EinstellungAendernTitel(), EinstellungAendernText())) {
    // Refused: the day count stays, and every control shows the stored settings again.
    SetEinstellungen(FEinstellungenNr);
    return false;
  }
  Spielplan.TurniertageAnzahl = tage;
  // Takes over the whole normalised settings of the category, not just the day end.
  Spielplan.AktEinstellungen[FEinstellungenNr] = neu;
  Spielplan.PlanEinstellungen[FEinstellungenNr] = neu;
  Spielplan.TurniertageNormalisieren();
  // Writes the stored values back to Anzeige, so an entry outside the range is shown corrected.
  Anzeige.E = Spielplan.AktEinstellungen[FEinstellungenNr];
  Anzeige.Turniertage = Spielplan.TurniertageAnzahl;
  if (FAktiverSpieltag > Spielplan.TurniertageAnzahl) FAktiverSpieltag = Spielplan.TurniertageAnzahl;
  const bool vorher = EinstellungenLadenS;
  EinstellungenLadenS = true;
  FAnsicht.EinstellungenZeigen();
  EinstellungenLadenS = vorher;
  FAnsicht.SpieltagZeigen(false);
  FAnsicht.ZustandZeigen();
  FAnsicht.AuswertungenAktualisieren(true, false);
  return true;
}

bool TSpielplanFensterC::FolgerundenZuruecksetzenOderFragen(TSpielplan& plan) {
  // Each category on its own: one that cannot be reset stays as it is, the other is reset all the same.
  TSpielplan kopie;
  kopie.Assign(plan);
  // Both results are stored in variables before they are combined. Joining the calls directly with
  // && would skip the women when the men's reset fails.
  const bool herrenS = FolgerundenZuruecksetzen(kopie, Mannschaften(), Hallen(), 1, false);
  const bool damenS = FolgerundenZuruecksetzen(kopie, Mannschaften(), Hallen(), 1, true);
  if (herrenS && damenS) {
    plan.Assign(kopie);
    return true;
  }
  // Up to here only the copy has changed, so any answer but Yes leaves the caller's plan as it
  // was.
  if (TextFragen(T("cSpFolgerundenResetFehlerText",
                   "Die Folgerunden k\xC3\xB6nnen nicht zur\xC3\xBC" "ckgesetzt werden: Aus den aktuellen "
                   "Mannschaften und Hallen l\xC3\xA4sst sich kein Vergleichsspielplan erstellen.\r\n\r\n"
                   "Ja: ohne Zur\xC3\xBC" "cksetzen fortfahren. Nein: abbrechen, nichts wird ge\xC3\xA4ndert."),
                 TTextFrageKnoepfe::JaNein,
                 T("cSpFolgerundenResetFehlerTitelText", "Folgerunden")) != TFrageErgebnis::Ja)
    return false;
  // The copy contains the reset of the category that succeeded, if there was one.
  plan.Assign(kopie);
  return true;
}

bool TSpielplanFensterC::PunkteSiegAendern() {
  if (EinstellungenLadenS) return false;
  const int32_t neu = Anzeige.PunkteSieg == 3 ? 3 : 2;
  if (neu == Spielplan.PunkteSieg) return false;
  std::string liste;
  for (bool damenS : {false, true}) {
    std::string text;
    // Collects the text of each affected category. If none has filled follow-up rounds the list
    // stays empty, and the new rule is stored without a question.
    if (BetroffeneFolgerunden(Spielplan, Mannschaften(), 1, damenS, text)) liste += (liste.empty() ? "" : "\r\n") + text;
  }
  // Puts the stored value back into the display and returns false, so that each way out can write
  // "return abbrechen()".
  auto abbrechen = [&] {
    Anzeige.PunkteSieg = Spielplan.PunkteSieg;
    const bool vorher = EinstellungenLadenS;
    EinstellungenLadenS = true;
    FAnsicht.EinstellungenZeigen();
    EinstellungenLadenS = vorher;
    return false;
  };
  if (!liste.empty()) {
    const std::string text =
        T("cSpPunkteSiegAendernText",
          "Durch diese \xC3\x84nderung werden alle Tabellen mit der neuen Siegpunktregel neu berechnet.\r\n"
          "Bereits ausgef\xC3\xBCllte Folgerunden k\xC3\xB6nnen dadurch falsch sein.\r\n\r\nWas soll gemacht werden?") +
        "\r\n\r\n" + T("cSpFolgerundenBetroffenText", "Betroffen sind:") + "\r\n" + liste;
    switch (FolgerundenFragen(T("cSpPunkteSiegAendernTitelText", "Punkte je Sieg \xC3\xA4ndern"), text)) {
      case faZuruecksetzen:
        // If the user backs out here, the helper has left Spielplan unchanged, so restoring the
        // display is enough to undo the command.
        if (!FolgerundenZuruecksetzenOderFragen(Spielplan)) return abbrechen();
        break;
      case faBehalten:
        break;
      default:
        return abbrechen();
    }
  }
  Spielplan.PunkteSieg = neu;
  FAnsicht.ZustandZeigen();
  // The scorers are not computed again, because points per win do not affect goals.
  FAnsicht.AuswertungenAktualisieren(false, false);
  return true;
}

bool TSpielplanFensterC::FinalspieleMoeglich() const {
  TEinstellungen e[2] = {Spielplan.AktEinstellungen[0], Spielplan.AktEinstellungen[1]};
  // The category on display may hold choices not stored yet, so it comes from Anzeige and the
  // other one from the working copy.
  e[FEinstellungenNr] = Anzeige.E;
  for (auto& x : e) EinstellungenNormalisieren(x);
  return HatFinale(e[0]) && HatFinale(e[1]);
}

bool TSpielplanFensterC::GastFolgerundenAktiv() const {
  const bool damenS = FEinstellungenNr == 1;
  bool gastS = false;
  // Counts guest teams of the shown category alone; a guest team among the men does not enable the
  // option for the women.
  for (const auto& m : Mannschaften().Liste()) gastS = gastS || (m.DamenS == damenS && m.GastS);
  TEinstellungen e = Anzeige.E;
  EinstellungenNormalisieren(e);
  // The option decides whether guests may advance, so it needs at least one guest team and some
  // round to advance to.
  return gastS && (e.Finaltyp != ftKein || e.ZwischenrundeS || e.VorrundePlatzierungS);
}

void TSpielplanFensterC::FinalspieleBereinigen() {
  if (FinalspieleMoeglich()) return;
  // Clears display and working copy together, so FinalspieleAendern does not later take the
  // difference for a user's change.
  Anzeige.FinalspieleZusammenhaltenS = false;
  Spielplan.FinalspieleZusammenhaltenS = false;
}

bool TSpielplanFensterC::FinalspieleAendern(bool aktivS) {
  if (EinstellungenLadenS) return false;
  if (!aktivS) {
    // A disabled box is only cleared on display and never leads to a question.
    // FinalspieleBereinigen takes care of the stored flag.
    Anzeige.FinalspieleZusammenhaltenS = false;
    return false;
  }
  if (Anzeige.FinalspieleZusammenhaltenS == Spielplan.FinalspieleZusammenhaltenS) return false;
  if (SpielplanDatenVorhanden() && !EinstellungAendernFragen(EinstellungAendernTitel(), EinstellungAendernText())) {
    Anzeige.FinalspieleZusammenhaltenS = Spielplan.FinalspieleZusammenhaltenS;
    const bool vorher = EinstellungenLadenS;
    EinstellungenLadenS = true;
    FAnsicht.EinstellungenZeigen();
    EinstellungenLadenS = vorher;
    return false;
  }
  Spielplan.FinalspieleZusammenhaltenS = Anzeige.FinalspieleZusammenhaltenS;
  FAnsicht.ZustandZeigen();
  return true;
}

void TSpielplanFensterC::SpielplandatenLeeren() {
  if (!SpielplanDatenVorhanden()) return;
  if (!SpielplandatenLeerenFragen(
          T("cSpPlanDatenLeerenTitelText", "Spielplandaten leeren"),
          T("cSpPlanDatenLeerenFrageText",
            "Sollen die Spielplandaten wirklich geleert werden?\r\n\r\nDer Spielplan bleibt erhalten. Gel\xC3\xB6scht "
            "werden Ergebnisse, Tore, Torsch\xC3\xBCtzen-/Tordaten, Sonderwertungen, Freiwurf-/Entscheidungen und "
            "abh\xC3\xA4ngige Tabellenentscheidungen.\r\nZeiten, Hallen, Mannschaften, Spieler und Einstellungen "
            "bleiben erhalten.\r\n\r\nSoll wirklich geleert werden?")))
    return;
  EinstellungenInSpielplan();
  // All clearing is done on a copy. If the user cancels when the follow-up rounds cannot be reset,
  // the results in the working copy are still there.
  TSpielplan neu;
  neu.Assign(Spielplan);
  for (int i = 0; i < neu.Count(); ++i) {
    // The record is a copy, so it has to be written back with Put after clearing.
    TSpielRec s = neu.Get(i);
    ErgebnisLoeschen(s);
    neu.Put(i, s);
  }
  if (!FolgerundenZuruecksetzenOderFragen(neu)) return;
  // Each call takes one selection number and one category, which makes 501 times 2 = 1002 calls.
  for (int32_t auswahl = 0; auswahl <= 500; ++auswahl)
    for (bool damenS : {false, true}) neu.ClearTabellenEntscheidungen(auswahl, damenS);
  // The point of no return for the working copy; the tournament keeps its results until the next
  // Apply.
  Spielplan.Assign(neu);
  AuswahlZuruecksetzen();
  GemeinsameAuswertungsKategorie = -1;
  FAnsicht.SpielplanNeuZeigen();
  FAnsicht.ZustandZeigen();
  FAnsicht.EinstellungenFokussieren();
  TolkOutput(T("cSpPlanDatenGeleertText", "Spielplandaten geleert."));
}

void TSpielplanFensterC::SpielplanLoeschen() {
  if (!SpielplanDatenVorhanden()) return;
  if (!SpielplanLoeschenFragen(
          T("cSpPlanLoeschenTitelText", "Spielplan l\xC3\xB6schen"),
          T("cSpPlanLoeschenFrageText",
            "Soll der gesamte Spielplan wirklich gel\xC3\xB6scht werden?\r\n\r\nGel\xC3\xB6scht werden alle Spiele, "
            "Ergebnisse, Tore, Torsch\xC3\xBCtzen-/Tordaten, Sonderwertungen, Platzhalter, Freiwurf-/Entscheidungen "
            "und Tabellenentscheidungen.\r\nHallen, Mannschaften, Spieler und Einstellungen bleiben erhalten.\r\n\r\n"
            "Soll der Spielplan wirklich gel\xC3\xB6scht werden?")))
    return;
  EinstellungenInSpielplan();
  // Settings, the finals flag and the day count are held across Clear and written back, so they
  // outlast the matches.
  const auto akt = Spielplan.AktEinstellungen;
  const bool zusammen = Spielplan.FinalspieleZusammenhaltenS;
  const int32_t tage = Spielplan.TurniertageAnzahl;
  Spielplan.Clear();
  Spielplan.TurniertageAnzahl = tage;
  Spielplan.FinalspieleZusammenhaltenS = zusammen;
  Spielplan.AktEinstellungen = akt;
  Spielplan.PlanEinstellungen = akt;
  Spielplan.TurniertageNormalisieren();
  AuswahlZuruecksetzen();
  GemeinsameAuswertungsKategorie = -1;
  // With no matches left, this moves the remembered tab away from standings or scorers before the
  // view is shown anew.
  SichtbarkeitAktualisieren();
  FAnsicht.SpielplanNeuZeigen();
  FAnsicht.ZustandZeigen();
  FAnsicht.EinstellungenFokussieren();
  TolkOutput(T("cSpPlanGeloeschtText", "Spielplan gel\xC3\xB6scht."));
}

// Copies everything a creation run needs, but no matches or decisions. The trial runs work on such
// copies, so a failed one does not touch the existing schedule.
TSpielplan TSpielplanFensterC::EinstellungenKopieren() const {
  TSpielplan p;
  p.PunkteSieg = Spielplan.PunkteSieg;
  p.FinalspieleZusammenhaltenS = Spielplan.FinalspieleZusammenhaltenS;
  p.TurniertageAnzahl = Spielplan.TurniertageAnzahl;
  p.AktEinstellungen = Spielplan.AktEinstellungen;
  p.PlanEinstellungen = Spielplan.PlanEinstellungen;
  return p;
}

// Repeats the failed creation with the last argument true, where the trial runs pass false. The
// resulting plan is thrown away.
void TSpielplanFensterC::ErstellenMeldungenZeigen() const {
  TSpielplan p = EinstellungenKopieren();
  p.ErstellenOk(Mannschaften(), Hallen(), -1, true);
}

// First tries the settings as they are. If that fails on a one-day tournament, it creates a trial
// plan with both day ends at 23:59, works out from its matches how late each category really has
// to run, and offers those times. The working copy is replaced only after a success or a Yes.
bool TSpielplanFensterC::ErstellenMitTagesendeAnpassung() {
  TSpielplan versuch = EinstellungenKopieren();
  if (versuch.ErstellenOk(Mannschaften(), Hallen(), -1, false)) {
    Spielplan.Assign(versuch);
    return true;
  }
  // Later day ends are offered for a single day only; with several days the failure is just
  // reported.
  if (Spielplan.TurniertageAnzahl > 1) {
    ErstellenMeldungenZeigen();
    return false;
  }
  TDateTime altEnde[2];
  int noetig[2] = {0, 0};
  TSpielplan spaet = EinstellungenKopieren();
  for (int k = 0; k < 2; ++k) {
    altEnde[k] = Spielplan.PlanEinstellungen[k].Ende;
    spaet.AktEinstellungen[k].Ende = ZeitAusTagesminuten(1439);
    spaet.PlanEinstellungen[k].Ende = ZeitAusTagesminuten(1439);
  }
  // If even 23:59 is not late enough, the day end is not what stands in the way, so there is
  // nothing to offer.
  if (!spaet.ErstellenOk(Mannschaften(), Hallen(), -1, false)) {
    ErstellenMeldungenZeigen();
    return false;
  }
  for (const auto& s : spaet.GetListe()) {
    const int k = SpielDamenS(s, Mannschaften()) ? 1 : 0;
    // Match length is limited to 30 minutes, and a value below 1 counts as 20.
    int minuten = spaet.PlanEinstellungen[k].Minuten;
    if (minuten < 1) minuten = 20;
    if (minuten > 30) minuten = 30;
    // Keeps the latest finish per category. A last match at 19:45 (1185) with 25 minutes gives
    // 1210, so 20:10 is needed; with a stored end of 20:00 (1200) that line is offered to the
    // user. The limit of 1439 keeps the finish within the day.
    noetig[k] = std::max(noetig[k], std::min(TagesminutenAusZeit(s.Zeit) + minuten, 1439));
  }
  bool angepasst[2] = {false, false};
  std::string zeilen;
  for (int k = 0; k < 2; ++k) {
    // Skips a category without teams, and one whose present day end is already late enough.
    if (Mannschaften().Count(k == 1) == 0 || noetig[k] <= TagesminutenAusZeit(altEnde[k])) continue;
    angepasst[k] = true;
    zeilen += (zeilen.empty() ? "" : "\r\n") +
              SprachFormat("Schedule", "cSpEndzeitAnpassenZeileText", "%s: von %s auf %s",
                           {KategorieText(k == 1), UhrzeitText(altEnde[k]), UhrzeitText(ZeitAusTagesminuten(noetig[k]))});
  }
  // The late plan worked, yet no category needs a later end, so there is no time to propose.
  if (zeilen.empty()) {
    ErstellenMeldungenZeigen();
    return false;
  }
  if (TextFragen(SprachFormat("Schedule", "cSpEndzeitAnpassenFrageText",
                              "Der Spielplan kann mit den eingestellten Tagesenden nicht vollst\xC3\xA4ndig erstellt "
                              "werden.\r\n\r\n%s\r\n\r\nSollen die genannten Tagesenden \xC3\xBC" "bernommen und der "
                              "Spielplan erstellt werden?",
                              {zeilen}),
                 TTextFrageKnoepfe::JaNein) != TFrageErgebnis::Ja)
    return false;
  Spielplan.Assign(spaet);
  for (int k = 0; k < 2; ++k) {
    // The accepted plan still carries 23:59 for both categories. An adjusted one gets the time
    // shown in the question, the other its former end.
    const TDateTime ende = angepasst[k] ? ZeitAusTagesminuten(noetig[k]) : altEnde[k];
    Spielplan.AktEinstellungen[k].Ende = ende;
    Spielplan.PlanEinstellungen[k].Ende = ende;
  }
  // Without this the display would keep the old end, and the next EinstellungenInSpielplan would
  // write it over the new one.
  Anzeige.E.Ende = Spielplan.AktEinstellungen[FEinstellungenNr].Ende;
  const bool vorher = EinstellungenLadenS;
  EinstellungenLadenS = true;
  FAnsicht.EinstellungenZeigen();
  EinstellungenLadenS = vorher;
  return true;
}

// Runs its checks from the basic to the costly: halls, team counts, guest-only categories, then
// the question about replacing a schedule. Each way out before the creation returns false with the
// existing matches kept, though the settings from the controls are already stored.
bool TSpielplanFensterC::SpielplanErstellen() {
  EinstellungenInSpielplan();
  Spielplan.PlanEinstellungen = Spielplan.AktEinstellungen;
  if (Hallen().Count() == 0) {
    if (HallenBearbeitenFragen(T("cSpMinHallenTitelText", "Hallen erforderlich"),
                               SprachFormat("Schedule", "cSpMinHallenText",
                                            "Es muss mindestens %d Halle vorhanden sein.\r\n\r\nOhne Halle kann kein "
                                            "Spielplan erstellt werden.\r\nSollen jetzt Hallen bearbeitet werden?",
                                            {1})))
      StammdatenBearbeiten(true);
    // Returns false even after halls were added, so the user starts the creation again with the
    // new data.
    return false;
  }
  const int herren = Mannschaften().Count(false), damen = Mannschaften().Count(true);
  // A category is either empty or has at least 3 teams. Four men's and no women's teams pass; four
  // men's and two women's teams do not.
  if ((herren == 0 && damen == 0) || (herren > 0 && herren < 3) || (damen > 0 && damen < 3)) {
    if (MannschaftenBearbeitenFragen(
            T("cSpMinMannschaftenTitelText", "Mannschaften erforderlich"),
            SprachFormat("Schedule", "cSpMinMannschaftenText",
                         "Wenn Herrenmannschaften erstellt wurden, m\xC3\xBCssen mindestens %d Herrenmannschaften "
                         "vorhanden sein.\r\nDasselbe gilt f\xC3\xBCr Damenmannschaften.\r\n\r\nSollen jetzt "
                         "Mannschaften bearbeitet werden?",
                         {3, 3})))
      StammdatenBearbeiten(false);
    return false;
  }
  std::string gastZeilen;
  for (bool damenS : {false, true})
    if (Mannschaften().Count(damenS) > 0 && Mannschaften().CountWertung(damenS) < 1)
      gastZeilen += (gastZeilen.empty() ? "- " : "\r\n- ") + KategorieText(damenS);
  if (!gastZeilen.empty() &&
      TextFragen(SprachFormat("Schedule", "cSpNurGastmannschaftenFrageText",
                              "In folgenden Kategorien sind ausschlie\xC3\x9Flich Gastmannschaften vorhanden:\r\n%s\r\n"
                              "\r\nDas Turnier kann vollst\xC3\xA4ndig gespielt werden. Eine Meisterschaftswertung ohne "
                              "Gastmannschaften enth\xC3\xA4lt f\xC3\xBCr diese Kategorien jedoch keine Mannschaften.\r\n"
                              "Sind Folge- oder Finalrunden vorgesehen, muss Gastmannschaften d\xC3\xBCrfen "
                              "weiterkommen aktiviert sein, damit Qualifikationspl\xC3\xA4tze besetzt werden "
                              "k\xC3\xB6nnen.\r\n\r\nSoll der Spielplan trotzdem erstellt werden?",
                              {gastZeilen}),
                 TTextFrageKnoepfe::JaNein) != TFrageErgebnis::Ja)
    return false;
  if (Spielplan.Count() > 0 &&
      !SpielplanNeuErstellenFragen(
          T("cSpPlanErstellenTitelText", "Spielplan neu erstellen"),
          T("cSpPlanErstellenFrageText",
            "Es ist bereits ein Spielplan vorhanden.\r\n\r\nWenn der Spielplan neu erstellt wird, werden alle "
            "bisherigen Spiele, Ergebnisse, Sonderwertungen, Platzhalter, Tabellenentscheidungen und "
            "Torsch\xC3\xBCtzen ersetzt.\r\nEinstellungen, Mannschaften und Hallen bleiben erhalten.\r\n\r\nSoll der "
            "Spielplan wirklich neu erstellt werden?")))
    return false;
  if (!ErstellenMitTagesendeAnpassung()) return false;
  // The remembered ids and the start-place cache belong to the replaced schedule.
  AuswahlZuruecksetzen();
  FAktiverSpieltag = 1;
  FAnsicht.SpielplanNeuZeigen();
  FAnsicht.ZustandZeigen();
  // Comes last, so the schedule tab opens when the view already has the new matches.
  FAnsicht.SeiteZeigen(SeiteSpielplan);
  return true;
}

void TSpielplanFensterC::StammdatenBearbeiten(bool hallenS) {
  // Stored first, because the halls and teams window gets the working copy for its structure check
  // and must see the current settings.
  EinstellungenInSpielplan();
  const TStammdatenAenderung e = FAnsicht.StammdatenBearbeiten(hallenS);
  if (e == TStammdatenAenderung::Keine) return;
  // With the matches deleted the tournament already holds the emptied working copy.
  StammdatenNeuLaden();
}

void TSpielplanFensterC::StammdatenNeuLaden() {
  // Halls or teams may have been removed, so remembered ids could point to nothing.
  AuswahlZuruecksetzen();
  GemeinsameAuswertungsKategorie = -1;
  SichtbarkeitAktualisieren();
  FAnsicht.SpielplanNeuZeigen();
  FAnsicht.ZustandZeigen();
}

// ---- Active day -----------------------------------------------------------------------------

int TSpielplanFensterC::Spieltage() const { return TurniertageBegrenzen(Spielplan.TurniertageAnzahl); }

void TSpielplanFensterC::AktiverSpieltagSetzen(int tag, bool ansagenS) {
  // Comes before the clamp, which uses the stored day count as its upper limit.
  Spielplan.TurniertageNormalisieren();
  tag = std::clamp(tag, 1, Spieltage());
  // The day is compared after limiting it: asking for day 7 of 3 while day 3 is shown ends here.
  // The selector is still filled again, since it may show the number asked for.
  if (tag == FAktiverSpieltag) {
    FAnsicht.SpieltagAuswahlZeigen();
    return;
  }
  FAktiverSpieltag = tag;
  FAnsicht.SpieltagZeigen(ansagenS);
  if (ansagenS) TolkOutput(TagText(tag));
}
