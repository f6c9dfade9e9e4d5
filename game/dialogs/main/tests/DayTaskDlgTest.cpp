// The daily-task window: the current task and its state, progress and
// rewards, the day's count, the requests it sends and the go-to.
#include "game/dialogs/main/CSmUIDayTaskDlg.h"
#include "game/dialogs/main/CSmUITask.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/main/tests/TaskFixture.h"
#include "game/dialogs/role/CSmUIItemTip.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/MainScreenWatch.h"
#include "game/dialogs/tests/support/RootBackdrop.h"
#include "game/dialogs/tests/support/RootHeroDialogs.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/protocol/FormulaPara.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmUIImageZoom.h"
#include "gx/menus/GxMenuItem.h"

namespace maintest {
namespace {

using tasktest::Log;
using tasktest::Offer;
using Bytes = std::vector<uint8_t>;

std::vector<SWnd> Grids(int first, int last) {
  std::vector<SWnd> grids;
  for (int i = first; i <= last; ++i) grids.push_back(Button("grid_" + std::to_string(i), 60 * i - 300, 20, 60 * i - 250, 70));
  return grids;
}

class DayTaskDlgTest : public MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    m_SavedFormula = gFormulaPara_Orlyx;
    gFormulaPara_Orlyx.m_Int1 = 8;
    gFormulaPara_Orlyx.m_Int2 = 60;
    SetSceneHooks(&m_Player);
    std::vector<SWnd> left = {Bar("lin_r2", 20, 100, 420, 120), Text("lab_xiao1", 20, 130, 200, 160),
                              Text("lab_shouwei", 20, 170, 400, 200), Button("bt_zhijie", 20, 400, 200, 440)};
    for (const SWnd& grid : Grids(1, 11)) left.push_back(grid);
    WriteLayout("RenWu.layout",
                {Plain("RenWu", 40, 40, 920, 600,
                       {Plain("chuangt_left", 0, 60, 440, 560, left),
                        Plain("chuangti_right", 440, 60, 880, 560,
                              {Text("lab_StaticText4", 20, 20, 420, 120), Text("lab_StaticText7", 20, 130, 420, 160),
                               Text("lab_jingyan", 20, 170, 200, 200), Text("lab_jinbi", 220, 170, 420, 200),
                               Button("bt_lingqu", 20, 400, 120, 440), Button("bt_wan", 130, 400, 230, 440),
                               Button("bt_qianwang", 240, 400, 340, 440), Button("bt_fangqi", 350, 400, 430, 440)}),
                        Button("bt_juqing", 0, 0, 100, 50), Button("bt_gonghui", 110, 0, 210, 50),
                        Button("bt_richang", 220, 0, 320, 50), Button("bt_cha", 830, 0, 880, 50),
                        Button("bt_tijiao", 600, 0, 700, 50)})});
    m_pTask = m_Stage.Add<CSmUITask>(2);
    m_pDlg = m_Stage.Add<CSmUIDayTaskDlg>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
    // The root's main screen, whose daily-task mark and badge the window
    // sets, its plain full-screen background and its top bar, in the log.
    m_pMain = std::make_unique<dialogkit::CMainScreenWatch>(m_Stage.Resources(), *m_Root);
    dialogkit::WatchShows(m_Root->m_UICommonBgFullNoneDlg,
                          [this](bool shown) { m_Hooks.Add(shown ? "plain background shown" : "plain background hidden"); });
    m_Hooks.WatchTopBar(m_Stage.Resources(), *m_Root);
    m_Hooks.WatchMessageBox(m_Stage.Resources(), *m_Root);
    m_Hooks.m_Log.clear();
  }
  void TearDown() override {
    m_pMain.reset();
    SetSceneHooks(nullptr);
    gFormulaPara_Orlyx = m_SavedFormula;
    g_BattlePresentMng.SetActivityID(-1);
  }

  CSmUIXMLBase* Left() { return m_pDlg->GetWindow("chuangt_left"); }
  CSmUIXMLBase* Right() { return m_pDlg->GetWindow("chuangti_right"); }
  std::string LeftText(const char* name) { return Left()->GetLabel(name)->getString(); }
  std::string RightText(const char* name) { return Right()->GetLabel(name)->getString(); }
  gx::GxMenuItem* RightButton(const char* name) { return Right()->GetMenuItem(name); }
  void Press(gx::GxNode* button) {
    ASSERT_NE(button, nullptr);
    m_pDlg->menuCallback(button);
  }
  // The current daily task 1001 in the state, with its texts and rewards.
  void SendCurrent(uint8_t state, uint8_t goal = 21) {
    SNpcTakeInfo offer = Offer(1001, state, 10001, goal);
    offer.m_TaskInfo.m_Description = UTF8ToGB18030("[color=ff0000ff]击败[/color]山贼");
    offer.m_TaskInfo.m_ExpReward = 500;
    offer.m_TaskInfo.m_SilverReward = 120;
    offer.m_TaskInfo.m_SceneNpc = 20005;
    offer.m_TaskInfo.m_TaskScene = 130;
    SGS2CCanAcceptTask tasks;
    tasks.m_Offers = {offer};
    m_pDlg->OnCurrentTask(tasks);
  }
  static SGS2CCDayTaskCount Count(uint8_t done, uint8_t total) {
    SGS2CCDayTaskCount count;
    count.m_DoneToday = done;
    count.m_DailyTotal = total;
    return count;
  }
  // Collects what the window sends while the action runs.
  std::vector<dialogkit::SSentMsg> Sent(size_t count, const std::function<void()>& action) {
    return m_Hooks.Sent(count, action);
  }

  // The UI root whose activity window and stage dialog the go-to leads to;
  // made before the hooks, which stand in for its own.
  dialogkit::CTestRoot m_Root{m_Stage.Stage()};
  tasktest::CTaskHooks m_Hooks;
  std::unique_ptr<dialogkit::CMainScreenWatch> m_pMain;
  tasktest::COwnPlayer m_Player;
  SFormulaPara_Orlyx m_SavedFormula;
  CSmUITask* m_pTask = nullptr;
  CSmUIDayTaskDlg* m_pDlg = nullptr;
};

// A task request for 1001 (flag 1, NPC 0, 64-bit 0, last -1) and the
// question for the current daily task (every field 0).
const Bytes kTaskRequest = {0x01, 0x00, 0x05, 0x69, 0x87, 0x01, 0x01, 0x05, 0x80,
                            0x07, 0x80, 0x05, 0x7F, 0x7F, 0x7F, 0x7F, 0x8F};
const Bytes kDayTaskQuestion = {0x01, 0x00, 0x05, 0x80, 0x01, 0x00, 0x05, 0x80, 0x07, 0x80, 0x05, 0x80};

TEST_F(DayTaskDlgTest, EachStateShowsItsTextAndButtons) {
  struct SCase {
    uint8_t state;
    const char* text;
    bool lingQu, fangQi, tiJiao, qianWang;
  };
  const SCase cases[] = {
      {1, "当前任务未接取", true, false, false, false},
      {2, "当前任务进行中", false, true, false, true},
      {5, "当前任务已完成", true, false, true, false},
  };
  for (const SCase& test : cases) {
    SendCurrent(test.state);
    EXPECT_EQ(LeftText("lab_shouwei"), test.text);
    EXPECT_EQ(RightButton("bt_lingqu")->isVisible(), test.lingQu) << int(test.state);
    EXPECT_EQ(RightButton("bt_fangqi")->isVisible(), test.fangQi) << int(test.state);
    EXPECT_EQ(m_pDlg->GetMenuItem("bt_tijiao")->isVisible(), test.tiJiao) << int(test.state);
    EXPECT_EQ(RightButton("bt_qianwang")->isEnabled(), test.qianWang) << int(test.state);
  }
  // Another state keeps the text and the buttons, all but the go-to.
  SendCurrent(2);
  SendCurrent(3);
  EXPECT_EQ(LeftText("lab_shouwei"), "当前任务进行中");
  EXPECT_TRUE(RightButton("bt_fangqi")->isVisible());
  EXPECT_FALSE(RightButton("bt_qianwang")->isEnabled());
  // Drawn in several quads: the markup colours the words and is not shown.
  EXPECT_EQ(RightText("lab_StaticText4"), "击败山贼");
  EXPECT_EQ(RightText("lab_jingyan"), "经验: 500");
  EXPECT_EQ(RightText("lab_jinbi"), "银两: 120");
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_richang")->isEnabled());
}

TEST_F(DayTaskDlgTest, ProgressComesFromTheTaskModel) {
  SendCurrent(2);
  EXPECT_EQ(RightText("lab_StaticText7"), "未领取");
  SGS2CC_BaseTaskInfo held = tasktest::Task({.id = 1001, .goal = 21});
  held.m_Task.m_Goal.m_RequiredCount = 10;
  held.m_Task.m_Goal.m_CurrentCount = 3;
  const SGS2CCBaseTaskInfoList list = tasktest::List({tasktest::Task({.id = 7}), held});
  m_pTask->OnTaskList(list);
  m_pDlg->OnTaskList(list);
  EXPECT_EQ(RightText("lab_StaticText7"), "进度:3/10");
  // An empty current list keeps what the panels show.
  m_pDlg->OnCurrentTask(SGS2CCanAcceptTask());
  EXPECT_EQ(RightText("lab_StaticText7"), "进度:3/10");
  EXPECT_TRUE(m_pDlg->GetCurTask().empty());
}

// A full day disables the three actions for good: a later count with tasks
// left updates the bar and text only.
TEST_F(DayTaskDlgTest, TheCountFillsTheBarAndAFullDayStopsTheActions) {
  SendCurrent(1);
  struct SCase {
    uint8_t done, total;
    float scale;
    const char* text;
    bool enabled;
    const char* badge;
  };
  const SCase cases[] = {
      {1, 4, 0.25f, "1/4", true, "3"},
      {3, 3, 1.0f, "3/3", false, "3 hidden"},
      {0, 5, 0.0f, "0/5", false, "5"},
      {0, 0, 0.0f, "0/0", false, "5 hidden"},
  };
  for (const SCase& test : cases) {
    m_Hooks.m_Log.clear();
    m_pDlg->OnDayTaskCount(Count(test.done, test.total));
    EXPECT_FLOAT_EQ(Left()->GetImageZoom("lin_r2")->getScale(), test.scale) << test.text;
    EXPECT_EQ(LeftText("lab_xiao1"), test.text);
    for (gx::GxMenuItem* button : {RightButton("bt_lingqu"), RightButton("bt_wan"), Left()->GetMenuItem("bt_zhijie")}) {
      EXPECT_EQ(button->isEnabled(), test.enabled) << test.text;
    }
    EXPECT_EQ(m_pMain->DayTaskBadge(), test.badge) << test.text;
  }
  m_pDlg->OnDayTaskCount(Count(3, 3));
  EXPECT_EQ(LeftText("lab_shouwei"), "全部完成");
  EXPECT_EQ(RightText("lab_StaticText4"), "今日任务已经全部完成，请明日再来领取新的任务。");
}

TEST_F(DayTaskDlgTest, SixRewardsFillTheFiveGridsAndOnlyThoseShowTips) {
  SGS2CAskItemListRt rewards;
  rewards.m_Purpose = 1;
  for (unsigned long long id = 1; id <= 6; ++id) {
    SGLItemInfo item;
    item.m_ItemID = id;
    item.m_Kind = 2;
    item.m_Icon = 1;
    rewards.m_Items.push_back(item);
  }
  m_pDlg->OnRewardItems(rewards);
  for (int i = 0; i < CSmUIDayTaskDlg::kRewardGrids; ++i) {
    gx::GxMenuItem* grid = m_pDlg->GetRewardGrid(i);
    EXPECT_TRUE(grid->isVisible()) << i;
    EXPECT_FLOAT_EQ(grid->getScale(), 0.5f);
  }
  EXPECT_FALSE(Left()->GetMenuItem("grid_11")->isVisible());
  roletest::WriteTipFixtures(m_Stage.Resources());
  // The root's item and equipment tips, as their build steps make them.
  CSmUIBase& ui = *m_Root;
  ui.BuildStep(13);
  ui.BuildStep(14);
  Log tips;
  for (int grid : {1, 5, 6, 10}) {
    ui.m_UIItemTip.setVisible(true);  // each press hides the tips first
    Press(Left()->GetMenuItem("grid_" + std::to_string(grid)));
    const CSmUIItemTip* tip = dialogkit::ShownItemTip(ui);
    tips.push_back(tip != nullptr ? "tip of " + std::to_string(tip->GetItemInfo().m_ItemID) : "none");
  }
  EXPECT_EQ(tips, (Log{"none", "none", "tip of 1", "tip of 5"}));
  // The last tip stands at its grid's x, its middle at the grid's y.
  const CSmUIItemTip* tip = dialogkit::ShownItemTip(ui);
  const gx::GxPoint grid = Left()->GetMenuItem("grid_10")->getPosition();
  EXPECT_FLOAT_EQ(tip->getPositionX(), grid.x);
  EXPECT_FLOAT_EQ(tip->getPositionY(), grid.y - tip->getContentSize().height / 2);
  rewards.m_Items.resize(2);
  m_pDlg->OnRewardItems(rewards);
  EXPECT_TRUE(m_pDlg->GetRewardGrid(1)->isVisible());
  EXPECT_FALSE(m_pDlg->GetRewardGrid(2)->isVisible());
}

TEST_F(DayTaskDlgTest, TheGoToActsByGoalKindThenCloses) {
  // What opens: the walks of the log and the root's dialogs shown (the
  // strengthening frame on its tab, the skills, the big heroes, the soul
  // summoning, the silver buying), or the activity the activity window
  // entered (-1: none; what the entering closes on its way is its own
  // affair), the stage dialog's task scene (999: kept).
  const struct {
    uint8_t goal;
    Log opened;
    int activity = -1;
    uint32_t scene = 999;
  } cases[] = {
      {2, {"walk 20005"}, -1, 130}, {4, {}}, {34, {}}, {21, {"strengthening on tab 0"}},
      {22, {"strengthening on tab 5"}}, {23, {"skills on page 0"}}, {24, {"strengthening on tab 3"}},
      {25, {"strengthening on tab 4"}}, {26, {"strengthening on tab 2"}}, {27, {"strengthening on tab 6"}},
      {28, {"silver buying"}}, {29, {}, 10001}, {30, {}, 10008}, {31, {}, 10009}, {32, {"big heroes on page 0"}},
      {33, {}, 10006}, {35, {}, 10004}, {36, {"soul summoning"}}, {37, {}, 10003},
  };
  const Log closed = {"plain background hidden", "bar shown checked", "bar shown checked"};
  for (const auto& c : cases) {
    SendCurrent(2, c.goal);
    dialogkit::HideHeroDialogs(*m_Root);
    m_Root->m_UIZhaoCaiShenFuDlg.CSmUIXMLBase::setVisible(false);
    m_pDlg->setVisible(true);
    m_pMain->SetMark(5);
    m_Root->m_UIMissionSelDlg.SetNowTaskSceneID(999);
    g_BattlePresentMng.SetActivityID(-1);
    m_Hooks.m_Log.clear();
    Press(RightButton("bt_qianwang"));
    Log opened;
    for (const std::string& line : m_Hooks.m_Log) {
      if (line.rfind("walk", 0) == 0) opened.push_back(line);
    }
    for (const std::string& shown : dialogkit::ShownHeroDialogs(*m_Root)) opened.push_back(shown);
    if (m_Root->m_UIZhaoCaiShenFuDlg.isVisible()) opened.push_back("silver buying");
    if (c.activity == -1) EXPECT_EQ(opened, c.opened) << int(c.goal);
    // The window closes last, its mark cleared.
    ASSERT_GE(m_Hooks.m_Log.size(), closed.size()) << int(c.goal);
    EXPECT_EQ(Log(m_Hooks.m_Log.end() - static_cast<long>(closed.size()), m_Hooks.m_Log.end()), closed) << int(c.goal);
    EXPECT_EQ(m_pMain->Marks(), "") << int(c.goal);
    EXPECT_EQ(g_BattlePresentMng.GetActivityID(), c.activity) << int(c.goal);
    EXPECT_EQ(m_Root->m_UIMissionSelDlg.GetTaskSceneID(), c.scene) << int(c.goal);
    EXPECT_FALSE(m_pDlg->isVisible());
  }
  // Only a task in progress is walked to.
  SendCurrent(1, 2);
  m_Hooks.m_Log.clear();
  m_pDlg->OnGoToClicked();
  EXPECT_TRUE(m_Hooks.m_Log.empty());
}

TEST_F(DayTaskDlgTest, OpeningAsksForTheTaskAndClosingClearsTheMark) {
  const std::vector<dialogkit::SSentMsg> sent = Sent(1, [this] { m_pDlg->ShowDlg(true); });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, NMSG_C_GS_DayTaskList);
  EXPECT_EQ(sent[0].m_Payload, kDayTaskQuestion);
  // The plain background gives the bar back as it shows, then the window
  // hides it.
  EXPECT_EQ(m_Hooks.m_Log, (Log{"plain background shown", "bar shown checked", "bar hidden"}));
  EXPECT_TRUE(m_pDlg->isVisible());
  m_pMain->SetMark(5);
  m_Hooks.m_Log.clear();
  Press(m_pDlg->GetMenuItem("bt_cha"));
  EXPECT_EQ(m_Hooks.m_Log, (Log{"plain background hidden", "bar shown checked", "bar shown checked"}));
  EXPECT_EQ(m_pMain->Marks(), "");
  EXPECT_FALSE(m_pDlg->isVisible());
}

TEST_F(DayTaskDlgTest, EachRequestGoesOutForTheCurrentTaskFollowedByTheQuestion) {
  // Without a current task no button sends or asks anything.
  for (const char* name : {"bt_lingqu", "bt_wan", "bt_fangqi"}) Press(RightButton(name));
  Press(Left()->GetMenuItem("bt_zhijie"));
  EXPECT_TRUE(m_Hooks.m_Log.empty());

  SendCurrent(5);
  m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = 60;
  struct SCase {
    const char* what;
    std::function<void()> press;
    const char* question;
    uint16_t id;
  };
  const SCase cases[] = {
      {"claim", [this] { Press(RightButton("bt_lingqu")); }, nullptr, NMSG_C_GS_AcceptTask},
      {"give up", [this] { Press(RightButton("bt_fangqi")); }, "question 确实要放弃当前任务吗？", NMSG_C_GS_GiveUpTask},
      {"finish", [this] { Press(RightButton("bt_wan")); }, "question 确定花费8元宝完成当前任务吗？",
       NMSG_C_GS_FinishTaskNow},
      {"finish all", [this] { Press(Left()->GetMenuItem("bt_zhijie")); }, "question 确定花费60元宝完成全部任务吗？",
       NMSG_C_GS_FinishAllDayTasks},
  };
  for (const SCase& test : cases) {
    m_Hooks.m_Log.clear();
    const std::vector<dialogkit::SSentMsg> sent = Sent(2, [&] {
      test.press();
      if (test.question != nullptr) {
        EXPECT_EQ(m_Hooks.m_Log, (Log{test.question})) << test.what;
        m_Hooks.AnswerOk();
      }
    });
    ASSERT_EQ(sent.size(), 2u) << test.what;
    EXPECT_EQ(sent[0].m_nId, test.id) << test.what;
    EXPECT_EQ(sent[0].m_Payload, kTaskRequest) << test.what;
    EXPECT_EQ(sent[1].m_nId, NMSG_C_GS_DayTaskList) << test.what;
    EXPECT_EQ(sent[1].m_Payload, kDayTaskQuestion) << test.what;
  }
}

// The ingots are checked against fixed thresholds (more than 4, more than
// 49), not the prices the questions show (8 and 60): the server decides.
TEST_F(DayTaskDlgTest, FinishingRefusesBelowItsFixedThresholdWhateverThePrice) {
  SendCurrent(2);
  const std::pair<void (CSmUIDayTaskDlg::*)(), int> cases[] = {
      {&CSmUIDayTaskDlg::OnFinishCurrentConfirmed, 5}, {&CSmUIDayTaskDlg::OnFinishAllConfirmed, 50}};
  CSmUIDayTaskDlg* dlg = m_pDlg;
  for (const auto& [confirmed, price] : cases) {
    const auto confirm = confirmed;
    m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = price - 1;
    m_Hooks.m_Log.clear();
    m_Hooks.HideMessageBox();  // the last case's notice has floated away
    // Only the question that follows goes out.
    const std::vector<dialogkit::SSentMsg> refused = Sent(1, [dlg, confirm] {
      (dlg->*confirm)();
      dlg->RequestDayTask();
    });
    ASSERT_EQ(refused.size(), 1u) << price;
    EXPECT_EQ(refused[0].m_nId, NMSG_C_GS_DayTaskList) << price;
    EXPECT_EQ(m_Hooks.m_Log, (Log{"message 没有足够的元宝完成任务！"}));
    m_Player.m_Own.m_CharInfo.m_Currency.m_llPoint = price;
    EXPECT_EQ(Sent(2, [dlg, confirm] { (dlg->*confirm)(); }).size(), 2u) << price;
  }
}

TEST_F(DayTaskDlgTest, AnUpdateToStateFourOrFiveDropsTheTaskAndMarksButtonFive) {
  for (uint8_t state : {2, 4, 5}) {
    SendCurrent(2);
    m_pMain->ClearMarks();
    m_Hooks.m_Log.clear();
    m_pDlg->OnTaskUpdate(tasktest::Update(999, state));  // another task
    m_pDlg->OnTaskUpdate(tasktest::Update(1001, state));
    const bool done = state >= 4;
    EXPECT_EQ(m_pDlg->GetCurTask().empty(), done) << int(state);
    EXPECT_EQ(m_pMain->Marks(), done ? "5" : "") << int(state);
    EXPECT_EQ(m_Hooks.m_Log, Log{}) << int(state);
  }
  // The task model forwards its updates to the built window.
  SendCurrent(2);
  m_pTask->OnTaskList(tasktest::List({tasktest::Task({.id = 1001})}));
  m_pTask->OnTaskUpdate(tasktest::Update(1001, 5));
  EXPECT_TRUE(m_pDlg->GetCurTask().empty());
}

}  // namespace
}  // namespace maintest
