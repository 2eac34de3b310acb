#pragma once
// The program start before any window exists: the program title, the command line (language
// switch and file parameter), the settings-file path and the two settings read at start.
#include <string>
#include <vector>

#include "foundation/BasisUtils.h"

// The fixed program title: name of the single-instance lock, ending of the main window's caption,
// application title and line 1 of the updater configuration file. All uses must stay identical.
extern const char* const ProgrammTitel;
// The program's name as the updater and the update server know it.
extern const char* const ProgrammName;

// Language code of the first language switch with at least 4 characters: the rest, trimmed and in
// lower case; empty when there is none.
std::string SprachParameter(const std::vector<std::string>& parameter);
// The first parameter that is not a language switch, trimmed (even when that is empty); empty when
// there is none.
std::string DateiParameter(const std::vector<std::string>& parameter);
// text when it is not empty; otherwise the trimmed non-empty parameters, each followed by "|" when it
// is not the last parameter of the command line.
std::string ParameterText(const std::string& text, const std::vector<std::string>& parameter);
// What a receiver of a hand-off opens: the text before the first "|", trimmed.
std::string UebergabeDatei(const std::string& text);

// Folder of the settings file (with trailing delimiter): the application-data folder + "Ordvane",
// or the documents folder + "Ordvane" when there is no application-data folder.
std::string EinstellungsOrdner();
// The settings file "Ordvane.ini" in that folder.
std::string IniPfad();
// Settings/Language (default "de") when the file exists; else "de". The stored value is used as it is.
std::string StartSprache(const std::vector<std::string>& parameter);
// Settings/ShowSplashScreen (default true); true when the file does not exist.
bool SplashEinstellung();

// Before the program starts: an update installation that a crash interrupted is finished or taken
// back, so that the program never runs from half-updated files. False, with the message for the
// user, when that cannot be done now (an update is being installed, or the folder cannot be changed
// with these rights); the program must not start then.
bool UnterbrocheneAktualisierungBeenden(const std::string& programmOrdner, std::string& meldung);

// The command line of the running program without the program itself (argv[1..]).
std::vector<std::string> ParameterAusArgv(int argc, char** argv);
