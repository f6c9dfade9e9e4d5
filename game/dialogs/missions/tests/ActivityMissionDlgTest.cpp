// The activity stage dialog: the consumption kind of each activity, the
// 4-slot bag warning, the three stars before a sweep, a refresh that does
// not show the dialog, the title from the chapter table, and a kind without
// a stamina entry.
#include "game/dialogs/missions/tests/EliteActivityFixture.h"

namespace missiontest {
namespace {

using Requests = std::vector<std::pair<uint16_t, wire::Bytes>>;

// A sweep's bytes: the stage, then both flags 1.
wire::Bytes SweepBytes(uint32_t stage) { return JoinBytes({wire::U32(stage), wire::U8(1), wire::U8(1)}); }

// Adds the UI root to the elite and activity fixture and a shortcut that brings the dialog to a
// known state: one activity open, its stage list answered, nothing left over in the log or the
// sent messages.
class ActivityMissionDlgTest : public EliteActivityTest {
 protected:
  void SetUp() override {
    EliteActivityTest::SetUp();
    MakeRoot();
  }
  // Plays both halves of an opening, the request and the server's list. Stage 20001 gets the stars
  // given and stage 20002 gets 255, the mark of a locked stage. The messages and log of the
  // opening are then drained, so a test sees only what its own presses cause.
  void Open(uint32_t activity, uint8_t stars = 3) {
    m_pActivity->ShowDlg(Task({{activity, 1}}), false);
    m_pActivity->OnMissionList(List(activity, {Stage(20001, stars), Stage(20002, 255)}));
    Sent();
    ClearLog();
  }
};

TEST_F(ActivityMissionDlgTest, BuildHidesTheChapterChoiceAndKeepsTheSweep) {
  for (const char* name : {"bt_tili_info", "bt_fast_do", "bt_last", "bt_next", "bt_guan_0", "bt_guan_4"}) {
    // An assert, because the next line dereferences the button; a missing control ends the test
    // here.
    ASSERT_NE(m_pActivity->GetMenuItem(name), nullptr) << name;
    EXPECT_FALSE(m_pActivity->GetMenuItem(name)->isVisible()) << name;
  }
  EXPECT_FALSE(m_pActivity->FindWnd("pic_jiantou")->isVisible());
  EXPECT_TRUE(m_pActivity->GetMenuItem("bt_saodang")->isVisible());
}

TEST_F(ActivityMissionDlgTest, EachActivityCostsAndWritesItsOwnKind) {
  VigorConsumeInfo& vigor = g_GameData.m_VigorConsumeInfo;
  // Every kind gets its own cost, so the label shows which entry was read: 10006 has kind 4 and
  // must show 14.
  for (int kind = 0; kind < VigorConsumeInfo::kKindCount; ++kind) vigor.m_C[kind] = static_cast<uint16_t>(10 + kind);
  const struct {
    uint32_t activity;
    uint8_t kind;
  } cases[] = {{10005, 0}, {10006, 4}, {10007, 6}, {10008, 5}, {10042, 0}};
  // One dialog serves all the cases. 10042 comes after 10008, so it must bring the stored kind
  // back from 5 to 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.activity);
    Open(c.activity);
    EXPECT_EQ(TextOf(m_pActivity->GetLabel("lab_zi3")), std::to_string(10 + c.kind));
    PressOn(m_pActivity, "bt_do");
    EXPECT_EQ(g_GameData.m_byCurConsumeKind, c.kind);
    EXPECT_EQ(SentMsgs(), (Requests{{30215, wire::U32(20001)}}));
    EXPECT_EQ(g_BattlePresentMng.IsActivityOpen(), 1);
  }
}

TEST_F(ActivityMissionDlgTest, ThreeFreeSlotsWarnBeforeBothButtonsAndFourActAtOnce) {
  // The question mark at the end belongs to this box, which waits for an answer; the plain
  // refusals below are logged without it.
  const char* warning = "message 背包空间不足，可能造成新得到道具的遗失，请清理背包空间！ ?";
  for (const char* button : {"bt_do", "bt_saodang"}) {
    SCOPED_TRACE(button);
    Open(10005);
    GetItemCenter()->SetBagSize(3);
    PressOn(m_pActivity, button);
    EXPECT_EQ(Lines(m_Log, "message"), Log{warning});
    EXPECT_TRUE(SentMsgs().empty());
    AnswerOk();
    EXPECT_EQ(SentMsgs().size(), 1u) << "OK runs it anyway";
    m_Log.clear();
    // The limit lies between 3 and 4. The sent message was already taken by the check above, so
    // the count of 1 below belongs to this second press alone.
    GetItemCenter()->SetBagSize(4);
    PressOn(m_pActivity, button);
    EXPECT_TRUE(Lines(m_Log, "message").empty());
    EXPECT_EQ(SentMsgs().size(), 1u);
  }
}

// The star check has to run on both ways to a sweep, directly and after OK on the bag warning.
// Otherwise a nearly full bag would let a two-star stage through.
TEST_F(ActivityMissionDlgTest, ASweepNeedsThreeStarsAlsoAfterTheBagWarning) {
  Open(10005, 2);
  PressOn(m_pActivity, "bt_saodang");
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 必须3星才能扫荡！"});
  ClearLog();
  GetItemCenter()->SetBagSize(3);
  PressOn(m_pActivity, "bt_saodang");
  AnswerOk();
  // The log now holds the bag warning first and the star refusal after it, hence the last line is
  // compared.
  EXPECT_EQ(Lines(m_Log, "message").back(), "message 必须3星才能扫荡！");
  EXPECT_TRUE(SentMsgs().empty());
  GetItemCenter()->SetBagSize(10);
  Open(10005, 3);
  PressOn(m_pActivity, "bt_saodang");
  EXPECT_EQ(SentMsgs(), (Requests{{30211, SweepBytes(20001)}}));
  // A selected locked stage lacks three stars too.
  m_pActivity->OnMissionList(List(10005, {Stage(20003, 255)}));
  // The list holds a single stage and it is locked, yet it is selected. Its 255 must not pass as a
  // number of stars above three.
  ASSERT_EQ(m_pActivity->GetSelectedSlot(), 0);
  ClearLog();
  PressOn(m_pActivity, "bt_saodang");
  EXPECT_EQ(Lines(m_Log, "message"), Log{"message 必须3星才能扫荡！"});
  EXPECT_TRUE(SentMsgs().empty());
}

TEST_F(ActivityMissionDlgTest, ARefreshRenewsAndRequestsWithoutShowing) {
  m_pActivity->ShowDlg(Task({{10006, 1}}), true);
  EXPECT_FALSE(m_pActivity->isVisible());
  EXPECT_EQ(m_pActivity->GetCurActivityID(), 10006);
  EXPECT_EQ(SentMsgs(), (Requests{{30214, ZhangBytes(10006, true)}}));
  // The order counts: hidden first, then shown, so the waiting box is up while the request is
  // under way.
  EXPECT_EQ(Lines(m_Log, "waiting"), (Log{"waiting hidden", "waiting shown"}));
}

TEST_F(ActivityMissionDlgTest, TheTitleComesFromTheTableAndStaysWhenTheActivityIsAbsent) {
  WriteChapters({{1, "c1"}, {10006, "Trial of fire"}});
  Open(10006);
  EXPECT_EQ(TextOf(m_pActivity->GetLabel("label_ActivityTitle")), "Trial of fire");
  Open(10077);
  EXPECT_EQ(TextOf(m_pActivity->GetLabel("label_ActivityTitle")), "Trial of fire");
  // Without an activity in the task there is no chapter to ask for; the messages of the openings
  // before were drained by Open.
  m_pActivity->ShowDlg(Task({}), false);
  EXPECT_TRUE(SentMsgs().empty()) << "no chapter, no request";
}

TEST_F(ActivityMissionDlgTest, AKindWithoutStaminaEntryCostsNothing) {
  // With no stamina at all, the press below gets through only if the cost really is nothing. The
  // kind stored is then 255 instead of an index into the costs.
  m_Players.m_Own.m_CharInfo.m_Vigor = 0;
  Open(10001);
  EXPECT_EQ(TextOf(m_pActivity->GetLabel("lab_zi3")), "无");
  PressOn(m_pActivity, "bt_do");
  EXPECT_EQ(g_GameData.m_byCurConsumeKind, 255);
  EXPECT_EQ(SentMsgs().size(), 1u);
}

TEST_F(ActivityMissionDlgTest, SelectingAndClosingLeaveTheStageDialogsFlag) {
  // The flag lives in the stage dialog, m_pDlg. The activity dialog selects a two-star stage and
  // closes, and neither step may write to it.
  m_pDlg->SetCanFastDo(true);
  Open(10005, 2);
  PressOn(m_pActivity, "close_bt");
  EXPECT_TRUE(m_pDlg->IsCanFastDo());
  EXPECT_FALSE(m_pActivity->isVisible());
}

}  // namespace
}  // namespace missiontest
