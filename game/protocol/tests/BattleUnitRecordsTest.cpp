/*
 * Pins the wire form of the attack, damage, bullet, big state, intonation and effect buffer
 * records. The tests fill a record, compare it with bytes built by hand, and in several cases read
 * those bytes into a fresh record to check the fields. The expected bytes are tagged: a type byte
 * stands before the value, as the raw arrays of the first test show. Other cases check what Clear
 * leaves alone and which input makes a read fail.
 */
#include "game/protocol/BattleUnitRecords.h"

#include <gtest/gtest.h>

#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

// A packed map coordinate: tag 2 and the step count (0.05 map units), little-endian.
Bytes Pos(int16_t steps) {
  // The cast keeps the two's complement bits, so -5 steps become 0xFFFB and travel as FB FF.
  const auto v = static_cast<uint16_t>(steps);
  return {2, static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
}

TEST(BattleUnitRecords, AttackDataWidensTheSkillIdOnlyWhenItNeedsTo) {
  SAttackDataInfo wide;
  // Above 65535, so the id does not fit a ushort. 70000 is 112 + 34 * 128 + 4 * 16384, which gives
  // the groups 0x70, 0x22 and 4; the last group carries the high bit, hence 0x84.
  wide.m_SkillID = 70000;
  wide.m_fPosX = 1.5f;
  wide.m_fPosY = -0.25f;
  // Flag 8, then the id in 7-bit groups: 0x70, 0x22, 0x84.
  const Bytes wideBytes = {1, 8, 5, 0x70, 0x22, 0x84, 2, 30, 0, 2, 0xFB, 0xFF, 2, 0, 0};
  ExpectGolden(wide, wideBytes);
  // The test never sets this flag: serializing the wide id stores it in the record itself.
  EXPECT_EQ(wide.m_Flag, 8);

  SAttackDataInfo narrow;
  narrow.m_SkillID = 300;
  // 300 is 0x012C and fits the short form: tag 3, then 2C 01.
  const Bytes narrowBytes = {1, 0, 3, 0x2C, 0x01, 2, 0, 0, 2, 0, 0, 2, 0, 0};
  ExpectGolden(narrow, narrowBytes);
  SAttackDataInfo read;
  ASSERT_TRUE(Read(narrowBytes, read));
  EXPECT_EQ(read.m_SkillID, 300u);
}

TEST(BattleUnitRecords, AttackDataOptionalParts) {
  SAttackDataInfo all;
  all.m_SkillID = 12;
  all.m_Targets = {7, 9};
  all.m_bMark = true;
  // Just the extra flag is set by hand. The bits for the mark and the targets follow from those
  // fields, which makes the 1 | 2 | 4 expected below.
  all.m_Flag = SAttackDataInfo::kFlagExtra;
  all.m_fExtra1 = 0.5f;
  all.m_fExtra2 = 2;
  const Bytes golden = CTagged()
                           .UChar(1 | 2 | 4)
                           .UShort(12)
                           .Add(Pos(0)).Add(Pos(0)).Add(Pos(0))
                           .Float(0.5f).Float(2)
                           .UChar(2).ULong(7).ULong(9)
                           .Get();
  ExpectGolden(all, golden);
  SAttackDataInfo read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_TRUE(read.m_bMark);
  EXPECT_EQ(read.m_Targets, (std::vector<uint32_t>{7, 9}));
  EXPECT_EQ(read.m_fExtra2, 2);
}

// A record that is reused after Clear still shows its old targets until a record with a target
// list is read.
TEST(BattleUnitRecords, ClearingAttackDataKeepsItsTargets) {
  SAttackDataInfo data;
  data.m_SkillID = 5;
  data.m_Targets = {41, 42};
  data.m_bMark = true;
  data.Clear();
  EXPECT_EQ(data.m_SkillID, 0xFFFFFFFFu);
  EXPECT_FALSE(data.m_bMark);
  EXPECT_EQ(data.m_Targets, (std::vector<uint32_t>{41, 42}));
  // A record without a target list leaves the targets read before.
  ASSERT_TRUE(Read(CTagged().UChar(0).UShort(6).Add(Pos(20)).Add(Pos(0)).Add(Pos(0)).Get(), data));
  EXPECT_EQ(data.m_SkillID, 6u);
  // 20 steps of 0.05 make 1.0.
  EXPECT_EQ(data.m_fPosX, 1.0f);
  EXPECT_EQ(data.m_Targets, (std::vector<uint32_t>{41, 42}));
}

TEST(BattleUnitRecords, AttackDataRefusesATargetCountBeyondTheBytes) {
  SAttackDataInfo data;
  // Flag 4 announces targets and the count claims 200, but a single id follows.
  EXPECT_FALSE(Read(CTagged().UChar(4).UShort(6).Add(Pos(0)).Add(Pos(0)).Add(Pos(0)).UChar(200).ULong(1).Get(), data));
}

TEST(BattleUnitRecords, DamageData) {
  SDamageDataInfo damage;
  EXPECT_FALSE(damage.IsDamageDataValid());
  damage.m_nKind = 0;
  // Kind 0 is already valid, so the kind cannot be tested as if it were a boolean.
  EXPECT_TRUE(damage.IsDamageDataValid());
  damage.m_nKind = 3;
  damage.m_nElement = -1;
  // Both marks share one byte. With the critical mark off and this one on, that byte is 2.
  damage.m_bSecondMark = 1;
  damage.m_AttackerID = 4001;
  damage.m_nValue = -25;
  damage.m_SkillID = 103;
  const Bytes golden = CTagged().Char(3).Char(-1).UChar(2).ULong(4001).Int(-25).ULong(103).Float(-10.0f).Get();
  ExpectGolden(damage, golden);
  SDamageDataInfo read;
  ASSERT_TRUE(Read(golden, read));
  EXPECT_EQ(read.m_nElement, -1);
  EXPECT_EQ(read.m_bCritical, 0);
  EXPECT_EQ(read.m_bSecondMark, 1);
  EXPECT_EQ(read.m_nValue, -25);

  SDamageDataInfo cleared;
  cleared.m_nKind = 2;
  cleared.m_fFactor = 1;
  cleared.Clear();
  EXPECT_EQ(cleared.m_nKind, -1);
  EXPECT_EQ(cleared.m_fFactor, -10.0f);
}

TEST(BattleUnitRecords, BulletBigStateAndIntonation) {
  SSkillBulletData bullet;
  // The owner does not travel, so no 77 appears in the expected bytes.
  bullet.m_OwnerID = 77;
  bullet.m_SkillID = 9;
  bullet.m_fDuration = 0.75f;
  bullet.m_fStartX = 3;
  bullet.m_fDirection = -1;
  ExpectGolden(bullet, CTagged().ULong(9).Float(0).Float(0.75f).Float(0).Float(3).Float(0).Float(-1).Get());
  bullet.Clear();
  EXPECT_EQ(bullet.m_SkillID, 0xFFFFFFFFu);
  EXPECT_EQ(bullet.m_fDirection, 0);
  EXPECT_EQ(bullet.m_OwnerID, 77u);  // filled locally, never cleared

  SRoleBigStateChange state;
  ExpectGolden(state, CTagged().UChar(2).Get());

  SBeginIntonate intonate;
  ExpectGolden(intonate, CTagged().ULong(0xFFFFFFFF).Float(0).Float(-1).Get());
}

TEST(BattleUnitRecords, EffectBufferKeepsTheFirstOfItsFlagBytes) {
  SEffectBufferInfo plain;
  plain.m_BufferID = 608700;
  ExpectGolden(plain, CTagged().ULong(608700).UChar(1).UChar(0).Get());

  SEffectBufferInfo valued;
  valued.m_BufferID = 5;
  // Flag 0 puts both values on the wire, so the second goes out too, at its default of -1.
  valued.m_Flag.SetFlag(0);
  valued.m_fValue1 = 1.5f;
  ExpectGolden(valued, CTagged().ULong(5).UChar(1).UChar(1).Float(1.5f).Float(-1).Get());

  // Three flag bytes: the first is kept and rules the optional values.
  SEffectBufferInfo three;
  // The two dropped flag bytes still have to be consumed, or the floats after them would be read
  // from the wrong place.
  ASSERT_TRUE(Read(CTagged().ULong(5).UChar(3).UChar(1).UChar(0xFE).UChar(0xFF).Float(2).Float(3).Get(), three));
  EXPECT_EQ(three.m_Flag.m_Flags[0], 1);
  EXPECT_EQ(three.m_fValue1, 2);
  EXPECT_EQ(three.m_fValue2, 3);
}

}  // namespace
