// One frame's update of 200 playing effect players (one looping frame part
// each, moving and fading in) beside 200 sprites animated and moved by plain
// repeating actions.
#include <benchmark/benchmark.h>

#include "game/data/CAtEffectMng.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/tests/EffectFiles.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxArray.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"
#include "gx/sprites/GxAnimate.h"
#include "gx/sprites/GxAnimation.h"
#include "gx/sprites/GxSprite.h"
#include "gx/sprites/GxSpriteFrame.h"
#include "gx/sprites/GxSpriteFrameCache.h"
#include "gx/testing/GxTestStage.h"

namespace {

constexpr int kCount = 200;
constexpr float kEffectFrame = 1.0f / 60;

// A stage running a scene, with the effect "fire" (ten frames) in its bundle.
struct SBenchStage {
  // Members are destroyed in reverse order, so the store and the stage go before the folder whose
  // files they use.
  TempFolder bundle;
  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  CAtEffectMng store;

  SBenchStage() {
    // The folder is set and the files are written before the store loads, since Load takes the
    // effect tables from the bundle.
    gx::gxSetBundleFolder(bundle.path());
    WriteSheet(bundle, "Images/god_res/new_Effect/", "fire", 0, 10);
    SEffectPlistCtrl part;
    part.m_nPlistID = 1;
    part.m_fLifeTime = -1;
    part.m_nSpeedX = 5;
    part.m_nAccelerationY = 1;
    part.m_fFadeInTime = 1000;
    // Plist id 1 ties the part to the sheet, and 10 is the effect id the players build.
    WriteEffects(bundle, {{1, "fire.plist"}}, {{10, {part}}});
    store.Load();
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    // A frame of no duration gets the scene going before any figure is added or timed.
    stage.frame(0);
  }
  // Steps the scheduler alone, so neither benchmark's timed loop includes drawing.
  void Update() { stage.director()->getScheduler()->update(kEffectFrame); }
};

void BM_EffectPlayers200Update(benchmark::State& state) {
  SBenchStage bench;
  for (int i = 0; i < kCount; ++i) {
    CAtEffectPlayer* player = CAtEffectPlayer::create();
    player->Build(10);
    // Integer division makes rows of 20: player 45 stands in column 5 of row 2, at (200, 120). The
    // plain sprites use the same grid.
    player->setPosition(gx::GxPoint(i % 20 * 40, i / 20 * 60));
    bench.scene->addChild(player);
    // The last argument alternates between 0 and 1 from one player to the next.
    player->Play(0, false, i % 2);
  }
  // One update runs untimed, so work done only on the first step stays out of the result.
  bench.Update();
  for (auto _ : state) bench.Update();
}

void BM_PlainSprites200Update(benchmark::State& state) {
  SBenchStage bench;
  gx::GxSpriteFrameCache* cache = gx::GxSpriteFrameCache::sharedSpriteFrameCache();
  // The sprites bypass the effect store, so the sheet has to be in the frame cache before its
  // frames are asked for by name.
  cache->addSpriteFramesWithFile("Images/god_res/new_Effect/fire.plist");
  gx::GxArray* frames = gx::GxArray::create();
  for (int i = 0; i < 10; ++i) frames->addObject(cache->spriteFrameByName(("fire_" + std::to_string(i) + ".png").c_str()));
  // Ten frames of 0.1 s make a loop of one second. The sprites share this animation, but each gets
  // a GxAnimate of its own below, as an action keeps the progress of one target.
  gx::GxAnimation* animation = gx::GxAnimation::createWithSpriteFrames(frames, 0.1f);
  for (int i = 0; i < kCount; ++i) {
    gx::GxSprite* sprite = gx::GxSprite::createWithSpriteFrame(cache->spriteFrameByName("fire_0.png"));
    sprite->setPosition(gx::GxPoint(i % 20 * 40, i / 20 * 60));
    bench.scene->addChild(sprite);
    sprite->runAction(gx::GxRepeatForever::create(gx::GxAnimate::create(animation)));
    // Runs alongside the animation, so each sprite has two actions to step: this one moves it by
    // (5, 1) every second. The effect's fade has no counterpart here.
    sprite->runAction(gx::GxRepeatForever::create(gx::GxMoveBy::create(1.0f, gx::GxPoint(5, 1))));
  }
  bench.Update();
  for (auto _ : state) bench.Update();
}

}  // namespace

BENCHMARK(BM_EffectPlayers200Update)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSprites200Update)->Unit(benchmark::kMicrosecond);
