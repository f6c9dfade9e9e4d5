/*
 * Checks inflating from memory, from gzip files and from GXZ files by round trips: a test makes a
 * byte pattern, compresses it with a fixture, inflates it and compares the text. Small helpers
 * call the function under test and put its raw buffer into a Result, which then owns it. A refused
 * stream gives count 0 from the memory functions but -1 from the file functions, with a null
 * buffer in both cases. The size limit follows the process-wide texture side, so the tests that
 * change that side do it in a fixture that puts it back.
 */
#include "gx/platform/GxCompressedData.h"

#include "gx/platform/GxImage.h"
#include "gx/testing/PackFixture.h"
#include "gx/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

using gx::test::gzipOf;
using gx::test::zlibOf;

// i * 7 alone repeats after 256 bytes. The i / 1000 term shifts the sequence at each thousand, so
// a block that is lost, doubled or misplaced changes the text: byte 1000 is 7001 & 0xff = 89, not
// 88.
std::string pattern(size_t size) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 7 + i / 1000) & 0xff);
  return data;
}

struct Result {
  int count;
  std::unique_ptr<unsigned char[]> bytes;
  // count is used as the length, so it must not be negative: a file function's -1 would turn into
  // a huge size.
  std::string text() const { return std::string(reinterpret_cast<char*>(bytes.get()), count); }
};

// A hint of 0 stands for no hint and selects the plain function. out starts as null, so the
// unique_ptr has nothing to delete when the call leaves it alone.
Result inflateText(const std::string& stream, unsigned int hint = 0) {
  unsigned char* out = nullptr;
  const auto* in = reinterpret_cast<const unsigned char*>(stream.data());
  const int count = hint ? gx::gxInflateMemoryWithHint(in, stream.size(), &out, hint)
                         : gx::gxInflateMemory(in, stream.size(), &out);
  return {count, std::unique_ptr<unsigned char[]>(out)};
}

Result gzipFile(const std::string& path) {
  unsigned char* out = nullptr;
  const int count = gx::gxInflateGZipFile(path.c_str(), &out);
  return {count, std::unique_ptr<unsigned char[]>(out)};
}

Result gxzFile(const std::string& path) {
  unsigned char* out = nullptr;
  const int count = gx::gxInflateGXZFile(path.c_str(), &out);
  return {count, std::unique_ptr<unsigned char[]>(out)};
}

// Puts a 16-byte header before the zlib stream: four signature bytes, then type and version as
// 16-bit numbers, four zero bytes and the 32-bit inflated length, high byte first. A length of
// ~0ul means the true one: 3000 is written as 00 00 0B B8. Other arguments make a header that
// disagrees with the data.
std::string gxzOf(const std::string& data, unsigned type = 0, unsigned version = 2,
                  unsigned long length = ~0ul, const char* signature = "GXZ!") {
  if (length == ~0ul) length = data.size();
  std::string file(signature, 4);
  file += {char(type >> 8), char(type), char(version >> 8), char(version), 0, 0, 0, 0,
           char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
  return file + zlibOf(data);
}

}  // namespace

TEST(InflateMemory, ReadsZlibAndGzipStreams) {
  const std::string data = pattern(5000);
  for (const std::string& stream : {zlibOf(data), gzipOf(data)}) {
    const Result result = inflateText(stream);
    EXPECT_EQ(result.text(), data);
  }
}

TEST(InflateMemory, GrowsPastTheHintKeepingEveryByte) {
  const std::string data = pattern(600 * 1024);
  EXPECT_EQ(inflateText(zlibOf(data)).text(), data);
  // With a hint of one byte the result is 614400 times longer than announced, so what is already
  // inflated has to survive the growth of the buffer.
  EXPECT_EQ(inflateText(gzipOf(data), 1).text(), data);
}

TEST(InflateMemory, RefusesDamagedTruncatedAndOversizedStreams) {
  const std::string data = pattern(70000);
  std::string corrupt = zlibOf(data);
  corrupt[corrupt.size() / 2] ^= 0x55;
  // In order: the end with zlib's four-byte checksum cut off, half a gzip stream, the bare
  // two-byte zlib header, a changed byte in the middle, plain text, and no bytes at all.
  const std::string cases[] = {
      zlibOf(data).substr(0, zlibOf(data).size() - 10),
      gzipOf(data).substr(0, gzipOf(data).size() / 2),
      zlibOf(data).substr(0, 2),
      corrupt,
      "not compressed at all",
      "",
  };
  for (const std::string& stream : cases) {
    const Result result = inflateText(stream);
    EXPECT_EQ(result.count, 0);
    EXPECT_EQ(result.bytes, nullptr);
  }
}

TEST(InflateGZipFile, ReadsWholeFilesAcrossReadSizes) {
  TempFolder folder;
  // 524288 ends exactly on a 512 KiB boundary, and the last size leaves 17 bytes after three such
  // blocks. The empty file must give 0, as -1 means failure.
  for (size_t size : {size_t(0), size_t(100), size_t(524288), size_t(3 * 524288 + 17)}) {
    const std::string data = pattern(size);
    const Result result = gzipFile(folder.write("a.gz", gzipOf(data)));
    ASSERT_EQ(result.count, static_cast<int>(size));
    EXPECT_EQ(result.text(), data);
  }
}

TEST(InflateGZipFile, PassesAFileThatIsNotGzipThroughAsItIs) {
  TempFolder folder;
  const Result result = gzipFile(folder.write("plain.gz", "plain text"));
  ASSERT_EQ(result.count, 10);
  EXPECT_EQ(result.text(), "plain text");
}

TEST(InflateGZipFile, RefusesMissingAndTruncatedFiles) {
  TempFolder folder;
  // The missing 100 bytes include gzip's eight-byte trailer with checksum and length, so the data
  // cannot be confirmed and the part already inflated must not be returned.
  const std::string gzip = gzipOf(pattern(700000));
  for (const std::string& path : {folder.file("missing.gz"), folder.write("cut.gz", gzip.substr(0, gzip.size() - 100))}) {
    const Result result = gzipFile(path);
    EXPECT_EQ(result.count, -1) << path;
    EXPECT_EQ(result.bytes, nullptr) << path;
  }
}

TEST(InflateGXZFile, ReadsVersionsUpToTwo) {
  TempFolder folder;
  const std::string data = pattern(3000);
  for (unsigned version : {0u, 1u, 2u}) {
    const Result result = gxzFile(folder.write("a.gxz", gxzOf(data, 0, version)));
    EXPECT_EQ(result.text(), data) << version;
  }
}

TEST(InflateGXZFile, RefusesBadHeadersAndLengths) {
  TempFolder folder;
  const std::string data = pattern(3000);
  // The first six differ from a good file in one header field: version, type, signature, then a
  // length one too long, one too short and one above the limit. The next two are cut, at 15 bytes
  // inside the header and at 100 inside the stream.
  const std::string cases[] = {
      gxzOf(data, 0, 3),
      gxzOf(data, 1, 2),
      gxzOf(data, 0, 2, ~0ul, "GXZ?"),
      gxzOf(data, 0, 2, data.size() + 1),
      gxzOf(data, 0, 2, data.size() - 1),
      gxzOf(data, 0, 2, gx::gxMaxInflatedBytes() + 1ul),
      gxzOf(data).substr(0, 15),
      gxzOf(data).substr(0, 100),
      "",
  };
  for (const std::string& file : cases) {
    const Result result = gxzFile(folder.write("bad.gxz", file));
    EXPECT_EQ(result.count, -1);
    EXPECT_EQ(result.bytes, nullptr);
  }
  EXPECT_EQ(gxzFile(folder.file("missing.gxz")).count, -1);
}

// The limit follows the largest texture side; the tests set a small one.
class InflateLimit : public testing::Test {
 protected:
  void TearDown() override { gx::GxImage::setMaxSide(m_saved); }
  // Read when the fixture is constructed, before the test body changes the side. TearDown also
  // runs after a failed ASSERT, so later tests see the old value.
  const int m_saved = gx::GxImage::getMaxSide();
};

// A PVR file of the largest square at 32 bits a pixel: the 52-byte header and
// every mip level down to 1 x 1.
TEST_F(InflateLimit, IsTheLargestTextureWithItsLevelsAndHeader) {
  // Side 8 gives 52 + 4 * 85 = 392 bytes. In the larger rows the multiplication comes first, and
  // the division by 3 is still exact because 4^n - 1 is a multiple of 3. Side 65535 would need
  // about 17 GB for its first level alone, so the int range of the count decides.
  const struct {
    int side;
    unsigned long long bytes;
  } cases[] = {
      {1, 52 + 4},
      {8, 52 + 4 * (64 + 16 + 4 + 1)},
      {4096, 52 + 4 * ((1ull << 26) - 1) / 3},  // 4096 x 4096 ... 1 x 1: (4^13 - 1) / 3 pixels
      {16384, 52 + 4 * ((1ull << 30) - 1) / 3},
      {65535, INT_MAX},  // no result is longer
  };
  for (const auto& c : cases) {
    gx::GxImage::setMaxSide(c.side);
    EXPECT_EQ(gx::gxMaxInflatedBytes(), c.bytes) << c.side;
  }
}

// A result of the limit's length is kept by every function, one byte more is
// refused.
TEST_F(InflateLimit, ResultsUpToTheLimitAreKeptLongerOnesRefused) {
  gx::GxImage::setMaxSide(64);
  const unsigned limit = gx::gxMaxInflatedBytes();
  // 52 + 4 * 5461 = 21896 bytes.
  ASSERT_EQ(limit, 52u + 4 * (4096 + 1024 + 256 + 64 + 16 + 4 + 1));
  TempFolder folder;
  for (const unsigned size : {limit - 1, limit, limit + 1}) {
    SCOPED_TRACE(size);
    const std::string data = pattern(size);
    const bool kept = size <= limit;
    for (const std::string& stream : {zlibOf(data), gzipOf(data)}) {
      // A hint of 1 makes the buffer grow on the way, so the limit is checked for both starting
      // sizes.
      for (const unsigned hint : {0u, 1u}) {
        const Result result = inflateText(stream, hint);
        EXPECT_EQ(result.count, kept ? static_cast<int>(size) : 0);
        EXPECT_EQ(result.bytes != nullptr, kept);
      }
    }
    // The elements are taken by reference because an initializer list is constant and a Result,
    // holding a unique_ptr, cannot be copied.
    for (const Result& result : {gzipFile(folder.write("a.gz", gzipOf(data))), gxzFile(folder.write("a.gxz", gxzOf(data)))}) {
      EXPECT_EQ(result.count, kept ? static_cast<int>(size) : -1);
      if (kept) EXPECT_EQ(result.text(), data);
    }
  }
}
