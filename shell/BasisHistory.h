#pragma once
// The list of recently used files: most recent first, with a maximum length, kept in a section of
// the settings file as History1, History2, ... (History1 the most recent).
#include <string>
#include <vector>

class TIniDatei;

class THistoryList {
 public:
  virtual ~THistoryList() = default;

  const std::vector<std::string>& Eintraege() const { return FEintraege; }
  int Count() const { return static_cast<int>(FEintraege.size()); }
  const std::string& operator[](int i) const { return FEintraege[static_cast<std::size_t>(i)]; }
  void Clear() { FEintraege.clear(); }

  int MaxLen() const { return FMaxLen; }
  // Values below 1 are ignored; entries beyond the new maximum are removed from the end.
  void SetMaxLen(int n);

  // Puts the trimmed text on top, removing an equal entry first (with grossS compared in upper case).
  void AddString(const std::string& text, bool grossS);

  // Writes the entries into the section; with clearS the keys following the last entry are removed
  // while they exist. SaveToStream then writes the object back to its file.
  bool SaveToIni(const std::string& iniName, const std::string& section, bool clearS, std::string& fehler);
  bool SaveToStream(TIniDatei& ini, const std::string& section, bool clearS, std::string& fehler);
  // Writes the entries into the object without writing the file.
  void InIniSchreiben(TIniDatei& ini, const std::string& section, bool clearS) const;
  void LoadFromIni(const std::string& iniName, const std::string& section);
  void LoadFromStream(const TIniDatei& ini, const std::string& section);

 private:
  std::vector<std::string> FEintraege;
  int FMaxLen = 5;
};

class THistoryMenuList : public THistoryList {
 public:
  bool ShowFullPath = true;
  bool EscapeAmpersand = false;
  // The text an entry shows: the whole entry, or with ShowFullPath false its file-name part (the
  // whole entry when that part is empty); with EscapeAmpersand every "&" doubled.
  std::string AnzeigeText(int index) const;
  // Caption of the menu item for an entry: "&<index+1> <shown text>"; empty for an invalid index.
  std::string MenuCaption(int index) const;
};
