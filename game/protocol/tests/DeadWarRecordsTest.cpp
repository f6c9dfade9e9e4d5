#include <gtest/gtest.h>

#include "game/protocol/BuddyRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

TEST(DeadWarRecords, GroupStateTravelsValueOneFirstAndGroupsTogether) {
  const Bytes bytes =
      Cat({U16(1), U16(0), U16(4), U16(7),   U16(8), U8(2),  I32(10), I32(20),  I32(30), I32(40), I32(50), Str("a"),
           U32(1), U8(11), U8(12), Str("b"), U32(2), U8(21), U8(22),  Str("c"), U32(3),  U8(31),  U8(32),  U8(9)});
  const auto group = ReadsBackTheSame<S_GS_C_DeadWar_SelGroup>(bytes);
  EXPECT_EQ(group.m_Value1, 1);
  EXPECT_EQ(group.m_Value0, 0);
  EXPECT_EQ(group.m_GatesPassed, 4);
  EXPECT_EQ(group.m_ChosenGroup, 2);
  EXPECT_EQ(group.m_Bonuses[2], 30);
  EXPECT_EQ(group.m_GroupNames[1], "b");
  EXPECT_EQ(group.m_GroupIDs[2], 3u);
  EXPECT_EQ(group.m_GroupBytesA[1], 21);
  EXPECT_EQ(group.m_GroupBytesB[2], 32);
  EXPECT_EQ(group.m_Byte, 9);
  S_GS_C_DeadWar_SelGroup copy;
  copy = group;
  EXPECT_EQ(Write(copy), bytes);
}

TEST(DeadWarRecords, GateBonusOptionsTravelTogether) {
  const auto gate = ReadsBackTheSame<S_GS_C_DeadWar_Ask_Gate_AttrAdd>(
      Cat({U16(1), U16(2), U16(5), Pattern("IIIII"), U8(0), U16(5), U16(50), U8(255), U16(0), U16(0), U8(2), U16(6),
           U16(60)}));
  EXPECT_EQ(gate.m_OptionKinds[1], 255);
  EXPECT_EQ(gate.m_OptionCosts[0], 5);
  EXPECT_EQ(gate.m_OptionValues[2], 60);
  EXPECT_EQ(gate.m_CurrentBonuses[4], -5);
}

TEST(DeadWarRecords, FixedFormsAndEmptyRecords) {
  S_GS_C_DeadWar_DoDeadWarRt run;
  S_GS_C_DeadWar_DoOpenRandAward draw;
  EXPECT_TRUE(Write(run).empty());
  EXPECT_TRUE(Write(draw).empty());
  const auto award = ReadsBackTheSame<S_GS_C_DeadWar_DoAwardRst>(Cat({U8(1), Pattern("LLLLLLLL")}));
  EXPECT_EQ(award.m_CardValues[2][1], 8000u);
  ReadsBackTheSame<S_GS_C_DeadWar_OpenDlgRt>(Pattern("BBSSSB"));

  S_C_GS_DeadWar_SelGroupRt fight;
  EXPECT_EQ(Write(fight), Cat({U8(255), U8(0), Bool(false)}));
  S_DeadWar_GetBoardPrize prize;
  prize.m_Flag2 = 1;
  EXPECT_EQ(Write(prize), Cat({U8(0), U8(1), U8(0)}));
}

TEST(BuddyRecords, DiceTravelTogetherAndFosterSendsTheTableIdFirst) {
  const auto dice = ReadsBackTheSame<S_GS_C_BuddyOpenDiceRt>(Cat({Pattern("LLBLLBLLB"), U8(2), Str("x"), Str("y")}));
  EXPECT_EQ(dice.m_DiceValues2[1], 5000u);
  EXPECT_EQ(dice.m_DiceBytes[2], 9);
  EXPECT_EQ(dice.m_Texts.size(), 2u);

  SCC2GS_RoleFosterAttr foster;
  foster.m_Mode = 2;
  foster.m_BuddyTableID = 0;
  EXPECT_EQ(Write(foster), Cat({U32(0), U8(2)}));
  S_C_GS_Buddy pill;
  pill.m_Operation = 2;
  pill.m_BuddyID = 77;
  EXPECT_EQ(Write(pill), Cat({U8(2), U32(77)}));
  ReadsBackTheSame<S_GS_C_RoleFosterAttr>(Cat({Pattern("IIIII"), U32(4)}));
}

}  // namespace
