#pragma once
// Automatic backups: before an existing tournament file is overwritten, a copy goes into the backup
// folder under a generated name, recorded in the index "Sicherungen.ini"; the number kept per
// original file is limited. Every function has a form that takes the backup folder explicitly.
#include <cstdint>
#include <string>
#include <vector>

struct TSicherungsEintrag {
  std::string SicherungsDatei;  // full path of the backup file (always inside the backup folder)
  std::string OriginalDatei;    // empty when unknown
  double Zeitpunkt = 0;
};
using TSicherungsEintraege = std::vector<TSicherungsEintrag>;

// The backup folder below the settings folder, with trailing delimiter, and its index file.
std::string SicherungsOrdner();
std::string SicherungsIndexDatei();
std::string SicherungsIndexDatei(const std::string& ordner);

// Part N of a backup name: the trimmed name ("Turnier" when empty) with the nine characters
// " * / : < > ? \ | replaced by "_".
std::string SicherungsName(const std::string& dateinameOhneErweiterung);
// Hash of the expanded path (upper case where the platform ignores case) over its UTF-16 code
// units: h = (h * 131 + c) mod 1000000007.
uint32_t PfadHash(const std::string& pfad);
std::string PfadHashText(const std::string& pfad);  // 8 upper-case hex digits
// "yyyymmdd_hhnnss_zzz" read back; 0 when invalid.
double ZeitstempelLesen(const std::string& text);
// The latest valid time stamp inside a backup file name; 0 when none.
double ZeitAusDateiname(const std::string& datei);

// Backs up an existing file; true when there was nothing to back up or the copy was made. On false,
// fehler holds the reason and no new backup file is left behind.
bool SicherungErstellen(const std::string& datei, int maxAnzahl, std::string& fehler);
bool SicherungErstellen(const std::string& ordner, const std::string& datei, int maxAnzahl, std::string& fehler);
// All backups in the folder, newest first.
TSicherungsEintraege SicherungenAuflisten();
TSicherungsEintraege SicherungenAuflisten(const std::string& ordner);
// Keeps the newest maxAnzahl backups of one original (0 or less: keep all). Deletes only files found
// in the backup folder itself.
void SicherungenBegrenzen(const std::string& originalDatei, int maxAnzahl);
void SicherungenBegrenzen(const std::string& ordner, const std::string& originalDatei, int maxAnzahl);
void AlleSicherungenBegrenzen(int maxAnzahl);
void AlleSicherungenBegrenzen(const std::string& ordner, int maxAnzahl);
