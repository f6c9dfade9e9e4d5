#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmEffectMove.h"

#include "game/scene/tests/EffectStage.h"
#include "gx/particles/GxParticleSystem.h"


namespace {

using EffectPictureTest = EffectStage;

}  // namespace

// Draws a composed effect (a red frame part and a white particle part) and a
// green moving effect half-way through its flight, and writes the picture to
// effect_stage.png in the test's temporary folder for a person to look at.
TEST_F(EffectPictureTest, FramePartParticlePartAndMovingEffect) {
  WriteSheet("Images/god_res/new_Effect/", "fire", 0, 3, "%s_%d.png", {{255, 0, 0, 255}, {200, 0, 0, 255}});
  WriteParticles("Images/god_res/new_Effect/spark.plist");
  WriteSheet("Images/god_res/Effect/", "arrow", 0, 2, "%s_%04d.png", {{0, 255, 0, 255}});
  SEffectPlistCtrl frame = Part(1, 0, -1);
  frame.m_nX = -34;
  frame.m_nY = 26;
  frame.m_fScale = 1.5f;
  SEffectPlistCtrl spark = Part(2);
  spark.m_nY = -10;
  LoadEffects({{1, "fire.plist"}, {2, "spark.plist"}}, {{10, {frame, spark}}});

  CAtEffectPlayer* player = CAtEffectPlayer::create();
  ASSERT_TRUE(player->Build(10));
  player->setPosition(gx::GxPoint(64, 64));
  m_pScene->addChild(player);
  ASSERT_TRUE(player->Play(1, false, 1));

  CSmEffectMove* arrow = CSmEffectMove::create();
  arrow->SetPos(gx::GxPoint(10, 20));
  arrow->SetTargetPos(gx::GxPoint(110, 20));
  arrow->SetMoveTime(1.0f);
  m_pScene->addChild(arrow);
  arrow->PlayEffect("arrow");

  Frames(1, 0);
  Frames(25, 0.02);  // half a second into the flight
  const std::vector<std::uint8_t> pixels = SavePicture("effect_stage.png");

  const std::vector<int> red = Pixel(pixels, 30, 90);
  EXPECT_GT(red[0], 150);
  EXPECT_EQ(red[1], 0);
  const std::vector<int> green = Pixel(pixels, 58, 20);
  EXPECT_EQ(green[0], 0);
  EXPECT_EQ(green[1], 255);
  EXPECT_EQ(Pixel(pixels, 100, 20), (std::vector<int>{0, 0, 0, 255}));  // not there yet
  int lit = 0;
  for (int y = 54; y < 80; ++y)
    for (int x = 44; x < 84; ++x) lit += Pixel(pixels, x, y)[2] > 100 ? 1 : 0;
  EXPECT_GT(lit, 16);
}
