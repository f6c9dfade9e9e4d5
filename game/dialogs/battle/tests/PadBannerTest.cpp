// The direction pad's stick and walk, and the auto-fight banner.
#include <cmath>
#include <numbers>

#include "game/dialogs/battle/StickCircle.h"
#include "game/dialogs/battle/tests/HudFixture.h"
#include "gx/input/GxTouch.h"
#include "gx/menus/GxMenuItem.h"

namespace hudtest {
namespace {

// The centre of the knob picture.
std::pair<float, float> KnobCentre(BattleControlDlg_2* pad) {
  // The picture's position is its lower-left corner, so half of its size is added: a knob at rest
  // lies at (111, 100) and reads as (136, 125).
  const gx::GxPoint at = pad->GetKnob()->getPosition();
  return {at.x + 25, at.y + 25};
}

// Offsets run with y upwards, as in the stick's own points; touches set through setTouchInfo run
// downwards and need 640 - y instead.
gx::GxPoint FromCentre(float dx, float dy) {
  return gx::GxPoint(g_BattleControlCenter.x + dx, g_BattleControlCenter.y + dy);
}

TEST(StickCircle, KeepsPointsWithinTheRadiusAndMovesOthersOntoItInEveryDirection) {
  const gx::GxPoint centre(136, 125);
  const struct {
    float x, y, wantX, wantY;
  } cases[] = {
      {166, 125, 166, 125},  // within
      {236, 125, 176, 125},  // 100 right
      {36, 225, 107, 153},   // the upper-left diagonal, cut to whole numbers
      {136, 300, 136, 165},  // straight above
      {136, 0, 136, 85},     // straight below
      {136, 125, 136, 125},  // the centre
      {176, 125, 176, 125},  // on the circle
  };
  for (const auto& c : cases) {
    gx::GxPoint got;
    // A point outside keeps its direction and is scaled to length 40. For (36, 225) the offset
    // (-100, 100) is 141.4 long and shrinks to (-28.28, 28.28), giving (107.72, 153.28) before the
    // cut to (107, 153). The centre has no direction, yet it must succeed and return itself.
    ASSERT_TRUE(ClampToCircle(centre, 40, gx::GxPoint(c.x, c.y), got)) << c.x << "," << c.y;
    EXPECT_EQ(got.x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(got.y, c.wantY) << c.x << "," << c.y;
  }
}

// The circle of radius 5 about (1, 2) and lines A·x + B·y + C = 0.
TEST(StickCircle, ALineMeetsACircleInTwoPointsOneOrNone) {
  const struct {
    const char* what;
    double A, B, C;
    bool met;
    int count;
    SLinePoint p1, p2;
    double discriminant;
  } cases[] = {
      // y = x + 1 through the centre: x² - 2x - 11.5 = 0 over 2, from 2x² - 4x - 23.
      {"sloped", -1, 1, -1, true, 2, {1 + 5 / std::sqrt(2.0), 2 + 5 / std::sqrt(2.0)},
       {1 - 5 / std::sqrt(2.0), 2 - 5 / std::sqrt(2.0)}, 200},
      {"horizontal", 0, 1, -5, true, 2, {5, 5}, {-3, 5}, 64},
      {"vertical", 1, 0, -4, true, 2, {4, 6}, {4, -2}, 64},
      {"touching", 0, 1, -7, true, 1, {1, 7}, {1, 7}, 0},
      {"touching, sloped", -3, 4, -30, true, 1, {-2, 6}, {-2, 6}, 0},
      {"missing", 0, 1, -8, false, 0, {}, {}, -44},
      {"no line: A and B are 0", 0, 0, 3, false, 0, {}, {}, -1},
      {"no line: A and C are 0", 0, 2, 0, false, 0, {}, {}, 84},
      {"no line: B and C are 0", 2, 0, 0, false, 0, {}, {}, 96},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The discriminant belongs to the quadratic left after the line is put into the circle's
    // equation, not to a scaled form. For y = 5 that is x² - 2x - 15 = 0, hence 4 + 60 = 64; y = 8
    // gives x² - 2x + 12 = 0, hence 4 - 48 = -44.
    EXPECT_NEAR(LineCircleDiscriminant(1, 2, 5, c.A, c.B, c.C), c.discriminant, 1e-9);
    SLineCircleHits hits;
    EXPECT_EQ(IntersectLineCircle(1, 2, 5, c.A, c.B, c.C, hits), c.met);
    ASSERT_EQ(hits.m_nCount, c.count);
    // Without a hit there is no point to compare, and the index count - 1 below would be -1.
    if (c.count == 0) continue;
    EXPECT_NEAR(hits.m_Points[0].x, c.p1.x, 1e-9);
    EXPECT_NEAR(hits.m_Points[0].y, c.p1.y, 1e-9);
    // With one hit this reads the same entry as above, which is why the touching rows give the
    // same point twice. With two hits the order matters: the larger x comes first, or the larger y
    // on the vertical line.
    EXPECT_NEAR(hits.m_Points[c.count - 1].x, c.p2.x, 1e-9);
    EXPECT_NEAR(hits.m_Points[c.count - 1].y, c.p2.y, 1e-9);
  }
}

TEST_F(HudTest, TheKnobFollowsTheFingerWithinTheCircleAndTheAngleFollowsItsDirection) {
  const float pi = std::numbers::pi_v<float>;
  const struct {
    float dx, dy;
    std::pair<float, float> knob;
    float angle;
  } cases[] = {
      {30, 0, {166, 125}, 0},
      {100, 0, {176, 125}, 0},
      {-100, 100, {107, 153}, 3 * pi / 4},
      {0, 100, {136, 165}, pi / 2},
      {0, -100, {136, 85}, 3 * pi / 2},
      {0.005f, -0.005f, {136, 125}, 3 * pi / 2},  // the dead zone keeps the angle
  };
  // The rows share one pad, so their order counts. The last row expects the 3π/2 left by the row
  // before it; its own direction would be 7π/4. Angles run from 0 upwards, so straight down is
  // 3π/2 and not -π/2.
  for (const auto& c : cases) {
    m_pPad->UpdateStick(FromCentre(c.dx, c.dy));
    EXPECT_EQ(KnobCentre(m_pPad), c.knob) << c.dx << "," << c.dy;
    EXPECT_NEAR(m_pPad->GetAngle(), c.angle, 1e-5) << c.dx << "," << c.dy;
  }
}

TEST_F(HudTest, AFingerLeftOfThePadSpringsTheKnobBackAtOnce) {
  m_pPad->UpdateStick(FromCentre(30, 10));
  // The negative x lies left of the pad. No touch end is sent, so this call alone has to start the
  // spring-back.
  m_pPad->UpdateStick(gx::GxPoint(-5, 120));
  Frames(16);
  const auto [x, y] = KnobCentre(m_pPad);
  // Both bounds are needed: after 16 frames the knob has covered most of its 30 points but must
  // still be on its way, not put at the centre in one jump.
  EXPECT_LT(x, 140);
  EXPECT_GT(x, 136);
  // The angle stays that of the last point on the pad, (30, 10); neither the point outside nor the
  // returning knob changes it.
  EXPECT_NEAR(m_pPad->GetAngle(), std::atan2(10.0f, 30.0f), 1e-5);
}

TEST_F(HudTest, TheFingerWalksThePlayerEveryFrameUntilLiftedAndTheKnobSpringsBack) {
  m_pPad->setVisible(true);
  gx::GxTouch touch;
  touch.setTouchInfo(0, 166, 640 - 125);  // 30 right of the centre (the view's y runs down)
  m_pPad->OnStickTouchBegin(&touch);
  EXPECT_TRUE(m_pPad->IsTouching());
  EXPECT_EQ(KnobCentre(m_pPad), (std::pair<float, float>{166, 125}));
  for (int frame = 0; frame < 5; ++frame) {
    Step(1.0f / 60);
    // The walk is driven by hand here, one call a frame. The finger does not move in between, so
    // the five moves come from the held touch and not from new touch events.
    m_pPad->UpdateMove();
  }
  EXPECT_EQ(m_UnitHooks.m_nMoves, 5);
  m_pPad->OnStickTouchEnd(&touch);
  Frames(1);  // the spring-back takes its start
  m_pPad->UpdateMove();
  // The count stands still although UpdateMove was called again, so lifting the finger ends the
  // walk even while the knob is still returning.
  EXPECT_EQ(m_UnitHooks.m_nMoves, 5);
  Frames(30);  // half a second
  // The move alone only comes close to the centre, hence the tolerance. The exact place is checked
  // after the snap, which falls between 0.505 and 0.515 s after the spring-back took its start.
  EXPECT_NEAR(KnobCentre(m_pPad).first, 136, 0.05);
  Step(0.005f);
  EXPECT_EQ(m_pPad->numberOfRunningActions(), 1u);  // the snap is still to come
  Step(0.01f);
  EXPECT_EQ(m_pPad->numberOfRunningActions(), 0u);
  EXPECT_EQ(KnobCentre(m_pPad), (std::pair<float, float>{136, 125}));
}

TEST_F(HudTest, AFingerBackDuringTheSpringBackKeepsTheKnobWhereItIs) {
  gx::GxTouch touch;
  m_pPad->UpdateStick(FromCentre(30, 0));
  m_pPad->OnStickTouchEnd(&touch);
  // At 0.2 s the half-second return is under way when the finger comes back.
  Frames(12);
  touch.setTouchInfo(0, 136, 640 - 155);  // 30 above the centre (the view's y runs down)
  m_pPad->OnStickTouchBegin(&touch);
  // These frames outlast what was left of the return, so a move or snap that was not cancelled
  // would have pulled the knob off the finger.
  Frames(40);
  EXPECT_EQ(KnobCentre(m_pPad), (std::pair<float, float>{136, 155}));
}

// The menu calls the stick's click after the end of its touch, with the
// lifted finger's place: the knob still springs back to the centre.
TEST_F(HudTest, TheClickAfterALiftedFingerLeavesTheSpringBackRunning) {
  gx::GxTouch touch;
  touch.setTouchInfo(0, 106, 640 - 125);  // 30 left of the centre
  m_pPad->OnStickTouchBegin(&touch);
  m_pPad->OnStickTouchEnd(&touch);
  // This goes straight to UpdateStick, without a touch begin. It must neither cancel the return,
  // as a new touch does, nor mark the pad as touched again.
  m_pPad->UpdateStick(FromCentre(-30, 0));  // the click
  Frames(40);
  EXPECT_EQ(KnobCentre(m_pPad), (std::pair<float, float>{136, 125}));
  EXPECT_FALSE(m_pPad->IsTouching());
}

TEST_F(HudTest, TheKnobTakesNoTouchesAndTheChildStickIsHidden) {
  EXPECT_FALSE(m_pPad->GetKnob()->isEnabled());
  EXPECT_FALSE(m_pPad->GetMenuItem("bt_control_direction_child")->isVisible());
  EXPECT_EQ(KnobCentre(m_pPad), (std::pair<float, float>{136, 125}));
  for (const char* name : {"bt_control_direction", "bt_control_direction_child", "bt_show_control_pos"}) {
    EXPECT_FALSE(m_pPad->GetMenuItem(name)->isPlayerSound()) << name;
  }
}

TEST_F(HudTest, TheBannerShowsThePictureOfItsKind) {
  const struct {
    bool show;
    unsigned char kind;
    bool gua, xun;
  } cases[] = {{true, 0, true, false}, {true, 1, false, true}, {false, 0, false, true}, {false, 1, true, false}};
  // The "pic_gua" picture shows exactly when the show flag equals "kind is 0", so hiding with a
  // kind leaves the other kind's picture switched on. The hidden rows can check this because
  // isVisible gives the window's own flag, whatever its parent's.
  for (const auto& c : cases) {
    m_pBanner->SetAutoFightMark(c.show, c.kind);
    EXPECT_EQ(m_pBanner->isVisible(), c.show);
    EXPECT_EQ(m_pBanner->FindWnd("pic_gua")->isVisible(), c.gua) << c.show << int(c.kind);
    EXPECT_EQ(m_pBanner->FindWnd("pic_xun")->isVisible(), c.xun) << c.show << int(c.kind);
  }
}

TEST_F(HudTest, TheMarksHopInAWaveOnlyWhileTheBannerShows) {
  gx::GxNode* marks[] = {m_pBanner->FindWnd("pic_fuhao"), m_pBanner->FindWnd("pic_fuhao1"),
                         m_pBanner->FindWnd("pic_fuhao2")};
  // Read before the first hop, as the height to which the mark must return exactly.
  const float restY = marks[2]->getPositionY();
  Step(1.0f, 2);
  for (gx::GxNode* mark : marks) EXPECT_EQ(mark->numberOfRunningActions(), 0u);
  m_pBanner->SetAutoFightMark(true, 0);
  // Showing the banner does not have to start the hops itself; they are looked for after the next
  // step.
  Step(1.0f);
  for (gx::GxNode* mark : marks) EXPECT_EQ(mark->numberOfRunningActions(), 1u);
  Frames(30);  // the last mark is in the air
  EXPECT_GT(marks[2]->getPositionY(), restY);
  // 42 frames after that step, 0.7 s, the last mark has landed.
  Frames(12);
  EXPECT_EQ(marks[2]->getPositionY(), restY);
  m_pBanner->SetAutoFightMark(false, 0);
  Step(1.0f, 2);
  for (gx::GxNode* mark : marks) EXPECT_EQ(mark->numberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace hudtest
