#pragma once
// The tournament file (".ovq"): the reader of every version "OVQ01".."OVQ12" and the writer of
// "OVQ12". Integers big-endian, doubles little-endian, texts as a 16-bit byte count and UTF-8
// (the ANSI code page in version 01). Nothing read is trusted: every count is checked against the
// bytes left before anything is reserved, enumerations and groups are repaired, times made finite.
// TDaten::LoadFromFile and TDaten::SaveToFile are the callers' entry points.
#include <string>
#include <string_view>

#include "model/DatenC.h"

constexpr int TurnierdateiVersion = 12;

// Reads a whole file image into ziel (which is cleared first). False with the reason on failure;
// ziel then holds a partly read tournament.
bool TurnierdateiLesen(std::string_view bytes, TDaten& ziel, std::string& fehler);

// The file image of the current version. Normalises PunkteSieg and the schedule's days and settings
// in the object first, as saving does. False with the reason (a text over 65535 bytes).
bool TurnierdateiErzeugen(TDaten& daten, std::string& bild, std::string& fehler);
