#include "game/ui/DialogHooks.h"

namespace {
CDialogHooks g_NoDialogHooks;
CDialogHooks* g_pDialogHooks = &g_NoDialogHooks;
CDialogEffectHooks g_NoDialogEffectHooks;
CDialogEffectHooks* g_pDialogEffectHooks = &g_NoDialogEffectHooks;
}  // namespace

CDialogHooks& GetDialogHooks() { return *g_pDialogHooks; }

void SetDialogHooks(CDialogHooks* hooks) { g_pDialogHooks = hooks ? hooks : &g_NoDialogHooks; }

CDialogEffectHooks& GetDialogEffectHooks() { return *g_pDialogEffectHooks; }

void SetDialogEffectHooks(CDialogEffectHooks* hooks) {
  g_pDialogEffectHooks = hooks ? hooks : &g_NoDialogEffectHooks;
}
