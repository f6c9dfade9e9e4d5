/*
 * Checks field and world boss messages against byte sequences that CTagged builds one typed value
 * at a time. ExpectGolden compares a record with such a sequence; other cases call Read and Write
 * themselves to look at single fields. Read takes the bytes first and the record second, and its
 * result tells whether the message was accepted. A refusal is expected where a count does not fit
 * the data.
 */
#include "game/protocol/FieldSyncRecords.h"

#include <gtest/gtest.h>

#include "game/protocol/WorldBossRecords.h"
#include "game/protocol/tests/TaggedBytes.h"

namespace {

using namespace prototest;

// A few fields are set per record and the rest stay untouched, so the sequences also fix the
// defaults, such as 0xFFFFFFFF for an unset object id or 1 for the first integer of a new NPC.
TEST(FieldSyncRecords, FlatRecords) {
  SNewSync_Move move;
  move.m_ObjID = 3;
  move.m_TargetX = 1.5f;
  ExpectGolden(move, CTagged().ULong(3).Float(1.5f).Float(0));
  SNewSync_UseSkill skill;
  skill.m_Dir = 6;
  ExpectGolden(skill, CTagged().ULong(0xFFFFFFFF).ULong(0xFFFFFFFF).UChar(6));
  SNewSync_Damage damage;
  damage.m_SourceID = 1;
  damage.m_TargetID = 2;
  damage.m_HPChange = -250;
  ExpectGolden(damage, CTagged().ULong(1).ULong(2).Int(-250));
  SRefreshNewNpcObj npc;
  npc.m_MonsterID = 11;
  ExpectGolden(npc, CTagged().ULong(0xFFFFFFFF).ULong(11).Float(0).Float(0).UChar(0).Int(1).Int(0));
  SRefreshObjState state;
  state.m_State = 1;
  ExpectGolden(state, CTagged().ULong(0xFFFFFFFF).UChar(1));
  SRefreshNewObjAttr attr;
  attr.m_Value = 900;
  ExpectGolden(attr, CTagged().ULong(0xFFFFFFFF).UChar(0).Int(900));
  SCC2GS_TxpReLive relive;
  relive.m_Mode = 1;
  ExpectGolden(relive, CTagged().UChar(1));
  SGS2CC_TxpReliveR reliveR;
  reliveR.m_Result = 2;
  ExpectGolden(reliveR, CTagged().UChar(0).UChar(2));
  // The long long travels before the double.
  SCompensateExp exp;
  ExpectGolden(exp, CTagged().LongLong(28800).Double(0));
  S_GS_C_DynamicSceneShowRule rule;
  rule.m_RuleKind = 4;
  ExpectGolden(rule, CTagged().UChar(4).ULong(0));
  S_GS_C_Chg_Ectype_Ping_State ping;
  ExpectGolden(ping, CTagged().Int(0).Int(0).Int(0).Int(-1).Int(-1).Int(-1));
}

// The embedded player data closes the message and varies in length. Unset, it is a form byte of 0
// and the id 0xFFFFFFFF; with eBuddyInfo_Exp as the form byte, a 64-bit experience follows the id.
TEST(FieldSyncRecords, NewPlayerEndsWithThePlayerData) {
  SRefreshNewPlayer fresh;
  ExpectGolden(fresh, CTagged()
                          .ULong(0xFFFFFFFF)
                          .Float(0)
                          .Float(0)
                          .UChar(1)
                          .ULong(0xFFFFFFFF)
                          .UChar(1)
                          .Float(2.2f)
                          .Bool(false)
                          .Int(0)
                          .Int(0)
                          .UChar(0)
                          .ULong(0xFFFFFFFF));
  const Bytes bytes = CTagged()
                          .ULong(7)
                          .Float(10)
                          .Float(20)
                          .UChar(3)
                          .ULong(42)
                          .UChar(0)
                          .Float(3)
                          .Bool(true)
                          .Int(-1)
                          .Int(5)
                          .UChar(eBuddyInfo_Exp)
                          .ULong(20)
                          .LongLong(900);
  SRefreshNewPlayer player;
  ASSERT_TRUE(Read(bytes, player));
  EXPECT_EQ(player.m_ObjID, 7u);
  EXPECT_EQ(player.m_GlobalID, 42u);
  EXPECT_TRUE(player.m_bVip);
  EXPECT_EQ(player.m_Value2, 5);
  EXPECT_EQ(player.m_PlayerData.m_ExcelID, 20u);
  EXPECT_EQ(player.m_PlayerData.m_Exp, 900);
  EXPECT_EQ(Write(player), bytes);
  // The copy constructor must take over the nested player data as well.
  SRefreshNewPlayer copy(player);
  EXPECT_EQ(Write(copy), bytes);
}

TEST(WorldBossRecords, RankingLists) {
  PlayerHitBossInfo line;
  line.m_PlayerID = 8;
  line.m_strText1 = "a";
  // Beyond 32 bits, so a narrower field would cut it off.
  line.m_llDamage = 5000000000LL;
  line.m_fDamageShare = 12.5f;
  line.m_Rank = 0;
  const Bytes lineBytes =
      CTagged().ULong(8).Str("a").LongLong(5000000000LL).Int(1).UChar(0).Float(12.5f).Str("").Int(0).Int(0);
  ExpectGolden(line, lineBytes);

  PlayerHitBossFrontList empty;
  ExpectGolden(empty, CTagged().Int(0));

  SHitBossSortInfo sort;
  sort.m_Self = line;
  sort.m_Sort.m_List = {line, line};
  sort.m_Sort.m_Extra.m_Rank = 5;  // never on the wire
  ExpectGolden(sort, CTagged().Add(lineBytes).Int(2).Add(lineBytes).Add(lineBytes));

  // 50000 entries are announced but the bytes of one follow, so the read must fail.
  PlayerHitBossFrontList hostile;
  EXPECT_FALSE(Read(CTagged().Int(50000).Add(lineBytes), hostile));
}

TEST(WorldBossRecords, ActivitySyncKeepsEachIdOnce) {
  // Ids travel without their values, which come back as 0. The duplicate 7 collapses, so three ids
  // in give two out, in ascending order, and the old 99 is gone.
  SRefreshNewActivitySync sync;
  sync.m_Activities[99] = 1;
  ASSERT_TRUE(Read(CTagged().Int(3).ULong(7).ULong(3).ULong(7), sync));
  EXPECT_EQ(sync.m_Activities, (std::map<uint32_t, uint8_t>{{3, 0}, {7, 0}}));
  EXPECT_EQ(Write(sync), CTagged().Int(2).ULong(3).ULong(7).Get());
  // Unlike in the event log, a negative count is refused here, as is a count of 9 with one id
  // behind it.
  EXPECT_FALSE(Read(CTagged().Int(-2).Get(), sync));
  EXPECT_FALSE(Read(CTagged().Int(9).ULong(1).Get(), sync));
}

}  // namespace
