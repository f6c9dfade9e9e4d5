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
// The client's unit link answers every hook. Until one is installed, the
// answers are those of a client without those systems (a buffer is appended
// as it comes), so a unit stands, walks, falls and revives alone.
class CBattleUnitHooks {
 public:
  virtual ~CBattleUnitHooks() = default;

  // The own player's HUD attack button and direction pads, once a frame.
  virtual void UpdatePlayerControls(CSmBattleUnit& self, float dt) = 0;

  // Skills: whether the unit's skill manager has data with a table row for
  // the skill; the skill engine's start of a skill whose intonation ended
  // (2: cast at once); a skill request; the skill manager's frame step.
  virtual bool HasSkillData(CSmBattleUnit& unit, uint32_t skill) = 0;
  virtual int BeginUseSkill(CSmBattleUnit& unit, uint32_t skill) = 0;
  virtual bool RequestUseSkill(CSmBattleUnit& unit, uint32_t skill) = 0;
  virtual void UpdateSkillMng(CSmBattleUnit& unit, float dt) = 0;
  // An auto-fighting player whose attack ended with a cast-ready skill:
  // chains the next combo attack when the skill system allows it.
  virtual void ChainComboAttack(CSmBattleUnit& unit, uint32_t readySkill) = 0;
  // The learnt skills of a server record, entered into the unit's manager.
  virtual void AddSkills(CSmBattleUnit& unit, const std::vector<SSkillDataInfo_SwardSoul>& skills) = 0;
  // The own player's skill manager, which the skill system keeps; null
  // leaves the own player with the manager of its figure.
  virtual CGLSkillDataMng_SwardSoul* GetPlayerSkillMng() = 0;

  // AI: a new control for the unit (null without the AI system); the
  // program-wide occupied point of a unit; the auto-fight mark.
  virtual std::unique_ptr<CBattleUnitAI> CreateAIControl(CSmBattleUnit& unit) = 0;
  virtual void SetOccupiedPoint(uint32_t id, const gx::GxPoint& point) = 0;
  virtual void SetAutoFightMark(bool on) = 0;

  // Buffers: adding under the stacking rules; hit resolution's work when a buffer goes and on each tick;
  // the burst of skill bullets when a type-165 buffer ends.
  virtual void AddBuffer(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) = 0;
  virtual void OnBufferRemoved(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) = 0;
  virtual void UpdateBufferTick(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) = 0;
  virtual void BurstBullets(CSmBattleUnit& unit, const SBattleUnitBuffer_SwordSoul& buffer) = 0;

  // Mission scene and battle playback, when a fallen unit has landed.
  virtual void OnUnitDead(CSmBattleUnit& unit) = 0;
  // A follow-up monster for the dead one's refresh row, at its place and
  // facing; true when one was made.
  virtual bool SpawnFollowUpMonster(CSmBattleUnit& unit) = 0;
  virtual int GetMissionType() = 0;
  virtual int GetMissionID() = 0;
  // Hit resolution killed a monster of the mission's refresh row (wave index).
  virtual void OnWaveMonsterDead(uint32_t refreshId) = 0;
  // A summoned figure of a monster id at a level, which the battle mission
  // makes; null when none is made.
  virtual CSmNpcSummon* CreateSummon(int monsterId, int level) = 0;
  virtual int GetSpecialMissionID() = 0;
  // The battle kind of the game state's last battle result.
  virtual int GetBattleKind() = 0;
  // The revive offer (special form or ordinary); the battle HUD and pad.
  virtual void OpenDeathOffer(bool special) = 0;
  virtual void HideBattleControls() = 0;
  virtual void AbortMission() = 0;
  virtual void FinishMission() = 0;

  // The tutorial: whether its current step is cut, and its operator.
  virtual bool IsTutorialStepCut() = 0;
  virtual int GetTutorialOperator() = 0;
  // The scene's move request for the own player.
  virtual void SendSelfMove(const gx::GxPoint& target) = 0;
};

// The installed hooks; null puts back the answers without those systems.
CBattleUnitHooks& GetBattleUnitHooks();
void SetBattleUnitHooks(CBattleUnitHooks* hooks);
