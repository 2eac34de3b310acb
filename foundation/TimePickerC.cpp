/*
 * Turns keys, clicks and digits into edits of one text that holds the time, and that text back
 * into a fraction of a day. ZeitSetzen builds the text from a number, the typing methods change it
 * through the selection, and Zeit reads it after CheckEingabe has tidied the marked field. FZeit
 * changes only in ZeitSetzen, so freshly typed digits are not in it yet. Fields start three
 * characters apart, so each must stay two characters wide.
 */
#include "foundation/TimePickerC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/Utf8.h"

namespace {

constexpr int kSekundenProTag = 86400;

// A field of one or two digits; -1 otherwise.
int FeldWert(const std::string& s) {
  if (s.empty() || s.size() > 2) return -1;
  int wert = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    wert = wert * 10 + (c - '0');
  }
  return wert;
}

}  // namespace

TTimePickerLogik::TTimePickerLogik(double zeit, char trenner)
    : FTrenner(static_cast<unsigned char>(trenner) < 128 && trenner > ' ' ? trenner : ':') {
  ZeitSetzen(zeit);
}

std::string TTimePickerLogik::Formatieren(double zeit) const {
  // Rounding to milliseconds first keeps a fraction a hair below a whole second from showing the
  // second before: 45240/86400 gives 45240000 ms, 45240 s and "12:34 ".
  long long ms = std::llround(zeit * 86400000.0);
  long long sekunden = ms / 1000;
  if (sekunden < 0) sekunden = 0;
  if (sekunden >= kSekundenProTag) sekunden = kSekundenProTag - 1;
  char puffer[16];
  const int h = static_cast<int>(sekunden / 3600), m = static_cast<int>(sekunden / 60 % 60),
            s = static_cast<int>(sekunden % 60);
  if (FSekundenAnzeigen)
    std::snprintf(puffer, sizeof puffer, "%02d%c%02d%c%02d ", h, FTrenner, m, FTrenner, s);
  else
    std::snprintf(puffer, sizeof puffer, "%02d%c%02d ", h, FTrenner, m);
  return puffer;
}

void TTimePickerLogik::Auswaehlen(int start, int laenge) {
  const int n = static_cast<int>(FText.size());
  FSelStart = std::clamp(start, 0, n);
  FSelLaenge = std::clamp(laenge, 0, n - FSelStart);
}

void TTimePickerLogik::AuswahlErsetzen(const std::string& s) {
  FText.replace(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLaenge), s);
  FSelLaenge = 0;
}

void TTimePickerLogik::Markiere(bool merkeS) {
  Auswaehlen((FMarkiereNr - 1) * 3, 2);
  if (merkeS) Gemerkt = FText.substr(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLaenge));
}

void TTimePickerLogik::CheckEingabe() {
  // While digits are typed there is only a caret, so the field is selected first; false leaves
  // Gemerkt as the value to fall back on. "75" minutes become "59", "1_" becomes "01" and "__"
  // becomes Gemerkt.
  if (FSelLaenge == 0) Markiere(false);
  std::string s;
  for (char c : FText.substr(static_cast<std::size_t>(FSelStart), static_cast<std::size_t>(FSelLaenge)))
    if (c != '_' && c != ' ') s += c;
  int32_t wert = 0;
  if (StrToIntVersuch(s, wert)) {
    if (FMarkiereNr == 1 && wert > 23) s = "23";
    if (FMarkiereNr != 1 && wert > 59) s = "59";
  } else {
    s = Gemerkt;
  }
  if (Utf8Laenge(s) == 1) s = "0" + s;
  const int start = FSelStart;
  AuswahlErsetzen(s);
  Auswaehlen(start, static_cast<int>(s.size()));
}

// Also tidies and selects the marked field, so asking for the time in the middle of typing makes
// the next digit start the field afresh.
double TTimePickerLogik::Zeit() {
  CheckEingabe();
  std::string s;
  for (char c : FText)
    if (c != '_' && c != ' ') s += c;
  std::vector<std::string> teile{""};
  for (char c : s) {
    if (c == FTrenner)
      teile.emplace_back();
    else
      teile.back() += c;
  }
  if (teile.size() < 2 || teile.size() > 3) return MinZeit;
  const int h = FeldWert(teile[0]), m = FeldWert(teile[1]), sek = teile.size() == 3 ? FeldWert(teile[2]) : 0;
  if (h < 0 || h > 23 || m < 0 || m > 59 || sek < 0 || sek > 59) return MinZeit;
  return (h * 3600 + m * 60 + sek) / static_cast<double>(kSekundenProTag);
}

void TTimePickerLogik::ZeitSetzen(double wert) {
  // Only the fraction counts: 45000.5 gives 0.5, noon. A negative fraction such as -0.25 is raised
  // to MinZeit.
  double teil = std::isfinite(wert) ? wert - std::trunc(wert) : MinZeit;
  if (teil < MinZeit) teil = MinZeit;
  if (teil > MaxZeit) teil = MaxZeit;
  FZeit = teil;
  FText = Formatieren(teil);
  Markiere(true);
}

void TTimePickerLogik::MarkiereNrSetzen(int nr) {
  nr = std::clamp(nr, 1, LetztesFeld());
  if (nr == FMarkiereNr) return;
  // Must run before the number changes: CheckEingabe needs the old field's position and limit, and
  // Gemerkt still holds the old field's text.
  CheckEingabe();
  FMarkiereNr = nr;
  Markiere(true);
}

void TTimePickerLogik::SekundenAnzeigenSetzen(bool an) {
  if (an == FSekundenAnzeigen) return;
  const double zeit = Zeit();
  FSekundenAnzeigen = an;
  // Field 3 is gone from the new text, so the mark moves before ZeitSetzen selects by it. FZeit
  // keeps the hidden seconds, but the next Zeit reads them as 0.
  if (!an && FMarkiereNr == 3) FMarkiereNr = 2;
  ZeitSetzen(zeit);
}

bool TTimePickerLogik::Schritt(int schritt) {
  if (NurLesenS) return true;
  CheckEingabe();
  const long long sekunden = std::llround(Zeit() * kSekundenProTag);
  int teile[3] = {static_cast<int>(sekunden / 3600), static_cast<int>(sekunden / 60 % 60),
                  static_cast<int>(sekunden % 60)};
  int& teil = teile[FMarkiereNr - 1];
  const int maximum = FMarkiereNr == 1 ? 23 : 59;
  teil += schritt;
  // A field wraps without carrying into its neighbour: minute 58 plus 6 becomes 0, not 4, and the
  // hour stays. Minute 3 minus 6 becomes 59.
  if (teil < 0) teil = maximum;
  if (teil > maximum) teil = 0;
  ZeitSetzen((teile[0] * 3600 + teile[1] * 60 + teile[2]) / static_cast<double>(kSekundenProTag));
  return false;
}

bool TTimePickerLogik::Taste(TZeitTaste taste) {
  switch (taste) {
    case TZeitTaste::ztLinks: MarkiereNrSetzen(FMarkiereNr - 1); return false;
    case TZeitTaste::ztRechts: MarkiereNrSetzen(FMarkiereNr + 1); return false;
    case TZeitTaste::ztPos1: MarkiereNrSetzen(1); return false;
    case TZeitTaste::ztEnde: MarkiereNrSetzen(LetztesFeld()); return false;
    case TZeitTaste::ztBildAuf: return Schritt(6);
    case TZeitTaste::ztBildAb: return Schritt(-6);
    case TZeitTaste::ztEntf: return NurLesenS;
    case TZeitTaste::ztHoch: return Schritt(1);
    case TZeitTaste::ztRunter: return Schritt(-1);
  }
  return false;
}

bool TTimePickerLogik::Zeichen(char32_t zeichen) {
  if (NurLesenS) return true;
  const int feldStart = (FMarkiereNr - 1) * 3;
  if (zeichen == 8) {
    FText.replace(static_cast<std::size_t>(feldStart), 2, "__");
    Auswaehlen(feldStart, 2);
    return false;
  }
  if (zeichen < U'0' || zeichen > U'9') return false;
  const char ziffer = static_cast<char>(zeichen);
  // The first digit replaces the whole field and the second fills the gap: 7 then 5 on "12:34 "
  // gives "7_:34 ", then "75:34 ", and moving on cuts the hour to 23.
  if (FSelLaenge > 0) {
    const int start = FSelStart;
    AuswahlErsetzen(std::string{ziffer, '_'});
    Auswaehlen(start + 1, 0);
    return false;
  }
  int pos = FSelStart;
  const int n = static_cast<int>(FText.size());
  bool genommenS = false;
  if (pos < n && FText[static_cast<std::size_t>(pos)] == '_') {
    FText[static_cast<std::size_t>(pos)] = ziffer;
    Auswaehlen(++pos, 0);
    genommenS = true;
  }
  if (pos < n && FText[static_cast<std::size_t>(pos)] == '_') return false;
  // The field is full: on to the next one; in the last field a digit with no place left beeps.
  if (!genommenS && FMarkiereNr == LetztesFeld()) return true;
  // In the last field this changes nothing, so "75" minutes stay in view until CheckEingabe runs,
  // for example when the focus leaves.
  MarkiereNrSetzen(FMarkiereNr + 1);
  return false;
}

void TTimePickerLogik::Klick(int position) {
  const int nr = position < 3 ? 1 : position < 6 ? 2 : LetztesFeld();
  // Clicking the marked field selects it again without remembering its text, which may be half
  // typed.
  if (nr == FMarkiereNr)
    Markiere(false);
  else
    MarkiereNrSetzen(nr);
}
