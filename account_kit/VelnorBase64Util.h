#pragma once

#include <optional>
#include <string>

// The kit's own Base64 codec for the account service's encrypted replies:
// standard alphabet with "=" padding. Decoding is lenient the way the service's
// clients have always been: characters outside the alphabet count as zero bits.
class VelnorBase64Util {
 public:
  static std::string encode(const std::string& bytes);
  static std::string encode(const unsigned char* bytes, size_t count);
  // Nothing when the text's length is not a multiple of 4. The result holds
  // three quarters of the length left after trailing "=" are removed.
  static std::optional<std::string> decode(const std::string& text);
  static std::optional<std::string> decode(const char* characters, size_t count);
  // Builds the decoding table, once; decoding calls it first.
  static void initialize();
};
