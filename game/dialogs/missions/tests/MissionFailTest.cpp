// The battle failure dialog: its buttons by the menu open levels, the
// main screen's first-recharge offer after repeated losses, and each way out
// of the mission with its exit type and the battle view left.
#include "game/battle/tests/SilentPresentHooks.h"
#include "game/dialogs/missions/CSmUIMissionFail.h"

#include "game/battle/playback/CBattlePresentHooks.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/dialogs/main/SCorrespondControlMng.h"
#include "game/dialogs/missions/tests/AfterBattleFixture.h"
#include "game/dialogs/tests/support/MissionGame.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/protocol/PackageRecords.h"
#include "game/protocol/FormulaPara.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"

namespace aftertest {
namespace {

// The battle view left, as the playback tells its screen; and whether the
// tutorial guide still ran then.
class CLeftView : public CSilentPresentHooks {
 public:
  explicit CLeftView(Log& log) : m_Log(log) {}
  void OnBattleShowLeft(bool returning, const SGodBattle_Result&) override {
    if (GetCorrespondControlMng().IsNewHandRunning()) m_Log.push_back("guide running");
    m_Log.push_back(returning ? "view left returning" : "view left");
  }

 private:
  Log& m_Log;
};

class MissionFailTest : public AfterBattleTest {
 protected:
  void SetUp() override {
    // Made first, so that the fixture's hooks stand in for the root's.
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage());
    AfterBattleTest::SetUp();
    g_BattlePresentMng.SetHooks(&m_View);
    m_MissionGame.m_OnCall = [this](const std::string& call) { m_Log.push_back(call); };
    SetGameLayerOps(&m_MissionGame);
    m_pDlg = m_Stage.Add<CSmUIMissionFail>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->setVisible(false);
    m_Log.clear();
  }
  void TearDown() override {
    g_BattlePresentMng.SetHooks(nullptr);
    GetCorrespondControlMng().SetNewHandRunning(false);
    SetGameLayerOps(nullptr);
    m_pRoot.reset();
    AfterBattleTest::TearDown();
  }
  bool Enabled(const char* name) { return m_pDlg->GetMenuItem(name)->isEnabled(); }

  // The UI root, whose monthly card dialog knows whether the first
  // recharge's package was taken.
  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  CLeftView m_View{m_Log};
  // The mission scene's exit kind noted.
  dialogkit::CMissionGame m_MissionGame{m_Game};
  CSmUIMissionFail* m_pDlg = nullptr;
};

TEST_F(MissionFailTest, ButtonsFollowTheOpenLevelsAndTheSecondNamesStay) {
  m_Mission.m_Own.m_CharInfo.m_Level = 10;
  auto& open = gFormulaPara_Orlyx.m_MenuOpenLevels;
  open[4] = 10;     // strengthening: reached
  open[3] = 11;     // comprehension: one short
  open[0] = 65535;  // soul summoning: an unsigned compare keeps it closed
  m_pDlg->ShowFail(true, false);
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_TRUE(Enabled("bt_QiangHua"));
  EXPECT_FALSE(Enabled("bt_CanWu"));
  EXPECT_FALSE(Enabled("bt_ZhaoHun"));
  EXPECT_FALSE(Enabled("bt_WuXing"));
  for (const char* name : {"bt_QiangHua2", "bt_CanWu2", "bt_WuXing2", "bt_ZhaoHun2"}) EXPECT_TRUE(Enabled(name)) << name;
  EXPECT_EQ(m_Log, (Log{"exit 255"}));
}

TEST_F(MissionFailTest, TheFirstRechargeOpensOnlyOnARepeatedLossWhileOffered) {
  const struct {
    bool lostTwice;
    bool recharged;
    bool offered;
  } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lostTwice << c.recharged);
    SGS2CC_Keeping_Init card;
    card.m_Byte3 = c.recharged ? 1 : 0;
    card.m_Byte4 = c.recharged ? 1 : 0;
    (*m_pRoot)->m_UIDoKeepingDlg.SetKeepingInit(card);
    m_Log.clear();
    m_pDlg->ShowFail(true, c.lostTwice);
    // The main screen's first-recharge button asks for its package.
    const auto sent = SentMsgs();
    EXPECT_EQ(sent, (c.offered ? std::vector<std::pair<uint16_t, wire::Bytes>>{{NMSG_C_GS_RequestPackageInclude,
                                                                               wire::U8(1)}}
                               : std::vector<std::pair<uint16_t, wire::Bytes>>{}));
  }
}

TEST_F(MissionFailTest, EachWayOutLeavesTheMissionWithItsExitType) {
  const struct {
    const char* button;
    Log log;
  } cases[] = {
      {"bt_QiangHua2", {"leave 11", "view left", "exit 0"}},
      {"bt_CanWu2", {"leave 11", "view left", "exit 1"}},
      {"bt_ZhaoHun2", {"leave 11", "view left", "exit 2"}},
      {"bt_WuXing2", {"leave 11", "view left"}},
      {"close_bt", {"view left returning", "leave 11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    m_pDlg->setVisible(true);
    m_Log.clear();
    m_pDlg->menuCallback(m_pDlg->GetMenuItem(c.button));
    EXPECT_FALSE(m_pDlg->isVisible());
    EXPECT_EQ(m_Log, c.log);
  }
}

// Leaving an arena battle's view puts the common background up for the
// dialog the map opens; a way out that opens none takes it away again, so
// that the map and its main screen show.
TEST_F(MissionFailTest, AWayOutThatOpensNothingTakesTheBattleBackgroundAway) {
  const struct {
    const char* button;
    bool kept;
  } cases[] = {{"close_bt", false}, {"bt_WuXing2", false}, {"bt_QiangHua2", true}, {"bt_ZhaoHun2", true}};
  CSmUICommonBgDlg& background = (*m_pRoot)->m_UICommonBgDlg;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    m_pDlg->setVisible(true);
    background.ShowBg(true, false);
    m_pDlg->menuCallback(m_pDlg->GetMenuItem(c.button));
    EXPECT_EQ(background.isVisible(), c.kept);
  }
}

// Unlike the close button, the touch does not leave the battle view itself.
TEST_F(MissionFailTest, ATouchEndingOnTheDialogEndsTheGuideAndLeavesTheMission) {
  GetCorrespondControlMng().SetNewHandRunning(true);
  m_pDlg->setVisible(true);
  gx::GxTouch touch;
  touch.setTouchInfo(0, 480, 320);
  m_pDlg->gxTouchBegan(&touch, nullptr);
  m_pDlg->gxTouchEnded(&touch, nullptr);
  EXPECT_FALSE(m_pDlg->isVisible());
  EXPECT_EQ(m_Log, (Log{"leave 11"}));
  EXPECT_FALSE(GetCorrespondControlMng().IsNewHandRunning());
  m_Log.clear();
  m_pDlg->gxTouchEnded(&touch, nullptr);
  EXPECT_TRUE(m_Log.empty()) << "hidden";
}

}  // namespace
}  // namespace aftertest
