#pragma once

#include "game/combat/skill/SkillSystemUi.h"

// The skill system's dialogs in a test: none shows. Test doubles override what
// they watch.
class CSilentSkillUi : public CSkillSystemUi {
 public:
  bool IsSkillDlgVisible() override { return false; }
  void RefreshSkillDlgPage() override {}
  bool IsBattleHudVisible() override { return false; }
  void RefreshBattleHud() override {}
  void RunSkillButtonCoolDown(int /*slot*/, uint32_t /*skill*/) override {}
};
