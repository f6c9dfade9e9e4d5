#include "game/combat/skill/SkillSystemUi.h"

namespace {
CSkillSystemUi g_NoSkillSystemUi;
CSkillSystemUi* g_pSkillSystemUi = &g_NoSkillSystemUi;
}  // namespace

CSkillSystemUi& GetSkillSystemUi() { return *g_pSkillSystemUi; }

void SetSkillSystemUi(CSkillSystemUi* ui) { g_pSkillSystemUi = ui ? ui : &g_NoSkillSystemUi; }
