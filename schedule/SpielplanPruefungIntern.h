#pragma once
// Texts shared by the files of the schedule check: section "Schedule" for the keys the window's own
// texts use, "ScheduleDirect" for the rest; every one through the checked formatter.
#include <string>
#include <vector>

#include "foundation/TextFormat.h"

inline std::string PruefText(const std::string& key, const std::string& vorgabe,
                             const std::vector<TFormatArg>& args = {}) {
  return SprachFormat("Schedule", key, vorgabe, args);
}

inline std::string PruefTextDirekt(const std::string& key, const std::string& vorgabe,
                                   const std::vector<TFormatArg>& args = {}) {
  return SprachFormat("ScheduleDirect", key, vorgabe, args);
}
