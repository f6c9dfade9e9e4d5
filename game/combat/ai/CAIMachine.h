#pragma once

#include "game/combat/ai/CAIState.h"

#include <memory>
#include <vector>

class CAIControl;
class CSmBattleUnit;

// The state machine of an automatic fighter: it owns its states, runs the
// current one each frame and switches to the state its transitions (or, for
// the own player, the stage's progress and nearby loot) ask for.
class CAIMachine {
 public:
  explicit CAIMachine(CAIControl* control) : m_pControl(control) {}
  virtual ~CAIMachine();
  CAIMachine(const CAIMachine&) = delete;
  CAIMachine& operator=(const CAIMachine&) = delete;

  virtual void Update(float dt);
  virtual void AddState(std::unique_ptr<CAIState> state);
  virtual void SetDefaultState(CAIState* state) { m_pDefault = state; }
  virtual void SetGoalID(int id) { m_nGoalID = id; }
  // The first state of the id becomes the goal; false (nothing changes)
  // when no state has it.
  virtual bool SetGoalByID(int id);
  // Exits the current state, makes the default current, initialises every
  // state and enters the current one.
  virtual void Reset();

  // The state of the id becomes default and current (exiting the old one,
  // entering the new); nothing for an unknown id.
  void SetCurStateByID(int id);
  // For the own player: 5 in a cleared stage, else 11 with a drop pack in
  // reach; 0 (no override) for every other unit.
  int GetOverrideStateID() const;
  int GetCurStateID() const { return m_nCurStateID; }
  int GetGoalID() const { return m_nGoalID; }
  bool IsWaitDie() const;
  CAIState* GetState(int id) const;

 private:
  void SwitchTo(CAIState* state);
  // Whether the scene finds a drop pack for the unit's position.
  static bool HasDropPackInReach(const CSmBattleUnit& unit);

  int m_nCurStateID = 0;
  std::vector<std::unique_ptr<CAIState>> m_States;
  CAIState* m_pCurrent = nullptr;
  CAIState* m_pDefault = nullptr;
  CAIState* m_pGoal = nullptr;
  int m_nGoalID = -1;
  CAIControl* m_pControl;
};
