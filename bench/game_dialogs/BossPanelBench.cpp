// The world boss fight panel: the leading list as the server sends it ten
// times a second for ten seconds with its rows unchanged, against one list
// that changes all ten rows. Unchanged rows are not drawn again.
#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "game/dialogs/missions/CSmUIBossInner.h"
#include "game/dialogs/missions/tests/BossLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "gx/base/GxAutoreleasePool.h"

namespace {

PlayerHitBossFrontList BenchFrontList(long long base) {
  PlayerHitBossFrontList list;
  for (int i = 0; i < 10; ++i) {
    list.m_List.push_back(bosstest::Hit(i + 1, "player" + std::to_string(i), base - i, 9.5f));
  }
  return list;
}

struct SBossPanelStage {
  SBossPanelStage() {
    dialogkit::WriteImageset(stage.Resources());
    dialogkit::WriteLayout(stage.Resources(), "ui_BossNeiBu.layout", bosstest::BossInnerLayout());
    stage.LoadImagesets();
    panel = stage.Add<CSmUIBossInner>(8);
    panel->BuildDlg();
    // The sanitizer's heap grown to its steady size before the timing.
    for (int i = 0; i < 200; ++i) {
      panel->SetFrontList(BenchFrontList(3000000000LL + i % 2));
      gx::GxPoolManager::sharedPoolManager()->pop();
    }
  }
  dialogkit::CDialogStage stage;
  CSmUIBossInner* panel = nullptr;
  const PlayerHitBossFrontList first = BenchFrontList(3000000000LL);
  const PlayerHitBossFrontList second = BenchFrontList(4000000000LL);
};

SBossPanelStage& BossPanelStage() { return BenchStage<SBossPanelStage>(); }

void BM_BossPanelHundredUnchangedLists(benchmark::State& state) {
  SBossPanelStage& stage = BossPanelStage();
  stage.panel->SetFrontList(stage.first);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) stage.panel->SetFrontList(stage.first);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_BossPanelHundredUnchangedLists)->Unit(benchmark::kMicrosecond);

void BM_BossPanelTenRowsFilled(benchmark::State& state) {
  SBossPanelStage& stage = BossPanelStage();
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    stage.panel->SetFrontList(flip ? stage.second : stage.first);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_BossPanelTenRowsFilled)->Unit(benchmark::kMicrosecond);

}  // namespace
