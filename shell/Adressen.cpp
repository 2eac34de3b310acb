/*
 * Hands out three addresses fixed at compile time; a macro the build has already defined wins over
 * the default given here.
 */
#include "shell/Adressen.h"

#ifndef OV_HOMEPAGE_URL
#define OV_HOMEPAGE_URL "https://www.example.invalid/"
#endif
#ifndef OV_SUPPORT_MAIL
#define OV_SUPPORT_MAIL "support@example.invalid"
#endif
#ifndef OV_SPENDEN_URL
#define OV_SPENDEN_URL "https://www.example.invalid/donate"
#endif

std::string HerstellerHomepage() { return OV_HOMEPAGE_URL; }
std::string HerstellerSupportMail() { return OV_SUPPORT_MAIL; }
std::string HerstellerSpendenSeite() { return OV_SPENDEN_URL; }
