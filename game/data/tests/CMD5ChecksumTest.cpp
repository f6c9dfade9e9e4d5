/*
 * Pins the MD5 digests of memory blocks and of files. The in-memory routine is held to fixed
 * digests, both for short texts and for lengths around a block end. The file tests then take that
 * routine as their reference, so a mistake in it has to show in the fixed cases.
 */
#include "game/data/CMD5Checksum.h"

#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string DigestOf(const std::string& bytes) {
  // Room for 32 hex digits and the terminating zero; the starting text shows that the call really
  // writes the buffer.
  char out[33] = "junk";
  EXPECT_TRUE(CMD5Checksum::GetMD5(out, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
  return out;
}

}  // namespace

TEST(CMD5Checksum, GivesTheDigestInUpperCaseHex) {
  // The test vectors of RFC 1321.
  const struct {
    std::string input;
    const char* digest;
  } cases[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& c : cases) EXPECT_EQ(DigestOf(c.input), c.digest) << c.input;
}

// A 0x80 byte and an 8-byte length follow the data: 55 + 9 is exactly 64, while 56 + 9 is 65 and
// spills over. 119 and 120 repeat this one block later.
TEST(CMD5Checksum, PadsEveryLengthAroundABlockEnd) {
  // Below 56 bytes of a block the padding fills that block, from 56 on it
  // takes a second one.
  const struct {
    size_t length;
    const char* digest;
  } cases[] = {
      {55, "EF1772B6DFF9A122358552954AD0DF65"},  {56, "3B0C8AC703F828B04C6C197006D17218"},
      {63, "B06521F39153D618550606BE297466D5"},  {64, "014842D480B571495A4A0363793F7367"},
      {65, "C743A45E0D2E6A95CB859ADAE0248435"},  {119, "8A7BD0732ED6A28CE75F6DABC90E1613"},
      {120, "5F61C0CCAD4CAC44C75FF505E1F1E537"},
  };
  for (const auto& c : cases) EXPECT_EQ(DigestOf(std::string(c.length, 'a')), c.digest) << c.length;
}

TEST(CMD5Checksum, DigestsWholeFiles) {
  TempFolder folder;
  std::string big;
  // i * 7 alone would repeat every 256 bytes; i / 251 shifts the pattern, so a chunk read twice or
  // dropped changes the digest.
  for (int i = 0; i < 300000; ++i) big += static_cast<char>(i * 7 + i / 251);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"small", "abc"},
      {"binary", std::string("\0\x01\xFF\0", 4)},
      {"larger than one read", big},
  };
  for (const auto& c : cases) {
    char out[33] = {};
    EXPECT_TRUE(CMD5Checksum::GetFileMD5(out, folder.write(c.name, c.bytes).c_str())) << c.name;
    EXPECT_EQ(std::string(out), DigestOf(c.bytes)) << c.name;
  }
}

TEST(CMD5Checksum, AFileThatCannotBeReadWholeFails) {
  TempFolder folder;
  char out[33] = "untouched";
  EXPECT_FALSE(CMD5Checksum::GetFileMD5(out, folder.file("missing.zip").c_str()));
  EXPECT_FALSE(CMD5Checksum::GetFileMD5(out, folder.path().c_str()));  // a folder opens but cannot be read
  EXPECT_STREQ(out, "untouched");
}
