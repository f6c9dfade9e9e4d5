// Scene-graph drawing and action stepping at game scale, each beside a
// baseline that does only the unavoidable work, so that the overhead shows as
// a ratio within one run.
#include "gx/actions/GxActionInterval.h"
#include "gx/actions/GxActionTransform.h"
#include "gx/base/GxAffineTransform.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/render/GxMat4.h"
#include "gx/render/GxMatrixStack.h"
#include "gx/scene/GxActionManager.h"
#include "gx/scene/GxNode.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace gx;

namespace {

constexpr int kNodes = 10000;

// Notes each draw: the hook a renderer would replace.
class RecordingNode : public GxNode {
 public:
  explicit RecordingNode(std::vector<const GxNode*>* drawn) : m_pDrawn(drawn) {}
  void draw() override { m_pDrawn->push_back(this); }

 private:
  std::vector<const GxNode*>* m_pDrawn;
};

// A root with 100 groups of 99 leaves: 10,001 nodes, moved, turned and
// scaled, with mixed z orders.
GxNode* buildTree(std::vector<const GxNode*>* drawn) {
  auto* root = new RecordingNode(drawn);
  for (int g = 0; g < 100; ++g) {
    auto* group = new RecordingNode(drawn);
    group->setPosition(float(g * 9), float(g * 5));
    group->setRotation(float(g));
    root->addChild(group, g % 3 - 1);
    group->release();
    for (int l = 0; l < 99; ++l) {
      auto* leaf = new RecordingNode(drawn);
      leaf->setPosition(float(l), float(-l));
      leaf->setScale(1.0f + float(l % 4) * 0.25f);
      leaf->setContentSize(GxSize(32, 32));
      leaf->setAnchorPoint(GxPoint(0.5f, 0.5f));
      group->addChild(leaf, l % 5 - 2);
      leaf->release();
    }
  }
  return root;
}

void BM_VisitTree(benchmark::State& state) {
  std::vector<const GxNode*> drawn;
  drawn.reserve(kNodes + 1);
  GxNode* root = buildTree(&drawn);
  for (auto _ : state) {
    drawn.clear();
    root->visit();
    benchmark::DoNotOptimize(drawn.data());
  }
  state.SetItemsProcessed(state.iterations() * (kNodes + 1));
  root->release();
  gxMatrixFreeAll();
}
BENCHMARK(BM_VisitTree);

// The floor of a visit: one push, matrix multiply and pop per node.
void BM_VisitBaselineMatrixWork(benchmark::State& state) {
  GxMat4 m;
  CGAffineToGL(GxAffineTransformMake(0.9f, 0.1f, -0.1f, 0.9f, 3, 4), m.m);
  for (auto _ : state) {
    for (int i = 0; i <= kNodes; ++i) {
      gxMatrixPush();
      gxMatrixMultiply(m);
      gxMatrixPop();
    }
    benchmark::DoNotOptimize(gxMatrixCurrent(GxMatrixKind::ModelView).m[0]);
  }
  state.SetItemsProcessed(state.iterations() * (kNodes + 1));
}
BENCHMARK(BM_VisitBaselineMatrixWork);

// 10,000 running actions spread over targets that hold actionsPerTarget each.
void BM_ActionManagerTick(benchmark::State& state) {
  const int perTarget = int(state.range(0));
  auto* manager = new GxActionManager();
  std::vector<GxNode*> nodes;
  for (int i = 0; i < kNodes / perTarget; ++i) {
    auto* node = new GxNode();
    for (int a = 0; a < perTarget; ++a) {
      manager->addAction(GxRepeatForever::create(GxMoveBy::create(1, GxPoint(1, 0))), node,
                         false);
    }
    nodes.push_back(node);
  }
  GxPoolManager::sharedPoolManager()->pop();
  for (auto _ : state) manager->update(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * kNodes);
  for (GxNode* node : nodes) manager->removeAllActionsFromTarget(node);
  for (GxNode* node : nodes) node->release();
  manager->release();
}
BENCHMARK(BM_ActionManagerTick)->Arg(1)->Arg(10);

// The same 10,000 actions stepped directly, without the manager.
void BM_ActionStepBaseline(benchmark::State& state) {
  auto* node = new GxNode();
  std::vector<GxAction*> actions;
  for (int i = 0; i < kNodes; ++i) {
    GxAction* action = GxRepeatForever::create(GxMoveBy::create(1, GxPoint(1, 0)));
    action->retain();
    action->startWithTarget(node);
    actions.push_back(action);
  }
  GxPoolManager::sharedPoolManager()->pop();
  for (auto _ : state) {
    for (GxAction* action : actions) action->step(1.0f / 60);
  }
  state.SetItemsProcessed(state.iterations() * kNodes);
  for (GxAction* action : actions) action->release();
  node->release();
}
BENCHMARK(BM_ActionStepBaseline);

}  // namespace
