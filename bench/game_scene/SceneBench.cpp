// The map scene's per-frame walk over 40 figures beside a plain loop over the
// same nodes, with the allocations a frame makes; and one frame of a 2048 ×
// 640 map with 40 animated figures drawn off screen, as a baseline.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "game/scene/CSmScene.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/scene/tests/MapFiles.h"
#include "game/ui/CreateLayer.h"
#include "gx/base/GxArray.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

#include <string>

namespace {

// A figure standing still: the walk's cost is the scene's own.
class CBenchFigure : public CSmPerson {
 public:
  static CBenchFigure* create() { return CreateLayer<CBenchFigure>(); }
  void MoveToPos(const gx::GxPoint&) override {}
  int GetHP() const override { return 1; }
  void SetHp(int) override {}
  int GetMaxHP() const override { return 1; }
  void SetMaxHP(int) override {}
};

constexpr int kSceneFigures = 40;
const char kSceneAttackFolder[] = "Images/god_res/Attack/";

// A 2048 × 640 field, a looping four-frame figure set (id 3) and the scene
// with 40 figures on its person layer, the first the own player.
struct SSceneBench {
  explicit SSceneBench(bool build) {
    gx::GxDirector::sharedDirector()->setProjection(gx::kGxDirectorProjection2D);
    gx::gxSetBundleFolder(m_Bundle.path());
    WriteSceneTable(m_Bundle, {{1, "field.tmx"}});
    WriteTileMap(m_Bundle, "field.tmx", 64, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "2048"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    WriteSheet(m_Bundle, kSceneAttackFolder, "stand", 0, 4, "%s_%04d.png",
               {{200, 80, 80, 255}, {80, 200, 80, 255}, {80, 80, 200, 255}, {200, 200, 80, 255}});
    m_Bundle.write(std::string(kSceneAttackFolder) + "PlistIndex.hash", IndexFile(1, IndexRecord(1, "stand.plist")));
    SAtAttack figure;
    figure.m_Actions[0].m_nPlistID = 1;
    m_Bundle.write(std::string(kSceneAttackFolder) + "3.atk", AttackBytes(figure, 7));
    m_Bundle.write(std::string(kSceneAttackFolder) + "AttackIndex.hash", IndexFile(1, IndexRecord(3, "3.atk")));
    GetAtAttackMng()->Load();
    m_pRoot = gx::GxScene::create();
    gx::GxDirector::sharedDirector()->runWithScene(m_pRoot);
    m_pScene = new CSmScene();
    m_pRoot->addChild(m_pScene);
    m_pScene->release();
    m_pScene->EnterMap(SCENE_ID(1, 0), 0, 0);
    for (int i = 0; i < kSceneFigures; ++i) {
      CBenchFigure* person = CBenchFigure::create();
      person->setTag(1000 + i);
      m_pScene->GetPersonLayer()->addChild(person);
      if (build) person->BuildPerson();
      person->SetMapPos(gx::GxPoint(1.0f + (i % 10) * 1.5f, 0.5f + (i / 10) * 1.1f), false);
      if (i == 0) m_pScene->AttachSelfPlayer(person, -1);
    }
  }
  ~SSceneBench() {
    m_pRoot->removeChild(m_pScene, true);
    gx::gxSetBundleFolder("");
  }

  TempFolder m_Bundle;
  gx::GxScene* m_pRoot = nullptr;
  CSmScene* m_pScene = nullptr;
};

void BM_SceneUpdateFrame40Figures(benchmark::State& state) {
  gx::GxTestStage stage(960, 640);
  SSceneBench bench(false);
  stage.frame(0);
  SAllocationCounts allocations;
  long frames = 0;
  for (auto _ : state) {
    const SAllocationCounts before = SAllocationCounts::Now();
    bench.m_pScene->UpdateFrame(1.0f / 60);
    allocations += SAllocationCounts::Now() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations.m_nNew) / static_cast<double>(frames);
  state.counters["mallocs_per_frame"] = static_cast<double>(allocations.m_nMalloc) / static_cast<double>(frames);
}
BENCHMARK(BM_SceneUpdateFrame40Figures);

// The same figures, each updated by a plain loop over the person layer.
void BM_PlainLoop40Figures(benchmark::State& state) {
  gx::GxTestStage stage(960, 640);
  SSceneBench bench(false);
  stage.frame(0);
  gx::GxArray* children = bench.m_pScene->GetPersonLayer()->getChildren();
  for (auto _ : state) {
    for (gx::GxObject* child : *children) static_cast<CSmPerson*>(static_cast<gx::GxNode*>(child))->UpdatePerson(1.0f / 60);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainLoop40Figures);

// One whole frame (scheduler, actions, drawing) of the map with 40 figures
// playing a looping four-frame idle.
void BM_SceneDrawMap2048x640With40Figures(benchmark::State& state) {
  gx::GxTestStage stage(960, 640);
  SSceneBench bench(true);
  stage.frame(0);
  for (auto _ : state) stage.frame(1.0 / 60);
}
BENCHMARK(BM_SceneDrawMap2048x640With40Figures)->Unit(benchmark::kMillisecond);

}  // namespace
