/*
 * Converts bytes to Base64 and back, three bytes to four characters at a time through a 24-bit
 * value. Encoding reads the constant alphabet; decoding reads a reverse table that initialize
 * fills once for all threads.
 */
#include "account_kit/VelnorBase64Util.h"

#include <array>
#include <mutex>

namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Character → 6-bit value; characters outside the alphabet decode as zero.
std::array<unsigned char, 256> g_decodingTable{};
std::once_flag g_tableBuilt;

}  // namespace

void VelnorBase64Util::initialize() {
  // Concurrent first decodes wait here until the table is complete; later calls pass straight
  // through.
  std::call_once(g_tableBuilt, [] {
    for (unsigned char i = 0; i < 64; ++i) g_decodingTable[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
  });
}

std::string VelnorBase64Util::encode(const std::string& bytes) {
  return encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string VelnorBase64Util::encode(const unsigned char* bytes, size_t count) {
  std::string text;
  text.reserve((count + 2) / 3 * 4);
  for (size_t i = 0; i < count; i += 3) {
    const size_t left = count - i;
    // Bytes missing from the last group count as zero, and "=" marks their places: the single byte
    // "M" (0x4D) gives "TQ==".
    const unsigned value = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) |
                           (left > 2 ? bytes[i + 2] : 0);
    text += kBase64Alphabet[value >> 18 & 63];
    text += kBase64Alphabet[value >> 12 & 63];
    text += left > 1 ? kBase64Alphabet[value >> 6 & 63] : '=';
    text += left > 2 ? kBase64Alphabet[value & 63] : '=';
  }
  return text;
}

std::optional<std::string> VelnorBase64Util::decode(const std::string& text) {
  return decode(text.data(), text.size());
}

std::optional<std::string> VelnorBase64Util::decode(const char* characters, size_t count) {
  if (!characters || count % 4 != 0) return std::nullopt;
  size_t length = count;
  while (length > 0 && characters[length - 1] == '=') --length;
  // "TQ==" leaves 2 characters, so 2 * 3 / 4 = 1 byte.
  const size_t outputSize = length * 3 / 4;
  initialize();
  std::string bytes;
  bytes.reserve(outputSize + 3);
  for (size_t i = 0; i < length; i += 4) {
    unsigned value = 0;
    for (size_t k = 0; k < 4; ++k) {
      // A short last group is filled up with "A", whose value is zero, so the loop can emit three
      // whole bytes.
      const unsigned char c = i + k < length ? static_cast<unsigned char>(characters[i + k]) : 'A';
      value = value << 6 | g_decodingTable[c];
    }
    bytes += static_cast<char>(value >> 16);
    bytes += static_cast<char>(value >> 8 & 0xFF);
    bytes += static_cast<char>(value & 0xFF);
  }
  // Drops the bytes that came from the filling.
  bytes.resize(outputSize);
  return bytes;
}
