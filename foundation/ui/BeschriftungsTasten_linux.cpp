#include "foundation/ui/BeschriftungsTasten.h"

// GTK moves the focus itself.
void BeschriftungsTastenEinrichten() {}
