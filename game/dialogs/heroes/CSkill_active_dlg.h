#pragma once

#include "game/dialogs/heroes/CSkillPageBase.h"

// The skill dialog's active-skill page ("ui_skill_child1_dlg.layout"): the
// eight active skills of the player's profession (entries 0 to 7 of its
// SkillLearn row) with their learnt, learnable and selected marks, the
// selected skill's information panel, and the four put-on slots that the
// battle HUD's skill buttons also show. `skill_up` learns or levels up the
// selected skill; `skill_down` puts it on or takes it off.
class CSkill_active_dlg : public CSkillPageBase {
 public:
  static constexpr int kButtonCount = 8;
  static constexpr int kPutonCount = 4;
  // m_CurSel of a put-on slot: kPutonSel + slot.
  static constexpr int kPutonSel = 10;

  // Builds the page once; later calls return true at once.
  bool BuildDlg();
  // Redraws the buttons, the put-on slots and the selection from the skill system.
  void RefreshDlg() override { RefreshSkillList(); }
  void RefreshSkillList();
  void RefreshSelSkillInfo();
  void RefreshPutonSkills();
  void RefreshPutonButton();

  // The skill buttons bt_skill_num0 to bt_skill_num7.
  void menu_callback_bt_0_() { PressSkillButton(0); }
  void menu_callback_bt_1_() { PressSkillButton(1); }
  void menu_callback_bt_2_() { PressSkillButton(2); }
  void menu_callback_bt_3_() { PressSkillButton(3); }
  void menu_callback_bt_4_() { PressSkillButton(4); }
  void menu_callback_bt_5_() { PressSkillButton(5); }
  void menu_callback_bt_6_() { PressSkillButton(6); }
  void menu_callback_bt_7_() { PressSkillButton(7); }
  // The put-on slots bt_curskill_0 to bt_curskill_3.
  void menu_callback_put_on_0_() { PressPutonSlot(0); }
  void menu_callback_put_on_1_() { PressPutonSlot(1); }
  void menu_callback_put_on_2_() { PressPutonSlot(2); }
  void menu_callback_put_on_3_() { PressPutonSlot(3); }
  void OnSkillUp();
  void OnSkillDown();

  gx::GxMenuItem* GetSkillDown() const { return m_pSkillDown; }
  gx::GxNode* GetPutonIcon(int slot) const { return m_pPutonIcon[slot]; }
  gx::GxMenuItem* GetPutonButton(int slot) const { return m_pPutonButton[slot]; }
  CSmLabel* GetPutonLevel(int slot) const { return m_pPutonLevel[slot]; }
  CSmLabel* GetPutonName(int slot) const { return m_pPutonName[slot]; }

 private:
  // The skill in the put-on slot; -1 for an empty slot.
  static uint32_t PutonSkill(int slot);
  void ResetList();
  // A skill button: the selection moves to it, the blinking stops.
  void PressSkillButton(int button);
  // A put-on slot: selected, with its take-off offered when it holds a skill.
  void PressPutonSlot(int slot);

  gx::GxNode* m_pPutonIcon[kPutonCount] = {};
  gx::GxMenuItem* m_pPutonButton[kPutonCount] = {};
  CSmLabel* m_pPutonLevel[kPutonCount] = {};
  CSmLabel* m_pPutonName[kPutonCount] = {};
  gx::GxMenuItem* m_pSkillDown = nullptr;
  bool m_bBuilt = false;
};
