#pragma once
// Column widths of report lists, kept per named profile in the settings file: section
// "ListViewWidths.<profile>" with "ClientWidth" and one key per column, "Tag<n>" (columns keyed
// by their tag) or "Col<i>" (keyed by position). A column of width 0 is hidden: it is neither
// saved nor restored, so its key keeps what was saved before.
#include <string>
#include <vector>

#include "foundation/IniDatei.h"

struct TSpaltenBreite {
  int Breite = 0;
  int Tag = 0;
};

// The smallest width a column may have: width of "MM" plus a blank in the list's font, plus 20;
// at least 40.
int MindestSpaltenbreiteAus(int textBreiteMM);
// Widens every visible column narrower than mindest; hidden columns stay hidden.
void MindestbreitenAnwenden(std::vector<TSpaltenBreite>& spalten, int mindest);

// Restores the profile's widths into spalten, scaled from the stored client width to the present
// one (halves round to even), each at most 4 × the client width and at least mindest; columns
// without a stored width keep theirs. Minimum widths are applied first.
void ListViewBreitenLesen(const TIniDatei& ini, const std::string& profil, bool tagVerwendenS,
                          std::vector<TSpaltenBreite>& spalten, int clientBreite, int mindest);
// Writes the profile: the client width when it is above 0 and every visible column (at least mindest).
void ListViewBreitenSchreiben(TIniDatei& ini, const std::string& profil, bool tagVerwendenS,
                              const std::vector<TSpaltenBreite>& spalten, int clientBreite, int mindest);

// The twelve profiles the reset erases, in their order.
const std::vector<std::string>& ListViewBreitenProfile();
// Erases the sections of all twelve profiles; other sections stay as they are.
void ListViewBreitenProfileLoeschen(TIniDatei& ini);

// The profile in force: the alternative one while its column exists and is hidden.
std::string ListViewProfilInKraft(const std::string& profil, const std::string& alternativProfil,
                                  int alternativSpalte, const std::vector<TSpaltenBreite>& spalten);

// Reads the settings file for a change that is written back. False when the file exists but could
// not be read (or is too large to be ours): writing the empty reading back would wipe the user's
// settings, so the caller must not write.
bool EinstellungenZumAendernLesen(const std::string& pfad, TIniDatei& ini);

// The settings file the widths live in: "Ordvane.ini" in the program's settings folder (the
// application-data folder + "Ordvane", or the documents folder + "Ordvane" without one). The
// program start may set it to the settings file it uses; an empty path restores the default.
std::string ListViewBreitenDatei();
void ListViewBreitenDateiSetzen(const std::string& pfad);
