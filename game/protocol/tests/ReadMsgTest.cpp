/*
 * Checks that a record is filled from a payload as a whole or not at all. SRecord carries a
 * number, a string and a list, kGood holds one valid encoding of it, and the failing payloads are
 * empty, cut short, given too large a count or too long.
 */
#include "game/protocol/ReadMsg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/ArchiveContainers.h"

namespace {

struct SRecord {
  int level = -1;
  std::string name = "none";
  std::vector<unsigned short> slots;
  void Serialize(CSerializer& ar) {
    SerializeValue(ar, level);
    SerializeValue(ar, name);
    SerializeList<unsigned char>(ar, slots);
  }
};

const std::vector<uint8_t> kGood = {0x04, 0x85, 0x0D, 0x1E, 0x81, 'x', 0x01, 0x01, 0x03, 0x02, 0x00};

TEST(ReadMsg, ReadsAWholeRecord) {
  SRecord record;
  EXPECT_TRUE(ReadFromSerializeBufferEx(record, kGood.data(), kGood.size(), "sRecord", "Here.cpp", 7));
  EXPECT_EQ(record.level, 5);
  EXPECT_EQ(record.name, "x");
  EXPECT_EQ(record.slots, std::vector<unsigned short>{2});
}

TEST(ReadMsg, FailedReadLeavesTheRecordAsItWasAndNamesTheCallSite) {
  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty payload", {}},
      {"cut before the list ends", std::vector<uint8_t>(kGood.begin(), kGood.end() - 1)},
      {"list count beyond the payload", {0x04, 0x85, 0x0D, 0x1E, 0x81, 'x', 0x01, 0xFF}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SRecord record;
    // The cut payload still holds level 5 and the name "x" before its end, so the old 9 and "none"
    // survive only if nothing is stored before the whole read succeeds.
    record.level = 9;
    record.slots = {1};
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ReadFromSerializeBufferEx(record, c.bytes.data(), c.bytes.size(), "g_GameData.m_Test",
                                           "Here.cpp", 12));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Gx: ReadFromSerializeBufferEx failed <g_GameData.m_Test> Here.cpp:12\n");
    EXPECT_EQ(record.level, 9);
    EXPECT_EQ(record.name, "none");
    EXPECT_EQ(record.slots, std::vector<unsigned short>{1});
  }
}

TEST(ReadMsg, PayloadAboveTheCopyLimitFails) {
  // The payload is one byte longer than the limit although a whole valid record stands at its
  // front; level stays at -1, so that record is not taken.
  std::vector<uint8_t> big(CMemoryBuffer::kMaxCopyLength + 1, 0x80);
  std::copy(kGood.begin(), kGood.end(), big.begin());
  SRecord record;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(ReadFromSerializeBufferEx(record, big.data(), big.size(), "big", "Here.cpp", 1));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(record.level, -1);
}

}  // namespace
