// The home open and idle against the same scene with it closed: one second
// of the scheduler's ticks (the growth bars every 0.01 s, the countdowns
// every second) and one drawn frame. Once every bar has settled an idle home
// sets no label, so its ticks cost about what the closed home's do.
#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "game/dialogs/shops/CSmUIHome.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/protocol/HomeRecords.h"
#include "gx/base/GxAutoreleasePool.h"

namespace {

SHomePetInfo Pet(int slot, int kind, int growth) {
  SHomePetInfo pet;
  pet.m_Slot = slot;
  pet.m_bFlag = true;
  pet.m_PetKind = kind;
  pet.m_Growth = growth;
  pet.m_GrowthTarget = 10;
  pet.m_Value7 = 0;
  return pet;
}

struct SHomeStage {
  SHomeStage() {
    shopstest::WriteLayouts(stage.Resources());
    stage.LoadImagesets();
    home = stage.Add<CSmUIHome>(8);
    home->BuildDlg();
    SPlayerWishTreeInfoCmd yard;
    for (int slot = 0; slot < SPlayerWishTreeInfoCmd::kPetCount; ++slot) yard.m_Pets[slot] = Pet(slot, -1, 0);
    yard.m_Pets[0] = Pet(0, 2, 3);
    yard.m_Pets[1] = Pet(1, 3, 7);
    home->OnPetInfo(yard);
    home->setVisible(true);
    // The bars settle on their targets.
    stage.Stepper().Step(0.01f, 5);
  }
  dialogkit::CDialogStage stage;
  CSmUIHome* home = nullptr;
};

SHomeStage& HomeStage() { return BenchStage<SHomeStage>(); }

void BM_HomeSecondOfTicks(benchmark::State& state) {
  SHomeStage& stage = HomeStage();
  stage.home->setVisible(state.range(0) != 0);
  for (auto _ : state) {
    stage.stage.Stepper().Step(1.0f / 60, 60);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.SetLabel(state.range(0) != 0 ? "open" : "closed");
}
BENCHMARK(BM_HomeSecondOfTicks)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_HomeFrame(benchmark::State& state) {
  SHomeStage& stage = HomeStage();
  stage.home->setVisible(state.range(0) != 0);
  // The GL compiles what it draws on its first frames: they come before the
  // timing, so that the figure is the same first in a program or after
  // others.
  stage.stage.Stage().frames(10);
  for (auto _ : state) stage.stage.Stage().frame();
  state.SetLabel(state.range(0) != 0 ? "open" : "closed");
}
BENCHMARK(BM_HomeFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
