#include "game/dialogs/main/CSmUIMainUp.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/main/tests/MainDialogFixture.h"
#include "game/dialogs/root/CSmUIBase.h"
#include "game/dialogs/tests/support/ShowWatch.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/scene/CSmScene.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxDirector.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The map scene, running a battle mission while the test says so.
class CSchedulerScene : public CSmScene {
 public:
  bool IsBattleMission() const override { return m_bMission; }
  bool m_bMission = false;
};

SExcelGutTalkTableListInfo TalkOfId(uint32_t id) {
  SExcelGutTalkTableListInfo talk;
  talk.m_Lines.resize(1);
  talk.m_Lines[0].m_LineID = id;
  return talk;
}

// The manager over the UI root, whose dialogs hold it back when they show
// and which take what it starts: each dialogue its story dialogue starts
// ("talk <first line>"), each task its guide runs ("<type>"), in order.
class TutorialSchedulerTest : public maintest::MainDialogTest {
 protected:
  void SetUp() override {
    MainDialogTest::SetUp();
    m_Mng.Reset();
    // The holding dialogs down, as in the client until one opens.
    for (CSmUIXMLBase* dialog : {static_cast<CSmUIXMLBase*>(&m_Root->m_UIBattle),
                                 static_cast<CSmUIXMLBase*>(&m_Root->m_UIGongGaoDlg),
                                 static_cast<CSmUIXMLBase*>(&m_Root->m_UIGutTalk),
                                 static_cast<CSmUIXMLBase*>(&m_Root->m_UICommonFullBgDlg),
                                 static_cast<CSmUIXMLBase*>(&m_Root->m_UICommonBgDlg),
                                 static_cast<CSmUIXMLBase*>(&m_Root->m_UILoading),
                                 static_cast<CSmUIXMLBase*>(&m_Root->m_UIJingYingMissionSelDlg)}) {
      dialog->CSmUIXMLBase::setVisible(false);
    }
    dialogkit::WatchShows(m_Root->m_UINewHand, [this](bool shown) { m_bGuideShown = m_bGuideShown || shown; });
    m_pScene = new CSchedulerScene();
    m_pScene->getScheduler()->unscheduleAllForTarget(m_pScene);
    m_Mng.StartTimer();
    m_Stage.Stepper().Start();
  }
  void TearDown() override {
    gx::GxDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        static_cast<gx::SEL_SCHEDULE>(&SCorrespondControlMng::OnTimer), &m_Mng);
    m_Mng.Reset();
    m_pScene->release();
  }
  // Ticks of the manager's timer, each noting what it handed over. A
  // dialogue plays to its end at once unless the test holds it.
  void Tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      const size_t talks = m_Mng.GetGutTalks().size();
      const uint8_t type = m_Root->m_UINewHand.GetCurNewHandType();
      m_bGuideShown = false;
      m_Stage.Stepper().Step(0.1f);
      if (m_Mng.GetGutTalks().size() < talks) {
        m_Runs.push_back("talk " + std::to_string(m_Root->m_UIGutTalk.GetNowTalkId()));
        if (m_bTalksEndAtOnce) EndTalk();
      }
      if (m_bGuideShown || m_Root->m_UINewHand.GetCurNewHandType() != type) {
        m_Runs.push_back(std::to_string(m_Root->m_UINewHand.GetCurNewHandType()));
      }
    }
  }
  // The story dialogue's end frees the manager.
  void EndTalk() { m_Mng.SetStoryBusy(false); }
  // One of the root's dialogs shown (added, as its loading step adds it),
  // or hidden and taken off again.
  void Show(CSmUIXMLBase& dialog, bool shown) {
    if (shown && dialog.getParent() == nullptr) m_Root->addChild(&dialog, 1);
    dialog.CSmUIXMLBase::setVisible(shown);
    if (!shown && dialog.getParent() != nullptr) dialog.removeFromParentAndCleanup(false);
  }
  // The top bar inserts a menu button (built from a layout of one), until
  // the insertion ends.
  void InsertMenuButton(bool inserting) {
    CSmUIMainUp& bar = m_Root->m_UIMainUp;
    if (!bar.IsBuild()) {
      WriteLayout("ui_Main_up.layout",
                  {dialog_test::Plain("main_up", 0, 0, 960, 640,
                         {dialog_test::Plain("ui_act_down", 500, 0, 900, 80, {maintest::Button("bt_person_attr", 0, 0, 50, 60)}),
                          dialog_test::Plain("ui_act_right", 900, 60, 960, 400)})});
      ASSERT_TRUE(m_Root.Build(bar, 14));
    }
    gx::GxMenuItem* button = bar.GetMenuButton(0);
    ASSERT_NE(button, nullptr);
    if (inserting) {
      button->setVisible(false);
      bar.InsertMenuButton(0);
      ASSERT_TRUE(bar.IsInsertMenuGif());
    } else {
      button->stopAllActions();
      bar.OnInsertMenuGifEnd();
    }
  }
  std::vector<std::string>& Runs() { return m_Runs; }

  dialogkit::CTestRoot m_Root{m_Stage.Stage(), m_Stage.Scene()};
  SCorrespondControlMng& m_Mng = GetCorrespondControlMng();
  CSchedulerScene* m_pScene = nullptr;
  std::vector<std::string> m_Runs;
  bool m_bGuideShown = false;
  bool m_bTalksEndAtOnce = true;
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
  Show(m_Root->m_UIBattle, true);
  m_Mng.AddNewHandTaskByType(1);
  m_Mng.AddNewHandTaskByType(2);
  Tick(3);
  EXPECT_EQ(Runs(), (Seen{"2"}));
  Show(m_Root->m_UIBattle, false);
  Tick();
  EXPECT_EQ(Runs(), (Seen{"2", "1"}));
}

TEST_F(TutorialSchedulerTest, AStoryEntryGoesBeforeATaskAndBlocksItWhileBusy) {
  m_Mng.AddNewHandTaskByType(17);
  m_Mng.AddGutTalk(TalkOfId(7));
  m_Mng.AddGutTalk(TalkOfId(8));
  m_bTalksEndAtOnce = false;
  Tick();
  EXPECT_EQ(Runs(), (Seen{"talk 7"}));
  EXPECT_TRUE(m_Mng.IsStoryBusy()) << "as the story dialogue is when it starts";
  Tick(5);
  EXPECT_EQ(Runs(), (Seen{"talk 7"}));
  EndTalk();
  m_bTalksEndAtOnce = true;
  Tick(2);
  EXPECT_EQ(Runs(), (Seen{"talk 7", "talk 8", "17"}));
}

TEST_F(TutorialSchedulerTest, EachWaitCondition) {
  const struct {
    const char* what;
    std::function<void(bool)> hold;
    bool talkWaits;  // a queued story entry waits too
  } cases[] = {
      // First: the end of the insertion continues the guide's type, none yet.
      {"menu insert", [this](bool on) { InsertMenuButton(on); }, true},
      {"notice", [this](bool on) { Show(m_Root->m_UIGongGaoDlg, on); }, true},
      {"story dialogue", [this](bool on) { Show(m_Root->m_UIGutTalk, on); }, false},
      {"background", [this](bool on) { Show(m_Root->m_UICommonBgDlg, on); }, false},
      {"full background", [this](bool on) { Show(m_Root->m_UICommonFullBgDlg, on); }, false},
      {"battle mission", [this](bool on) { m_pScene->m_bMission = on; }, false},
      {"loading", [this](bool on) { Show(m_Root->m_UILoading, on); }, false},
      {"elite stages", [this](bool on) { Show(m_Root->m_UIJingYingMissionSelDlg, on); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Runs().clear();
    c.hold(true);
    m_Mng.AddNewHandTaskByType(3);
    m_Mng.AddGutTalk(TalkOfId(1));
    Tick(1);
    // A story entry that does not wait has begun: its dialogue closed the
    // feature dialogs, and with them the backgrounds and the elite stages;
    // the holding one is shown again.
    if (!c.talkWaits) c.hold(true);
    Tick(2);
    EXPECT_EQ(Runs(), (c.talkWaits ? Seen{} : Seen{"talk 1"}));
    c.hold(false);
    Tick(2);
    ASSERT_FALSE(Runs().empty());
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
  Show(m_Root->m_UIBattle, true);
  EXPECT_TRUE(m_Mng.IsWaitOtherTask());
  Show(m_Root->m_UIBattle, false);
  m_Mng.AddGutTalk(TalkOfId(1));
  EXPECT_TRUE(m_Mng.IsWaitOtherTask());
  m_Mng.Reset();
  m_Mng.AddNewHandTaskByType(4);
  EXPECT_TRUE(m_Mng.IsWaitOtherTask());
}
