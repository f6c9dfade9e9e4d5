#pragma once

#include <cstdint>

// What the client skill system asks of the skill dialog and the battle HUD,
// which install their answers; this set does nothing, so the skill system
// runs without them.
class CSkillSystemUi {
 public:
  virtual ~CSkillSystemUi() = default;

  // The skill dialog: whether it shows, and the redraw of its current page.
  virtual bool IsSkillDlgVisible() { return false; }
  virtual void RefreshSkillDlgPage() {}
  // The battle HUD: whether it shows, its redraw, and the cool-down sweep of
  // its skill button of a put-on slot (0 to 3).
  virtual bool IsBattleHudVisible() { return false; }
  virtual void RefreshBattleHud() {}
  virtual void RunSkillButtonCoolDown(int /*slot*/, uint32_t /*skill*/) {}
};

// The installed set; a do-nothing one until another is installed.
CSkillSystemUi& GetSkillSystemUi();
void SetSkillSystemUi(CSkillSystemUi* ui);
