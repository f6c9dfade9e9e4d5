#pragma once

#include "game/combat/skill/SkillSystemUi.h"

class CBattleControlDlg;
class CSkillLearnDlg;

// The skill system's view of the UI root's skill screens: the skill dialog
// (whether it shows, and its page in view redrawn after a learn, a level or
// the put-on slots change) and the field-combat HUD (its visibility, its
// redraw after the put-on slots change and the cool-down sweep of a slot
// whose skill the own player used by other means: auto fight, casting).
class CRootSkillUi : public CSkillSystemUi {
 public:
  CRootSkillUi(CSkillLearnDlg& skillDlg, CBattleControlDlg& hud) : m_SkillDlg(skillDlg), m_Hud(hud) {}

  bool IsSkillDlgVisible() override;
  void RefreshSkillDlgPage() override;
  bool IsBattleHudVisible() override;
  void RefreshBattleHud() override;
  void RunSkillButtonCoolDown(int slot, uint32_t skill) override;

 private:
  CSkillLearnDlg& m_SkillDlg;
  CBattleControlDlg& m_Hud;
};
