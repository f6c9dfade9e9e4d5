#include "game/combat/skill/BattleUnitSkillCommonManager.h"

BattleUnitSkillCommonManager& GetBattleUnitSkillCommonManager() {
  static BattleUnitSkillCommonManager engine;
  return engine;
}
