// The stage settlement: when it, its stars, rows, icons and confirm button
// appear, the shake, a missing portrait, the buddy card, the reward tips and
// the confirm's request of the card-flip award.
#include "game/dialogs/missions/CSmUIMissionSucceed.h"

#include "game/dialogs/missions/CBattleRandAwardDlg.h"
#include "game/dialogs/missions/tests/AfterBattleFixture.h"
#include "game/state/GameData.h"
#include "game/ui/SkillIcon.h"
#include "gx/labels/GxLabelBMFont.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/scene/GxNode.h"

namespace aftertest {
namespace {

// Time stands under the test's control: the settlement's actions are moved by RunTo in steps of
// 0.01 s, which lets a test look just before and just after a moment.
class MissionSucceedTest : public AfterBattleTest {
 protected:
  void SetUp() override {
    AfterBattleTest::SetUp();
    // The award dialog is made first because the settlement is given a pointer to it below.
    m_pAward = m_Stage.Add<CBattleRandAwardDlg>(10);
    ASSERT_TRUE(m_pAward->BuildDlg());
    m_pAward->setVisible(false);
    m_pDlg = m_Stage.Add<CSmUIMissionSucceed>(10);
    ASSERT_TRUE(m_pDlg->BuildDlg());
    m_pDlg->SetRandAwardDlg(m_pAward);
    m_pDlg->SetItemTips(m_pTips.get());
    m_pDlg->setVisible(false);
    m_Stage.Stepper().Start();
  }
  static SGodMission_Result Result(int exp, int cultivation, int coins, uint8_t stars, int items) {
    SGodMission_Result result;
    result.m_Exp = exp;
    result.m_Cultivation = cultivation;
    result.m_Coins = coins;
    result.m_Stars = stars;
    // Ids count up from 100, so reward k can be recognised later as 100 + k.
    for (int k = 0; k < items; ++k) result.m_Items.push_back(Reward(100 + static_cast<unsigned>(k), 2));
    return result;
  }
  // Shows the result, keeping it as the game state does.
  void Show(const SGodMission_Result& result) {
    // The state is filled before the dialog shows, so both hold the same result. Show leaves
    // m_nSteps alone: times given to RunTo keep counting from the first Show of a test.
    g_GameData.m_LastBattleResult.m_Mission = result;
    m_pDlg->ShowResult(result);
  }
  // Runs the actions on to the time from the showing (in 0.01 s steps).
  void RunTo(float seconds) {
    // The time becomes a whole count of hundredths, less those already run: RunTo(0.55) after
    // RunTo(0.45) makes 55 - 45 = 10 steps. Adding 0.5 keeps a product just under a whole number
    // from losing a step.
    const int steps = static_cast<int>(seconds * 100 + 0.5f) - m_nSteps;
    // A time already passed gives zero or fewer steps; then nothing runs and the counter stays.
    if (steps > 0) m_Stage.Stepper().Step(0.01f, steps);
    m_nSteps += std::max(steps, 0);
  }
  gx::GxNode* Node(const char* name) { return m_pDlg->FindWnd(name); }
  // The digits are a child node with tag 2100 under the label. Rows are checked on that child,
  // since it is what is shown or hidden.
  gx::GxNode* Number(const char* label) { return m_pDlg->GetLabel(label)->getChildByTag(2100); }

  CSmUIMissionSucceed* m_pDlg = nullptr;
  CBattleRandAwardDlg* m_pAward = nullptr;
  int m_nSteps = 0;
};

TEST_F(MissionSucceedTest, TheDialogAppearsAtHalfASecondAndShakesAfterTheStars) {
  Show(Result(10, 0, 0, 0, 0));
  EXPECT_FALSE(m_pDlg->isVisible());
  RunTo(0.45f);
  EXPECT_FALSE(m_pDlg->isVisible());
  RunTo(0.55f);
  EXPECT_TRUE(m_pDlg->isVisible());
  for (gx::GxNode* star : {m_pDlg->GetStar(0), m_pDlg->GetStar(1), m_pDlg->GetStar(2)}) {
    EXPECT_FALSE(star->isVisible()) << "zero stars";
  }
  // Just before 1.2 s the dialog still stands at its place; 0.03 s into the shake it has moved
  // more than one unit in y.
  RunTo(1.18f);
  EXPECT_FLOAT_EQ(m_pDlg->getPositionX(), 0);
  RunTo(1.23f);
  EXPECT_LT(m_pDlg->getPositionY(), -1) << "the shake began at 1.2 s";
}

TEST_F(MissionSucceedTest, EarnedStarsStampInTurn) {
  Show(Result(10, 0, 0, 2, 0));
  // Which stars are shown is settled inside ShowResult, before any step runs. Their scale then
  // does the stamping.
  EXPECT_TRUE(m_pDlg->GetStar(0)->isVisible());
  EXPECT_TRUE(m_pDlg->GetStar(1)->isVisible());
  EXPECT_FALSE(m_pDlg->GetStar(2)->isVisible());
  RunTo(0.7f);
  // At 0.7 s the first star is already over ten times its size while the second is still at zero,
  // which proves that they do not start together.
  EXPECT_GT(m_pDlg->GetStar(0)->getScale(), 10) << "grows while it waits";
  EXPECT_FLOAT_EQ(m_pDlg->GetStar(1)->getScale(), 0);
  RunTo(2.1f);
  // By 2.1 s both stamps are over: full size, with the first star at its resting x of 371.
  EXPECT_FLOAT_EQ(m_pDlg->GetStar(0)->getScale(), 1);
  EXPECT_FLOAT_EQ(m_pDlg->GetStar(1)->getScale(), 1);
  EXPECT_FLOAT_EQ(m_pDlg->GetStar(0)->getPositionX(), 371);
}

TEST_F(MissionSucceedTest, ShownRowsCloseUpAndAppearInTurnThenIconsThenConfirm) {
  // Read before Show, because showing moves the rows. With experience 0 and cultivation 5, the
  // cultivation row takes the first place, where the experience picture stood.
  const gx::GxPoint firstImage = Node("pic_jingyan")->getPosition();
  Show(Result(0, 5, 0, 3, 0));
  EXPECT_EQ(Node("pic_xiuzhen")->getPosition().y, firstImage.y) << "slot 0";
  RunTo(2.45f);
  EXPECT_FALSE(Node("pic_xiuzhen")->isVisible());
  RunTo(2.55f);
  EXPECT_TRUE(Node("pic_xiuzhen")->isVisible());
  EXPECT_TRUE(Number("lab_zi2")->isVisible());
  EXPECT_FALSE(Node("pic_jingyan")->isVisible());
  EXPECT_FALSE(Number("lab_zi1")->isVisible());
  EXPECT_EQ(static_cast<gx::GxLabelBMFont*>(Number("lab_zi2"))->getString(), std::string("5"));
  // The result has no items, so the icons stay at scale zero and add no wait before the confirm
  // button.
  for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(m_pDlg->GetRewardIcon(k)->getScale(), 0);
  RunTo(2.95f);
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_queding")->isVisible());
  RunTo(3.05f);
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_queding")->isVisible()) << "0.5 s after the last row";
}

TEST_F(MissionSucceedTest, RewardIconsPopInAFifthOfASecondApart) {
  Show(Result(10, 10, 10, 1, 3));
  // Rows at 2.3, 2.5, 2.7; icons pop from 2.9, 3.1, 3.3; confirm at 3.8.
  const float pops[] = {2.9f, 3.1f, 3.3f};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Each pass looks 0.02 s before the pop and 0.1 s after it. The times only rise: 2.9 + 0.1 =
    // 3.0 lies before the next look at 3.08.
    RunTo(pops[k] - 0.02f);
    EXPECT_FLOAT_EQ(m_pDlg->GetRewardIcon(k)->getScale(), 0);
    RunTo(pops[k] + 0.1f);
    EXPECT_GT(m_pDlg->GetRewardIcon(k)->getScale(), 0.5f);
  }
  RunTo(3.75f);
  EXPECT_FALSE(m_pDlg->GetMenuItem("bt_queding")->isVisible());
  RunTo(3.85f);
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_queding")->isVisible());
}

TEST_F(MissionSucceedTest, AMissingPortraitIsSkipped) {
  m_Mission.m_Own.m_CharInfo.m_ZhiYe = 3;
  Show(Result(10, 0, 0, 1, 0));
  EXPECT_EQ(m_pDlg->FindWnd("pic_renwu")->getChildByTag(CSmUIMissionSucceed::kPortraitTag), nullptr);
  // Without the portrait the rest of the sequence still has to run to its end: dialog, star and
  // confirm button.
  RunTo(3.0f);
  EXPECT_TRUE(m_pDlg->isVisible());
  EXPECT_TRUE(m_pDlg->GetStar(0)->isVisible());
  EXPECT_TRUE(m_pDlg->GetMenuItem("bt_queding")->isVisible());
  m_Mission.m_Own.m_CharInfo.m_ZhiYe = 1;
  // The same dialog is shown again with a value that has a portrait. It is looked for in
  // ShowResult itself, so no steps are needed before the check.
  Show(Result(10, 0, 0, 1, 0));
  EXPECT_NE(m_pDlg->FindWnd("pic_renwu")->getChildByTag(CSmUIMissionSucceed::kPortraitTag), nullptr);
}

TEST_F(MissionSucceedTest, AnEssenceRewardShowsAsABuddyCard) {
  SGodMission_Result result = Result(10, 0, 0, 1, 2);
  // Only the second reward is turned into an essence, so the first one shows that ordinary rewards
  // get no card.
  result.m_Items[1].m_SubKind = 8;
  result.m_Items[1].m_strEssenceText = "head";
  // The sheet has to exist before Show, which builds the card from it.
  dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/Person/CardHead/", "head", 1, 24, "%s_%d.png");
  Show(result);
  EXPECT_EQ(FindCardHead(m_pDlg->GetRewardIcon(0)), nullptr);
  EXPECT_NE(FindCardHead(m_pDlg->GetRewardIcon(1)), nullptr);
}

// The tips of the three rewards answer to bt_jiangli_0, _1 and _2 (a
// control of that name, which the layout need not hold), not to the third
// icon bt_jiangli_3.
TEST_F(MissionSucceedTest, EachRewardTipAnswersToItsName) {
  Show(Result(10, 0, 0, 1, 3));
  const struct {
    const char* name;
    int reward;  // -1: no tip
  } cases[] = {{"bt_jiangli_0", 0}, {"bt_jiangli_1", 1}, {"bt_jiangli_2", 2}, {"bt_jiangli_3", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Hidden again for each case, so a visible tip can only come from this press.
    m_pItemTip->setVisible(false);
    gx::GxNode* control = m_pDlg->GetMenuItem(c.name);
    // The callback goes by the node's name, so a bare node with that name stands in for a control
    // the layout lacks.
    if (control == nullptr) {
      control = gx::GxNode::create();
      control->setName(c.name);
    }
    m_pDlg->menuCallback(control);
    EXPECT_EQ(m_pItemTip->isVisible(), c.reward >= 0);
    if (c.reward >= 0) EXPECT_EQ(m_pItemTip->GetItemInfo().m_ItemID, 100u + static_cast<unsigned>(c.reward));
  }
  // A second result with one item replaces the three, so the second name must no longer find the
  // old reward 101.
  Show(Result(10, 0, 0, 1, 1));
  m_pItemTip->setVisible(false);
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_jiangli_1"));
  EXPECT_FALSE(m_pItemTip->isVisible()) << "no second reward";
}

TEST_F(MissionSucceedTest, TheConfirmAsksForTheCardsWithTheWaitingBox) {
  m_Mission.m_nMissionID = 105;
  Show(Result(10, 0, 0, 1, 0));
  // One row and no items bring up the confirm button before 3 s, so it is pressed as a player
  // could press it.
  RunTo(3.0f);
  // Earlier messages and log lines are dropped, so the checks below see only what the confirm
  // causes.
  Sent();
  m_Log.clear();
  m_pDlg->menuCallback(m_pDlg->GetMenuItem("bt_queding"));
  EXPECT_EQ(SentMsgs(), (std::vector{RandRequest(0, 6, 105)}));
  EXPECT_EQ(Lines(m_Log, "waiting"), (Log{"waiting shown"}));
  EXPECT_FALSE(m_pDlg->isVisible());
  // Confirming also removes the effect node from the background, besides hiding the dialog.
  EXPECT_EQ(m_pDlg->FindWnd("pic_JiesSuan_bg")->getChildByTag(CSmUIMissionSucceed::kEffectTag), nullptr);
}

}  // namespace
}  // namespace aftertest
