#pragma once
// Match-sheet documents: one HTML document with the sheets of a selection of matches (every match,
// the print-ready open ones, the newly resolved ones, the marked one), ordered hall by hall, each
// hall's matches by time and number. The document is built from the working schedule alone; the
// save steps (file dialog, write, saved-file dialog, focus) belong to the window and are reached
// through IDokumentFenster, so the whole command runs without a display in tests.
//
// Once the file is written, complete and compact sheets clear the "table sheet outstanding" flag
// of the matches they printed; throw and official sheets alone, a cancelled dialog or a failed
// write clear nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "evaluation/HtmlDokumentC.h"
#include "evaluation/ProtokollC.h"
#include "evaluation/ProtokollSeiteC.h"
#include "evaluation/TextAusgabeC.h"
#include "model/DatenC.h"

// The selection of matches, as the menus encode it in the last digit of their Tag.
enum TProtokollAuswahl : int { paAlle = 0, paOffen = 1, paNeu = 2, paMarkiert = 3 };
constexpr int ProtokollAuswahlAnzahl = 4;

// One save request for the window's save steps.
struct TDokumentAuftrag {
  std::string Dateiname;    // safe default file name, without a folder
  std::string DialogTitel;  // title of the save dialog
  std::string FehlerText;   // first line of the error message of a failed write
  // Builds the document once the file is chosen; the window computes logo, language and time.
  std::function<TDokumentZeilen(const THtmlAusgabe&)> Aufbau;
  // Runs after the file was written and before the saved-file dialog (may be empty).
  std::function<void()> Nachher;
};

// The schedule window as the document commands see it. The window implements it over its hall
// lists and its save steps; tests replace it.
class IDokumentFenster {
 public:
  virtual ~IDokumentFenster() = default;
  // Index of the match selected, else focused, in the active hall list; -1 for none.
  virtual int AusgewaehlterSpielIndex() const { return -1; }
  // Id of the last match the schedule tab showed; -1 for none.
  virtual int32_t LetzteT2SpielId() const { return -1; }
  // Round text of a match as the window shows it (placement matches with their place).
  virtual std::string RundeText(const TSpielRec& spiel, const TMannschaften& mannschaften) const {
    return StandardRundeText(spiel, mannschaften);
  }
  // The save steps: remembers the active control, asks for the file, builds and writes the
  // document, runs the after-step, shows the saved-file dialog and puts the focus back. A
  // cancelled dialog writes nothing; a failed write is reported and runs no after-step.
  virtual void HtmlDokumentSpeichern(const TDokumentAuftrag& auftrag) = 0;
  // The working schedule changed (flags cleared): Save button and caption show it.
  virtual void SpielplanGeaendertMarkieren() {}
};

// ---- Selections -----------------------------------------------------------------------------

// An open match whose two sides are teams of the tournament (no placeholder, no unknown id).
bool SpielDruckbereitOffen(const TSpielplan& plan, const TMannschaften& mannschaften, int index);
// The marked match: the hall list's match when it lies in the schedule, else the match with the
// remembered id (when that id is 0 or more and still exists), else -1.
int MarkiertesSpielIndex(int ausgewaehlterIndex, int32_t letzteT2SpielId, const TSpielplan& plan);

// The indices of a selection (unsorted); paMarkiert gives the one marked index when it is valid.
std::vector<int> ProtokollAuswahlIndizes(TProtokollAuswahl auswahl, const TSpielplan& plan,
                                         const TMannschaften& mannschaften, int markiertIndex);
// The message when a selection is empty (paOffen, paNeu, paMarkiert); empty for paAlle.
std::string ProtokollAuswahlLeerText(TProtokollAuswahl auswahl);
// The message when the working schedule has no match.
std::string TischprotokolleKeinSpielplanText();

// Name and nation-and-guest suffix (no club, the nation as stored); the id in decimal for an id
// that is no team; the placeholder's text for a placeholder.
std::string MannschaftNationGastText(int32_t id, const TSpielplan& plan, const TMannschaften& mannschaften);
// Caption and text of the question before the marked match's sheets are written.
std::string SpielprotokollFrageTitel(TProtokollTyp typ);
std::string SpielprotokollFrageText(const TSpielRec& spiel, const TDaten& turnier, const TSpielplan& plan);

// ---- Order ----------------------------------------------------------------------------------

// Hall names compared character by character, a..z taken as A..Z, anything else by its code; a
// name that begins the other is the smaller. <0, 0, >0.
int HallenNamenVergleichen(const std::string& a, const std::string& b);
// Whether match a prints before match b: with halleZuerstS by hall name, time, number; without,
// by time, hall name, number.
bool SpielVor(const TSpielRec& a, const TSpielRec& b, const THallen& hallen, bool halleZuerstS = true);
// Sorts match indices into printing order with the shared exchange sort.
void SpielIndizesSortieren(std::vector<int>& indizes, const TSpielplan& plan, const THallen& hallen,
                           bool halleZuerstS = true);

// ---- The document ---------------------------------------------------------------------------

// The five print rules of the compact record table (shared with the pre-tournament package).
std::vector<std::string> KompaktStilZeilen();
// The style lines of a match-sheet document of the type.
std::vector<std::string> ProtokollStilZeilen(TProtokollTyp typ, const std::string& logoUrl);
// Document start up to the body tag, then the logo comment when the document has a logo.
void ProtokollDokumentKopf(TDokumentZeilen& zeilen, TProtokollTyp typ, const THtmlAusgabe& ausgabe);
// The texts a table protocol sheet prints besides the match: time, round, category, side texts.
TProtokollSeitenTexte ProtokollSeitenTexteVon(const TSpielRec& spiel, const TSpielplan& plan,
                                              const TMannschaften& mannschaften, const std::string& rundeText);
// Appends the sheet(s) of one match: the compact page for ptKompakt, else the table protocol sides.
void ProtokollSeiteSchreiben(TDokumentZeilen& zeilen, const TDaten& turnier, const TSpielplan& plan,
                             const TSpielRec& spiel, TProtokollTyp typ, const std::string& rundeText,
                             const THtmlAusgabe& ausgabe);
// The whole document for the matches (already in printing order).
TDokumentZeilen SpielprotokolleHtml(TProtokollTyp typ, const std::vector<int>& indizes, const TDaten& turnier,
                                    const TSpielplan& plan, const THtmlAusgabe& ausgabe,
                                    const std::function<std::string(const TSpielRec&)>& rundeText = {});

// Safe default file name: file word of the type, "_", the selection's word (for the marked match
// "spiel_<number>"), ".html".
std::string SpielprotokolleDateiname(TProtokollAuswahl auswahl, TProtokollTyp typ, int32_t spielNr = 0);
std::string SpielprotokolleDialogTitel(TProtokollTyp typ);
std::string SpielprotokolleFehlerText();

// Whether sheets of the type clear the outstanding flag (complete and compact sheets).
bool ProtokollTypLoeschtFlags(TProtokollTyp typ);
// After the file was written: clears the flag of every listed match that has it, for the types
// above; returns how many matches were written back.
int TischprotokollFlagsLoeschen(TProtokollTyp typ, const std::vector<int>& indizes, TSpielplan& plan);

// ---- The command ----------------------------------------------------------------------------

// The whole command: the no-schedule message, the selection with its message or question, the
// default file name, the save request with the document and the after-step. A type or selection
// outside its range does nothing. Messages and the question go through the message and question
// services.
void SpielprotokolleHtmlSpeichern(TProtokollAuswahl auswahl, TProtokollTyp typ, const TDaten& turnier,
                                  TSpielplan& plan, IDokumentFenster& fenster);
