// Switching the mall between two pages of 60 goods each, with icons (each
// goods' icon file drawn from the texture cache) against the same mall whose
// rows have no icon image. Each switch refills the rows in sight. No icon
// file is read twice: the icons keep the cache's textures from switch to
// switch.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/dialogs/shops/CSmUIMallDlg.h"
#include "game/dialogs/shops/tests/ShopsLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/ui/ItemIcon.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/render/GxTextureCache.h"

namespace {

constexpr int kGoods = 60;
constexpr int kIcons = 12;

SMallGoodsInfoCmd SixtyGoodsTwoPages() {
  SMallGoodsInfoCmd list;
  list.m_Pages.resize(2);
  for (int id = 0; id < 2 * kGoods; ++id) {
    SMallGoodsInfoCmd::SMallGoodsInfo goods;
    goods.m_GoodsID = id;
    goods.m_ItemID = 500 + id % kIcons;
    goods.m_PurchaseLimit = id % 3 == 0 ? 3 : -1;
    goods.m_Price = 10 + id;
    goods.m_PageMask = id < kGoods ? 1 : 2;
    goods.m_Name = "goods " + std::to_string(id);
    list.m_Goods.push_back(goods);
  }
  return list;
}

struct SMallStage {
  explicit SMallStage(bool icons) {
    shopstest::WriteLayouts(stage.Resources());
    dialogkit::WriteLayout(stage.Resources(), "ui_Mall_dlg.layout", shopstest::MallLayout(true, icons));
    for (int icon = 0; icon < kIcons; ++icon) {
      const std::vector<unsigned char> rgba(87 * 87 * 4, static_cast<unsigned char>(40 + icon * 16));
      dialogkit::WritePicture(stage.Resources(), ItemIconFile(500 + icon), 87, 87, rgba);
    }
    stage.LoadImagesets();
    mall = stage.Add<CSmUIMallDlg>(2);
    mall->BuildDlg();
    mall->OnMallGoodsInfo(SixtyGoodsTwoPages());
    mall->setVisible(true);
  }
  // Switches to the page and back, as two tab taps.
  void SwitchTwice() {
    mall->menuCallback(mall->GetMenuItem("Btn_Page_1"));
    mall->menuCallback(mall->GetMenuItem("Btn_Page_0"));
  }
  dialogkit::CDialogStage stage;
  CSmUIMallDlg* mall = nullptr;
};

void BM_MallPageSwitch(benchmark::State& state) {
  const bool icons = state.range(0) != 0;
  SMallStage stage(icons);
  stage.SwitchTwice();
  gx::GxTextureCache* cache = gx::GxTextureCache::sharedTextureCache();
  const gx::GxTexture2D* first = icons ? cache->addImage(ItemIconFile(500).c_str()) : nullptr;
  for (auto _ : state) {
    stage.SwitchTwice();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  if (icons && cache->addImage(ItemIconFile(500).c_str()) != first) state.SkipWithError("an icon file was read again");
  state.SetLabel(icons ? "icons" : "no icons");
}
BENCHMARK(BM_MallPageSwitch)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
