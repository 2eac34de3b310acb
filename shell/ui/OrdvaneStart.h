#pragma once
// The program start: single instance (a later start hands its file over and ends), language, help
// pages, message dialogs, the main window with its settings, and the channel for the requests of
// later starts and of the updater.
#include <wx/defs.h>
#include <wx/snglinst.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/InstanzKanal.h"

class TForm1;
class TDaten;

class TOrdvaneStart {
 public:
  TOrdvaneStart();
  ~TOrdvaneStart();
  // Runs the start up to the shown main window. False when another instance runs (the file, or the
  // request to come to the front, was handed over) or when an interrupted update of the
  // installation could not be finished (the user was told): the program ends without a window.
  bool Starten(const std::vector<std::string>& parameter, TDaten& turnier);
  TForm1* Hauptfenster() const { return FForm; }
  // Name of the single-instance lock and channel (ProgrammTitel unless a test sets another).
  static void InstanzNameSetzen(const std::string& name);
  static std::string InstanzName();
  // The start picture: the program's own name with the extension ".ss" in its folder, unless a test
  // sets another file (an empty name goes back to the program's own).
  static void StartbildSetzen(const std::string& pfad);
  static std::string Startbild();
  // The installation whose interrupted update is finished before the start: the program's own
  // folder unless a test sets another (an empty name goes back to the program's own).
  static void InstallationsOrdnerSetzen(const std::string& ordner);
  static std::string InstallationsOrdner();

 private:
  std::unique_ptr<wxSingleInstanceChecker> FPruefer;
  TInstanzServer FServer;
  TForm1* FForm = nullptr;
  bool FHilfeGestartet = false;
};
