#include <gtest/gtest.h>

#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/MissionChapterRecords.h"
#include "game/protocol/tests/WireBytes.h"

namespace {

using namespace wire;

TEST(LineupRecords, ALongerLineupIsCutToSix) {
  const Bytes entry = Cat({U32(100), U8(3)});
  SGodLineupSInfo lineup;
  ASSERT_TRUE(Read(lineup, Cat({U8(0), U8(9), Repeat(entry, 9)})));
  EXPECT_EQ(lineup.m_Count, 6);
  EXPECT_EQ(lineup.m_IDs[5], 100u);
  EXPECT_EQ(Write(lineup), Cat({U8(0), U8(6), Repeat(entry, 6)}));

  SGodLineupSInfo overfull;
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
  EXPECT_EQ(lineup.GetPosValue(6), 255);
  EXPECT_EQ(lineup.GetPosValue(-1), 255);
  EXPECT_FALSE(SGodLineupSInfo::IsValidPos(6));
  EXPECT_TRUE(SGodLineupSInfo::IsValidPos(0));
  ASSERT_TRUE(Read(lineup, Cat({U8(1), U8(2), U32(11), U8(4), U32(12), U8(1)})));
  EXPECT_EQ(lineup.m_OtherPlayer, 1);
  EXPECT_EQ(lineup.GetSlotOfPos(1), 1);
  EXPECT_EQ(lineup.GetSlotOfPos(4), 0);
  EXPECT_EQ(lineup.GetSlotOfPos(2), 255) << "slot 2 lies beyond the count";
}

TEST(MissionRecords, ChaptersAndTheEliteSelection) {
  const auto select = ReadsBackTheSame<SGS2CCJingYingItemSel>(
      Cat({U32(3), U32(2), U8(1), U32(0), U32(2), U32(3), U8(1), U32(3), U8(0)}));
  ASSERT_NE(select.m_Chapters.FindChapter(3), nullptr);
  EXPECT_EQ(select.m_Chapters.FindChapter(3)->m_State, 1) << "the first chapter with the id";
  EXPECT_EQ(select.m_Chapters.FindChapter(4), nullptr);
  SGodTaskMissionStruct unset;
  unset.m_Chapters.resize(1);
  EXPECT_EQ(unset.FindChapter(0xFFFFFFFF), nullptr);
}

TEST(BattleRequestRecords, RequestsSendTheirFields) {
  S_C_GS_BattleAttackPos none;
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
  EXPECT_EQ(Write(open), Cat({I32(-1), Bool(false)}));
  S_C_GS_GodLineupChange change;
  EXPECT_EQ(Write(change), Cat({U32(0xFFFFFFFF), U8(255), U8(255)}));
}

}  // namespace
