/*
 * Turns base64 text into bytes in one pass: each alphabet character adds six bits to an
 * accumulator, and a full group of four is written out as three bytes. Empty input returns 0 with
 * a buffer that the caller still has to delete.
 */
#include "gx/base/GxBase64.h"

#include <new>

namespace gx {
namespace {

int sextet(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

int base64Decode(const unsigned char* in, unsigned int inLength, unsigned char** out) {
  *out = nullptr;
  // Every four characters give three bytes; a padded tail gives at most two.
  auto* buffer = new (std::nothrow) unsigned char[inLength / 4 * 3 + 3];
  if (!buffer) return 0;
  unsigned int written = 0;
  unsigned long bits = 0;
  int pending = 0;
  bool padded = false;
  for (unsigned int i = 0; i < inLength; ++i) {
    if (in[i] == '=') {
      padded = true;
      break;
    }
    const int value = sextet(in[i]);
    if (value < 0) continue;
    bits = (bits << 6) | static_cast<unsigned long>(value);
    if (++pending == 4) {
      // Four sextets make 24 bits, taken from the top: "TWFu" gives 19, 22, 5, 46, which is
      // 0x4D616E, the bytes of "Man".
      buffer[written++] = static_cast<unsigned char>(bits >> 16);
      buffer[written++] = static_cast<unsigned char>(bits >> 8);
      buffer[written++] = static_cast<unsigned char>(bits);
      bits = 0;
      pending = 0;
    }
  }
  if (padded) {
    if (pending == 1) {  // at least two bits are missing
      delete[] buffer;
      return 0;
    }
    // Three sextets hold 18 bits, of which the low two are filler; two hold 12 with four of
    // filler. "TQ==" gives 1232, and 1232 >> 4 is 77, "M".
    if (pending == 3) {
      buffer[written++] = static_cast<unsigned char>(bits >> 10);
      buffer[written++] = static_cast<unsigned char>(bits >> 2);
    } else if (pending == 2) {
      buffer[written++] = static_cast<unsigned char>(bits >> 4);
    }
  }
  *out = buffer;
  return static_cast<int>(written);
}

}  // namespace gx
