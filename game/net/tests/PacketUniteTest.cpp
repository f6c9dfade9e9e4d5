/*
 * Checks how a packet that bundles several messages is read, unpacked and written again. The
 * helpers build the bytes by hand, so a declared length can disagree with the data that follows.
 * Read runs the outer packet through the serializer, and Unpack then splits its block into a list
 * of entries. The tests keep the two stages apart: some broken input fails the read, while other
 * input reads well and fails only in Unpack.
 */
#include "game/net/PacketUnite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Id or count, length and a block, as the server writes them.
Bytes Record(uint16_t first, uint16_t length, const Bytes& block) {
  // Seven header bytes come before the block, and both numbers are stored low byte first: 35004 is
  // 0x88BC and gives BC 88.
  Bytes b(7 + block.size());
  b[0] = 0x03;
  b[1] = static_cast<uint8_t>(first);
  b[2] = static_cast<uint8_t>(first >> 8);
  b[3] = 0x03;
  b[4] = static_cast<uint8_t>(length);
  b[5] = static_cast<uint8_t>(length >> 8);
  b[6] = 0x10;
  std::copy(block.begin(), block.end(), b.begin() + 7);
  return b;
}

// The declared and the actual size are separate so that an entry can promise more than it holds.
// Payload bytes count up from 0, so the byte at index 9 is 9.
Bytes Entry(uint16_t id, uint16_t declared, uint32_t actual) {
  Bytes payload(actual);
  for (uint32_t i = 0; i < actual; ++i) {
    payload[i] = static_cast<uint8_t>(i);
  }
  return Record(id, declared, payload);
}

// A negative declared length means the true size of the entries.
Bytes Packet(uint16_t count, const Bytes& entries, int declared = -1) {
  return Record(count, static_cast<uint16_t>(declared < 0 ? entries.size() : declared), entries);
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& p : parts) {
    all.insert(all.end(), p.begin(), p.end());
  }
  return all;
}

bool Read(const Bytes& bytes, SPacketUniteSystem& packet) {
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  packet.Serialize(ar);
  return !ar.IsFailed();
}

TEST(PacketUnite, UnpacksEntriesInOrder) {
  SPacketUniteSystem packet;
  ASSERT_TRUE(Read(Packet(2, Cat({Entry(35004, 10, 10), Entry(35712, 0, 0)})), packet));
  std::list<SPacketUniteInfo> list;
  ASSERT_TRUE(SPacketUniteSystem::Unpack(packet, list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.front().m_MsgID, 35004);
  EXPECT_EQ(list.front().m_Buffer.GetLength(), 10u);
  EXPECT_EQ(list.front().m_Buffer.GetData()[9], 9);
  EXPECT_EQ(list.back().m_MsgID, 35712);
  EXPECT_EQ(list.back().m_Buffer.GetLength(), 0u);
  // Unpacking again gives the same entries.
  ASSERT_TRUE(SPacketUniteSystem::Unpack(packet, list));
  // The list is refilled, not extended; otherwise it would hold four entries now.
  EXPECT_EQ(list.size(), 2u);
}

// Writing must give back the input byte for byte, including an entry with an empty block.
TEST(PacketUnite, WritesWhatItReads) {
  const Bytes bytes = Packet(2, Cat({Entry(35004, 3, 3), Entry(35712, 0, 0)}));
  SPacketUniteSystem packet;
  ASSERT_TRUE(Read(bytes, packet));
  CMemoryBuffer out;
  CSerializer ar;
  ar.BeginWriting(out, true);
  packet.Serialize(ar);
  ar.EndWriting();
  EXPECT_EQ(Bytes(out.GetData(), out.GetData() + out.GetLength()), bytes);
}

// The reader has to step over all 1025 payload bytes to find the header of 35006. Skipping is no
// failure: Unpack still returns true and logs the length.
TEST(PacketUnite, OverlongEntryIsSkippedWholeAndTheNextStillReads) {
  SPacketUniteSystem packet;
  ASSERT_TRUE(Read(Packet(3, Cat({Entry(35004, 1, 1), Entry(35005, 1025, 1025), Entry(35006, 2, 2)})), packet));
  std::list<SPacketUniteInfo> list;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(SPacketUniteSystem::Unpack(packet, list));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: <1025>\n");
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list.front().m_MsgID, 35004);
  EXPECT_EQ(list.back().m_MsgID, 35006);
  EXPECT_EQ(list.back().m_Buffer.GetLength(), 2u);
}

// The outer length is right in each case, so Read succeeds and the fault appears only in Unpack.
// Entries read before the broken one stay in the list, which is why 35004 is still there.
TEST(PacketUnite, UnpackStopsAtTheFirstBrokenEntry) {
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"count above the entries held", Packet(60000, Entry(35004, 1, 1))},
      {"entry cut short", Packet(2, Cat({Entry(35004, 1, 1), Entry(35005, 9, 4)}))},
      {"entry longer than its limit and cut short", Packet(2, Cat({Entry(35004, 1, 1), Entry(35005, 2000, 8)}))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SPacketUniteSystem packet;
    ASSERT_TRUE(Read(c.bytes, packet));
    std::list<SPacketUniteInfo> list;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(SPacketUniteSystem::Unpack(packet, list));
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().m_MsgID, 35004);
  }
}

// A length of 51201 is over the packet's limit, so the read fails although all the bytes are
// present, and the buffer stays empty.
TEST(PacketUnite, OverlongPacketFailsTheRead) {
  Bytes bytes = Packet(3, Bytes(51201, 0), 51201);
  SPacketUniteSystem packet;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(Read(bytes, packet));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Gx: SPacketUniteSystem <51201>\n");
  EXPECT_EQ(packet.m_Buffer.GetLength(), 0u);

  // Here the length is allowed, but 20 bytes are declared and only 10 follow.
  bytes = Packet(1, Bytes(10, 0), 20);
  EXPECT_FALSE(Read(bytes, packet));
}

}  // namespace
