#pragma once

#include "game/dialogs/heroes/CSkillPageBase.h"

// The skill dialog's passive-skill page ("ui_skill_child2_dlg.layout"): the
// twelve passive skills of the player's profession (entries 10 to 21 of its
// SkillLearn row) with the active page's marks, the same information panel
// and `skill_up`. Passive skills are not put on.
class CSkill_passive_dlg : public CSkillPageBase {
 public:
  static constexpr int kSlotCount = 12;
  static constexpr int kFirstEntry = 10;

  // False, with "BuildByXml failed!" in the log, when the layout cannot be built.
  bool BuildDlg();
  // Redraws the slots and the selection; the profession is read each time.
  void RefreshDlg() override { RefreshSkillList(); }
  void RefreshSkillList();
  void RefreshSelSkillInfo();
  void OnSelectSkill();

  // The handlers of bt_skill_num0 to bt_skill_num15 (the layout's buttons
  // past the twelve slots select nothing) and of skill_up.
  void bt_callback_lvup_0_() { PressSlotButton(0); }
  void bt_callback_lvup_1_() { PressSlotButton(1); }
  void bt_callback_lvup_2_() { PressSlotButton(2); }
  void bt_callback_lvup_3_() { PressSlotButton(3); }
  void bt_callback_lvup_4_() { PressSlotButton(4); }
  void bt_callback_lvup_5_() { PressSlotButton(5); }
  void bt_callback_lvup_6_() { PressSlotButton(6); }
  void bt_callback_lvup_7_() { PressSlotButton(7); }
  void bt_callback_lvup_8_() { PressSlotButton(8); }
  void bt_callback_lvup_9_() { PressSlotButton(9); }
  void bt_callback_lvup_10_() { PressSlotButton(10); }
  void bt_callback_lvup_11_() { PressSlotButton(11); }
  void bt_callback_lvup_12_() { PressSlotButton(12); }
  void bt_callback_lvup_13_() { PressSlotButton(13); }
  void bt_callback_lvup_14_() { PressSlotButton(14); }
  void bt_callback_lvup_15_() { PressSlotButton(15); }
  void OnSkillUp() { OnSkillUpPressed(); }

 private:
  static constexpr int kSlotButtons = 16;
  void PressSlotButton(int button);
  void SetUnlearntMark(int slot);
};
