#include "setup/ui/RadioBox.h"

// The native radio buttons already behave so.
void RadioBoxEinrichten(wxRadioBox*) {}
