#include "game/ui/DialogHooks.h"

namespace {

// The answers of a client without a UI root: a touched control goes nowhere
// and no menu animation holds a click.
class CNoUIRootHooks final : public CDialogHooks {
 public:
  void OnControlTouched(const std::string& /*name*/, bool& /*allow*/, CSmUIXMLBase* /*dialog*/) override {}
  bool IsInsertMenuGif() override { return false; }
};

// The answers of a client without a world scene: no effect is shown.
class CNoSceneEffects final : public CDialogEffectHooks {
 public:
  gx::GxNode* CreateEffect(int /*effectId*/) override { return nullptr; }
  void StopEffect(CAtEffectPlayer* /*player*/) override {}
  gx::GxNode* CreateLoopEffect(const std::string& /*name*/, const gx::GxPoint& /*point*/) override { return nullptr; }
  void ChangeLoopEffect(gx::GxNode* /*effect*/, const std::string& /*name*/) override {}
};

CNoUIRootHooks g_NoDialogHooks;
CDialogHooks* g_pDialogHooks = &g_NoDialogHooks;
CNoSceneEffects g_NoDialogEffectHooks;
CDialogEffectHooks* g_pDialogEffectHooks = &g_NoDialogEffectHooks;

}  // namespace

CDialogHooks& GetDialogHooks() { return *g_pDialogHooks; }

void SetDialogHooks(CDialogHooks* hooks) { g_pDialogHooks = hooks ? hooks : &g_NoDialogHooks; }

CDialogEffectHooks& GetDialogEffectHooks() { return *g_pDialogEffectHooks; }

void SetDialogEffectHooks(CDialogEffectHooks* hooks) {
  g_pDialogEffectHooks = hooks ? hooks : &g_NoDialogEffectHooks;
}
