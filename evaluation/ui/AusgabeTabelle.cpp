// The table of the schedule window's outputs: one function per kind, nullptr while the output is
// not built. Each writer connects itself on its own line.
#include <array>

#include "evaluation/ui/AusgabeBefehle.h"
#include "evaluation/ui/DokumentAusgabe.h"
#include "evaluation/ui/SpielprotokolleAusgabe.h"
#include "evaluation/ui/TorschuetzenAusgabe.h"

TAusgabeHandler AusgabeHandler(TAusgabeArt art) {
  static const std::array<TAusgabeHandler, static_cast<std::size_t>(TAusgabeArt::Anzahl)> tabelle = [] {
    std::array<TAusgabeHandler, static_cast<std::size_t>(TAusgabeArt::Anzahl)> t{};
    auto setzen = [&t](TAusgabeArt a, TAusgabeHandler h) { t[static_cast<std::size_t>(a)] = h; };
    // Schedule tab: clipboard texts.
    setzen(TAusgabeArt::SpielplanAushang, &TextAusgabeKopieren);
    //
    setzen(TAusgabeArt::Tischuebersicht, &TextAusgabeKopieren);
    //
    setzen(TAusgabeArt::SpielprotokolleJeHalle, &TextAusgabeKopieren);
    // Schedule tab: documents.
    setzen(TAusgabeArt::SpielprotokolleHtml, &SpielprotokolleHtmlAusgeben);
    //
    setzen(TAusgabeArt::MannschaftsplaeneHtml, &MannschaftsplaeneHtmlSpeichern);
    //
    setzen(TAusgabeArt::VorabUnterlagenHtml, &VorabUnterlagenHtmlAusgeben);
    // Standings tab.
    setzen(TAusgabeArt::RanglisteKopieren, nullptr);
    //
    setzen(TAusgabeArt::RanglisteHtml, &RanglisteHtmlSpeichern);
    // Scorer tab.
    setzen(TAusgabeArt::TorschuetzenKopieren, &TorschuetzenlisteKopieren);
    //
    setzen(TAusgabeArt::TorschuetzenHtml, &TorschuetzenlisteHtmlSpeichern);
    return t;
  }();
  const auto i = static_cast<std::size_t>(art);
  return i < tabelle.size() ? tabelle[i] : nullptr;
}
