/*
 * Computes SHA-256 incrementally. Input of any length goes through Hinzufuegen, which keeps an
 * incomplete 64-byte block in FPuffer and passes each complete one to Block, where it is mixed
 * into the eight words of FZustand. Ende pads the data through the same Hinzufuegen, reads the
 * result out of FZustand and puts the object back into its starting state. Sha256 wraps this
 * sequence for data that is already complete in memory.
 */
#include "updater/Sha256C.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr uint32_t kRunden[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t Rot(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void Anfang(uint32_t* z) {
  static constexpr uint32_t kStart[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                         0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
  std::memcpy(z, kStart, sizeof kStart);
}
}  // namespace

TSha256::TSha256() { Anfang(FZustand); }

void TSha256::Block(const uint8_t* b) {
  uint32_t w[64];
  // Big-endian whatever the machine: the bytes 61 62 63 80 become the word 0x61626380.
  for (int i = 0; i < 16; ++i)
    w[i] = uint32_t(b[4 * i]) << 24 | uint32_t(b[4 * i + 1]) << 16 | uint32_t(b[4 * i + 2]) << 8 | b[4 * i + 3];
  for (int i = 16; i < 64; ++i) {
    const uint32_t s0 = Rot(w[i - 15], 7) ^ Rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
    const uint32_t s1 = Rot(w[i - 2], 17) ^ Rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
    w[i] = w[i - 16] + s0 + w[i - 7] + s1;
  }
  uint32_t a = FZustand[0], b2 = FZustand[1], c = FZustand[2], d = FZustand[3];
  uint32_t e = FZustand[4], f = FZustand[5], g = FZustand[6], h = FZustand[7];
  for (int i = 0; i < 64; ++i) {
    const uint32_t t1 = h + (Rot(e, 6) ^ Rot(e, 11) ^ Rot(e, 25)) + ((e & f) ^ (~e & g)) + kRunden[i] + w[i];
    const uint32_t t2 = (Rot(a, 2) ^ Rot(a, 13) ^ Rot(a, 22)) + ((a & b2) ^ (a & c) ^ (b2 & c));
    h = g;
    g = f;
    f = e;
    // d is read here before the next line overwrites it, so the shifts must run from h down to a.
    e = d + t1;
    d = c;
    c = b2;
    b2 = a;
    a = t1 + t2;
  }
  FZustand[0] += a;
  FZustand[1] += b2;
  FZustand[2] += c;
  FZustand[3] += d;
  FZustand[4] += e;
  FZustand[5] += f;
  FZustand[6] += g;
  FZustand[7] += h;
}

void TSha256::Hinzufuegen(const void* daten, std::size_t anzahl) {
  const auto* p = static_cast<const uint8_t*>(daten);
  FLaenge += anzahl;
  if (FImPuffer > 0) {
    const std::size_t n = std::min(anzahl, 64 - FImPuffer);
    std::memcpy(FPuffer + FImPuffer, p, n);
    FImPuffer += n;
    p += n;
    anzahl -= n;
    // Still short of a block: going on would let the last copy overwrite the buffer from its
    // start. With 60 bytes held and 10 arriving, 4 complete the block and the other 6 end up in
    // the buffer.
    if (FImPuffer < 64) return;
    Block(FPuffer);
    FImPuffer = 0;
  }
  for (; anzahl >= 64; p += 64, anzahl -= 64) Block(p);
  std::memcpy(FPuffer, p, anzahl);
  FImPuffer = anzahl;
}

TSha256Wert TSha256::Ende() {
  // Taken before the padding, because Hinzufuegen counts padding bytes in FLaenge too. For 3 bytes
  // bits is 24; 0x80 and 52 zeros bring the buffer to 56, and the 8 length bytes complete the
  // block, so nothing is left unprocessed.
  const uint64_t bits = FLaenge * 8;
  const uint8_t eins = 0x80, null = 0;
  Hinzufuegen(&eins, 1);
  while (FImPuffer != 56) Hinzufuegen(&null, 1);
  uint8_t laenge[8];
  for (int i = 0; i < 8; ++i) laenge[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  Hinzufuegen(laenge, 8);
  TSha256Wert r;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 4; ++j) r[4 * i + j] = static_cast<uint8_t>(FZustand[i] >> (24 - 8 * j));
  Anfang(FZustand);
  FImPuffer = 0;
  FLaenge = 0;
  return r;
}

TSha256Wert Sha256(std::string_view daten) {
  TSha256 s;
  s.Hinzufuegen(daten);
  return s.Ende();
}

std::string Sha256Text(const TSha256Wert& wert) {
  static const char kHex[] = "0123456789abcdef";
  std::string r;
  for (uint8_t b : wert) {
    r += kHex[b >> 4];
    r += kHex[b & 15];
  }
  return r;
}
