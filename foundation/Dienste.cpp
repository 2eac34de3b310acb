/*
 * Hands out the message, random and clock services, each through a plain pointer that is either an
 * installed object or null, where null selects a built-in default. The pointer is read anew on
 * each call, so the free functions for messages reach whichever service is installed at that
 * moment. Nothing here owns or locks an installed object: it must stay alive until another one or
 * nullptr replaces it.
 */
#include "foundation/Dienste.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <random>

namespace {

class TStilleMeldungen : public IMeldungen {
 public:
  TModalErgebnis Meldung(const std::string& text, TMeldungArt, TMeldungKnoepfe knoepfe, int) override {
    std::cerr << text << '\n';
    // A set with Nein but no cancel button answers Nein; JaNeinAbbrechen falls through to
    // Abbrechen, so an unattended run never agrees to a question.
    return knoepfe == TMeldungKnoepfe::Ok ? TModalErgebnis::Ok
           : knoepfe == TMeldungKnoepfe::JaNein ? TModalErgebnis::Nein
                                                 : TModalErgebnis::Abbrechen;
  }
  void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt) override {
    std::cerr << titel << '\n' << text << '\n';
  }
  TFrageErgebnis TextFragen(const std::string& text, TTextFrageKnoepfe, const std::string&) override {
    std::cerr << text << '\n';
    return TFrageErgebnis::Abbrechen;
  }
};

class TSystemZufall : public IZufall {
 public:
  TSystemZufall() : FGen(static_cast<std::mt19937::result_type>(std::random_device{}())) {}
  int Zufall(int n) override {
    // The distribution requires its lower bound not to exceed its upper one; n = 0 would ask for
    // 0..-1.
    if (n < 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(FGen);
  }

 private:
  std::mt19937 FGen;
};

class TSystemUhr : public IUhr {
 public:
  double Jetzt() override {
    const auto jetzt = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
    std::tm lokal{};
#ifdef _WIN32
    localtime_s(&lokal, &t);
#else
    localtime_r(&t, &lokal);
#endif
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt.time_since_epoch()).count() % 1000;
    // days from 1899-12-30 to the local calendar date
    using namespace std::chrono;
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const sys_days datum{year{lokal.tm_year + 1900} / month{static_cast<unsigned>(lokal.tm_mon + 1)} /
                         day{static_cast<unsigned>(lokal.tm_mday)}};
    // 25569 is the day number of 1970-01-01 in this count. Local 1970-01-02 06:00 gives 1 + 25569
    // + 0.25 = 25570.25.
    const double tage = static_cast<double>(datum.time_since_epoch().count()) + 25569.0;
    const double zeit = (lokal.tm_hour * 3600.0 + lokal.tm_min * 60.0 + lokal.tm_sec + ms / 1000.0) / 86400.0;
    return tage + zeit;
  }
  // Useful only for differences: the starting point is unspecified, but setting the system time
  // does not disturb it.
  int64_t TickMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

TStilleMeldungen gStilleMeldungen;
IMeldungen* gMeldungen = nullptr;
IZufall* gZufall = nullptr;
IUhr* gUhr = nullptr;

}  // namespace

IMeldungen& Meldungen() { return gMeldungen ? *gMeldungen : gStilleMeldungen; }
IZufall& Zufallsquelle() {
  // Built and seeded on the first call, even when another source is installed.
  static TSystemZufall standard;
  return gZufall ? *gZufall : standard;
}
IUhr& Uhr() {
  static TSystemUhr standard;
  return gUhr ? *gUhr : standard;
}
void MeldungenSetzen(IMeldungen* m) { gMeldungen = m; }
void ZufallsquelleSetzen(IZufall* z) { gZufall = z; }
void UhrSetzen(IUhr* u) { gUhr = u; }

TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe, int hilfeKontext) {
  return Meldungen().Meldung(text, art, knoepfe, hilfeKontext);
}
void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt art) {
  Meldungen().TextAnzeigen(titel, text, art);
}
TFrageErgebnis TextFragen(const std::string& text, TTextFrageKnoepfe knoepfe, const std::string& titel) {
  return Meldungen().TextFragen(text, knoepfe, titel);
}
