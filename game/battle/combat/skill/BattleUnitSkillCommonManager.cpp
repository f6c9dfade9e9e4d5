/*
 * Holds the process's one skill engine, built on the first call.
 */
#include "game/battle/combat/skill/BattleUnitSkillCommonManager.h"

BattleUnitSkillCommonManager& GetBattleUnitSkillCommonManager() {
  static BattleUnitSkillCommonManager engine;
  return engine;
}
