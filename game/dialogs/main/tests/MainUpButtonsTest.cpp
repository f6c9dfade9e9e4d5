// The top bar's buttons and openers: what each closes and opens, the
// requests it sends, byte for byte, and when the toggle becomes Close.

#include <string>
#include <vector>

#include "game/dialogs/main/tests/MainUpFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"

namespace {

using namespace maintest;
using roletest::Log;

const std::string kCloseLook = "set:NewCommon_06 image:bt_MainUp_Close_Normal";

struct SButtonCase {
  const char* button;
  Log log;
  std::vector<dialogkit::SSentMsg> sent;
  bool closeLook;  // the toggle became the Close button
};

class MainUpButtonsTest : public MainUpTest {
 protected:
  void SetUp() override {
    MainUpTest::SetUp();
    // Every menu button shown, the player above the arena's level.
    OpenOnly({0, 4, 7, 19, 20});
    gFormulaPara_Orlyx.m_MenuOpenLevels[CSmUIMainUp::kGymkhanaLevelEntry] = 5;
    m_pBar->ArrangeMenu();
    m_Log.clear();
  }
  // Runs one case from a fresh toggle; the requests sent so far grow by the case's.
  void Check(const SButtonCase& c, const std::function<void()>& press) {
    m_pBar->OnMainMenu();  // back to a plain toggle
    m_pBar->SetMenuOpen(true);
    m_Log.clear();
    press();
    EXPECT_EQ(m_Log, c.log) << c.button;
    EXPECT_EQ(ToggleLook() == kCloseLook, c.closeLook) << c.button;
    m_Sent.insert(m_Sent.end(), c.sent.begin(), c.sent.end());
    const std::vector<dialogkit::SSentMsg> sent = m_Recorder.WaitSent(m_Sent.size());
    ASSERT_EQ(sent.size(), m_Sent.size()) << c.button;
    for (size_t i = 0; i < sent.size(); ++i) {
      EXPECT_EQ(sent[i].m_nId, m_Sent[i].m_nId) << c.button;
      EXPECT_EQ(sent[i].m_Payload, m_Sent[i].m_Payload) << c.button;
    }
  }

  dialogkit::CSendRecorder m_Recorder{m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame};
  std::vector<dialogkit::SSentMsg> m_Sent;
};

// The arena's two requests: the ranking query (board 0, kind 2) to the
// centre server and the board prize (1, 1, 0) to the game server, each byte
// after its one-byte kind mark.
const std::vector<dialogkit::SSentMsg> kArenaRequests = {{40201, {1, 0, 1, 2}}, {30227, {1, 1, 1, 1, 1, 0}}};
// The UI root's ranking board shown after the close: its large backdrop
// shows (the bar put back, then hidden) as the board shows and again as its
// page does.
const Log kBoardShown = {"close all", "bar shown checked", "bar hidden checked", "bar shown checked",
                         "bar hidden checked"};

TEST_F(MainUpButtonsTest, EachButtonClosesAllAndOpensItsDialog) {
  ASSERT_TRUE(m_Recorder.IsConnected());
  const SButtonCase cases[] = {
      {"bt_chat", {"close all", "chat"}, {}, false},
      // The dialogs the ranking board, the arena and the dead war reach in the
      // UI root: below.
      {"bt_buzhen", kBoardShown, {}, false},
      {"bt_qianghua", {"close all", "strengthening"}, {}, true},
      {"bt_HunPo", {"close all", "soul summoning"}, {}, false},
      {"bt_JuHun", {"close all", "soul summoning"}, {}, false},
      {"bt_Mail", {"close all", "new welfare"}, {}, false},
      {"bt_map", {"close all", "map"}, {}, false},
      {"bt_sys", {"quit question"}, {}, false},
      {"bt_Foster", {"close all", "background shown", "skills"}, {}, true},
      {"bt_JingXue", {"close all", "background shown", "skills"}, {}, true},
      {"bt_JingJi", {"close all", "waiting shown"}, kArenaRequests, false},
      // The dead war's opening request is its id alone.
      {"bt_SanJie", {"close all", "waiting shown"}, {{30221, {}}}, false},
      {"bt_daxia", {"close all", "big heroes"}, {}, true},
      {"bt_fps_info", {}, {}, false},
  };
  for (const SButtonCase& c : cases) {
    ASSERT_NE(ButtonNamed(c.button), nullptr) << c.button;
    Check(c, [&] { Press(m_pBar, ButtonNamed(c.button)); });
  }
  EXPECT_EQ(g_GameData.m_byDlgOrigin, 2) << "the arena button marks where the arena came from";
  EXPECT_TRUE(gx::GxDirector::sharedDirector()->isDisplayStats());
}

TEST_F(MainUpButtonsTest, TheOpenersOfOtherDialogs) {
  ASSERT_TRUE(m_Recorder.IsConnected());
  const struct {
    SButtonCase expected;
    std::function<void(CSmUIMainUp&)> open;
  } cases[] = {
      {{"OpenEquipStrongDlg 3", {"close all", "strengthening", "strengthening tab 3"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenEquipStrongDlg(3); }},
      {{"OpenSkillLearn 0", {"close all", "background shown", "skills"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenSkillLearn(0); }},
      {{"OpenSkillLearn 1", {"close all", "background shown", "skills", "passive skills"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenSkillLearn(1); }},
      {{"ReopenSkillDlg", {"close all", "background shown", "skills"}, {}, true},
       [](CSmUIMainUp& bar) { bar.ReopenSkillDlg(); }},
      {{"OpenBigHeroTraining", {"close all", "big heroes", "training page"}, {}, true},
       [](CSmUIMainUp& bar) { bar.OpenBigHeroTraining(); }},
      {{"OpenMingGeZhaoHun", {"close all", "soul summoning"}, {}, false},
       [](CSmUIMainUp& bar) { bar.OpenMingGeZhaoHun(); }},
      {{"OpenCreditBoardDirect", kBoardShown, {}, false}, [](CSmUIMainUp& bar) { bar.OpenCreditBoardDirect(); }},
      {{"OpenDeadWar", {"close all", "waiting shown"}, {{30221, {}}}, false},
       [](CSmUIMainUp& bar) { bar.OpenDeadWar(); }},
  };
  for (const auto& c : cases) Check(c.expected, [&] { c.open(*m_pBar); });
}

// The ranking board, the arena and the dead war's group selection are the
// UI root's: the board shows, the arena waits for its reply to open, the
// group selection will come over its backdrop.
TEST_F(MainUpButtonsTest, TheCompetitionButtonsReachTheRootsDialogs) {
  ASSERT_TRUE(m_Recorder.IsConnected());
  CSmUIBase& ui = **m_pRoot;
  const struct {
    SButtonCase expected;
    std::function<void()> press;
    std::function<bool()> reached;
  } cases[] = {
      {{"bt_buzhen", kBoardShown, {}, false}, [&] { Press(m_pBar, ButtonNamed("bt_buzhen")); },
       [&] { return ui.m_UICreditBaord.isVisible(); }},
      {{"OpenCreditBoardDirect", kBoardShown, {}, false}, [&] { m_pBar->OpenCreditBoardDirect(); },
       [&] { return ui.m_UICreditBaord.isVisible(); }},
      {{"bt_JingJi", {"close all", "waiting shown"}, kArenaRequests, false},
       [&] { Press(m_pBar, ButtonNamed("bt_JingJi")); }, [&] { return ui.m_UIGymkhana.IsWaitServerRt(); }},
      {{"bt_SanJie", {"close all", "waiting shown"}, {{30221, {}}}, false},
       [&] { Press(m_pBar, ButtonNamed("bt_SanJie")); }, [&] { return ui.m_UIDeadWar_SelGroupDlg.IsNeedBg(); }},
      {{"OpenDeadWar", {"close all", "waiting shown"}, {{30221, {}}}, false}, [&] { m_pBar->OpenDeadWar(); },
       [&] { return ui.m_UIDeadWar_SelGroupDlg.IsNeedBg(); }},
  };
  for (const auto& c : cases) {
    ui.m_UICreditBaord.setVisible(false);
    ui.m_UIGymkhana.ShowDlg(false);
    ui.m_UIDeadWar_SelGroupDlg.setNeedBg(false);
    ASSERT_FALSE(c.reached()) << c.expected.button;
    Check(c.expected, c.press);
    EXPECT_TRUE(c.reached()) << c.expected.button;
  }
}

TEST_F(MainUpButtonsTest, TheSkillAndBigHeroButtonsDoNothingWhileTheirDialogIsUp) {
  m_bSkillsUp = true;
  m_bBigHeroesUp = true;
  for (const char* button : {"bt_Foster", "bt_JingXue", "bt_daxia"}) {
    Check({button, {}, {}, false}, [&] { Press(m_pBar, ButtonNamed(button)); });
  }
  Check({"OpenSkillLearn 1", {}, {}, false}, [&] { m_pBar->OpenSkillLearn(1); });
}

// Without the feature dialogs and the UI root the buttons only close, and
// nothing fails.
TEST_F(MainUpButtonsTest, WithoutTheFeatureDialogsOnlyTheCloseStepsRun) {
  m_pRoot.reset();
  GetFeatureDlgHooks() = SFeatureDlgHooks();
  for (const char* button : {"bt_chat", "bt_buzhen", "bt_qianghua", "bt_Mail", "bt_map", "bt_daxia", "bt_Foster"}) {
    m_Log.clear();
    Press(m_pBar, ButtonNamed(button));
    EXPECT_EQ(m_Log, (Log{"close all"})) << button;
  }
}

}  // namespace
