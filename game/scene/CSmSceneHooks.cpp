/*
 * Keeps the one hooks pointer the scene code shares; it is never null, since setting null puts the
 * default object back.
 */
#include "game/scene/CSmSceneHooks.h"

namespace {
CSmSceneHooks g_DefaultSceneHooks;
CSmSceneHooks* g_pSceneHooks = &g_DefaultSceneHooks;
}  // namespace

CSmSceneHooks& GetSceneHooks() { return *g_pSceneHooks; }

// The pointer is kept without ownership, so whoever installs hooks must set others, or null,
// before destroying them.
void SetSceneHooks(CSmSceneHooks* hooks) { g_pSceneHooks = hooks ? hooks : &g_DefaultSceneHooks; }
