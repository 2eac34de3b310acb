#pragma once
// The save steps every HTML document of the schedule window shares: the check that there is a
// schedule, the save dialog (starting in the user's documents folder), the document built and
// written atomically, the writer's after-steps, the saved-file dialog, and the focus put back.
// A failure is shown as one error message with the writer's error text; the saved-file dialog then
// does not appear, and an older file of that name is left as it was.
#include <wx/window.h>

#include <functional>
#include <string>

#include "evaluation/HtmlDokumentC.h"
#include "model/DatenC.h"

struct THtmlSpeicherAuftrag {
  std::string Dateiname;    // the writer's default file name (made safe, without a folder)
  std::string DialogTitel;  // title of the save dialog
  std::string FehlerText;   // first line of the error message
  // The whole document for the output's values (logo, language, time). A writer that must not
  // save an empty document returns no lines; then nothing is written and LeerMeldung is shown.
  std::function<TDokumentZeilen(const THtmlAusgabe& ausgabe)> Aufbau;
  std::string LeerMeldung;
  // After a successful write, before the saved-file dialog (may be empty).
  std::function<void(const std::string& pfad)> Danach;
};

enum class THtmlSpeicherErgebnis { KeinSpielplan, Abgebrochen, Leer, Fehler, Gespeichert };

// fenster owns the save dialog and gets its focused control back; plan is the working schedule the
// document is made from; turnier gives the logo.
THtmlSpeicherErgebnis HtmlDokumentSpeichern(wxWindow* fenster, const TSpielplan& plan, const TDaten& turnier,
                                            const THtmlSpeicherAuftrag& auftrag, std::string* pfad = nullptr);

// Logo, language, clock time and the user's time separator of one output.
THtmlAusgabe HtmlAusgabeJetzt(const TDaten& turnier);
