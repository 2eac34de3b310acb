#include "shell/ZeitC.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "foundation/Utf8.h"

namespace {
using namespace std::chrono;
constexpr double kMsProTag = 86400000.0;
constexpr int kTageBis1970 = 25569;  // day count of 1970-01-01

bool NurZiffern(const std::string& s, std::size_t von, std::size_t anzahl, int& wert) {
  if (von + anzahl > s.size()) return false;
  wert = 0;
  for (std::size_t i = von; i < von + anzahl; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    wert = wert * 10 + (s[i] - '0');
  }
  return true;
}
}  // namespace

TZeitTeile ZeitZerlegen(double zeit) {
  TZeitTeile t;
  if (!std::isfinite(zeit) || std::fabs(zeit) > 3.0e6) return t;
  const long long msGesamt = std::llround(zeit * kMsProTag);
  long long tage = msGesamt / 86400000LL;
  long long ms = msGesamt % 86400000LL;
  if (ms < 0) {  // negative day counts: time of day counts from the start of the day
    ms = -ms;
  }
  const sys_days d{days{tage - kTageBis1970}};
  const year_month_day ymd{d};
  t.Jahr = static_cast<int>(ymd.year());
  t.Monat = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.Tag = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.Stunde = static_cast<int>(ms / 3600000);
  t.Minute = static_cast<int>(ms / 60000 % 60);
  t.Sekunde = static_cast<int>(ms / 1000 % 60);
  t.Milli = static_cast<int>(ms % 1000);
  return t;
}

bool ZeitTeileGueltig(const TZeitTeile& t) {
  if (t.Jahr < 1 || t.Jahr > 9999) return false;
  const year_month_day ymd{year{t.Jahr}, month{static_cast<unsigned>(t.Monat)}, day{static_cast<unsigned>(t.Tag)}};
  if (t.Monat < 1 || t.Monat > 12 || t.Tag < 1 || !ymd.ok()) return false;
  return t.Stunde >= 0 && t.Stunde < 24 && t.Minute >= 0 && t.Minute < 60 && t.Sekunde >= 0 && t.Sekunde < 60 &&
         t.Milli >= 0 && t.Milli < 1000;
}

double ZeitZusammensetzen(const TZeitTeile& t) {
  if (!ZeitTeileGueltig(t)) return 0;
  const sys_days d{year{t.Jahr} / month{static_cast<unsigned>(t.Monat)} / day{static_cast<unsigned>(t.Tag)}};
  const double tage = static_cast<double>(d.time_since_epoch().count()) + kTageBis1970;
  const double ms = ((t.Stunde * 60.0 + t.Minute) * 60.0 + t.Sekunde) * 1000.0 + t.Milli;
  return tage + ms / kMsProTag;
}

std::string ZeitText14(double zeit) {
  if (!(zeit > 0) || !std::isfinite(zeit)) return {};
  const TZeitTeile t = ZeitZerlegen(zeit);
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%04d%02d%02d%02d%02d%02d", t.Jahr, t.Monat, t.Tag, t.Stunde, t.Minute,
                t.Sekunde);
  return puffer;
}

double ZeitText14Lesen(const std::string& text) {
  const std::string s = Trim(text);
  if (s.size() != 14) return 0;
  TZeitTeile t;
  if (!NurZiffern(s, 0, 4, t.Jahr) || !NurZiffern(s, 4, 2, t.Monat) || !NurZiffern(s, 6, 2, t.Tag) ||
      !NurZiffern(s, 8, 2, t.Stunde) || !NurZiffern(s, 10, 2, t.Minute) || !NurZiffern(s, 12, 2, t.Sekunde))
    return 0;
  return ZeitZusammensetzen(t);
}

std::string ZeitstempelText(double zeit) {
  const TZeitTeile t = ZeitZerlegen(zeit);
  char puffer[40];
  std::snprintf(puffer, sizeof puffer, "%04d%02d%02d_%02d%02d%02d_%03d", t.Jahr, t.Monat, t.Tag, t.Stunde,
                t.Minute, t.Sekunde, t.Milli);
  return puffer;
}

std::string ZeitAnzeigeText(double zeit) {
  const TZeitTeile t = ZeitZerlegen(zeit);
  char puffer[40];
  std::snprintf(puffer, sizeof puffer, "%02d.%02d.%04d %02d:%02d:%02d", t.Tag, t.Monat, t.Jahr, t.Stunde,
                t.Minute, t.Sekunde);
  return puffer;
}

double ZeitAnzeigeLesen(const std::string& text) {
  const std::string s = Trim(text);
  TZeitTeile t;
  if (s.size() < 10 || s[2] != '.' || s[5] != '.' || !NurZiffern(s, 0, 2, t.Tag) || !NurZiffern(s, 3, 2, t.Monat) ||
      !NurZiffern(s, 6, 4, t.Jahr))
    return 0;
  if (s.size() > 10) {
    if (s.size() < 16 || s[10] != ' ' || s[13] != ':' || !NurZiffern(s, 11, 2, t.Stunde) ||
        !NurZiffern(s, 14, 2, t.Minute))
      return 0;
    if (s.size() > 16 && (s.size() != 19 || s[16] != ':' || !NurZiffern(s, 17, 2, t.Sekunde))) return 0;
  }
  return ZeitZusammensetzen(t);
}
