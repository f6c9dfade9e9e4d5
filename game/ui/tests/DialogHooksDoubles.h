#pragma once

#include <functional>
#include <string>

#include "game/ui/DialogHooks.h"
#include "game/ui/tests/SilentDialogHooks.h"

namespace gx {
class GxNode;
}

// The dialog framework's hooks answered by the functions a test gives. A
// test installs one (SetDialogHooks, or Install for the effects, which
// leaves the effects the test gives no function to the set installed
// before); it takes itself out when it goes.
class CTestDialogHooks : public CSilentDialogHooks {
 public:
  ~CTestDialogHooks() override {
    if (&GetDialogHooks() == this) SetDialogHooks(nullptr);
  }
  void OnControlTouched(const std::string& name, bool& allow, CSmUIXMLBase* dialog) override {
    if (m_OnControlTouched) m_OnControlTouched(name, allow, dialog);
  }
  bool IsInsertMenuGif() override { return m_IsInsertMenuGif && m_IsInsertMenuGif(); }

  std::function<void(const std::string& name, bool& allow, CSmUIXMLBase* dialog)> m_OnControlTouched;
  std::function<bool()> m_IsInsertMenuGif;
};

class CTestDialogEffects : public CSilentDialogEffects {
 public:
  ~CTestDialogEffects() override {
    if (&GetDialogEffectHooks() == this) SetDialogEffectHooks(nullptr);
  }
  void Install() {
    m_pBefore = &GetDialogEffectHooks();
    SetDialogEffectHooks(this);
  }
  gx::GxNode* CreateEffect(int effectId) override {
    return m_CreateEffect ? m_CreateEffect(effectId) : m_pBefore->CreateEffect(effectId);
  }
  void StopEffect(CAtEffectPlayer* player) override {
    if (m_StopEffect) return m_StopEffect(player);
    m_pBefore->StopEffect(player);
  }
  gx::GxNode* CreateLoopEffect(const std::string& name, const gx::GxPoint& point) override {
    return m_CreateLoopEffect ? m_CreateLoopEffect(name, point) : m_pBefore->CreateLoopEffect(name, point);
  }
  void ChangeLoopEffect(gx::GxNode* effect, const std::string& name) override {
    if (m_ChangeLoopEffect) return m_ChangeLoopEffect(effect, name);
    m_pBefore->ChangeLoopEffect(effect, name);
  }

  std::function<gx::GxNode*(int effectId)> m_CreateEffect;
  std::function<void(CAtEffectPlayer* player)> m_StopEffect;
  std::function<gx::GxNode*(const std::string& name, const gx::GxPoint& point)> m_CreateLoopEffect;
  std::function<void(gx::GxNode* effect, const std::string& name)> m_ChangeLoopEffect;

 private:
  CSilentDialogEffects m_NoEffects;
  CDialogEffectHooks* m_pBefore = &m_NoEffects;
};
