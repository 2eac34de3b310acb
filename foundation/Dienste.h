#pragma once
// The seams through which the logic reaches the user and the outside: messages and questions,
// random numbers and the clock. The window layer installs the real ones at program start; tests
// install fakes. Logic never talks to a window directly.
#include <cstdint>
#include <string>

// Kinds of the message dialog: the title and the beep follow the kind.
enum class TMeldungArt { Warnung = 0, Fehler = 1, Information = 2, Frage = 3 };
// The button sets the message dialog supports.
enum class TMeldungKnoepfe { Ok, JaNein, JaNeinAbbrechen };
// Modal results with the platform's numbers.
enum class TModalErgebnis : int { Keins = 0, Ok = 1, Abbrechen = 2, Ja = 6, Nein = 7 };

// Kinds of the long-text dialog; they only choose the beep. Ordered differently from TMeldungArt
// on purpose, and a distinct type so one is never passed for the other.
enum class TTextAnzeigeArt { Information = 0, Warnung = 1, Fehler = 2 };
enum class TTextFrageKnoepfe { JaNein, JaNeinAbbrechen };
// Answer of the long-text question. Closing the window is Abbrechen; every caller treats
// Abbrechen as "do not go on".
enum class TFrageErgebnis { Ja, Nein, Abbrechen };

class IMeldungen {
 public:
  virtual ~IMeldungen() = default;
  virtual TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe,
                                 int hilfeKontext) = 0;
  virtual void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt art) = 0;
  // An empty title keeps the dialog's default title.
  virtual TFrageErgebnis TextFragen(const std::string& text, TTextFrageKnoepfe knoepfe,
                                    const std::string& titel) = 0;
};

class IZufall {
 public:
  virtual ~IZufall() = default;
  // A number in 0..n-1 (0 when n < 1).
  virtual int Zufall(int n) = 0;
};

class IUhr {
 public:
  virtual ~IUhr() = default;
  // Local date and time as the platform's day count (days since 1899-12-30, fraction = time).
  virtual double Jetzt() = 0;
  // Milliseconds of a steady clock.
  virtual int64_t TickMs() = 0;
};

// The installed services. Before anything is installed: messages go to stderr and every question
// is answered with Nein/Abbrechen, the random source is seeded from the clock, the clock is real.
IMeldungen& Meldungen();
IZufall& Zufallsquelle();
IUhr& Uhr();
// Installs a service (nullptr restores the default); the caller keeps ownership.
void MeldungenSetzen(IMeldungen* m);
void ZufallsquelleSetzen(IZufall* z);
void UhrSetzen(IUhr* u);

// Shortcuts through the installed message service.
TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe = TMeldungKnoepfe::Ok,
                       int hilfeKontext = 0);
void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt art);
TFrageErgebnis TextFragen(const std::string& text, TTextFrageKnoepfe knoepfe, const std::string& titel = "");
