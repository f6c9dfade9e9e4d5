// The HUD's target panel, its arrangement by mission and the exit button.
#include "game/dialogs/battle/tests/HudFixture.h"
#include "game/dialogs/root/CSmUIMessageBox.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/dialogs/tests/support/TestRoot.h"
#include "game/ui/CSmLabel.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/sprites/GxProgressTimer.h"
#include "gx/sprites/GxSprite.h"

namespace hudtest {
namespace {

// Checks which unit the target panel shows, how its bars follow that unit's HP, when the panel
// hides, and what the exit and chat buttons lead to. SetTarget puts a unit in the panel and
// SetTargetIfNone only fills a hidden one; the front bar then jumps to the new HP while the back
// bar drains to it over the next frames. Showing the HUD rearranges the panel and the exit button
// by the mission hooks, so the tests set those first. The exit tests build a real message box and
// answer it, then read the calls recorded by the hooks. kHeadTag finds the head picture under the
// panel's portrait.
constexpr int kHeadTag = 100010;

// The UI root's message box, where the HUD asks its exit question: built
// from a small layout (its text, OK and cancel), hidden.
CSmUIMessageBox& BuildExitQuestionBox(const dialogkit::CTestRoot& root, const TempFolder& folder) {
  const auto button = [](const std::string& name, int l, int t, int r, int b) {
    return SWnd{dialog_test::kImageButton, name, l, t, r, b,
                {{"NormalImage", "set:T image:blue"}, {"PushedImage", "set:T image:green"}}};
  };
  // The layout must be in the test's folder before Build is called on the box.
  dialogkit::WriteLayout(folder, "ui_MessageBox.layout",
                         {dialog_test::Plain("box", 240, 220, 720, 420,
                                             {SWnd{dialog_test::kText, "label_text", 40, 20, 440, 60, {{"Text", ""}}},
                                              button("bt_ok", 60, 140, 180, 180), button("bt_cancel", 300, 140, 420, 180),
                                              button("bt_close", 440, 0, 480, 40)})});
  EXPECT_TRUE(root.Build(root->m_UIMessageBox));
  // The box belongs to the UI root, so the caller's CTestRoot must outlive this reference.
  return root->m_UIMessageBox;
}

// The question the box asks (UTF-8); empty while it is hidden.
std::string ExitQuestion(CSmUIMessageBox& box) {
  // A hidden box counts as no question, whatever text its label still holds.
  if (!box.isVisible()) return "";
  EXPECT_TRUE(box.HaveButton()) << "a question, with OK and cancel";
  return box.GetLabel("label_text")->getString();
}

TEST_F(HudTest, AMonsterThatHitsTheOwnPlayerShowsInAHiddenPanel) {
  m_pHud->ShowTargetPanel(false);
  m_pHud->SetTargetIfNone(kMonsterId);
  ASSERT_TRUE(m_pHud->IsTargetPanelShown());
  EXPECT_EQ(m_pHud->GetTargetID(), kMonsterId);
  EXPECT_EQ(m_pHud->GetLabelBMFont("lab_levelup_1")->getString(), std::string("12"));
  gx::GxNode* head = Wnd("pic_tx_guaiwu")->getChildByTag(kHeadTag);
  ASSERT_NE(head, nullptr);
  EXPECT_FALSE(Wnd("pic_tx_guaiwu")->getChildByTag(151)->isVisible());
  Frames(31);
  // The monster has 300 of 400 HP, hence 75. Both bars get there within 31 frames.
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarFront()), 75);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarBack()), 75);
  // A shown panel keeps its unit for an attacker.
  m_pHud->SetTargetIfNone(kOtherId);
  EXPECT_EQ(m_pHud->GetTargetID(), kMonsterId);
}

TEST_F(HudTest, TheUnitLastDamagedTakesThePanelWithBarsFromItsHpBeforeTheDamage) {
  m_pHud->SetTarget(kMonsterId);
  Frames(31);
  m_pOther->Damage(50);
  m_pHud->SetTarget(kOtherId);
  EXPECT_EQ(m_pHud->GetTargetID(), kOtherId);
  // Read before any frame runs: the back bar is put at once at the HP before the damage, 100 of
  // 100. Two frames later the front bar shows the 50 that are left, and the back bar has drained
  // to it by frame 27.
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarBack()), 100);
  Frames(2);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarFront()), 50);
  EXPECT_GT(Shown(m_pHud->GetTargetBarBack()), 90);
  Frames(25);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarBack()), 50);
  // Damaged again while shown: the bars go on from the HP before this damage.
  m_pOther->Damage(25);
  m_pHud->SetTarget(kOtherId);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarBack()), 50);
  Frames(31);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarFront()), 25);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarBack()), 25);
}

TEST_F(HudTest, ANegativeHpShowsAnEmptyTargetBar) {
  m_pMonster->SetHp(-30);
  m_pHud->SetTarget(kMonsterId);
  Frames(31);
  EXPECT_NEAR(Shown(m_pHud->GetTargetBarFront()), 0, 0.001);
}

// The two are turned away differently: the own player's ID changes nothing and leaves the panel
// shown, while an ID that no unit has hides it.
TEST_F(HudTest, TheOwnPlayerAndAUnitThatIsNoneAreNoTargets) {
  m_pHud->ShowTargetPanel(true);
  m_pHud->SetTarget(kSelfId);
  EXPECT_TRUE(m_pHud->IsTargetPanelShown());
  m_pHud->SetTarget(999);
  EXPECT_FALSE(m_pHud->IsTargetPanelShown());
}

TEST_F(HudTest, AServerHpChangeSetsTheShownTargetsBarsAtOnceAndNoOtherUnits) {
  m_pHud->SetTarget(kMonsterId);
  Frames(31);
  m_pMonster->SetHp(100);
  // The HP is already 100 of 400, but a refresh for another unit must not touch the bars. The one
  // for the shown unit moves both to 25 within two frames, without the drain that damage gives.
  m_pHud->RefreshTargetHp(kOtherId);
  Frames(31);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarFront()), 75);
  m_pHud->RefreshTargetHp(kMonsterId);
  Frames(2);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarFront()), 25);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarBack()), 25);
}

// Many HP changes within one frame leave each bar one run to step: the
// last change's, which is all a frame would show.
TEST_F(HudTest, ManyChangesInAFrameLeaveEachBarOneRunEndingAtTheLastHp) {
  m_pHud->setVisible(true);
  m_pHud->SetTarget(kMonsterId);
  Frames(40);
  // No frame runs inside the loop, so runs would pile up if a new one did not replace the last.
  // The monster loses 50 times 2, from 300 to 200 of 400, which is 50; the player loses 50 times
  // 4, from 800 to 600 of 1000, which is 60.
  for (int i = 0; i < 50; ++i) {
    m_pMonster->Damage(2);
    m_pSelf->SetHp(m_pSelf->GetHP() - 4);
    m_pHud->RefreshPlayerInfo();
    m_pHud->SetTarget(kMonsterId);
  }
  gx::GxProgressTimer* const bars[] = {m_pHud->GetSelfBarFront(), m_pHud->GetSelfBarBack(),
                                       m_pHud->GetTargetBarFront(), m_pHud->GetTargetBarBack()};
  for (gx::GxProgressTimer* bar : bars) EXPECT_EQ(bar->numberOfRunningActions(), 1u);
  Frames(2);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarFront()), 50);
  EXPECT_GT(Shown(m_pHud->GetTargetBarBack()), 50);
  EXPECT_FLOAT_EQ(m_pHud->GetSelfBarFront()->getPercentage(), 60);
  Frames(40);
  EXPECT_FLOAT_EQ(Shown(m_pHud->GetTargetBarBack()), 50);
  EXPECT_FLOAT_EQ(m_pHud->GetSelfBarBack()->getPercentage(), 60);
  for (gx::GxProgressTimer* bar : bars) EXPECT_EQ(bar->numberOfRunningActions(), 0u);
}

TEST_F(HudTest, ThePanelHidesFourSecondsAfterItWasLastShownAcrossTheMillisecondWrap) {
  for (double start : {10.0, 4294966.5}) {
    SCOPED_TRACE(start);
    // Moves the clock to an absolute time. 32-bit milliseconds wrap at 4294967.296 s, so from
    // 4294966.5 the wrap comes 0.8 s after the panel is shown. Unsigned subtraction still gives
    // 3900 ms and then 4100 ms, either side of the four seconds.
    m_Stage.Clock().advance(start - gx::GxTime::nowMicroseconds() / 1e6);
    m_pHud->SetTarget(kMonsterId);
    Step(3.9f);
    m_pHud->CheckTargetPanelTimeout();
    EXPECT_TRUE(m_pHud->IsTargetPanelShown());
    Step(0.2f);
    m_pHud->CheckTargetPanelTimeout();
    EXPECT_FALSE(m_pHud->IsTargetPanelShown());
    EXPECT_FALSE(m_pHud->GetTargetBarFront()->isVisible());
  }
}

TEST_F(HudTest, AHeadNameThatIsNoPlainFileNameKeepsThePreviousHead) {
  m_pHud->SetTarget(kMonsterId);
  gx::GxNode* head = Wnd("pic_tx_guaiwu")->getChildByTag(kHeadTag);
  ASSERT_NE(head, nullptr);
  // Two names carry a path and the third has none, yet all must leave the head as it is. Going to
  // the other unit, back and there again checks that the same node also stays through repeated
  // changes.
  for (const char* alias : {"../bandit", "MonsterHead/bandit", "missing"}) {
    m_pOther->SetAlias(alias);
    m_pHud->SetTarget(kOtherId);
    m_pHud->SetTarget(kMonsterId);
    m_pHud->SetTarget(kOtherId);
    EXPECT_EQ(Wnd("pic_tx_guaiwu")->getChildByTag(kHeadTag), head) << alias;
  }
}

TEST_F(HudTest, ShowingArrangesTheTargetPanelByMissionKind) {
  const struct {
    bool monster, deadWar;
    std::vector<uint32_t> players;
    bool before, shown;
    uint32_t target;
  } cases[] = {
      {true, false, {kOtherId, kMonsterId}, true, false, 0},       // a monster mission hides it
      {false, true, {kOtherId}, false, false, 0},                   // a dead war leaves it as it is
      {false, true, {kOtherId}, true, true, 0},
      {false, false, {}, false, true, 0},                           // otherwise it shows
      {false, false, {kOtherId, kMonsterId}, false, true, kMonsterId},  // with the first player
  };
  for (const auto& c : cases) {
    // Each case sets the hooks and the panel's earlier state before the show, since the show is
    // what arranges the panel. The hide at the end makes the next case start from a hidden HUD.
    m_pHud->SetTarget(kSelfId);  // no target change
    m_Game.m_bMonsterMission = c.monster;
    m_Game.m_bDeadWar = c.deadWar;
    m_Game.m_Players = c.players;
    m_pHud->ShowTargetPanel(c.before);
    m_pHud->setVisible(true);
    EXPECT_EQ(m_pHud->IsTargetPanelShown(), c.shown) << c.monster << c.deadWar << c.players.size();
    // A target of 0 leaves the target unchecked. In the last case the panel takes kMonsterId,
    // which is listed second.
    if (c.target) EXPECT_EQ(m_pHud->GetTargetID(), c.target);
    m_pHud->setVisible(false);
  }
}

TEST_F(HudTest, ExitAsksByTheSceneRuleKind) {
  const dialogkit::CTestRoot root(m_Stage.Stage());
  CSmUIMessageBox& box = BuildExitQuestionBox(root, m_Stage.Resources());
  const struct {
    uint8_t kind;
    const char* text;
  } cases[] = {
      {0, "是否退出?退出副本将扣除消耗！"},
      {4, "是否退出?世界BOSS副本进入有冷却时间，可能无法立即再进入副本"},
      {5, "是否退出组队副本?"},
      {1, ""},
      {3, ""},
      {6, ""},
  };
  for (const auto& c : cases) {
    // Closes the question of the case before; otherwise the kinds that ask nothing would still
    // find its text.
    box.setVisible(false);
    g_GameData.m_sCurSceneRule.m_RuleKind = c.kind;
    Press("bt_YuiChu_0");
    EXPECT_EQ(ExitQuestion(box), c.text) << int(c.kind);
  }
}

TEST_F(HudTest, OkLeavesAnOrdinaryDungeonAbortsAPvpMissionAndAsksToLeaveATeamDungeon) {
  const dialogkit::CTestRoot root(m_Stage.Stage());
  CSmUIMessageBox& box = BuildExitQuestionBox(root, m_Stage.Resources());
  const auto answerOk = [&box] {
    // A failed ASSERT returns from this lambda only: OK is then not pressed on a box that asks
    // nothing, but the test itself goes on.
    ASSERT_FALSE(ExitQuestion(box).empty());
    box.OnOk();
  };
  m_pHud->setVisible(true);
  g_GameData.m_sCurSceneRule.m_RuleKind = 0;
  Press("bt_YuiChu_0");
  answerOk();
  EXPECT_EQ(m_Scene.m_Calls, (std::vector<std::string>{"leave 11"}));
  EXPECT_FALSE(m_pHud->isVisible());

  // The rule kind is still 0, so the same question is asked; the PvP flag alone turns OK from
  // leaving the scene into aborting the mission.
  m_Game.m_bPVP = true;
  m_Scene.m_Calls.clear();
  Press("bt_YuiChu_0");
  answerOk();
  EXPECT_TRUE(m_Scene.m_Calls.empty());
  EXPECT_EQ(m_GameCalls, (std::vector<std::string>{"abort"}));

  // m_bPVP is still set here, so this also shows that rule kind 5 goes before the PvP abort.
  g_GameData.m_sCurSceneRule.m_RuleKind = 5;
  Press("bt_YuiChu_0");
  answerOk();
  EXPECT_EQ(m_Scene.m_Calls, (std::vector<std::string>{"request leave"}));
}

TEST_F(HudTest, TheOpeningMissionHasNoExitButton) {
  // The HUD is not hidden between the missions: showing it again must apply the rule anew, and
  // mission 7 brings back the button that mission 100 took away.
  for (auto [mission, shown] : {std::pair{100, false}, {7, true}, {-1, true}}) {
    m_Scene.m_nMission = mission;
    m_pHud->setVisible(true);
    EXPECT_EQ(m_pHud->GetMenuItem("bt_YuiChu_0")->isVisible(), shown) << mission;
  }
}

TEST_F(HudTest, TheChatButtonTogglesTheChatWindow) {
  dialogkit::CTestRoot root(m_Stage.Stage());
  CChatTotalDlg& chat = root->m_ChatTotalDlg;
  chat.setVisible(false);
  m_pHud->OnChat();
  EXPECT_TRUE(chat.isVisible());
  m_pHud->OnChat();
  EXPECT_FALSE(chat.isVisible());
  EXPECT_FALSE(m_pHud->GetMenuItem("bt_skill_8")->isVisible());
}

}  // namespace
}  // namespace hudtest
