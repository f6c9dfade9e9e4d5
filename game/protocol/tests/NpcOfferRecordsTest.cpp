/*
 * Checks the offers an NPC record can hold, where a kind byte decides which fields follow and in
 * which shared value each one lands. One test runs all 256 kind bytes through a read and a write
 * against a table of expected data. Others follow single kinds into the value array, because a
 * round trip alone would not notice two values stored in swapped places. The last tests cover
 * clearing an offer and finding the first mission offer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "game/protocol/NpcOfferRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

// The data after the kind byte of every offer kind, spelled out kind by kind.
std::map<int, Bytes> OfferData() {
  std::map<int, Bytes> data;
  auto set = [&](std::initializer_list<int> kinds, const Bytes& bytes) {
    for (int kind : kinds) {
      data[kind] = bytes;
    }
  };
  // Both ends are included, so range(15, 19) fills five kinds.
  auto range = [&](int first, int last, const Bytes& bytes) {
    for (int kind = first; kind <= last; ++kind) {
      data[kind] = bytes;
    }
  };
  set({2}, Cat({Pattern("LB"), U8(2), Str("task"), Str("s1"), Str("s2")}));
  set({3}, Pattern("LTFI"));
  set({4}, Cat({U32(8), U32(2), U32(100), U8(1), U32(101), U8(0)}));
  set({6}, Pattern("BLL"));
  set({7, 8, 9, 63, 75, 87, 88}, Pattern("I"));
  range(15, 19, Pattern("I"));
  range(22, 44, Pattern("I"));
  range(55, 58, Pattern("I"));
  set({10, 12, 13, 14}, Pattern("S"));
  set({11}, Pattern("SB"));
  set({20, 21}, Pattern("IB"));
  set({46, 47, 54, 73, 74}, Pattern("B"));
  set({62}, Pattern("BL"));
  set({64}, Pattern("LL"));
  set({65}, Pattern("LLIIII"));
  set({66, 76}, Pattern("IL"));
  set({67}, Pattern("LS"));
  set({77, 78, 79}, Pattern("L"));
  set({81, 82, 83}, Pattern("BLLLL"));
  set({84}, Pattern("LLB"));
  set({89, 91}, Pattern("LLLL"));
  set({90, 93}, Cat({I32(77), U32(77)}));
  set({94, 95, 96}, Pattern("IL"));
  return data;
}

TEST(NpcOfferRecords, EveryOfferKindCarriesItsData) {
  const std::map<int, Bytes> data = OfferData();
  for (int kind = 0; kind < 256; ++kind) {
    SCOPED_TRACE(kind);
    const auto it = data.find(kind);
    // A kind missing from the table is expected to have no data: the kind byte alone must read and
    // write back.
    const Bytes bytes = Cat({U8(static_cast<uint8_t>(kind)), it != data.end() ? it->second : Bytes{}});
    const SNpcTakeInfo offer = ReadsBackTheSame<SNpcTakeInfo>(bytes);
    EXPECT_EQ(offer.m_Kind, kind);
  }
}

TEST(NpcOfferRecords, ValuesLandInTheirSharedPlaces) {
  // The wire order differs from the storage order: 40 comes third on the wire but lands in the
  // last of the five places, after 20 and 30.
  const SNpcTakeInfo adbc = ReadsBackTheSame<SNpcTakeInfo>(Cat({U8(81), U8(5), U32(10), U32(40), U32(20), U32(30)}));
  EXPECT_EQ(adbc.m_Values[0], 5u);
  EXPECT_EQ(adbc.m_Values[1], 10u);
  EXPECT_EQ(adbc.m_Values[2], 20u);
  EXPECT_EQ(adbc.m_Values[3], 30u);
  EXPECT_EQ(adbc.m_Values[4], 40u);

  const SNpcTakeInfo task =
      ReadsBackTheSame<SNpcTakeInfo>(Cat({U8(2), U32(70), U8(4), U8(2), Str("n"), Str(""), Str("")}));
  EXPECT_EQ(task.m_Values[0], 70u);
  EXPECT_EQ(task.m_Values[1], 0xFFFFFF04u) << "the state fills the low byte of the second value";
  EXPECT_EQ(task.m_TaskInfo.m_TaskName, "n");

  const SNpcTakeInfo shortByte = ReadsBackTheSame<SNpcTakeInfo>(Cat({U8(11), U16(0x1234), U8(0x56)}));
  // The ushort fills the low 16 bits and the byte goes above it: 0x56 << 16 | 0x1234 is 0x561234.
  EXPECT_EQ(shortByte.m_Values[0], 0x561234u);

  const SNpcTakeInfo talk = ReadsBackTheSame<SNpcTakeInfo>(Cat({U8(3), U32(1), Str("hello"), F32(2.5f), I32(-3)}));
  EXPECT_EQ(talk.m_Text, "hello");
  // The float is stored by its bits, not converted to an integer: 2.5f is 0x40200000.
  EXPECT_EQ(talk.m_Values[1], 0x40200000u);
  EXPECT_EQ(static_cast<int>(talk.m_Values[2]), -3);

  const SNpcTakeInfo second = ReadsBackTheSame<SNpcTakeInfo>(Cat({U8(94), I32(6), U32(60)}));
  // For kind 94 the ulong goes to the first value and the int to the second; for kind 95 the int
  // goes to the third.
  EXPECT_EQ(second.m_Values[0], 60u);
  EXPECT_EQ(second.m_Values[1], 6u);
  const SNpcTakeInfo third = ReadsBackTheSame<SNpcTakeInfo>(Cat({U8(95), I32(7), U32(70)}));
  EXPECT_EQ(third.m_Values[2], 7u);

  const SNpcTakeInfo four =
      ReadsBackTheSame<SNpcTakeInfo>(Cat({U8(65), U32(1), U32(2), I32(3), I32(4), I32(5), I32(6)}));
  EXPECT_EQ(four.m_Values[5], 6u);
}

TEST(NpcOfferRecords, KindNinetyCarriesTheFirstValueTwice) {
  SNpcTakeInfo offer;
  offer.m_Kind = 90;
  offer.m_Values[0] = 5;
  // The int and the ulong are both written from the first value. On reading, the later ulong wins,
  // so bytes where the two differ cannot survive a round trip; the table above therefore uses 77
  // for both.
  EXPECT_EQ(Write(offer), Cat({U8(90), I32(5), U32(5)}));
  SNpcTakeInfo read;
  ASSERT_TRUE(Read(read, Cat({U8(93), I32(1), U32(2)})));
  EXPECT_EQ(read.m_Values[0], 2u) << "the ulong is kept";
}

TEST(NpcOfferRecords, ClearResetsTheOfferButKeepsItsMissionChapter) {
  SNpcTakeInfo offer;
  ASSERT_TRUE(Read(offer, Cat({U8(2), U32(70), U8(4), U8(2), Str("n"), Str(""), Str("")})));
  offer.m_TaskInfo.m_PlaceForm = 2;
  offer.m_Text = "talk";
  // A 9 in each place makes sure that the defaults seen after Clear() were really set by it.
  std::fill(std::begin(offer.m_Values), std::end(offer.m_Values), 9u);
  offer.m_Mission.m_Value = 12;
  offer.m_Mission.m_Chapters.resize(2);
  offer.Clear();
  EXPECT_EQ(offer.m_Kind, 0);
  EXPECT_EQ(offer.m_TaskInfo.m_TaskName, "");
  EXPECT_EQ(offer.m_TaskInfo.m_PlaceForm, 255);
  EXPECT_EQ(offer.m_Text, "");
  EXPECT_EQ(std::vector<uint32_t>(std::begin(offer.m_Values), std::end(offer.m_Values)),
            (std::vector<uint32_t>{0, 0xFFFFFFFF, 1, 0, 0, 0}));
  // The mission part keeps its old value and chapters, so code that reuses an offer cannot take a
  // cleared one to have no chapters.
  EXPECT_EQ(offer.m_Mission.m_Value, 12u);
  EXPECT_EQ(offer.m_Mission.m_Chapters.size(), 2u);
}

TEST(NpcOfferRecords, FirstMissionChapterOffer) {
  const Bytes talk = Cat({U8(5)});
  // Kind 4 carries a chapter list: value 0, one chapter, id 31 and state 1. The second offer
  // differs in its id, 32, so the test can tell which one was returned.
  const Bytes chapterA = Cat({U8(4), U32(0), U32(1), U32(31), U8(1)});
  const Bytes chapterB = Cat({U8(4), U32(0), U32(1), U32(32), U8(1)});
  const SGS2CCNpcInfo withChapters =
      ReadsBackTheSame<SGS2CCNpcInfo>(Cat({U32(9), Bool(true), I32(3), talk, chapterA, chapterB}));
  ASSERT_NE(withChapters.GetFirstMission(), nullptr);
  EXPECT_EQ(withChapters.GetFirstMission()->m_Chapters[0].m_ChapterID, 31u);
  EXPECT_TRUE(withChapters.m_bFlag);

  const SGS2CCNpcInfo without = ReadsBackTheSame<SGS2CCNpcInfo>(Cat({U32(9), Bool(false), I32(1), talk}));
  // With no mission among the offers the result is null, so callers must check it before use.
  EXPECT_EQ(without.GetFirstMission(), nullptr);
}

}  // namespace
