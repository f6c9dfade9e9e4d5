#pragma once

#include "game/ui/DialogHooks.h"

// The dialog framework's effects as the scene's effect players: an effect
// player built and playing at z-order 100, kept when done; stopping one; a
// named looping frame effect, and changing it. Installed from construction
// to destruction.
class CSceneDialogEffects : public CDialogEffectHooks {
 public:
  CSceneDialogEffects();
  ~CSceneDialogEffects() override;
  CSceneDialogEffects(const CSceneDialogEffects&) = delete;
  CSceneDialogEffects& operator=(const CSceneDialogEffects&) = delete;

  gx::GxNode* CreateEffect(int effectId) override;
  void StopEffect(CAtEffectPlayer* player) override;
  gx::GxNode* CreateLoopEffect(const std::string& name, const gx::GxPoint& point) override;
  void ChangeLoopEffect(gx::GxNode* effect, const std::string& name) override;
};
