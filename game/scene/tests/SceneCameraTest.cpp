#include "game/scene/tests/PersonStage.h"
#include "game/scene/tests/SceneStage.h"

namespace {

// The camera on the 960 × 640 stage, following an own player that the test
// moves by hand.
class SceneCameraTest : public SceneStage {
 protected:
  // A map of columns × rows tiles of 32 points whose walking rectangle
  // covers it all.
  void Enter(int rows, int columns = 64) {
    const std::string file = "field_" + std::to_string(columns) + "x" + std::to_string(rows) + ".tmx";
    WriteSceneTable(m_Bundle, {{1, file}});
    WriteTileMap(m_Bundle, file, columns, rows,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", std::to_string(columns * 32)},
                      {"height", std::to_string(rows * 32)}},
                     {{"NpcType", "PlayerRect"}}}}}});
    ASSERT_TRUE(m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0));
    m_pSelf = CTestFigure::create(PERSON_TYPE_PLAYER);
    m_pSelf->setTag(5);
    m_pScene->AttachSelfPlayer(m_pSelf, 1);
    m_pSelf->SetLimitMove(false);
  }
  // The player at screen point (x, y); one camera step of dt.
  gx::GxPoint Step(float x, float y, float dt) {
    m_pSelf->SetMapPos(gx::GxPoint(x / 128, y / 128), false);
    m_pScene->UpdateCamera(dt);
    return m_pScene->getPosition();
  }
  CTestFigure* m_pSelf = nullptr;
};

TEST_F(SceneCameraTest, HorizontalFollowsWithinTheMoveRectangle) {
  Enter(20);
  const struct {
    int state;
    float x, dt, expected;
  } cases[] = {
      {0, 256, 0.1f, 0},         // left edge: the rectangle's 38 less the margin
      {0, 1000, 0.1f, -520},     // jumps to centre the player
      {0, 2000, 0.1f, -1088},    // right edge: 2010 + 38 - 960
      {3, 1000, 0.5f, -938},     // in a fight state: 300 points a second
      {5, 1000, 0.5f, -788},
      {2, 1000, 1.0f, -520},     // and stops on the target
      {6, 256, 0.1f, 0},         // other states jump again
  };
  for (const auto& c : cases) {
    m_pScene->SetSceneState(c.state);
    EXPECT_FLOAT_EQ(Step(c.x, 256, c.dt).x, c.expected) << c.state << " " << c.x;
  }
  // The show tip stays in the middle of the screen.
  Step(1000, 256, 0.1f);
  EXPECT_FLOAT_EQ(m_pScene->GetBattleShowTip()->getPositionX(), 480 + 520);
  m_pScene->EndBattleShow();
  EXPECT_FLOAT_EQ(Step(256, 256, 0.1f).x, -520);  // the camera rests during a battle show
}

TEST_F(SceneCameraTest, TallMapsFollowThePlayerAtOnce) {
  Enter(50);  // 1600 points high
  EXPECT_FLOAT_EQ(Step(500, 256, 0.1f).y, 0);
  EXPECT_FLOAT_EQ(Step(500, 1000, 0.1f).y, -720);
  EXPECT_FLOAT_EQ(Step(500, 300, 0.1f).y, -20);
  EXPECT_FLOAT_EQ(Step(500, 20000, 0.1f).y, 640 - 1600);
}

TEST_F(SceneCameraTest, AMapOf768PointsScrollsInSteps) {
  Enter(24);  // 128 points more than the window
  EXPECT_FLOAT_EQ(Step(500, 300, 0.1f).y, -30);
  EXPECT_FLOAT_EQ(Step(500, 300, 0.1f).y, -60);
  EXPECT_FLOAT_EQ(Step(500, 300, 1.0f).y, -128);
  EXPECT_FLOAT_EQ(Step(500, 280, 0.1f).y, -98);
  EXPECT_FLOAT_EQ(Step(500, 100, 1.0f).y, 0);
}

// A map no larger than the window along an axis never scrolls along it,
// wherever the player stands and whatever the last map left: the view shows
// the map, not the blank space beyond it.
TEST_F(SceneCameraTest, AMapNoLargerThanTheWindowStaysInView) {
  const struct {
    int columns, rows;
    float x, y;
    gx::GxPoint expected;
  } cases[] = {
      {64, 20, 1000, 600, {-520, 0}},  // as high as the window
      {30, 20, 900, 600, {0, 0}},      // the window's size
      {20, 10, 600, 300, {0, 0}},      // smaller both ways
      {20, 50, 600, 1000, {0, -720}},  // narrower, but tall
  };
  for (const auto& c : cases) {
    Enter(c.rows, c.columns);
    m_pScene->setPosition(-300, -400);  // where a larger map had scrolled
    const gx::GxPoint at = Step(c.x, c.y, 0.1f);
    EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.columns << " x " << c.rows;
    EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.columns << " x " << c.rows;
  }
}

}  // namespace
