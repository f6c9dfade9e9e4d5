/*
 * Forwards the skill system's queries and redraws to the skill dialog and the battle HUD, keeping
 * no state of its own; the dialog counts as visible only once it is built.
 */
#include "game/dialogs/root/RootSkillUi.h"

#include "game/dialogs/battle/CBattleControlDlg.h"
#include "game/dialogs/heroes/CSkillLearnDlg.h"

// Before its build step the dialog is not on screen.
bool CRootSkillUi::IsSkillDlgVisible() { return m_SkillDlg.IsBuild() && m_SkillDlg.isVisible(); }

void CRootSkillUi::RefreshSkillDlgPage() { m_SkillDlg.RefreshCurPage(); }

bool CRootSkillUi::IsBattleHudVisible() { return m_Hud.isVisible(); }

void CRootSkillUi::RefreshBattleHud() { m_Hud.RefreshDlg(); }

void CRootSkillUi::RunSkillButtonCoolDown(int slot, uint32_t skill) { m_Hud.RunSlotCoolDown(slot, skill); }
