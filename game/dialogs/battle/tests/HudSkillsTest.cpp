// The HUD's held attack, skill buttons with their cool-down sweeps, the
// summon skill's charge and the ratios of its bars.
#include <cmath>

#include "game/combat/tests/SilentSkillUi.h"
#include "game/data/ClockFunctions.h"
#include "game/combat/skill/SkillSystemUi.h"
#include "game/dialogs/battle/tests/HudFixture.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "gx/menus/GxMenuItem.h"

namespace hudtest {
namespace {

// Drives the HUD by presses, touch handlers and per-frame updates, and checks what it asks of the
// unit hooks and what its progress timers show. A press or a held attack becomes a request
// recorded in m_UnitHooks; a refused one leaves the combo and the sweeps alone. Sweeps and bars
// then run on their own while Step or Frames moves time on, so many checks are tied to a number of
// frames, about sixty to the second. Hiding or showing the HUD in between decides which of them
// survive.
TEST(SafeRatio, IsAShareBetweenNoneAndWholeWhateverTheValues) {
  const struct {
    float a, b, ratio;
  } cases[] = {
      {0, 0, 0},       // no HP of no maximum: empty, no division by zero
      {0.5f, 0, 0.5f}, // a maximum below 1 counts as 1
      {50, 200, 0.25f},
      {300, 200, 1},   // HP above its maximum: a full bar
      {-40, 200, 0},   // a negative HP: an empty bar
      {-5, -10, 0},
  };
  // The row -5 of -10 needs both limits: plain division gives 0.5, but with the maximum raised to
  // 1 the ratio is -5, which is cut to 0.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(SafeRatio(c.a, c.b), c.ratio) << c.a << " / " << c.b;
}

TEST_F(HudTest, HoldingAttackAsksOnEveryFrameAHundredMillisecondsAfterTheLastAndStopsOnRelease) {
  m_pHud->setVisible(true);
  m_pHud->OnAttackTouchBegin(nullptr);
  uint32_t last = 0;
  bool first = true;
  for (int frame = 0; frame < 60; ++frame) {
    Step(1.0f / 60);
    const size_t before = m_UnitHooks.m_Requests.size();
    const uint32_t now = GetCurrentMillisecond();
    m_pHud->UpdateAttackHold();
    const bool asked = m_UnitHooks.m_Requests.size() > before;
    // The first request waits for nothing, hence the flag: last is still 0 then and stands for no
    // request. The uint32_t difference stays right when the millisecond count wraps.
    EXPECT_EQ(asked, first || now - last >= CBattleControlDlg::kAttackRepeatMs) << frame;
    if (asked) {
      last = now;
      first = false;
    }
  }
  EXPECT_GE(m_UnitHooks.m_Requests.size(), 9u);
  EXPECT_LE(m_UnitHooks.m_Requests.size(), 11u);
  m_pHud->OnAttackTouchEnd(nullptr);
  const size_t held = m_UnitHooks.m_Requests.size();
  for (int frame = 0; frame < 30; ++frame) {
    Step(1.0f / 60);
    m_pHud->UpdateAttackHold();
  }
  EXPECT_EQ(m_UnitHooks.m_Requests.size(), held);
}

TEST_F(HudTest, AnAcceptedAttackAdvancesTheComboARefusedOneDoesNot) {
  m_pHud->OnAttackTouchBegin(nullptr);
  m_pHud->UpdateAttackHold();
  EXPECT_EQ(m_pSelf->GetComboIndex(), 1);
  m_UnitHooks.m_bAccept = false;
  // Passes the repeat interval, so that the second update does ask. A refused request is recorded
  // too: two requests, but the combo index stays at 1.
  Step(0.2f);
  m_pHud->UpdateAttackHold();
  EXPECT_EQ(m_UnitHooks.m_Requests.size(), 2u);
  EXPECT_EQ(m_pSelf->GetComboIndex(), 1);
}

TEST_F(HudTest, ACoolingSlotIgnoresPressesAndFreesWhenItsSweepEndsWithTheFlashBesideTheIcon) {
  m_pHud->setVisible(true);
  Press("bt_skill_4");
  EXPECT_EQ(m_UnitHooks.m_Requests, (std::vector<uint32_t>{kSkillA}));
  ASSERT_TRUE(m_pHud->IsCooling(0));
  gx::GxProgressTimer* sweep = m_pHud->GetCoolTimer(0);
  ASSERT_NE(sweep, nullptr);
  const gx::GxPoint icon = m_pHud->FindWnd("pic_skill_1")->getPosition();
  // The sweep hangs in the scene, not under the icon, so it is placed at the icon's position plus
  // a fixed offset. The flash has an offset of its own.
  EXPECT_EQ(sweep->getPosition().x, icon.x + 28);
  EXPECT_EQ(sweep->getPosition().y, icon.y + 35);
  EXPECT_EQ(sweep->getType(), gx::kGxProgressTimerTypeRadial);
  EXPECT_TRUE(sweep->isReverseDirection());
  EXPECT_EQ(sweep->getParent(), m_Stage.Scene());
  EXPECT_EQ(sweep->getZOrder(), CBattleControlDlg::kCoolTimerZOrder);

  Frames(61);  // one second of the two
  Press("bt_skill_4");
  EXPECT_EQ(m_UnitHooks.m_Requests.size(), 1u);
  EXPECT_NEAR(sweep->getPercentage(), 50, 1);
  // Cooling on every frame until the one on which the sweep reaches 0.
  int frames = 61;
  // The bound of 200 ends the loop should the sweep never finish. Two seconds are 120 frames and
  // the expected count has one more; the flash must not exist on any frame before the end.
  while (m_pHud->IsCooling(0) && frames < 200) {
    EXPECT_EQ(m_pHud->GetReadyEffect(), nullptr);
    EXPECT_GT(sweep->getPercentage(), 0);
    Frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 121, 1);
  EXPECT_EQ(sweep->getPercentage(), 0);
  EXPECT_EQ(sweep->numberOfRunningActions(), 0u);
  ASSERT_NE(m_pHud->GetReadyEffect(), nullptr);
  EXPECT_EQ(m_pHud->GetReadyEffect()->getPosition().x, icon.x + 30);
  EXPECT_EQ(m_pHud->GetReadyEffect()->getPosition().y, icon.y + 32);
  Press("bt_skill_4");
  EXPECT_EQ(m_UnitHooks.m_Requests.size(), 2u);
}

// The hooks record the request before turning it down, so the press is seen although no sweep
// object is created for the slot.
TEST_F(HudTest, ARefusedSkillStartsNoSweep) {
  m_UnitHooks.m_bAccept = false;
  Press("bt_skill_6");
  EXPECT_EQ(m_UnitHooks.m_Requests, (std::vector<uint32_t>{kSkillB}));
  EXPECT_FALSE(m_pHud->IsCooling(1));
  EXPECT_EQ(m_pHud->GetCoolTimer(1), nullptr);
  EXPECT_EQ(SweepsInRoot(), 0);
}

TEST_F(HudTest, AnAutoFightUseOfAPutOnSkillStartsItsSweepAnotherSkillNone) {
  // The skill system's sweep request reaches the HUD as the UI root passes it on.
  struct CSweeps : CSilentSkillUi {
    explicit CSweeps(CBattleControlDlg& hud) : m_Hud(hud) {}
    void RunSkillButtonCoolDown(int slot, uint32_t skill) override { m_Hud.RunSlotCoolDown(slot, skill); }
    CBattleControlDlg& m_Hud;
  } ui(*m_pHud);
  SetSkillSystemUi(&ui);
  m_Scene.m_Record.m_CharInfo.m_GlobalID = 77;
  // The pointer holds the ID itself, not an address, and must never be dereferenced. It equals the
  // record's m_GlobalID, which makes this unit the own player; the monster is not given it, so its
  // use of the same skill starts no sweep.
  m_pSelf->setUserData(reinterpret_cast<void*>(static_cast<uintptr_t>(77)));
  m_pHud->setVisible(true);
  GetClientSkillSystem().StartSkillButtonCoolDown(m_pSelf, kSkillLoose);
  for (int slot = 0; slot < CBattleControlDlg::kSlotCount; ++slot) EXPECT_FALSE(m_pHud->IsCooling(slot));
  GetClientSkillSystem().StartSkillButtonCoolDown(m_pMonster, kSkillB);
  EXPECT_FALSE(m_pHud->IsCooling(1));
  GetClientSkillSystem().StartSkillButtonCoolDown(m_pSelf, kSkillB);
  EXPECT_TRUE(m_pHud->IsCooling(1));
  ASSERT_NE(m_pHud->GetCoolTimer(1), nullptr);
  EXPECT_EQ(m_pHud->GetCoolTimer(1)->numberOfRunningActions(), 1u);
  Frames(93);  // the 1.5 s sweep of the slot's skill
  EXPECT_FALSE(m_pHud->IsCooling(1));
  EXPECT_TRUE(m_UnitHooks.m_Requests.empty());
  SetSkillSystemUi(nullptr);
}

TEST_F(HudTest, HideAndShowEndEveryCoolDownAndLeaveNoSweepInTheRoot) {
  m_pHud->setVisible(true);
  Press("bt_skill_4");
  Press("bt_skill_6");
  // One accepted skill builds the sweeps of all slots, so the count is kSlotCount whatever the
  // number of presses; the single press in each round below gives the same.
  EXPECT_EQ(SweepsInRoot(), CBattleControlDlg::kSlotCount);
  for (int round = 0; round < 3; ++round) {
    m_pHud->setVisible(false);
    m_pHud->setVisible(true);
    EXPECT_EQ(SweepsInRoot(), 0) << round;
    for (int slot = 0; slot < CBattleControlDlg::kSlotCount; ++slot) {
      EXPECT_FALSE(m_pHud->IsCooling(slot));
      EXPECT_EQ(m_pHud->GetCoolTimer(slot), nullptr);
    }
    Press("bt_skill_4");
    EXPECT_EQ(SweepsInRoot(), CBattleControlDlg::kSlotCount);
  }
  // Two presses before the loop and one in each of three rounds. A cooling slot ignores its press,
  // so five requests prove that slot 0 was free again each time.
  EXPECT_EQ(m_UnitHooks.m_Requests.size(), 5u);
}

// A show of the shown HUD keeps a running cool-down and shows its sweep,
// and those of the slots that are not cooling.
TEST_F(HudTest, ShowingShowsTheSweepsThatExist) {
  m_pHud->setVisible(true);
  Press("bt_skill_4");
  // The single press has made a sweep for each slot, so no pointer here is null. They are hidden
  // by hand so that only the next show, made without a hide before it, can bring them back.
  for (int slot = 0; slot < CBattleControlDlg::kSlotCount; ++slot) m_pHud->GetCoolTimer(slot)->setVisible(false);
  m_pHud->setVisible(true);
  EXPECT_TRUE(m_pHud->IsCooling(0));
  for (int slot = 0; slot < CBattleControlDlg::kSlotCount; ++slot) {
    EXPECT_TRUE(m_pHud->GetCoolTimer(slot)->isVisible()) << slot;
  }
}

// The numbers in the control names do not follow the slots: bt_skill_4 goes with pic_skill_1 and
// slot 0, bt_skill_6 with pic_skill_2 and slot 1.
TEST_F(HudTest, ShowingPutsTheSkillsOfThePutOnSlotsOnTheirButtons) {
  m_pHud->setVisible(true);
  const struct {
    const char* button;
    const char* icon;
    bool shown;
  } slots[] = {{"bt_skill_4", "pic_skill_1", true},
               {"bt_skill_6", "pic_skill_2", true},
               {"bt_skill_5", "pic_skill_0", false},
               {"bt_skill_7", "pic_skill_3", false}};
  for (const auto& s : slots) {
    EXPECT_EQ(m_pHud->GetMenuItem(s.button)->isVisible(), s.shown) << s.button;
    EXPECT_EQ(Wnd(s.icon)->isVisible(), s.shown) << s.icon;
  }
  EXPECT_TRUE(m_pPad->isVisible());
  m_pHud->setVisible(false);
  EXPECT_FALSE(m_pPad->isVisible());
}

TEST_F(HudTest, TheOwnBarsJumpAndDrainFromTheLastHp) {
  m_pHud->setVisible(true);
  // Lets the bars' first run end. The player has 800 of 1000 HP; at 400 the front bar is at 40
  // within two frames, while the back bar starts from 80 and takes about half a second to follow.
  Frames(40);
  EXPECT_FLOAT_EQ(m_pHud->GetSelfBarFront()->getPercentage(), 80);
  m_pSelf->SetHp(400);
  m_pHud->RefreshPlayerInfo();
  Frames(2);
  EXPECT_FLOAT_EQ(m_pHud->GetSelfBarFront()->getPercentage(), 40);
  EXPECT_GT(m_pHud->GetSelfBarBack()->getPercentage(), 70);
  Frames(31);
  EXPECT_FLOAT_EQ(m_pHud->GetSelfBarBack()->getPercentage(), 40);
  // No HP of no maximum: empty bars.
  m_pSelf->SetMaxHP(0);
  m_pSelf->SetHp(0);
  m_pHud->RefreshPlayerInfo();
  Frames(40);
  EXPECT_EQ(m_pHud->GetSelfBarFront()->getPercentage(), 0);
  EXPECT_EQ(m_pHud->GetSelfBarBack()->getPercentage(), 0);
}

// The charge starts at 90, not 100, and loses half a point a frame: 45 after 90 frames, 0 after
// about 180, which is three seconds. Button and bar take turns: the bar shows while charging, the
// button when ready.
TEST_F(HudTest, TheSummonBarRunsFromNinetyToNoneAndTurnsReady) {
  m_pSelf->SetBigHeroSkillID(static_cast<int32_t>(kSummonSkill));
  m_pSelf->SetBigHeroSkillLevel(2);
  m_pHud->InitSummonNpcButtonState();
  m_pHud->setVisible(true);
  m_pHud->InitBigHeroSkill();
  gx::GxNode* button = m_pHud->GetMenuItem("bt_skill_51");
  gx::GxProgressTimer* bar = m_pHud->GetSummonBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(GetClientSkillSystem().HasSkill(kSummonSkill));
  Frames(50);
  EXPECT_TRUE(button->isVisible());
  EXPECT_FALSE(bar->isVisible());

  m_pHud->OnBigHeroSkill();
  EXPECT_EQ(m_UnitHooks.m_Requests, (std::vector<uint32_t>{kSummonSkill}));
  EXPECT_FALSE(button->isVisible());
  EXPECT_TRUE(bar->isVisible());
  Frames(1);
  EXPECT_NEAR(bar->getPercentage(), 90, 1);
  Frames(90);
  EXPECT_NEAR(bar->getPercentage(), 45, 1);
  // Shown again while charging: the bar, not the button.
  m_pHud->setVisible(true);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_FALSE(button->isVisible());
  Frames(95);
  EXPECT_EQ(bar->getPercentage(), 0);
  EXPECT_TRUE(button->isVisible());
  EXPECT_FALSE(bar->isVisible());
  ASSERT_NE(m_pHud->GetReadyEffect(), nullptr);
  const gx::GxPoint icon = m_pHud->FindWnd("pic_skill_21")->getPosition();
  EXPECT_EQ(m_pHud->GetReadyEffect()->getPosition().x, icon.x + 30);
}

// A summon skill without a logic row charges in the one second of any such
// skill.
TEST_F(HudTest, ASummonSkillWithoutALogicRowIsReadyAfterOneSecond) {
  m_pSelf->SetBigHeroSkillID(static_cast<int32_t>(kNoRowSkill));
  m_pSelf->SetBigHeroSkillLevel(1);
  m_pHud->InitSummonNpcButtonState();
  m_pHud->setVisible(true);
  m_pHud->InitBigHeroSkill();
  Frames(50);
  m_pHud->OnBigHeroSkill();
  gx::GxNode* button = m_pHud->GetMenuItem("bt_skill_51");
  // The button being visible at the end means something only if the use hid it first. The 65
  // frames are one second and a few to spare.
  ASSERT_FALSE(button->isVisible());
  Frames(65);
  EXPECT_EQ(m_pHud->GetSummonBar()->getPercentage(), 0);
  EXPECT_TRUE(button->isVisible());
}

TEST_F(HudTest, WithoutASummonSkillTheSummonControlsStayHidden) {
  m_pHud->InitSummonNpcButtonState();
  m_pHud->setVisible(true);
  m_pHud->InitBigHeroSkill();
  for (const char* name : {"pic_skill_21", "pic_xuetiao_an"}) EXPECT_FALSE(Wnd(name)->isVisible()) << name;
  EXPECT_FALSE(m_pHud->GetMenuItem("bt_skill_51")->isVisible());
  EXPECT_FALSE(m_pHud->GetSummonBar()->isVisible());
}

// The frame counts of the sweep tests rest on these times: 2 s for kSkillA are the 121 frames of
// slot 0, 1.5 s for kSkillB fit in the 93 of slot 1.
TEST_F(HudTest, ACoolDownComesFromTheLogicRowOfTenTimesTheSkillOrLastsOneSecond) {
  const std::pair<uint32_t, float> cases[] = {{kSkillA, 2.0f}, {kSkillB, 1.5f}, {kNoRowSkill, 1.0f}};
  for (auto [skill, seconds] : cases) EXPECT_FLOAT_EQ(CBattleControlDlg::GetSkillCoolTime(skill), seconds) << skill;
}

}  // namespace
}  // namespace hudtest
