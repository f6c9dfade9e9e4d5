// The fate, summon and devour dialogs shown together: a batch of soul
// updates (35303, 10 and 100), each redrawing the three at once, and the
// frame after them, beside one full redraw of the three. The figures are the
// CPU time of one round.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/heroes/CSmUIMingGeDlg.h"
#include "game/dialogs/heroes/CSmUIMingGeHeCheng.h"
#include "game/dialogs/heroes/CSmUIMingGeZhaoHun.h"
#include "game/dialogs/heroes/tests/MingGeLayout.h"
#include "game/dialogs/heroes/tests/SoulSummonLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/protocol/ItemRequestRecords.h"
#include "game/state/GameData.h"
#include "game/state/GameStateHooks.h"
#include "game/state/tests/SilentStateHooks.h"

namespace {

// Eighteen souls fill the two pages of nine set below. Update i goes to soul i % 18, so a batch of
// 10 reaches only the first ten souls, while one of 100 goes round the bag five times and on to
// ten more.
constexpr int kSouls = 18;
constexpr float kFrameSeconds = 1.0f / 60;

// The soul handlers' questions answered by the three dialogs on the stage.
struct CSoulDialogsLink : CSilentStateHooks {
  bool IsMingGeDlgVisible() override { return true; }
  void MingGeRefreshBagPage() override { fate->RefreshBagPage(); }
  bool IsZhaoHunVisible() override { return true; }
  void ZhaoHunRefreshBagPage() override { summon->RefreshBagPage(); }
  bool IsHeChengVisible() override { return true; }
  void HeChengRefreshSoulGrid() override { devour->RefreshSoulGrid(); }
  void HeChengUpdateSoul(const SGLItemInfo& soul) override { devour->UpdateSoul(soul); }
  // The overrides call through these pointers without a check, so all three must be set before the
  // link is installed as the state hooks.
  CSmUIMingGeDlg* fate = nullptr;
  CSmUIMingGeZhaoHun* summon = nullptr;
  CSmUIMingGeHeCheng* devour = nullptr;
};

struct SSoulStage {
  SSoulStage() {
    // An early return leaves ready false, which makes both benchmarks skip; the destructor still
    // runs on a stage left this way.
    if (!stage.IsOpen()) return;
    dialogkit::WriteImageset(stage.Resources());
    dialogkit::WriteLayout(stage.Resources(), "ui_lifege_dlg.layout", dialog_test::MingGeLayout());
    dialogkit::WriteLayout(stage.Resources(), "ui_junhungu_dlg.layout", dialog_test::ZhaoHunLayout());
    dialogkit::WriteLayout(stage.Resources(), "ui_hunpohecheng_dlg.layout", dialog_test::HeChengLayout());
    stage.LoadImagesets();
    SMingGeData& data = g_GameData.m_MingGeData;
    data.m_BagSize = kSouls;
    data.m_PagesOfNine = 2;
    data.m_PagesOfFourteen = 5;
    data.m_CurPage = 1;
    for (int i = 0; i < kSouls; ++i) {
      SGLItemInfo soul;
      // IDs run from 100 to 117 and places from 0 to 17, so no two souls share either: soul 5 has
      // ID 105, place 5 and the name "S5".
      soul.m_ItemID = 100 + static_cast<unsigned long long>(i);
      soul.m_Kind = kItemKind_MingGe;
      soul.m_Panel = CSmUIMingGeDlg::kBagPanel;
      soul.m_Pos = static_cast<uint16_t>(i);
      soul.m_Quality = 3;
      soul.m_SoulLevel = 1;
      soul.m_strName = "S" + std::to_string(i);
      data.m_SoulBag.push_back(soul);
    }
    link.fate = stage.Add<CSmUIMingGeDlg>(2);
    link.summon = stage.Add<CSmUIMingGeZhaoHun>(2);
    link.devour = stage.Add<CSmUIMingGeHeCheng>(2);
    if (!link.fate->BuildDlg() || !link.summon->BuildDlg() || !link.devour->BuildDlg()) return;
    link.fate->setVisible(true);
    link.summon->setVisible(true);
    link.devour->setVisible(true);
    // Installed last, when the dialogs behind the link are built and shown.
    SetGameStateHooks(&link);
    ready = true;
  }
  ~SSoulStage() {
    // The hooks point at a member of this stage, so they are taken back before that member is
    // destroyed.
    SetGameStateHooks(nullptr);
    // The souls leave the program's game data as it was.
    g_GameData.m_MingGeData = SMingGeData();
  }
  dialogkit::CDialogStage stage;
  CSoulDialogsLink link;
  bool ready = false;
};

SSoulStage& SoulStage() { return BenchStage<SSoulStage>(); }

// SkipWithError does not leave the benchmark function, so a caller must return on false before it
// touches the dialogs.
bool SoulStageReady(benchmark::State& state) {
  if (SoulStage().ready) return true;
  state.SkipWithError("no off-screen GL surface");
  return false;
}

void BM_SoulUpdatesThenAFrame(benchmark::State& state) {
  if (!SoulStageReady(state)) return;
  // The updates arrive decoded; only their handling and the frame are timed.
  std::vector<SGS2CC_UpdatePanelItem> updates(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < updates.size(); ++i) {
    updates[i].m_Change = kItemChange_Update;
    updates[i].m_PanelInfo.m_Panel = CSmUIMingGeDlg::kBagPanel;
    // The whole soul is copied from the bag, so the update carries the ID and place of a soul that
    // is there. The experience set next differs between updates of one soul: in a batch of 100,
    // soul 0 gets 0, 18, 36, 54, 72 and 90.
    updates[i].m_Item = g_GameData.m_MingGeData.m_SoulBag[i % kSouls];
    updates[i].m_Item.m_Exp = static_cast<uint32_t>(i);
  }
  for (auto _ : state) {
    for (const SGS2CC_UpdatePanelItem& update : updates) OnMingGeItemChange(update);
    // One frame follows the whole batch, whatever its size, so its cost is shared by 10 updates or
    // by 100.
    SoulStage().stage.Stepper().Step(kFrameSeconds);
  }
}
BENCHMARK(BM_SoulUpdatesThenAFrame)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_OneFullRefreshOfTheThree(benchmark::State& state) {
  if (!SoulStageReady(state)) return;
  SSoulStage& s = SoulStage();
  for (auto _ : state) {
    s.link.fate->RefreshBagPage();
    s.link.summon->RefreshBagPage();
    // The devour dialog takes two calls here, its list and then its grid, where each of the others
    // takes one.
    s.link.devour->RebuildSoulList();
    s.link.devour->RefreshSoulGrid();
  }
}
BENCHMARK(BM_OneFullRefreshOfTheThree)->Unit(benchmark::kMicrosecond);

}  // namespace
