/*
 * Pins down the archive format byte by byte and the results of failed reads. Encode writes one
 * value into a fresh buffer, ExpectGolden compares that with fixed bytes and reads them back, and
 * ReadBag loads a nested record. Integers of 32 and 64 bits travel as groups of seven bits, lowest
 * first, with the high bit set on the last group; in tagged mode a type byte comes first. The
 * later tests feed broken bytes and check the failure flag, the destinations and the read
 * position.
 */
#include "game/net/ArchiveNet.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/net/ArchiveContainers.h"
#include "game/net/MemoryBuffer.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ToBytes(const CMemoryBuffer& buffer) {
  // A fresh buffer returns a null data pointer, so no range is built from an empty one.
  return buffer.GetLength() ? Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength()) : Bytes{};
}

template <class T>
Bytes Encode(T value, bool tagged = true) {
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, tagged);
  ar << value;
  ar.EndWriting();
  return ToBytes(buffer);
}

template <class T>
void ExpectGolden(T value, const Bytes& bytes) {
  SCOPED_TRACE(::testing::PrintToString(bytes));
  EXPECT_EQ(Encode(value), bytes);
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  T read{};
  ar >> read;
  EXPECT_FALSE(ar.IsFailed());
  EXPECT_EQ(read, value);
  // Nothing may be left over: a reader that stopped early would spoil the value behind this one.
  EXPECT_EQ(buffer.GetRemain(), 0u);
}

TEST(Archive, GoldenValuesBothWays) {
  ExpectGolden<int>(0, {0x04, 0x80});
  // 300 is 2 * 128 + 44: the low group 44 gives 0x2C, and the last group 2 gets the high bit and
  // becomes 0x82.
  ExpectGolden<unsigned int>(300, {0x05, 0x2C, 0x82});
  // Negative numbers travel as their 32-bit pattern: four groups carry 28 bits, and the remaining
  // four set bits make 0x8F.
  ExpectGolden<int>(-1, {0x04, 0x7F, 0x7F, 0x7F, 0x7F, 0x8F});
  ExpectGolden<int>(INT_MIN, {0x04, 0x00, 0x00, 0x00, 0x00, 0x88});
  ExpectGolden<unsigned int>(0xFFFFFFFF, {0x05, 0x7F, 0x7F, 0x7F, 0x7F, 0x8F});
  // Nine groups carry 63 bits, so the tenth holds just the top bit: 0x81.
  ExpectGolden<long long>(-1, {0x06, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x81});
  ExpectGolden<unsigned long long>(~0ull, {0x07, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x81});
  ExpectGolden<unsigned long long>(128, {0x07, 0x00, 0x81});
  // Sixteen-bit values and floating-point numbers have a fixed width, low byte first, without
  // groups.
  ExpectGolden<short>(-2, {0x02, 0xFE, 0xFF});
  ExpectGolden<unsigned short>(0x1234, {0x03, 0x34, 0x12});
  ExpectGolden<unsigned char>(200, {0x01, 0xC8});
  ExpectGolden<char>('A', {0x0B, 0x41});
  ExpectGolden<bool>(true, {0x0A, 0x01});
  ExpectGolden<bool>(false, {0x0A, 0x00});
  ExpectGolden<float>(1.0f, {0x08, 0x00, 0x00, 0x80, 0x3F});
  ExpectGolden<double>(1.0, {0x09, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F});
  // A string has two tags, 0x0D for itself and 0x1E for its length; the length 3 is 0x83, and the
  // letters follow.
  ExpectGolden<std::string>("abc", {0x0D, 0x1E, 0x83, 0x61, 0x62, 0x63});
  ExpectGolden<std::string>("", {0x0D, 0x1E, 0x80});
}

TEST(Archive, UntaggedModeWritesNoTags) {
  EXPECT_EQ(Encode<int>(5, false), (Bytes{0x85}));
  EXPECT_EQ(Encode<std::string>("a", false), (Bytes{0x81, 0x61}));
}

TEST(Archive, BlocksCarryOnlyTheirBytes) {
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  const uint8_t raw[3] = {9, 8, 7};
  ar.WriteBlock(raw, 3);
  // An empty block still writes its tag 0x10, so the reader must ask for the empty block too.
  ar.WriteBlock(nullptr, 0);
  ar.EndWriting();
  EXPECT_EQ(ToBytes(buffer), (Bytes{0x10, 9, 8, 7, 0x10}));

  uint8_t out[3] = {};
  ar.BeginReading(buffer, true);
  EXPECT_TRUE(ar.ReadBlock(out, 3));
  EXPECT_TRUE(ar.ReadBlock(nullptr, 0));
  EXPECT_EQ(out[2], 7);
  // Both blocks are used up, so a further read finds no tag and must fail.
  EXPECT_FALSE(ar.ReadBlock(out, 1));
}

// A record with a nested record, a list and a map, each with its own count kind.
struct SItem {
  int id = -1;
  std::string name;
  float weight = 0;
  void Serialize(CSerializer& ar) {
    if (ar.IsStoring()) {
      ar << id << name << weight;
    } else {
      ar >> id >> name >> weight;
    }
  }
  bool operator==(const SItem&) const = default;
};

struct SBag {
  unsigned char kind = 255;
  std::vector<SItem> items;
  std::map<unsigned int, long long> values;
  std::vector<unsigned short> slots;
  void Serialize(CSerializer& ar) {
    // These helpers work in both directions, so one list of calls fixes the field order for
    // reading and writing.
    SerializeValue(ar, kind);
    // The 10 is the largest item count accepted on reading; a case below announces 0x0B, which is
    // 11.
    SerializeList<unsigned char>(ar, items, 10);
    SerializeMap<unsigned int>(ar, values);
    SerializeList<unsigned short>(ar, slots);
  }
  bool operator==(const SBag&) const = default;
};

// Counts are tagged values of their own kind: one byte for the items, a grouped integer for the
// map and two bytes for the slots.
const Bytes kBagBytes = {
    0x01, 0x02,                                      // kind
    0x01, 0x01,                                      // one item
    0x04, 0x85, 0x0D, 0x1E, 0x82, 'a', 'b',          // id 5, "ab"
    0x08, 0x00, 0x00, 0x00, 0x3F,                    // 0.5
    0x05, 0x81, 0x05, 0x87,                          // one entry, key 7
    0x06, 0x7E, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x81,  // -2
    0x03, 0x01, 0x00, 0x03, 0x01, 0x00,              // one slot, 1
};

bool ReadBag(const Bytes& bytes, SBag& bag) {
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  bag.Serialize(ar);
  return !ar.IsFailed();
}

TEST(Archive, GoldenNestedRecordBothWays) {
  SBag bag;
  bag.kind = 2;
  bag.items.push_back({5, "ab", 0.5f});
  bag.values[7] = -2;
  bag.slots.push_back(1);

  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  bag.Serialize(ar);
  ar.EndWriting();
  EXPECT_EQ(ToBytes(buffer), kBagBytes);

  SBag read;
  ASSERT_TRUE(ReadBag(kBagBytes, read));
  EXPECT_EQ(read, bag);
}

TEST(Archive, WritingAListLongerThanItsCountKindSendsWhatTheCountHolds) {
  std::vector<unsigned char> list(300, 1);
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  SerializeList<unsigned char>(ar, list);
  ar.EndWriting();
  // The count kind holds at most 255, so 45 of the 300 elements are left out. Tag and count take 2
  // bytes and each element 2 more: 512 in all.
  EXPECT_EQ(buffer.GetLength(), 2u + 255u * 2u);
}

// Hostile and broken input: each read fails quickly, leaves the destinations as
// a failed read does and stops touching the buffer.
struct FailCase {
  const char* name;
  Bytes bytes;
};

TEST(Archive, HostileCountsFailWithoutLooping) {
  const FailCase cases[] = {
      {"item count above the record's cap", {0x01, 0x02, 0x01, 0x0B}},
      {"map count of four billion", {0x01, 0x02, 0x01, 0x00, 0x05, 0x7F, 0x7F, 0x7F, 0x7F, 0x8F}},
      {"slot count beyond the bytes left", {0x01, 0x02, 0x01, 0x00, 0x05, 0x80, 0x03, 0xFF, 0xFF, 0x03}},
      {"item cut short", {0x01, 0x02, 0x01, 0x01, 0x04, 0x85, 0x0D, 0x1E, 0x85, 'a'}},
      {"wrong tag in a nested record", {0x01, 0x02, 0x01, 0x01, 0x05, 0x85}},
      {"empty payload", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SBag bag;
    EXPECT_FALSE(ReadBag(c.bytes, bag));
    // One element is allowed because an item that was announced and then broke off may remain in
    // the list.
    EXPECT_LE(bag.items.size() + bag.values.size() + bag.slots.size(), 1u);
  }
}

TEST(Archive, SignedCountBelowZeroFails) {
  const Bytes bytes = {0x04, 0x7F, 0x7F, 0x7F, 0x7F, 0x8F};  // int -1
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  std::vector<int> list;
  // The count -1 must be refused as it stands; turned into an unsigned number it would ask for
  // billions of elements.
  EXPECT_FALSE(SerializeList<int>(ar, list));
  EXPECT_TRUE(ar.IsFailed());
}

TEST(Archive, WrongTagConsumesItAndLaterReadsLeaveTheBufferAlone) {
  const Bytes bytes = {0x05, 0x80, 0x03, 0x01, 0x00, 0x0D, 0x1E, 0x80};
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  int i = 7;
  // An int expects tag 0x04 but meets 0x05. The tag byte is consumed, which puts the read position
  // at 1, and the destination becomes 0.
  ar >> i;
  EXPECT_TRUE(ar.IsFailed());
  EXPECT_EQ(i, 0);
  EXPECT_EQ(buffer.GetReadPos(), 1u);

  unsigned short us = 9;
  unsigned int ul = 11;
  bool b = true;
  std::string s = "kept?";
  long long ll = 5;
  // After the failure these reads consume nothing. The unsigned short and unsigned int keep their
  // old values, while bool, string and long long are reset.
  ar >> us >> ul >> b >> s >> ll;
  EXPECT_EQ(us, 9);
  EXPECT_EQ(ul, 11u);
  EXPECT_FALSE(b);
  EXPECT_EQ(s, "");
  EXPECT_EQ(ll, 0);
  EXPECT_EQ(buffer.GetReadPos(), 1u);
  // The count includes failed attempts: the first int and the five values after it.
  EXPECT_EQ(ar.GetCount(), 6);
}

TEST(Archive, BrokenNumbersAndStrings) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool ok;
  };
  // An int needs at most five groups, but the reader accepts up to ten as long as the tenth
  // carries the end bit.
  const Case ints[] = {
      {"ten groups without a last byte", {0x04, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x81}, false},
      {"groups running out", {0x04, 0x01}, false},
      {"no bytes at all", {}, false},
      {"ten groups ending well", {0x04, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0x80}, true},
  };
  for (const auto& c : ints) {
    SCOPED_TRACE(c.name);
    CMemoryBuffer buffer(c.bytes.data(), c.bytes.size());
    CSerializer ar;
    ar.BeginReading(buffer, true);
    int v = 3;
    ar >> v;
    EXPECT_EQ(!ar.IsFailed(), c.ok);
  }

  // String lengths are stricter than plain integers: six groups fail here, while an unsigned int
  // in six groups loads in the next test.
  const Case strings[] = {
      {"length in six groups", {0x0D, 0x1E, 0, 0, 0, 0, 0, 0x81, 'a'}, false},
      {"length beyond the bytes left", {0x0D, 0x1E, 0x85, 'a', 'b'}, false},
      {"length without its tag", {0x0D, 0x83, 'a', 'b', 'c'}, false},
  };
  for (const auto& c : strings) {
    SCOPED_TRACE(c.name);
    CMemoryBuffer buffer(c.bytes.data(), c.bytes.size());
    CSerializer ar;
    ar.BeginReading(buffer, true);
    std::string s = "old";
    ar >> s;
    EXPECT_TRUE(ar.IsFailed());
    // A failed string read empties the destination and does not keep the old text.
    EXPECT_EQ(s, "");
  }
}

TEST(Archive, LenientValuesStillRead) {
  // A ulong in six groups keeps its low 32 bits; a bool byte of 2 is false.
  const Bytes bytes = {0x05, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x81, 0x0A, 0x02};
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  unsigned int ul = 0;
  bool b = true;
  ar >> ul >> b;
  EXPECT_FALSE(ar.IsFailed());
  EXPECT_EQ(ul, 0xFFFFFFFFu);
  EXPECT_FALSE(b);
}

TEST(Archive, ShortRawValueKeepsItsDestination) {
  const Bytes bytes = {0x03, 0x01};
  CMemoryBuffer buffer(bytes.data(), bytes.size());
  CSerializer ar;
  ar.BeginReading(buffer, true);
  unsigned short v = 42;
  // The tag is consumed, but one byte is too few for a 16-bit value, so that byte stays unread and
  // the position is 1.
  ar >> v;
  EXPECT_TRUE(ar.IsFailed());
  EXPECT_EQ(v, 42);
  EXPECT_EQ(buffer.GetReadPos(), 1u);
}

TEST(MemoryBuffer, CopyLimitAndReads) {
  std::vector<uint8_t> big(CMemoryBuffer::kMaxCopyLength + 1, 1);
  // One byte above the limit gives an empty buffer, not a shortened copy.
  EXPECT_EQ(CMemoryBuffer(big.data(), big.size()).GetLength(), 0u);
  EXPECT_EQ(CMemoryBuffer(big.data(), big.size() - 1).GetLength(), CMemoryBuffer::kMaxCopyLength);

  const uint8_t three[3] = {1, 2, 3};
  CMemoryBuffer buffer(three, 3);
  uint8_t out[4];
  // A read that asks for too much takes nothing, so the three bytes can still be read afterwards.
  EXPECT_FALSE(buffer.Read(out, 4));
  EXPECT_EQ(buffer.GetReadPos(), 0u);
  EXPECT_TRUE(buffer.Read(out, 3));
  EXPECT_EQ(CMemoryBuffer().GetData(), nullptr);
}

TEST(MemoryBuffer, ReserveSizeIsTheNextKilobyteAbove) {
  // The size is strictly above the request: 1023 gives 1024, but 1024 already gives 2048.
  const std::pair<uint32_t, uint32_t> cases[] = {{0, 1024}, {1, 1024}, {1023, 1024}, {1024, 2048}};
  for (auto [n, size] : cases) {
    EXPECT_EQ(GetBufReserveSize(n), size) << n;
  }
}

}  // namespace
