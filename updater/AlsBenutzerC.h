#pragma once
// Starting the main program again after an update with the normal rights of the user's desktop,
// never with the raised rights the updater may run with. On Windows through the desktop shell's
// own automation object; elsewhere directly when the updater runs as a normal user, and as the
// user who called sudo or pkexec when it runs as root. The parameters are the main program's
// restart parameters as one text; where a program takes an argument list it is split first, and
// no shell ever reads it.
#include <string>

// False with the reason ("class: message") in fehler.
bool AlsBenutzerStarten(const std::string& programm, const std::string& parameter, const std::string& ordner,
                        std::string& fehler);

// The user a root process acts for: PKEXEC_UID, else SUDO_UID, each only as a plain decimal
// number above 0; −1 when there is none.
long AufrufenderBenutzer(const std::string& pkexecUid, const std::string& sudoUid);
