#pragma once
// Rules of the tournament information dialog: when its OK may be pressed, where Enter leads while
// it may not, and the logo the dialog keeps until the caller takes it over.
#include <functional>
#include <string>

#include "model/DatenC.h"

// Where Enter in one of the three edits goes.
enum class TNeuEnterZiel { Ok, Name, Zeitraum };

class TNeuC {
 public:
  std::string TurnierLogoDateiname;
  std::string TurnierLogoFormat;
  TBytes TurnierLogoDaten;

  // With bytes: takes name, format and a copy of the bytes; without: ClearTurnierLogo.
  void SetTurnierLogo(const std::string& dateiname, const std::string& format, const TBytes& daten);
  void ClearTurnierLogo();
  // The remove button may act: bytes present and a format word that is not blank.
  bool LogoEntfernbar() const;

  // OK is possible exactly when the trimmed name and the trimmed period are not empty.
  static bool OkErlaubt(const std::string& name, const std::string& zeitraum);
  static TNeuEnterZiel EnterZiel(const std::string& name, const std::string& zeitraum);

  // Checks whether bytes of a format word decode into a picture (the window layer decodes).
  using TDekodierPruefung = std::function<bool(const std::string& format, const TBytes& daten)>;
  // Reads a picked picture file and takes it as the logo. Returns the message to show as an error
  // when it cannot be taken; the logo is then unchanged. A file that does not decode is refused
  // with the read error, so that only a logo that can be shown enters the tournament.
  std::string LogoLaden(const std::string& pfad, const TDekodierPruefung& dekodierbar);
};

// Texts of the dialog (section "TournamentInfo").
std::string NeuText(const std::string& key, const std::string& vorgabe);
