/*
 * Holds the one scene pointer, borrowed: nothing here deletes it.
 */
#include "game/scene/animation/SceneOps.h"

namespace {

CSmSceneOps* g_pSceneOps = nullptr;

}  // namespace

CSmSceneOps* GetSceneOps() { return g_pSceneOps; }

void SetSceneOps(CSmSceneOps* scene) { g_pSceneOps = scene; }
