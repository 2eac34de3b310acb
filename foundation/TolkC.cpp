#include "foundation/TolkC.h"

void TolkOutput(const std::string&) {}
