// The battle screen: what its build leaves, its fight states and buttons,
// the start request of the line-up and the intro stopped by visibility.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/dialogs/battle/tests/BattleScreenFixture.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/protocol/tests/WireBytes.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodePlacement.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/labels/GxLabelBMFont.h"

namespace battletest {
namespace {

using namespace wire;

// Drives one built screen through SetFightState, its setters and button presses, and reads the
// outcome from window visibility, the playback manager, the message box texts and the messages
// sent to the game server. State 1 is the line-up and state 2 the fight. What a state shows is
// decided inside SetFightState, so level, quick mode, gut fight and fighters are set before it,
// while the privileges are read at the press. The tests may change the global formula and VIP
// records because TearDown restores them. BattleSkipTest adds a loaded playback whose emptied
// event list shows that a skip took place.
TEST_F(BattleScreenTest, TheBuildHidesTheLineUpAndTestPartsAndPlacesTwelveSlots) {
  for (const char* name : {"pic_begin_fight", "pic_fight_top", "pic_fight_top1", "bt_begin_fight", "text_001",
                           "text_002", "back_newplayer", "back_newplayer1", "bt_battle_normal", "pic_hand",
                           "pic_center_bg", "pic_total_bg", "bt_test_action", "bt_test_end", "pic_BigSkillHeadShow3",
                           "pic_fighthead_Left_0", "pic_fighthead_Right_5"}) {
    EXPECT_FALSE(Shown(name)) << name;
  }
  EXPECT_TRUE(Shown("bt_battle_quick"));
  EXPECT_EQ(m_pScreen->FindWnd("pic_hand")->getZOrder(), 1000);
  EXPECT_EQ(m_pScreen->FindWnd("lbl_HintTips")->getZOrder(), 300);
  // Exactly one action: the build starts it while the line-up is not yet open, and a second one
  // stacked on the label would show here.
  EXPECT_EQ(m_pScreen->FindWnd("lbl_HintTips")->numberOfRunningActions(), 1u);
  EXPECT_EQ(m_pScreen->FindWnd("pic_Normal_Skill_Desc")->getZOrder(), 110);
  EXPECT_EQ(m_pScreen->FindWnd("pic_BigSkillHeadShow")->getZOrder(), 40000);
  EXPECT_EQ(m_pScreen->FindWnd("pic_Big_Skill_Desc2")->getZOrder(), 34998);
  EXPECT_EQ(m_pScreen->FindWnd("pic_fighthead_Left_2")->getZOrder(), 1098);
  EXPECT_FLOAT_EQ(m_pScreen->GetIntroDuration(), 10.7f);
  for (int i = 0; i < 6; ++i) {
    CSmUIBattleSub* lower = m_pScreen->GetFighterSlot(0, i);
    CSmUIBattleSub* upper = m_pScreen->GetFighterSlot(1, i);
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(lower->getParent(), m_pScreen->GetRootWnd());
    EXPECT_EQ(lower->getZOrder(), 20);
    // These are the build's own places, 80 to 880 in steps of 160; ArrangeSlots later replaces
    // them for the slots that are visible.
    EXPECT_EQ(lower->getPositionX(), i * 160 + 80);
    EXPECT_EQ(lower->getPositionY(), 84);
    EXPECT_EQ(upper->getPositionY(), 484);
    // Reset at the end of the build: slots hidden until a fight places them.
    EXPECT_FALSE(lower->isVisible());
    EXPECT_FALSE(upper->GetBigBack()->isVisible());
  }
  // Only the frames of the lower slots can be dragged.
  m_pScreen->ShowFighterSlots(true);
  for (int i = 0; i < 6; ++i) {
    const auto centreOf = [](gx::GxNode* node) {
      return node->convertToWorldSpace(gx::GxPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
    };
    gx::GxNode* frame = m_pScreen->GetFighterSlot(0, i)->GetFightObj();
    // The hit test returns the frame itself, not its slot, and gives null over an opponent's
    // frame.
    EXPECT_EQ(m_pScreen->GetDragNodeAt(centreOf(frame)), frame) << i;
    EXPECT_EQ(m_pScreen->GetDragNodeAt(centreOf(m_pScreen->GetFighterSlot(1, i)->GetFightObj())), nullptr) << i;
  }
}

TEST_F(BattleScreenTest, NumbersAndMarksStartAtTheirInfoPicturesFadedOut) {
  // The info pictures of the opponent are numbered 0 to 5, the own 6 to 11.
  gx::GxNode* own = getChildByName(getChildByName(m_pScreen->FindWnd("back_newplayer1"), "back_player_8"), "pic_back_8");
  gx::GxNode* other = getChildByName(getChildByName(m_pScreen->FindWnd("back_newplayer"), "back_player_1"), "pic_back_1");
  ASSERT_TRUE(own && other);
  // Own index 2 therefore belongs to picture 2 + 6 = 8, and opponent index 1 to picture 1. Until
  // slots are arranged, labels and marks take their positions from these pictures, with the same
  // offset of 50 for the mark.
  const struct {
    uint8_t side;
    int index;
    gx::GxNode* picture;
  } cases[] = {{0, 2, own}, {1, 1, other}};
  Step(0);
  Step(0.2f);
  for (const auto& c : cases) {
    gx::GxLabelBMFont* label = m_pScreen->GetNumberLabel(c.side, c.index);
    gx::GxSprite* mark = m_pScreen->GetHitMark(c.side, c.index, 1);
    ASSERT_TRUE(label && mark);
    EXPECT_EQ(label->getZOrder(), c.side == 0 ? 2100 : 2101);
    EXPECT_EQ(mark->getZOrder(), 30);
    const gx::GxPoint centre = GetCenterPosInAncestor(c.picture, m_pScreen);
    EXPECT_EQ(XY(label->getPosition()), XY(centre));
    EXPECT_EQ(XY(mark->getPosition()), XY(centre.x, centre.y + 50));
    EXPECT_EQ(label->getOpacity(), 0);
    EXPECT_EQ(mark->getOpacity(), 0);
  }
}

// Fight state × speed-button level × quick mode × gut fight × a skip allowed
// afterwards: the three speed and skip buttons.
TEST_F(BattleScreenTest, EachFightStateShowsItsButtons) {
  // In state 2 a high enough level shows one of the two speed buttons, quick mode choosing which,
  // and also the skip button. A gut fight or a later permission shows the skip button without the
  // level. State 1 shows the start button, and the skip button once permission is given; state 0
  // hides all four. For example {2, true, true, ...} gives the normal-speed and skip buttons, and
  // the same row with a low level gives none.
  struct SCase {
    uint8_t state;
    bool highEnough;
    bool quick;
    bool gut;
    bool quickEndAfter;
    bool quickShown, normalShown, skipShown, beginShown;
  } cases[] = {
      {2, true, false, false, false, true, false, true, false},
      {2, true, true, false, false, false, true, true, false},
      {2, false, false, false, false, false, false, false, false},
      {2, false, true, false, false, false, false, false, false},
      {2, false, false, true, false, false, false, true, false},
      {2, false, false, false, true, false, false, true, false},
      {2, true, true, true, false, false, true, true, false},
      {1, true, false, false, false, false, false, false, true},
      {1, true, false, true, true, false, false, true, true},
      {0, true, false, false, false, false, false, false, false},
      {0, false, true, true, false, false, false, false, false},
      {7, true, false, false, false, true, false, false, false},
  };
  // The level test includes the limit itself: 30 passes and 29 does not.
  gFormulaPara_Orlyx.m_Value2 = 30;
  for (const SCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.state) << c.highEnough << c.quick << c.gut << c.quickEndAfter);
    // A state other than 0, 1 and 2 leaves the buttons as they were: start
    // from the build's.
    Node("bt_battle_quick")->setVisible(true);
    Node("bt_battle_normal")->setVisible(false);
    Node("bt_quick_end")->setVisible(false);
    Node("bt_begin_fight")->setVisible(false);
    m_Scene.m_Player.m_CharInfo.m_Level = c.highEnough ? 30 : 29;
    g_BattlePresentMng.SetSpeed(1.0f, c.quick ? 1 : 0);
    m_pScreen->SetGutFight(c.gut);
    m_pScreen->SetFightState(c.state);
    // This has to follow SetFightState, because a state change withdraws the permission it gives.
    if (c.quickEndAfter) m_pScreen->SetCanQuickEndVisible();
    EXPECT_EQ(m_pScreen->GetFightState(), c.state);
    EXPECT_EQ(Shown("bt_battle_quick"), c.quickShown);
    EXPECT_EQ(Shown("bt_battle_normal"), c.normalShown);
    EXPECT_EQ(Shown("bt_quick_end"), c.skipShown);
    EXPECT_EQ(Shown("bt_begin_fight"), c.beginShown);
    EXPECT_EQ(Shown("pic_begin_fight"), c.beginShown);
    // Showing the skip button and permitting a skip are separate. The level shows the button in
    // state 2, but permission comes from a gut fight or SetCanQuickEndVisible; without it a press
    // falls back on the second privilege.
    EXPECT_EQ(m_pScreen->IsCanQuickEnd(), (c.gut && c.state == 2) || c.quickEndAfter);
  }
}

TEST_F(BattleScreenTest, WithoutAPlayerRecordTheSpeedButtonsStayHidden) {
  // With no scene hooks there is no player record to take a level from, so the screen has to treat
  // the level as too low instead of reading through null.
  SetSceneHooks(nullptr);
  m_pScreen->SetFightState(2);
  EXPECT_FALSE(Shown("bt_battle_quick"));
  EXPECT_FALSE(Shown("bt_quick_end"));
}

TEST_F(BattleScreenTest, TheLineUpHintAndTheDragBacksShowOnlyInLineUp) {
  // The hint starts at two own fighters, whereas the six lower backs show in line-up whatever the
  // number of fighters, even for none.
  const struct {
    size_t ownFighters;
    bool hint;
  } cases[] = {{0, false}, {1, false}, {2, true}, {6, true}};
  for (const auto& c : cases) {
    m_pScreen->m_sBattlePrepareData.m_Side0.assign(c.ownFighters, SActBuddyInfo());
    m_pScreen->SetFightState(1);
    EXPECT_EQ(Shown("lbl_HintTips"), c.hint) << c.ownFighters;
    for (int i = 0; i < 6; ++i) {
      EXPECT_TRUE(m_pScreen->GetFighterSlot(0, i)->GetBigBack()->isVisible());
      EXPECT_FALSE(m_pScreen->GetFighterSlot(1, i)->GetBigBack()->isVisible());
    }
    m_pScreen->SetFightState(2);
    EXPECT_FALSE(Shown("lbl_HintTips"));
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(m_pScreen->GetFighterSlot(0, i)->GetBigBack()->isVisible());
  }
}

TEST_F(BattleScreenTest, FightingClearsTheRestraintEffectsAndTheHand) {
  dialogkit::WriteFrameEffect(m_Stage.Resources(), "JM_WuXing_001", 2);
  // One slot of each side, so that clearing only one row would be noticed.
  CSmUIBattleSub* slots[] = {m_pScreen->GetFighterSlot(0, 3), m_pScreen->GetFighterSlot(1, 0)};
  for (CSmUIBattleSub* slot : slots) slot->ShowRestraintEffect();
  gx::GxNode* hand = m_pScreen->FindWnd("pic_hand");
  hand->setVisible(true);
  hand->runAction(gx::GxDelayTime::create(5));
  m_pScreen->SetFightState(2);
  for (CSmUIBattleSub* slot : slots) {
    EXPECT_EQ(slot->FindWnd(CSmUIBattleSub::kEffectLabel)->getChildByTag(CSmUIBattleSub::kRestraintEffectTag), nullptr);
  }
  EXPECT_FALSE(hand->isVisible());
  // The test never steps the scheduler, so the 5 s delay cannot have run out by itself;
  // SetFightState stopped it.
  EXPECT_EQ(hand->numberOfRunningActions(), 0u);
}

TEST_F(BattleScreenTest, SpeedUpNeedsTheFirstPrivilegeAndNormalSpeedNothing) {
  MakeMessageRoot();
  // A value other than 1 lets the checks below tell that quick mode takes its time scale from the
  // formula.
  gFormulaPara_Orlyx.m_fBattleSpeed = 0.5f;
  m_pScreen->SetFightState(2);
  SetPrivileges(0, 0);
  Press("bt_battle_quick");
  EXPECT_EQ(m_Messages, std::vector<std::string>{UTF8ToGB18030("一级以上VIP可以加速。")});
  EXPECT_EQ(g_BattlePresentMng.IsQuick(), 0);
  EXPECT_FLOAT_EQ(g_BattlePresentMng.GetTimeScale(), 1.0f);
  EXPECT_TRUE(Shown("bt_battle_quick"));
  EXPECT_FALSE(Shown("bt_battle_normal"));

  // No state change comes between the presses: the press itself reads the privilege and swaps the
  // two buttons. Returning to normal speed further down works with the privilege gone, so only
  // speeding up is gated.
  SetPrivileges(1, 0);
  Press("bt_battle_quick");
  EXPECT_EQ(m_Messages.size(), 1u);
  EXPECT_EQ(g_BattlePresentMng.IsQuick(), 1);
  EXPECT_FLOAT_EQ(g_BattlePresentMng.GetTimeScale(), 0.5f);
  EXPECT_FALSE(Shown("bt_battle_quick"));
  EXPECT_TRUE(Shown("bt_battle_normal"));

  SetPrivileges(0, 0);
  Press("bt_battle_normal");
  EXPECT_EQ(m_Messages.size(), 1u);
  EXPECT_EQ(g_BattlePresentMng.IsQuick(), 0);
  EXPECT_FLOAT_EQ(g_BattlePresentMng.GetTimeScale(), 1.0f);
  EXPECT_TRUE(Shown("bt_battle_quick"));
  EXPECT_FALSE(Shown("bt_battle_normal"));
}

// A playback with events still to come, so that a skip shows.
class BattleSkipTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    MakeMessageRoot();
  }
  // Loads one fighter a side and lets the two callbacks queue their events. The list must not be
  // empty afterwards, or Skipped would be true before any press. It has to be called again after a
  // skip, which empties the list.
  void Play() {
    g_BattlePresentMng.m_FightBegin.m_Side0.resize(1);
    g_BattlePresentMng.m_FightBegin.m_Side1.resize(1);
    g_BattlePresentMng.OnBattleBegin();
    g_BattlePresentMng.OnBattleInTotal();
    ASSERT_FALSE(g_BattlePresentMng.GetEvents().empty());
  }
  bool Skipped() { return g_BattlePresentMng.GetEvents().empty(); }
};

TEST_F(BattleSkipTest, SkippingNeedsThePermissionOfThisStateOrTheSecondPrivilege) {
  SetPrivileges(1, 0);
  Play();
  m_pScreen->SetFightState(2);
  Press("bt_quick_end");
  EXPECT_FALSE(Skipped());
  EXPECT_EQ(m_Messages, std::vector<std::string>{UTF8ToGB18030("三级以上VIP，或三星过关可以跳过。")});

  m_pBoxWatch->Hide();  // the notice has floated away
  m_pScreen->SetCanQuickEndVisible();
  m_pScreen->SetFightState(2);  // a state change withdraws the permission
  Press("bt_quick_end");
  EXPECT_FALSE(Skipped());
  EXPECT_EQ(m_Messages.size(), 2u);

  // Given after the state change, the permission holds, and the press skips without a third
  // message.
  m_pScreen->SetCanQuickEndVisible();
  Press("bt_quick_end");
  EXPECT_TRUE(Skipped());
  EXPECT_EQ(m_Messages.size(), 2u);
}

TEST_F(BattleSkipTest, TheSecondPrivilegeAndAGutFightSkipWithoutAPermission) {
  for (bool gut : {false, true}) {
    // Each round leaves just one reason to skip: first the privilege without a gut fight, then a
    // gut fight with no privilege.
    SetPrivileges(0, gut ? 0 : 1);
    m_pScreen->SetGutFight(gut);
    Play();
    m_pScreen->SetFightState(2);
    Press("bt_quick_end");
    EXPECT_TRUE(Skipped()) << gut;
  }
  EXPECT_TRUE(m_Messages.empty());
}

// The start request of each battle kind: the line-up first, then the kind's
// request, byte for byte as the servers read them.
TEST_F(BattleScreenTest, TheStartButtonSendsTheLineUpAndTheRequestOfTheBattleKind) {
  // A missing kind counts as 0, and a mission without a target sends 0. For the other kinds tried
  // without one the target is -1, cut to the width of the field: 255 as one byte for kind 1,
  // 0xFFFFFFFF as four for kind 3. The same cut turns 0x1203 into 3, its low byte.
  struct SCase {
    std::vector<int> values;  // integers 1 (kind) and 2 (target) of the record
    uint16_t id;
    Bytes payload;
  } cases[] = {
      {{}, 30211, Cat({U32(0), U8(0), U8(0)})},
      {{0, 1205}, 30211, Cat({U32(1205), U8(0), U8(0)})},
      {{1, 0x1203}, 30223, Cat({U8(3), U8(0), Bool(false)})},
      {{1}, 30223, Cat({U8(255), U8(0), Bool(false)})},
      {{2, 880}, 40203, Cat({U32(880), U8(0)})},
      {{3, 77}, 30218, Cat({U32(77)})},
      {{3}, 30218, Cat({U32(0xFFFFFFFF)})},
  };
  dialogkit::CSendRecorder recorder(m_Game.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  // Three own fighters: the line-up state keeps an order that fits them.
  m_pScreen->m_sBattlePrepareData.m_Side0.resize(3);
  // Sent as a count byte followed by each position in four bytes, in this order, so 3, 2, 0, 1 is
  // expected below.
  m_pScreen->m_LineUpPositions = {2, 0, 1};
  size_t expected = 0;
  for (const SCase& c : cases) {
    m_pScreen->m_sBattlePrepareData.m_Values.Clear();
    for (int value : c.values) m_pScreen->m_sBattlePrepareData.m_Values.AddInt(value);
    // Each press hides the start button, so the line-up state is entered again to show it for the
    // next case.
    m_pScreen->SetFightState(1);
    Press("bt_begin_fight");
    EXPECT_FALSE(Shown("bt_begin_fight"));
    EXPECT_FALSE(Shown("pic_begin_fight"));
    expected += 2;
    // The recorder keeps the messages of earlier cases, so the wait is for the running total and
    // the last two entries belong to this case: after the third case that is six, at indexes 4 and
    // 5.
    const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(expected);
    ASSERT_EQ(sent.size(), expected);
    EXPECT_EQ(sent[expected - 2].m_nId, 30216);
    EXPECT_EQ(sent[expected - 2].m_Payload, Cat({U8(3), U32(2), U32(0), U32(1)}));
    EXPECT_EQ(sent[expected - 1].m_nId, c.id);
    EXPECT_EQ(sent[expected - 1].m_Payload, c.payload);
  }
  EXPECT_EQ(m_Game.m_Waiting, std::vector<bool>(std::size(cases), true));
}

TEST_F(BattleScreenTest, OtherKindsSendNothingButStillWait) {
  dialogkit::CSendRecorder recorder(m_Game.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  m_pScreen->m_LineUpPositions = {0};
  for (int kind : {4, 9, -1}) {
    m_pScreen->m_sBattlePrepareData.m_Values.Clear();
    m_pScreen->m_sBattlePrepareData.m_Values.AddInt(kind);
    m_pScreen->SetFightState(1);
    Press("bt_begin_fight");
    EXPECT_FALSE(Shown("bt_begin_fight")) << kind;
    EXPECT_FALSE(Shown("pic_begin_fight")) << kind;
  }
  EXPECT_EQ(m_Game.m_Waiting, std::vector<bool>(3, true));
  // A mission start after them: its two requests are the first the server hears.
  m_pScreen->m_sBattlePrepareData.m_Values.Clear();
  // With no values the kind falls back to 0, a mission. The button is still hidden from the last
  // round, but Press calls the menu callback directly and does not need it visible. Had an earlier
  // kind sent something, it would come first in the list.
  Press("bt_begin_fight");
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, 30216);
  EXPECT_EQ(sent[1].m_nId, 30211);
}

TEST_F(BattleScreenTest, ShowingOrHidingTheScreenStopsTheIntro) {
  // The intro parts are shown and given actions again in each round, so showing and hiding each
  // have to stop them on their own.
  for (bool show : {true, false, true}) {
    gx::GxNode* banner = m_pScreen->FindWnd("pic_center_bg");
    gx::GxNode* head = m_pScreen->FindWnd("pic_fighthead_Right_3");
    for (gx::GxNode* node : {banner, m_pScreen->FindWnd("pic_total_bg"), head}) {
      node->setVisible(true);
      node->runAction(gx::GxDelayTime::create(5));
    }
    m_pScreen->runAction(gx::GxDelayTime::create(5));  // a pending intro step
    m_pScreen->setVisible(show);
    EXPECT_EQ(m_pScreen->isVisible(), show);
    for (gx::GxNode* node : {banner, m_pScreen->FindWnd("pic_total_bg"), head}) {
      EXPECT_FALSE(node->isVisible()) << show;
      EXPECT_EQ(node->numberOfRunningActions(), 0u) << show;
    }
    EXPECT_EQ(m_pScreen->numberOfRunningActions(), 0u) << show;
  }
}

TEST_F(BattleScreenTest, AFailedLayoutLeavesAScreenWithoutWindowsThatIgnoresEveryCall) {
  // Without its layout file the second screen's build fails and leaves it no windows; the
  // fixture's own screen was built before and is unaffected.
  std::filesystem::remove(m_Stage.Resources().file("Images/ui_datafiles/layouts/ui_fight.layout"));
  auto* screen = m_Stage.Add<CSmUIBattle>();
  EXPECT_FALSE(screen->BuildDlg());
  EXPECT_EQ(screen->GetFighterSlot(0, 0), nullptr);
  EXPECT_EQ(screen->GetNumberLabel(1, 0), nullptr);
  EXPECT_EQ(screen->GetHitMark(0, 0, 1), nullptr);
  screen->SetFightState(2);
  screen->ShowFighterSlots(true);
  screen->ResetFightShow();
  screen->ArrangeSlots(6);
  screen->PlaceSlotsOffscreen();
  screen->SlideInSlots(1);
  screen->PlayVersusIntro();
  // These steps give whatever the slide-in and the intro may have scheduled the chance to run with
  // no windows to act on.
  Step(0);
  Step(6.0f);
  screen->setVisible(true);
  screen->OnBattleNormal();
  // No call may have added a child on the way, such as a label or an effect.
  EXPECT_EQ(screen->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace battletest
