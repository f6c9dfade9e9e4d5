/*
 * Moves one skill's record between ready and cooling and reads the table rows that set its times.
 * Objects for a record come from Make, which gives nothing when the template row is absent; Create
 * only puts that result on the heap. The queries on logic columns go through GetLgcData, so they
 * follow the record's stage. StartIntonation works only from the ready state, StartCoolDown leaves
 * that state and registers the skill with its manager, and ResetCoolDown restores it.
 */
#include "game/battle/skill/CGLSkillData_SwardSoul.h"

#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CSkillTemplateTable.h"
#include "game/data/CommonFunctions.h"

#include <algorithm>

namespace {

constexpr unsigned short kFlagCoolDown = 0;
constexpr float kNoCoolDownRowTime = 2.0f;
constexpr float kTolerance = 0.0001f;
// Template column 9 among columns 9 to 25.
constexpr int kPassiveColumn = 9 - 9;

}  // namespace

std::unique_ptr<CGLSkillData_SwardSoul> CGLSkillData_SwardSoul::Create(const SSkillDataInfo_SwardSoul& info) {
  std::optional<CGLSkillData_SwardSoul> skill = Make(info);
  return skill ? std::make_unique<CGLSkillData_SwardSoul>(*skill) : nullptr;
}

std::optional<CGLSkillData_SwardSoul> CGLSkillData_SwardSoul::Make(const SSkillDataInfo_SwardSoul& info) {
  const SSkillTemplate* excel = FindSkillTemplate(info.m_SkillID);
  if (!excel) return std::nullopt;
  return CGLSkillData_SwardSoul(info, excel);
}

CGLSkillData_SwardSoul::CGLSkillData_SwardSoul(const SSkillDataInfo_SwardSoul& info, const SSkillTemplate* excel)
    : m_Info(info), m_pExcel(excel) {}

const SSkillLgcDataInfo* CGLSkillData_SwardSoul::GetLgcData() const {
  if (!m_pExcel) return nullptr;
  const int stage = m_Info.m_Stage;
  if (stage == 1) return m_pExcel->GetLgcDataInfo(0);
  // Stage 2 reads sub row 0 and stage 10 sub row 8.
  if (stage >= 2 && stage <= 10) return m_pExcel->GetSubLgcDataInfo(stage - 2);
  return nullptr;
}

int CGLSkillData_SwardSoul::IsPassivenessSkill() const {
  return m_pExcel ? m_pExcel->m_Values9To25[kPassiveColumn] : 0;
}

bool CGLSkillData_SwardSoul::IsHarmful() const {
  const SSkillLgcDataInfo* logic = GetLgcData();
  return logic && logic->m_nHarmful > 0;
}

bool CGLSkillData_SwardSoul::HasIntonation() const {
  const SSkillLgcDataInfo* logic = GetLgcData();
  return logic && logic->m_fIntonateTime > 0;
}

bool CGLSkillData_SwardSoul::IsAreaBullet() const {
  const SSkillLgcDataInfo* logic = GetLgcData();
  return logic && logic->m_nAreaBullet > 0;
}

bool CGLSkillData_SwardSoul::StartIntonation(float percentage, float override) {
  if (m_Info.m_State != kStateReady) return false;
  // Set before the lookup, so that a skill without a logic row keeps -1 and the method returns
  // false.
  m_Info.m_fIntonateLeft = -1.0f;
  if (const SSkillLgcDataInfo* logic = GetLgcData()) {
    const float time = IsFloatEqual(override, -1.0f, kTolerance) ? logic->m_fIntonateTime : override;
    // A time of 2 s with 0.5 becomes 3 s; a percentage of -1 or less leaves 0 s, and the result is
    // false.
    m_Info.m_fIntonateLeft =
        IsFloatEqual(percentage, 0.0f, kTolerance) ? time : time + time * std::max(percentage, -1.0f);
  }
  return m_Info.m_fIntonateLeft > 0;
}

void CGLSkillData_SwardSoul::StartCoolDown(float attackInterval) {
  m_Info.m_State = kStateCooling;
  m_Info.m_Flag.SetFlag(kFlagCoolDown);
  if (const SSkillLgcDataInfo* logic = GetLgcData()) {
    // With an attack interval of 2 s, a table value of -1 gives 1.9 to 2.1 s.
    const float time = logic->m_fCoolDown;
    // -1 in the table: the attack interval, varied by up to 5 % either way.
    m_Info.m_fCoolDownLeft =
        time > -1.1f && time < -0.9f ? attackInterval + RandFloat(-0.05f, 0.05f) * attackInterval : time;
  } else {
    m_Info.m_fCoolDownLeft = kNoCoolDownRowTime;
  }
  // A skill with no manager set still cools in its own record, but is on no cooling list.
  if (m_pOwnMng) m_pOwnMng->AddCoolingSkill(this);
}

// Only the record changes here; the manager's cooling list stays as it is.
void CGLSkillData_SwardSoul::ResetCoolDown() {
  m_Info.m_State = kStateReady;
  m_Info.m_Flag.DelFlag(kFlagCoolDown);
  m_Info.m_fCoolDownLeft = -1.0f;
  m_Info.m_fIntonateLeft = -1.0f;
}
