/*
 * Runs the active-skill page, where eight skill buttons and four put-on slots share one selection
 * number, m_CurSel: 0 to 7 for a button, 10 to 13 for a put-on slot. A refresh resets all slots,
 * fills the buttons, then redraws the put-on slots, the panel and the two command buttons; the
 * order matters, because later steps override earlier ones. A press redraws only the selection and
 * what depends on it. Commands go out as requests for the selected skill, and nothing is redrawn
 * here after them.
 */
#include "game/dialogs/heroes/CSkill_active_dlg.h"

#include <string>

#include "game/combat/skill/CClientSkillSystem.h"
#include "game/data/CSkillPresentTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CTextTable.h"
#include "game/data/TextConvert.h"
#include "game/ui/ButtonText.h"
#include "game/ui/CSmLabel.h"
#include "game/ui/CSmMenu.h"
#include "game/ui/LabelText.h"
#include "game/ui/NodeLookup.h"
#include "game/ui/NodeShown.h"
#include "game/ui/SkillIcon.h"
#include "gx/menus/GxMenuItem.h"
#include "gx/platform/GxLog.h"
#include "gx/text/GxTextLayout.h"

namespace {

constexpr uint32_t kNone = 0xFFFFFFFF;

// The captions in this file are UTF-8 literals, while the button text is set as GB18030, so they
// are converted on the way.
void SetButtonUtf8Text(gx::GxMenuItem* button, const char* utf8) { SetButtonText(button, UTF8ToGB18030(utf8)); }

}  // namespace

bool CSkill_active_dlg::BuildDlg() {
  // BuildSlot appends, so a second run would add eight more slots. The flag is set only at the
  // end, which lets a failed build be tried again.
  if (m_bBuilt) return true;
  if (!BuildByXml("ui_skill_child1_dlg.layout")) {
    gx::GxLog("BuildByXml failed!");
    return false;
  }
  using Handler = void (CSkill_active_dlg::*)();
  // The handlers take no argument, so each button needs its own; the position in the table is the
  // button's number.
  constexpr Handler kButtonHandlers[kButtonCount] = {
      &CSkill_active_dlg::menu_callback_bt_0_, &CSkill_active_dlg::menu_callback_bt_1_,
      &CSkill_active_dlg::menu_callback_bt_2_, &CSkill_active_dlg::menu_callback_bt_3_,
      &CSkill_active_dlg::menu_callback_bt_4_, &CSkill_active_dlg::menu_callback_bt_5_,
      &CSkill_active_dlg::menu_callback_bt_6_, &CSkill_active_dlg::menu_callback_bt_7_};
  constexpr Handler kPutonHandlers[kPutonCount] = {
      &CSkill_active_dlg::menu_callback_put_on_0_, &CSkill_active_dlg::menu_callback_put_on_1_,
      &CSkill_active_dlg::menu_callback_put_on_2_, &CSkill_active_dlg::menu_callback_put_on_3_};
  for (int i = 0; i < kButtonCount; ++i) {
    RegisterCallFunc("bt_skill_num" + std::to_string(i), gx::gxSelector(kButtonHandlers[i]));
  }
  RegisterCallFunc("skill_up", gx::gxSelector(&CSkill_active_dlg::OnSkillUp));
  RegisterCallFunc("skill_down", gx::gxSelector(&CSkill_active_dlg::OnSkillDown));
  for (int slot = 0; slot < kPutonCount; ++slot) {
    RegisterCallFunc("bt_curskill_" + std::to_string(slot), gx::gxSelector(kPutonHandlers[slot]));
  }
  // The page lies in a paged window: a drag over its buttons turns the page.
  if (CSmMenu* menu = GetMenu(true)) menu->SetMoveSwallow(false);
  m_Panel.Build(*this);
  for (int i = 0; i < kButtonCount; ++i) BuildSlot(i, "pic_skill_num" + std::to_string(i) + "_sel");
  for (int slot = 0; slot < kPutonCount; ++slot) {
    const std::string n = std::to_string(slot);
    m_pPutonIcon[slot] = GetImage("pic_curskill_" + n);
    m_pPutonButton[slot] = GetMenuItem("bt_curskill_" + n);
    m_pPutonLevel[slot] = ::GetLabel(m_pPutonButton[slot], "lab_curLevel_" + n);
    if (m_pPutonLevel[slot]) m_pPutonLevel[slot]->setHorizontalAlignment(gx::kGxTextAlignmentCenter);
    // The name labels are numbered on from the skill buttons: put-on slot 0 uses lab_mingcheng8
    // and slot 3 uses lab_mingcheng11.
    m_pPutonName[slot] = GetLabel("lab_mingcheng" + std::to_string(kButtonCount + slot));
  }
  m_pSkillDown = GetMenuItem("skill_down");
  // The panel stays hidden until the first refresh has a skill list to go with it.
  ShowSkillInfo(false);
  SetTouchEnable(true);
  m_bBuilt = true;
  return true;
}

// Empties the slots, the effect list and the skill map but leaves m_CurSel and m_CurSkillID alone,
// so the selection outlives a refresh.
void CSkill_active_dlg::ResetList() {
  for (const SSkillSlot& slot : m_Slots) {
    for (gx::GxNode* node : {slot.m_pIcon, slot.m_pFrame, slot.m_pUnlearnt, slot.m_pLock}) SetNodeShown(node, false);
    // Hiding a frame does not end its endless blink, so the action is stopped as well.
    RunSelEffect(slot.m_pFrame, kStop);
    SetLabelText(slot.m_pLevel, "0");
  }
  for (int slot = 0; slot < kPutonCount; ++slot) {
    SetNodeShown(m_pPutonIcon[slot], false);
    SetLabelText(m_pPutonLevel[slot], "%s", "");
    SetLabelText(m_pPutonName[slot], "%s", "");
  }
  m_EffectList.clear();
  m_SkillIDMap.clear();
}

void CSkill_active_dlg::RefreshSkillList() {
  const int profession = GetClientSkillSystem().GetPlayerProfession();
  ResetList();
  const std::vector<uint32_t> skills = LearnRowSkills(profession, 0);
  for (size_t i = 0; i < skills.size(); ++i) {
    // LearnRowSkills returns at most one entry for each slot, so i stays within m_Slots.
    const SSkillSlot& slot = m_Slots[i];
    const bool empty = skills[i] == 0 || skills[i] == kNone;
    for (gx::GxNode* node : {slot.m_pIcon, slot.m_pUnlearnt, static_cast<gx::GxNode*>(slot.m_pLevel),
                             static_cast<gx::GxNode*>(slot.m_pButton)}) {
      // An entry of 0 or kNone takes the whole button off the page, not just its icon.
      SetNodeShown(node, !empty);
    }
    // Hidden before FillSlot, which shows the frame again when the skill can be learnt.
    SetNodeShown(slot.m_pFrame, false);
    SetNodeShown(slot.m_pLock, false);
    if (empty) continue;
    // A skill without template row keeps the reset look and gets no entry.
    const SSkillTemplate* skill = FindSkillTemplate(skills[i]);
    if (!skill || skill->m_nID == -1) continue;
    FillSlot(static_cast<int>(i), *skill);
  }
  // Needs the map that the loop has just filled; with an empty map nothing is selected.
  SelectFirstSlot();
  ShowSkillInfo(true);
  RefreshPutonSkills();
  RefreshSelSkillInfo();
  // Comes last because RefreshSelSkillInfo sets both command buttons for m_CurSkillID, and a
  // selected put-on slot has to override that.
  RefreshPutonButton();
}

void CSkill_active_dlg::RefreshSelSkillInfo() {
  if (m_CurSkillID == -1) return;
  CClientSkillSystem& system = GetClientSkillSystem();
  // The selected slot's mark is hidden further down, so this loop brings back the mark of a slot
  // that has lost the selection. Learnable slots are left out, as their blink replaces the mark.
  for (int i = 0; i < kButtonCount; ++i) {
    const bool learnt = m_SkillIDMap.count(static_cast<unsigned>(i)) != 0 && system.HasSkill(SkillOf(i));
    if (!learnt && !is_in_effect_list(i)) SetNodeShown(m_Slots[static_cast<size_t>(i)].m_pUnlearnt, true);
  }
  if (m_CurSel >= 0 && m_CurSel < kButtonCount) {
    // The old frame is hidden before the new one fades in. When button 3 is pressed twice both
    // numbers are 3, and the other order would leave its frame hidden.
    if (m_PreSel >= 0 && m_PreSel < kButtonCount && !is_in_effect_list(m_PreSel)) {
      SetNodeShown(m_Slots[static_cast<size_t>(m_PreSel)].m_pFrame, false);
    }
    const SSkillSlot& selected = m_Slots[static_cast<size_t>(m_CurSel)];
    // A blinking slot keeps its blink, since a fade-in would stop it.
    if (!is_in_effect_list(m_CurSel)) RunSelEffect(selected.m_pFrame, kFadeIn);
    SetNodeShown(selected.m_pUnlearnt, false);
  }
  const uint32_t id = static_cast<uint32_t>(m_CurSkillID);
  // Without a description the command buttons keep their former captions and state.
  if (m_Panel.Refresh(id, false) == CSkillInfoPanel::ERefresh::kDescMissing) return;
  gx::GxMenuItem* skillUp = m_Panel.SkillUpButton();
  // Both are enabled first because an earlier call may have disabled either one; the branches
  // below then narrow this.
  SetButtonEnabled(skillUp, true);
  SetButtonEnabled(m_pSkillDown, true);
  if (system.HasSkill(id)) {
    SetButtonUtf8Text(skillUp, "升级");
    SetButtonUtf8Text(m_pSkillDown, system.IsSkillPutOn(id) ? "卸下" : "装备");
  } else {
    SetButtonUtf8Text(skillUp, "学习");
    SetButtonUtf8Text(m_pSkillDown, "装备");
    // A skill has to be learnt before it can be put on.
    SetButtonEnabled(m_pSkillDown, false);
  }
}

uint32_t CSkill_active_dlg::PutonSkill(int slot) {
  CSkillPutonSystem::Skills skills{};
  GetClientSkillSystem().GetSkillMng_SwardSoul().GetSkill_Puton().GetPutonSkills(skills);
  // The slot must be 0 to 3, as it is used unchecked as an index. The cast turns the -1 of an
  // empty slot into 0xFFFFFFFF, which equals kNone.
  return static_cast<uint32_t>(skills[static_cast<size_t>(slot)]);
}

void CSkill_active_dlg::RefreshPutonSkills() {
  for (int slot = 0; slot < kPutonCount; ++slot) {
    const uint32_t id = PutonSkill(slot);
    // An empty slot is skipped, not cleared, so its blank look comes from the ResetList call
    // before.
    if (id == kNone) continue;
    const SSkillTemplate* skill = FindSkillTemplate(id);
    if (!skill || skill->m_nID == -1) continue;
    // The slot takes the skill's picture as it is: -1 hides the one shown before.
    if (const SSkillPresentInfo* present = skill->GetPresentInfo()) {
      SetSkillIcon(static_cast<int>(present->m_nIconID), m_pPutonIcon[slot], true);
    }
    SetNodeShown(m_pPutonIcon[slot], true);
    SetLabelText(m_pPutonLevel[slot], "%d", LearntSkillLevel(id));
    SetLabelText(m_pPutonName[slot], "%s", GetTextByID(static_cast<uint32_t>(skill->m_nNameTextID)).c_str());
  }
}

void CSkill_active_dlg::RefreshPutonButton() {
  // Acts only on a selected put-on slot that holds a skill: m_CurSel 12 means slot 2. Otherwise
  // the command buttons stay as they are.
  if (m_CurSel < kPutonSel || PutonSkill(m_CurSel - kPutonSel) == kNone) return;
  SetButtonUtf8Text(m_pSkillDown, "卸下");
  SetButtonEnabled(m_pSkillDown, true);
  // With a put-on slot selected only taking off is offered, not levelling up.
  SetButtonEnabled(m_Panel.SkillUpButton(), false);
}

void CSkill_active_dlg::PressSkillButton(int button) {
  PressSlot(button);
  RefreshSelSkillInfo();
}

void CSkill_active_dlg::PressPutonSlot(int slot) {
  // m_CurSkillID stays, so the panel goes on showing the skill button chosen last.
  m_CurSel = kPutonSel + slot;
  RefreshPutonButton();
}

void CSkill_active_dlg::OnSkillUp() {
  // Only a learnt skill has its panel redrawn before the request; the request itself goes out
  // either way.
  if (m_CurSkillID != -1 && GetClientSkillSystem().HasSkill(static_cast<uint32_t>(m_CurSkillID))) {
    RefreshSelSkillInfo();
  }
  OnSkillUpPressed();
}

void CSkill_active_dlg::OnSkillDown() {
  CClientSkillSystem& system = GetClientSkillSystem();
  // With a put-on slot selected, the skill comes from that slot and not from m_CurSkillID. It can
  // only be taken off, and an empty slot sends nothing.
  if (m_CurSel >= kPutonSel) {
    const uint32_t id = PutonSkill(m_CurSel - kPutonSel);
    if (id != kNone) system.RequestTakeOffSkill(id);
    return;
  }
  const uint32_t id = static_cast<uint32_t>(m_CurSkillID);
  // The same test chooses the button's caption in RefreshSelSkillInfo, so caption and action
  // agree.
  if (system.IsSkillPutOn(id)) {
    system.RequestTakeOffSkill(id);
  } else {
    system.RequestPutOnSkill(id);
  }
}
