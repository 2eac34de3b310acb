#pragma once
// The maker's addresses opened from the Help menu; build settings with neutral defaults.
#include <string>

std::string HomepageAdresse();
std::string SupportMailAdresse();
std::string SpendenAdresse();
