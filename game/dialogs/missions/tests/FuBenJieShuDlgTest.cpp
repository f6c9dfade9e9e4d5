// The dungeon-end dialog: the again of each mission kind on the UI root's
// dialog of that kind, the level hint on the leave button, and the leave
// itself.
#include "game/dialogs/heroes/tests/BigHeroLayouts.h"
#include "game/dialogs/missions/CFuBenJieShuDlg.h"
#include "game/dialogs/missions/CSmUIBigHeroChild2Dlg.h"
#include "game/dialogs/missions/tests/EliteActivityFixture.h"
#include "game/dialogs/tests/support/TestRoot.h"

namespace missiontest {
namespace {

using Requests = std::vector<std::pair<uint16_t, wire::Bytes>>;

// The stage of each kind that the root's dialog of that kind holds selected.
constexpr uint32_t kNormalStage = 5;
constexpr uint32_t kEliteStage = 1005;
constexpr uint32_t kActivityStage = 10010;
constexpr uint32_t kBigHeroStage = 80005;

class FuBenJieShuDlgTest : public EliteActivityTest {
 protected:
  void SetUp() override {
    // Made first, so that the fixture's message log stands in for its box.
    m_pRoot = std::make_unique<dialogkit::CTestRoot>(m_Stage.Stage());
    EliteActivityTest::SetUp();
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_FuBenJieShu.layout",
                           {Plain("jieshu", 200, 200, 760, 440,
                                  {Text("txt_1", 20, 20, 540, 60), Button("bt_anniu0", 20, 120, 200, 180),
                                   Button("bt_anniu1", 220, 120, 400, 180), Button("bt_anniu2", 420, 120, 540, 180)})});
    dialogkit::WriteLayout(m_Stage.Resources(), "ui_DaXiaB1.layout", bigherotest::ChapterPageLayout());
    m_pEnd = &(*m_pRoot)->m_FuBenJieShuDlg;
    ASSERT_TRUE(m_pEnd->BuildDlg());
    m_pEnd->setVisible(false);
    m_Log.clear();
  }
  void TearDown() override {
    // The stage dialogs are built outside the root's tree: their buttons'
    // actions stop here, before the root goes.
    CSmUIBase& ui = **m_pRoot;
    for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{
             &ui.m_UIMissionSelDlg, &ui.m_UIJingYingMissionSelDlg, &ui.m_UIActivityMissionDlg,
             ui.m_UIBigHeroDlg.GetBigHeroChild2Dlg()}) {
      dialog->cleanup();
    }
    m_pRoot.reset();
    EliteActivityTest::TearDown();
  }
  gx::GxNode* Leave() { return m_pEnd->GetMenuItem("bt_anniu1"); }
  // The root's stage, elite, activity and big-hero chapter dialogs, each
  // with a stage of its kind selected and runs left.
  void SelectAStageOfEachKind() {
    CSmUIBase& ui = **m_pRoot;
    WriteChapterCount(1);
    WriteEliteChapters(1);
    ASSERT_TRUE(ui.m_UIMissionSelDlg.BuildDlg());
    ui.m_UIMissionSelDlg.ShowDlg(Task({{1, 1}}));
    ui.m_UIMissionSelDlg.OnMissionList(List(1, {Stage(kNormalStage, 3)}));
    PressOn(&ui.m_UIMissionSelDlg, "mission_0");
    ASSERT_TRUE(ui.m_UIJingYingMissionSelDlg.BuildDlg());
    ui.m_UIJingYingMissionSelDlg.ShowDlg(Task({{1, 1}}));
    ui.m_UIJingYingMissionSelDlg.OnMissionList(List(1, {Stage(kEliteStage, 3)}));
    ASSERT_TRUE(ui.m_UIActivityMissionDlg.BuildDlg());
    ui.m_UIActivityMissionDlg.ShowDlg(Task({{10005, 1}}), false);
    ui.m_UIActivityMissionDlg.OnMissionList(List(10005, {Stage(kActivityStage, 3)}));
    CSmUIBigHeroChild2Dlg& chapters = *ui.m_UIBigHeroDlg.GetBigHeroChild2Dlg();
    ASSERT_TRUE(chapters.BuildDlg());
    SGodTaskMissionStruct task;
    task.m_Chapters.push_back({71, 1});
    chapters.SetTaskMission(task);
    chapters.ShowDlg(true);
    chapters.SelectChapter(0);
    chapters.OnMissionList(List(71, {Stage(kBigHeroStage, 1)}));
    ASSERT_NE(chapters.RowWindow(0), nullptr);
    chapters.menuCallback(chapters.RowWindow(0)->GetMenuItem("bt_zhandou"));
    for (CSmUIXMLBase* dialog : std::initializer_list<CSmUIXMLBase*>{
             &ui.m_UIMissionSelDlg, &ui.m_UIJingYingMissionSelDlg, &ui.m_UIActivityMissionDlg, &chapters}) {
      dialog->setVisible(false);
    }
    SentMsgs();
    m_Log.clear();
  }

  std::unique_ptr<dialogkit::CTestRoot> m_pRoot;
  CFuBenJieShuDlg* m_pEnd = nullptr;
};

TEST_F(FuBenJieShuDlgTest, ContinueRunsTheAgainOfTheMissionsKindAndHides) {
  EXPECT_EQ(m_pEnd->GetCurMissionID(), 0xFFFFFFFFu);
  EXPECT_EQ(TextOf(m_pEnd->GetLabel("txt_1")), "是否继续");
  EXPECT_FALSE(m_pEnd->GetMenuItem("bt_anniu2")->isVisible());
  SelectAStageOfEachKind();
  // The run again sends the prepare request of the stage its dialog holds.
  const struct {
    uint32_t id;
    uint32_t again;  // 0: none
  } cases[] = {{0, kNormalStage},          {999, kNormalStage},       {1000, kEliteStage},
               {9999, kEliteStage},        {10000, kActivityStage},   {19999, kActivityStage},
               {20000, 0},                 {79999, 0},                {80000, kBigHeroStage},
               {89999, kBigHeroStage},     {90000, 0},                {0xFFFFFFFF, 0}};
  for (const auto& c : cases) {
    m_pEnd->SetCurMissionID(c.id);
    m_pEnd->setVisible(true);
    m_pEnd->menuCallback(m_pEnd->GetMenuItem("bt_anniu0"));
    EXPECT_EQ(SentMsgs(), (c.again != 0 ? Requests{{30215, wire::U32(c.again)}} : Requests{})) << c.id;
    EXPECT_FALSE(m_pEnd->isVisible()) << c.id;
  }
  EXPECT_TRUE(Lines(m_Log, "message").empty());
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
