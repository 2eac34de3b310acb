/*
 * Keeps a logo as name, format and bytes that are set and cleared together, and judges from the
 * trimmed name and period whether OK may act or where Enter leads. A picked file is first read
 * into local variables and reaches the fields only after reading and decoding have succeeded.
 */
#include "setup/NeuC.h"

#include <exception>

#include "foundation/SpracheC.h"
#include "foundation/Utf8.h"
#include "model/TurnierLogoC.h"

std::string NeuText(const std::string& key, const std::string& vorgabe) {
  return SprachText("TournamentInfo", key, vorgabe);
}

void TNeuC::SetTurnierLogo(const std::string& dateiname, const std::string& format, const TBytes& daten) {
  if (daten.empty()) {
    ClearTurnierLogo();
    return;
  }
  TurnierLogoDateiname = dateiname;
  TurnierLogoFormat = format;
  TurnierLogoDaten = daten;
}

void TNeuC::ClearTurnierLogo() {
  TurnierLogoDateiname.clear();
  TurnierLogoFormat.clear();
  TurnierLogoDaten.clear();
}

bool TNeuC::LogoEntfernbar() const { return !TurnierLogoDaten.empty() && !Trim(TurnierLogoFormat).empty(); }

bool TNeuC::OkErlaubt(const std::string& name, const std::string& zeitraum) {
  return !Trim(name).empty() && !Trim(zeitraum).empty();
}

TNeuEnterZiel TNeuC::EnterZiel(const std::string& name, const std::string& zeitraum) {
  // The name is tested first: with both texts blank, Enter leads to the name.
  if (Trim(name).empty()) return TNeuEnterZiel::Name;
  if (Trim(zeitraum).empty()) return TNeuEnterZiel::Zeitraum;
  return TNeuEnterZiel::Ok;
}

std::string TNeuC::LogoLaden(const std::string& pfad, const TDekodierPruefung& dekodierbar) {
  std::string name, format;
  TBytes daten;
  try {
    TurnierLogoLaden(pfad, name, format, daten);
  } catch (const std::exception& e) {
    return e.what();
  }
  // An empty dekodierbar skips this check, and the file is taken as read.
  if (dekodierbar && !dekodierbar(format, daten)) return NeuText("ReadError", "Das Turnierlogo konnte nicht gelesen werden.");
  SetTurnierLogo(name, format, daten);
  return {};
}
