#pragma once
// Rules of the halls window and the hall dialog: the working copy of the halls, the texts of its
// rows and dialogs, the limit of four halls, fresh ids, and the name check of the hall dialog.
#include <string>
#include <vector>

#include "model/DatenC.h"


std::string HallenText(const std::string& key, const std::string& vorgabe);
std::string HalleVerwendetText(THalleVerwendet v);
std::string HalleFinaleText(THalleFinale f);

class THallenC {
 public:
  // The working copy; its order is the list's order, a hall's number its position from 1.
  THallen Hallen;

  // Where new ids are checked against: a new hall never gets an id that the tournament holds or
  // that its matches, or those of a schedule being edited apart from it, name (a removed hall's
  // matches must never pass to a new hall). Without a call: TurnierDaten and no working schedule.
  void IdQuelleSetzen(const TDaten* turnier, const TSpielplan* arbeitsplan);

  // Cells of row i: number, name, use, finals role.
  std::vector<std::string> Zeile(int i) const;
  static std::vector<std::string> SpaltenTitel();

  // The refusal when no further hall may be added, else empty.
  std::string HinzufuegenVerweigert() const;
  // The proposal for a new hall: fresh id, its number as name, men, no finals.
  THalleRec NeueHalle() const;
  std::string TitelHinzufuegen() const;
  std::string TitelBearbeiten(int i) const;
  std::string EntfernenFrage(int i) const;

  // Appends the hall; returns its row.
  int Hinzufuegen(const THalleRec& halle);
  void Ersetzen(int i, const THalleRec& halle);
  // Removes hall i; returns the row to make current, -1 when none is left.
  int Entfernen(int i);

 private:
  const TDaten* FTurnier = nullptr;
  const TSpielplan* FArbeitsplan = nullptr;
};

class THalleErstellenC {
 public:
  THalleRec Halle{};
  THallen HallenRef;

  static bool OkErlaubt(const std::string& name);
  // The hall with the trimmed name and the chosen use and finals role; the id passes through.
  THalleRec GetDaten(const std::string& name, int verwendet, int finale) const;
  // The refusal of a name another hall already has (letter case ignored), else empty.
  std::string SchliessenVerweigert(const std::string& name) const;
};
