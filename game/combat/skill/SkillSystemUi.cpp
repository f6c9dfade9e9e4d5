#include "game/combat/skill/SkillSystemUi.h"

namespace {

// Without the skill dialog and the battle HUD nothing shows.
class CNoSkillSystemUi final : public CSkillSystemUi {
 public:
  bool IsSkillDlgVisible() override { return false; }
  void RefreshSkillDlgPage() override {}
  bool IsBattleHudVisible() override { return false; }
  void RefreshBattleHud() override {}
  void RunSkillButtonCoolDown(int /*slot*/, uint32_t /*skill*/) override {}
};

CNoSkillSystemUi g_NoSkillSystemUi;
CSkillSystemUi* g_pSkillSystemUi = &g_NoSkillSystemUi;

}  // namespace

CSkillSystemUi& GetSkillSystemUi() { return *g_pSkillSystemUi; }

void SetSkillSystemUi(CSkillSystemUi* ui) { g_pSkillSystemUi = ui ? ui : &g_NoSkillSystemUi; }
