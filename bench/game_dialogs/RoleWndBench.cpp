// The role window while companion messages arrive: 100 messages and the
// frame after them with the window shown, beside one refresh of its role
// area. Each message asks for the role index to be taken again, which the
// frame's update does once; the figures on the strip are kept while the
// player's look stays, which the "figures" counter shows.
#include <benchmark/benchmark.h>

#include "bench/BenchStage.h"
#include "game/dialogs/role/CSmUIRoleWnd.h"
#include "game/dialogs/role/tests/RoleLayouts.h"
#include "game/protocol/BuddyRecords.h"
#include "game/protocol/LineupRecords.h"
#include "game/protocol/PlayerInfo.h"
#include "game/scene/CSmScene.h"
#include "game/scene/CSmSceneHooks.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/tests/SilentSceneHooks.h"
#include "game/state/CSmBuddyMng.h"
#include "game/state/GameStateHooks.h"
#include "game/state/tests/SilentStateHooks.h"
#include "game/ui/CSmGUIImagesetMng.h"
#include "gx/base/GxAutoreleasePool.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/scene/GxScene.h"
#include "gx/scene/GxScheduler.h"
#include "gx/testing/GxTestStage.h"

namespace {

class CPlayer : public CSilentSceneHooks {
 public:
  SActPlayerInfo* GetPlayerInfo() override { return &m_Own; }
  SActPlayerInfo m_Own;
};

// The game state's questions answered as the client does while the own
// window is up.
class CShownWindow : public CSilentStateHooks {
 public:
  SGodLineupSInfo GetOwnLineup() override { return GetMyBuddyMng()->GetLineupInfo(); }
  bool IsRoleWndVisible(bool inspecting) override { return !inspecting; }
  void RoleWndUpdateAttrIndex(bool inspecting) override {
    if (!inspecting) m_pWnd->UpdateAttrIndexInFrame();
  }
  CSmUIRoleWnd* m_pWnd = nullptr;
};

struct SRoleWndStage {
  SRoleWndStage() {
    gx::gxSetBundleFolder(folder.path());
    roletest::WriteRoleFixtures(folder);
    GetImagesetMng()->LoadImagesets();
    scene = gx::GxScene::create();
    stage.director()->runWithScene(scene);
    stage.frame();
    SetSceneHooks(&player);
    SetGameStateHooks(&state);
    map = new CSmScene();
    wnd = new CSmUIRoleWnd();
    scene->addChild(wnd);
    wnd->release();
    wnd->BuildDlg();
    state.m_pWnd = wnd;
    for (uint32_t id : {10u, 20u, 30u}) {
      S_GS_C_Buddy added;
      added.m_Operation = eBuddyOp_Add;
      added.m_Buddy.m_UpdateType = eBuddyInfo_Full;
      added.m_Buddy.m_ExcelID = id;
      added.m_Buddy.m_strTexts = {"head", "name", ""};
      GetMyBuddyMng()->UpdateBuddy(added);
      SGodLineupSInfo& lineup = GetMyBuddyMng()->GetLineupInfoW();
      lineup.m_IDs[lineup.m_Count++] = id;
    }
    wnd->ShowRolePage();
    wnd->SetAttrIndex(1);
  }
  ~SRoleWndStage() {
    // The companions and the line-up leave the program's store as it was.
    GetMyBuddyMng()->GetBuddyInfoList().clear();
    GetMyBuddyMng()->GetLineupInfoW() = SGodLineupSInfo();
    SetGameStateHooks(nullptr);
    SetSceneHooks(nullptr);
    // The map scene is on no scene: its schedules hold it too.
    map->cleanup();
    map->release();
  }
  gx::GxTestStage stage;
  TempFolder folder;
  gx::GxScene* scene = nullptr;
  CPlayer player;
  CShownWindow state;
  CSmScene* map = nullptr;
  CSmUIRoleWnd* wnd = nullptr;
};

SRoleWndStage& RoleWndStage() { return BenchStage<SRoleWndStage>(); }

// The figure on the middle page.
gx::GxNode* ShownFigure(SRoleWndStage& stage) {
  return stage.wnd->GetFigureStrip().GetCurShowWnd()->GetImage("pic_role")->getChildByTag(CSmUIRoleWnd::kFigureTag);
}

void BM_HundredCompanionMessagesWithTheWindowShown(benchmark::State& state) {
  SRoleWndStage& stage = RoleWndStage();
  S_GS_C_Buddy experience;
  experience.m_Operation = eBuddyOp_Update;
  experience.m_Buddy.m_UpdateType = eBuddyInfo_Exp;
  experience.m_Buddy.m_ExcelID = 20;
  int rebuilt = 0;
  for (auto _ : state) {
    // A kept figure keeps the mark; a new one comes unmarked.
    ShownFigure(stage)->setScale(0.5f);
    for (int i = 0; i < 100; ++i) {
      experience.m_Buddy.m_Exp = i;
      GetMyBuddyMng()->UpdateBuddy(experience);
    }
    stage.stage.director()->getScheduler()->update(1.0f / 60);
    if (ShownFigure(stage)->getScale() != 0.5f) ++rebuilt;
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
  state.counters["figures"] = benchmark::Counter(rebuilt, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HundredCompanionMessagesWithTheWindowShown)->Unit(benchmark::kMicrosecond);

void BM_OneRefresh(benchmark::State& state) {
  SRoleWndStage& stage = RoleWndStage();
  for (auto _ : state) {
    stage.wnd->RefreshEquipPanel();
    gx::GxPoolManager::sharedPoolManager()->pop();
  }
}
BENCHMARK(BM_OneRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
