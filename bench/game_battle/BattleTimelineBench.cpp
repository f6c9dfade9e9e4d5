// Building the event list of a battle from its course, and playing it
// through at 60 frames a second with a screen that shows nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "game/battle/playback/SBattlePresentMng.h"
#include "game/battle/tests/BattleFixtureData.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

namespace {

// The skill presentation rows of the fixture, loaded once.
void LoadPresentRows() {
  static TempFolder bundle;
  static const bool loaded = [] {
    gx::CSmFileUtils::sharedSmFileUtils();
    gx::gxSetBundleFolder(bundle.path());
    bundle.write(std::string(kDataTableFolder) + "SkillPresent.tx_", battlefixture::SkillPresentText());
    g_ExcelSkillPresentTable.LoadTableFile((std::string(kDataTableFolder) + "SkillPresent.txt").c_str());
    return true;
  }();
  (void)loaded;
}

// Args: rounds, fighters a side.
void PrepareBattle(SBattlePresentMng& mng, const benchmark::State& state) {
  LoadPresentRows();
  const int fighters = static_cast<int>(state.range(1));
  mng.m_FightBegin = battlefixture::LineUp(fighters, fighters);
  mng.m_FightInTotal = battlefixture::LongBattle(static_cast<int>(state.range(0)), fighters);
  mng.OnBattleBegin();
}

void BM_BuildEventList(benchmark::State& state) {
  SBattlePresentMng mng;
  PrepareBattle(mng, state);
  for (auto _ : state) {
    mng.StartPresent();
    benchmark::DoNotOptimize(mng.GetEvents().data());
  }
  state.counters["events"] = static_cast<double>(mng.GetEvents().size());
}
BENCHMARK(BM_BuildEventList)->Args({1, 6})->Args({30, 6})->Unit(benchmark::kMicrosecond);

void BM_BuildAndPlayWholeBattle(benchmark::State& state) {
  SBattlePresentMng mng;
  PrepareBattle(mng, state);
  int frames = 0;
  for (auto _ : state) {
    mng.StartPresent();
    frames = 0;
    while (mng.IsPlaying()) {
      mng.Update(1.0f / 60);
      ++frames;
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BuildAndPlayWholeBattle)->Args({30, 6})->Unit(benchmark::kMicrosecond);

}  // namespace
