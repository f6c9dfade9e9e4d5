/*
 * Computes MD5 digests of memory or of a file and writes them as hexadecimal text. Both entry
 * points create a fresh object, feed it through Update and finish it with Final; Update cuts the
 * input into 64-byte blocks for Transform, which mixes them into the four state words. The buffer
 * and bit count carry over between calls, so splitting the input into pieces does not change the
 * digest. Final alters that state by padding, so an object serves for one digest.
 */
#include "game/data/CMD5Checksum.h"

#include <cstdio>
#include <cstring>
#include <memory>

CMD5Checksum::CMD5Checksum() : m_Buffer{}, m_nCount{}, m_lMD5{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476} {}

// length must be a multiple of 4. The bytes are widened to unsigned words first, since shifting a
// promoted int by 24 could reach its sign bit.
void CMD5Checksum::ByteToDWord(uint32_t* output, const unsigned char* input, size_t length) {
  for (size_t i = 0, j = 0; j < length; ++i, j += 4) {
    output[i] = static_cast<uint32_t>(input[j]) | static_cast<uint32_t>(input[j + 1]) << 8 |
                static_cast<uint32_t>(input[j + 2]) << 16 | static_cast<uint32_t>(input[j + 3]) << 24;
  }
}

void CMD5Checksum::DWordToByte(unsigned char* output, const uint32_t* input, size_t length) {
  for (size_t i = 0, j = 0; j < length; ++i, j += 4) {
    output[j] = static_cast<unsigned char>(input[i]);
    output[j + 1] = static_cast<unsigned char>(input[i] >> 8);
    output[j + 2] = static_cast<unsigned char>(input[i] >> 16);
    output[j + 3] = static_cast<unsigned char>(input[i] >> 24);
  }
}

// Works on copies of the state, so that the old values remain to be added at the end. A step
// changes one word and the next step reads it, with the roles rotating a, d, c, b, so the order of
// the calls matters.
void CMD5Checksum::Transform(const unsigned char block[64]) {
  uint32_t a = m_lMD5[0];
  uint32_t b = m_lMD5[1];
  uint32_t c = m_lMD5[2];
  uint32_t d = m_lMD5[3];
  uint32_t x[16];
  ByteToDWord(x, block, 64);

  // Round 1.
  FF(a, b, c, d, x[0], 7, 0xD76AA478);
  FF(d, a, b, c, x[1], 12, 0xE8C7B756);
  FF(c, d, a, b, x[2], 17, 0x242070DB);
  FF(b, c, d, a, x[3], 22, 0xC1BDCEEE);
  FF(a, b, c, d, x[4], 7, 0xF57C0FAF);
  FF(d, a, b, c, x[5], 12, 0x4787C62A);
  FF(c, d, a, b, x[6], 17, 0xA8304613);
  FF(b, c, d, a, x[7], 22, 0xFD469501);
  FF(a, b, c, d, x[8], 7, 0x698098D8);
  FF(d, a, b, c, x[9], 12, 0x8B44F7AF);
  FF(c, d, a, b, x[10], 17, 0xFFFF5BB1);
  FF(b, c, d, a, x[11], 22, 0x895CD7BE);
  FF(a, b, c, d, x[12], 7, 0x6B901122);
  FF(d, a, b, c, x[13], 12, 0xFD987193);
  FF(c, d, a, b, x[14], 17, 0xA679438E);
  FF(b, c, d, a, x[15], 22, 0x49B40821);

  // Round 2.
  GG(a, b, c, d, x[1], 5, 0xF61E2562);
  // This round takes the words in steps of 5 from x[1], modulo 16: 1, 6, 11, 0 and so on. Round 3
  // starts at 5 with steps of 3, round 4 at 0 with steps of 7.
  GG(d, a, b, c, x[6], 9, 0xC040B340);
  GG(c, d, a, b, x[11], 14, 0x265E5A51);
  GG(b, c, d, a, x[0], 20, 0xE9B6C7AA);
  GG(a, b, c, d, x[5], 5, 0xD62F105D);
  GG(d, a, b, c, x[10], 9, 0x02441453);
  GG(c, d, a, b, x[15], 14, 0xD8A1E681);
  GG(b, c, d, a, x[4], 20, 0xE7D3FBC8);
  GG(a, b, c, d, x[9], 5, 0x21E1CDE6);
  GG(d, a, b, c, x[14], 9, 0xC33707D6);
  GG(c, d, a, b, x[3], 14, 0xF4D50D87);
  GG(b, c, d, a, x[8], 20, 0x455A14ED);
  GG(a, b, c, d, x[13], 5, 0xA9E3E905);
  GG(d, a, b, c, x[2], 9, 0xFCEFA3F8);
  GG(c, d, a, b, x[7], 14, 0x676F02D9);
  GG(b, c, d, a, x[12], 20, 0x8D2A4C8A);

  // Round 3.
  HH(a, b, c, d, x[5], 4, 0xFFFA3942);
  HH(d, a, b, c, x[8], 11, 0x8771F681);
  HH(c, d, a, b, x[11], 16, 0x6D9D6122);
  HH(b, c, d, a, x[14], 23, 0xFDE5380C);
  HH(a, b, c, d, x[1], 4, 0xA4BEEA44);
  HH(d, a, b, c, x[4], 11, 0x4BDECFA9);
  HH(c, d, a, b, x[7], 16, 0xF6BB4B60);
  HH(b, c, d, a, x[10], 23, 0xBEBFBC70);
  HH(a, b, c, d, x[13], 4, 0x289B7EC6);
  HH(d, a, b, c, x[0], 11, 0xEAA127FA);
  HH(c, d, a, b, x[3], 16, 0xD4EF3085);
  HH(b, c, d, a, x[6], 23, 0x04881D05);
  HH(a, b, c, d, x[9], 4, 0xD9D4D039);
  HH(d, a, b, c, x[12], 11, 0xE6DB99E5);
  HH(c, d, a, b, x[15], 16, 0x1FA27CF8);
  HH(b, c, d, a, x[2], 23, 0xC4AC5665);

  // Round 4.
  II(a, b, c, d, x[0], 6, 0xF4292244);
  II(d, a, b, c, x[7], 10, 0x432AFF97);
  II(c, d, a, b, x[14], 15, 0xAB9423A7);
  II(b, c, d, a, x[5], 21, 0xFC93A039);
  II(a, b, c, d, x[12], 6, 0x655B59C3);
  II(d, a, b, c, x[3], 10, 0x8F0CCC92);
  II(c, d, a, b, x[10], 15, 0xFFEFF47D);
  II(b, c, d, a, x[1], 21, 0x85845DD1);
  II(a, b, c, d, x[8], 6, 0x6FA87E4F);
  II(d, a, b, c, x[15], 10, 0xFE2CE6E0);
  II(c, d, a, b, x[6], 15, 0xA3014314);
  II(b, c, d, a, x[13], 21, 0x4E0811A1);
  II(a, b, c, d, x[4], 6, 0xF7537E82);
  II(d, a, b, c, x[11], 10, 0xBD3AF235);
  II(c, d, a, b, x[2], 15, 0x2AD7D2BB);
  II(b, c, d, a, x[9], 21, 0xEB86D391);

  m_lMD5[0] += a;
  m_lMD5[1] += b;
  m_lMD5[2] += c;
  m_lMD5[3] += d;
}

void CMD5Checksum::Update(const unsigned char* input, size_t length) {
  if (length == 0) return;
  // The number of bytes waiting in the buffer; it must be taken before the count grows.
  size_t index = (m_nCount[0] >> 3) & 0x3F;
  // The bit count is kept modulo 2^64, as its 8 bytes in the padding hold it.
  const uint64_t bits = (static_cast<uint64_t>(m_nCount[1]) << 32 | m_nCount[0]) + (static_cast<uint64_t>(length) << 3);
  m_nCount[0] = static_cast<uint32_t>(bits);
  m_nCount[1] = static_cast<uint32_t>(bits >> 32);

  size_t done = 0;
  const size_t room = 64 - index;
  if (length >= room) {
    std::memcpy(m_Buffer + index, input, room);
    Transform(m_Buffer);
    // With 10 bytes waiting and 130 added, 54 fill the buffer, one block of 64 is taken straight
    // from the input, and the last 12 wait in the buffer.
    for (done = room; done + 63 < length; done += 64) Transform(input + done);
    index = 0;
  }
  std::memcpy(m_Buffer + index, input + done, length - done);
}

void CMD5Checksum::Final(char* out) {
  unsigned char bitCount[8];
  // Saved first, because the padding goes through Update and would be counted too.
  DWordToByte(bitCount, m_nCount, 8);

  const size_t index = (m_nCount[0] >> 3) & 0x3F;
  static const unsigned char kPadding[64] = {0x80};
  // Pads to 56 bytes modulo 64, so that the 8 count bytes complete the last block exactly. With 3
  // bytes waiting 53 are added; with 60 waiting the count no longer fits, so 60 are added and a
  // further block is used.
  Update(kPadding, index < 56 ? 56 - index : 120 - index);
  Update(bitCount, 8);

  unsigned char digest[16];
  DWordToByte(digest, m_lMD5, 16);
  char* text = out + std::strlen(out);
  // Each call also writes a terminator, which the next one overwrites; the last ends the text.
  for (int i = 0; i < 16; ++i) std::snprintf(text + 2 * i, 3, "%02X", digest[i]);
}

bool CMD5Checksum::GetMD5(char* out, const unsigned char* input, size_t length) {
  // Final appends, so out must first be an empty string.
  out[0] = '\0';
  CMD5Checksum checksum;
  checksum.Update(input, length);
  checksum.Final(out);
  return true;
}

bool CMD5Checksum::GetFileMD5(char* out, const char* path) {
  const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "rb"), std::fclose);
  if (!file) return false;
  CMD5Checksum checksum;
  const std::unique_ptr<unsigned char[]> piece(new unsigned char[1 << 16]);
  while (const size_t read = std::fread(piece.get(), 1, 1 << 16, file.get())) checksum.Update(piece.get(), read);
  // A read error reports failure rather than the digest of what was read.
  if (std::ferror(file.get())) return false;
  // Cleared only here, so that the failures above leave out as it was.
  out[0] = '\0';
  checksum.Final(out);
  return true;
}
