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

  // The handlers of the twelve slot buttons and of skill_up.
  void bt_callback_lvup(gx::GxObject* sender);
  void OnSkillUp() { OnSkillUpPressed(); }

 private:
  void SetUnlearntMark(int slot);
};
