/*
 * Checks the companion record, whose kind decides which fields follow the kind and the id. Inside
 * it the foster record has a kind of its own that selects its parts, so the tests vary both. One
 * sample filler and one attribute block builder supply the data, and the expected bytes are
 * written out by hand. The later tests cover replacing the skill map on read, the difference
 * between copying and assigning, and a companion embedded in a loot result.
 */
#include "game/protocol/BuddyInfo.h"

#include <gtest/gtest.h>

#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

// The attribute block is 26 ints: the given one, then 25 zeros. It matches a sample that sets just
// m_Attr[0].
CTagged Attr(int first) {
  CTagged t;
  t.Int(first);
  for (int i = 1; i < 26; ++i) {
    t.Int(0);
  }
  return t;
}

// Fills the same fields whatever the kind, so a field absent from the bytes is left out because of
// the kind and not because it was empty.
SActBuddyInfo Sample(uint8_t kind) {
  SActBuddyInfo b;
  b.m_UpdateType = kind;
  b.m_ExcelID = 20;
  b.m_strTexts = {"a", "Hero", "c"};
  b.m_Level = 4;
  b.m_Exp = 50;
  b.m_MaxExp = 90;
  b.m_Attr.m_Attr[0] = 300;
  // Foster kind 3 sends its kind byte and neither part, which keeps the expected forms short.
  b.m_Foster.m_Kind = 3;
  b.m_Byte1 = 1;
  b.m_Byte2 = 2;
  b.m_Values = {1, 2, 3, 4, 5};
  b.m_Value16 = 6;
  b.m_Value = 7;
  return b;
}

TEST(BuddyInfo, FormsByKind) {
  SSkillDataInfo_SwardSoul skill;
  skill.m_SkillID = 6001;
  const CTagged skillBytes = CTagged().ULong(6001).UChar(0).UShort(0).ULong(0).UChar(1).UChar(0);
  // After the kind and the id, kind 3 adds just the experience, kind 8 just the five values, and
  // kinds 4 and 9 nothing. Kind 7 sends two of the three texts and is the form that holds the
  // skills.
  const struct {
    uint8_t kind;
    Bytes bytes;
  } cases[] = {
      {1, B(CTagged().UChar(1).ULong(20).Str("a").Str("Hero").Str("c").UShort(4).LongLong(50).LongLong(90)
                .Add(Attr(300)).UChar(3).UChar(1).UChar(2).Int(1).Int(2).Int(3).Int(4).Int(5).Int(7))},
      {2, B(CTagged().UChar(2).ULong(20).Str("a").Str("Hero").Str("c").UShort(4).UShort(6).UChar(2).Add(Attr(300))
                .UChar(3))},
      {3, B(CTagged().UChar(3).ULong(20).LongLong(50))},
      {4, B(CTagged().UChar(4).ULong(20))},
      {5, B(CTagged().UChar(5).ULong(20).Add(Attr(300)).UChar(3))},
      {6, B(CTagged().UChar(6).ULong(20).UShort(4).LongLong(50).LongLong(90).Add(Attr(300)))},
      {7, B(CTagged().UChar(7).ULong(20).Str("a").Str("Hero").UChar(255).UShort(4).UChar(1).UChar(2)
                .Add(Attr(300)).UChar(3).ULong(1).Add(skillBytes).ULong(5).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF)
                .ULong(0xFFFFFFFF))},
      {8, B(CTagged().UChar(8).ULong(20).Int(1).Int(2).Int(3).Int(4).Int(5))},
      {9, B(CTagged().UChar(9).ULong(20))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    SActBuddyInfo b = Sample(c.kind);
    // Set for all the kinds, though the skills appear in the bytes of kind 7 alone; the other rows
    // show that they stay off the wire there.
    b.m_SkillMap[6001] = skill;
    // An empty slot still travels, as 0xFFFFFFFF, so four slot ids follow the skill list.
    b.m_PutonSkills.SetPutonSkills({5, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty,
                                    CSkillPutonSystem::kEmpty});
    ExpectGolden(b, c.bytes);
  }
  // No companion: the kind and the id alone.
  SActBuddyInfo none = Sample(1);
  none.m_ExcelID = SActBuddyInfo::kNoBuddy;
  ExpectGolden(none, B(CTagged().UChar(1).ULong(0xFFFFFFFF)));
}

// Companion records whose foster record is not of kind 0 keep it as sent
// when read as a handler reads them.
TEST(BuddyInfo, ReadAsReceivedKeepsTheFosterAsSent) {
  // The foster kind picks the parts. Kind 1 sends five ints; kind 2 sends a byte, a ushort and
  // five ints; kind 0 sends the byte and the ushort, then both rows of five interleaved as 1 6 2 7
  // and so on up to 5 10.
  const CTagged firstPart = CTagged().UChar(1).Int(1).Int(2).Int(3).Int(4).Int(5);
  const CTagged secondPart = CTagged().UChar(2).UChar(4).UShort(6).Int(6).Int(7).Int(8).Int(9).Int(10);
  const CTagged both = CTagged().UChar(0).UChar(3).UShort(2).Int(1).Int(6).Int(2).Int(7).Int(3).Int(8).Int(4).Int(9)
                           .Int(5).Int(10);
  const struct {
    uint8_t kind;
    uint8_t fosterKind;
    Bytes bytes;
  } cases[] = {
      {1, 1, B(CTagged().UChar(1).ULong(20).Str("a").Str("Hero").Str("c").UShort(4).LongLong(50).LongLong(90)
                   .Add(Attr(300)).Add(firstPart).UChar(1).UChar(2).Int(1).Int(2).Int(3).Int(4).Int(5).Int(7))},
      {2, 2, B(CTagged().UChar(2).ULong(20).Str("a").Str("Hero").Str("c").UShort(4).UShort(6).UChar(2).Add(Attr(300))
                   .Add(secondPart))},
      {5, 0, B(CTagged().UChar(5).ULong(20).Add(Attr(300)).Add(both))},
      {5, 1, B(CTagged().UChar(5).ULong(20).Add(Attr(300)).Add(firstPart))},
      {7, 255, B(CTagged().UChar(7).ULong(20).Str("a").Str("Hero").UChar(255).UShort(4).UChar(1).UChar(2)
                     .Add(Attr(300)).UChar(255).ULong(0).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF)
                     .ULong(0xFFFFFFFF))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << "/" << int(c.fosterKind));
    SActBuddyInfo read;
    ASSERT_TRUE(ReadAsReceived(c.bytes, read));
    EXPECT_EQ(read.m_UpdateType, c.kind);
    EXPECT_EQ(read.m_Foster.m_Kind, c.fosterKind);
    // Writing the record back compares all of it at once, including the foster values that no
    // other line here checks.
    EXPECT_EQ(Write(read), c.bytes);
  }
}

TEST(BuddyInfo, SkillMapIsReplacedOnRead) {
  SActBuddyInfo b;
  // Key 1 is in the map before the read and must be gone afterwards, leaving 44 as the sole entry.
  b.m_SkillMap[1] = SSkillDataInfo_SwardSoul();
  const Bytes bytes = B(CTagged().UChar(7).ULong(20).Str("").Str("").UChar(0).UShort(1).UChar(0).UChar(0)
                            .Add(Attr(0)).UChar(3).ULong(1)
                            .ULong(44).UChar(0).UShort(0).ULong(0).UChar(1).UChar(0)
                            .ULong(0).ULong(0).ULong(0).ULong(0));
  ASSERT_TRUE(Read(bytes, b));
  ASSERT_EQ(b.m_SkillMap.size(), 1u);
  EXPECT_EQ(b.m_SkillMap.count(44), 1u);
  // A count beyond the bytes left fails the read.
  SActBuddyInfo bad;
  EXPECT_FALSE(Read(B(CTagged().UChar(7).ULong(20).Str("").Str("").UChar(0).UShort(1).UChar(0).UChar(0)
                          .Add(Attr(0)).UChar(3).ULong(100000)), bad));
}

TEST(BuddyInfo, ClearAndAssignment) {
  SActBuddyInfo b = Sample(1);
  b.m_Foster.m_Kind = 0;
  b.m_Foster.m_Second = {3, 3, 3, 3, 3};
  // Foster kind 0 carries both parts, so the copy has the second one too.
  SActBuddyInfo copy(b);
  EXPECT_EQ(copy.m_Foster.m_Second[0], 3);
  SActBuddyInfo assigned;
  // The 6 marks what the target held before. The source holds 3 there, so a plain memberwise
  // assignment would show 3.
  assigned.m_Foster.m_Second.fill(6);
  SActBuddyInfo kind1 = b;
  kind1.m_Foster.m_Kind = 1;
  assigned = kind1;
  EXPECT_EQ(assigned.m_Foster.m_Second[0], 6);  // kind 1 carries only the first part
  EXPECT_EQ(assigned.m_strTexts[1], "Hero");
  b.Clear();
  EXPECT_EQ(b.m_ExcelID, SActBuddyInfo::kNoBuddy);
  EXPECT_EQ(b.m_Kind7Byte, 255);
  EXPECT_EQ(b.m_Foster.m_Second[0], 0);
  EXPECT_TRUE(b.m_strTexts[1].empty());
}

// The companion sits between the loot's leading fields and its list. Its length depends on its
// kind, so the list of 7 and 8 is found in the right place only if the companion consumes exactly
// its own bytes.
TEST(BuddyInfo, LootResultCarriesACompanion) {
  SLootResultCmd loot;
  loot.m_Value1 = 1;
  loot.m_Buddy.m_UpdateType = 3;
  loot.m_Buddy.m_ExcelID = 20;
  loot.m_Buddy.m_Exp = 5;
  loot.m_List = {7, 8};
  ExpectGolden(loot, B(CTagged().ULong(1).ULong(0).Int(0).Int(0).Int(0).Bool(false).UChar(0).UChar(3).ULong(20)
                           .LongLong(5).ULong(2).ULong(7).ULong(8).Int(0).Int(0).Int(0).Int(0).Int(0)));
  // A companion of kind 5 with the second foster part alone.
  loot.m_Buddy.m_UpdateType = 5;
  loot.m_Buddy.m_Attr.m_Attr[0] = 300;
  loot.m_Buddy.m_Foster.m_Kind = 2;
  loot.m_Buddy.m_Foster.m_ByteA = 4;
  loot.m_Buddy.m_Foster.m_ValueB = 6;
  loot.m_Buddy.m_Foster.m_Second = {6, 7, 8, 9, 10};
  ExpectGolden(loot, B(CTagged().ULong(1).ULong(0).Int(0).Int(0).Int(0).Bool(false).UChar(0).UChar(5).ULong(20)
                           .Add(Attr(300)).UChar(2).UChar(4).UShort(6).Int(6).Int(7).Int(8).Int(9).Int(10)
                           .ULong(2).ULong(7).ULong(8).Int(0).Int(0).Int(0).Int(0).Int(0)));
}

}  // namespace
