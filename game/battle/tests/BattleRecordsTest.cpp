/*
 * Checks how the battle records are read from and written to wire bytes. Byte strings are built by
 * hand from tagged numbers and read into records whose fields are then compared; the prepare and
 * card-flip records are also written and their bytes looked at. Records nest: a course maps bout
 * numbers to bouts, a bout maps round numbers to rounds, and a round lists actions with their
 * targets. Other cases fix the default values, the flag bit layout, the handling of a repeated key
 * and the refusal of broken input.
 */
#include <gtest/gtest.h>

#include "game/battle/playback/BattleCourseRecords.h"
#include "game/battle/playback/BattleLineUpRecords.h"
#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/battle/tests/BattleWireBytes.h"

namespace {

using namespace wire;
using namespace battlewire;

TEST(BattleRecords, BeginGoldenBytesDecode) {
  // After one byte, each side travels as a count followed by that many fighters. The uneven sides,
  // two against one, show a count applied to the wrong side.
  const Bytes bytes = Cat({U8(9), U8(2), FighterBytes("hero_a", "\xD5\xC5\xC8\xFD", 850, 3),
                           FighterBytes("hero_b", "b", 700, 2), U8(1), FighterBytes("boss", "c", 5000, 5)});
  const auto begin = ReadsBackTheSame<SGodBattleNew_Begin>(bytes);
  EXPECT_EQ(begin.m_Byte1, 9);
  ASSERT_EQ(begin.m_Side0.size(), 2u);
  ASSERT_EQ(begin.m_Side1.size(), 1u);
  EXPECT_EQ(begin.m_Side0[0].m_strTexts[0], "hero_a");
  EXPECT_EQ(begin.m_Side0[0].m_Attr.GetAttr(0), 850);
  EXPECT_EQ(begin.m_Side0[0].m_Byte1, 3);
  EXPECT_EQ(begin.m_Side1[0].m_Attr.GetAttr(0), 5000);
}

TEST(BattleRecords, InTotalGoldenBytesDecode) {
  const auto battle = ReadsBackTheSame<SGodBattle_BattleInTotal>(InTotalBytes());
  ASSERT_EQ(battle.m_Bouts.size(), 2u);
  EXPECT_EQ(battle.m_ThirdBoutFollows, 1);
  EXPECT_EQ(battle.m_ThirdBoutValue, 6);
  // Bouts and rounds are maps keyed by number, starting at 1, while actions are a plain list
  // starting at 0.
  const SGodBattle_HitOnce_New& action = battle.m_Bouts.at(1).m_Rounds.at(1).m_Actions.at(0);
  EXPECT_EQ(action.m_Attack.m_Slot, 2);
  EXPECT_EQ(action.m_Attack.m_PresentID, 200u);
  EXPECT_TRUE(action.m_Attack.m_Flags.IsHaveFlag(1));
  ASSERT_EQ(action.m_Targets.size(), 2u);
  EXPECT_EQ(action.m_Targets[0].m_Damage, 120);
  EXPECT_TRUE(action.m_Targets[0].m_Flags.IsHaveFlag(SGodBattle_BeHitSyncInfo::kKilled));
  EXPECT_TRUE(action.m_Targets[0].m_Flags.IsHaveFlag(SGodBattle_BeHitSyncInfo::kCritical));
  EXPECT_FALSE(action.m_Targets[0].m_Flags.IsHaveFlag(SGodBattle_BeHitSyncInfo::kDodged));
  // The second target carries none of the five target flags, so bits leaking over from the first
  // target would be noticed.
  for (uint16_t bit = 0; bit < 5; ++bit) EXPECT_FALSE(action.m_Targets[1].m_Flags.IsHaveFlag(bit));
  const SGodBattle_BoutData& bout2 = battle.m_Bouts.at(2);
  // A bout may come without rounds and still name the fighters who leave.
  EXPECT_TRUE(bout2.m_Rounds.empty());
  EXPECT_EQ(bout2.m_Kick.m_Side0Leavers, std::vector<uint8_t>{0});
  EXPECT_EQ(bout2.m_Kick.m_Side1Leavers, (std::vector<uint8_t>{1, 5}));
}

TEST(BattleRecords, ResultGoldenBytesDecode) {
  const auto result = ReadsBackTheSame<SGodBattle_Result>(ResultBytes());
  // The fields come from several nested records, each with its own value, so a field read out of
  // order shows up as a wrong number.
  EXPECT_EQ(result.m_Kind, eGodBattle_Stage);
  EXPECT_EQ(result.m_Won, 1);
  EXPECT_EQ(result.m_Mission.m_Exp, 300);
  EXPECT_EQ(result.m_Mission.m_Cultivation, 60);
  EXPECT_EQ(result.m_Mission.m_Stars, 3);
  EXPECT_EQ(result.m_Arena.m_WarSoul, 7);
  EXPECT_EQ(result.m_DeadWar.m_Byte4, 5);
  EXPECT_EQ(result.m_StageID, 1201u);
  EXPECT_EQ(result.m_NoShow, 1);
}

TEST(BattleRecords, ClearedDefaults) {
  SGodBattle_Result result;
  // All bits set stands for "no stage" until one is read, which keeps 0 free as an ordinary
  // number.
  EXPECT_EQ(result.m_StageID, 0xFFFFFFFFu);
  EXPECT_EQ(result.m_Arena.m_Stars, 1);
  SGodBattle_HitOnce_New action;
  action.m_AttackerSide = 1;
  action.m_Targets.push_back({});
  action.Clear();
  // Whoever reuses a cleared action has to set the side again, or the old one stays in force.
  EXPECT_EQ(action.m_AttackerSide, 1);  // the side is not reset
  EXPECT_TRUE(action.m_Targets.empty());
  EXPECT_EQ(action.m_Attack.m_Slot, 255);
  EXPECT_EQ(action.m_Attack.m_PresentID, 0xFFFFFFFFu);
  EXPECT_EQ(action.m_Attack.m_Flags.m_BitCount, 3);
  SGodBattle_BeHitSyncInfo target;
  EXPECT_EQ(target.m_Flags.m_BitCount, 5);
  // Five bits fit into one 32-bit word; the word is there from the start, so flags can be tested
  // before anything was read.
  EXPECT_EQ(target.m_Flags.m_Words.size(), 1u);
}

TEST(BattleRecords, FlagBitsCountThirtyTwoPerWordAndReadClearBeyond) {
  SComFlagInfo flags;
  // The bit count follows from the words read: 2 * 32 = 64. Bit 31 is the top of the first word
  // and bit 32 the bottom of the second. Bit 64 lies past the end and reads as clear.
  ASSERT_TRUE(Read(flags, FlagBytes({0x80000001u, 0x1u})));
  EXPECT_EQ(flags.m_BitCount, 64);
  EXPECT_TRUE(flags.IsHaveFlag(0));
  EXPECT_TRUE(flags.IsHaveFlag(31));
  EXPECT_TRUE(flags.IsHaveFlag(32));
  EXPECT_FALSE(flags.IsHaveFlag(33));
  EXPECT_FALSE(flags.IsHaveFlag(64));
  // Init drops the old bits as well as the old count, so bit 0, set a moment ago, is clear again.
  flags.Init(3);
  EXPECT_FALSE(flags.IsHaveFlag(0));
  EXPECT_FALSE(flags.IsHaveFlag(3));
}

TEST(BattleRecords, RepeatedMapKeyKeepsTheLaterValue) {
  // Two bouts are announced and both have key 1. The first is empty (three zero counts); the
  // second has one side 0 leaver, slot 3, then two zero counts. The last two bytes belong to the
  // course itself. One bout is left, with leaver 3.
  const Bytes bytes = Cat({U8(2), U8(1), U8(0), U8(0), U8(0), U8(1), U8(1), U8(3), U8(0), U8(0), U8(0), U8(0)});
  SGodBattle_BattleInTotal battle;
  ASSERT_TRUE(Read(battle, bytes));
  ASSERT_EQ(battle.m_Bouts.size(), 1u);
  EXPECT_EQ(battle.m_Bouts.at(1).m_Kick.m_Side0Leavers, std::vector<uint8_t>{3});
}

TEST(BattleRecords, MalformedBytesAreRefused) {
  const Bytes whole = InTotalBytes();
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // The tag case sends the bout count as a 32-bit number where a single byte is expected. The two
  // count cases are well formed down to the target count: 1000000 targets cannot fit in the one
  // number that follows, and -1 is no count at all.
  const Case cases[] = {
      {"cut short", Bytes(whole.begin(), whole.end() - 3)},
      {"wrong tag for the bout count", Cat({I32(2)})},
      {"target count beyond the bytes", Cat({U8(1), U8(1), U8(0), U8(0), U8(1), U8(1), I32(1), U8(0), U8(0),
                                             U32(1), U8(0), I32(1000000), U8(0)})},
      {"negative target count", Cat({U8(1), U8(1), U8(0), U8(0), U8(1), U8(1), I32(1), U8(0), U8(0), U32(1), U8(0),
                                     I32(-1), U8(0)})},
  };
  for (const Case& c : cases) {
    // A fresh record for each case, so nothing read by one case can influence the next.
    SGodBattle_BattleInTotal battle;
    EXPECT_FALSE(Read(battle, c.bytes)) << c.what;
  }
  SGodBattle_Result result;
  const Bytes resultBytes = ResultBytes();
  EXPECT_FALSE(Read(result, Bytes(resultBytes.begin(), resultBytes.end() - 1)));
}

TEST(BattleRecords, PrepareAndCardFlipTravelInWireOrder) {
  SGodBattleNew_Prepare prepare;
  prepare.m_Byte1 = 4;
  prepare.m_Values.AddInt(2);
  SGodBattleNew_Prepare read;
  ASSERT_TRUE(Read(read, Write(prepare)));
  EXPECT_EQ(read.m_Byte1, 4);
  // Index 0 holds the tag of the number, which puts its value at index 1.
  EXPECT_EQ(Write(prepare).at(1), 4);  // the byte travels first

  SBattleRandAward_C_GS request;
  request.m_Step = 6;
  request.m_StageID = 1201;
  // The leading 2 is not set above; the record supplies it. The step follows as one byte, then the
  // stage as a signed 32-bit number.
  EXPECT_EQ(Write(request), Cat({U8(2), U8(6), I32(1201)}));

  const auto reply = ReadsBackTheSame<SBattleRandAward_GS_C>(Cat({U8(3), U8(6), I32(0), I32(150), I32(2000), U32(4)}));
  EXPECT_EQ(reply.m_Draw.m_Exp, 150);
  EXPECT_EQ(reply.m_Draw.m_Silver, 2000);
  EXPECT_EQ(reply.m_CardIndex, 4u);
}

}  // namespace
