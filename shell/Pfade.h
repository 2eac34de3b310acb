#pragma once
// Small path helpers of the shell. Paths are compared as the platform's file system does: without
// regard to letter case on Windows, exactly on Linux.
#include <string>

// Text after the last path delimiter (the whole text when there is none).
std::string DateinamenTeil(const std::string& pfad);
// Text up to and including the last path delimiter (empty when there is none).
std::string OrdnerTeil(const std::string& pfad);
// File name without its extension (the part from the last "." of the file name).
std::string OhneErweiterung(const std::string& dateiname);
// The path made absolute against the current folder and normalised; empty stays empty.
std::string PfadErweitern(const std::string& pfad);
// True when file names are compared without regard to letter case on this platform.
bool PfadeOhneGrossKlein();
// The form in which two paths are compared: upper case where the platform ignores case.
std::string PfadSchluessel(const std::string& pfad);
bool PfadeGleich(const std::string& a, const std::string& b);
// A file dialog's filter ("Beschreibung|*.OVQ|...") whose patterns match names in any letter case:
// where the platform tells names apart by case, each letter of a pattern becomes both of its cases
// ("*.[oO][vV][qQ]"), since the file chooser there matches patterns exactly. Elsewhere unchanged.
std::string DateiFilterOhneGrossKlein(const std::string& filter);
// True when the path names an existing regular file / folder.
bool DateiExistiert(const std::string& pfad);
bool OrdnerExistiert(const std::string& pfad);
