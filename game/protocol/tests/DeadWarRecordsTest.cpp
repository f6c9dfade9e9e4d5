/*
 * Checks dead war, companion and foster records against hand-built bytes, with the stress on field
 * order and on parts whose presence depends on an earlier byte. Arrays that belong together travel
 * interleaved, one group, option or die at a time. Items are read in a full form but written in a
 * short one, so a record holding them needs two byte sequences.
 */
#include <gtest/gtest.h>

#include "game/protocol/BuddyRecords.h"
#include "game/protocol/DeadWarRecords.h"
#include "game/protocol/FosterRecords.h"
#include "game/protocol/tests/ItemBytes.h"

namespace {

using namespace wire;

// Group i sends its name, id and two bytes before group i + 1 starts, although these are held in
// separate arrays. Distinct numbers make a swap visible: 21 is the first byte of the second group.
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
  // The last of the eight numbers, 8 times 1000, ends in row 2, column 1.
  EXPECT_EQ(award.m_CardValues[2][1], 8000u);
  ReadsBackTheSame<S_GS_C_DeadWar_OpenDlgRt>(Pattern("BBSSSB"));

  S_C_GS_DeadWar_SelGroupRt fight;
  EXPECT_EQ(Write(fight), Cat({U8(255), U8(0), Bool(false)}));
  S_DeadWar_GetBoardPrize prize;
  prize.m_Flag2 = 1;
  EXPECT_EQ(Write(prize), Cat({U8(0), U8(1), U8(0)}));
}

TEST(DeadWarRecords, FiveGatePrizeCarriesItsItems) {
  // Reading takes items with their full data while writing gives the short form, so the first
  // sequence cannot come back unchanged. The U16(2) counts the items.
  const auto prize = ReadsFullWritesShort<S_GS_C_DeadWar_5GuanPrize>(
      Cat({U16(7), U16(4), U16(2), GoodsItem(1, "a"), GoodsItem(3, "b")}),
      Cat({U16(7), U16(4), U16(2), GoodsItem(1, "a", false), GoodsItem(3, "b", false)}));
  EXPECT_EQ(prize.m_Stars, 7);
  EXPECT_EQ(prize.m_LastStars, 4);
  ASSERT_EQ(prize.m_Items.size(), 2u);
  EXPECT_EQ(prize.m_Items[1].m_StackCount, 3);
  S_GS_C_DeadWar_5GuanPrize none;
  EXPECT_EQ(Write(none), Cat({U16(0), U16(0), U16(0)}));
}

// A companion in its experience form and in its bare form.
Bytes BuddyExp(uint32_t id, long long exp) { return Cat({U8(eBuddyInfo_Exp), U32(id), I64(exp)}); }
// The first byte tells the reader whether the 64-bit experience follows, so the bare form ends at
// the id.
Bytes BuddyBare(uint32_t id) { return Cat({U8(eBuddyInfo_None), U32(id)}); }

// The second byte is the operation. 1, 2 and 4 carry one companion, which goes to m_Buddy and
// leaves the list empty; 3 carries a further byte and the list; 5 stops after the third byte.
TEST(BuddyRecords, CompanionChangesCarryWhatTheirOperationNeeds) {
  const struct {
    const char* name;
    Bytes bytes;
    size_t listed;
  } cases[] = {
      {"add", Cat({U8(0), U8(1), U8(0), BuddyExp(20, 50)}), 0},
      {"remove carries a whole companion", Cat({U8(0), U8(2), U8(0), BuddyBare(20)}), 0},
      {"update", Cat({U8(0), U8(4), U8(0), BuddyExp(20, 60)}), 0},
      {"whole list", Cat({U8(1), U8(3), U8(2), U8(2), BuddyExp(20, 1), BuddyBare(21)}), 2},
      {"empty list", Cat({U8(0), U8(3), U8(0), U8(0)}), 0},
      {"other operation", Cat({U8(0), U8(5), U8(9)}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto buddy = ReadsBackTheSame<S_GS_C_Buddy>(c.bytes);
    EXPECT_EQ(buddy.m_Buddies.size(), c.listed);
  }
  const auto one = ReadsBackTheSame<S_GS_C_Buddy>(Cat({U8(0), U8(1), U8(0), BuddyExp(20, 50)}));
  EXPECT_EQ(one.m_Buddy.m_ExcelID, 20u);
  EXPECT_EQ(one.m_Buddy.m_Exp, 50);
  const auto all = ReadsBackTheSame<S_GS_C_Buddy>(Cat({U8(1), U8(3), U8(2), U8(2), BuddyExp(20, 1), BuddyBare(21)}));
  EXPECT_EQ(all.m_OtherPlayer, 1);
  EXPECT_EQ(all.m_CountByte, 2);
  EXPECT_EQ(all.m_Buddies[1].m_ExcelID, 21u);

  const auto dice = ReadsBackTheSame<S_GS_C_Buddy_Do_DiceRt>(Cat({U8(4), BuddyExp(22, 9)}));
  EXPECT_EQ(dice.m_Byte, 4);
  EXPECT_EQ(dice.m_Buddy.m_Exp, 9);
}

TEST(BuddyRecords, ClearKeepsWhoseCompanionsTheRecordIsAbout) {
  auto all = ReadsBackTheSame<S_GS_C_Buddy>(Cat({U8(1), U8(3), U8(2), U8(2), BuddyExp(20, 1), BuddyBare(21)}));
  // Sets the single companion as well, so that Clear has an id to replace with kNoBuddy.
  all.m_Buddy.m_ExcelID = 20;
  all.Clear();
  EXPECT_EQ(all.m_OtherPlayer, 1);
  EXPECT_EQ(all.m_Operation, 0);
  EXPECT_EQ(all.m_CountByte, 0);
  EXPECT_EQ(all.m_Buddy.m_ExcelID, SActBuddyInfo::kNoBuddy);
  EXPECT_TRUE(all.m_Buddies.empty());
}

TEST(BuddyRecords, DiceTravelTogetherAndFosterSendsTheTableIdFirst) {
  // A die is two numbers and a byte. Pattern positions run on across the dice, so the second die
  // gives 4000, 5000 and 6, and the byte of the third is 9.
  const auto dice = ReadsBackTheSame<S_GS_C_BuddyOpenDiceRt>(Cat({Pattern("LLBLLBLLB"), U8(2), Str("x"), Str("y")}));
  EXPECT_EQ(dice.m_DiceValues2[1], 5000u);
  EXPECT_EQ(dice.m_DiceBytes[2], 9);
  EXPECT_EQ(dice.m_Texts.size(), 2u);
  S_GS_C_BuddyOpenDiceRt cleared = dice;
  cleared.Clear();
  for (int i = 0; i < S_GS_C_BuddyOpenDiceRt::kDiceCount; ++i) {
    EXPECT_EQ(cleared.m_DiceValues1[i], 0u);
    EXPECT_EQ(cleared.m_DiceValues2[i], 0u);
    EXPECT_EQ(cleared.m_DiceBytes[i], 0);
  }
  EXPECT_TRUE(cleared.m_Texts.empty());

  SCC2GS_RoleFosterAttr foster;
  foster.m_Mode = 2;
  foster.m_BuddyTableID = 0;
  // The table id goes before the mode, and an id of 0 is still written.
  EXPECT_EQ(Write(foster), Cat({U32(0), U8(2)}));
  S_C_GS_Buddy pill;
  pill.m_Operation = 2;
  pill.m_BuddyID = 77;
  EXPECT_EQ(Write(pill), Cat({U8(2), U32(77)}));
  ReadsBackTheSame<S_GS_C_RoleFosterAttr>(Cat({Pattern("IIIII"), U32(4)}));
}

}  // namespace
