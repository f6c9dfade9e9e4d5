/*
 * Checks the lineup, mission, hero and battle request records, both their bytes and the small
 * decisions they make from their fields. Replies are read from hand-built bytes and written back;
 * records that hold items are read in a full form and written in a shorter one, so those tests
 * build both from the same helper. Other tests fill a record by hand to probe its rules, such as
 * how stars and run counts decide what a mission allows, and what a cleared or reused record
 * contains.
 */
#include <gtest/gtest.h>

#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/BigHeroRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/tests/ItemBytes.h"

namespace {

using namespace wire;

TEST(LineupRecords, ALongerLineupIsCutToSix) {
  const Bytes entry = Cat({U32(100), U8(3)});
  SGodLineupSInfo lineup;
  // Nine entries are announced and present, yet the read succeeds and keeps the first six. A
  // lineup that is too long is cut, not refused.
  ASSERT_TRUE(Read(lineup, Cat({U8(0), U8(9), Repeat(entry, 9)})));
  EXPECT_EQ(lineup.m_Count, 6);
  EXPECT_EQ(lineup.m_IDs[5], 100u);
  EXPECT_EQ(Write(lineup), Cat({U8(0), U8(6), Repeat(entry, 6)}));

  SGodLineupSInfo overfull;
  // The writer must not trust the count either: 200 would run far past the six slots. Unset slots
  // go out with an id of all ones and their own index as position.
  overfull.m_Count = 200;
  Bytes expected = Cat({U8(0), U8(6)});
  for (uint8_t slot = 0; slot < 6; ++slot) {
    expected = Cat({expected, U32(0xFFFFFFFF), U8(slot)});
  }
  EXPECT_EQ(Write(overfull), expected);
}

TEST(LineupRecords, SlotsAndPositions) {
  SGodLineupSInfo lineup;
  EXPECT_EQ(lineup.GetPosValue(2), 2);
  // Positions run from 0 to 5; outside that range 255 stands for none, for negative numbers too.
  EXPECT_EQ(lineup.GetPosValue(6), 255);
  EXPECT_EQ(lineup.GetPosValue(-1), 255);
  EXPECT_FALSE(SGodLineupSInfo::IsValidPos(6));
  EXPECT_TRUE(SGodLineupSInfo::IsValidPos(0));
  // Slot 0 gets id 11 at position 4 and slot 1 gets id 12 at position 1, so looking up position 1
  // gives slot 1 and position 4 gives slot 0.
  ASSERT_TRUE(Read(lineup, Cat({U8(1), U8(2), U32(11), U8(4), U32(12), U8(1)})));
  EXPECT_EQ(lineup.m_OtherPlayer, 1);
  EXPECT_EQ(lineup.GetSlotOfPos(1), 1);
  EXPECT_EQ(lineup.GetSlotOfPos(4), 0);
  // A fresh lineup has position 2 in slot 2, so the search has to stop at the count of 2 to give
  // 255 here.
  EXPECT_EQ(lineup.GetSlotOfPos(2), 255) << "slot 2 lies beyond the count";
}

TEST(MissionRecords, ChaptersAndTheEliteSelection) {
  // The bytes end with the chapter list: value 0, count 2, then id 3 with state 1 and id 3 with
  // state 0. The repeated id shows which of the two a lookup returns.
  const auto select = ReadsBackTheSame<SGS2CCJingYingItemSel>(
      Cat({U32(3), U32(2), U8(1), U32(0), U32(2), U32(3), U8(1), U32(3), U8(0)}));
  ASSERT_NE(select.m_Chapters.GetZhangInfo(3), nullptr);
  EXPECT_EQ(select.m_Chapters.GetZhangInfo(3)->m_State, 1) << "the first chapter with the id";
  EXPECT_EQ(select.m_Chapters.GetZhangInfo(4), nullptr);
  SGodTaskMissionStruct unset;
  unset.m_Chapters.resize(1);
  // An id of all ones means none, so looking it up finds nothing even though the list holds an
  // untouched chapter.
  EXPECT_EQ(unset.GetZhangInfo(0xFFFFFFFF), nullptr);
}

TEST(MissionRecords, StarsAndEntriesDecideLockSweepAndFreeEntry) {
  struct Case {
    uint8_t stars;
    uint16_t today, free;
    bool lock, fastDo, freeEnter;
  };
  // 255 stars mean locked and 3 allow the sweep. Entry is free while today's runs are below the
  // free runs: 1 of 2 is free, 2 of 2 is not. The last case guards the 16-bit edge, where adding
  // one to 0xFFFF would wrap to 0 and look free. The first case is locked and still free, so
  // IsCanFreeEnter() does not take the lock into account.
  const Case cases[] = {{255, 0, 1, true, false, true}, {3, 0, 0, false, true, false}, {0, 0, 0, false, false, false},
                        {1, 0, 0, false, false, false}, {2, 2, 2, false, false, false}, {2, 1, 2, false, false, true},
                        {2, 0xFFFF, 0xFFFE, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.stars) << " " << c.today << "/" << c.free);
    SGodMissionInfo mission;
    mission.m_Stars = c.stars;
    mission.m_RunsToday = c.today;
    mission.m_FreeRuns = c.free;
    EXPECT_EQ(mission.IsLock(), c.lock);
    EXPECT_EQ(mission.IsCanFastDo(), c.fastDo);
    EXPECT_EQ(mission.IsCanFreeEnter(), c.freeEnter);
  }
}

TEST(MissionRecords, ClearedMissionsAndChaptersAreEmpty) {
  SGodMissionInfo mission;
  mission.m_MissionID = 7;
  mission.m_Name = "m";
  mission.m_Stars = 255;
  mission.m_FreeRuns = 3;
  mission.m_Drops.resize(1);
  mission.m_Value2 = 4;
  SGodMissionInfo copy = mission;
  // Comparing the written bytes covers all written members at once, without an equality operator.
  EXPECT_EQ(Write(copy), Write(mission)) << "a copy carries every member";
  mission.Clear();
  EXPECT_EQ(mission.m_MissionID, 0xFFFFFFFFu);
  // Clearing sets the stars from 255 back to 0, so an empty mission is not taken for a locked one.
  EXPECT_FALSE(mission.IsLock());
  EXPECT_FALSE(mission.IsCanFastDo());
  SGodMissionInfo fresh;
  EXPECT_EQ(Write(mission), Write(fresh));

  SGodMissionListStruct list;
  list.m_ChapterID = 3;
  list.m_Missions = {copy, fresh};
  SGodMissionListStruct listCopy = list;
  EXPECT_EQ(Write(listCopy), Write(list));

  SGodTaskMissionStruct task;
  task.m_Value = 2;
  task.m_Chapters.resize(2);
  task.Clear();
  EXPECT_EQ(task.m_Value, 0xFFFFFFFFu);
  EXPECT_TRUE(task.m_Chapters.empty());
}

// A mission of three stars with one drop, and a locked one without drops.
Bytes MissionList(bool full) {
  // After the level byte of 10 come today's runs, the free runs and the drop count: 1 of 3 runs
  // used and one drop. The locked mission has used 2 of 2.
  const Bytes won = Cat({U8(3), U32(501), Str("m1"), Str("head"), U8(10), U16(1), U16(3), U16(1),
                         GoodsItem(2, "drop", full), U32(7), U32(8)});
  const Bytes locked = Cat({U8(255), U32(502), Str("m2"), Str(""), U8(0), U16(2), U16(2), U16(0), U32(0), U32(0)});
  return Cat({U32(12), U32(2), won, locked});
}

TEST(MissionRecords, MissionListWithDropsAndStars) {
  // The drop is read in its full form and written back in the short one, so the expected output is
  // a separate byte list.
  const auto list = ReadsFullWritesShort<SGodMissionListStruct>(MissionList(true), MissionList(false));
  EXPECT_EQ(list.m_ChapterID, 12u);
  ASSERT_EQ(list.m_Missions.size(), 2u);
  const SGodMissionInfo& won = list.m_Missions[0];
  EXPECT_EQ(won.m_MissionID, 501u);
  EXPECT_EQ(won.m_HeadPicture, "head");
  ASSERT_EQ(won.m_Drops.size(), 1u);
  EXPECT_EQ(won.m_Drops[0].m_StackCount, 2);
  EXPECT_EQ(won.m_Drops[0].m_strItemText, "drop");
  EXPECT_EQ(won.m_Value2, 8u);
  const SGodMissionInfo& locked = list.m_Missions[1];
  const struct {
    const SGodMissionInfo& mission;
    bool lock, fastDo, freeEnter;
  } cases[] = {{won, false, true, true}, {locked, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission.m_MissionID);
    EXPECT_EQ(c.mission.IsLock(), c.lock);
    EXPECT_EQ(c.mission.IsCanFastDo(), c.fastDo);
    EXPECT_EQ(c.mission.IsCanFreeEnter(), c.freeEnter);
  }
}

TEST(MissionRecords, AMissionIsReadFromACleanRecordAndWritesItsStarsFirst) {
  // Leftovers from earlier use: the read has to wipe them, or the two old drops would survive a
  // payload whose drop count is 0.
  SGodMissionInfo mission;
  mission.m_Name = "old";
  mission.m_Drops.resize(2);
  mission.m_Value1 = 9;
  ASSERT_TRUE(Read(mission, Cat({U8(1), U32(4), Str(""), Str(""), U8(0), U16(0), U16(0), U16(0), U32(0), U32(0)})));
  EXPECT_EQ(mission.m_MissionID, 4u);
  EXPECT_EQ(mission.m_Name, "");
  EXPECT_TRUE(mission.m_Drops.empty());
  EXPECT_EQ(mission.m_Value1, 0u);
  SGodMissionInfo fresh;
  EXPECT_EQ(Write(fresh),
            Cat({U8(0), U32(0xFFFFFFFF), Str(""), Str(""), U8(0), U16(0), U16(0), U16(0), U32(0), U32(0)}));
}

Bytes Hero(uint32_t id, uint8_t inBattle, bool full) {
  // The three ushorts 10, 20 and 30 are the bonuses and the ulong 200 is the experience to the
  // next level. Distinct numbers let the test below notice swapped fields.
  return Cat(
      {U32(id), U8(1), U8(inBattle), U8(5), U32(120), U16(10), U16(20), U16(30), U32(200), GoodsItem(1, "learn", full)});
}

TEST(BigHeroRecords, HeroesWithTheirLearningItem) {
  const auto all = ReadsFullWritesShort<SAllBigHeroInfo>(Cat({I32(2), Hero(3, 1, true), Hero(4, 0, true)}),
                                                         Cat({I32(2), Hero(3, 1, false), Hero(4, 0, false)}));
  ASSERT_EQ(all.m_Heroes.size(), 2u);
  const SBigHeroInfo& hero = all.m_Heroes[0];
  EXPECT_EQ(hero.m_HeroID, 3u);
  EXPECT_EQ(hero.m_Befriended, 1);
  EXPECT_EQ(hero.m_InBattle, 1);
  EXPECT_EQ(hero.m_Level, 5);
  EXPECT_EQ(hero.m_Bonus3, 30);
  EXPECT_EQ(hero.m_ExpToNextLevel, 200u);
  EXPECT_EQ(hero.m_LearnItem.m_ItemID, kGoodsItemID);
  EXPECT_EQ(all.m_Heroes[1].m_InBattle, 0);
}

TEST(BigHeroRecords, HostileHeroCountsFailFast) {
  // One hero is present, but neither count fits the payload. The read must fail and leave the list
  // empty, without keeping that hero or making room for a million.
  for (int count : {-1, 1000000}) {
    SCOPED_TRACE(count);
    SAllBigHeroInfo all;
    EXPECT_FALSE(Read(all, Cat({I32(count), Hero(3, 1, true)})));
    EXPECT_TRUE(all.m_Heroes.empty());
  }
}

TEST(BattleRequestRecords, RequestsSendTheirFields) {
  S_C_GS_BattleAttackPos none;
  // An empty list of fighters is still sent as a count byte of 0; the count comes from the list
  // itself.
  EXPECT_EQ(Write(none), U8(0));
  S_C_GS_BattleAttackPos fighters;
  fighters.m_Fighters = {5, 6};
  EXPECT_EQ(Write(fighters), Cat({U8(2), U32(5), U32(6)}));

  S_C_GS_BattleMission_Zhang zhang;
  zhang.m_ChapterID = 4;
  EXPECT_EQ(Write(zhang), Cat({U32(4), Bool(false)}));
  S_C_GS_BattleMissionBegin sweep;
  sweep.m_MissionID = 9;
  sweep.m_Sweep = 1;
  sweep.m_SecondFlag = 1;
  EXPECT_EQ(Write(sweep), Cat({U32(9), U8(1), U8(1)}));
  S_C_GS_OpenActivityMissionDlg open;
  // Untouched ids go out as -1 or all ones, here and in the two records below, so that 0 is not
  // mistaken for unset.
  EXPECT_EQ(Write(open), Cat({I32(-1), Bool(false)}));
  S_C_GS_GodLineupChange change;
  EXPECT_EQ(Write(change), Cat({U32(0xFFFFFFFF), U8(255), U8(255)}));
  S_C_GS_BattleLootPrepare loot;
  EXPECT_EQ(Write(loot), U32(0xFFFFFFFF));
  loot.m_Target = 12;
  EXPECT_EQ(Write(loot), U32(12));
  loot.Clear();
  EXPECT_EQ(Write(loot), U32(0xFFFFFFFF)) << "cleared, no one to rob";
}

}  // namespace
