#include "game/scene/figures/BattleUnitHooks.h"

#include "game/scene/figures/CSmBattleUnit.h"

void CBattleUnitHooks::AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  unit.AddBufferToList(buffer, 0);
}

namespace {
CBattleUnitHooks g_DefaultBattleUnitHooks;
CBattleUnitHooks* g_pBattleUnitHooks = &g_DefaultBattleUnitHooks;
}  // namespace

CBattleUnitHooks& GetBattleUnitHooks() { return *g_pBattleUnitHooks; }

void SetBattleUnitHooks(CBattleUnitHooks* hooks) {
  g_pBattleUnitHooks = hooks ? hooks : &g_DefaultBattleUnitHooks;
}
