/*
 * Takes a document from the save order to a file on disk. HtmlDokumentSpeichern asks for the
 * target, has the caller's Aufbau build the lines, writes them, runs Danach and shows the
 * saved-file dialog. The result starts as cancelled and is changed only when a later step is
 * reached, so it tells how far the save came.
 */
#include "evaluation/ui/HtmlDokumentSpeichern.h"

#include <wx/intl.h>
#include <wx/weakref.h>

#include <exception>

#include "evaluation/ui/HtmlSaveDlg.h"
#include "foundation/Dienste.h"
#include "foundation/Plattform.h"
#include "foundation/TolkC.h"
#include "foundation/ui/PlattformDialoge.h"
#include "schedule/SpielplanTexteC.h"

namespace {

void Melden(const std::string& text, TMeldungArt art) {
  TolkOutput(text);
  Meldung(text, art);
}

// The separator between hours and minutes in the user's time format (":" when it has none).
std::string Zeittrenner() {
  const wxString format = wxLocale::GetInfo(wxLOCALE_TIME_FMT, wxLOCALE_CAT_DATE);
  // For "%H:%M:%S" the hours are at 0 and the minutes at 3, so the one character from position 2
  // is the separator. A format without %H, such as a 12-hour one, or with minutes before or
  // directly after the hours, gives ":".
  const int h = format.Find("%H");
  const int m = format.Find("%M");
  if (h == wxNOT_FOUND || m == wxNOT_FOUND || m <= h + 2) return ":";
  const std::string trenner = format.Mid(static_cast<size_t>(h) + 2, static_cast<size_t>(m - h - 2)).utf8_string();
  // Only a short run of punctuation is a separator; anything else would change the line's meaning.
  if (trenner.empty() || trenner.size() > 3 || trenner.find('%') != std::string::npos) return ":";
  return trenner;
}

}  // namespace

// The clock is read on each call, so the document carries the time at which it is built, after the
// save dialog was answered.
THtmlAusgabe HtmlAusgabeJetzt(const TDaten& turnier) {
  THtmlAusgabe a = HtmlAusgabeErstellen(turnier, Uhr().Jetzt());
  a.Zeittrenner = Zeittrenner();
  return a;
}

THtmlSpeicherErgebnis HtmlDokumentSpeichern(wxWindow* fenster, const TSpielplan& plan, const TDaten& turnier,
                                            const THtmlSpeicherAuftrag& auftrag, std::string* pfad) {
  if (plan.GetListe().empty()) {
    Melden(SpielplanText("cSpTischprotokolleKeinSpielplanText", "Es ist kein Spielplan vorhanden."),
           TMeldungArt::Information);
    return THtmlSpeicherErgebnis::KeinSpielplan;
  }
  // A control that goes away meanwhile is not touched.
  wxWeakRef<wxWindow> fokus(wxWindow::FindFocus());
  THtmlSpeicherErgebnis ergebnis = THtmlSpeicherErgebnis::Abgebrochen;
  try {
    TDateiDialogAngaben angaben;
    angaben.Speichern = true;
    angaben.Titel = wxString::FromUTF8(auftrag.DialogTitel);
    angaben.Ordner = DokumenteOrdner();
    angaben.Vorschlag = HtmlDateinameSicher(auftrag.Dateiname);
    angaben.Filter = wxString::FromUTF8(SpielplanText("cSpSpielprotokolleHtmlFilter",
                                                      "HTML-Dateien (*.html)|*.html|Alle Dateien (*.*)|*.*"));
    std::string gewaehlt;
    // When the dialog is cancelled, nothing is built and the result stays Abgebrochen.
    if (DateiDialogZeigen(fenster, angaben, gewaehlt)) {
      const std::string ziel = HtmlEndungErgaenzen(gewaehlt);
      // The lines are complete before the target is written, so an error or an empty document here
      // leaves an existing file alone.
      const TDokumentZeilen zeilen = auftrag.Aufbau(HtmlAusgabeJetzt(turnier));
      if (zeilen.empty()) {
        ergebnis = THtmlSpeicherErgebnis::Leer;
        if (!auftrag.LeerMeldung.empty()) Melden(auftrag.LeerMeldung, TMeldungArt::Information);
      } else {
        HtmlDokumentSchreiben(ziel, zeilen);
        // Set before Danach and the saved-file dialog run: if one of them throws, the catch still
        // shows the error but keeps Gespeichert, because the file does exist.
        ergebnis = THtmlSpeicherErgebnis::Gespeichert;
        if (pfad) *pfad = ziel;
        if (auftrag.Danach) auftrag.Danach(ziel);
        HtmlGespeichertZeigen(ziel);
      }
    }
  } catch (const std::exception& e) {
    if (ergebnis != THtmlSpeicherErgebnis::Gespeichert) ergebnis = THtmlSpeicherErgebnis::Fehler;
    Melden(HtmlSpeicherFehlerText(auftrag.FehlerText, e.what()), TMeldungArt::Fehler);
  }
  // The focus goes back where it was, when that control can still take it.
  if (fokus && fokus->IsShownOnScreen() && fokus->IsEnabled() && fokus->CanAcceptFocus()) fokus->SetFocus();
  return ergebnis;
}
