#pragma once
// SHA-256 over a stream of bytes: what the updater received over HTTPS is fingerprinted while it
// arrives, and only bytes with the same fingerprint are ever installed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using TSha256Wert = std::array<uint8_t, 32>;

class TSha256 {
 public:
  TSha256();
  void Hinzufuegen(const void* daten, std::size_t anzahl);
  void Hinzufuegen(std::string_view daten) { Hinzufuegen(daten.data(), daten.size()); }
  // The fingerprint of everything added; the object starts afresh afterwards.
  TSha256Wert Ende();

 private:
  void Block(const uint8_t* block);
  uint32_t FZustand[8];
  uint8_t FPuffer[64];
  std::size_t FImPuffer = 0;
  uint64_t FLaenge = 0;
};

TSha256Wert Sha256(std::string_view daten);
// Lower-case hexadecimal text of a fingerprint.
std::string Sha256Text(const TSha256Wert& wert);
