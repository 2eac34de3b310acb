#pragma once
// The main window's settings in "Ordvane.ini": every key with its default and allowed values, read
// at start and written back on exit and after each change. Other parts' sections survive every
// write because the file is read again and only these keys are replaced.
#include <cstdint>
#include <string>

#include "foundation/Schrift.h"
#include "shell/BasisHistory.h"

class TIniDatei;

// Sizes the main window needs to read its stored size: current, minimum and the monitor's work area.
struct TFensterMasse {
  int Breite = 1200, Hoehe = 900;
  int MinBreite = 1120, MinHoehe = 780;
  int BereichBreite = 1920, BereichHoehe = 1080;
};

enum : int { wsNormalZustand = 0, wsMaximiertZustand = 2 };

struct THauptEinstellungen {
  std::string Sprache = "de";
  bool SplashS = true;
  bool EinleitungS = true;
  bool AutoSicherungenS = true;
  int MaxSicherungen = 10;
  int FensterZustand = wsMaximiertZustand;
  int Breite = 1200, Hoehe = 900;
  TSchrift Schrift;                      // "Arial" 12 when nothing is stored
  uint32_t HintergrundFarbe = 0xFFFFFF;  // white
  std::string LetzterDateiPfad;          // with trailing delimiter; empty = not stored
};

// The allowed backup counts; any other value reads as 10.
int SicherungsAnzahlPruefen(int wert);
// A stored window size clamped into [minimum (itself limited to the area), area].
int FensterMassBegrenzen(int wert, int minimum, int bereich);

// Reads every key from the object (missing keys and values that are no numbers give the defaults);
// the stored size is clamped with masse. The recent files go into historie when given.
void EinstellungenLesen(const TIniDatei& ini, const TFensterMasse& masse, THauptEinstellungen& e,
                        THistoryList* historie);
// Writes every key into the object; the recent-files section is erased first and rewritten.
void EinstellungenSchreiben(TIniDatei& ini, const THauptEinstellungen& e, const THistoryList* historie);

// Reads the settings file under the settings lock (a missing file gives every default).
void EinstellungenLaden(const std::string& pfad, const TFensterMasse& masse, THauptEinstellungen& e,
                        THistoryList* historie);
// Reads the file again under the settings lock, replaces these keys and writes it back atomically.
// False with the reason when it could not be written; the old file then stays as it was.
bool EinstellungenSpeichern(const std::string& pfad, const THauptEinstellungen& e, const THistoryList* historie,
                            std::string& fehler);
