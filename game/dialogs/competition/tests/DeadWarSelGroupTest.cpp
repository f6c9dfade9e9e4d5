// The dead war's group selection.
#include "game/data/Random.h"
#include "game/dialogs/competition/CSmUIDeadWar_BgDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_SelGroupDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_ViewDlg.h"
#include "game/dialogs/competition/CSmUIDeadWar_WinAttrAddDlg.h"
#include "game/dialogs/competition/tests/CompetitionFixture.h"
#include "game/dialogs/competition/tests/DeadWarLayouts.h"
#include "game/dialogs/tests/support/MissionGame.h"
#include "game/dialogs/tests/support/SchedulerStepper.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/scene/tests/TestMapScene.h"

#include <memory>
#include "game/ui/GUIImage.h"
#include "game/ui/WndKind.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"

namespace {

using namespace competitiontest;

// The group selection of the UI root, with the root's overview, backdrop and
// gate bonus.
class DeadWarSelGroupTest : public CompetitionTest {
 protected:
  DeadWarSelGroupTest() : CompetitionTest(true) {}
  // The layouts and gate pictures are written before LoadImagesets, so the imagesets it loads can
  // find them. The dialogs belong to the UI root and are fetched from it, not created here.
  void SetUp() override {
    CompetitionTest::SetUp();
    WriteDeadWarLayouts(m_Stage.Resources());
    WriteGatePictures(m_Stage.Resources());
    ASSERT_TRUE(m_Stage.LoadImagesets());
    SetGameLayerOps(&m_Mission);
    // A constant source makes every random draw come out the same, so a run of the test can be
    // repeated.
    SetRandSource([] { return 0; });
    SetSceneHooks(&m_Scene);
    // The own figure on the map scene.
    m_pMap = std::make_unique<CTestMapScene>(m_Stage.Resources(), m_Stage.Scene());
    CSmPlayer* own = CSmPlayer::create();
    own->setTag(kOwnTag);
    m_pOwn = m_pMap->AddOwn(own);
    m_pGroups = RootDialog(&CSmUIBase::m_UIDeadWar_SelGroupDlg);
    m_pView = RootDialog(&CSmUIBase::m_UIDeadWar_ViewDlg);
    m_pBackdrop = RootDialog(&CSmUIBase::m_UIDeadWar_BgDlg);
    m_pWinBonus = RootDialog(&CSmUIBase::m_UIDeadWar_WinAttrAddDlg);
    m_Stage.Stepper().Start();
  }
  // The gate kinds are emptied first, while the stage that holds their file is still up; otherwise
  // they would reach the next test. The layer operations are unset because m_Mission is a member
  // and goes away with the fixture.
  void TearDown() override {
    LoadGateKinds(m_Stage.Resources(), 0, {});
    SetRandSource(nullptr);
    m_pMap.reset();
    SetGameLayerOps(nullptr);
    CompetitionTest::TearDown();
  }
  // Only the number of passed gates varies between tests. Stars and bonuses are fixed and differ
  // from each other, so a value put on the wrong label shows up; the last bonus is 0 to cover the
  // empty case.
  static S_GS_C_DeadWar_SelGroup Record(uint16_t passed) {
    S_GS_C_DeadWar_SelGroup record;
    record.m_GatesPassed = passed;
    record.m_Stars1 = 4;
    record.m_Stars2 = 9;
    record.m_Bonuses[0] = 10;
    record.m_Bonuses[1] = 5;
    record.m_Bonuses[2] = 0;
    return record;
  }
  // Time in steps of a twentieth of a second.
  void Run(float seconds) { m_Stage.Stepper().Step(0.05f, static_cast<int>(seconds * 20 + 0.5f)); }
  // As the dispatcher does: the own figure keeps the record first.
  void Show(const S_GS_C_DeadWar_SelGroup& record) {
    m_pOwn->SetDeadWarSelGroup(record);
    m_pGroups->ShowDlg(record);
  }
  std::string Label(const char* name) { return TextOf(m_pGroups->GetLabel(name)); }
  // The picture's texture rectangle against that of an image address.
  bool Pictures(const char* picture, const std::string& address) {
    // A picture without a tagged sprite, or an address without a frame, counts as no match. Only
    // the origins of the two rectangles are compared, so frames told apart this way must start at
    // different points.
    auto* sprite = dynamic_cast<gx::GxSprite*>(m_pGroups->GetImage(picture)->getChildByTag(kImageSpriteTag));
    gx::GxSpriteFrame* frame = GetGUIImageFrame(address);
    return sprite != nullptr && frame != nullptr && sprite->getTextureRect().origin.x == frame->getRect().origin.x &&
           sprite->getTextureRect().origin.y == frame->getRect().origin.y;
  }

  static constexpr int kOwnTag = 77;
  std::unique_ptr<CTestMapScene> m_pMap;
  CSmPlayer* m_pOwn = nullptr;
  // The running mission, a dead war or not.
  dialogkit::CMissionGame m_Mission{m_Game};
  // Records the reason of each request to leave the scene, in order, and leaves nothing.
  struct CScene : CSilentSceneHooks {
    void LeaveMissionScene(int reason) override { m_Left.push_back(reason); }
    std::vector<int> m_Left;
  } m_Scene;
  CSmUIDeadWar_SelGroupDlg* m_pGroups = nullptr;
  CSmUIDeadWar_ViewDlg* m_pView = nullptr;
  CSmUIDeadWar_BgDlg* m_pBackdrop = nullptr;
  CSmUIDeadWar_WinAttrAddDlg* m_pWinBonus = nullptr;
};

TEST_F(DeadWarSelGroupTest, TheRunsStarsBonusesAndGatesToTheDrawAreShown) {
  // The draw comes after every third gate, and the count starts anew there: 2 passed leaves 1 to
  // go, while 3 passed shows 3 again and not 0.
  const struct {
    uint16_t passed;
    const char* draw;
  } cases[] = {{0, "再过3关可幸运抽奖"}, {2, "再过1关可幸运抽奖"}, {3, "再过3关可幸运抽奖"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.passed);
    Show(Record(c.passed));
    EXPECT_EQ(Label("lab_ChouJiang"), c.draw);
  }
  // These read the last showing of the loop, which is enough because each record carries the same
  // stars and bonuses.
  EXPECT_EQ(Label("lab_Xing_1"), "4");
  EXPECT_EQ(Label("lab_Xing_2"), "9");
  EXPECT_EQ(Label("lab_JiaXue"), "＋ 10％");
  EXPECT_EQ(Label("lab_JiaGong"), "＋ 5％");
  EXPECT_EQ(Label("lab_JiaFang"), "＋ 0％");
}

// Asked for from the overview it comes over the backdrop at once, and each
// group's picture shows its drawn gate kind once its flip is done; kind 9 has
// no picture and the layout's stays.
TEST_F(DeadWarSelGroupTest, OverTheBackdropEachGroupShowsThePictureOfItsKind) {
  // The kinds go to the groups in the order normal, mid, hard: 1 gives pic_jisha, 0 gives
  // pic_pota. The 4 matches the gates passed in the record shown below.
  LoadGateKinds(m_Stage.Resources(), 4, {1, 0, 9});
  m_pGroups->setNeedBg(true);
  Show(Record(4));
  EXPECT_TRUE(m_pGroups->isVisible());
  EXPECT_TRUE(m_pBackdrop->isVisible());
  EXPECT_TRUE(m_Log.empty());
  // Half a second is ten steps of 0.05, by which time the flips are over and the pictures
  // exchanged.
  Run(0.5f);
  EXPECT_TRUE(Pictures("pic_normal", "set:GuanQia image:pic_jisha"));
  EXPECT_TRUE(Pictures("pic_mid", "set:GuanQia image:pic_pota"));
  EXPECT_TRUE(Pictures("pic_hard", "set:T image:blue"));
  // A second load with one kind for all shows that each showing sets the pictures again, also the
  // third, which had kept the layout's.
  LoadGateKinds(m_Stage.Resources(), 5, {2, 2, 2});
  Show(Record(5));
  Run(0.5f);
  for (const char* picture : {"pic_normal", "pic_mid", "pic_hard"})
    EXPECT_TRUE(Pictures(picture, "set:GuanQia image:pic_jiguan")) << picture;
}

TEST_F(DeadWarSelGroupTest, AfterAWonGateItDropsInWithoutTheBackdrop) {
  // The backdrop was not asked for, so the dialog slides in: after 0.3 seconds it is still more
  // than 100 units below its place at 0, and by 0.8 seconds it rests there.
  Show(Record(1));
  Run(0.3f);
  EXPECT_TRUE(m_pGroups->isVisible());
  EXPECT_LT(m_pGroups->getPositionY(), -100.0f);
  Run(0.5f);
  EXPECT_EQ(m_pGroups->getPositionY(), 0.0f);
  EXPECT_FALSE(m_pBackdrop->isVisible());
  EXPECT_TRUE(m_Log.empty());
  EXPECT_FALSE(m_pGroups->IsCanQuickFight());
}

TEST_F(DeadWarSelGroupTest, AGroupSendsItsIndexBehindTheWaitingBox) {
  // The recorder has to be connected before the press, as it stands in for the game server that
  // receives the message.
  dialogkit::CSendRecorder recorder(m_Game.m_Connection.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pGroups->setNeedBg(true);
  Show(Record(0));
  ASSERT_TRUE(m_pBackdrop->isVisible());
  // Drops whatever the showing logged, so that the comparison below sees the press alone.
  m_Log.clear();
  Press(m_pGroups, m_pGroups->GetMenuItem("bt_GuanKa_2"));
  EXPECT_EQ(m_Log, Log{"waiting"});
  EXPECT_FALSE(m_pBackdrop->isVisible()) << "hidden at once";
  EXPECT_FALSE(m_pGroups->isVisible());
  // The choice also clears the wish for a backdrop; left set, the next selection after a won gate
  // would come over the backdrop instead of dropping in.
  EXPECT_FALSE(m_pGroups->IsNeedBg());
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].m_nId, 30228);
  EXPECT_EQ(sent[0].m_Payload, CTagged().UChar(2).Get());
}

// The close takes the backdrop and the overview down; inside the run's scene
// it hides the other dead-war dialogs too, and leaves the scene unless the
// selection came from the overview.
TEST_F(DeadWarSelGroupTest, CloseLeavesTheRunsSceneOnlyAfterAWonGate) {
  // Outside a dead war the bonus dialog stays up and no scene is left. Inside one it is hidden in
  // both cases, but reason 11 is recorded only when needBg is false.
  const struct {
    bool deadWar, needBg;
    bool othersHidden;
    std::vector<int> left;
  } cases[] = {
      {false, false, false, {}},
      {true, true, true, {}},
      {true, false, true, {11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.deadWar << c.needBg);
    m_Mission.m_bDeadWar = c.deadWar;
    m_Scene.m_Left.clear();
    m_pGroups->setNeedBg(c.needBg);
    Show(Record(0));
    // Backdrop, overview and bonus are all put up by hand, so each check for a hidden dialog
    // starts from a visible one whatever needBg did.
    m_pBackdrop->ShowDlg(true, false);
    m_pView->setVisible(true);
    m_pWinBonus->setVisible(true);
    m_Log.clear();
    Press(m_pGroups, m_pGroups->GetMenuItem("bt_close"));
    EXPECT_FALSE(m_pGroups->isVisible());
    EXPECT_FALSE(m_pBackdrop->isVisible()) << "hidden at once";
    EXPECT_FALSE(m_pView->isVisible());
    // The bonus dialog tells the cases apart: the overview goes down in all three, the bonus only
    // inside the dead war.
    EXPECT_EQ(m_pWinBonus->isVisible(), !c.othersHidden);
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(m_Scene.m_Left, c.left);
  }
}

}  // namespace
