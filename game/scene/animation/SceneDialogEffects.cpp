/*
 * Answers the dialog framework's effect calls with the scene's players, the object being installed
 * by its own constructor. The nodes it creates get no parent here, so the caller has to add them.
 */
#include "game/scene/animation/SceneDialogEffects.h"

#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/animation/CSmEffectForever.h"

CSceneDialogEffects::CSceneDialogEffects() { SetDialogEffectHooks(this); }

CSceneDialogEffects::~CSceneDialogEffects() {
  // Uninstalls only itself: if another object has been installed since, clearing the hooks would
  // cut that one off.
  if (&GetDialogEffectHooks() == this) SetDialogEffectHooks(nullptr);
}

gx::GxNode* CSceneDialogEffects::CreateEffect(int effectId) {
  CAtEffectPlayer* player = CAtEffectPlayer::create();
  if (!player) return nullptr;
  player->Build(effectId);
  player->Play(100, false, 1);
  return player;
}

void CSceneDialogEffects::StopEffect(CAtEffectPlayer* player) { player->Stop(); }

gx::GxNode* CSceneDialogEffects::CreateLoopEffect(const std::string& name, const gx::GxPoint& point) {
  CSmEffectForever* effect = CSmEffectForever::create();
  if (!effect) return nullptr;
  effect->setAnchorPoint(gx::GxPoint(0, 0));
  effect->SetPos(point);
  effect->PlayEffect(name);
  return effect;
}

void CSceneDialogEffects::ChangeLoopEffect(gx::GxNode* effect, const std::string& name) {
  // Null or a node of another class is left unchanged.
  if (auto* loop = dynamic_cast<CSmEffectForever*>(effect)) loop->ChangeEffect(name);
}
