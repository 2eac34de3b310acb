#pragma once
// Starting the updater Aktualo: the configuration file "Ordvane.cfg" (8 lines, UTF-8 with byte-order
// mark, in the user's private temporary folder) and the start with its parameters as a list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/Schrift.h"

// The updater program beside the running program.
std::string AktualoPfad(const std::string& programmOrdner);
std::string AktualoPfad();
// The configuration file's path; empty when there is no private temporary folder.
std::string AktualoKonfigPfad();
// The 8 lines: program title (twice: lock name and the caption ending the updater looks for), program
// path, program name, "size name" of the font, "bold colour background", "EN"/"DE", "/l:" + code.
std::vector<std::string> AktualoKonfigZeilen(const std::string& programmPfad, const TSchrift& schrift,
                                             uint32_t hintergrund, const std::string& sprache);
// The updater's parameters: the configuration file's name and "/l:en" or "/l:de".
std::vector<std::string> AktualoParameter(const std::string& sprache);

// Starts a program without waiting: (program, parameters, working folder) -> started.
using TProgrammStarter =
    std::function<bool(const std::string& programm, const std::vector<std::string>& parameter, const std::string& ordner)>;

// Writes the file and starts the updater without waiting. False with the reason in fehler.
bool UpdaterStarten(const TSchrift& schrift, uint32_t hintergrund, const std::string& sprache, std::string& fehler);
// The same with the program folder and the configuration path given; starter replaces the
// platform's program start when set (tests).
bool UpdaterStarten(const std::string& programmOrdner, const std::string& programmPfad,
                    const std::string& konfigPfad, const TSchrift& schrift, uint32_t hintergrund,
                    const std::string& sprache, std::string& fehler, const TProgrammStarter& starter = {});
