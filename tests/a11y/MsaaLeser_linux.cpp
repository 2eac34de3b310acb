/*
 * Fails on each call with a reason, so MsaaMelden returns 2.
 */
#include "tests/a11y/MsaaLeser.h"

bool MsaaLesen(const std::vector<wxWindow*>&, std::string&, std::string& fehler) {
  fehler = "MSAA is read on Windows only; on GTK the accessibility walker reads the windows";
  return false;
}
