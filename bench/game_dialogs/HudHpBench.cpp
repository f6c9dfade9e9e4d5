// Ten seconds of field combat at 60 frames a second with 1,000 HP changes a
// second (the monster and the own player hit in turn): the HUD told of each
// change as the skill engine tells it (RefreshPlayerInfo, then SetTarget with
// the damaged unit; its bars run their progress actions), beside the same
// changes written straight into the four bars. The figure is the CPU time of
// the ten seconds (calls and scheduler steps, no drawing); the ratio of the
// two is what the HUD's way costs. Both count the nodes of the scene before
// and after (every bar action ended): the HUD's way adds none once the
// target's head picture has been made.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/battle/tests/HudLayouts.h"
#include "game/dialogs/tests/support/DialogStage.h"
#include "game/dialogs/tests/support/FixtureWriters.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/TestMapScene.h"
#include "game/state/GameData.h"
#include "game/ui/CreateLayer.h"
#include "gx/base/GxArray.h"
#include "gx/scene/GxScene.h"
#include "gx/sprites/GxProgressTimer.h"

namespace {

constexpr uint32_t kSelfId = 500;
constexpr uint32_t kMonsterId = 600;
constexpr int kMaxHp = 10000;
constexpr int kFrames = 600;          // 10 s
constexpr int kChanges = 10000;       // 1,000 a second
constexpr float kHudFrame = 1.0f / 60;

class CBenchUnit : public CSmBattleUnit {
 public:
  static CBenchUnit* Make(uint32_t id) {
    auto* unit = CreateLayer<CBenchUnit>();
    unit->setTag(static_cast<int>(id));
    unit->SetMaxHP(kMaxHp);
    unit->SetHp(kMaxHp);
    return unit;
  }
  // A hit: the HP before it is kept; a unit beaten to 0 starts full again.
  void Hit() {
    m_RoleData.m_nBeforeHP = GetHP();
    SetHp(GetHP() > 1 ? GetHP() - 1 : kMaxHp);
  }
};

// The two units, on the map scene where the HUD finds them.
struct SBenchUnits {
  CBenchUnit* m_pSelf = nullptr;
  CBenchUnit* m_pMonster = nullptr;
};

struct SHudHpStage {
  SHudHpStage() {
    if (!stage.IsOpen()) return;
    g_GameData.m_sSettings.m_nSoundEffectOn = 0;
    dialogkit::WriteImageset(stage.Resources());
    hudtest::WriteHudLayouts(stage.Resources());
    stage.LoadImagesets();
    dialogkit::WritePicture(stage.Resources(), "Images/god_res/Person/MonsterHead/bandit.png", 8, 8,
                            std::vector<unsigned char>(8 * 8 * 4, 128));
    map = std::make_unique<CTestMapScene>(stage.Resources(), stage.Scene());
    units.m_pSelf = map->AddOwn(CBenchUnit::Make(kSelfId));
    units.m_pMonster = map->Add(CBenchUnit::Make(kMonsterId));
    units.m_pMonster->SetAlias("bandit");
    hud = stage.Add<CBattleControlDlg>(6);
    hud->BuildDlg();
    stage.Stepper().Start();
  }
  dialogkit::CDialogStage stage;
  std::unique_ptr<CTestMapScene> map;
  SBenchUnits units;
  CBattleControlDlg* hud = nullptr;
};

SHudHpStage& HudHpStage() { return BenchStage<SHudHpStage>(); }

int CountNodes(gx::GxNode* node) {
  int count = 1;
  if (gx::GxArray* children = node->getChildren()) {
    for (gx::GxObject* child : *children) count += CountNodes(static_cast<gx::GxNode*>(child));
  }
  return count;
}

float SelfShare(const CBenchUnit& unit) { return 100.0f * unit.GetHP() / unit.GetMaxHP(); }

// Ten seconds of changes, each followed by show; the scheduler steps once
// a frame.
template <class Show>
void PlayTenSeconds(SHudHpStage& s, Show show) {
  int done = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    const int until = (frame + 1) * kChanges / kFrames;
    for (; done < until; ++done) {
      (done % 2 ? s.units.m_pSelf : s.units.m_pMonster)->Hit();
      show();
    }
    s.stage.Stepper().Step(kHudFrame);
  }
}

template <class Show>
void RunBench(benchmark::State& state, Show show) {
  SHudHpStage& s = HudHpStage();
  if (!s.stage.IsOpen()) {
    state.SkipWithError("no off-screen GL surface");
    return;
  }
  s.hud->setVisible(true);
  // One change first: the target's head picture is made on the first.
  show();
  s.stage.Stepper().Step(kHudFrame, 60);
  const int before = CountNodes(s.stage.Scene());
  for (auto _ : state) PlayTenSeconds(s, show);
  // The last changes' bar actions end within half a second.
  s.stage.Stepper().Step(kHudFrame, 60);
  const int after = CountNodes(s.stage.Scene());
  state.counters["nodes_before"] = before;
  state.counters["nodes_after"] = after;
  state.counters["hp_changes"] = benchmark::Counter(static_cast<double>(kChanges) * state.iterations());
  if (before != after) {
    state.SkipWithError(("the scene's node count went from " + std::to_string(before) + " to " +
                         std::to_string(after)).c_str());
  }
}

void BM_HudHpThroughSetTarget(benchmark::State& state) {
  RunBench(state, [] {
    CBattleControlDlg& hud = *HudHpStage().hud;
    hud.RefreshPlayerInfo();
    hud.SetTarget(kMonsterId);
  });
}
BENCHMARK(BM_HudHpThroughSetTarget)->Unit(benchmark::kMillisecond);

void BM_HudHpBarsDirect(benchmark::State& state) {
  RunBench(state, [] {
    SHudHpStage& s = HudHpStage();
    const float self = SelfShare(*s.units.m_pSelf);
    const float cut = 100 - SelfShare(*s.units.m_pMonster);
    s.hud->GetSelfBarFront()->setPercentage(self);
    s.hud->GetSelfBarBack()->setPercentage(self);
    s.hud->GetTargetBarFront()->setPercentage(cut);
    s.hud->GetTargetBarBack()->setPercentage(cut);
  });
}
BENCHMARK(BM_HudHpBarsDirect)->Unit(benchmark::kMillisecond);

}  // namespace
