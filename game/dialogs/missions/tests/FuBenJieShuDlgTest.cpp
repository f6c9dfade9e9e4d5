// The dungeon-end dialog: the again of each mission kind, the level hint on
// the leave button, and the leave itself.
#include "game/dialogs/missions/CFuBenJieShuDlg.h"
#include "game/dialogs/missions/tests/MissionSelFixture.h"

namespace missiontest {
namespace {

class FuBenJieShuDlgTest : public MissionSelTest {
 protected:
  void SetUp() override {
    MissionSelTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_FuBenJieShu.layout",
                           {Plain("jieshu", 200, 200, 760, 440,
                                  {Text("txt_1", 20, 20, 540, 60), Button("bt_anniu0", 20, 120, 200, 180),
                                   Button("bt_anniu1", 220, 120, 400, 180), Button("bt_anniu2", 420, 120, 540, 180)})});
    m_pEnd = m_Stage.Add<CFuBenJieShuDlg>(10);
    ASSERT_TRUE(m_pEnd->BuildDlg());
    m_pEnd->setVisible(false);
    CFuBenJieShuDlg::SAgain again;
    again.m_Normal = [this] { m_Log.push_back("again stages"); };
    again.m_JingYing = [this] { m_Log.push_back("again elite"); };
    again.m_Activity = [this] { m_Log.push_back("again activity"); };
    again.m_BigHero = [this] { m_Log.push_back("again big hero"); };
    m_pEnd->SetAgain(std::move(again));
    m_Log.clear();
  }
  gx::GxNode* Leave() { return m_pEnd->GetMenuItem("bt_anniu1"); }

  CFuBenJieShuDlg* m_pEnd = nullptr;
};

TEST_F(FuBenJieShuDlgTest, ContinueRunsTheAgainOfTheMissionsKindAndHides) {
  EXPECT_EQ(m_pEnd->GetCurMissionID(), 0xFFFFFFFFu);
  EXPECT_EQ(TextOf(m_pEnd->GetLabel("txt_1")), "是否继续");
  EXPECT_FALSE(m_pEnd->GetMenuItem("bt_anniu2")->isVisible());
  const struct {
    uint32_t id;
    const char* again;
  } cases[] = {{0, "again stages"},        {999, "again stages"},     {1000, "again elite"},
               {9999, "again elite"},      {10000, "again activity"}, {19999, "again activity"},
               {20000, nullptr},           {79999, nullptr},          {80000, "again big hero"},
               {89999, "again big hero"},  {90000, nullptr},          {0xFFFFFFFF, nullptr}};
  for (const auto& c : cases) {
    m_pEnd->SetCurMissionID(c.id);
    m_pEnd->setVisible(true);
    m_Log.clear();
    m_pEnd->menuCallback(m_pEnd->GetMenuItem("bt_anniu0"));
    EXPECT_EQ(m_Log, c.again ? Log{c.again} : Log{}) << c.id;
    EXPECT_FALSE(m_pEnd->isVisible()) << c.id;
  }
}

TEST_F(FuBenJieShuDlgTest, TheLeaveButtonCarriesTheHintBelowLevelFifteen) {
  m_Players.m_Own.m_CharInfo.m_Level = 14;
  m_pEnd->ShowDlg();
  EXPECT_TRUE(m_pEnd->isVisible());
  EXPECT_NE(Leave()->getChildByTag(100024), nullptr);
  m_Players.m_Own.m_CharInfo.m_Level = 15;
  m_pEnd->ShowDlg();
  EXPECT_EQ(Leave()->getChildByTag(100024), nullptr) << "removed after an earlier showing";
}

TEST_F(FuBenJieShuDlgTest, LeaveLeavesTheMissionSceneAndHides) {
  std::vector<int> left;
  struct CLeave : decltype(m_Players) {
    std::vector<int>* m_pLeft = nullptr;
    void LeaveMissionScene(int reason) override { m_pLeft->push_back(reason); }
  } scene;
  scene.m_pLeft = &left;
  SetSceneHooks(&scene);
  m_pEnd->setVisible(true);
  m_pEnd->menuCallback(Leave());
  SetSceneHooks(&m_Players);
  EXPECT_EQ(left, std::vector<int>{11});
  EXPECT_FALSE(m_pEnd->isVisible());
}

}  // namespace
}  // namespace missiontest
