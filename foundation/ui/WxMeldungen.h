#pragma once
// The message service of the windows: Meldung, TextAnzeigen and TextFragen as real dialogs.
// The program installs it once at start, before the first window opens.
#include "foundation/Dienste.h"

// Installs the dialogs as the program's message service (Meldungen()).
void WxMeldungenInstallieren();
// The installed dialogs as an object (for a program that installs services itself).
IMeldungen& WxMeldungen();
