/*
 * Fills the entries of the shared dialog hooks with lambdas that capture nothing, so dialog code
 * reaches the effect players through plain nodes. The two create entries add their node to no
 * parent; that is left to the caller.
 */
#include "game/scene/animation/DialogEffectHooks.h"

#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmEffectForever.h"
#include "game/ui/DialogHooks.h"

void InstallDialogEffectHooks() {
  SDialogHooks& hooks = GetDialogHooks();
  hooks.m_CreateEffect = [](int effectId) -> gx::GxNode* {
    CAtEffectPlayer* player = CAtEffectPlayer::create();
    if (!player) return nullptr;
    player->Build(effectId);
    player->Play(100, false, 1);
    return player;
  };
  hooks.m_StopEffect = [](CAtEffectPlayer* player) { player->Stop(); };
  hooks.m_CreateLoopEffect = [](const std::string& name, const gx::GxPoint& point) -> gx::GxNode* {
    CSmEffectForever* effect = CSmEffectForever::create();
    if (!effect) return nullptr;
    effect->setAnchorPoint(gx::GxPoint(0, 0));
    effect->SetPos(point);
    effect->PlayEffect(name);
    return effect;
  };
  hooks.m_ChangeLoopEffect = [](gx::GxNode* effect, const std::string& name) {
    // The entry receives a plain node, so the cast decides: null or a node of another class is
    // left as it is.
    if (auto* loop = dynamic_cast<CSmEffectForever*>(effect)) loop->ChangeEffect(name);
  };
}
