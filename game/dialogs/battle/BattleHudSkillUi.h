#pragma once

#include "game/battle/combat/skill/SkillSystemUi.h"

class CBattleControlDlg;

// The skill system's view of the field-combat HUD: its visibility, its
// redraw after the put-on slots change and the cool-down sweep of a slot
// whose skill the own player used by other means (auto fight, casting).
class CBattleHudSkillUi : public CSkillSystemUi {
 public:
  explicit CBattleHudSkillUi(CBattleControlDlg& hud) : m_Hud(hud) {}

  bool IsBattleHudVisible() override;
  void RefreshBattleHud() override;
  void RunSkillButtonCoolDown(int slot, uint32_t skill) override;

 private:
  CBattleControlDlg& m_Hud;
};
