// The gem list's filter press with 300 gems in the bag (collected, sorted,
// filtered and the visible rows filled by their index) beside sorting the
// 300 gems' ids alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/role/CSmGemSelDlg.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/tests/GemLayouts.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/state/ItemCenter.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

constexpr int kBenchGems = 300;

struct SGemListStage {
  SGemListStage() {
    gx::gxSetBundleFolder(folder.path());
    roletest::WriteRoleFixtures(folder);
    roletest::WriteGemLayouts(folder);
    GetImagesetMng()->LoadImagesets();
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    role = new CSmUIRoleWnd();
    scene->addChild(role);
    role->release();
    list = new CSmGemSelDlg();
    scene->addChild(list);
    list->release();
    list->BuildDlg();
    // Gems of the three classes and none, levels 0 to 13, five grades.
    for (int i = 0; i < kBenchGems; ++i) {
      SGLItemInfo gem;
      gem.m_ItemID = static_cast<unsigned long long>((i * 7919) % 1000 + 1);
      gem.m_Kind = 3;
      gem.m_SubKind = 0;
      gem.m_Panel = kItemPanel_Bag;
      gem.m_Pos = static_cast<unsigned short>(i);
      gem.m_ExcelID = static_cast<uint32_t>((i % 4) * 100 + i % 14);
      gem.m_Level = static_cast<uint8_t>(i % 14);
      gem.m_Grade = static_cast<uint8_t>(i % 5 + 1);
      gem.m_Icon = 1;
      GetItemCenter()->GetItemList(kItemPanel_Bag, 0).push_back(gem);
      ids.push_back(gem.m_ItemID);
    }
    list->ShowDlg(true, 3, CSmGemSelDlg::kComposeMode);
  }
  // The gems leave the program's item store as it was (empty).
  ~SGemListStage() { GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear(); }
  gx::GxTestStage stage;
  TempFolder folder;
  gx::GxScene* scene = nullptr;
  CSmUIRoleWnd* role = nullptr;
  CSmGemSelDlg* list = nullptr;
  std::vector<unsigned long long> ids;
};

SGemListStage& GemListStage() { return BenchStage<SGemListStage>(); }

// The attack filter and then "all", one press each.
void BM_GemListFilterPressWith300Gems(benchmark::State& state) {
  SGemListStage& stage = GemListStage();
  for (auto _ : state) {
    stage.list->OnAttackClicked();
    stage.list->OnAllClicked();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GemListFilterPressWith300Gems)->Unit(benchmark::kMicrosecond);

// The same 300 gems' ids sorted, twice, from their bag order.
void BM_Sort300GemIds(benchmark::State& state) {
  const SGemListStage& stage = GemListStage();
  for (auto _ : state) {
    for (int press = 0; press < 2; ++press) {
      std::vector<unsigned long long> ids = stage.ids;
      std::sort(ids.begin(), ids.end());
      benchmark::DoNotOptimize(ids.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Sort300GemIds)->Unit(benchmark::kMicrosecond);

}  // namespace
