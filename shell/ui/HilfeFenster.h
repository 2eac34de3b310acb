#pragma once
// Connects the help system to the windows: after HilfeStart, F1 in every window and the help
// commands open the help pages through the windows' help hook.

// Program start, before the main window: creates the help system unless it exists and installs it
// in the windows' help hook. Generating the pages is HilfeErzeugen (shell/HilfeC.h).
void HilfeStart();
// Program end: removes the help system from the hook and frees it.
void HilfeEnde();
