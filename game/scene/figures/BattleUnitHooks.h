#pragma once

#include "gx/base/GxGeometry.h"

#include <cstdint>
#include <memory>
#include <vector>

class CGLSkillDataMng_SwardSoul;
class CSmBattleUnit;
class CSmNpcSummon;
struct SBattleUnitBuffer_SwordSoul;
struct SSkillDataInfo_SwardSoul;

// A unit's automatic fighter as the unit drives it: created by the AI
// system, owned by the unit.
class CBattleUnitAI {
 public:
  virtual ~CBattleUnitAI() = default;

  virtual void Reset() = 0;
  virtual void SetAIRateCfg(float rate) = 0;
  // Auto fight on (play and run) or off (machine reset, play cleared).
  virtual void Play() = 0;
  virtual void Stop() = 0;
  // Held while the unit is knocked down or staggered.
  virtual void Pause() = 0;
  virtual void Continue() = 0;
  virtual bool IsPlay() const = 0;
  virtual void Update(float dt) = 0;
  // The machine switched to a state by its id; whether it waits to die
  // (state 10).
  virtual void SetCurStateByID(int state) = 0;
  virtual bool IsWaitDie() const = 0;
};

// What a battle unit asks of the systems around it: the skill system, the
// AI, the buffer rules and hit resolution, the mission scene and battle
// playback, the tutorial and the battle screens.
// The installed set does nothing (and a buffer is appended as it comes), so
// a unit without those systems stands, walks, falls and revives alone.
class CBattleUnitHooks {
 public:
  virtual ~CBattleUnitHooks() = default;

  // The own player's HUD attack button and direction pads, once a frame.
  virtual void UpdatePlayerControls(CSmBattleUnit& /*self*/, float /*dt*/) {}

  // Skills: whether the unit's skill manager has data with a table row for
  // the skill; the skill engine's start of a skill whose intonation ended
  // (2: cast at once); a skill request; the skill manager's frame step.
  virtual bool HasSkillData(CSmBattleUnit& /*unit*/, uint32_t /*skill*/) { return false; }
  virtual int BeginUseSkill(CSmBattleUnit& /*unit*/, uint32_t /*skill*/) { return 0; }
  virtual bool RequestUseSkill(CSmBattleUnit& /*unit*/, uint32_t /*skill*/) { return false; }
  virtual void UpdateSkillMng(CSmBattleUnit& /*unit*/, float /*dt*/) {}
  // An auto-fighting player whose attack ended with a cast-ready skill:
  // chains the next combo attack when the skill system allows it.
  virtual void ChainComboAttack(CSmBattleUnit& /*unit*/, uint32_t /*readySkill*/) {}
  // The learnt skills of a server record, entered into the unit's manager.
  virtual void AddSkills(CSmBattleUnit& /*unit*/, const std::vector<SSkillDataInfo_SwardSoul>& /*skills*/) {}
  // The own player's skill manager, which the skill system keeps; null
  // leaves the own player with the manager of its figure.
  virtual CGLSkillDataMng_SwardSoul* GetPlayerSkillMng() { return nullptr; }
  // The general normal attack of the formula parameters; -1 without them.
  virtual uint32_t GetDefaultAttackSkill() { return UINT32_MAX; }

  // AI: a new control for the unit (null without the AI system); the
  // program-wide occupied point of a unit; the auto-fight mark.
  virtual std::unique_ptr<CBattleUnitAI> CreateAIControl(CSmBattleUnit& /*unit*/) { return nullptr; }
  virtual void SetOccupiedPoint(uint32_t /*id*/, const gx::GxPoint& /*point*/) {}
  virtual void SetAutoFightMark(bool /*on*/) {}

  // Buffers: adding under the stacking rules (the unit's AddBufferToList
  // by default); hit resolution's work when a buffer goes and on each tick;
  // the burst of skill bullets when a type-165 buffer ends.
  virtual void AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer);
  virtual void OnBufferRemoved(CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) {}
  virtual void UpdateBufferTick(CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) {}
  virtual void BurstBullets(CSmBattleUnit& /*unit*/, const SBattleUnitBuffer_SwordSoul& /*buffer*/) {}

  // Mission scene and battle playback, when a fallen unit has landed.
  virtual void OnUnitDead(CSmBattleUnit& /*unit*/) {}
  // A follow-up monster for the dead one's refresh row, at its place and
  // facing; true when one was made.
  virtual bool SpawnFollowUpMonster(CSmBattleUnit& /*unit*/) { return false; }
  virtual int GetMissionType() { return 0; }
  virtual int GetMissionID() { return -1; }
  // Hit resolution killed a monster of the mission's refresh row (wave index).
  virtual void OnWaveMonsterDead(uint32_t /*refreshId*/) {}
  // A summoned figure of a monster id at a level, which the battle mission
  // makes; null when none is made.
  virtual CSmNpcSummon* CreateSummon(int /*monsterId*/, int /*level*/) { return nullptr; }
  virtual int GetSpecialMissionID() { return -1; }
  // The battle kind of the game state's last battle result.
  virtual int GetBattleKind() { return 0; }
  // The revive offer (special form or ordinary); the battle HUD and pad.
  virtual void OpenDeathOffer(bool /*special*/) {}
  virtual void HideBattleControls() {}
  virtual void AbortMission() {}
  virtual void FinishMission() {}

  // The tutorial: whether its current step is cut, and its operator.
  virtual bool IsTutorialStepCut() { return false; }
  virtual int GetTutorialOperator() { return 0; }
  // The scene's move request for the own player.
  virtual void SendSelfMove(const gx::GxPoint& /*target*/) {}
};

// The installed hooks; a do-nothing set until another is installed.
CBattleUnitHooks& GetBattleUnitHooks();
void SetBattleUnitHooks(CBattleUnitHooks* hooks);
