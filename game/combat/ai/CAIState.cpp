/*
 * Gives the states their common tools: finding the unit and its target afresh on each use,
 * turning, claiming a point, choosing and testing a skill, and rolling the next state. Skill
 * questions are passed on to the control, which keeps the chosen skill.
 */
#include "game/combat/ai/CAIState.h"

#include "game/combat/ai/AIPoints.h"
#include "game/combat/ai/CAIControl.h"
#include "game/data/Random.h"
#include "game/scene/figures/CSmBattleUnit.h"

CSmBattleUnit* CAIState::Self() const { return m_pControl ? m_pControl->GetSelf() : nullptr; }

CSmBattleUnit* CAIState::Target() const {
  CSmBattleUnit* self = Self();
  return self ? self->GetTargetUnit() : nullptr;
}

void CAIState::FaceX(float x) const {
  if (CSmBattleUnit* self = Self()) self->SetPersonDir(self->GetMapPos().x <= x ? 1 : 0);
}

void CAIState::MaybeFaceTarget() const {
  CSmBattleUnit* target = Target();
  if (!target) return;
  if (RandFloat(0, 1) > 0.2f) FaceX(target->GetMapPos().x);
}

void CAIState::Occupy(const gx::GxPoint& point) const {
  CSmBattleUnit* self = Self();
  if (!self) return;
  SetOccupiedPoint(self->GetCRID(), point);
}

int CAIState::RollAfterTest(bool inRange) const {
  const float rate = m_pControl->GetAIRateCfg();
  // The second roll is a fresh one. At rate 0.6 idle gets 0.4 x 0.4 = 0.16, patrol 0.4 x 0.6 =
  // 0.24, and the remaining 0.6 attacks or, out of range, idles.
  if (RandFloat(0, 1) > rate) return RandFloat(0, 1) > rate ? CAIControl::kIdleState : m_pControl->GetPatrolStateID();
  return inRange ? CAIControl::kAttackState : CAIControl::kIdleState;
}

bool CAIState::ChosenSkillInRange(const CSmBattleUnit* target) const {
  int diff = 0;
  return m_pControl->IsSkillInRange(m_pControl->GetChosenSkill(), target, diff);
}

void CAIState::ChooseSkill(CSmBattleUnit* target, bool needRange) const {
  CSmBattleUnit* self = Self();
  if (!self) return;
  if (self->IsPlayer()) {
    m_pControl->ChoosePlayerSkill(target, needRange);
    return;
  }
  const uint32_t* skills = self->GetMonsterAttr()->m_nSkillIDs;
  m_pControl->ChooseMonsterSkill(skills[0], skills[1], skills[2], target, needRange);
}

bool CAIState::StepDue(float& timer, float dt) const {
  // The overshoot is not carried over: 0.01 with frames of 0.004 runs 0.006, 0.002, -0.002 and is
  // due on the third call. A timer already below 0 is due at once.
  if (timer >= 0) timer -= dt;
  if (timer >= 0) return false;
  timer = m_pControl->GetStepInterval();
  return true;
}
