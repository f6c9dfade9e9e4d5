// The VIP description's grid: its 80 cells laid out for 80 privileges (each
// cell's icon, name and place set; three icons), beside 80 builds of the
// cell's layout, the work the grid does once when it is made. The figures
// are the CPU time of one round; their ratio is what a refresh costs against
// building the cells anew. A round of builds ends, as a frame does, with the
// release of its autoreleased objects.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/shops/CSmUIVipDescContent.h"
#include "game/dialogs/shops/CSmUIVipDescSub.h"
#include "game/dialogs/shops/tests/VipLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/scene/GxScene.h"

namespace {

constexpr int kCells = CSmUIVipDescContent::kCells;
constexpr int kFirstIcon = 39;
constexpr int kRowIcons = 3;

struct SVipDescStage {
  SVipDescStage() {
    if (!stage.IsOpen()) return;
    shopstest::WriteLayouts(stage.Resources());
    shopstest::WriteVipLayouts(stage.Resources());
    stage.LoadImagesets();
    // The privileges' icons, as the game holds them.
    for (int icon = kFirstIcon; icon < kFirstIcon + kRowIcons; ++icon) {
      dialogkit::WritePicture(stage.Resources(), "Images/god_res/item_icon/item_0" + std::to_string(icon) + ".png", 87,
                              87, std::vector<unsigned char>(87 * 87 * 4, 200));
    }
    grid = CSmUIVipDescContent::create();
    if (grid == nullptr) return;
    stage.Scene()->addChild(grid);
    for (int i = 0; i < kCells; ++i) {
      SVipDescInfo row;
      row.m_nKind = static_cast<uint32_t>(kFirstIcon + i % kRowIcons);
      row.m_strName = "privilege " + std::to_string(i);
      row.m_strDesc = "what privilege " + std::to_string(i) + " grants";
      rows.push_back(row);
    }
  }
  dialogkit::CDialogStage stage;
  CSmUIVipDescContent* grid = nullptr;
  std::vector<SVipDescInfo> rows;
};

SVipDescStage& VipDescStage() { return BenchStage<SVipDescStage>(); }

bool VipDescReady(benchmark::State& state) {
  if (VipDescStage().grid != nullptr) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void BM_VipDescRefresh80(benchmark::State& state) {
  if (!VipDescReady(state)) return;
  SVipDescStage& s = VipDescStage();
  for (auto _ : state) s.grid->Refresh(s.rows);
}
BENCHMARK(BM_VipDescRefresh80)->Unit(benchmark::kMicrosecond);

void BM_VipDescCellBuilds80(benchmark::State& state) {
  if (!VipDescReady(state)) return;
  gx::GxNode* holder = gx::GxNode::create();
  holder->retain();
  for (auto _ : state) {
    for (int i = 0; i < kCells; ++i) {
      auto* cell = new CSmUIVipDescSub();
      cell->BuildDlg();
      holder->addChild(cell);
      cell->release();
    }
    holder->removeAllChildrenWithCleanup(true);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  holder->release();
}
BENCHMARK(BM_VipDescCellBuilds80)->Unit(benchmark::kMicrosecond);

}  // namespace
