#pragma once

#include "game/scene/animation/CSmEffectForever.h"

// A looping frame effect that flies in a straight line from its start point
// (SetPos) to a target point over a time, turned to face its way, and leaves
// its parent on arrival.
class CSmEffectMove : public CSmEffectForever {
 public:
  static CSmEffectMove* create();

  // Plays as a looping effect from the start point and starts the flight.
  void PlayEffect(const std::string& name) override;
  // The per-frame update of the flight.
  virtual void UpdateMove(float dt);
  virtual void SetTargetPos(const gx::GxPoint& target) { m_tTarget = target; }
  virtual void SetMoveTime(float seconds) { m_fDuration = seconds; }
  // The flight time from the distance between the start and target points
  // set before; a speed of 0 or less arrives at once.
  virtual void SetMoveSpeed(float pointsPerSecond);

 private:
  void Face(const gx::GxPoint& from, const gx::GxPoint& to);

  float m_fElapsed = 0;
  float m_fDuration = 0;
  gx::GxPoint m_tTarget;
  gx::GxPoint m_tPrevPos;
};
