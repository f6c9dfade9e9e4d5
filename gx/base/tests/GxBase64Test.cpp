/*
 * Tests the base64 decoder through a small helper that turns its output pointer and count into one
 * owned result. The cases cover padding, skipped bytes, malformed endings and a very large output.
 */
#include "gx/base/GxBase64.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Decoded {
  int count;
  std::unique_ptr<unsigned char[]> bytes;
  // Built from the count, so zero bytes within the output are kept.
  std::string text() const { return std::string(reinterpret_cast<char*>(bytes.get()), count); }
};

Decoded decode(const std::string& text) {
  unsigned char* out = nullptr;
  const int count =
      gx::base64Decode(reinterpret_cast<const unsigned char*>(text.data()), text.size(), &out);
  // Takes over the buffer, which is then freed with delete[] even when an assertion ends the test
  // early.
  return {count, std::unique_ptr<unsigned char[]>(out)};
}

}  // namespace

TEST(Base64Decode, DecodesTheAlphabetPaddingAndSkippedBytes) {
  const struct {
    const char* in;
    std::string out;
  } cases[] = {
      {"TWFu", "Man"},
      {"TWE=", "Ma"},
      {"TQ==", "M"},
      {"TW Fu", "Man"},
      {"TW\r\nFu\n", "Man"},
      {"TWFuTQ", "Man"},          // leftover characters without "=" are dropped
      {"TWFu=TWFu", "Man"},       // decoding stops at the first "="
      {"+/+/", "\xfb\xff\xbf"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const Decoded decoded = decode(c.in);
    // Holds for the empty input too: success with no bytes still yields a buffer, which tells it
    // from a failure.
    ASSERT_NE(decoded.bytes, nullptr) << c.in;
    EXPECT_EQ(decoded.text(), c.out) << c.in;
  }
}

TEST(Base64Decode, ALoneCharacterBeforePaddingFails) {
  // One character carries 6 bits, too few for a byte.
  for (const char* text : {"T===", "TWFuT="}) {
    const Decoded decoded = decode(text);
    EXPECT_EQ(decoded.count, 0) << text;
    EXPECT_EQ(decoded.bytes, nullptr) << text;
  }
}

// A single-precision size estimate gives 16777220 bytes for this input, one
// short of what it decodes to.
TEST(Base64Decode, SizesLargeOutputsExactly) {
  // 22369628 characters are 5592407 groups of four, each giving 3 bytes: 16777221. "A" stands for
  // six zero bits, so the last byte is 0.
  const Decoded decoded = decode(std::string(22369628, 'A'));
  ASSERT_EQ(decoded.count, 16777221);
  EXPECT_EQ(decoded.bytes[16777220], 0);
}
