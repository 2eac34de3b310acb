#include "foundation/ui/RadioBoxen.h"

// The native radio buttons already behave so.
void RadioBoxEinrichten(wxRadioBox*) {}
