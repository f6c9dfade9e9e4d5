/*
 * Keeps the one installed scene implementation as a plain pointer; installing another replaces it.
 */
#include "game/battle/playback/CBattleTipSceneOps.h"

namespace {
CBattleTipSceneOps* g_pBattleTipSceneOps = nullptr;
}

CBattleTipSceneOps* GetBattleTipSceneOps() { return g_pBattleTipSceneOps; }

void SetBattleTipSceneOps(CBattleTipSceneOps* ops) { g_pBattleTipSceneOps = ops; }
