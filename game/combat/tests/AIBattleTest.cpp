#include "game/combat/tests/AIStage.h"
#include "game/combat/tests/SilentCombatLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using aitest::kFrame;

namespace {

constexpr int kMonsters = 10;

// Skill use as a stand-in for the skill engine: a unit strikes its target
// at most twice a second, taking a fixed share of HP; at 0 the target falls
// dead (and later leaves the map).
class CStrikingHooks : public CSilentCombatLink {
 public:
  bool RequestUseSkill(CSmBattleUnit& unit, uint32_t) override {
    CSmBattleUnit* target = unit.GetTargetUnit();
    float& ready = m_Ready[unit.GetCRID()];
    if (!target || target->IsInDeathState() || m_fNow < ready) return false;
    ready = m_fNow + 0.5f;
    ++m_nStrikes;
    target->SetHp(std::max(target->GetHP() - (unit.IsPlayer() ? 100 : 10), 0));
    if (target->GetHP() == 0) target->SetRoleBigState(BIG_STATE_DEAD);
    return true;
  }
  float m_fNow = 0;
  int m_nStrikes = 0;
  std::map<uint32_t, float> m_Ready;
};

class AIBattleTest : public AIStage {
 protected:
  void SetUp() override {
    AIStage::SetUp();
    SetBattleUnitHooks(&m_Strikes);
  }
  // Living units of the person type still on the map.
  int Living(enum_person_type type) const {
    int living = 0;
    for (int tag = 1; tag <= kMonsters + 1; ++tag) {
      auto* unit = dynamic_cast<CSmBattleUnit*>(m_pMapScene->GetPersonByTag(static_cast<uint32_t>(tag)));
      if (unit && unit->GetPersonType() == type && !unit->IsInDeathState()) ++living;
    }
    return living;
  }

  CStrikingHooks m_Strikes;
};

}  // namespace

// An auto-fighting player among ten monsters that fight back: within a
// minute of frames one side has fallen; figures that die and leave the map
// while others target them end those states cleanly.
TEST_F(AIBattleTest, AutoFightingPlayerAndTenMonstersFightUntilOneSideFalls) {
  enginetest::CUnit* player = Fighter(1, PERSON_TYPE_PLAYER, 8, 2, {skilltest::kArea});
  player->GetSkillDataMng()->GetSkill_Puton().SetPutonSkills(
      {skilltest::kArea, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty});
  player->SetMaxHP(3000);
  player->SetHp(3000);
  Control(player)->SetAIRateCfg(1);
  for (int i = 0; i < kMonsters; ++i) {
    enginetest::CUnit* monster = Fighter(2 + i, PERSON_TYPE_MONSTER, 1.0f + 1.5f * static_cast<float>(i),
                                         i % 2 ? 1.0f : 3.5f, {skilltest::kArea});
    monster->GetMonsterAttr()->m_nSkillIDs[0] = skilltest::kArea;
    monster->SetMaxHP(300);
    monster->SetHp(300);
    Control(monster)->SetAIRateCfg(0.5f);
  }
  ASSERT_EQ(Living(PERSON_TYPE_MONSTER), kMonsters);
  for (int frame = 0; frame < 3600 && Living(PERSON_TYPE_MONSTER) > 0 && Living(PERSON_TYPE_PLAYER) > 0; ++frame) {
    m_Strikes.m_fNow += kFrame;
    Frames(1, kFrame);
  }
  EXPECT_GT(m_Strikes.m_nStrikes, kMonsters * 3);
  EXPECT_TRUE(Living(PERSON_TYPE_MONSTER) == 0 || Living(PERSON_TYPE_PLAYER) == 0)
      << Living(PERSON_TYPE_MONSTER) << " monsters, " << Living(PERSON_TYPE_PLAYER) << " player left";
  Frames(120, kFrame);  // the fallen leave the map while the others still look for them
}
