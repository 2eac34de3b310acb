#pragma once
// The tournament file commands of the main window: new, open, save, save as, close and restoring a
// backup, with the unsaved-changes question, the team-limit check, the automatic backup and the
// error messages. The window gives the file dialog, the splash and its own refresh through a small
// interface; messages and questions go through the installed message service.
#include <string>

#include "shell/BasisHistory.h"

class TDaten;

class IDateiBefehleFenster {
 public:
  virtual ~IDateiBefehleFenster() = default;
  virtual bool SplashSichtbar() const = 0;
  virtual void SplashSchliessen() = 0;
  // The save dialog starting in ordner with the proposed name; false when cancelled.
  virtual bool SpeichernDialog(const std::string& ordner, const std::string& vorschlag, std::string& datei) = 0;
  // The caption follows the file name (after every change of FFilename).
  virtual void TitelAktualisieren() = 0;
  // The header edits and summaries follow the tournament (SetKopfdaten and UpdateAlles).
  virtual void TurnierAnzeigen() = 0;
  virtual void HistorieAnzeigen() = 0;
  // Writes the settings file; a failure never fails the command that asked for it.
  virtual void EinstellungenSpeichern() = 0;
  // Called after a successful save, before the state is refreshed (the window moves the focus off
  // the save button, which becomes disabled).
  virtual void NachDemSpeichern() {}
};

class TDateiBefehle {
 public:
  TDateiBefehle(TDaten& turnier, IDateiBefehleFenster& fenster);

  std::string FFilename;                         // empty, a file, or a folder ending in a delimiter
  std::string FWiederherstellungsOriginalDatei;  // original path of a restored backup
  std::string LetzterDateiPfad;                  // folder proposed by the file dialogs
  std::string DatenPath;                         // fallback folder
  bool FAutoSicherungen = true;
  int FMaxSicherungen = 10;
  std::string SicherungsOrdnerPfad;              // empty = the standard backup folder
  THistoryMenuList FDateiHistory;

  // The file-name part of FFilename is not empty.
  bool HatDateiname() const;
  // The name shown in the caption: the file name, or "KeinName".
  std::string AngezeigterName() const;
  void DateinameSetzen(const std::string& dateiname);
  void HistorieHinzufuegen(const std::string& dateiname);
  // The folder the open dialog starts in.
  std::string OeffnenOrdner() const;

  bool AenderungenSpeichernFragen(bool splashS);
  bool DateiOeffnen(const std::string& dateiname);
  bool SicherungLaden(const std::string& sicherungsDatei, const std::string& originalDatei);
  bool Speichern(bool fragenS);
  bool DateiSpeichernMitSicherung(const std::string& dateiname);
  bool SchliessenOk();

 private:
  void OeffnenFehler(const std::string& pfad, const std::string& grund);
  TDaten& FTurnier;
  IDateiBefehleFenster& FFenster;
};
