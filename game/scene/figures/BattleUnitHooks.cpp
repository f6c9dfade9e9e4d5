#include "game/scene/figures/BattleUnitHooks.h"

namespace {
CBattleUnitHooks g_DefaultBattleUnitHooks;
CBattleUnitHooks* g_pBattleUnitHooks = &g_DefaultBattleUnitHooks;
}  // namespace

CBattleUnitHooks& GetBattleUnitHooks() { return *g_pBattleUnitHooks; }

void SetBattleUnitHooks(CBattleUnitHooks* hooks) {
  g_pBattleUnitHooks = hooks ? hooks : &g_DefaultBattleUnitHooks;
}
