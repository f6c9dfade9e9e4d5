// One frame of 40 battle units' timers: each unit's skill manager with four
// cooling skills, and 150 buffers spread over the units, through the units'
// own steps; beside a plain loop over the same 310 timers.
#include <benchmark/benchmark.h>

#include "bench/BenchTableLine.h"

#include "game/combat/skill/CCombatUnitLink.h"
#include "game/data/CSkillEffectShapeTable.h"
#include "game/data/CSkillEffectTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CSmFileUtils.h"
#include "game/data/DataTableCatalogue.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/ui/CreateLayer.h"
#include "gx/base/GxArray.h"
#include "gx/platform/linux/GxPlatformFolders.h"
#include "gx/testing/TempFolder.h"

#include <string>
#include <vector>

namespace {

constexpr int kTimerUnits = 40;
constexpr int kSkillsPerUnit = 4;
constexpr int kTimerBuffers = 150;
constexpr float kTimerFrame = 1.0f / 30;
constexpr uint32_t kFirstSkill = 8001;
constexpr uint32_t kBuffer = 8101;

// Skills cooling for far longer than the run, buffers that last for ever
// without ticks or display effects: every frame does the same work.
struct SUnitTimers {
  SUnitTimers() {
    gx::gxSetBundleFolder(m_Bundle.path());
    gx::gxSetDataFolder(m_Data.path());
    // The client's file utilities read the bundle's table files.
    gx::CSmFileUtils::sharedSmFileUtils();
    std::string templates;
    for (uint32_t s = 0; s < kSkillsPerUnit; ++s) {
      templates += BenchTableLine(39, {{0, std::to_string(kFirstSkill + s)}, {27, "1"}});
    }
    Load(GetSkillLgcInfoDataTable(), "SkillData", BenchTableLine(44, {{0, "1"}, {13, "1000000"}}));
    Load(GetSkillTemplateTable(), "SkillTemplate", templates);
    Load(GetSkillEffectTable(), "EffectData", BenchTableLine(45, {{0, std::to_string(kBuffer)}, {4, "1"}, {24, "1"}}));
    Load(GetSkillEffectShapeTable(), "EffectDataShape",
         BenchTableLine(26, {{0, "1"}, {7, "-1"}, {8, "-1"}, {9, "-1"}, {10, "-1"}, {17, "-1"}, {21, "-1"}}));
    for (int u = 0; u < kTimerUnits; ++u) {
      auto* unit = CreateLayer<CSmBattleUnit>();
      unit->retain();
      m_Units.push_back(unit);
      CGLSkillDataMng_SwardSoul* mng = unit->GetSkillDataMng();
      for (uint32_t s = 0; s < kSkillsPerUnit; ++s) {
        if (mng->AddSkillByID(kFirstSkill + s, 1) != 1) return;
        mng->GetSkillData(kFirstSkill + s)->StartCoolDown(1);
      }
    }
    for (int b = 0; b < kTimerBuffers; ++b) m_Units[b % kTimerUnits]->AddBufferByID(kBuffer);
    m_Plain.assign(kTimerUnits * kSkillsPerUnit + kTimerBuffers, 1000000.0f);
    size_t buffers = 0;
    for (CSmBattleUnit* unit : m_Units) buffers += unit->GetBufferList().size();
    m_bReady = buffers == kTimerBuffers;
  }
  ~SUnitTimers() {
    for (CSmBattleUnit* unit : m_Units) unit->release();
    gx::gxSetBundleFolder("");
  }
  void Load(CExcelTextTableClient& table, const std::string& name, const std::string& text) {
    m_Bundle.write(std::string(kDataTableFolder) + name + ".tx_", text);
    table.LoadTableFile((std::string(kDataTableFolder) + name + ".txt").c_str());
  }

  TempFolder m_Bundle;
  TempFolder m_Data;
  std::vector<CSmBattleUnit*> m_Units;
  std::vector<float> m_Plain;
  bool m_bReady = false;  // every skill learnt and every buffer added
};

SUnitTimers& Timers() {
  static SUnitTimers timers;
  return timers;
}

void BM_UnitSkillsAndBuffers(benchmark::State& state) {
  SUnitTimers& timers = Timers();
  if (!timers.m_bReady) {
    state.SkipWithError("the skill and effect tables did not load");
    return;
  }
  CCombatUnitLink hooks;
  for (auto _ : state) {
    for (CSmBattleUnit* unit : timers.m_Units) {
      hooks.UpdateSkillMng(*unit, kTimerFrame);
      unit->UpdateBuffers(kTimerFrame);
    }
  }
  benchmark::DoNotOptimize(timers.m_Units.front()->GetBufferList().front().m_fElapsed);
}
BENCHMARK(BM_UnitSkillsAndBuffers);

void BM_PlainTimerLoop(benchmark::State& state) {
  std::vector<float>& plain = Timers().m_Plain;
  for (auto _ : state) {
    for (float& left : plain) {
      left -= kTimerFrame;
      if (left < 0) left = 1000000.0f;
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainTimerLoop);

}  // namespace
