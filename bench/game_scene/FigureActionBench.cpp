// One frame's update of 40 figures' animation players looping an eight-frame
// idle with a shake event on every other frame, each shaking the map scene
// and the stage's scene that holds it, beside 40 sprites looping the same
// frames with a plain GxAnimate. Each frame ends, as in the main loop, with
// the release of its autoreleased objects.
#include <benchmark/benchmark.h>

#include "game/data/tests/ResourceFileBytes.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "game/scene/tests/EffectFiles.h"
#include "gx/actions/GxActionInterval.h"
#include "gx/base/GxAutoreleasePool.h"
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

#include <string>

namespace {

constexpr int kActionFigures = 40;
constexpr int kFrames = 8;
constexpr float kActionFrame = 1.0f / 60;
const char kActionAttackFolder[] = "Images/god_res/Attack/";

// A stage running a scene that holds the map scene (no map built), with the
// figure set 3 (idle "stand", 0.1 s a frame, a shake on frames 0, 2, 4 and
// 6) loaded into the attack store.
struct SFigureBench {
  TempFolder bundle;
  gx::GxTestStage stage;
  gx::GxScene* scene = nullptr;
  CSmScene* map = nullptr;

  SFigureBench() {
    gx::gxSetBundleFolder(bundle.path());
    WriteSheet(bundle, kActionAttackFolder, "stand", 0, kFrames, "%s_%04d.png");
    bundle.write(std::string(kActionAttackFolder) + "PlistIndex.hash", IndexFile(1, IndexRecord(1, "stand.plist")));
    SAtAttack figure;
    figure.m_Actions[OBJ_ACTION_IDLE].m_nPlistID = 1;
    for (int frame = 0; frame < kFrames; frame += 2) {
      SAtActionEventInfo shake;
      shake.m_nFrame = frame;
      shake.m_nType = 3;
      figure.m_Actions[OBJ_ACTION_IDLE].m_Events.push_back(shake);
    }
    bundle.write(std::string(kActionAttackFolder) + "3.atk", AttackBytes(figure, 7));
    bundle.write(std::string(kActionAttackFolder) + "AttackIndex.hash", IndexFile(1, IndexRecord(3, "3.atk")));
    GetAtAttackMng()->Load();
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    map = new CSmScene();
    scene->addChild(map);
    map->release();
    stage.frame(0);
  }
  ~SFigureBench() {
    scene->removeChild(map, true);
    gx::gxSetBundleFolder("");
  }
  void Update() {
    stage.director()->getScheduler()->update(kActionFrame);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
};

void BM_FigureActions40Update(benchmark::State& state) {
  SFigureBench bench;
  for (int i = 0; i < kActionFigures; ++i) {
    CAtAttackPlayer* player = CAtAttackPlayer::create();
    player->Build(3, false);
    player->setPosition(gx::GxPoint(i % 10 * 90, i / 10 * 150));
    bench.scene->addChild(player);
  }
  bench.stage.frame(0);  // the players' schedules start on the next frame
  for (gx::GxObject* child : *bench.scene->getChildren()) {
    if (auto* player = dynamic_cast<CAtAttackPlayer*>(child)) player->PlayAction(OBJ_ACTION_IDLE, 1, true);
  }
  bench.Update();
  for (auto _ : state) bench.Update();
  // The shake of level 4 the events ask for moves and scales the stage's scene.
  state.counters["shake_level"] = bench.map->GetShakeLevel();
  state.counters["shake_actions"] = bench.scene->numberOfRunningActions();
}
BENCHMARK(BM_FigureActions40Update)->Unit(benchmark::kMicrosecond);

void BM_PlainAnimate40Update(benchmark::State& state) {
  SFigureBench bench;
  gx::GxSpriteFrameCache* cache = gx::GxSpriteFrameCache::sharedSpriteFrameCache();
  cache->addSpriteFramesWithFile((std::string(kActionAttackFolder) + "stand.plist").c_str());
  gx::GxArray* frames = gx::GxArray::create();
  for (int i = 0; i < kFrames; ++i) {
    frames->addObject(cache->spriteFrameByName(("stand_000" + std::to_string(i) + ".png").c_str()));
  }
  gx::GxAnimation* animation = gx::GxAnimation::createWithSpriteFrames(frames, 0.1f);
  for (int i = 0; i < kActionFigures; ++i) {
    gx::GxSprite* sprite = gx::GxSprite::createWithSpriteFrame(cache->spriteFrameByName("stand_0000.png"));
    sprite->setPosition(gx::GxPoint(i % 10 * 90, i / 10 * 150));
    bench.scene->addChild(sprite);
    sprite->runAction(gx::GxRepeatForever::create(gx::GxAnimate::create(animation)));
  }
  bench.Update();
  for (auto _ : state) bench.Update();
}
BENCHMARK(BM_PlainAnimate40Update)->Unit(benchmark::kMicrosecond);

}  // namespace
