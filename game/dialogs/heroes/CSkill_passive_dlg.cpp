/*
 * Runs the passive-skill page, where a slot's look follows from its skill, the effect list and the
 * current and previous selection. A refresh fills the slots again and ends in RefreshSelSkillInfo.
 * A press passes through PressSlot, which moves the selection and empties the effect list, then
 * through OnSelectSkill, which redraws the two slots concerned and ends in the same
 * RefreshSelSkillInfo. Only a refresh fills the effect list again.
 */
#include "game/dialogs/heroes/CSkill_passive_dlg.h"

#include <string>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/TextConvert.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/LabelText.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"

namespace {

constexpr uint32_t kNone = 0xFFFFFFFF;

void SetShown(gx::GxNode* node, bool shown) {
  if (node) node->setVisible(shown);
}

}  // namespace

bool CSkill_passive_dlg::BuildDlg() {
  if (!BuildByXml("ui_skill_child2_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  // The page lies in a paged window: a drag over its slots turns the page.
  if (CSmMenu* menu = GetMenu(true)) menu->SetMoveSwallow(false);
  // BuildSlot appends, so without this a repeated build would put twelve more slots behind the old
  // ones.
  m_Slots.clear();
  // Here the slot number ends the frame's name: slot 3 has pic_skill_num0_sel3, where the active
  // page has pic_skill_num3_sel.
  for (int i = 0; i < kSlotCount; ++i) BuildSlot(i, "pic_skill_num0_sel" + std::to_string(i));
  using Handler = void (CSkill_passive_dlg::*)();
  // The position in the table is the button's number. Sixteen buttons get a handler though there
  // are twelve slots; PressSlotButton drops 12 to 15.
  constexpr Handler kSlotHandlers[kSlotButtons] = {
      &CSkill_passive_dlg::bt_callback_lvup_0_,  &CSkill_passive_dlg::bt_callback_lvup_1_,
      &CSkill_passive_dlg::bt_callback_lvup_2_,  &CSkill_passive_dlg::bt_callback_lvup_3_,
      &CSkill_passive_dlg::bt_callback_lvup_4_,  &CSkill_passive_dlg::bt_callback_lvup_5_,
      &CSkill_passive_dlg::bt_callback_lvup_6_,  &CSkill_passive_dlg::bt_callback_lvup_7_,
      &CSkill_passive_dlg::bt_callback_lvup_8_,  &CSkill_passive_dlg::bt_callback_lvup_9_,
      &CSkill_passive_dlg::bt_callback_lvup_10_, &CSkill_passive_dlg::bt_callback_lvup_11_,
      &CSkill_passive_dlg::bt_callback_lvup_12_, &CSkill_passive_dlg::bt_callback_lvup_13_,
      &CSkill_passive_dlg::bt_callback_lvup_14_, &CSkill_passive_dlg::bt_callback_lvup_15_};
  for (int i = 0; i < kSlotButtons; ++i) {
    RegisterCallFunc("bt_skill_num" + std::to_string(i), gx::gxSelector(kSlotHandlers[i]));
  }
  RegisterCallFunc("skill_up", gx::gxSelector(&CSkill_passive_dlg::OnSkillUp));
  m_Panel.Build(*this);
  SetLabelBMFontText(m_Panel.Level(), "%s", "");
  for (const SSkillSlot& slot : m_Slots) {
    for (gx::GxNode* node : {slot.m_pFrame, slot.m_pUnlearnt, slot.m_pLock}) SetShown(node, false);
  }
  SetTouchEnable(true);
  return true;
}

void CSkill_passive_dlg::RefreshSkillList() {
  const int profession = GetClientSkillSystem().GetPlayerProfession();
  for (const SSkillSlot& slot : m_Slots) {
    for (gx::GxNode* node : {slot.m_pFrame, slot.m_pUnlearnt, slot.m_pLock}) SetShown(node, false);
    // Hiding the frame leaves its endless blink running, so it is stopped too, before FillSlot
    // decides afresh which slots blink.
    RunSelEffect(slot.m_pFrame, kStop);
    SetLabelText(slot.m_pLevel, "0");
  }
  m_EffectList.clear();
  m_SkillIDMap.clear();
  // Slot i shows row entry 10 + i, so slot 11 shows entry 21.
  const std::vector<uint32_t> skills = LearnRowSkills(profession, kFirstEntry);
  for (size_t i = 0; i < skills.size(); ++i) {
    // A skipped entry leaves its slot out of the skill map, and SkillOf then returns 0 for it.
    if (skills[i] == 0 || skills[i] == kNone) continue;
    const SSkillTemplate* skill = FindSkillTemplate(skills[i]);
    if (skill && skill->m_nID != -1) FillSlot(static_cast<int>(i), *skill);
  }
  // Relies on the map filled above, and has to run before RefreshSelSkillInfo, which does nothing
  // without a selection.
  SelectFirstSlot();
  ShowSkillInfo(true);
  RefreshSelSkillInfo();
}

// Goes by the learnt state alone; RefreshSelSkillInfo afterwards hides the mark of the selected
// slot.
void CSkill_passive_dlg::SetUnlearntMark(int slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  const bool learnt = GetClientSkillSystem().HasSkill(SkillOf(slot));
  SetShown(m_Slots[static_cast<size_t>(slot)].m_pUnlearnt, !learnt);
}

void CSkill_passive_dlg::RefreshSelSkillInfo() {
  if (m_CurSkillID == -1) return;
  CClientSkillSystem& system = GetClientSkillSystem();
  // A slot without a skill counts as one not learnt.
  for (int slot = 0; slot < kSlotCount && static_cast<size_t>(slot) < m_Slots.size(); ++slot) {
    // Learnt slots need no mark, and learnable ones blink instead.
    if (system.HasSkill(SkillOf(slot)) || is_in_effect_list(slot)) continue;
    SetShown(m_Slots[static_cast<size_t>(slot)].m_pUnlearnt, true);
  }
  if (m_CurSel >= 0 && m_CurSel < kSlotCount) {
    const SSkillSlot& selected = m_Slots[static_cast<size_t>(m_CurSel)];
    // Only visibility changes here, so a blink or fade-in already running on the frame goes on.
    SetShown(selected.m_pFrame, true);
    SetShown(selected.m_pUnlearnt, false);
  }
  const uint32_t id = static_cast<uint32_t>(m_CurSkillID);
  // Without a description the button keeps its former caption.
  if (m_Panel.Refresh(id, true) == CSkillInfoPanel::ERefresh::kDescMissing) return;
  SetButtonText(m_Panel.SkillUpButton(), UTF8ToGB18030(system.HasSkill(id) ? "升级" : "学习"));
}

// A button past the twelve slots has no skill and no controls: its press
// changes nothing.
void CSkill_passive_dlg::PressSlotButton(int button) {
  if (button >= kSlotCount) return;
  PressSlot(button);
  OnSelectSkill();
}

void CSkill_passive_dlg::OnSelectSkill() {
  // PressSlot has just copied the old selection to m_PreSel, so equal numbers mean the selected
  // slot was pressed again, and its fade-in is not restarted.
  if (m_CurSel == m_PreSel) return;
  for (const SSkillSlot& slot : m_Slots) RunSelEffect(slot.m_pFrame, kStop);
  ShowSkillInfo(true);
  // On a first selection m_PreSel is -1 and there is no old slot to restore.
  if (m_PreSel >= 0 && m_PreSel < kSlotCount) {
    if (!is_in_effect_list(m_PreSel)) SetShown(m_Slots[static_cast<size_t>(m_PreSel)].m_pFrame, false);
    SetUnlearntMark(m_PreSel);
  }
  if (m_CurSel >= 0 && m_CurSel < kSlotCount) {
    if (!is_in_effect_list(m_CurSel)) RunSelEffect(m_Slots[static_cast<size_t>(m_CurSel)].m_pFrame, kFadeIn);
    SetUnlearntMark(m_CurSel);
  }
  // Has to come last: SetUnlearntMark may just have shown the selected slot's mark, and this call
  // hides it again.
  RefreshSelSkillInfo();
}
