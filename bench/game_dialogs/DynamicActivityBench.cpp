// The dynamic activity dialog open on an activity of twenty reward rows:
// twenty sync refreshes of one frame and the frame's tick, against one
// rebuild of the content. Each refresh rebuilds the content at once.
#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "game/dialogs/activities/ActivityContentLayer.h"
#include "game/dialogs/activities/CSmDynamicActivityDlg.h"
#include "game/dialogs/activities/tests/ActivityLayouts.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/state/GameData.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "gx/base/GxAutoreleasePool.h"

namespace {

struct SActivityStage {
  SActivityStage() {
    shopstest::WriteLayouts(stage.Resources());
    activitiestest::WriteActivityLayouts(stage.Resources());
    stage.LoadImagesets();
    std::vector<SExcelDynamicActivitySubInfo> subs;
    for (uint32_t i = 0; i < 20; ++i) subs.push_back(activitiestest::Sub(i, 0, 10, 0, 3));
    g_GameData.m_sDynamicActivityGroup[3] = activitiestest::Definition(3, "bench", 1, subs);
    SDynamicActivityData& progress = g_GameData.m_sDynamicActivityPlayerDataMng.m_Activities[3];
    progress.m_ActivityID = 3;
    progress.m_Progress = 5;
    dialog = stage.Add<CSmDynamicActivityDlg>(14);
    dialog->BuildDlg();
    dialog->setVisible(true);
    // Every text drawn, and the sanitizer's heap grown to its steady size
    // (its freed blocks wait in quarantine), before the timing.
    for (int i = 0; i < 400; ++i) {
      dialog->GetContentLayer()->RefreshActivity();
      stage.Stepper().Step(1.0f / 60, 1);
      gx::GxPoolManager::sharedPoolManager()->pop();
    }
  }
  dialogkit::CDialogStage stage;
  CSmDynamicActivityDlg* dialog = nullptr;
};

SActivityStage& ActivityStage() { return BenchStage<SActivityStage>(); }

void BM_DynamicActivityTwentySyncsInAFrame(benchmark::State& state) {
  SActivityStage& stage = ActivityStage();
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) stage.dialog->RefreshActivityContent();
    // The frame's tick, with nothing left to rebuild.
    stage.stage.Stepper().Start();
    stage.stage.Stepper().Step(1.0f / 60, 1);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_DynamicActivityTwentySyncsInAFrame)->Unit(benchmark::kMicrosecond);

void BM_DynamicActivityOneRebuild(benchmark::State& state) {
  SActivityStage& stage = ActivityStage();
  for (auto _ : state) {
    stage.dialog->GetContentLayer()->RefreshActivity();
    stage.stage.Stepper().Start();
    stage.stage.Stepper().Step(1.0f / 60, 1);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_DynamicActivityOneRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
