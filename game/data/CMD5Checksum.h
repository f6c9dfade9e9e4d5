#pragma once

#include <cstddef>
#include <cstdint>

// MD5 digests (RFC 1321) as text: the 16 digest bytes as 32 upper-case
// hexadecimal digits, the form of the "_MD5.txt" companions of downloaded
// packages.
class CMD5Checksum {
 public:
  virtual ~CMD5Checksum() = default;
  CMD5Checksum(const CMD5Checksum&) = delete;
  CMD5Checksum& operator=(const CMD5Checksum&) = delete;

  // out (at least 33 bytes) becomes the digest text of the bytes. True.
  static bool GetMD5(char* out, const unsigned char* input, size_t length);
  // out becomes the digest text of the whole file at path (read in pieces, any
  // size); false, out untouched, when the file cannot be opened or read whole.
  static bool GetFileMD5(char* out, const char* path);

 private:
  // The initial state of RFC 1321, no input yet.
  CMD5Checksum();
  // Adds input: whole 64-byte blocks are transformed, the rest waits in m_Buffer.
  void Update(const unsigned char* input, size_t length);
  // Pads the input, adds its bit count and appends the digest text to out's
  // current text.
  void Final(char* out);
  void Transform(const unsigned char block[64]);

  static uint32_t RotateLeft(uint32_t x, int n) { return x << n | x >> (32 - n); }
  static void FF(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
    a = b + RotateLeft(a + ((b & c) | (~b & d)) + x + t, s);
  }
  static void GG(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
    a = b + RotateLeft(a + ((b & d) | (c & ~d)) + x + t, s);
  }
  static void HH(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
    a = b + RotateLeft(a + (b ^ c ^ d) + x + t, s);
  }
  static void II(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, int s, uint32_t t) {
    a = b + RotateLeft(a + (c ^ (b | ~d)) + x + t, s);
  }
  // Little-endian conversions between bytes and 32-bit words; length in bytes.
  static void ByteToDWord(uint32_t* output, const unsigned char* input, size_t length);
  static void DWordToByte(unsigned char* output, const uint32_t* input, size_t length);

  unsigned char m_Buffer[64];  // input not yet transformed
  uint32_t m_nCount[2];        // input bits so far, low word first
  uint32_t m_lMD5[4];          // the state A, B, C, D
};
