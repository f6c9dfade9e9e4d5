#pragma once

#include "game/combat/ai/CAIState.h"

#include <cstdint>
#include <vector>

class CAIMachine;

// Idle for a random time (no time for a player), then search.
class CAIIdeState : public CAIState {
 public:
  explicit CAIIdeState(CAIControl* control) : CAIState(control, 1) {}
  void Enter() override;
  void Exit() override { m_fTimer = 0; }
  void Update(float dt) override { m_fTimer -= dt; }
  void Init() override { m_fTimer = 0; }
  int CheckTransitions() override;
  float GetTimer() const { return m_fTimer; }

 private:
  float m_fTimer = 0;
};

// Searches for the nearest visible enemy every search interval and chooses
// a skill for it; gives up after eleven searches.
class CAIAprroach : public CAIState {
 public:
  static constexpr int kSearches = 10;
  explicit CAIAprroach(CAIControl* control) : CAIState(control, 2) {}
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  void Init() override;
  int CheckTransitions() override;
  int RollNextState();
  int GetSearchesLeft() const { return m_nSearchesLeft; }

 private:
  void Search();

  float m_fSearchTimer = 0;
  int32_t m_nSearchesLeft = 0;
};

// Uses the chosen skill on the target once, then rolls what comes next.
class CAIAttackState : public CAIState {
 public:
  explicit CAIAttackState(CAIControl* control) : CAIState(control, 4) {}
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  void Init() override { m_nSkill = UINT32_MAX; }
  int CheckTransitions() override;
  int RollNextState();
  bool IsDone() const { return m_bDone; }
  uint32_t GetSkill() const { return m_nSkill; }

 private:
  // The battle unit of the state's own target tag, or null.
  CSmBattleUnit* StateTarget() const;

  int32_t m_nTargetTag = -1;
  uint32_t m_nSkill = UINT32_MAX;
  bool m_bDone = false;
};

// Walks along its points; the common part of both patrols.
class CAIPatrolBase : public CAIState {
 public:
  using CAIState::CAIState;
  void Exit() override;
  void Init() override { m_Points.clear(); }
  int CheckTransitions() override;
  int RollNextState();
  const std::vector<gx::GxPoint>& GetPoints() const { return m_Points; }

 protected:
  virtual void MakePatrolPoint() = 0;
  // Drops the first point once reached, else walks there while standing.
  void FollowPoints();
  void SetSinglePoint(const gx::GxPoint& point);

  std::vector<gx::GxPoint> m_Points;
  float m_fStepTimer = 0;
};

// Walks to a free point from which the chosen skill reaches the target, by
// random steps when it lies far.
class CAIPatrol : public CAIPatrolBase {
 public:
  explicit CAIPatrol(CAIControl* control) : CAIPatrolBase(control, 3) {}
  void Enter() override;
  void Update(float dt) override;
  void MakePatrolPoint() override;
};

// Walks onto the target's row.
class CAIYisPatrol : public CAIPatrolBase {
 public:
  explicit CAIYisPatrol(CAIControl* control) : CAIPatrolBase(control, 7) {}
  void Enter() override;
  void Update(float dt) override;
  void MakePatrolPoint() override;
};

// The own player walks to the exit of a cleared stage.
class CAIGamePassState : public CAIState {
 public:
  explicit CAIGamePassState(CAIControl* control) : CAIState(control, 5) {}
  void Enter() override;
  void Exit() override;
  void Update(float dt) override;
  void Init() override { m_tGoal = gx::GxPoint(-1, -1); }
  int CheckTransitions() override;
  gx::GxPoint GetGoal() const { return m_tGoal; }
  float GetDelay() const { return m_fDelay; }

 private:
  gx::GxPoint m_tGoal{-1, -1};
  float m_fDelay = 0;
};

// A camp figure follows the own player's column.
class CCampPatrol : public CAIState {
 public:
  explicit CCampPatrol(CAIControl* control) : CAIState(control, 8) {}
  void Enter() override;
  void Exit() override { MaybeFaceTarget(); }
  void Update(float dt) override;
  int CheckTransitions() override;

 private:
  void MakeFollowPoint();

  gx::GxPoint m_tFollow;
  float m_fStepTimer = 0;
};

// A stone figure runs to the far edge of the stage from the own player.
class CStonePatrol : public CAIState {
 public:
  explicit CStonePatrol(CAIControl* control) : CAIState(control, 9) {}
  void Enter() override;
  void Exit() override { MaybeFaceTarget(); }
  void Update(float dt) override;
  int CheckTransitions() override;
  gx::GxPoint GetRunPoint() const { return m_tRun; }

 private:
  void MakeRunPoint();

  gx::GxPoint m_tRun;
  float m_fStepTimer = 0;
};

// Stands still for ever, waiting to die.
class CWaitDiePatrol : public CAIState {
 public:
  explicit CWaitDiePatrol(CAIControl* control) : CAIState(control, 10) {}
  void Enter() override;
  void Exit() override { MaybeFaceTarget(); }
  int CheckTransitions() override { return m_nID; }

 private:
  float m_fStepTimer = 0;
};

// The own player walks to the nearest drop pack while it lies there.
class CPickDropItem : public CAIState {
 public:
  explicit CPickDropItem(CAIControl* control) : CAIState(control, 11) {}
  void Enter() override;
  void Exit() override { Init(); }
  void Update(float dt) override;
  void Init() override;
  int CheckTransitions() override;
  uint32_t GetPackID() const { return m_nPackID; }

 private:
  uint32_t m_nPackID = UINT32_MAX;
  gx::GxPoint m_tPack;
};

// Adds the ten states in their order: 1, 2, 3, 4, 5, 7, 8, 9, 10, 11.
void AddAIStates(CAIMachine& machine, CAIControl* control);
