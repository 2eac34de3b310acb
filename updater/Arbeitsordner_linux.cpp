// Here the updater has no raised rights of its own to guard: it runs as the user it was started by.
#include "updater/ArbeitsordnerC.h"

bool MitErhoehtenRechten() { return false; }
