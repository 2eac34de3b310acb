/*
 * Keeps recent entries in a vector whose front is the newest and moves them to and from numbered
 * keys of an ini section. AddString is the one way in, also when loading, so stored entries are
 * trimmed, freed of duplicates and capped like new ones. The methods taking a file name hold the
 * settings lock; those taking an ini object leave locking to the caller.
 */
#include "shell/BasisHistory.h"

#include <mutex>

#include "foundation/IniDatei.h"
#include "foundation/NamenVergleich.h"
#include "foundation/TextFormat.h"
#include "foundation/Utf8.h"
#include "shell/Pfade.h"

void THistoryList::SetMaxLen(int n) {
  if (n < 1) return;
  FMaxLen = n;
  if (static_cast<int>(FEintraege.size()) > n) FEintraege.resize(static_cast<std::size_t>(n));
}

void THistoryList::AddString(const std::string& text, bool grossS) {
  const std::string s = Trim(text);
  if (s.empty()) return;
  // Upper case serves the comparison only. With grossS, adding "a.txt" removes "A.TXT" and stores
  // "a.txt" in the new spelling.
  const std::string schluessel = grossS ? Grossschreibung(s) : s;
  for (auto it = FEintraege.begin(); it != FEintraege.end(); ++it) {
    if ((grossS ? Grossschreibung(*it) : *it) == schluessel) {
      FEintraege.erase(it);
      break;
    }
  }
  FEintraege.insert(FEintraege.begin(), s);
  while (static_cast<int>(FEintraege.size()) > FMaxLen) FEintraege.pop_back();
}

void THistoryList::InIniSchreiben(TIniDatei& ini, const std::string& section, bool clearS) const {
  for (std::size_t i = 0; i < FEintraege.size(); ++i)
    ini.WriteString(section, "History" + std::to_string(i + 1), FEintraege[i]);
  if (clearS) {
    // With 3 entries and old keys up to History5, this deletes 4 and 5 and stops at 6.
    for (std::size_t n = FEintraege.size() + 1;; ++n) {
      const std::string key = "History" + std::to_string(n);
      if (!ini.ValueExists(section, key)) break;
      ini.DeleteKey(section, key);
    }
  }
}

bool THistoryList::SaveToStream(TIniDatei& ini, const std::string& section, bool clearS, std::string& fehler) {
  InIniSchreiben(ini, section, clearS);
  return ini.UpdateFile(fehler);
}

bool THistoryList::SaveToIni(const std::string& iniName, const std::string& section, bool clearS,
                             std::string& fehler) {
  // Held from reading the file to writing it, so no other holder of the lock can change it in
  // between.
  std::lock_guard<std::recursive_mutex> sperre(EinstellungenSperre());
  TIniDatei ini(iniName);
  return SaveToStream(ini, section, clearS, fehler);
}

void THistoryList::LoadFromStream(const TIniDatei& ini, const std::string& section) {
  FEintraege.clear();
  // Runs from the oldest to the newest because AddString puts each on top, which leaves History1
  // in front. Empty keys are skipped, closing gaps.
  for (int i = FMaxLen; i >= 1; --i) {
    const std::string wert = ini.ReadString(section, "History" + std::to_string(i), "");
    if (!wert.empty()) AddString(wert, false);
  }
}

void THistoryList::LoadFromIni(const std::string& iniName, const std::string& section) {
  std::lock_guard<std::recursive_mutex> sperre(EinstellungenSperre());
  LoadFromStream(TIniDatei(iniName), section);
}

std::string THistoryMenuList::AnzeigeText(int index) const {
  if (index < 0 || index >= Count()) return {};
  std::string s = (*this)[index];
  if (!ShowFullPath) {
    const std::string name = DateinamenTeil(s);
    if (!name.empty()) s = name;
  }
  // A single "&" in a menu caption would mark a shortcut letter instead of being shown.
  if (EscapeAmpersand) s = Ersetzen(s, "&", "&&");
  return s;
}

std::string THistoryMenuList::MenuCaption(int index) const {
  if (index < 0 || index >= Count()) return {};
  return FormatText("&%d %s", "&%d %s", {index + 1, AnzeigeText(index)});
}
