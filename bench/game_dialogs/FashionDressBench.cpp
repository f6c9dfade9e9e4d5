// The fashion-dress dialog while the player touches ten dresses in turn
// (the five cells twice), beside building (and freeing) one preview
// figure. Every touch builds the preview figure anew.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchStage.h"
#include "extensions/gui/GxTableViewCell.h"
#include "game/data/CFashionDressTable.h"
#include "game/data/tests/ResourceFileBytes.h"
#include "game/dialogs/heroes/CSmFashionDressDlg.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/animation/CAtAttackMng.h"
#include "game/scene/figures/CSmPlayer.h"
#include "game/scene/tests/AttackFileBytes.h"
#include "game/scene/tests/EffectFiles.h"
#include "game/scene/tests/MapFiles.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/ui/CSmTableView.h"
#include "game/ui/CSmUIXMLScrollBase.h"
#include "game/ui/tests/LayoutXml.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/testing/GxTestStage.h"
#include "gx/testing/ImageFixtures.h"

namespace {

using dialog_test::Button;
using dialog_test::Image;
using dialog_test::Plain;
using dialog_test::Text;

// Ends in a slash because the file names below are appended to it directly.
constexpr const char* kAttackFolder = "Images/god_res/Attack/";

class CDressedPlayer : public CSilentSceneHooks {
 public:
  // Returns a pointer to the member, so values written to m_Own after the hooks are set still
  // reach whoever asks.
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo m_Own;
};

// A scene with the own figure of profession 1 (figure set 65, an eight-frame
// idle), five dresses of that profession and the dialog shown.
struct SFashionStage {
  // The order matters: the bundle folder is set first, each file is written before the call that
  // loads it, and the hooks and the own player's record are in place before the map is entered and
  // the dialog built.
  SFashionStage() {
    gx::gxSetBundleFolder(folder.path());
    WriteSheet(folder, kAttackFolder, "stand", 0, 8, "%s_%04d.png");
    folder.write(std::string(kAttackFolder) + "PlistIndex.hash", IndexFile(1, IndexRecord(1, "stand.plist")));
    SAtAttack figure;
    // The figure is found by a chain of ids: 65 in AttackIndex.hash names 65.atk, whose idle
    // action holds plist 1, which PlistIndex.hash names as stand.plist. Changing one id means
    // changing its partner.
    figure.m_Actions[OBJ_ACTION_IDLE].m_nPlistID = 1;
    folder.write(std::string(kAttackFolder) + "65.atk", AttackBytes(figure, 7));
    folder.write(std::string(kAttackFolder) + "AttackIndex.hash", IndexFile(1, IndexRecord(65, "65.atk")));
    GetAtAttackMng()->Load();
    std::string rows;
    // For id 3 the row starts 3, 1, 2, 0, 1, 1, 0, then a 1 and nineteen 0s: 27 tab-separated
    // columns.
    for (int id = 1; id <= 5; ++id) {
      rows += std::to_string(id) + "\t1\t" + std::to_string(id - 1) + "\t0\t1\t1\t0";
      for (int i = 0; i < 20; ++i) rows += i == 0 ? "\t1" : "\t0";
      rows += "\r\n";
    }
    folder.write("Images/god_res/dataTable/FashionDress.tx_", rows);
    GetFashionDressTable().LoadTableFile("Images/god_res/dataTable/FashionDress.txt");
    // The list is 410 high (10 to 420) and a row 80, so the five dresses take 400 and fit without
    // scrolling. Touch looks cells up by row and relies on each having one.
    dialogkit::WriteLayout(
        folder, "ui_ShiZhuangGuanLi.layout",
        {Plain("shizhuang", 0, 0, 900, 600,
               {dialog_test::List("ScrollItems", 10, 10, 320, 420,
                                  Plain("row", 0, 0, 300, 80,
                                        {Image("lin_2", 0, 0, 300, 80), Button("gol1", 10, 10, 70, 70),
                                         Text("lab_mingcheng", 90, 20, 280, 60)})),
                Plain("fram_right", 400, 0, 880, 540,
                      {Image("3d_role", 20, 20, 260, 300), Text("lab_taozhuang", 20, 310, 400, 340)})})});
    WriteSceneTable(folder, {{1, "town.tmx"}});
    WriteTileMap(folder, "town.tmx", 40, 20,
                 {{{{"PlayerLayer", "true"}},
                   {{{{"x", "0"}, {"y", "0"}, {"width", "1280"}, {"height", "640"}}, {{"NpcType", "PlayerRect"}}}}}});
    // Four bytes a pixel: 64 * 32 * 4 = 8192 bytes, each 200.
    const gx::test::Bytes pvr = gx::test::pvrFile(0x12, 64, 32, gx::test::Bytes(64 * 32 * 4, 200), 0xFF000000u);
    folder.write(kMapFolder + "small.pvr", std::string(pvr.begin(), pvr.end()));
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    SetSceneHooks(&player);
    player.m_Own.m_CharInfo.m_ZhiYe = 1;
    player.m_Own.m_CharInfo.m_ModelValue = 1;
    map = new CSmScene();
    scene->addChild(map, -1);
    // The scene holds its own reference from addChild, so giving up the one from new leaves it the
    // owner; map, like dlg below, is then a plain pointer, valid while the scene keeps the node.
    map->release();
    map->EnterMap(SCENE_ID(1, 0), 0, 0);
    CSmPlayer* self = CSmPlayer::create();
    self->BuildPlayer(1, 1, "Me", 1, false);
    self->setTag(501);
    map->AttachSelfPlayer(self, -1);
    dlg = new CSmFashionDressDlg();
    scene->addChild(dlg, 10);
    dlg->release();
    dlg->BuildDlg();
    dlg->ShowDlg(true);
  }
  // Calls the dialog's handler directly, so no touch dispatch or hit test is timed. The row must
  // be 0 to 4.
  void Touch(unsigned row) {
    CSmTableView* table = dlg->GetListWnd()->GetTableView();
    dlg->tableCellTouched(table, table->cellAtIndex(row));
  }
  // Members are destroyed in reverse order, so player goes before stage; the hooks are cleared
  // first so that they don't point at a destroyed object.
  ~SFashionStage() { SetSceneHooks(nullptr); }
  gx::GxTestStage stage;
  TempFolder folder;
  gx::GxScene* scene = nullptr;
  CDressedPlayer player;
  CSmScene* map = nullptr;
  CSmFashionDressDlg* dlg = nullptr;
};

SFashionStage& FashionStage() { return BenchStage<SFashionStage>(); }

void BM_TenDressesTouchedInTurn(benchmark::State& state) {
  SFashionStage& stage = FashionStage();
  for (auto _ : state) {
    // Rows run 0 to 4 twice, and the next iteration starts at 0 again, so no touch repeats the row
    // before it. One iteration is ten touches: divide by ten to compare with one figure.
    for (int touch = 0; touch < 10; ++touch) stage.Touch(static_cast<unsigned>(touch % 5));
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_TenDressesTouchedInTurn)->Unit(benchmark::kMicrosecond);

void BM_OneFigureBuilt(benchmark::State& state) {
  // Called only for its effect: the figure files must be loaded before BuildPlayer.
  FashionStage();
  for (auto _ : state) {
    CSmPlayer* figure = CSmPlayer::create();
    figure->BuildPlayer(1, 1, "Me", 1, true);
    benchmark::DoNotOptimize(figure);
    // A figure on no scene is freed only once its schedules and actions are
    // stopped, as removing it from a scene does.
    figure->cleanup();
    // No frame runs in this loop, so the pool is emptied by hand; this frees the figure within the
    // timed iteration, and the pointer must not be used afterwards.
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_OneFigureBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace
