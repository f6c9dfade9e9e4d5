/*
 * Hands the battle units' skill, buffer and automatic-fighter work on to the skill engine, the
 * unit's own skill manager or the occupied points, and keeps no state of its own. Units come in
 * through the hook interface as references and go to the engine as pointers. The two free
 * functions take a scene person instead, so each first casts it to a battle unit and does nothing
 * when the cast fails.
 */
#include "game/combat/skill/CCombatUnitLink.h"

#include "game/combat/ai/AIPoints.h"
#include "game/combat/ai/CAIControl.h"
#include "game/combat/skill/BattleUnitSkillCommonManager.h"
#include "game/combat/skill/CClientSkillSystem.h"
#include "game/combat/skill/UnitSkillUse.h"
#include "game/data/CSkillEffectTable.h"
#include "game/protocol/BuddyInfo.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <algorithm>

// A skill the manager holds always has its template row.
bool CCombatUnitLink::HasSkillData(CSmBattleUnit& unit, uint32_t skill) {
  return unit.GetSkillDataMng()->GetSkillData(skill) != nullptr;
}

int CCombatUnitLink::BeginUseSkill(CSmBattleUnit& unit, uint32_t skill) {
  // The current skill is looked up apart from the one asked for, and the engine receives null when
  // the manager holds no data for it.
  CGLSkillData_SwardSoul* current = unit.GetSkillDataMng()->GetSkillData(unit.GetCurSkill());
  return GetBattleUnitSkillCommonManager().BeginUseSkill(&unit, skill, current);
}

// The leading :: selects the free function; without it the name would mean this member, which
// would call itself without end.
bool CCombatUnitLink::RequestUseSkill(CSmBattleUnit& unit, uint32_t skill) { return ::RequestUseSkill(unit, skill); }

void CCombatUnitLink::ChainComboAttack(CSmBattleUnit& unit, uint32_t readySkill) {
  ::ChainComboAttack(unit, readySkill);
}

void CCombatUnitLink::UpdateSkillMng(CSmBattleUnit& unit, float dt) {
  unit.GetSkillDataMng()->Update(dt);
  GetBattleUnitSkillCommonManager().UpdateIntonation(&unit, dt);
}

void CCombatUnitLink::AddSkills(CSmBattleUnit& unit, const std::vector<SSkillDataInfo_SwardSoul>& skills) {
  CGLSkillDataMng_SwardSoul* mng = unit.GetSkillDataMng();
  for (const SSkillDataInfo_SwardSoul& skill : skills) mng->AddSkillData(skill);
}

CGLSkillDataMng_SwardSoul* CCombatUnitLink::GetPlayerSkillMng() {
  return &GetClientSkillSystem().GetCurrentSkillMng();
}

void CCombatUnitLink::AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  GetBattleUnitSkillCommonManager().AddBuffer(&unit, buffer, 0);
}

void CCombatUnitLink::BurstBullets(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  GetBattleUnitSkillCommonManager().BufferFunc_Burst(&unit, buffer);
}

void CCombatUnitLink::OnBufferRemoved(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  GetBattleUnitSkillCommonManager().OnBufferRemoved(&unit, buffer);
}

void CCombatUnitLink::UpdateBufferTick(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) {
  GetBattleUnitSkillCommonManager().UpdateBufferTick(&unit, buffer);
}

void AddPlayerSkills(CSmPerson* player, const SActBuddyInfo& record) {
  // The cast also yields null for a null player, so a missing figure and one of another kind both
  // stop at the next line.
  auto* unit = dynamic_cast<CSmBattleUnit*>(player);
  if (!unit) return;
  CGLSkillDataMng_SwardSoul* mng = unit->GetSkillDataMng();
  mng->InitSkills(record.m_SkillMap, record.m_PutonSkills);
  // The figure's own manager, so that another player's skills never reach
  // the own player's.
  CClientSkillSystem::AddProfessionSkills(unit->GetProfession(), *mng);
}

std::unique_ptr<CBattleUnitAI> CCombatUnitLink::CreateAIControl(CSmBattleUnit& unit) {
  return std::make_unique<CAIControl>(&unit);
}

void CCombatUnitLink::SetOccupiedPoint(uint32_t id, const gx::GxPoint& point) { ::SetOccupiedPoint(id, point); }

void AddTableBuffer(CSmPerson* person, int effectId, int level) {
  auto* unit = dynamic_cast<CSmBattleUnit*>(person);
  // The sign is tested before the conversion, which would turn -1 into the id 4294967295.
  const SSkillEffectInfo* row = effectId < 0 ? nullptr : FindSkillEffectInfo(static_cast<uint32_t>(effectId));
  if (!unit || !row) return;
  SBattleUnitBuffer_SwordSoul buffer;
  buffer.m_BufferID = static_cast<uint32_t>(effectId);
  buffer.m_pEffectInfo = row;
  // The level is kept in one byte. Without the clamp 256 would wrap to 0 and -1 to 255; with it
  // they become 255 and 0.
  buffer.m_Level = static_cast<uint8_t>(std::clamp(level, 0, 255));
  GetBattleUnitSkillCommonManager().AddBuffer(unit, buffer, 0);
}
