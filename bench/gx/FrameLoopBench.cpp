// One frame through the whole loop on an off-screen surface (clock, scheduler,
// clear, visit, swap, autorelease pool): an empty scene, beside a scene of
// 1,000 nodes standing still and one of 1,000 nodes each turned by an action.
// The figure is the engine's CPU time per frame.
#include <benchmark/benchmark.h>

#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

constexpr int kGroups = 10;
constexpr int kNodesPerGroup = 99;  // 10 groups + 990 children = 1,000 nodes

gx::GxScene* sceneOf(int nodes, bool turning) {
  gx::GxScene* scene = gx::GxScene::create();
  int made = 0;
  for (int g = 0; g < kGroups && made < nodes; ++g, ++made) {
    gx::GxNode* group = gx::GxNode::create();
    group->setPosition(gx::GxPoint(90.0f * g, 60.0f));
    scene->addChild(group, g);
    for (int i = 0; i < kNodesPerGroup && made + 1 < nodes; ++i, ++made) {
      gx::GxNode* node = gx::GxNode::create();
      node->setPosition(gx::GxPoint(5.0f * i, 3.0f * i));
      node->setContentSize(gx::GxSize(20, 20));
      if (turning) {
        node->runAction(gx::GxRepeatForever::create(gx::GxRotateBy::create(2.0f, 360.0f)));
      }
      group->addChild(node, i % 3);
    }
  }
  return scene;
}

void runFrames(benchmark::State& state, int nodes, bool turning) {
  gx::GxTestStage stage;
  if (!stage.isOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  stage.director()->runWithScene(sceneOf(nodes, turning));
  stage.frames(2);
  for (auto _ : state) {
    stage.frame(1.0 / 30);
  }
  state.counters["frames"] = static_cast<double>(stage.director()->getTotalFrames());
}

void BM_FrameEmptyScene(benchmark::State& state) { runFrames(state, 0, false); }
void BM_Frame1000StillNodes(benchmark::State& state) { runFrames(state, 1000, false); }
void BM_Frame1000TurningNodes(benchmark::State& state) { runFrames(state, 1000, true); }

BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame1000StillNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame1000TurningNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
