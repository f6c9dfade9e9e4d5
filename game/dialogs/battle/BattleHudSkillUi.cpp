/*
 * Forwards the skill system's calls to the HUD given at construction, which must outlive this
 * object.
 */
#include "game/dialogs/battle/BattleHudSkillUi.h"

#include "game/dialogs/battle/CBattleControlDlg.h"

bool CBattleHudSkillUi::IsBattleHudVisible() { return m_Hud.isVisible(); }

void CBattleHudSkillUi::RefreshBattleHud() { m_Hud.RefreshDlg(); }

void CBattleHudSkillUi::RunSkillButtonCoolDown(int slot, uint32_t skill) { m_Hud.RunSlotCoolDown(slot, skill); }
