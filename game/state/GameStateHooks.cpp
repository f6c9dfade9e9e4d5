/*
 * Keeps one global pointer to the installed hooks; the installer keeps ownership of the object.
 */
#include "game/state/GameStateHooks.h"

namespace {

CGameStateHooks g_NoHooks;
CGameStateHooks* g_pHooks = nullptr;

}  // namespace

CGameStateHooks& GetGameStateHooks() { return g_pHooks ? *g_pHooks : g_NoHooks; }

void SetGameStateHooks(CGameStateHooks* hooks) { g_pHooks = hooks; }
