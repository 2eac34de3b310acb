/*
 * Produces the standings report, the team schedules and the clipboard texts from the window's
 * current state. The two HTML functions fill a save order with names, messages and callbacks and
 * leave dialog, writing and error handling to HtmlDokumentSpeichern; the text function builds its
 * text at once and copies it. The callbacks hold the window state by reference, so they may run
 * only while that state lives, which holds for the save because it finishes before the call
 * returns.
 */
#include "evaluation/ui/DokumentAusgabe.h"

#include <memory>

#include "evaluation/EndstandFensterC.h"
#include "evaluation/MannschaftsplaeneC.h"
#include "evaluation/RanglisteBerichtC.h"
#include "evaluation/SpielprotokolleHtmlC.h"
#include "evaluation/TextAusgabeC.h"
#include "evaluation/ui/HtmlDokumentSpeichern.h"
#include "foundation/Dienste.h"
#include "foundation/TolkC.h"
#include "schedule/FrageDialogC.h"
#include "schedule/SpielplanFormC.h"
#include "schedule/SpielplanTexteC.h"

namespace {

void Melden(const std::string& text, TMeldungArt art) {
  TolkOutput(text);
  Meldung(text, art);
}

// The round text as the schedule window shows it: placement matches with the start place of the
// window's cache.
TRundeTextFunktion FensterRundeText(TSpielplanFensterC& z) {
  // The returned function refers to the window state and must not outlive it. The state is read
  // when a match is formatted, not when the function is made.
  return [&z](const TSpielRec& s) {
    return z.StartPlatzCache().RundeAnzeigeText(s, z.Spielplan, z.Mannschaften(), z.Hallen());
  };
}

// The marked match: the hall list's match, else the last match selected on the schedule tab.
int MarkiertesSpiel(const TAusgabeAufruf& aufruf) {
  // A window that offers no such view, or a null window, counts as having no selected match and
  // passes -1.
  const auto* ansicht = dynamic_cast<const ISpielplanAnsicht*>(aufruf.Fenster);
  return MarkiertesSpielIndex(ansicht ? ansicht->AusgewaehlterSpielIndex() : -1, aufruf.Zustand->LetzteT2SpielId,
                              aufruf.Zustand->Spielplan);
}

void AnsichtZeigen(wxWindow* fenster) {
  if (auto* ansicht = dynamic_cast<ISpielplanAnsicht*>(fenster)) ansicht->ZustandZeigen();
}

}  // namespace

void RanglisteHtmlSpeichern(const TAusgabeAufruf& aufruf) {
  if (!aufruf.Zustand) return;
  TSpielplanFensterC& z = *aufruf.Zustand;
  const int wert = aufruf.Auftrag.Wert;
  // A value outside 0 to 2 falls back to mode 0, so the cast cannot produce an unknown mode: 3 and
  // -1 both become 0.
  const auto modus = static_cast<TRanglistenBerichtModus>(wert >= 0 && wert <= 2 ? wert : 0);
  THtmlSpeicherAuftrag auftrag;
  auftrag.Dateiname = RanglisteBerichtDateiname(modus);
  auftrag.DialogTitel = RanglisteBerichtDialogTitel();
  auftrag.FehlerText = RanglisteBerichtFehlerText();
  auftrag.LeerMeldung = RanglisteBerichtKeineEintraegeText();
  const bool damenS = aufruf.DamenS;
  // The standings tab gives -1 when no evaluation is selected; the report then uses code 0.
  const int32_t code = aufruf.AuswertungCode < 0 ? 0 : aufruf.AuswertungCode;
  const bool haken = aufruf.MeisterschaftHakenS;
  // Every evaluation is computed apart from the tab, so the tab keeps what it shows.
  auftrag.Aufbau = [&z, modus, damenS, code, haken](const THtmlAusgabe& ausgabe) {
    // The window data must be created before the engine, which gets a pointer to it; leaving the
    // function destroys them in the opposite order.
    TEndstandFensterDaten fenster(z.StartPlatzCache(), z.Spielplan, z.Mannschaften(), z.Hallen());
    TRanglistenEngineTab tab(z.Spielplan, z.Mannschaften(), haken, &fenster);
    int abschnitte = 0;
    TDokumentZeilen d = RanglisteBerichtHtml(modus, damenS, code, z.Turnier(), ausgabe, tab, abschnitte);
    // A report without a single section is returned as no lines at all, which makes the save step
    // show LeerMeldung and write no file.
    return abschnitte > 0 ? d : TDokumentZeilen{};
  };
  HtmlDokumentSpeichern(aufruf.Fenster, z.Spielplan, z.Turnier(), auftrag);
}

void MannschaftsplaeneHtmlSpeichern(const TAusgabeAufruf& aufruf) {
  if (!aufruf.Zustand) return;
  TSpielplanFensterC& z = *aufruf.Zustand;
  const int art = aufruf.Auftrag.Wert;
  if (z.Spielplan.GetListe().empty()) {
    Melden(TextAusgabeKeinSpielplanText(), TMeldungArt::Information);
    return;
  }
  const int markiert = MarkiertesSpiel(aufruf);
  const std::vector<int32_t> teams = MannschaftsplanTeams(art, z.Spielplan, z.Mannschaften(), markiert);
  if (teams.empty()) {
    Melden(MannschaftsplaeneLeerText(art), TMeldungArt::Information);
    return;
  }
  // Only the selection for the marked match asks first; a refusal ends before the save dialog
  // opens.
  if (art == 3 &&
      !MannschaftsplaeneSpeichernFragen(MannschaftsplaeneFrageTitel(),
                                        MannschaftsplaeneFrageText(z.Spielplan.Get(markiert), z.Turnier(), z.Spielplan)))
    return;
  THtmlSpeicherAuftrag auftrag;
  auftrag.Dateiname = MannschaftsplaeneDateiname(art);
  auftrag.DialogTitel = MannschaftsplaeneDialogTitel();
  auftrag.FehlerText = MannschaftsplaeneFehlerText();
  // The team list is copied into both callbacks, so the flags cleared afterwards belong to exactly
  // the teams the document was built for, even if the schedule's open matches change in between.
  auftrag.Aufbau = [&z, art, teams](const THtmlAusgabe& ausgabe) {
    return MannschaftsplaeneHtml(art, teams, z.Turnier(), z.Spielplan, ausgabe, FensterRundeText(z));
  };
  // The outstanding flags are cleared only once the file is written.
  wxWindow* fenster = aufruf.Fenster;
  auftrag.Danach = [&z, art, teams, fenster](const std::string&) {
    // The window is redrawn only when at least one flag was really cleared.
    if (MannschaftsplanFlagsLoeschen(art, teams, z.Spielplan) > 0) AnsichtZeigen(fenster);
  };
  HtmlDokumentSpeichern(aufruf.Fenster, z.Spielplan, z.Turnier(), auftrag);
}

// One function serves three kinds: the command's kind picks the text, and whatever is neither the
// notice-board schedule nor the table overview becomes the record sheets.
void TextAusgabeKopieren(const TAusgabeAufruf& aufruf) {
  if (!aufruf.Zustand) return;
  TSpielplanFensterC& z = *aufruf.Zustand;
  if (z.Spielplan.GetListe().empty()) {
    Melden(TextAusgabeKeinSpielplanText(), TMeldungArt::Information);
    return;
  }
  const TTextAusgabeArt art = aufruf.Auftrag.Art == TAusgabeArt::SpielplanAushang  ? TTextAusgabeArt::Aushang
                              : aufruf.Auftrag.Art == TAusgabeArt::Tischuebersicht ? TTextAusgabeArt::Tischuebersicht
                                                                                    : TTextAusgabeArt::Erfassungsblaetter;
  const std::string text = TextAusgabeText(art, z.Turnier(), z.Spielplan, FensterRundeText(z));
  // The success message must wait for this result, otherwise a clipboard held by another program
  // would be reported as copied.
  if (!ZwischenablageSetzen(text)) {
    Melden(SpielplanText("cSpTextAusgabeKopierenFehlerText", "Der Text konnte nicht in die Zwischenablage kopiert werden."),
           TMeldungArt::Fehler);
    return;
  }
  Melden(TextAusgabeKopiertText(art), TMeldungArt::Information);
}
