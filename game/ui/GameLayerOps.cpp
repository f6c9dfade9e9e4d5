/*
 * Keeps one unowned pointer to the game layer, so ShowGameWaiting does nothing while it is null.
 */
#include "game/ui/GameLayerOps.h"

namespace {

CGameLayerOps* g_pGameLayerOps = nullptr;

}  // namespace

CGameLayerOps* GetGameLayerOps() { return g_pGameLayerOps; }

void SetGameLayerOps(CGameLayerOps* game) { g_pGameLayerOps = game; }

void ShowGameWaiting(bool show) {
  if (CGameLayerOps* game = GetGameLayerOps()) game->ShowWaiting(show);
}
