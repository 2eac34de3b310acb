#pragma once
// The maker's addresses opened from the Help menu; build settings with neutral defaults.
#include <string>

std::string HerstellerHomepage();
std::string HerstellerSupportMail();
std::string HerstellerSpendenSeite();
