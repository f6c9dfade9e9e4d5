#pragma once

#include <string>

#include "game/ui/DialogHooks.h"

// The dialog framework's hooks of a test: no tutorial, no menu animation.
// Test doubles override what they watch.
class CSilentDialogHooks : public CDialogHooks {
 public:
  void OnControlTouched(const std::string& /*name*/, bool& /*allow*/, CSmUIXMLBase* /*dialog*/) override {}
  bool IsInsertMenuGif() override { return false; }
};

// The dialog framework's effects of a test: none is shown. Test doubles
// override what they watch.
class CSilentDialogEffects : public CDialogEffectHooks {
 public:
  gx::GxNode* CreateEffect(int /*effectId*/) override { return nullptr; }
  void StopEffect(CAtEffectPlayer* /*player*/) override {}
  gx::GxNode* CreateLoopEffect(const std::string& /*name*/, const gx::GxPoint& /*point*/) override { return nullptr; }
  void ChangeLoopEffect(gx::GxNode* /*effect*/, const std::string& /*name*/) override {}
};
