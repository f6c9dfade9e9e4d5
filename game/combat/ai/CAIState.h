#pragma once

#include "gx/base/GxGeometry.h"

class CAIControl;
class CSmBattleUnit;

// One state of an automatic fighter's machine. The machine enters, updates
// and exits it and asks it each frame which state comes next (its own id to
// stay). States hold object ids, never figures: the target is found again
// through the unit's target tag on every use.
class CAIState {
 public:
  CAIState(CAIControl* control, int id) : m_pControl(control), m_nID(id) {}
  // The machine owns its states through base pointers.
  virtual ~CAIState() = default;
  CAIState(const CAIState&) = delete;
  CAIState& operator=(const CAIState&) = delete;

  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Update(float /*dt*/) {}
  virtual void Init() {}
  virtual int CheckTransitions() { return 0; }

  int GetID() const { return m_nID; }

 protected:
  CSmBattleUnit* Self() const;
  // The battle unit of the unit's target tag on the map, or null.
  CSmBattleUnit* Target() const;
  // The unit turns to x: right when it stands at or left of it.
  void FaceX(float x) const;
  // With chance 0.8 the unit turns to its target, when it has one.
  void MaybeFaceTarget() const;
  // The unit's occupied point becomes the point.
  void Occupy(const gx::GxPoint& point) const;
  // Counts a step timer down while it is at least 0; true once it has run
  // out, when it starts again at the control's step interval.
  bool StepDue(float& timer, float dt) const;
  // Where a unit goes after a test of the chosen skill: with a roll above
  // the AI rate idle or patrol, else attack when in range, else idle.
  int RollAfterTest(bool inRange) const;
  // Whether the chosen skill reaches the target.
  bool ChosenSkillInRange(const CSmBattleUnit* target) const;
  // A fresh skill for the target: the monster's row or the player's slots.
  void ChooseSkill(CSmBattleUnit* target, bool needRange) const;

  CAIControl* m_pControl;
  int m_nID;
};
