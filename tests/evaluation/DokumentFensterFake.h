#pragma once
// The schedule window as the document commands see it, for tests: a scripted hall-list selection,
// a save step that writes into a temporary folder (or is cancelled, or fails) the way the window's
// save steps do, and a record of what was asked and done.
#include <optional>
#include <string>
#include <vector>

#include "evaluation/SpielprotokolleHtmlC.h"
#include "tests/fakes/TempOrdner.h"

class TDokumentFensterFake : public IDokumentFenster {
 public:
  enum class TVerhalten { Schreiben, Abbrechen, Fehler };

  int Ausgewaehlt = -1;
  int32_t LetzteId = -1;
  TVerhalten Verhalten = TVerhalten::Schreiben;
  THtmlAusgabe Ausgabe;

  std::vector<TDokumentAuftrag> Auftraege;
  std::string Geschrieben;          // path of the last written file
  std::vector<std::string> Fehler;  // error messages of failed writes
  int NachherAufrufe = 0;
  int GeaendertAufrufe = 0;
  TTempOrdner Ordner;

  int AusgewaehlterSpielIndex() const override { return Ausgewaehlt; }
  int32_t LetzteT2SpielId() const override { return LetzteId; }
  void SpielplanGeaendertMarkieren() override { ++GeaendertAufrufe; }

  void HtmlDokumentSpeichern(const TDokumentAuftrag& auftrag) override {
    Auftraege.push_back(auftrag);
    if (Verhalten == TVerhalten::Abbrechen) return;
    // A folder that does not exist makes the write fail as a full disk would.
    const std::string ziel = Verhalten == TVerhalten::Fehler ? Ordner.Datei("fehlt/" + auftrag.Dateiname)
                                                              : Ordner.Datei(auftrag.Dateiname);
    try {
      Geschrieben = HtmlDokumentAusgeben(ziel, [&] { return auftrag.Aufbau(Ausgabe); });
    } catch (const std::exception& e) {
      Fehler.push_back(HtmlSpeicherFehlerText(auftrag.FehlerText, e.what()));
      return;
    }
    if (auftrag.Nachher) {
      ++NachherAufrufe;
      auftrag.Nachher();
    }
  }
};
