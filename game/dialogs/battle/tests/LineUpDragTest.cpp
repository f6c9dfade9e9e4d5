// The line-up before a fight: the place list the line-up state starts
// from, the five-element advice, and the drags of own fighters through the
// platform's touch entry, with the start request carrying the new order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/battle/tests/BattleScreenFixture.h"
#include "game/dialogs/battle/tests/FiveElements.h"
#include "game/dialogs/tests/support/SendRecorder.h"
#include "game/protocol/tests/WireBytes.h"
#include "gx/sprites/GxRenderTexture.h"
#include "gx/testing/GxTouchDriver.h"

namespace battletest {
namespace {

using namespace wire;

SActBuddyInfo Fighter(uint8_t element, const std::string& head = "") {
  SActBuddyInfo fighter;
  fighter.m_strTexts[0] = head;
  fighter.m_Byte1 = element;
  return fighter;
}

class LineUpTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    dialogkit::WriteFrameEffect(m_Stage.Resources(), "JM_WuXing_001", 2);
  }
  // The line-up record's fighters by element; the line-up state entered
  // with the own fighters in order.
  void Prepare(const std::vector<uint8_t>& own, const std::vector<uint8_t>& enemies) {
    m_pScreen->m_LineUpPositions.clear();
    SGodBattleNew_Prepare& prepare = m_pScreen->m_sBattlePrepareData;
    prepare.m_Side0.clear();
    prepare.m_Side1.clear();
    for (size_t i = 0; i < own.size(); ++i) prepare.m_Side0.push_back(Fighter(own[i], "own_" + std::to_string(i)));
    for (uint8_t element : enemies) prepare.m_Side1.push_back(Fighter(element));
    m_pScreen->SetFightState(CSmUIBattle::kLineUp);
  }
  bool HasEffect(uint8_t side, int index) {
    gx::GxNode* label = m_pScreen->GetFighterSlot(side, index)->FindWnd(CSmUIBattleSub::kEffectLabel);
    return label->getChildByTag(CSmUIBattleSub::kRestraintEffectTag) != nullptr;
  }
  gx::GxNode* Hand() { return m_pScreen->FindWnd("pic_hand"); }
};

TEST_F(LineUpTest, EnteringTheLineUpKeepsAFittingPlaceListAndOtherwiseTakesTheOwnFightersInOrder) {
  const struct {
    std::vector<uint32_t> before;
    size_t own;
    std::vector<uint32_t> after;
  } cases[] = {
      {{}, 3, {0, 1, 2}}, {{5, 0}, 2, {0, 1}}, {{1, 0}, 2, {1, 0}}, {{0}, 3, {0}}, {{2, 0, 1}, 0, {}},
  };
  for (const auto& c : cases) {
    m_pScreen->m_LineUpPositions = c.before;
    m_pScreen->m_sBattlePrepareData.m_Side0.assign(c.own, SActBuddyInfo());
    m_pScreen->SetFightState(CSmUIBattle::kLineUp);
    EXPECT_EQ(m_pScreen->m_LineUpPositions, c.after) << c.own;
  }
}

// Own metal and water facing enemy fire and wood: fire restrains metal; the
// swap of places 0 and 1 scores 4 against 1.
TEST_F(LineUpTest, TheAdviceShowsTheRestraintsAndBelowLevel36PointsAtTheBestSwap) {
  Prepare({kMetal, kWater}, {kFire, kWood});
  m_pScreen->AnalyseLineup();
  EXPECT_TRUE(HasEffect(1, 0));
  EXPECT_FALSE(HasEffect(0, 0));
  EXPECT_FALSE(HasEffect(0, 1));
  EXPECT_FALSE(HasEffect(1, 1));
  ASSERT_TRUE(Hand()->isVisible());
  EXPECT_EQ(XY(Hand()->getPosition()), XY(80 + 60, 84 - 10));
  Step(0);
  Step(0.6f);
  EXPECT_NEAR(Hand()->getPositionX(), 240 + 60, 0.5f);
  EXPECT_NEAR(Hand()->getPositionY(), 84 - 10, 0.5f);
  Step(0.3f);
  Step(0.6f);  // and back
  EXPECT_NEAR(Hand()->getPositionX(), 80 + 60, 0.5f);
}

TEST_F(LineUpTest, TheHandPointsAtTheFirstOfTheBestSwapsOnlyForAGainAndBelowLevel36) {
  const struct {
    std::vector<uint8_t> own, enemies;
    int level;
    int handFrom;  // -1: no hand
    std::vector<std::pair<uint8_t, int>> effects;
  } cases[] = {
      {{kMetal, kWater}, {kFire, kWood}, 35, 0, {{1, 0}}},
      {{kMetal, kWater}, {kFire, kWood}, 36, -1, {{1, 0}}},
      {{kMetal, kWater}, {kFire, kWood}, 60, -1, {{1, 0}}},
      // Metal moved away from fire, wood away from earth: 2 against 2.
      {{kMetal, kWood}, {kFire, kEarth}, 20, -1, {{1, 0}, {0, 1}}},
      // Places 0/2 and 1/2 would both gain 1 (score 2); the first found wins.
      {{kMetal, kMetal, kWood}, {kFire, kFire, kNone}, 20, 0, {{1, 0}, {1, 1}}},
      // Place 1 facing nobody still takes part in a swap.
      {{kNone, kWater}, {kFire}, 20, 0, {}},
      {{kNone, kNone}, {kFire, kWood}, 20, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " own " << c.own.size());
    m_Scene.m_Player.m_CharInfo.m_Level = static_cast<uint16_t>(c.level);
    Prepare(c.own, c.enemies);
    m_pScreen->AnalyseLineup();
    EXPECT_EQ(Hand()->isVisible(), c.handFrom >= 0);
    if (c.handFrom >= 0) EXPECT_EQ(Hand()->getPositionX(), c.handFrom * 160 + 80 + 60);
    int effects = 0;
    for (uint8_t side : {0, 1}) {
      for (int i = 0; i < 6; ++i) effects += HasEffect(side, i) ? 1 : 0;
    }
    EXPECT_EQ(effects, static_cast<int>(c.effects.size()));
    for (const auto& [side, index] : c.effects) EXPECT_TRUE(HasEffect(side, index)) << int(side) << index;
  }
}

TEST_F(LineUpTest, AShortPlaceListLeavesTheMissingPlacesOutOfTheAdvice) {
  Prepare({kMetal, kWater}, {kFire, kWood});
  m_pScreen->m_LineUpPositions = {0};
  m_pScreen->AnalyseLineup();
  EXPECT_TRUE(HasEffect(1, 0));
  EXPECT_FALSE(Hand()->isVisible());
  EXPECT_EQ(m_pScreen->GetOwnFighterAt(1), nullptr);
  EXPECT_EQ(m_pScreen->GetOwnFighterAt(-1), nullptr);
  EXPECT_EQ(m_pScreen->GetEnemyFighterAt(2), nullptr);
}

TEST_F(LineUpTest, WithoutAPlayerRecordTheAdviceShowsNoHand) {
  SetSceneHooks(nullptr);
  Prepare({kMetal, kWater}, {kFire, kWood});
  m_pScreen->AnalyseLineup();
  EXPECT_TRUE(HasEffect(1, 0));
  EXPECT_FALSE(Hand()->isVisible());
}

// Touches in GL coordinates of the 960 × 640 stage. The test slot's frame
// lies 472 points up in the slot (its layout is screen-sized): the rows are
// moved down so that the frames stand on the screen, the lower ones with
// their middles at y 156, upper slot 1 at y 456.
constexpr float kFrameRise = 472;
constexpr float kLowerY = 156;
constexpr float kUpperY = 456;
float SlotX(int place) { return static_cast<float>(place * 160 + 80 + 60); }

class LineUpDragTest : public LineUpTest {
 protected:
  void SetUp() override {
    LineUpTest::SetUp();
    m_pScreen->SetCanDrag(true);
    m_pScreen->setVisible(true);
    Prepare({kMetal, kWater, kEarth}, {kFire, kWood, kWater});
    m_pScreen->ShowFighterSlots(true);
    for (int i = 0; i < 6; ++i) {
      m_pScreen->GetFighterSlot(0, i)->setPositionY(kLowerY - 84 - kFrameRise);
      m_pScreen->GetFighterSlot(1, i)->setPositionY(kUpperY - 84 - kFrameRise);
    }
    m_Stage.Stage().frame();
  }
  gx::GxNode* Frame(int place) { return m_pScreen->GetFighterSlot(0, place)->GetFightObj(); }
  bool PictureShown() { return m_pScreen->GetDragPicture() && m_pScreen->GetDragPicture()->isVisible(); }
  void Drag(int from, float toX, float toY) {
    gx::test::TouchDriver touch;
    touch.begin(1, SlotX(from), kLowerY);
    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(Frame(from)->isVisible());
    touch.move(1, (SlotX(from) + toX) / 2, (kLowerY + toY) / 2);
    touch.end(1, toX, toY);
  }

  gx::test::TouchDriver m_Touch;
};

TEST_F(LineUpDragTest, ADropOnItselfAnUpperSlotOrEmptySpaceSwapsNothingAndShowsTheSlotAgain) {
  const struct {
    const char* what;
    float x, y;
  } drops[] = {{"itself", SlotX(0) + 10, kLowerY}, {"an upper slot", SlotX(1), kUpperY}, {"empty space", 480, 330}};
  for (const auto& drop : drops) {
    SCOPED_TRACE(drop.what);
    Drag(0, drop.x, drop.y);
    EXPECT_EQ(m_pScreen->m_LineUpPositions, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_FALSE(PictureShown());
    EXPECT_TRUE(Frame(0)->isVisible());
    // The advice again: fire restrains metal in place 0.
    EXPECT_TRUE(HasEffect(1, 0));
  }
}

TEST_F(LineUpDragTest, ASwapRefreshesBothSlotsAndTheStartRequestCarriesTheNewOrder) {
  dialogkit::CSendRecorder recorder(m_Game.GetNet(), dialogkit::CSendRecorder::ESide::kGame);
  ASSERT_TRUE(recorder.IsConnected());
  Drag(0, SlotX(2), kLowerY);
  EXPECT_EQ(m_pScreen->m_LineUpPositions, (std::vector<uint32_t>{2, 1, 0}));
  EXPECT_FALSE(PictureShown());
  EXPECT_TRUE(Frame(0)->isVisible());
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 0)->GetCurBuddyName(), "own_2");
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 0)->GetWuXing(), kEarth);
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 2)->GetCurBuddyName(), "own_0");
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 2)->GetWuXing(), kMetal);
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 1)->GetCurBuddyName(), "");
  // Earth against fire, metal against water: no restraint is left.
  EXPECT_FALSE(HasEffect(1, 0));
  Press("bt_begin_fight");
  const std::vector<dialogkit::SSentMsg> sent = recorder.WaitSent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].m_nId, 30216);
  EXPECT_EQ(sent[0].m_Payload, Cat({U8(3), U32(2), U32(1), U32(0)}));
}

// Place 4 holds no fighter of the place list: nothing is swapped, but the
// place that has one shows it anew.
TEST_F(LineUpDragTest, ADropOnAPlaceBeyondTheListSwapsNothingAndShowsTheDraggedPlacesFighterAnew) {
  Drag(0, SlotX(4), kLowerY);
  EXPECT_EQ(m_pScreen->m_LineUpPositions, (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 0)->GetCurBuddyName(), "own_0");
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 0)->GetWuXing(), kMetal);
  EXPECT_EQ(m_pScreen->GetFighterSlot(0, 4)->GetCurBuddyName(), "");
  EXPECT_FALSE(PictureShown());
  EXPECT_TRUE(Frame(0)->isVisible());
}

TEST_F(LineUpDragTest, WhileFightingADragNeitherStartsNorDropsButAShownPictureFollowsTheTouch) {
  m_pScreen->SetFightState(CSmUIBattle::kFighting);
  m_pScreen->ShowFighterSlots(true);
  Frame(0)->setVisible(true);
  m_Touch.begin(1, SlotX(0), kLowerY);
  EXPECT_FALSE(PictureShown());
  EXPECT_TRUE(Frame(0)->isVisible());
  m_Touch.end(1, SlotX(1), kLowerY);
  EXPECT_EQ(m_pScreen->m_LineUpPositions, (std::vector<uint32_t>{0, 1, 2}));

  // A picture taken in the line-up still follows once the fight began; the
  // drop does nothing.
  m_pScreen->SetFightState(CSmUIBattle::kLineUp);
  m_Touch.begin(2, SlotX(0), kLowerY);
  ASSERT_TRUE(PictureShown());
  m_pScreen->SetFightState(CSmUIBattle::kFighting);
  const gx::GxPoint before = m_pScreen->GetDragPicture()->getPosition();
  m_Touch.move(2, SlotX(0) + 100, kLowerY + 50);
  EXPECT_EQ(XY(m_pScreen->GetDragPicture()->getPosition()), XY(before.x + 100, before.y + 50));
  m_Touch.end(2, SlotX(1), kLowerY);
  EXPECT_TRUE(PictureShown());
  EXPECT_EQ(m_pScreen->m_LineUpPositions, (std::vector<uint32_t>{0, 1, 2}));
}

TEST_F(LineUpDragTest, ASecondDragWaitsForTheFirst) {
  m_Touch.begin(1, SlotX(0), kLowerY);
  m_Touch.begin(2, SlotX(1), kLowerY);
  EXPECT_FALSE(Frame(0)->isVisible());
  EXPECT_TRUE(Frame(1)->isVisible());
  m_Touch.end(1, SlotX(2), kLowerY);
  EXPECT_EQ(m_pScreen->m_LineUpPositions, (std::vector<uint32_t>{2, 1, 0}));
  EXPECT_FALSE(PictureShown());
  m_Touch.end(2, SlotX(1), kLowerY);
  EXPECT_EQ(m_pScreen->m_LineUpPositions, (std::vector<uint32_t>{2, 1, 0}));
}

// The picture shows the slot where it stood, so that the point the finger
// took stays under the finger: the screen looks the same before and after
// the drag starts, and the same again shifted with the finger.
TEST_F(LineUpDragTest, ThePictureKeepsTheGrabbedPointUnderTheFinger) {
  // The frame alone on black, the card head in it; the marks faded out.
  dialogkit::WriteSheet(m_Stage.Resources(), "Images/god_res/Person/CardHead/", "own_1", 3, 24, "%s_%d.png");
  CSmUIBattleSub* slot = m_pScreen->GetFighterSlot(0, 1);
  slot->SetBuddyHead("own_1");
  slot->FindWnd(CSmUIBattleSub::kEffectLabel)->setVisible(false);
  m_pScreen->FindWnd("pic_background")->setVisible(false);
  for (int i = 0; i < 6; ++i) m_pScreen->GetFighterSlot(0, i)->GetBigBack()->setVisible(false);
  Step(0.2f);
  // Taken 30 points right of the frame's left edge, 86 above its bottom:
  // the frame's points around it.
  const float grabX = SlotX(1) - 30;
  const float grabY = kLowerY + 2;
  const auto pixels = [this](float x, float y) {
    const std::vector<std::uint8_t> frame = m_Stage.Stage().pixels();
    std::vector<std::vector<int>> found;
    for (float dx = -28; dx <= 88; dx += 8) {
      for (float dy = -84; dy <= 80; dy += 8) {
        const size_t at = (static_cast<size_t>(639 - (y + dy)) * 960 + static_cast<size_t>(x + dx)) * 4;  // rows top first
        found.emplace_back(frame.begin() + at, frame.begin() + at + 3);
      }
    }
    return found;
  };
  m_Stage.Stage().frame();
  const std::vector<std::vector<int>> before = pixels(grabX, grabY);
  Frame(1)->setVisible(false);
  m_Stage.Stage().frame();
  ASSERT_NE(pixels(grabX, grabY), before) << "the slot must stand out from what lies behind it";
  Frame(1)->setVisible(true);

  m_Touch.begin(1, grabX, grabY);
  ASSERT_TRUE(PictureShown());
  ASSERT_FALSE(Frame(1)->isVisible());
  m_Stage.Stage().frame();
  EXPECT_EQ(pixels(grabX, grabY), before);
  m_Touch.move(1, grabX + 200, grabY + 150);
  m_Stage.Stage().frame();
  EXPECT_EQ(pixels(grabX + 200, grabY + 150), before);
}

}  // namespace
}  // namespace battletest
