/*
 * Pins the wire form of skills, unit buffers and the skill requests with their replies. Skills and
 * buffers end in a flag-byte count, the flag bytes and then only the fields whose flag is set, so
 * the reader must have the flags before it can know what follows. The tests set flags, compare
 * with golden bytes, and then read inputs with too many flag bytes or with counts that the data
 * cannot meet.
 */
#include "game/protocol/SkillDataRecords.h"

#include <gtest/gtest.h>

#include "game/protocol/SkillRequestRecords.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

TEST(SkillDataRecords, SkillRecordWithAndWithoutTimer) {
  SSkillDataInfo_SwardSoul skill;
  skill.m_SkillID = 6001;
  skill.m_Stage = 2;
  skill.m_SkillLevel = 3;
  skill.m_Extra = 4;
  ExpectGolden(skill, CTagged().ULong(6001).UChar(2).UShort(3).ULong(4).UChar(1).UChar(0));

  // Bit 0 adds the cooldown float at the end of the record.
  skill.m_Flag.SetFlag(0);
  skill.m_fCoolDownLeft = 1.25f;
  const Bytes timed = CTagged().ULong(6001).UChar(2).UShort(3).ULong(4).UChar(1).UChar(1).Float(1.25f);
  ExpectGolden(skill, timed);
  SSkillDataInfo_SwardSoul read;
  ASSERT_TRUE(Read(timed, read));
  // The read itself sets the state when a timer is present: the next record also ends up with 3,
  // though none of its fields holds a 3.
  EXPECT_EQ(read.m_State, 3);
  EXPECT_EQ(read.m_fCoolDownLeft, 1.25f);

  // Two flag bytes: the first is kept, the second dropped.
  SSkillDataInfo_SwardSoul two;
  ASSERT_TRUE(Read(CTagged().ULong(1).UChar(1).UShort(0).ULong(0).UChar(2).UChar(1).UChar(0xFF).Float(2.0f), two));
  EXPECT_EQ(two.m_Flag.m_Flags[0], 1);
  EXPECT_EQ(two.m_fCoolDownLeft, 2.0f);
  EXPECT_EQ(two.m_State, 3);

  skill.m_Flag.DelFlag(0);
  EXPECT_FALSE(skill.m_Flag.IsHaveFlag(0));
}

TEST(SkillDataRecords, BufferRecordFlaggedFields) {
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.m_BufferID = 608700;
  buffer.m_fElapsed = 0.5f;
  buffer.m_TickCount = 9;
  buffer.m_Level = 1;
  // Bits 0 and 3 give 0x01 + 0x08 = 0x09. The float list is flagged but left empty, so it sends
  // just its count, 0.
  buffer.m_Flag.SetFlag(0);
  buffer.m_Flag.SetFlag(3);
  buffer.m_ByteList = {7, 8};
  ExpectGolden(buffer, CTagged()
                           .ULong(608700).Float(0.5f).ULong(9).UChar(1).UChar(1).UChar(0x09)
                           .ULong(0).ULong(2).UChar(7).UChar(8));

  SBattleUnitBuffer_SwordSoul all;
  // Bits 1 and 2 give 0x06, which brings the int list and then the caster id.
  all.m_Flag.SetFlag(1);
  all.m_Flag.SetFlag(2);
  all.m_IntList = {-1};
  all.m_CasterID = 3;
  ExpectGolden(all, CTagged().ULong(0xFFFFFFFF).Float(0).ULong(0).UChar(0).UChar(1).UChar(0x06).ULong(1).Int(-1).ULong(3));

  // More than one flag byte: all dropped, the flags kept, no flagged field read.
  SBattleUnitBuffer_SwordSoul two;
  ASSERT_TRUE(Read(CTagged().ULong(1).Float(0).ULong(0).UChar(0).UChar(2).UChar(0x0F).UChar(0x0F), two));
  EXPECT_EQ(two.m_Flag.m_Flags[0], 0);
  EXPECT_TRUE(two.m_FloatList.empty());
}

TEST(SkillDataRecords, HostileCountsFailFast) {
  // Ends after the flag-byte count of 1, so each case goes on with its own flag byte.
  const Bytes head = CTagged().ULong(1).Float(0).ULong(0).UChar(0).UChar(1).Get();
  const struct {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"float list", CTagged().Add(head).UChar(0x01).ULong(0x7FFFFFFF).Float(1).Get()},
      {"int list", CTagged().Add(head).UChar(0x02).ULong(1000).Int(1).Get()},
      {"byte list", CTagged().Add(head).UChar(0x08).ULong(3).UChar(1).Get()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SBattleUnitBuffer_SwordSoul buffer;
    EXPECT_FALSE(Read(c.bytes, buffer));
  }
  SSkillDataInfo_SwardSoul skill;
  // 200 flag bytes announced, one present.
  EXPECT_FALSE(Read(CTagged().ULong(1).UChar(1).UShort(0).ULong(0).UChar(200).UChar(1).Get(), skill));
}

TEST(SkillRequestRecords, RequestsAndReplies) {
  SCC2GS_Puton_skill puton;
  puton.m_Slot = 2;
  ExpectGolden(puton, CTagged().ULong(2).ULong(0xFFFFFFFF));
  SCC2GS_LearnSkill learn;
  learn.m_SkillID = 7;
  ExpectGolden(learn, CTagged().ULong(7));
  SCC2GS_PracticeSkill practice;
  ExpectGolden(practice, CTagged().ULong(0xFFFFFFFF));
  SGS2CC_LearnSkillRT learnRt;
  ExpectGolden(learnRt, CTagged().UChar(255).ULong(0xFFFFFFFF));
  SGS2CC_PracticeSkillRT practiceRt;
  practiceRt.m_SkillID = 4;
  ExpectGolden(practiceRt, CTagged().UChar(0).ULong(4));
  SGS2CC_Puton_rt putonRt;
  // Only slot 1 is set; the other three of the four slots go out as 0xFFFFFFFF.
  putonRt.m_SlotSkills[1] = 60;
  ExpectGolden(putonRt, CTagged().UChar(0).ULong(0xFFFFFFFF).ULong(60).ULong(0xFFFFFFFF).ULong(0xFFFFFFFF));
}

}  // namespace
