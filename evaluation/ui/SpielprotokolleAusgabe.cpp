/*
 * Links two menu commands to the document functions that build match sheets and the pre-tournament
 * package. Each entry function wraps the call record in an adapter on its own stack and passes it
 * along with the tournament and the working schedule. The document function can then call back
 * through the adapter for the selected game, the round text, the save step and the display update.
 */
#include "evaluation/ui/SpielprotokolleAusgabe.h"

#include "evaluation/SpielprotokolleHtmlC.h"
#include "evaluation/VorabUnterlagenC.h"
#include "evaluation/ui/HtmlDokumentSpeichern.h"
#include "schedule/SpielplanFormC.h"

namespace {

// The schedule window as the document commands see it.
class TDokumentFensterUi : public IDokumentFenster {
 public:
  explicit TDokumentFensterUi(const TAusgabeAufruf& aufruf) : A(aufruf) {}

  int AusgewaehlterSpielIndex() const override {
    // A null window, or one that does not implement ISpielplanAnsicht, makes the cast yield
    // nullptr, and the answer is then -1.
    const auto* ansicht = dynamic_cast<const ISpielplanAnsicht*>(A.Fenster);
    return ansicht ? ansicht->AusgewaehlterSpielIndex() : -1;
  }
  int32_t LetzteT2SpielId() const override { return A.Zustand->LetzteT2SpielId; }
  std::string RundeText(const TSpielRec& spiel, const TMannschaften& mannschaften) const override {
    return A.Zustand->StartPlatzCache().RundeAnzeigeText(spiel, A.Zustand->Spielplan, mannschaften,
                                                          A.Zustand->Hallen());
  }
  void HtmlDokumentSpeichern(const TDokumentAuftrag& auftrag) override {
    THtmlSpeicherAuftrag a;
    a.Dateiname = auftrag.Dateiname;
    a.DialogTitel = auftrag.DialogTitel;
    a.FehlerText = auftrag.FehlerText;
    a.Aufbau = auftrag.Aufbau;
    // Nachher is captured by copy, so the hook does not depend on auftrag staying alive; the
    // string Danach receives is dropped. An empty Nachher leaves Danach unset.
    if (auftrag.Nachher) a.Danach = [nachher = auftrag.Nachher](const std::string&) { nachher(); };
    ::HtmlDokumentSpeichern(A.Fenster, A.Zustand->Spielplan, A.Zustand->Turnier(), a);
  }
  void SpielplanGeaendertMarkieren() override {
    if (auto* ansicht = dynamic_cast<ISpielplanAnsicht*>(A.Fenster)) ansicht->ZustandZeigen();
  }

 private:
  // Held by reference, so the adapter must not outlive the call record.
  const TAusgabeAufruf& A;
};

}  // namespace

void SpielprotokolleHtmlAusgeben(const TAusgabeAufruf& aufruf) {
  // The adapter dereferences Zustand unchecked, so this test has to come first.
  if (!aufruf.Zustand) return;
  TDokumentFensterUi fenster(aufruf);
  SpielprotokolleHtmlSpeichern(static_cast<TProtokollAuswahl>(aufruf.Auftrag.Wert),
                               static_cast<TProtokollTyp>(aufruf.Auftrag.Typ), aufruf.Zustand->Turnier(),
                               aufruf.Zustand->Spielplan, fenster);
}

void VorabUnterlagenHtmlAusgeben(const TAusgabeAufruf& aufruf) {
  if (!aufruf.Zustand) return;
  TDokumentFensterUi fenster(aufruf);
  VorabUnterlagenHtmlSpeichern(static_cast<TVorabTeil>(aufruf.Auftrag.Wert), static_cast<TProtokollTyp>(aufruf.Auftrag.Typ),
                               aufruf.Zustand->Turnier(), aufruf.Zustand->Spielplan, fenster);
}
