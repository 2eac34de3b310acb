#pragma once
// Shared fakes for the seams of the logic: scripted messages and questions, a fixed random source and
// a fixed clock. Each installs itself on construction and restores the default on destruction.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "foundation/Dienste.h"

struct TGezeigteMeldung {
  std::string Text;
  TMeldungArt Art;
  TMeldungKnoepfe Knoepfe;
};

class TFakeMeldungen : public IMeldungen {
 public:
  TFakeMeldungen();
  ~TFakeMeldungen() override;

  // Answers used in order; when none is left, Meldung answers Ok/Nein/Abbrechen by its button set
  // and TextFragen answers Abbrechen.
  std::deque<TModalErgebnis> MeldungAntworten;
  std::deque<TFrageErgebnis> FrageAntworten;

  std::vector<TGezeigteMeldung> Meldungen;
  std::vector<std::string> Fragen;            // texts of TextFragen
  std::vector<std::string> Anzeigen;          // texts of TextAnzeigen
  std::vector<std::string> AnzeigenTitel;

  TModalErgebnis Meldung(const std::string& text, TMeldungArt art, TMeldungKnoepfe knoepfe, int) override;
  void TextAnzeigen(const std::string& titel, const std::string& text, TTextAnzeigeArt) override;
  TFrageErgebnis TextFragen(const std::string& text, TTextFrageKnoepfe, const std::string&) override;
};

class TFesterZufall : public IZufall {
 public:
  // Values used in order (each taken modulo n); when none is left, 0.
  explicit TFesterZufall(std::vector<int> werte = {});
  ~TFesterZufall() override;
  int Zufall(int n) override;
  std::vector<int> Werte;
  std::size_t Pos = 0;
  std::vector<int> Anfragen;  // the n of each call
};

class TFesteUhr : public IUhr {
 public:
  explicit TFesteUhr(double jetzt = 46000.5, int64_t tick = 1000);
  ~TFesteUhr() override;
  double Jetzt() override { return JetztWert; }
  int64_t TickMs() override { return TickWert; }
  double JetztWert;
  int64_t TickWert;
};
