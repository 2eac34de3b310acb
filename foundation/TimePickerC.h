#pragma once
// The field logic of the time picker: a time of day shown as "hh:nn " or "hh:nn:ss " in which one
// field (hours, minutes, seconds) is always selected; digits overwrite it, arrows move between the
// fields, Up/Down and Page Up/Down step it. The window (foundation/ui/BasisTimePicker.h) only passes
// keys, clicks and focus changes in and shows Text and the selection.
#include <string>

// Keys the picker handles on key-down.
enum class TZeitTaste { ztLinks, ztRechts, ztPos1, ztEnde, ztBildAuf, ztBildAb, ztEntf, ztHoch, ztRunter };

class TTimePickerLogik {
 public:
  // Field 1, seconds off, 00:00:00..23:59:59, the given time of day.
  explicit TTimePickerLogik(double zeit = 0.0, char trenner = ':');

  // The text with its trailing blank; "_" is an empty digit.
  const std::string& Text() const { return FText; }
  // Selection in characters; SelLaenge 0 means only the caret at SelStart.
  int SelStart() const { return FSelStart; }
  int SelLaenge() const { return FSelLaenge; }

  // Reads the time (after checking the marked field): the text without "_" and blanks as a time of
  // day; MinZeit when it does not read as one. Not limited to MinZeit..MaxZeit.
  double Zeit();
  // Stores the time-of-day part, limited to MinZeit..MaxZeit, shows it, marks the field again.
  void ZeitSetzen(double wert);
  // Writes the last time set again (after the control was moved or resized).
  void ZeitErneuern() { ZeitSetzen(FZeit); }

  int MarkiereNr() const { return FMarkiereNr; }
  // Limited to the shown fields; a change checks the old field first. The same value does nothing.
  void MarkiereNrSetzen(int nr);
  bool SekundenAnzeigen() const { return FSekundenAnzeigen; }
  void SekundenAnzeigenSetzen(bool an);

  double MinZeit = 0.0;
  double MaxZeit = 86399.0 / 86400.0;
  bool NurLesenS = false;

  // Selects the marked field; with merkeS remembers its text for restoring an emptied field.
  void Markiere(bool merkeS);
  // Limits the marked field to 23 or 59, restores an emptied one, gives a single digit its "0".
  void CheckEingabe();

  // The input; each returns true when the platform should beep.
  bool Taste(TZeitTaste taste);
  // A typed character (code point; 8 = Backspace). Every character is consumed.
  bool Zeichen(char32_t zeichen);
  // The up-down's buttons: +1 or -1.
  bool Schritt(int schritt);
  // After a mouse click with the caret at position.
  void Klick(int position);
  void FokusBetreten() { MarkiereNrSetzen(1); }
  void FokusVerlassen() { CheckEingabe(); }

  // The text of a time of day as the picker shows it.
  std::string Formatieren(double zeit) const;

 private:
  int LetztesFeld() const { return FSekundenAnzeigen ? 3 : 2; }
  void Auswaehlen(int start, int laenge);
  void AuswahlErsetzen(const std::string& s);

  double FZeit = 0.0;
  int FMarkiereNr = 1;
  bool FSekundenAnzeigen = false;
  std::string Gemerkt;
  char FTrenner;
  std::string FText;
  int FSelStart = 0;
  int FSelLaenge = 0;
};
