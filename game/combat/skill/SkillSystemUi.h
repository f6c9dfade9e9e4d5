#pragma once

#include <cstdint>

// What the client skill system asks of the skill dialog and the battle HUD,
// which install their answers; without them the skill system runs and
// nothing shows.
class CSkillSystemUi {
 public:
  virtual ~CSkillSystemUi() = default;

  // The skill dialog: whether it shows, and the redraw of its current page.
  virtual bool IsSkillDlgVisible() = 0;
  virtual void RefreshSkillDlgPage() = 0;
  // The battle HUD: whether it shows, its redraw, and the cool-down sweep of
  // its skill button of a put-on slot (0 to 3).
  virtual bool IsBattleHudVisible() = 0;
  virtual void RefreshBattleHud() = 0;
  virtual void RunSkillButtonCoolDown(int slot, uint32_t skill) = 0;
};

// The installed set; a do-nothing one until another is installed.
CSkillSystemUi& GetSkillSystemUi();
void SetSkillSystemUi(CSkillSystemUi* ui);
