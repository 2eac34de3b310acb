/*
 * Drives an update run in three phases and then the closing steps. PhaseAusfuehren runs one phase
 * and returns what follows: the next phase, or closing through Ende. The phases share the state in
 * Lauf: Status holds the outcome told at the end, and CancelS is the stop flag that the window,
 * the phases and the error path set. Installed files change only within phase 3, and while they
 * do, closing is refused. Once a phase has returned Schliessen, SchliessenAnfrage answers true and
 * Abschliessen hands over to the second updater copy or reports the outcome, brings the main
 * program forward and deletes the configuration files.
 */
#include "updater/AblaufC.h"

#include <filesystem>

#include "foundation/NamenVergleich.h"
#include "foundation/Plattform.h"
#include "foundation/Utf8.h"
#include "updater/AlsBenutzerC.h"
#include "updater/HauptprogrammC.h"
#include "updater/InstallJournalC.h"
#include "updater/SystemAbfragenC.h"
#include "updater/UpdaterDateienC.h"
#include "updater/UpdaterFehlerC.h"
#include "updater/UpdaterMeldungC.h"
#include "updater/UpdaterSpracheC.h"

namespace fs = std::filesystem;

// VerknuepfungenAktualisieren and SoftwareRegistrieren stay unset here, so the constructor leaves
// the installation's own steps for them in place.
TAblaufSystem StandardAblaufSystem() {
  TAblaufSystem s;
  s.IstAdmin = [] { return IstAdmin(); };
  s.BenutzerName = [] { return BenutzerName(); };
  s.InternetVerbunden = [] { return InternetVerbunden(); };
  s.AlsBenutzerStarten = [](const std::string& programm, const std::string& parameter, const std::string& ordner,
                            std::string& fehler) { return AlsBenutzerStarten(programm, parameter, ordner, fehler); };
  s.ZweiteKopieStarten = [](const std::string& programm, const std::vector<std::string>& parameter,
                            const std::string& ordner) { return ProgrammStarten(programm, parameter, ordner); };
  // Does nothing by default. A caller that holds a single-instance lock has to put its release
  // here, as Abschliessen calls this entry right before it starts the second copy.
  s.InstanzFreigeben = [] {};
  return s;
}

// The homepage is appended after the formatting, so a percent sign in it is not read as a
// placeholder. The two good outcomes leave it out; any status without a case of its own gets the
// text for an update that was not completed.
std::string Schlussmeldung(TStatus status, const std::string& programmname, const std::string& homepage) {
  switch (status) {
    case sYesUpdated:
      return FormatFuerSprache("Die Aktualisierung von \"%s\" wurde erfolgreich abgeschlossen!",
                               "The update of \"%s\" was completed successfully!", {programmname});
    case sIsUpdated:
      return FormatFuerSprache("\"%s\" ist bereits aktuell!", "\"%s\" is already up to date!", {programmname});
    case sError:
      return FormatFuerSprache("Ein Fehler trat bei der Aktualisierung von \"%s\" auf!\r\nDie Aktualisierung konnte "
                               "nicht abgeschlossen werden.\r\nBitte stellen Sie sicher, dass Sie Administratorrechte "
                               "besitzen.\r\nTritt der Fehler weiterhin auf, besuchen Sie bitte folgende Homepage: ",
                               "An error occurred while updating \"%s\"!\r\nThe update could not be completed.\r\n"
                               "Please make sure you have administrator privileges.\r\nIf the error persists, please "
                               "visit the following website: ",
                               {programmname}) +
             homepage;
    default:
      return FormatFuerSprache("Die Aktualisierung von \"%s\" wurde nicht abgeschlossen!\r\nSie können auch folgende "
                               "Homepage besuchen: ",
                               "The update of \"%s\" was not completed!\r\nYou can also visit the following website: ",
                               {programmname}) +
             homepage;
  }
}

TLogInfoTyp StatusLogArt(TStatus status) {
  switch (status) {
    case sNoUpdated: return litWarning;
    case sError: return litError;
    default: return litInfo;
  }
}

// Splits in one pass with two flags: inQuotes says whether blanks belong to the argument, inWort
// whether an argument has begun. Besides blanks and tabs, CR and LF separate arguments too.
std::vector<std::string> ParameterZerlegen(const std::string& zeile) {
  std::vector<std::string> teile;
  std::string aktuell;
  bool inWort = false, inQuotes = false;
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    const char c = zeile[i];
    // Tested before the plain quote, so it holds inside and outside quotes. A backslash followed
    // by anything else, or at the end of the line, is kept as it is: C:\a stays C:\a.
    if (c == '\\' && i + 1 < zeile.size() && zeile[i + 1] == '"') {
      aktuell += '"';
      inWort = true;
      ++i;
    } else if (c == '"') {
      // A doubled quote counts as a character only inside quotes. The input "a ""b""" gives the
      // one argument a "b": the first quote opens, each pair adds one quote and the last one
      // closes.
      if (inQuotes && i + 1 < zeile.size() && zeile[i + 1] == '"') {
        aktuell += '"';
        ++i;
      } else {
        inQuotes = !inQuotes;
      }
      // Set even when nothing was added, so that "" yields an empty argument instead of vanishing.
      inWort = true;
    } else if ((c == ' ' || c == '\t' || c == '\r' || c == '\n') && !inQuotes) {
      // inWort decides, not the length of aktuell: a run of several blanks adds nothing, while an
      // empty quoted argument is kept.
      if (inWort) teile.push_back(aktuell);
      aktuell.clear();
      inWort = false;
    } else {
      aktuell += c;
      inWort = true;
    }
  }
  // The last argument has no separator after it. A quote that was never closed ends here too, with
  // the rest of the line as part of its argument.
  if (inWort) teile.push_back(aktuell);
  return teile;
}

// The hooks set in the body capture this, so the object must stay where it was built; a copy would
// call back into the old one. The body has to test the member System, as the parameter system has
// been moved from by then.
TUpdaterAblauf::TUpdaterAblauf(TUpdaterLauf& lauf, IAblaufFenster& fenster, THttpsEinstellungen https,
                               TAblaufSystem system)
    : Lauf(lauf), Fenster(fenster), System(std::move(system)), Download(lauf, fenster, std::move(https)), Installieren(lauf) {
  // The hook is set only if the entry exists at construction. An entry exchanged later is used,
  // because the call reads System again, but one first set later is not hooked up.
  if (System.VerknuepfungenAktualisieren)
    Installieren.VerknuepfungenErneuern = [this] { System.VerknuepfungenAktualisieren(Lauf); };
  if (System.SoftwareRegistrieren) Installieren.SoftwareEintragErneuern = [this] { System.SoftwareRegistrieren(Lauf); };
  // The installation reports through this hook when it starts and stops changing installed files;
  // SchliessenAnfrage relies on that state.
  Installieren.DateienAendern = [this](bool an) { DateienAendernSetzen(an); };
  // The second copy replaces the first updater's file and the controller library like any other file.
  if (NamenGleich(Lauf.UpdaterDateiname(), ZweiterUpdaterName())) Installieren.NvdaName.clear();
}

IHauptprogramm& TUpdaterAblauf::Hauptprogramm() {
  if (!Lauf.Hauptprogramm)
    Lauf.Hauptprogramm = HauptprogrammZugang(Lauf.MutexTitel, Lauf.FensterTitel, Lauf.KonfigZeile(3));
  return *Lauf.Hauptprogramm;
}

void TUpdaterAblauf::DateienAendernSetzen(bool an) {
  // Cancel is switched only on a real change, so Phase3 can call this with false at its end
  // whether or not the installation has already done so.
  if (FDateienAendern == an) return;
  FDateienAendern = an;
  Fenster.AbbrechenErlauben(!an);
}

// Every return of a phase goes through here. Without it FPhase would still report a running phase,
// and FBeendet would not let the window close.
TAblaufWeiter TUpdaterAblauf::Ende(TAblaufWeiter weiter) {
  // The installation phase clears up after itself; a run that ends before it leaves no work folder.
  if (weiter == TAblaufWeiter::Schliessen && FPhase != 3) Lauf.ArbeitsordnerAufgeben();
  // Reset only after the check above, which needs the number of the phase that is ending. When a
  // stop request is met between two phases the number is already 0, so the work folder is given up
  // then as well.
  FPhase = 0;
  if (weiter == TAblaufWeiter::Schliessen) FBeendet = true;
  return weiter;
}

// FBeendet comes first, so a call after the end does not give up the work folder a second time.
// Any number other than 1 and 2 runs phase 3.
TAblaufWeiter TUpdaterAblauf::PhaseAusfuehren(int n) {
  if (FBeendet) return TAblaufWeiter::Schliessen;
  if (Lauf.CancelS) return Ende(TAblaufWeiter::Schliessen);
  switch (n) {
    case 1: return Phase1();
    case 2: return Phase2();
    default: return Phase3();
  }
}

// Turns an exception into a failed run. CancelS also keeps Abschliessen from starting the second
// copy after a failure.
void TUpdaterAblauf::Fehler(const std::exception& e) {
  Lauf.Log.Add(FehlerMitKlasse(e), litError);
  Lauf.Status = sError;
  Lauf.CancelS = true;
}

// The order matters: the interrupted installation is settled before the configuration is read, and
// the download folder must exist before the list is built. Missing administrator rights or a
// missing connection only lead to a question, and Yes carries on.
TAblaufWeiter TUpdaterAblauf::Phase1() {
  FPhase = 1;
  try {
    // The same switch that Abschliessen passes to the second copy when this window sits in the
    // notification area, so the copy starts hidden too.
    if (HatSchalter(Lauf.Parameter, "/M")) Fenster.InTrayMinimieren(true);
    Installieren.UninstListe(true);
    // An installation that a crash interrupted is finished or taken back before anything else.
    if (!UnterbrocheneInstallationPruefen()) {
      Lauf.CancelS = true;
      return Ende(TAblaufWeiter::Schliessen);
    }
    // A configuration or download folder that fails has told the user already: nothing more is asked.
    if (!Lauf.KonfigurationLaden()) {
      Lauf.CancelS = true;
      return Ende(TAblaufWeiter::Schliessen);
    }
    std::string ordnerFehler;
    try {
      // Caught separately from the outer handler, so that the user gets a message naming the
      // download folder and the cause instead of only a log entry and the general final message.
      Lauf.DownloadOrdnerAnlegen(Installieren.MitArbeitsordner);
    } catch (const std::exception& e) {
      ordnerFehler = Trim(e.what());
    }
    if (!ordnerFehler.empty()) {
      Lauf.Log.Add(TextFuerSprache("Download-Ordner konnte nicht angelegt werden", "Could not create download folder") +
                       ": " + ordnerFehler,
                   litError);
      Lauf.Status = sError;
      Fenster.Meldung(TextFuerSprache("Der Download-Ordner konnte nicht angelegt werden!",
                                      "The download folder could not be created!") +
                          "\r\n" + ordnerFehler,
                      TMeldungArt::Information, TMeldungKnoepfe::Ok);
      Lauf.CancelS = true;
      return Ende(TAblaufWeiter::Schliessen);
    }
    if (!System.IstAdmin()) {
      Lauf.Log.Add(TextFuerSprache("Kein Administrator", "No administrator privileges"), litWarning);
      const TModalErgebnis antwort = Fenster.Meldung(
          FormatFuerSprache("Der Benutzer \"%s\" hat keine Administratorrechte!\r\nOhne Administratorrechte kann das "
                            "Update nicht durchgeführt werden.\r\nMöchten Sie trotzdem fortfahren?",
                            "The user \"%s\" does not have administrator privileges!\r\nThe update cannot be performed "
                            "without administrator privileges.\r\nWould you like to continue anyway?",
                            {System.BenutzerName()}),
          TMeldungArt::Frage, TMeldungKnoepfe::JaNein);
      if (antwort != TModalErgebnis::Ja) {
        Lauf.CancelS = true;
        return Ende(TAblaufWeiter::Schliessen);
      }
    }
    if (!System.InternetVerbunden()) {
      Lauf.Log.Add(TextFuerSprache("Keine Internetverbindung vorhanden", "No Internet connection available"), litError);
      const TModalErgebnis antwort = Fenster.Meldung(
          TextFuerSprache("Es besteht keine Verbindung mit dem Internet!\r\nOhne Internetverbindung kann das Update "
                          "nicht durchgeführt werden.\r\nMöchten Sie trotzdem fortfahren?",
                          "There is no Internet connection!\r\nThe update cannot be performed without an Internet "
                          "connection.\r\nWould you like to continue anyway?"),
          TMeldungArt::Frage, TMeldungKnoepfe::JaNein);
      if (antwort != TModalErgebnis::Ja) {
        Lauf.CancelS = true;
        return Ende(TAblaufWeiter::Schliessen);
      }
    }
    Fenster.StatusSetzen(TextFuerSprache("Erstelle Downloadliste...", "Creating download list..."));
    // A false result with CancelS already set is a stop by the user or one handled earlier: it
    // closes without a further message and leaves Status alone.
    if (Download.DownloadListeErstellen()) {
      Lauf.Log.Add(TextFuerSprache("Downloadliste wurde über HTTPS-Manifeste erstellt",
                                   "Download list created from HTTPS manifests"),
                   litInfo);
      // A stop request that arrived while the list was being built falls through to the end of the
      // function and closes, although the list itself succeeded.
      if (!Lauf.CancelS) return Ende(TAblaufWeiter::Phase2);
    } else if (!Lauf.CancelS) {
      Lauf.Status = sError;
      Lauf.CancelS = true;
      Lauf.Log.Add(TextFuerSprache("HTTPS-Manifest fehlt oder ist fehlerhaft; Aktualisierung abgebrochen.",
                                   "HTTPS manifest is missing or invalid; update aborted."),
                   litError);
      Fenster.Meldung(TextFuerSprache("Die Update-Liste konnte nicht sicher geladen werden.\r\nBitte versuchen Sie es "
                                      "später erneut. Einzelheiten stehen im Protokoll.",
                                      "The update list could not be downloaded securely.\r\nPlease try again later. "
                                      "See the log for details.") +
                          "\r\n" + Download.FManifestFehler,
                      TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
    }
  } catch (const std::exception& e) {
    // An unexpected error still ends the run, so the window never waits for a phase that never comes.
    Fehler(e);
  }
  // Reached after a failed list, an exception or a stop request. CancelS is set in each case,
  // which Abschliessen reads as a run that must not be continued by the second copy.
  Lauf.CancelS = true;
  return Ende(TAblaufWeiter::Schliessen);
}

bool TUpdaterAblauf::UnterbrocheneInstallationPruefen() {
  // The folder comes from the updater's own path, because this check runs before the configuration
  // is loaded.
  const std::string ordner = MitTrenner(PfadText(PfadVon(Lauf.UpdaterPfad).parent_path()));
  std::string fehler;
  try {
    // True means that the folder is in one state and the run may go on, also after a rollback or a
    // completion. An installation still running elsewhere and an exception both fill fehler and
    // share the failure path below the try block.
    switch (UnterbrocheneInstallationBeenden(ordner, Lauf.Warten)) {
      case TUnterbrocheneInstallation::Keine:
        return true;
      case TUnterbrocheneInstallation::Zurueckgenommen:
        Lauf.Log.Add(TextFuerSprache("Eine unterbrochene Installation wurde zurückgenommen.",
                                     "An interrupted installation was rolled back."),
                     litWarning);
        return true;
      case TUnterbrocheneInstallation::Abgeschlossen:
        Lauf.Log.Add(TextFuerSprache("Eine unterbrochene Installation wurde abgeschlossen.",
                                     "An interrupted installation was completed."),
                     litWarning);
        return true;
      case TUnterbrocheneInstallation::Laeuft:
        fehler = TextFuerSprache("Eine andere Installation dieses Programms läuft gerade.",
                                 "Another installation of this program is running.");
        break;
    }
  } catch (const std::exception& e) {
    fehler = FehlerMitKlasse(e);
  }
  Lauf.Log.Add(FormatFuerSprache("Die unterbrochene Installation in \"%s\" konnte nicht beendet werden: %s",
                                 "Could not finish the interrupted installation in \"%s\": %s", {ordner, fehler}),
               litError);
  Lauf.Status = sError;
  Fenster.Meldung(TextFuerSprache("Eine unterbrochene Installation konnte weder abgeschlossen noch zurückgenommen "
                                  "werden.",
                                  "An interrupted installation could neither be completed nor rolled back.") +
                      "\r\n" + fehler,
                  TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
  return false;
}

// A download that returns false closes the run without a status being set here; only an exception
// makes it sError at this point.
TAblaufWeiter TUpdaterAblauf::Phase2() {
  FPhase = 2;
  try {
    if (Download.DownloadsAusfuehren() && !Lauf.CancelS) return Ende(TAblaufWeiter::Phase3);
  } catch (const std::exception& e) {
    Fehler(e);
  }
  Lauf.CancelS = true;
  return Ende(TAblaufWeiter::Schliessen);
}

TAblaufWeiter TUpdaterAblauf::Phase3() {
  // From here on Ende leaves the work folder alone, as the installation clears it up itself.
  FPhase = 3;
  Download.DownloadFiles.clear();
  try {
    InstallationAusfuehren(Lauf, Installieren, Fenster);
  } catch (const std::exception& e) {
    Fehler(e);
  }
  // Stands outside the try block, so it also runs after an exception. Otherwise Cancel would stay
  // disabled and DateienAendern would still report true after the end.
  DateienAendernSetzen(false);
  // The last phase always ends the run.
  return Ende(TAblaufWeiter::Schliessen);
}

bool TUpdaterAblauf::SchliessenAnfrage() {
  if (FBeendet) return true;
  // A refused request leaves CancelS untouched, so it neither stops the installation later nor
  // prevents the start of the second copy.
  if (FDateienAendern) {
    Fenster.StatusWiederholen();
    return false;
  }
  // The running or the next phase sees the request and ends the run; the window closes then.
  Lauf.CancelS = true;
  return false;
}

// Works in four steps: find a usable window, ask for the foreground permission, activate the
// window, then watch whether it stays in front. No failure here changes Status; it is logged as
// information at most.
void TUpdaterAblauf::FokusUebergeben(bool warten) {
  IHauptprogramm& hp = Hauptprogramm();
  const std::string programm = Lauf.KonfigZeile(3);
  // Gives a program that was just started a head start of 20 waits of 25 ms, 500 ms in all, before
  // the first search.
  if (warten)
    for (int ms = 0; ms < 500; ms += 25) Lauf.Warten(25);
  // The main program's window by its caption, checked, and the first usable window of its process:
  // the main window itself, or the dialog the user left open in it.
  bool gefunden = false;
  // Without warten there is exactly one search. With it the search is repeated every 50 ms up to
  // ms = 1500, which makes at most 31 searches with 30 waits between them.
  for (int ms = 0;; ms += 50) {
    gefunden = hp.BedienbaresFensterFinden();
    if (gefunden || !warten || ms >= 1500) break;
    Lauf.Warten(50);
  }
  if (!gefunden) {
    Lauf.Log.Add(FormatFuerSprache("Keine Fokusübergabe an \"%s\": kein geprüftes sichtbares, bedienbares "
                                   "Programmfenster vorhanden.",
                                   "No focus transfer to \"%s\": no verified visible, enabled program window is "
                                   "available.",
                                   {programm}),
                 litInfo);
    return;
  }
  int code = 0;
  // The permission is requested only if the main program is not in front already. A refusal is
  // logged and the activation is tried all the same.
  if (!hp.ImVordergrund() && !hp.VordergrundErlauben(code))
    Lauf.Log.Add(FormatFuerSprache("Windows hat die zusätzliche Vordergrundfreigabe für \"%s\" abgelehnt (Fehler %d). "
                                   "Die Aktivierung wird trotzdem versucht; die Aktualisierung ist davon nicht "
                                   "betroffen.",
                                   "Windows denied the additional foreground permission for \"%s\" (error %d). "
                                   "Activation will still be attempted; the update is unaffected.",
                                   {programm, static_cast<long long>(code)}),
                 litInfo);
  // Checked again, because the window may have been closed or disabled since it was found.
  if (hp.GefundenesFensterBedienbar()) {
    if (hp.HauptfensterVerdeckt()) {
      // A dialog of the main program is what shows: it is activated itself, as the main window
      // could not pass the focus on.
      if (!hp.DirektAktivieren())
        Lauf.Log.Add(FormatFuerSprache("Das sichtbare Meldungsfenster von \"%s\" konnte nicht direkt aktiviert werden.",
                                       "Could not directly activate the visible dialog window of \"%s\".", {programm}),
                     litInfo);
    } else if (!hp.Senden(THauptprogrammAnfrage::Fokus, code)) {
      // Without the message nothing would bring the window forward, so waiting is pointless. A
      // failed direct activation, in contrast, still goes on to the watch below.
      Lauf.Log.Add(FormatFuerSprache("Die Fokusnachricht an \"%s\" konnte nicht gesendet werden. Windows-Fehler %d.",
                                     "Could not send the focus request to \"%s\". Windows error %d.",
                                     {programm, static_cast<long long>(code)}),
                   litInfo);
      return;
    }
  }
  // The main program must keep the foreground with a usable window for more than 199 ms.
  int imVordergrund = 0;
  // At most 80 checks, one every 25 ms, so the window is held up for about two seconds.
  for (int ms = 0; ms < 2000; ms += 25) {
    Lauf.Warten(25);
    // A window that has gone or no longer takes input ends the watch without a log entry.
    if (!hp.GefundenesFensterBedienbar()) return;
    // Counts unbroken time only: one miss sets it back to 0. Eight hits in a row give 200, the
    // first value above 199.
    imVordergrund = hp.VordergrundBedienbar() ? imVordergrund + 25 : 0;
    if (imVordergrund > 199) return;
  }
  Lauf.Log.Add(FormatFuerSprache("Das sichtbare Programmfenster von \"%s\" ist nach der Fokusübergabe noch nicht im "
                                 "Vordergrund.",
                                 "The visible program window of \"%s\" is still not in the foreground after the focus "
                                 "transfer.",
                                 {programm}),
               litInfo);
}

void TUpdaterAblauf::Abschliessen() {
  if (FIsClosing) return;
  // Set before any message is shown, so a second call that arrives while a message is open returns
  // at once.
  FIsClosing = true;
  // Counterpart of the call with true at the start of Phase1; it runs on every first closing,
  // before any of the returns below.
  Installieren.UninstListe(false);
  // Without a window title the closing ends here: no final message, no offer to start the program,
  // and the two files deleted at the end stay.
  if (Lauf.FensterTitel.empty()) return;
  // CancelS is still false only if phase 3 ended without a failure or a stop, since phases 1 and 2
  // set it whenever they close the run.
  if (Installieren.StartUpdater2S && !Lauf.CancelS) {
    // The second copy finishes the update with the same configuration; the file and the download
    // folder stay for it.
    const std::string programm = Lauf.InstallOrdner + ZweiterUpdaterName();
    Lauf.Log.Add(FormatFuerSprache("Starte \"%s\"", "Starting \"%s\"", {programm}), litInfo);
    // Saved before the start, so that the entries are on disk when the other process begins.
    Lauf.Log.SaveFile();
    std::vector<std::string> parameter{Trim(Lauf.Parameter.empty() ? std::string() : Lauf.Parameter[0])};
    if (Fenster.InTray()) parameter.push_back("/M");
    // Has to come before the start: while this process still holds the lock, the second copy could
    // take itself for a surplus instance.
    if (System.InstanzFreigeben) System.InstanzFreigeben();
    // The return skips the deletion at the end, as the second copy still needs the files. If the
    // program is missing or does not start, the run becomes an error and goes on to the normal
    // final message.
    if (PfadArtLesen(programm) == TPfadArt::Datei && System.ZweiteKopieStarten(programm, parameter, Lauf.InstallOrdner))
      return;
    Lauf.Log.Add(FormatFuerSprache("\"%s\" konnte nicht gestartet werden", "Could not start \"%s\"", {programm}),
                 litError);
    Lauf.Status = sError;
  }
  // Brings the window back from the notification area before the final message or question
  // appears.
  Fenster.InTrayMinimieren(false);
  const std::string meldung = Schlussmeldung(Lauf.Status, Lauf.KonfigZeile(4), UpdaterHomepage());
  const std::string programm = Lauf.KonfigZeile(3);
  // A main program that is already running is only brought to the front; the question whether to
  // start it is asked when no window of it is found.
  if (Hauptprogramm().FensterFinden()) {
    Lauf.Log.Add(StatusKurztext(Lauf.Status), StatusLogArt(Lauf.Status));
    Fenster.Meldung(meldung, TMeldungArt::Information, TMeldungKnoepfe::Ok);
    FokusUebergeben(false);
    Fenster.Verbergen();
  } else {
    const TModalErgebnis antwort =
        Fenster.Meldung(meldung + "\r\n" + TextFuerSprache("Soll das Programm gestartet werden?",
                                                           "Would you like to start the program?"),
                        TMeldungArt::Frage, TMeldungKnoepfe::JaNein);
    if (antwort == TModalErgebnis::Ja) {
      Lauf.Log.Add(FormatFuerSprache("Starte \"%s\"", "Starting \"%s\"", {programm}), litInfo);
      // The outcome is logged before the start and saved at once, so the log is complete even
      // while the focus is being handed over. Each of the other branches logs it once as well.
      Lauf.Log.Add(StatusKurztext(Lauf.Status), StatusLogArt(Lauf.Status));
      Lauf.Log.SaveFile();
      std::string fehler;
      if (System.AlsBenutzerStarten(programm, Lauf.KonfigZeile(8), Lauf.InstallOrdner, fehler)) {
        // The program was started a moment ago and may not have a window yet, hence the variant
        // that waits.
        FokusUebergeben(true);
        Fenster.Verbergen();
      } else {
        Fenster.InTrayMinimieren(false);
        Lauf.Log.Add(FormatFuerSprache("\"%s\" konnte nicht mit normalen Benutzerrechten gestartet werden: %s",
                                       "Could not start \"%s\" with standard user privileges: %s", {programm, fehler}),
                     litError);
        // Saved a second time, because the entry about the failed start came after the first save.
        Lauf.Log.SaveFile();
        Fenster.Meldung(TextFuerSprache("Das Hauptprogramm konnte nicht mit normalen Benutzerrechten gestartet "
                                        "werden.\r\nBitte starte es selbst über das Startmenü oder seine Verknüpfung.",
                                        "The main program could not be started with standard user privileges.\r\n"
                                        "Please start it manually from the Start menu or its shortcut."),
                        TMeldungArt::Fehler, TMeldungKnoepfe::Ok);
      }
    } else {
      Lauf.Log.Add(StatusKurztext(Lauf.Status), StatusLogArt(Lauf.Status));
    }
  }
  // Reached on every path except the hand-over to the second copy and a missing window title.
  for (const std::string& datei : {Lauf.CfgFilename, Lauf.VergleichFilename}) {
    if (datei.empty()) continue;
    std::error_code ec;
    // The run has ended (CancelS is set): the attempts are not cut short by it.
    if (fs::exists(fs::symlink_status(PfadVon(datei), ec))) Lauf.Loeschen(datei, 251, 25, false);
  }
}
