/*
 * Drives one unit's automatic fighting: Update decides each frame whether the state machine may
 * step, and the states call back here to choose a skill, test its reach and find the area to stand
 * in. The chosen skill is the state they share: the two Choose functions write it, and
 * GetSkillAttackRect and the states read it. IsSkillInAIRange both filters the candidates and,
 * through diff, weighs a player's skills.
 */
#include "game/combat/ai/CAIControl.h"

#include "game/combat/ai/AIPoints.h"
#include "game/combat/ai/AIStates.h"
#include "game/combat/ai/CAIMachine.h"
#include "game/data/CGodSkillTable.h"
#include "game/data/CSkillLgcInfoDataTable.h"
#include "game/data/CommonFunctions.h"
#include "game/scene/CSmScene.h"
#include "game/scene/figures/CSmBattleUnit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>

namespace {

constexpr int kHeldFlag = 3;
constexpr int kFrozenFlag = 16;
constexpr int kActWhileAttackingFlag = 52;
constexpr int kFullRate = 10000;

// A range of -1 stands for a skill of melee reach.
float EffectiveRange(float range) { return (range > -1.1f && range < -0.9f) ? 2.0f : range; }

// The use rate of a monster skill in the god skill table (a skill without a
// row counts 0).
int UseRate(uint32_t skill) {
  SGodSkill row;
  if (!GetGodSkillTable().GetGodSkill(static_cast<int32_t>(skill), row)) return 0;
  return static_cast<int32_t>(row.m_Values1To6[0]);
}

}  // namespace

bool GetSceneMoveRectInMap(gx::GxRect& rect) {
  CSmScene* scene = GetScene();
  if (!scene) return false;
  const gx::GxRect screen = scene->GetPlayerMoveRect();
  // The casts drop the fraction of each screen edge. Either axis may run the other way in map
  // units, so the smaller edge becomes the origin and the size is an absolute difference.
  const float x0 = ScreenXtoMapX(static_cast<int>(screen.getMinX()));
  const float x1 = ScreenXtoMapX(static_cast<int>(screen.getMaxX()));
  const float y0 = ScreenYtoMapY(static_cast<int>(screen.getMinY()));
  const float y1 = ScreenYtoMapY(static_cast<int>(screen.getMaxY()));
  rect = gx::GxRect(std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0));
  return true;
}

CAIControl::CAIControl(CSmBattleUnit* self) : m_pMachine(std::make_unique<CAIMachine>(this)), m_pSelf(self) {
  // The order matters: the idle state can be found only once the states are added, and the
  // machine's Reset enters it. By now m_pSelf is set; the machine was built before it and only
  // stored the pointer.
  AddAIStates(*m_pMachine, this);
  m_pMachine->SetDefaultState(m_pMachine->GetState(kIdleState));
  m_pMachine->Reset();
}

CAIControl::~CAIControl() = default;

void CAIControl::Reset() {
  m_nChosenSkill = UINT32_MAX;
  m_fIdleSpread = 5.0f;
  m_fSearchRadius = 12.0f;
  m_fSearchInterval = 0.01f;
  m_fAIRate = 0;
  m_fStepInterval = 0.01f;
  // The points are shared by all fighters, so this drops the other units' entries too. The machine
  // keeps its current state.
  ClearOccupiedPoints();
  Play();
}

void CAIControl::Play() {
  m_bPlay = true;
  Continue();
}

void CAIControl::Stop() {
  // The machine goes first, so that a point a state takes while being left or entered is cleared
  // as well. m_bRunning stays as it was; Play sets it again.
  m_pMachine->Reset();
  ClearOccupiedPoints();
  m_bPlay = false;
}

void CAIControl::Update(float dt) {
  if (!m_bPlay) return;
  if (!m_pSelf) {
    m_pMachine->Reset();
    return;
  }
  // The dt of a skipped frame never reaches the states, so their timers stand still meanwhile.
  // CheckSkillReady refuses casts under the same two flags.
  if (!m_bRunning || m_pSelf->IsHaveAttachStateFlag(kHeldFlag) || m_pSelf->IsHaveAttachStateFlag(kFrozenFlag)) return;
  if (m_pSelf->IsInAttackAction() && !m_pSelf->IsHaveAttachStateFlag(kActWhileAttackingFlag)) return;
  m_pMachine->Update(dt);
}

void CAIControl::SetCurStateByID(int state) { m_pMachine->SetCurStateByID(state); }

bool CAIControl::IsWaitDie() const { return m_pMachine->IsWaitDie(); }

int CAIControl::GetPatrolStateID() const {
  return (m_pSelf && m_pSelf->GetPatrolType() == kRowPatrolType) ? kRowPatrolState : kPatrolState;
}

bool CAIControl::IsSkillInRange(uint32_t skill, const CSmBattleUnit* target, int& diff) const {
  return IsSkillInAIRange(m_pSelf, skill, target, diff);
}

bool IsSkillInAIRange(CSmBattleUnit* self, uint32_t skill, const CSmBattleUnit* target, int& diff) {
  if (!self || !target) return false;
  CGLSkillDataMng_SwardSoul* mng = self->GetSkillDataMng();
  const CGLSkillData_SwardSoul* data = mng ? mng->GetSkillData(skill) : nullptr;
  const SSkillLgcDataInfo* logic = data ? data->GetLgcData() : nullptr;
  if (!logic) return false;
  // Flying bullets search their targets in the same height band.
  const float range = EffectiveRange(logic->m_fRange);
  const float band = logic->m_fHeightBand;
  const gx::GxPoint from = self->GetMapPos();
  const gx::GxPoint to = target->GetMapPos();
  const float distance = std::hypot(to.x - from.x, to.y - from.y);
  // Cut to whole units: with range 4, distances 5.7 and 2.3 both give 1. The earlier returns leave
  // diff untouched, so callers set it beforehand.
  diff = std::abs(static_cast<int>(distance - range));
  // Players and summons reach the target's edge. The skill engine measures
  // any other unit's reach to the target's position: counting the edge, a
  // monster would stand where every cast is refused and, finding its target
  // in reach, ask again for ever instead of walking closer.
  const float reach = self->IsPlayer() || self->IsNpcSummon() ? range + target->GetHalfBoundWidth() : range;
  return distance <= reach && std::abs(static_cast<int>(to.y - from.y)) <= band;
}

void CAIControl::GetSkillAttackRect(const gx::GxPoint& targetPos, gx::GxRect& rect) const {
  float width = 0;
  float height = 0;
  if (m_pSelf) {
    CGLSkillDataMng_SwardSoul* mng = m_pSelf->GetSkillDataMng();
    const CGLSkillData_SwardSoul* data = mng ? mng->GetSkillData(m_nChosenSkill) : nullptr;
    if (const SSkillLgcDataInfo* logic = data ? data->GetLgcData() : nullptr) {
      width = std::max(EffectiveRange(logic->m_fRange), 0.0f);
      height = std::max(logic->m_fHeightBand, 0.0f);
    }
    if (const CSmBattleUnit* target = m_pSelf->GetTargetUnit()) height += target->GetHalfBoundWidth();
  }
  rect = gx::GxRect(targetPos.x - width, targetPos.y - height, 2 * width, 2 * height);
  gx::GxRect move;
  if (!GetSceneMoveRectInMap(move)) return;
  // Each far edge is clamped from its near edge up, so the size can't turn negative even when the
  // target stands outside the move rectangle. Target x 10, width 2 and a move rectangle from 0 to
  // 11 give 8 to 12, cut to 8 to 11.
  const float x0 = std::clamp(rect.getMinX(), move.getMinX(), move.getMaxX());
  const float y0 = std::clamp(rect.getMinY(), move.getMinY(), move.getMaxY());
  const float x1 = std::clamp(rect.getMaxX(), x0, move.getMaxX());
  const float y1 = std::clamp(rect.getMaxY(), y0, move.getMaxY());
  rect = gx::GxRect(x0, y0, x1 - x0, y1 - y0);
}

bool CAIControl::ChooseMonsterSkill(uint32_t first, uint32_t second, uint32_t third, CSmBattleUnit* target,
                                    bool needRange) {
  // The first skill needs no range test and stays chosen when no other qualifies or the draw
  // fails, so a false result still leaves a skill set.
  m_nChosenSkill = first;
  std::array<uint32_t, 3> candidates{first};
  std::size_t count = 1;
  for (uint32_t skill : {second, third}) {
    int diff = 0;
    if (skill != UINT32_MAX && (!needRange || IsSkillInRange(skill, target, diff))) candidates[count++] = skill;
  }
  if (count == 1) return true;
  std::array<int, 3> weights{};
  int64_t others = 0;
  // The first skill gets what the others leave of 10000: rates 3000 and 2000 leave it 5000. The
  // sum has 64 bits so that two large rates can't overflow it.
  for (std::size_t i = 1; i < count; ++i) {
    weights[i] = UseRate(candidates[i]);
    others += weights[i];
  }
  // Rates near the int range would take the first weight past it: it stays
  // at the range's end, where the sum of the weights fails the choice.
  weights[0] = static_cast<int>(std::clamp<int64_t>(kFullRate - others, INT32_MIN, INT32_MAX));
  int index = -1;
  if (!RandomArrayFromRate(weights.data(), static_cast<uint32_t>(count), index)) return false;
  if (index < 0 || index >= static_cast<int>(count)) return false;
  m_nChosenSkill = candidates[static_cast<std::size_t>(index)];
  return true;
}

bool CAIControl::ChoosePlayerSkill(CSmBattleUnit* target, bool needRange) {
  if (!m_pSelf) return true;
  // The combo skill is the fallback, kept when no put-on skill qualifies or the draw fails.
  m_nChosenSkill = m_pSelf->GetComboSkill(m_pSelf->GetProfession());
  CGLSkillDataMng_SwardSoul* mng = m_pSelf->GetSkillDataMng();
  if (!mng) return true;
  CSkillPutonSystem::Skills puton{};
  mng->GetSkill_Puton().GetPutonSkills(puton);
  std::array<uint32_t, std::tuple_size_v<CSkillPutonSystem::Skills>> candidates{};
  std::array<int, std::tuple_size_v<CSkillPutonSystem::Skills>> weights{};
  std::size_t count = 0;
  for (unsigned long slot : puton) {
    const auto skill = static_cast<uint32_t>(slot);
    if (skill == UINT32_MAX || mng->IsCoolSkill(skill)) continue;
    int diff = 0;
    // The range test stands first because it also fills diff, which the weight needs even when
    // reach is not required.
    if (IsSkillInRange(skill, target, diff) || !needRange) {
      candidates[count] = skill;
      // The weight falls as the distance departs from the skill's range: diff 0 counts as 0.1 and
      // gives 1000, diff 1 gives 100, diff 3 gives 33.
      weights[count++] = static_cast<int>(100.0f / std::max(static_cast<float>(diff), 0.1f));
    }
  }
  int index = -1;
  if (count != 0 && RandomArrayFromRate(weights.data(), static_cast<uint32_t>(count), index) && index >= 0 &&
      index < static_cast<int>(count)) {
    m_nChosenSkill = candidates[static_cast<std::size_t>(index)];
  }
  return true;
}
