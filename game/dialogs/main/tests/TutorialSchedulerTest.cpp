#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/TutorialScreen.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen whose states the test sets; it records what it is handed.
class CRecordingScreen : public CTutorialScreen {
 public:
  bool IsBattleVisible() override { return m_bBattle; }
  bool IsNoticeVisible() override { return m_bNotice; }
  bool IsInsertingMenu() override { return m_bInserting; }
  bool IsGutTalkVisible() override { return m_bGutTalk; }
  bool IsBgDlgVisible() override { return m_bBg; }
  bool IsBattleMission() override { return m_bMission; }
  bool IsLoadingVisible() override { return m_bLoading; }
  bool IsEliteMissionSelVisible() override { return m_bElite; }
  void StartQueuedTalk(const SExcelGutTalkTableListInfo& talk) override {
    m_Runs.push_back("talk " + std::to_string(talk.m_Lines.empty() ? 0 : talk.m_Lines[0].m_LineID));
  }
  void RunNewHandTask(uint8_t type) override { m_Runs.push_back(std::to_string(type)); }

  bool m_bBattle = false, m_bNotice = false, m_bInserting = false, m_bGutTalk = false, m_bBg = false,
       m_bMission = false, m_bLoading = false, m_bElite = false;
  std::vector<std::string> m_Runs;
};

SExcelGutTalkTableListInfo TalkOfId(uint32_t id) {
  SExcelGutTalkTableListInfo talk;
  talk.m_Lines.resize(1);
  talk.m_Lines[0].m_LineID = id;
  return talk;
}

class TutorialSchedulerTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_Stage.IsOpen());
    m_Mng.Reset();
    m_Mng.SetScreen(&m_Screen);
    m_Mng.StartTimer();
    m_Stage.Stepper().Start();
  }
  void TearDown() override {
    gx::GxDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        static_cast<gx::SEL_SCHEDULE>(&SCorrespondControlMng::OnTimer), &m_Mng);
    m_Mng.Reset();
    m_Mng.SetScreen(nullptr);
  }
  // One tick of the manager's timer.
  void Tick(int count = 1) { m_Stage.Stepper().Step(0.1f, count); }
  std::vector<std::string>& Runs() { return m_Screen.m_Runs; }

  dialogkit::CDialogStage m_Stage;
  CRecordingScreen m_Screen;
  SCorrespondControlMng& m_Mng = GetCorrespondControlMng();
};

using Seen = std::vector<std::string>;

}  // namespace

TEST_F(TutorialSchedulerTest, OrderKeys) {
  const std::pair<int, int> cases[] = {{0, 31}, {1, 6}, {17, 0}, {20, 1}, {13, 30}, {31, 26}, {32, 32}, {45, 45},
                                       {46, 46}, {200, 46}, {255, 46}};
  for (const auto& [type, key] : cases) EXPECT_EQ(SCorrespondControlMng::GetTaskOrderKey(type), key) << type;
}

TEST_F(TutorialSchedulerTest, TasksRunOneATickInKeyOrder) {
  for (uint8_t type : {0, 1, 17}) m_Mng.AddNewHandTaskByType(type);
  Tick();
  EXPECT_EQ(Runs(), (Seen{"17"}));
  Tick(2);
  EXPECT_EQ(Runs(), (Seen{"17", "1", "0"}));
  EXPECT_TRUE(m_Mng.GetTasks().empty());
}

TEST_F(TutorialSchedulerTest, OneTaskPerKey) {
  m_Mng.AddNewHandTaskByType(5);
  m_Mng.AddNewHandTaskByType(5);
  m_Mng.AddNewHandTaskByType(46);
  m_Mng.AddNewHandTaskByType(90);
  EXPECT_EQ(m_Mng.GetTasks(), (std::map<uint8_t, uint8_t>{{12, 5}, {46, 90}}));
}

TEST_F(TutorialSchedulerTest, WithTheBattleScreenUpOnlyTypesZeroAndTwoRun) {
  m_Screen.m_bBattle = true;
  m_Mng.AddNewHandTaskByType(1);
  m_Mng.AddNewHandTaskByType(2);
  Tick(3);
  EXPECT_EQ(Runs(), (Seen{"2"}));
  m_Screen.m_bBattle = false;
  Tick();
  EXPECT_EQ(Runs(), (Seen{"2", "1"}));
}

TEST_F(TutorialSchedulerTest, AStoryEntryGoesBeforeATaskAndBlocksItWhileBusy) {
  m_Mng.AddNewHandTaskByType(17);
  m_Mng.AddGutTalk(TalkOfId(7));
  m_Mng.AddGutTalk(TalkOfId(8));
  Tick();
  EXPECT_EQ(Runs(), (Seen{"talk 7"}));
  m_Mng.SetStoryBusy(true);  // as the story dialogue does when it starts
  Tick(5);
  EXPECT_EQ(Runs(), (Seen{"talk 7"}));
  m_Mng.SetStoryBusy(false);
  Tick(2);
  EXPECT_EQ(Runs(), (Seen{"talk 7", "talk 8", "17"}));
}

TEST_F(TutorialSchedulerTest, EachWaitCondition) {
  const struct {
    const char* what;
    bool CRecordingScreen::*flag;
    bool talkWaits;  // a queued story entry waits too
  } cases[] = {
      {"notice", &CRecordingScreen::m_bNotice, true},
      {"menu insert", &CRecordingScreen::m_bInserting, true},
      {"story dialogue", &CRecordingScreen::m_bGutTalk, false},
      {"background", &CRecordingScreen::m_bBg, false},
      {"battle mission", &CRecordingScreen::m_bMission, false},
      {"loading", &CRecordingScreen::m_bLoading, false},
      {"elite stages", &CRecordingScreen::m_bElite, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Runs().clear();
    m_Screen.*c.flag = true;
    m_Mng.AddNewHandTaskByType(3);
    m_Mng.AddGutTalk(TalkOfId(1));
    Tick(3);
    EXPECT_EQ(Runs(), (c.talkWaits ? Seen{} : Seen{"talk 1"}));
    m_Screen.*c.flag = false;
    Tick(2);
    EXPECT_EQ(Runs().back(), "3");
  }
  Runs().clear();
  for (bool running : {true, false}) {
    m_Mng.SetNewHandRunning(running);
    m_Mng.SetStoryBusy(!running);
    m_Mng.AddNewHandTaskByType(3);
    Tick(2);
    EXPECT_TRUE(Runs().empty());
    m_Mng.Reset();
  }
}

TEST_F(TutorialSchedulerTest, WaitOtherTask) {
  EXPECT_FALSE(m_Mng.IsWaitOtherTask());
  m_Screen.m_bBattle = true;
  EXPECT_TRUE(m_Mng.IsWaitOtherTask());
  m_Screen.m_bBattle = false;
  m_Mng.AddGutTalk(TalkOfId(1));
  EXPECT_TRUE(m_Mng.IsWaitOtherTask());
  m_Mng.Reset();
  m_Mng.AddNewHandTaskByType(4);
  EXPECT_TRUE(m_Mng.IsWaitOtherTask());
}
