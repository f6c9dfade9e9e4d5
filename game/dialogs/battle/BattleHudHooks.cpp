/*
 * Answers unit lookups from the current scene and keeps a pointer to the installed hook set.
 */
#include "game/dialogs/battle/BattleHudHooks.h"

#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"

namespace {
CBattleHudHooks g_DefaultBattleHudHooks;
CBattleHudHooks* g_pBattleHudHooks = &g_DefaultBattleHudHooks;
}  // namespace

// Also null when the scene's own player is not a battle unit.
CSmBattleUnit* CBattleHudHooks::GetSelfUnit() {
  CSmScene* scene = GetScene();
  return scene ? dynamic_cast<CSmBattleUnit*>(scene->GetSelfPlayer()) : nullptr;
}

CSmBattleUnit* CBattleHudHooks::GetUnit(uint32_t id) {
  CSmScene* scene = GetScene();
  return scene ? dynamic_cast<CSmBattleUnit*>(scene->GetPersonByTag(id)) : nullptr;
}

CBattleHudHooks& GetBattleHudHooks() { return *g_pBattleHudHooks; }

// The set is not owned, so it must outlive its installation.
void SetBattleHudHooks(CBattleHudHooks* hooks) { g_pBattleHudHooks = hooks ? hooks : &g_DefaultBattleHudHooks; }
