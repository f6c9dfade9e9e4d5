// The bag page and the equipment tip. Showing two fully laden equipment
// records in turn sets every label anew each time, beside showing one record
// again, whose unchanged labels are not drawn again; and the bag page redrawn
// after a 200-item bag list beside one of 16 items.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/role/CSmUIEquipTip.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/dialogs/role/tests/TipLayouts.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/scene/CSmScene.h"
#include "game/state/GameData.h"
#include "game/state/GameStateHooks.h"
#include "game/state/ItemCenter.h"
#include "game/state/tests/SilentStateHooks.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"

namespace {

// The item store's redraws go to the bag page, as in the client.
class CBagPage : public CSilentStateHooks {
 public:
  void RefreshItemPanel() override { m_pWnd->RefreshItemPanel(); }
  void UpdateItemPanelCell(const SGLItemInfo& item, bool removed) override { m_pWnd->UpdateItemPanelCell(item, removed); }
  CSmUIRoleWnd* m_pWnd = nullptr;
};

struct SBagTipsStage {
  SBagTipsStage() {
    gx::gxSetBundleFolder(folder.path());
    roletest::WriteRoleFixtures(folder);
    roletest::WriteTipFixtures(folder);
    // The picture of icon 1, which every item shown has, and the font of
    // the equipment's level on it.
    dialogkit::WritePicture(folder, "Images/god_res/item_icon/item_001.png", 40, 40,
                            std::vector<unsigned char>(40 * 40 * 4, 180));
    folder.write("Images/ui_datafiles/fonts/Orlyx_ArialBlack_Yellow.fnt", dialog_test::BitmapFont());
    GetImagesetMng()->LoadImagesets();
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    SetGameStateHooks(&bag);
    map = new CSmScene();
    wnd = new CSmUIRoleWnd();
    scene->addChild(wnd);
    wnd->release();
    wnd->BuildDlg();
    bag.m_pWnd = wnd;
    tip = new CSmUIEquipTip();
    scene->addChild(tip, 500);
    tip->release();
    tip->BuildDlg();
    g_GameData.m_HighestVipTypeValue = 224;
    wnd->ShowBagPage();
  }
  ~SBagTipsStage() {
    // The bag lists leave the program's item store as it was.
    GetItemCenter()->GetItemList(kItemPanel_Bag, 0).clear();
    SetGameStateHooks(nullptr);
    // The map scene is on no scene: its schedules hold it too.
    map->cleanup();
    map->release();
  }
  gx::GxTestStage stage;
  TempFolder folder;
  gx::GxScene* scene = nullptr;
  CBagPage bag;
  CSmScene* map = nullptr;
  CSmUIRoleWnd* wnd = nullptr;
  CSmUIEquipTip* tip = nullptr;
};

SBagTipsStage& BagTipsStage() { return BenchStage<SBagTipsStage>(); }

// Equipment with every section filled: price, three gems, stars, five
// identified attributes and four attributes, strengthened.
SGLItemInfo Laden(unsigned long long id, int value) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_Kind = kItemKind_Equip;
  item.m_Panel = kItemPanel_Bag;
  item.m_Pos = 0;
  item.m_Priced = 1;
  item.m_Icon = 1;
  item.m_SalePrice = static_cast<uint32_t>(value);
  item.m_strName = "Blade " + std::to_string(id);
  item.m_strDesc = "Forged " + std::to_string(value);
  item.m_StrengthenLevel = 5;
  item.m_StarLevel = static_cast<unsigned short>(value % 70);
  item.m_Identified = 1;
  item.m_IdentifyByte = 1;
  for (int i = 0; i < 4; ++i) {
    item.m_AttrID[i] = static_cast<uint8_t>(i + 1);
    item.m_AttrValue[i] = value + i;
    item.m_AttrGrow[i] = 3;
  }
  item.m_IdentifiedAttrs.resize(5);
  for (int i = 0; i < 5; ++i) {
    item.m_IdentifiedAttrs[i].m_AttrID = static_cast<uint8_t>(i);
    item.m_IdentifiedAttrs[i].m_Value = value * 2 + i;
  }
  for (int i = 0; i < 3; ++i) {
    SGLEquipGemInfo gem;
    gem.m_GemID = 30101;
    gem.m_Byte2 = 2;
    gem.m_TextKey = static_cast<uint8_t>(i + 1);
    gem.m_AttrID = 1;
    gem.m_AttrValue = static_cast<uint32_t>(value + i);
    item.m_Gems.push_back(gem);
  }
  return item;
}

void BM_EquipTipTwoItemsInTurn(benchmark::State& state) {
  SBagTipsStage& stage = BagTipsStage();
  const SGLItemInfo items[] = {Laden(1, 100), Laden(2, 250)};
  int shown = 0;
  for (auto _ : state) {
    stage.tip->ShowItemTip(items[shown++ % 2], ITEM_TIP_OWN);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_EquipTipTwoItemsInTurn)->Unit(benchmark::kMicrosecond);

void BM_EquipTipTheSameItemAgain(benchmark::State& state) {
  SBagTipsStage& stage = BagTipsStage();
  const SGLItemInfo item = Laden(1, 100);
  for (auto _ : state) {
    stage.tip->ShowItemTip(item, ITEM_TIP_OWN);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_EquipTipTheSameItemAgain)->Unit(benchmark::kMicrosecond);

// A bag list (35302) of n goods, then the page it redraws.
void BagListOf(benchmark::State& state, int n) {
  SBagTipsStage& stage = BagTipsStage();
  SGS2CC_ApplyPanelItemReturn list;
  list.m_PanelInfo.m_Panel = kItemPanel_Bag;
  list.m_PanelInfo.m_BaseSize = 224;
  for (int i = 0; i < n; ++i) {
    SGLItemInfo item;
    item.m_ItemID = static_cast<unsigned long long>(i + 1);
    item.m_Kind = kItemKind_Goods;
    item.m_Panel = kItemPanel_Bag;
    item.m_Pos = static_cast<unsigned short>(i);
    item.m_StackCount = static_cast<uint8_t>(i % 5 + 1);
    item.m_Icon = 1;
    list.m_Items.push_back(item);
  }
  for (auto _ : state) {
    GetItemCenter()->OnApplyPanelItemReturn(list);
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  (void)stage;
}

void BM_BagRedrawAfter200Items(benchmark::State& state) { BagListOf(state, 200); }
BENCHMARK(BM_BagRedrawAfter200Items)->Unit(benchmark::kMicrosecond);

void BM_BagRedrawAfter16Items(benchmark::State& state) { BagListOf(state, 16); }
BENCHMARK(BM_BagRedrawAfter16Items)->Unit(benchmark::kMicrosecond);

}  // namespace
