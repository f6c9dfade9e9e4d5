/*
 * Checks the looping, one-shot, moving and particle effect layers, and the frame loader
 * LoadFrameEffect, against sheets and a particle file written into each test's own bundle. A test
 * adds a layer to the running scene, sets its place, delay or target, and starts it by name. Time
 * then passes in one of two ways: Frames runs the engine with its schedules and actions, while a
 * direct UpdateEffect or UpdateMove advances a single layer by an exact step. Frame layers of the
 * same name share one animation, so a speed set through one shows in the others.
 */
#include "game/scene/animation/CSmEffectForever.h"
#include "game/scene/animation/CSmEffectMove.h"
#include "game/scene/animation/CSmEffectNormal.h"
#include "game/scene/animation/CSmEffectParticleForever.h"
#include "game/scene/animation/FrameEffect.h"

#include "game/scene/tests/EffectStage.h"
#include "game/ui/CSmRepeatForever.h"
#include "game/ui/LoadedPlistMap.h"
#include "gx/base/GxArray.h"
#include "gx/particles/GxParticleSystem.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrameCache.h"

namespace {

// Also the start of the keys in g_LoadedPlistMap, which are this folder, the effect name and
// ".plist".
const std::string kEffectFolder = "Images/god_res/Effect/";

class EffectLayersTest : public EffectStage {
 protected:
  void SetUp() override {
    EffectStage::SetUp();
    WriteSheet(kEffectFolder, "burst", 0, 10, "%s_%04d.png");
    WriteSheet(kEffectFolder, "pair", 0, 2, "%s_%04d.png");
    // Frames 0001 to 0003: without a frame 0000 the loader has to fall back to 0001.
    WriteSheet(kEffectFolder, "late", 1, 3, "%s_%04d.png");
    WriteParticles("Images/god_res/Particles/rain.plist");
  }
  // The scene keeps the layer alive, so a test that reads a layer after it has left the scene must
  // retain it first and release it at the end.
  template <class T>
  T* Added(T* layer) {
    m_pScene->addChild(layer);
    return layer;
  }
  // Finds the looping action under tag -1 or, failing that, under tag 0, where the one-shot layer
  // keeps its own. The sprite must not be null, and the inner action is cast unchecked, so it has
  // to be a GxAnimate. Null means that neither tag holds a repeating action.
  static gx::GxAnimate* AnimateOf(gx::GxSprite* sprite) {
    auto* repeat = dynamic_cast<gx::GxRepeatForever*>(sprite->getActionByTag(-1));
    if (!repeat) repeat = dynamic_cast<gx::GxRepeatForever*>(sprite->getActionByTag(0));
    return repeat ? static_cast<gx::GxAnimate*>(repeat->getInnerAction()) : nullptr;
  }
  static gx::GxAnimation* AnimationOf(gx::GxSprite* sprite) {
    gx::GxAnimate* animate = AnimateOf(sprite);
    return animate ? animate->getAnimation() : nullptr;
  }
};

}  // namespace

TEST_F(EffectLayersTest, ASheetWithoutFrameZeroPlaysFromFrameOne) {
  SFrameEffect effect;
  ASSERT_TRUE(LoadFrameEffect("late", effect));
  EXPECT_EQ(effect.m_pFirstFrame, gx::GxSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("late_0001.png"));
  EXPECT_EQ(effect.m_pAnimation->getFrames()->count(), 3u);
  EXPECT_FLOAT_EQ(effect.m_pAnimation->getDelayPerUnit(), 0.0625f);
  EXPECT_EQ(g_LoadedPlistMap.count(kEffectFolder + "late.plist"), 1u);

  CSmEffectForever* layer = Added(CSmEffectForever::create());
  layer->SetPos(gx::GxPoint(40, 50));
  layer->PlayEffect("late");
  ASSERT_NE(layer->GetCurSprite(), nullptr);
  EXPECT_TRUE(layer->GetCurSprite()->isFrameDisplayed(effect.m_pFirstFrame));
  EXPECT_EQ(layer->getContentSize().width, 16);
  EXPECT_EQ(layer->getPosition().x, 40);
  // The same pointer, not just equal frames: the layer plays the animation the loader handed out.
  EXPECT_EQ(AnimationOf(layer->GetCurSprite()), effect.m_pAnimation);
}

TEST_F(EffectLayersTest, MissingFramesAndHostileNamesShowNothing) {
  WriteSheet(kEffectFolder, "none", 2, 2, "%s_%04d.png");
  testing::internal::CaptureStdout();
  // "none" has a sheet, but its frames start at 0002; "absent" has no file. "../Effect/burst"
  // would lead back to the existing burst sheet, so only the check of the name itself can turn it
  // down.
  for (const char* name : {"none", "absent", "../Effect/burst", "sub/burst", ""}) {
    SCOPED_TRACE(name);
    CSmEffectForever* forever = Added(CSmEffectForever::create());
    forever->PlayEffect(name);
    EXPECT_EQ(forever->GetCurSprite(), nullptr);
    CSmEffectNormal* normal = Added(CSmEffectNormal::create());
    normal->PlayEffect(name, 1);
    EXPECT_EQ(normal->GetSprite(), nullptr);
    CSmEffectParticleForever* particles = Added(CSmEffectParticleForever::create());
    particles->PlayEffect(name);
    EXPECT_EQ(particles->GetParticleSystem(), nullptr);
  }
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_NE(log.find("none.plist: has neither frame none_0000.png nor none_0001.png"), std::string::npos) << log;
  EXPECT_NE(log.find("\"../Effect/burst\" is not a plain file name"), std::string::npos) << log;
  EXPECT_NE(log.find("absent.plist: particle file cannot be read"), std::string::npos) << log;
  EXPECT_EQ(g_LoadedPlistMap.count(kEffectFolder + "../Effect/burst.plist"), 0u);
}

TEST_F(EffectLayersTest, NormalEffectPlaysItsCyclesThenLeavesItsParent) {
  for (int count : {1, 3}) {
    SCOPED_TRACE(count);
    CSmEffectNormal* layer = Added(CSmEffectNormal::create());
    // Leaving the parent drops the scene's reference, and the layer is still read after that.
    layer->retain();
    // A count of 1 is left unset, which also tests that one cycle is the default.
    if (count != 1) layer->SetPlayTime(count);
    // A factor of -1 leaves the default delay: 2 frames of 0.0625 s make the 0.125 s.
    layer->PlayEffect("pair", -1);  // 0.125 s a cycle
    ASSERT_NE(layer->GetSprite(), nullptr);
    EXPECT_NE(dynamic_cast<CSmRepeatForever*>(layer->GetSprite()->getActionByTag(0)), nullptr);
    Frames(1, 0);
    // One cycle: 10 steps reach 0.10 s of 0.125 s. Three cycles: 34 steps reach 0.34 s of 0.375 s.
    Frames(count * 12 - 2, 0.01);  // short of the last cycle's end
    EXPECT_EQ(layer->getParent(), m_pScene);
    // Brings the total to 17 steps for one cycle and 47 for three, past the end even with the time
    // lost at restarts.
    Frames(count * 3 + 4, 0.01);  // each restart starts its cycle on the next frame
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(layer->GetSprite(), nullptr);
    layer->release();
  }
}

TEST_F(EffectLayersTest, ADelayedEffectWaitsWithoutASprite) {
  CSmEffectNormal* layer = Added(CSmEffectNormal::create());
  layer->SetEffectName("pair");
  layer->SetPos(gx::GxPoint(7, 8));
  layer->SetDelay(0.2f);
  // Called directly so that no engine frame adds time: 0.15 s is short of the delay, and the next
  // 0.05 s completes the 0.2 s and creates the sprite in that same update.
  layer->UpdateEffect(0.15f);
  EXPECT_EQ(layer->GetSprite(), nullptr);
  layer->UpdateEffect(0.05f);
  ASSERT_NE(layer->GetSprite(), nullptr);
  EXPECT_EQ(layer->getPosition().x, 7);
}

// A factor sets the delay of the shared animation of the name: a later
// looping layer of the name runs at it too, until a layer without a factor
// sets the default again.
TEST_F(EffectLayersTest, ASpeedFactorStaysWithTheSharedAnimation) {
  CSmEffectNormal* slow = Added(CSmEffectNormal::create());
  slow->PlayEffect("burst", 2);
  gx::GxAnimation* shared = AnimationOf(slow->GetSprite());
  ASSERT_NE(shared, nullptr);
  // The factor multiplies the delay, so a larger one plays slower: 2 × 0.0625 s = 0.125 s.
  EXPECT_FLOAT_EQ(shared->getDelayPerUnit(), 0.125f);
  EXPECT_EQ(shared->getFrames()->count(), 10u);

  CSmEffectForever* forever = Added(CSmEffectForever::create());
  forever->PlayEffect("burst");
  EXPECT_EQ(AnimationOf(forever->GetCurSprite()), shared);
  EXPECT_FLOAT_EQ(AnimateOf(forever->GetCurSprite())->getDuration(), 10 * 0.125f);

  CSmEffectNormal* plain = Added(CSmEffectNormal::create());
  // A factor of 0 counts as none and puts the shared delay back to 0.0625 s.
  plain->PlayEffect("burst", 0);
  EXPECT_EQ(AnimationOf(plain->GetSprite()), shared);
  EXPECT_FLOAT_EQ(shared->getDelayPerUnit(), 0.0625f);
}

TEST_F(EffectLayersTest, ChangeEffectSwapsTheAnimationOnlyAfterPlay) {
  CSmEffectForever* layer = Added(CSmEffectForever::create());
  layer->ChangeEffect("burst");
  EXPECT_EQ(layer->GetCurSprite(), nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  layer->SetPos(gx::GxPoint(5, 6));
  layer->PlayEffect("pair");
  // Hidden beforehand to show that a change of effect keeps the sprite's visibility as well as the
  // layer's position.
  layer->GetCurSprite()->setVisible(false);
  layer->ChangeEffect("burst");
  EXPECT_EQ(AnimationOf(layer->GetCurSprite())->getFrames()->count(), 10u);
  EXPECT_FALSE(layer->GetCurSprite()->isVisible());
  EXPECT_EQ(layer->getPosition().x, 5);
  // A name that cannot be loaded leaves the current animation running, here the 10 frames of
  // "burst".
  layer->ChangeEffect("absent");
  EXPECT_EQ(AnimationOf(layer->GetCurSprite())->getFrames()->count(), 10u);
}

TEST_F(EffectLayersTest, MovingEffectFliesTurnedTowardsItsTargetAndLeavesOnArrival) {
  CSmEffectMove* layer = Added(CSmEffectMove::create());
  layer->retain();
  layer->SetPos(gx::GxPoint(0, 0));
  layer->SetTargetPos(gx::GxPoint(100, 0));
  layer->SetMoveTime(0.5f);
  layer->PlayEffect("pair");
  layer->UpdateMove(0.25f);
  EXPECT_FLOAT_EQ(layer->getPosition().x, 50);
  EXPECT_FLOAT_EQ(layer->getPosition().y, 0);
  EXPECT_FLOAT_EQ(layer->GetCurSprite()->getRotation(), 0);
  // 0.25 s and 0.3 s overshoot the 0.5 s flight, yet the layer stops exactly on its target and
  // leaves its parent in the same update.
  layer->UpdateMove(0.3f);
  EXPECT_FLOAT_EQ(layer->getPosition().x, 100);
  EXPECT_EQ(layer->getParent(), nullptr);
  layer->release();

  CSmEffectMove* up = Added(CSmEffectMove::create());
  up->SetTargetPos(gx::GxPoint(0, 100));
  up->SetMoveSpeed(200);
  up->PlayEffect("pair");
  // Rotation counts clockwise and 0 points right, so a flight straight up is -90.
  EXPECT_NEAR(up->GetCurSprite()->getRotation(), -90, 1e-4);
  up->UpdateMove(0.25f);
  EXPECT_FLOAT_EQ(up->getPosition().y, 50);  // 100 points at 200 a second: 0.5 s
  EXPECT_NEAR(up->GetCurSprite()->getRotation(), -90, 1e-4);
}

// Neither a time nor a speed of zero gives a usable fraction of the way, so the layer must go
// straight to its target instead of dividing by zero or hanging in place.
TEST_F(EffectLayersTest, NoFlightTimeOrNoSpeedArrivesOnTheFirstUpdate) {
  for (bool bySpeed : {false, true}) {
    SCOPED_TRACE(bySpeed);
    CSmEffectMove* layer = Added(CSmEffectMove::create());
    layer->retain();
    layer->SetTargetPos(gx::GxPoint(30, 40));
    if (bySpeed)
      layer->SetMoveSpeed(0);
    else
      layer->SetMoveTime(0);
    layer->PlayEffect("pair");
    Frames(1, 1.0 / 60);  // a new schedule's first tick only starts its timer
    EXPECT_EQ(layer->getParent(), m_pScene);
    Frames(1, 1.0 / 60);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_EQ(layer->getPosition().x, 30);
    EXPECT_EQ(layer->getPosition().y, 40);
    layer->release();
  }
}

TEST_F(EffectLayersTest, ParticleEffectRunsAtItsPlace) {
  CSmEffectParticleForever* layer = Added(CSmEffectParticleForever::create());
  layer->retain();
  layer->SetPos(gx::GxPoint(64, 20));
  layer->PlayEffect("rain");
  ASSERT_NE(layer->GetParticleSystem(), nullptr);
  EXPECT_EQ(layer->GetParticleSystem()->getParent(), layer);
  EXPECT_EQ(layer->getPosition().x, 64);
  Frames(10, 0.05);
  EXPECT_GT(layer->GetParticleSystem()->getParticleCount(), 0u);
  // The layer gives up its particle system when it is removed; the reference retained above lets
  // the getter be asked afterwards.
  m_pScene->removeChild(layer, true);
  EXPECT_EQ(layer->GetParticleSystem(), nullptr);
  layer->release();
}

TEST_F(EffectLayersTest, TheDirectorsPurgeEmptiesTheRegistryWithTheSpriteFrames) {
  SFrameEffect effect;
  ASSERT_TRUE(LoadFrameEffect("pair", effect));
  // Makes sure there is an entry to lose, or the empty map at the end would prove nothing.
  ASSERT_EQ(g_LoadedPlistMap.count(kEffectFolder + "pair.plist"), 1u);
  gx::GxDirector::sharedDirector()->end();
  // The purge asked for by end() is carried out in the next pass of the main loop.
  gx::GxDirector::sharedDirector()->mainLoop();
  EXPECT_TRUE(g_LoadedPlistMap.empty());
}
