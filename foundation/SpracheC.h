#pragma once
// Language files and text lookup. Every visible text has its German default at the place where it
// is used; a language file "Sprachen/<code>/Ordvane.lng" beside the program can replace any of them.
// German ("de") is built in and needs no file.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Ordered name=value store with names compared without regard to ASCII case. A later value for a
// name replaces the earlier one in place; an empty value removes the entry. Names are found through
// an index, so a file of a million lines reads in linear time.
class TSprachListe {
 public:
  void Clear();
  void WertSetzen(const std::string& name, const std::string& wert);
  // Value of the name, or empty.
  std::string Wert(const std::string& name) const;
  const std::vector<std::pair<std::string, std::string>>& Eintraege() const;
  std::size_t Count() const { return FIndex.size(); }

 private:
  void Verdichten() const;
  // Removed entries stay as empty names until the list is next read as a whole.
  mutable std::vector<std::pair<std::string, std::string>> FEintraege;
  mutable std::unordered_map<std::string, std::size_t> FIndex;  // lower-case name -> position
  mutable std::size_t FEntfernt = 0;
};

// Text of section and key in the active language, or the caller's German default when the active
// file has no entry or only blanks.
std::string SprachText(const std::string& section, const std::string& key, const std::string& vorgabe);

// One (code, language name) pair per installed language; "de" is always offered.
std::vector<std::pair<std::string, std::string>> SprachenAuflisten();
// Makes a language active; true when it is active afterwards. "de" always succeeds.
bool SpracheLaden(const std::string& code);
// Code of the active language.
std::string AktuelleSprache();

// Steps with their own names, open for tests.
std::string SprachCodeNormalisieren(const std::string& code);
// Only codes of the form [a-z0-9_-]{1,16} (after normalising) name a language folder.
bool SprachCodeGueltig(const std::string& normalisierterCode);
std::string SprachdateiPfad(const std::string& code);  // empty for an invalid code
// Parses one language file; throws std::runtime_error when it cannot be read.
bool SprachdateiLesen(const std::string& dateiName, TSprachListe& ziel);
std::string EscapesAufloesen(const std::string& wert);

// Folder that holds the "Sprachen" folder: the program's folder unless a test sets another.
void SprachBasisOrdnerSetzen(const std::string& ordner);
std::string SprachBasisOrdner();
