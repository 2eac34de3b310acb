#include "setup/ui/RadioPfeile.h"

// The native radio buttons already choose the item the arrow keys move to.
void RadioPfeileWaehlen(wxRadioBox*) {}
