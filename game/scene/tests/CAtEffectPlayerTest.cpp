/*
 * Checks the life of an effect player: Build makes a hidden node for each usable part, Play starts
 * the parts, the update moves, fades and ends them, and the player then stops itself and may leave
 * its parent. Most tests call UpdateEffect by hand to set the elapsed time exactly. Those that
 * depend on a finished animation pass or on leaving the scene run real frames, because sprite
 * actions are stepped there. The last tests cover the helpers that create a playing effect on a
 * node and the control that counts an animation's passes.
 */
#include "game/scene/animation/CAtEffectPlayer.h"

#include "game/scene/animation/CSmEffectCtrlForever.h"
#include "game/scene/animation/CreateEffectOnNode.h"
#include "game/scene/tests/EffectStage.h"
#include "gx/particles/GxParticleSystem.h"
#include "gx/render/GxProtocols.h"
#include "gx/sprites/GxSprite.h"

namespace {

const std::string kNewEffectFolder = "Images/god_res/new_Effect/";

// The unknown id is left out of the sheet table, which differs from sheet 7 in Load: that one is
// listed, but its file does not exist.
enum EffectSheet { kFireSheet = 1, kSparkSheet = 2, kUnknownSheet = 99 };

class CAtEffectPlayerTest : public EffectStage {
 protected:
  void SetUp() override {
    EffectStage::SetUp();
    WriteSheet(kNewEffectFolder, "fire", 0, 3);
    WriteParticles(kNewEffectFolder + "spark.plist");
  }
  // The parts always become effect 10, so a test that builds 11 gets an effect that is not there.
  void Load(const std::vector<SEffectPlistCtrl>& parts) {
    LoadEffects({{kFireSheet, "fire.plist"}, {kSparkSheet, "spark.plist"}, {7, "gone.plist"}}, {{10, parts}});
  }
  // A built player in the scene; no frame runs, so its update runs only
  // when the test calls it.
  CAtEffectPlayer* Built(const std::vector<SEffectPlistCtrl>& parts) {
    Load(parts);
    CAtEffectPlayer* player = CAtEffectPlayer::create();
    EXPECT_TRUE(player->Build(10));
    m_pScene->addChild(player);
    return player;
  }
};

}  // namespace

// The offset is speed times t plus half the acceleration times t squared, cut to a whole number
// towards zero. With speed -10, acceleration -4 and t 0.5 it is -5 - 0.5 = -5.5 and gives -5,
// where rounding down would give -6. The product of 2000000000 and 100 does not fit an int and is
// held at the largest one.
TEST(SEffectyPlayCtrlTest, PositionAfterRunningTime) {
  struct Case {
    int x, speed, acceleration;
    float t;
    int expected;
  };
  const Case cases[] = {
      {10, -20, 0, 0.75f, -5},         // 10 + trunc(-15.0)
      {0, 10, 4, 0.5f, 5},             // 5 + 0.5: truncated
      {0, -10, -4, 0.5f, -5},          // towards zero
      {0, 2000000000, 0, 100.0f, 2147483647},  // held within int
  };
  for (const Case& c : cases) {
    SEffectPlistCtrl part;
    part.m_nX = c.x;
    part.m_nSpeedX = c.speed;
    part.m_nAccelerationX = c.acceleration;
    part.m_nY = 3;
    SEffectyPlayCtrl control(part);
    int x = 0;
    int y = 0;
    control.CalcCurrentSpeed(c.t, x, y);
    EXPECT_EQ(x, c.expected) << c.x << " " << c.speed << " " << c.t;
    EXPECT_EQ(y, 3);
  }
}

// Two of the four parts cannot be used, one for its unknown sheet id and one for its missing file.
// They are left out without failing the Build and leave no gap, so the particle part moves from
// index 3 to index 1.
TEST_F(CAtEffectPlayerTest, BuildsFrameAndParticlePartsHiddenAndDropsUnusableOnes) {
  CAtEffectPlayer* player = Built({Part(kFireSheet), Part(kUnknownSheet), Part(7), Part(kSparkSheet)});
  const auto& parts = player->GetParts();
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0].m_nKind, SEffectyPlayCtrl::kFrames);
  ASSERT_NE(parts[0].m_pSprite, nullptr);
  EXPECT_FALSE(parts[0].m_pSprite->isVisible());
  EXPECT_EQ(parts[0].m_pSprite->getParent(), player);
  // Three images at a tenth of a second each.
  EXPECT_FLOAT_EQ(parts[0].m_pCtrl->getInnerAction()->getDuration(), 0.3f);
  EXPECT_EQ(parts[1].m_nKind, SEffectyPlayCtrl::kParticle);
  ASSERT_NE(parts[1].m_pParticle, nullptr);
  EXPECT_FALSE(parts[1].m_pParticle->isVisible());
  EXPECT_EQ(parts[1].m_pParticle->getPositionType(), gx::kGxPositionTypeGrouped);
  EXPECT_TRUE(player->IsBuild());
  EXPECT_FALSE(player->IsPlay());
}

// A failed Build leaves the player as it was, with id -1, so the same player can still be built
// afterwards. Once it is built, a further Build is refused and adds no second set of parts.
TEST_F(CAtEffectPlayerTest, BuildTwiceOrPlayUnbuiltFails) {
  Load({Part(kFireSheet)});
  CAtEffectPlayer* player = CAtEffectPlayer::create();
  m_pScene->addChild(player);
  EXPECT_FALSE(player->Play(0, false, 1));
  EXPECT_FALSE(player->Build(11));  // unknown effect: no id kept
  EXPECT_FALSE(player->IsBuild());
  EXPECT_EQ(player->GetEffectID(), -1);
  ASSERT_TRUE(player->Build(10));
  EXPECT_EQ(player->GetEffectID(), 10);
  EXPECT_FALSE(player->Build(10));
  EXPECT_EQ(player->GetParts().size(), 1u);
  EXPECT_TRUE(player->Play(0, false, 1));
}

// A delay of 0.1 is already due inside Play, before any update. A longer one needs the running
// time to exceed it: at 0.11 the part still waits, and at 0.111 it starts.
TEST_F(CAtEffectPlayerTest, StartDelayUpToATenthStartsAtPlayLaterOnesOnTheirUpdate) {
  CAtEffectPlayer* player = Built({Part(kFireSheet, 0.1f), Part(kFireSheet, 0.11f)});
  ASSERT_TRUE(player->Play(0, false, 1));
  const auto& parts = player->GetParts();
  EXPECT_TRUE(parts[0].m_bStarted);
  EXPECT_TRUE(parts[0].m_pSprite->isVisible());
  EXPECT_FALSE(parts[1].m_bStarted);
  player->UpdateEffect(0.1f);
  player->UpdateEffect(0.01f);  // 0.11: not yet past the delay
  EXPECT_FALSE(parts[1].m_pSprite->isVisible());
  player->UpdateEffect(0.001f);
  EXPECT_TRUE(parts[1].m_bStarted);
  EXPECT_TRUE(parts[1].m_pSprite->isVisible());
}

// Opacity is the elapsed share of the fade-in, or the share of the fade-out that remains, times
// 255. At 0.1 s the fade-in gives 0.1 / 0.5 * 255 = 51. At 1.75 s a life of 2 s has 0.25 s left,
// so the fade-out gives 127.5, cut to 127. At 2.05 s the life is over.
TEST_F(CAtEffectPlayerTest, FadesByLifeAndFadeTimes) {
  SEffectPlistCtrl fadeOut = Part(kFireSheet, 0, 2.0f);
  fadeOut.m_fFadeOutTime = 0.5f;
  SEffectPlistCtrl fadeIn = Part(kFireSheet, 0, 2.0f);
  fadeIn.m_fFadeInTime = 0.5f;
  fadeIn.m_nAdditive = 1;
  CAtEffectPlayer* player = Built({fadeOut, fadeIn});
  player->Play(0, false, 1);
  const auto& parts = player->GetParts();
  player->UpdateEffect(0.1f);
  EXPECT_EQ(parts[1].m_pSprite->getOpacity(), 51);
  EXPECT_EQ(parts[1].m_pSprite->getBlendFunc().dst, gx::kGxBlendAdditive.dst);
  EXPECT_EQ(parts[0].m_pSprite->getOpacity(), 255);
  EXPECT_NE(parts[0].m_pSprite->getBlendFunc().dst, gx::kGxBlendAdditive.dst);
  player->UpdateEffect(1.65f);
  EXPECT_EQ(parts[0].m_pSprite->getOpacity(), 127);
  EXPECT_EQ(parts[1].m_pSprite->getOpacity(), 255);
  player->UpdateEffect(0.3f);  // past the life: ended and hidden
  EXPECT_FALSE(parts[0].m_pSprite->isVisible());
}

// A life of exactly a hundredth is neither one pass nor seconds: the part
// never ends.
TEST_F(CAtEffectPlayerTest, AFramePartOfAHundredthsLifeNeverEnds) {
  // Three seconds pass, far more than the one after which a player stops itself, so it is the part
  // that has not ended which keeps the player going.
  CAtEffectPlayer* player = Built({Part(kFireSheet, 0, 0.01f)});
  player->Play(0, false, 1);
  for (int i = 0; i < 30; ++i) player->UpdateEffect(0.1f);
  EXPECT_TRUE(player->GetParts()[0].m_pSprite->isVisible());
  EXPECT_TRUE(player->IsPlay());
}

// Direction 2 mirrors just as 0 does; only 1 leaves the effect as defined. The movement is
// mirrored along with the offset: after a second at speed 10 the first part is at 30 or at -30.
// The late part gets its place and flip already at Play, though it stays hidden until its delay
// has passed. A particle part changes its position but not the sign of its scale.
TEST_F(CAtEffectPlayerTest, DirectionZeroMirrorsOffsetsFlipsSpritesAndOnlyMovesParticles) {
  SEffectPlistCtrl frame = Part(kFireSheet, 0, -1);
  frame.m_nX = 20;
  frame.m_nY = 5;
  frame.m_nSpeedX = 10;
  SEffectPlistCtrl late = Part(kFireSheet, 0.5f, -1);
  late.m_nX = 7;
  SEffectPlistCtrl spark = Part(kSparkSheet);
  spark.m_nX = 30;
  CAtEffectPlayer* player = Built({frame, late, spark});
  const auto& parts = player->GetParts();
  for (int direction : {1, 0, 2}) {
    SCOPED_TRACE(direction);
    // The same player serves all three directions, so nothing may carry over: the first turn
    // leaves the first part at 30, and the next must begin at -20.
    player->Stop();
    player->Play(0, false, direction);
    const float sign = direction == 1 ? 1.0f : -1.0f;
    EXPECT_EQ(parts[0].m_pSprite->getPosition().x, sign * 20);
    EXPECT_EQ(parts[0].m_pSprite->getPosition().y, 5);
    EXPECT_EQ(parts[0].m_pSprite->isFlipX(), direction != 1);
    EXPECT_EQ(parts[1].m_pSprite->getPosition().x, sign * 7);
    EXPECT_EQ(parts[1].m_pSprite->isFlipX(), direction != 1);
    EXPECT_FALSE(parts[1].m_pSprite->isVisible());
    EXPECT_EQ(parts[2].m_pParticle->getPosition().x, sign * 30);
    EXPECT_GT(parts[2].m_pParticle->getScaleX(), 0);
    player->UpdateEffect(1.0f);
    EXPECT_EQ(parts[0].m_pSprite->getPosition().x, sign * 30);
  }
}

// Both conditions are needed, and the time limit is strict. At 0.6 s the parts have ended but the
// player goes on, at exactly 1 s it still plays, and at 1.01 s it stops.
TEST_F(CAtEffectPlayerTest, StopsItselfWhenEveryPartEndedAndMoreThanASecondPassed) {
  CAtEffectPlayer* player = Built({Part(kFireSheet, 0, 0.2f), Part(kFireSheet, 0, 0.5f)});
  player->Play(0, false, 1);
  player->UpdateEffect(0.6f);  // both ended, but not a second yet
  EXPECT_TRUE(player->IsPlay());
  EXPECT_FALSE(player->GetParts()[1].m_pSprite->isVisible());
  player->UpdateEffect(0.4f);  // exactly 1 s
  EXPECT_TRUE(player->IsPlay());
  player->UpdateEffect(0.01f);
  EXPECT_FALSE(player->IsPlay());
  // Stopping clears the started marks, so a later Play begins with parts that have not run.
  EXPECT_FALSE(player->GetParts()[0].m_bStarted);
}

// The part has no life in seconds; it ends when its control reports a finished pass, so the
// sprite's action must really be stepped. After 22 frames, 0.44 s, the part is hidden but the
// player is under its one second. Another 31 bring it to 1.06 s and it stops, staying in the scene
// because removal was not asked for.
TEST_F(CAtEffectPlayerTest, AOnePassFrameEndsWhenItsAnimationPlayedOnceInTheFrameLoop) {
  Load({Part(kFireSheet)});
  CAtEffectPlayer* player = CAtEffectPlayer::create();
  ASSERT_TRUE(player->Build(10));
  m_pScene->addChild(player);
  player->Play(0, false, 1);
  Frames(22, 0.02);  // the 0.3 s pass has played (an action's first step starts it at 0)
  EXPECT_TRUE(player->GetParts()[0].m_pCtrl->isDoneOnce());
  EXPECT_FALSE(player->GetParts()[0].m_pSprite->isVisible());
  EXPECT_TRUE(player->IsPlay());
  Frames(31, 0.02);
  EXPECT_FALSE(player->IsPlay());
  EXPECT_EQ(player->getParent(), m_pScene);
}

// Without a parent there is nothing to leave, so the player only stops and remains built. With one
// it is removed with cleanup, which drops its parts and makes it unbuilt.
TEST_F(CAtEffectPlayerTest, RemoveWhenDoneLeavesTheParentOnlyWhenThereIsOne) {
  Load({Part(kFireSheet, 0, 0.1f)});
  CAtEffectPlayer* alone = CAtEffectPlayer::create();
  ASSERT_TRUE(alone->Build(10));
  alone->Play(0, true, 1);
  alone->UpdateEffect(1.5f);
  EXPECT_FALSE(alone->IsPlay());
  EXPECT_TRUE(alone->IsBuild());
  alone->cleanup();  // a node never added must drop its parts' actions itself

  CAtEffectPlayer* player = CAtEffectPlayer::create();
  ASSERT_TRUE(player->Build(10));
  m_pScene->addChild(player);
  // The player takes itself out of the scene during the frames below, so the test needs a hold of
  // its own to look at it afterwards.
  player->retain();
  player->Play(3, true, 1);
  EXPECT_EQ(player->getZOrder(), 3);
  Frames(40, 0.05);  // stops itself inside its own update and leaves the scene
  EXPECT_EQ(player->getParent(), nullptr);
  EXPECT_FALSE(player->IsBuild());  // cleaned up: unbuilt, no parts
  EXPECT_TRUE(player->GetParts().empty());
  player->release();
}

// A negative id or a missing node gives no player, and nothing is attached. An unknown id is
// treated differently: the caller gets an unbuilt player that hangs in the scene and has to be
// removed by hand. Both helpers must lead to the same result, whichever order they attach in.
TEST_F(CAtEffectPlayerTest, CreateEffectOnNodeBuildsPlacesPlaysAndAttaches) {
  Load({Part(kFireSheet, 0, -1)});
  EXPECT_EQ(CreateEffectOnNode(gx::GxPoint(1, 2), 0, -1, m_pScene), nullptr);
  EXPECT_EQ(CreateEffectOnNode(gx::GxPoint(1, 2), 0, 10, nullptr), nullptr);
  EXPECT_EQ(m_pScene->getChildrenCount(), 0u);
  // An effect that cannot be built still gives an (empty) player, attached.
  for (bool attachFirst : {false, true}) {
    CAtEffectPlayer* empty = attachFirst ? CreateEffectOnNodeAttachFirst(gx::GxPoint(1, 2), 0, 11, m_pScene)
                                         : CreateEffectOnNode(gx::GxPoint(1, 2), 0, 11, m_pScene);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getParent(), m_pScene);
    EXPECT_FALSE(empty->IsBuild());
    empty->removeFromParentAndCleanup(true);
  }
  for (bool attachFirst : {false, true}) {
    CAtEffectPlayer* player = attachFirst ? CreateEffectOnNodeAttachFirst(gx::GxPoint(1, 2), 4, 10, m_pScene)
                                          : CreateEffectOnNode(gx::GxPoint(1, 2), 4, 10, m_pScene);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getParent(), m_pScene);
    EXPECT_EQ(player->getZOrder(), 4);
    EXPECT_EQ(player->getPosition().x, 1);
    EXPECT_EQ(player->getPosition().y, 2);
    EXPECT_TRUE(player->IsPlay());
    player->Stop();  // remove when done
    EXPECT_EQ(player->getParent(), nullptr);
  }
}

// While the sprite is hidden, 1.8 s go by without being counted, though the pass lasts only 1 s.
// Shown again, the control goes from 0.6 to 1.2, which completes the pass and carries 0.2 into the
// next one.
TEST_F(CAtEffectPlayerTest, EffectControlStandsStillWhileHiddenAndRemembersAPass) {
  Load({Part(kFireSheet)});
  gx::GxSprite* sprite = gx::GxSprite::create();
  m_pScene->addChild(sprite);
  // A plain delay is enough as the inner action: it does nothing to the sprite, and its elapsed
  // time shows how far the control has stepped it.
  gx::GxActionInterval* second = gx::GxDelayTime::create(1.0f);
  CSmEffectCtrlForever* control = CSmEffectCtrlForever::create(second);
  sprite->runAction(control);
  Frames(1, 0);  // the first step starts the pass
  Frames(1, 0.6);
  sprite->setVisible(false);
  Frames(3, 0.6);
  EXPECT_FLOAT_EQ(second->getElapsed(), 0.6f);
  sprite->setVisible(true);
  Frames(1, 0.6);
  EXPECT_TRUE(control->isDoneOnce());
  EXPECT_NEAR(second->getElapsed(), 0.2f, 1e-5);
  Frames(1, 0.1);
  EXPECT_TRUE(control->isDoneOnce());  // until started over
  control->ResetAct();
  EXPECT_FALSE(control->isDoneOnce());
  EXPECT_EQ(second->getElapsed(), 0.0f);
  EXPECT_EQ(CSmEffectCtrlForever::create(nullptr), nullptr);
}
