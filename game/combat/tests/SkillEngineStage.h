#pragma once

// A map scene with the skill tables, the combat unit hooks and a hit
// resolver that records the hits; battle units stand on the person layer.

#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CCombatUnitLink.h"
#include "game/combat/skill/CSkillBulletMng.h"
#include "game/battle/skill/CGLSkillData_SwardSoul.h"
#include "game/battle/tests/SkillTablesFixture.h"
#include "game/combat/tests/SilentCombatLink.h"
#include "game/scene/figures/CSmBattleUnit.h"
#include "game/scene/tests/MapSceneStage.h"
#include "gx/testing/ImageFixtures.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace enginetest {

class CUnit : public CSmBattleUnit {
 public:
  int GetProfession() const override { return m_nProfession; }
  void OnUseSkillFaild(int code) override { m_Refusals.push_back(code); }
  void SetPosControlStep(gx::GxPoint step) { m_tPosControlStep = step; }
  void LieOnFloor() {
    m_nBigState = BIG_STATE_KNOCKED;
    m_bHitDownOnFloor = true;
  }
  int m_nProfession = 1;
  std::vector<int> m_Refusals;
};

// Each hit as "attacker>target skill" with its hit value.
class CRecordingResolver : public CSkillHitResolver {
 public:
  void PushHitFactor(float value) override { m_Factors.push_back(value); }
  void ApplySkillToTarget(CSmBattleUnit* attacker, CGLSkillData_SwardSoul* skill, CSmBattleUnit* target, bool,
                          bool) override {
    m_Hits.push_back(std::to_string(attacker->GetCRID()) + ">" + std::to_string(target->GetCRID()) + " " +
                     std::to_string(skill ? skill->GetSkillID() : 0));
  }
  std::vector<std::string> m_Hits;
  std::vector<float> m_Factors;
};

}  // namespace enginetest

class SkillEngineStage : public MapSceneStage {
 protected:
  void SetUp() override {
    // The client's file utilities read a map's ".png" tile sheets in their
    // ".pvr" form.
    for (const auto& [name, width, height] : {std::tuple{"small", 64, 32}, std::tuple{"large", 128, 64}}) {
      const gx::test::Bytes pvr = gx::test::pvrFile(0x12, width, height,
                                                    gx::test::Bytes(static_cast<size_t>(width * height * 4), 200),
                                                    0xFF000000u);
      m_Bundle.write(kMapFolder + name + ".pvr", std::string(pvr.begin(), pvr.end()));
    }
    MapSceneStage::SetUp();
    // The projectile effect of the flying skill.
    WriteSheet("Images/god_res/new_Effect/", "spark", 0, 2);
    WritePvr("Images/god_res/new_Effect/spark", 32, 16);
    // The figures' action sheets, so that their strikes play and end, and
    // their shadow.
    for (const auto& [name, frames] : {std::pair{"stand", 4}, std::pair{"calm", 4}, std::pair{"run", 4},
                                       std::pair{"swing", 3}}) {
      WritePvr(std::string(kAttackFolder) + name, 16 * frames, 16);
    }
    WritePvr("Images/god_res/other/person_shadow", 40, 10);
    LoadEffects({{1, "spark.plist"}}, {{kProjectileEffect, {Part(1)}}});
    skilltest::LoadSkillTables(m_Bundle);
    ASSERT_NE(FindSkillTemplate(skilltest::kArea), nullptr);
    SetBattleUnitHooks(&m_UnitHooks);
    SetSkillHitResolver(&m_Resolver);
    GetSkillBulletMng().ClearSkillBullets(Scene());
  }
  void TearDown() override {
    GetSkillBulletMng().ClearSkillBullets(Scene());
    SetSkillHitResolver(nullptr);
    SetBattleUnitHooks(nullptr);
    skilltest::ClearSkillTables();
    MapSceneStage::TearDown();
  }
  // The ".pvr" form of a picture.
  void WritePvr(const std::string& path, int width, int height) {
    const gx::test::Bytes pvr = gx::test::pvrFile(
        0x12, width, height, gx::test::Bytes(static_cast<size_t>(width * height * 4), 200), 0xFF000000u);
    m_Bundle.write(path + ".pvr", std::string(pvr.begin(), pvr.end()));
  }
  static constexpr int kProjectileEffect = 5;
  static SCENE_ID Scene() { return SCENE_ID(1, 0); }
  static BattleUnitSkillCommonManager& Engine() { return GetBattleUnitSkillCommonManager(); }
  static CSkillBulletMng::BulletList& Bullets() { return GetSkillBulletMng().GetBullets(Scene()); }

  // A battle unit on the map, tagged, facing right, holding the skills.
  enginetest::CUnit* Unit(int tag, enum_person_type type, float x, float y, std::vector<uint32_t> skills = {}) {
    auto* unit = CreateLayer<enginetest::CUnit>();
    unit->SetPersonType(type);
    unit->SetPersonDir(1);
    Placed(unit, tag, x, y);
    for (uint32_t skill : skills) unit->GetSkillDataMng()->AddSkillData(skilltest::Record(skill));
    return unit;
  }
  static CGLSkillData_SwardSoul* Skill(CSmBattleUnit* unit, uint32_t id) {
    return unit->GetSkillDataMng()->GetSkillData(id);
  }

  CSilentCombatLink m_UnitHooks;
  enginetest::CRecordingResolver m_Resolver;
};
