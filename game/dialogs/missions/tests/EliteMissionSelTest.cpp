// The elite stage dialog: kind-3 stamina, no purchase and no sweep, the
// opening at a chosen stage, and the stage dialog's can-fast-do flag that
// its selection writes.
#include "game/dialogs/missions/tests/EliteActivityFixture.h"

#include "game/protocol/MissionChapterRecords.h"

namespace missiontest {
namespace {

constexpr uint32_t kElite = 1001;

class EliteMissionSelTest : public EliteActivityTest {
 protected:
  void SetUp() override {
    EliteActivityTest::SetUp();
    MakeRoot();
  }
  // Opens chapter 1 with kElite as its first stage. Reading the requests and clearing the log last
  // leaves a test with just what its own steps cause.
  void Open(uint8_t stars, uint16_t runs = 0) {
    WriteEliteChapters(2);
    m_pElite->ShowDlg(Task({{1, 1}}));
    m_pElite->OnMissionList(List(1, {Stage(kElite, stars, runs, 3), Stage(1002, 255)}));
    Sent();
    ClearLog();
  }
};

TEST_F(EliteMissionSelTest, BuildHidesTheSweepTheAchievementAndTheChestCount) {
  m_pElite->setVisible(true);
  for (const char* name : {"bt_saodang", "bt_tili_info", "bt_fast_do"}) {
    // Existence is checked first, so that a missing button cannot pass for a hidden one.
    ASSERT_NE(m_pElite->GetMenuItem(name), nullptr) << name;
    EXPECT_FALSE(m_pElite->GetMenuItem(name)->isVisible()) << name;
  }
  ASSERT_NE(m_pElite->FindWnd("lab_baoxiang_number"), nullptr);
  EXPECT_FALSE(m_pElite->FindWnd("lab_baoxiang_number")->isVisible());
  EXPECT_TRUE(m_pElite->GetMenuItem("bt_do")->isVisible());
  EXPECT_TRUE(Shown(m_pElite->FindWnd("xia_liangkuang")));
}

TEST_F(EliteMissionSelTest, StaminaIsReadAndTheRunWrittenAsKindThree) {
  // Slots 0 and 3 differ so that the kind in use shows: stamina 11 would pay the 4 of kind 0 but
  // not the 12 of kind 3, and the 5 free runs of kind 0 must not help.
  g_GameData.m_VigorConsumeInfo.m_C[0] = 4;
  g_GameData.m_VigorConsumeInfo.m_C[3] = 12;
  g_GameData.m_VigorConsumeInfo.m_B[0] = 5;
  m_Players.m_Own.m_CharInfo.m_Vigor = 11;
  Open(3);
  EXPECT_EQ(TextOf(m_pElite->GetLabel("lab_zi3")), "12");
  PressOn(m_pElite, "bt_do");
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 对不起，您的体力不足！"}) << "the kind-0 free count plays no part";
  EXPECT_TRUE(SentMsgs().empty());

  // One free run of kind 3 lets the stage start even with stamina 0.
  g_GameData.m_VigorConsumeInfo.m_B[3] = 1;
  m_Players.m_Own.m_CharInfo.m_Vigor = 0;
  ClearLog();
  PressOn(m_pElite, "bt_do");
  EXPECT_EQ(g_GameData.m_byCurConsumeKind, 3);
  EXPECT_EQ(SentMsgs(), (std::vector<std::pair<uint16_t, wire::Bytes>>{{30215, wire::U32(kElite)}}));
  EXPECT_EQ(g_BattlePresentMng.IsJingYingOpen(), 1);
}

TEST_F(EliteMissionSelTest, NoFreeRunGivesItsTextsAndNeverAPurchase) {
  g_GameData.m_sVipInfo.m_Counters.assign(5, SNumDayCount());
  g_GameData.m_sVipInfo.m_Counters[4].m_Values[3] = 5;
  Open(3, 3);
  PressOn(m_pElite, "bt_do");
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 今天的免费次数已经用完！"});
  ClearLog();
  // bt_do was refused at 3 runs; DoAgain is refused at 2 already, with a text of its own.
  Open(3, 2);
  m_pElite->DoAgain();
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 该副本今日进入次数已经用完！"});
  EXPECT_TRUE(SentMsgs().empty());
  EXPECT_EQ(g_BattlePresentMng.IsJingYingOpen(), 0);
}

TEST_F(EliteMissionSelTest, AClosedStageOnlySaysSoAndLeavesAHiddenDialogHidden) {
  SGS2CCJingYingItemSel selection;
  selection.m_ChapterID = 1;
  selection.m_MissionNumber = 1;
  selection.m_Open = 0;
  m_pElite->ShowSelMission(selection);
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 该精英副本还没打开，不能前往"});
  EXPECT_FALSE(m_pElite->isVisible());
  EXPECT_TRUE(SentMsgs().empty());
}

TEST_F(EliteMissionSelTest, AChosenStageOfTheSecondPageOpensThatPageChapterAndCell) {
  WriteEliteChapters(7);
  SGS2CCJingYingItemSel selection;
  selection.m_ChapterID = 7;
  // Mission numbers count from 1 and slots from 0, so mission 3 ends up in slot 2. Pages count
  // from 0 too: chapter 7 is on page 1, the second.
  selection.m_MissionNumber = 3;
  selection.m_Open = 1;
  for (uint32_t id = 1; id <= 7; ++id) selection.m_Chapters.m_Chapters.push_back({id, 1});
  m_pElite->ShowSelMission(selection);
  EXPECT_TRUE(m_pElite->isVisible());
  EXPECT_EQ(m_pElite->GetCurPage(), 1);
  EXPECT_EQ(m_pElite->GetCurZhangID(), 7);
  EXPECT_EQ(SentMsgs(), (std::vector<std::pair<uint16_t, wire::Bytes>>{{30214, ZhangBytes(7, true)}}));
  // The slot is checked after the stage list has arrived, which answers the request expected
  // above.
  m_pElite->OnMissionList(List(7, {Stage(1031, 3), Stage(1032, 3), Stage(1033, 0), Stage(1034, 255)}));
  EXPECT_EQ(m_pElite->GetSelectedSlot(), 2);
}

TEST_F(EliteMissionSelTest, SelectionWritesTheStageDialogsFastDoFlagAndClosingClearsIt) {
  // The flag read here lives in the other dialog, m_pDlg, which the fixture handed to the elite
  // dialog through SetStageDlg.
  Open(3);
  EXPECT_TRUE(m_pDlg->IsCanFastDo()) << "three stars";
  m_pElite->OnMissionList(List(1, {Stage(kElite, 2), Stage(1002, 255)}));
  EXPECT_FALSE(m_pDlg->IsCanFastDo()) << "two stars";
  // Raised again first, since after two stars the flag is already false and the check after
  // closing would prove nothing.
  m_pElite->OnMissionList(List(1, {Stage(kElite, 3), Stage(1002, 255)}));
  EXPECT_TRUE(m_pDlg->IsCanFastDo());
  PressOn(m_pElite, "close_bt");
  EXPECT_FALSE(m_pDlg->IsCanFastDo());
  EXPECT_FALSE(m_pElite->isVisible());
}

}  // namespace
}  // namespace missiontest
