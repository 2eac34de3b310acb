#pragma once
// The questions of the schedule window and the documents whose explanation is too long for a
// message box: which buttons each kind of question offers, which of them Enter and Escape press,
// which beep precedes it and what each button answers; the arithmetic of the dialog's layout; and
// the twelve questions the callers ask, through a service that tests replace with scripted answers.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/DialogLayoutC.h"
#include "foundation/LayoutC.h"

// The kind of question, stored as one byte.
enum TMemoButtonDialogArt : uint8_t {
  mdaFolgerunden = 0,
  mdaPlatzhalter,
  mdaWarnungen,
  mdaSpielplanZuruecksetzen,
  mdaSpielplandatenLeeren,
  mdaSpielplanLoeschen,
  mdaHallenBearbeiten,
  mdaMannschaftenBearbeiten,
  mdaSpielplanNeuErstellen,
  mdaEinstellungenAendern,
  mdaMarkiertesSpielSpeichern,
  mdaMarkierteMannschaftsplaeneSpeichern,
  mdaTestdatenErstellen,
  mdaTestergebnisseEintragen,
  mdaNeueUnterlagen,
};
constexpr int kMemoButtonDialogArten = 15;

// The follow-up-rounds question's answer (a byte: 0, 1, 2).
enum TFolgerundenAntwort : uint8_t { faZuruecksetzen = 0, faBehalten = 1, faAbbrechen = 2 };

// The beep played just before the dialog opens.
enum class TFrageSignal { Frage, Warnung };

struct TFrageKnopf {
  const char* Abschnitt = nullptr;  // language section; nullptr: the button is hidden
  const char* Schluessel = nullptr;
  const char* Vorgabe = nullptr;    // German default caption with its "&" letter
  bool Sichtbar() const { return Abschnitt != nullptr; }
};

struct TMemoButtonDialogArtDaten {
  TFrageKnopf Knoepfe[3];  // left to right
  int Standard = 0;        // button (1..3) pressed by Enter in the text; 0: none, Enter does nothing
  int Escape = 2;          // button pressed by Escape
  TFrageSignal Signal = TFrageSignal::Frage;
};

// A kind outside 0..14 counts as 14.
TMemoButtonDialogArt MemoButtonDialogArtBegrenzen(int art);
const TMemoButtonDialogArtDaten& MemoButtonDialogArtDaten(int art);
// 2, or 3 for the follow-up-rounds question.
int MemoButtonDialogKnopfAnzahl(int art);
// The caption of button 1..3 in the active language; empty for a hidden or unknown button.
std::string MemoButtonDialogKnopfCaption(int art, int knopf);

struct TFrageAntwort {
  uint8_t FolgerundenResult = faAbbrechen;  // the follow-up-rounds question's answer
  bool BoolResult = false;                  // every other kind's answer
  bool operator==(const TFrageAntwort&) const = default;
};

// The answer of one open question: the initial answer (cancel, false) stands until a button is
// pressed, so a dialog closed by its close box answers "do not go on".
class TMemoButtonDialogC {
 public:
  explicit TMemoButtonDialogC(int art) : FArt(MemoButtonDialogArtBegrenzen(art)) {}
  TMemoButtonDialogArt Art() const { return FArt; }
  const TFrageAntwort& Antwort() const { return FAntwort; }
  int StandardKnopf() const { return MemoButtonDialogArtDaten(FArt).Standard; }
  int EscapeKnopf() const { return MemoButtonDialogArtDaten(FArt).Escape; }
  // Presses button 1..3 and sets the answer; true when the dialog then closes with OK, false with
  // Cancel (button 3) or for a button the kind does not show (the answer stays as it was).
  bool KnopfDruecken(int knopf);

 private:
  TMemoButtonDialogArt FArt;
  TFrageAntwort FAntwort;
};

// Client size of the question dialog: max(680, width of 56 "M") by max(390, 20 × the height of a
// plain control), each at most the work area less 80 when the work area is known (width > 0).
TGroesse FrageDialogClientGroesse(const ITextMesser& messer, const TRechteck& arbeitsbereich);
// The smallest form width that holds the buttons: w1 + w2 + 30, or w1 + w2 + w3 + 40.
int FrageDialogMindestBreite(const std::vector<int>& knopfBreiten);
// The memo at (10, 10) above one centred row of buttons 10 apart and 10 above the bottom edge; in a
// client narrower than the row the buttons wrap to further rows (TextDialogAnordnen).
TDialogAnordnung FrageDialogAnordnen(int clientBreite, int clientHoehe, const std::vector<int>& knopfBreiten,
                                     int knopfHoehe);

// The service that asks the questions: the window layer installs the real dialog at program start,
// tests install scripted answers.
class IFrageDialoge {
 public:
  virtual ~IFrageDialoge() = default;
  // Plays the kind's beep, shows the question modally over the active window and returns the
  // answer; the initial answer (cancel, false) when the dialog was closed without a button.
  virtual TFrageAntwort Fragen(TMemoButtonDialogArt art, const std::string& titel, const std::string& text) = 0;
};
// The installed service; before anything is installed every question is written to stderr and
// answered with the initial answer (cancel, false), so nothing is changed without the user.
IFrageDialoge& FrageDialoge();
// Installs a service (nullptr restores the default); the caller keeps ownership.
void FrageDialogeSetzen(IFrageDialoge* dialoge);

// The questions. Each takes the caption and the explanation composed by the caller.
// Follow-up rounds already filled are affected: reset them, keep them or cancel the change.
TFolgerundenAntwort FolgerundenFragen(const std::string& titel, const std::string& text);
// true: fill in the placeholders of follow-up rounds now (Enter).
bool PlatzhalterAusfuellenFragen(const std::string& titel, const std::string& text);
// true: take the match over despite the warnings listed in the text.
bool SpielTrotzdemUebernehmenFragen(const std::string& titel, const std::string& text);
// true: clear all results and scorers.
bool SpielplandatenLeerenFragen(const std::string& titel, const std::string& text);
// true: delete the schedule.
bool SpielplanLoeschenFragen(const std::string& titel, const std::string& text);
// true: open the halls window.
bool HallenBearbeitenFragen(const std::string& titel, const std::string& text);
// true: open the teams window.
bool MannschaftenBearbeitenFragen(const std::string& titel, const std::string& text);
// true: create the schedule again over the existing one.
bool SpielplanNeuErstellenFragen(const std::string& titel, const std::string& text);
// true: change the setting although a schedule exists.
bool EinstellungAendernFragen(const std::string& titel, const std::string& text);
// true: save the match protocol sheets now (Enter).
bool SpielprotokollSpeichernFragen(const std::string& titel, const std::string& text);
// true: save the team schedules now (Enter).
bool MannschaftsplaeneSpeichernFragen(const std::string& titel, const std::string& text);
// true: create the documents now (Enter).
bool UnterlagenErstellenFragen(const std::string& titel, const std::string& text);
