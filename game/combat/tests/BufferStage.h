#pragma once

// The hit stage with the skill engine's own buffer rules installed, the
// buffer rows' display and growth tables loaded.

#include "game/combat/tests/BufferTables.h"
#include "game/combat/tests/HitStage.h"
#include "game/combat/tests/SilentCombatLink.h"

class BufferStage : public HitStage {
 protected:
  void SetUp() override {
    HitStage::SetUp();
    buffertest::LoadBufferTables(m_Bundle);
    SetBattleUnitHooks(&m_EngineUnits);
  }
  void TearDown() override {
    buffertest::ClearBufferTables();
    HitStage::TearDown();
  }
  // A buffer record of an effect row, cast by the attacker unless said.
  static SBattleUnitBuffer_SwordSoul Buffer(int id, uint8_t level = 1, uint32_t caster = 1) {
    SBattleUnitBuffer_SwordSoul buffer;
    buffer.m_BufferID = static_cast<uint32_t>(id);
    buffer.m_pEffectInfo = FindSkillEffectInfo(static_cast<uint32_t>(id));
    buffer.m_Level = level;
    buffer.m_CasterID = caster;
    return buffer;
  }
  static int Add(CSmBattleUnit* unit, int id, uint8_t level = 1, uint32_t caster = 1) {
    return Engine().AddBuffer(unit, Buffer(id, level, caster), 0);
  }

  CSilentCombatLink m_EngineUnits;
};
