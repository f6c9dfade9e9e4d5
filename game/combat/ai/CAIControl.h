#pragma once

#include "game/scene/figures/BattleUnitHooks.h"

#include <cstdint>
#include <memory>

class CAIMachine;
class CSmBattleUnit;

// The automatic fighter of a battle unit: monsters and NPCs built with AI,
// and the own player while auto fight is on. It runs a state machine of ten
// states once a frame, chooses the next skill, tests whether a skill reaches
// a target and finds free points to walk to. Owned by its unit.
class CAIControl : public CBattleUnitAI {
 public:
  static constexpr int kIdleState = 1;
  static constexpr int kApproachState = 2;
  static constexpr int kPatrolState = 3;
  static constexpr int kAttackState = 4;
  static constexpr int kRowPatrolState = 7;
  static constexpr uint8_t kRowPatrolType = 3;

  // Builds the machine with its states, idle by default, and resets it;
  // stopped until reset or played.
  explicit CAIControl(CSmBattleUnit* self);
  ~CAIControl() override;
  CAIControl(const CAIControl&) = delete;
  CAIControl& operator=(const CAIControl&) = delete;

  // Search radius 12, search and step intervals 0.01, rate 0, no chosen
  // skill; empties the occupied points and plays.
  void Reset() override;
  void SetAIRateCfg(float rate) override { m_fAIRate = rate; }
  float GetAIRateCfg() const { return m_fAIRate; }
  void Play() override;
  // The machine back to idle, the occupied points emptied, play off.
  void Stop() override;
  void Pause() override { m_bRunning = false; }
  void Continue() override { m_bRunning = true; }
  bool IsPlay() const override { return m_bPlay; }
  bool IsRunning() const { return m_bRunning; }
  // While playing and running, the machine steps unless the unit is held
  // (attach flags 3 and 16) or plays an attack (unless flag 52 is set).
  void Update(float dt) override;
  void SetCurStateByID(int state) override;
  bool IsWaitDie() const override;

  CAIMachine* GetAIMachine() const { return m_pMachine.get(); }
  CSmBattleUnit* GetSelf() const { return m_pSelf; }
  uint32_t GetChosenSkill() const { return m_nChosenSkill; }
  void SetChosenSkill(uint32_t skill) { m_nChosenSkill = skill; }
  float GetIdleSpread() const { return m_fIdleSpread; }
  float GetSearchRadius() const { return m_fSearchRadius; }
  float GetSearchInterval() const { return m_fSearchInterval; }
  float GetStepInterval() const { return m_fStepInterval; }

  // A monster's choice among its three skills (the second and third only
  // when set and, with the range condition, when they reach the target),
  // weighed by the god skill table's use rates; false when the draw fails.
  bool ChooseMonsterSkill(uint32_t first, uint32_t second, uint32_t third, CSmBattleUnit* target, bool needRange);
  // A player's choice: the next combo skill, or one of the put-on skills
  // not cooling down, the nearer in reach the likelier. Always true.
  bool ChoosePlayerSkill(CSmBattleUnit* target, bool needRange);
  // Whether the skill reaches the target; diff gets the whole map units by
  // which the distance misses the skill's range.
  bool IsSkillInRange(uint32_t skill, const CSmBattleUnit* target, int& diff) const;
  // The area around the target position from which the chosen skill
  // reaches, kept inside the scene's move rectangle (map units).
  void GetSkillAttackRect(const gx::GxPoint& targetPos, gx::GxRect& rect) const;
  // 7 (row patrol) for a unit of patrol type 3, else 3.
  int GetPatrolStateID() const;

 private:
  std::unique_ptr<CAIMachine> m_pMachine;
  CSmBattleUnit* m_pSelf;
  uint32_t m_nChosenSkill = UINT32_MAX;
  float m_fIdleSpread = 5.0f;
  float m_fSearchRadius = 0;
  float m_fSearchInterval = 0.1f;
  float m_fAIRate = 0;
  float m_fStepInterval = 0;
  bool m_bPlay = false;
  bool m_bRunning = true;
};

// Whether a unit's skill reaches the target, as its automatic fighter
// measures it; diff gets the whole map units by which the distance misses
// the skill's range.
bool IsSkillInAIRange(CSmBattleUnit* self, uint32_t skill, const CSmBattleUnit* target, int& diff);

// The scene's move rectangle in map units; false without a scene.
bool GetSceneMoveRectInMap(gx::GxRect& rect);
