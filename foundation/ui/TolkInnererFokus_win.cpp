// Windows sends every native control its own focus event.
#include "foundation/ui/TolkInnererFokus.h"

void InnerenFokusMelden(wxWindow*, std::function<void()>) {}
