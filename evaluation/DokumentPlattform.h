#pragma once
// What the documents take from the platform: the user's decimal separator and how the file system
// counts the length of a file name. One implementation file per platform.
#include <string>

// The decimal separator of the user's number format ("," when the platform gives none).
std::string SystemDezimaltrenner();
// The separator the averages of the standings are written with: the user's, taken from the
// platform on first use; tests set their own.
std::string Dezimaltrenner();
void DezimaltrennerSetzen(const std::string& trenner);

// The unit in which the file system limits the length of a name: bytes of UTF-8 here, UTF-16
// code units on Windows.
enum class TDateinameEinheit { Utf8Byte, Utf16Einheit };
TDateinameEinheit PlattformDateinameEinheit();
