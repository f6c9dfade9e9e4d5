#pragma once

// The map that every combat benchmark of the program plays on, built once
// with every table they read loaded once (the hit tables with the skill
// tests' rows and the buffer rows, the buffers' display and growth rows) and
// the tips' pictures and fonts. A benchmark puts its units on the map and
// takes them off again when it ends, so that the benchmarks run in any
// order, interleaved or repeated.

#include "bench/game_combat/BenchMap.h"
#include "game/combat/tests/BufferTables.h"
#include "game/combat/tests/HitTables.h"
#include "game/battle/tests/TipResources.h"

inline SBenchMap& CombatField() {
  static SBenchMap field([](const TempFolder& bundle) {
    WriteTipResources(bundle);
    hittest::LoadHitTables(bundle);
    buffertest::LoadBufferTables(bundle);
  });
  return field;
}
