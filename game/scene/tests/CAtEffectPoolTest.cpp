#include "game/scene/animation/CAtEffectPool.h"

#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmEffectCtrlForever.h"
#include "game/scene/tests/EffectStage.h"
#include "gx/sprites/GxSprite.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kPoolEffectFolder = "Images/god_res/new_Effect/";

enum PoolSheet { kPoolFireSheet = 1, kPoolSparkSheet = 2 };
constexpr int kFrameEffect = 10;
constexpr int kParticleEffect = 11;

class CAtEffectPoolTest : public EffectStage {
 protected:
  void SetUp() override {
    EffectStage::SetUp();
    WriteSheet(kPoolEffectFolder, "fire", 0, 3);
    WriteParticles(kPoolEffectFolder + "spark.plist");
    // A one-pass part, offset, fading out and drawn additively, and a part
    // starting later for a while.
    SEffectPlistCtrl pass = Part(kPoolFireSheet);
    pass.m_nX = 20;
    pass.m_nY = 5;
    pass.m_fFadeOutTime = 0.2f;
    pass.m_nAdditive = 1;
    SEffectPlistCtrl late = Part(kPoolFireSheet, 0.3f, 0.4f);
    late.m_nX = -8;
    LoadEffects({{kPoolFireSheet, "fire.plist"}, {kPoolSparkSheet, "spark.plist"}},
                {{kFrameEffect, {pass, late}}, {kParticleEffect, {Part(kPoolFireSheet), Part(kPoolSparkSheet)}}});
  }

  // Everything of the player that its playing shows or decides, one line.
  static std::string State(CAtEffectPlayer* player) {
    std::ostringstream out;
    out << "play " << player->IsPlay() << " at " << player->getPosition().x << "," << player->getPosition().y
        << " z " << player->getZOrder() << " in " << (player->getParent() != nullptr);
    for (const SEffectyPlayCtrl& part : player->GetParts()) {
      gx::GxSprite* sprite = part.m_pSprite;
      out << " | started " << part.m_bStarted << " shown " << sprite->isVisible() << " at "
          << sprite->getPosition().x << "," << sprite->getPosition().y << " flip " << sprite->isFlipX()
          << " opacity " << int(sprite->getOpacity()) << " blend " << sprite->getBlendFunc().dst << " frame "
          << sprite->getTextureRect().origin.x << " once " << part.m_pCtrl->isDoneOnce();
    }
    return out.str();
  }

  // Emptied before the stage goes, as the scene's pool goes with the scene.
  void TearDown() override {
    m_pPool.reset();
    EffectStage::TearDown();
  }

  std::unique_ptr<CAtEffectPool> m_pPool = std::make_unique<CAtEffectPool>();
  CAtEffectPool& m_Pool = *m_pPool;
};

}  // namespace

// A kept player used once (mirrored, elsewhere, to its end) comes back as a
// new one is after Build, and plays again frame by frame as a new one does.
TEST_F(CAtEffectPoolTest, AReusedPlayerStartsOverAndPlaysAsANewOne) {
  CAtEffectPlayer* first = m_Pool.Take(kFrameEffect);
  ASSERT_NE(first, nullptr);
  first->setPosition(gx::GxPoint(30, 40));
  m_pScene->addChild(first);
  first->Play(3, true, 0);
  Frames(30, 0.05);  // stops itself after 1 s and leaves the scene
  EXPECT_EQ(first->getParent(), nullptr);

  CAtEffectPlayer* fresh = CAtEffectPlayer::create();
  ASSERT_TRUE(fresh->Build(kFrameEffect));
  fresh->retain();  // past its leaving
  CAtEffectPlayer* reused = m_Pool.Take(kFrameEffect);
  EXPECT_EQ(reused, first);
  EXPECT_EQ(m_Pool.KeptCount(kFrameEffect), 1u);
  EXPECT_EQ(State(reused), State(fresh));
  for (CAtEffectPlayer* player : {reused, fresh}) {
    player->setPosition(gx::GxPoint(50, 60));
    m_pScene->addChild(player);
    player->Play(2, true, 1);
  }
  EXPECT_EQ(State(reused), State(fresh));
  // Both stop after 1 s and leave in the same frame (where the new one, not
  // kept, drops its parts).
  for (int frame = 1; frame <= 30 && fresh->getParent(); ++frame) {
    Frames(1, 0.05);
    if (!fresh->getParent()) break;
    ASSERT_EQ(State(reused), State(fresh)) << "frame " << frame;
  }
  EXPECT_EQ(fresh->getParent(), nullptr);
  EXPECT_EQ(reused->getParent(), nullptr);
  fresh->release();
}

TEST_F(CAtEffectPoolTest, APlayerStillInUseIsNotHandedOutAgain) {
  CAtEffectPlayer* first = m_Pool.Take(kFrameEffect);
  m_pScene->addChild(first);
  first->Play(0, true, 1);
  Frames(1);
  CAtEffectPlayer* second = m_Pool.Take(kFrameEffect);
  EXPECT_NE(second, first);
  EXPECT_EQ(m_Pool.KeptCount(kFrameEffect), 2u);
  EXPECT_TRUE(first->IsPlay());
  EXPECT_EQ(first->getParent(), m_pScene);
  // Stopped but still held by its parent: still in use.
  m_pScene->addChild(second);
  second->Play(0, false, 1);
  second->Stop();
  Frames(1);
  CAtEffectPlayer* third = m_Pool.Take(kFrameEffect);
  m_pScene->addChild(third);
  EXPECT_NE(third, second);
  // None was free: one more built.
  EXPECT_EQ(m_Pool.KeptCount(kFrameEffect), 3u);
  CAtEffectPlayer* fourth = m_Pool.Take(kFrameEffect);
  m_pScene->addChild(fourth);
  for (CAtEffectPlayer* other : {first, second, third}) EXPECT_NE(fourth, other);
  fourth->Play(0, true, 1);
  Frames(1);
  EXPECT_TRUE(fourth->IsPlay());
  EXPECT_EQ(m_Pool.KeptCount(kFrameEffect), 4u);
  m_pScene->addChild(m_Pool.Take(kFrameEffect));
  EXPECT_EQ(m_Pool.KeptCount(kFrameEffect), 5u);
}

// Once a frame, each effect more than three quarters of whose players are in
// use gets one more built ahead, up to twice what it kept; the next takes
// find those players built and stopped, as a new one is after Build.
TEST_F(CAtEffectPoolTest, PlayersAreBuiltAheadOneAFrameWhileMostAreInUse) {
  for (int i = 0; i < 3; ++i) {
    CAtEffectPlayer* player = m_Pool.Take(kFrameEffect);
    m_pScene->addChild(player);
    player->Play(0, true, 1);
  }
  std::vector<size_t> kept;
  for (int frame = 0; frame < 4; ++frame) {
    m_Pool.MakeAhead();
    kept.push_back(m_Pool.KeptCount(kFrameEffect));
  }
  EXPECT_EQ(kept, (std::vector<size_t>{4, 5, 6, 6}));
  CAtEffectPlayer* ahead = m_Pool.Take(kFrameEffect);
  EXPECT_EQ(m_Pool.KeptCount(kFrameEffect), 6u);
  EXPECT_EQ(ahead->getParent(), nullptr);
  EXPECT_FALSE(ahead->IsPlay());
  CAtEffectPlayer* fresh = CAtEffectPlayer::create();
  ASSERT_TRUE(fresh->Build(kFrameEffect));
  EXPECT_EQ(State(ahead), State(fresh));
  for (CAtEffectPlayer* player : {ahead, fresh}) m_pScene->addChild(player);  // in use, as a take's caller does
}

TEST_F(CAtEffectPoolTest, ParticleEffectsAndUnknownOnesAreNotKept) {
  CAtEffectPlayer* particles = m_Pool.Take(kParticleEffect);
  ASSERT_NE(particles, nullptr);
  m_pScene->addChild(particles);
  EXPECT_TRUE(particles->HasParticleParts());
  EXPECT_EQ(m_Pool.KeptCount(kParticleEffect), 0u);
  EXPECT_EQ(m_Pool.Take(99), nullptr);
  EXPECT_EQ(m_Pool.KeptCount(99), 0u);
}

TEST_F(CAtEffectPoolTest, ANewEffectStoreDropsTheKeptPlayers) {
  CAtEffectPlayer* first = m_Pool.Take(kFrameEffect);
  m_pScene->addChild(first);
  const unsigned held = first->retainCount();
  LoadEffects({{kPoolFireSheet, "fire.plist"}}, {{kFrameEffect, {Part(kPoolFireSheet)}}});
  CAtEffectPlayer* taken = m_Pool.Take(kFrameEffect);
  m_pScene->addChild(taken);
  EXPECT_EQ(first->retainCount(), held - 1);  // the pool let it go
  EXPECT_NE(taken, first);
  EXPECT_EQ(taken->GetParts().size(), 1u);
  EXPECT_EQ(m_Pool.KeptCount(kFrameEffect), 1u);
}
