/*
 * Keeps one shared set of hooks, created empty on first use.
 */
#include "game/dialogs/battle/BattleFinishHooks.h"

SBattleFinishHooks& GetBattleFinishHooks() {
  static SBattleFinishHooks hooks;
  return hooks;
}
