#pragma once

// The map that every combat benchmark of the program plays on, built with
// every table they read loaded (the hit tables with the skill tests' rows
// and the buffer rows, the buffers' display and growth rows) and the tips'
// pictures and fonts, on an off-screen GL stage, so that the figures and
// tips the units make find the context their shaders need. A benchmark puts
// its units on the map and takes them off again when it ends; the map is
// the benchmark's stage (bench/BenchStage.h), built anew for each.

#include "bench/BenchStage.h"
#include "bench/game_combat/BenchMap.h"
#include "game/battle/tests/TipResources.h"
#include "game/combat/tests/BufferTables.h"
#include "game/combat/tests/HitTables.h"
#include "gx/testing/GxTestStage.h"

struct SCombatField {
  gx::GxTestStage m_Stage;
  SBenchMap m_Map{[](const TempFolder& bundle) {
    WriteTipResources(bundle);
    hittest::LoadHitTables(bundle);
    buffertest::LoadBufferTables(bundle);
  }};
};

inline SBenchMap& CombatField() { return BenchStage<SCombatField>().m_Map; }
