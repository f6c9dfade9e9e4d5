#pragma once

#include "game/battle/skill/CGLSkillDataMng_SwardSoul.h"
#include "game/data/CMonsterAttrTable.h"
#include "game/protocol/BattleUnitRecords.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/scene/figures/CSmPerson.h"
#include "game/scene/figures/CSmRoleAttackData.h"
#include "game/scene/figures/SPosControl.h"
#include "game/scene/figures/SRoleAttachStateFlagInfo.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <memory_resource>
#include <vector>

class CAtEffectPlayer;
class CBattleUnitAI;
class CSmBullet;
struct SSkillPresentInfo;

// Big states of a battle unit.
enum EBattleUnitBigState : uint8_t {
  BIG_STATE_NORMAL = 1,  // standing or walking
  BIG_STATE_FIGHT = 2,
  BIG_STATE_DEAD = 3,
  BIG_STATE_KNOCKED = 4,  // in the air after a knock-up
  BIG_STATE_STAGGER = 5,  // a short hop after a hit
  BIG_STATE_WIN = 6,      // victory pose
};

// The fighting figure of field combat: a person with fighting attributes,
// buffers and attach-state flags, a position control, skill queues, an
// optional automatic fighter and a big state that says whether it stands,
// fights, lies dead, flies after a knock-up, staggers or cheers. The skill
// system, the AI and the mission scene are reached through the battle-unit
// hooks.
class CSmBattleUnit : public CSmPerson {
 public:
  using BufferList = std::list<SBattleUnitBuffer_SwordSoul>;

  // Skill action phases.
  static constexpr int kPhaseNone = 0;
  static constexpr int kPhaseIntonate = 3;
  static constexpr int kPhaseOrient = 4;
  static constexpr int kPhaseDead = 9;  // the only phase a dead unit takes
  // The skill that may walk while it intonates.
  static constexpr uint32_t kWalkingSkill = 3062;
  static constexpr int kReliveEffect = 160;
  static constexpr int kReliveEffectZOrder = 200;
  static constexpr int kDeathEffect = 44;

  CSmBattleUnit();
  ~CSmBattleUnit() override;

  CSmBattleUnit* AsBattleUnit() override { return this; }

  // The per-frame update: player controls (own player only), intonation,
  // position control, path, buffers, big state, AI, skill manager, person.
  void UpdatePerson(float dt) override;

  // A command of the server for this figure: the unit answers codes 3, 4,
  // 11, 22 to 25, 28 and 34 and hands the others to the person. A payload
  // that cannot be read whole changes nothing.
  void ProcessCommand(uint8_t code, CSerializer& ar) override;

  // Walking (refused while dead, knocked down, staggered or held).
  void MoveToPos(const gx::GxPoint& pos) override;
  void UpdatePathMove(float dt);
  void MoveToNextPathPoint(const std::vector<gx::GxPoint>& points);
  void ComputeMoveDir();
  // One direction-pad step at the angle (radians).
  void MoveByAngle(float angle);
  bool IsMoving() const { return m_bMoving; }

  // Hit points live in the fighting attributes.
  int GetHP() const override { return m_RoleData.GetHP(); }
  void SetHp(int hp) override { m_RoleData.SetHp(hp); }
  int GetMaxHP() const override { return m_RoleData.GetMaxHP(); }
  void SetMaxHP(int hp) override { m_RoleData.SetMaxHP(hp); }
  int GetBeforeHp() const { return m_RoleData.m_nBeforeHP; }

  // Fills the unit from the server's record: 0, or -1 (nothing changed)
  // when the record has no battle-unit part.
  int InitFromActiveObj(const SGS2CC_GSActiveObj& obj) override;
  void cleanup() override;

  // Big states.
  void SetRoleBigState(uint8_t state);
  uint8_t GetRoleBigState() const { return m_nBigState; }
  float GetBigStateTime() const { return m_fBigStateTime; }
  bool IsInFightState() const { return m_nBigState == BIG_STATE_FIGHT; }
  bool IsInDeathState() const { return m_nBigState == BIG_STATE_DEAD; }
  // Clears the moving flag and stands, unless held (flags 48, 52) or down.
  void ResetToNormalState();
  bool IsHitDownOnFloor() const { return m_bHitDownOnFloor; }
  float GetLaunchSpeed() const { return m_fLaunchSpeed; }
  float GetStartHeight() const { return m_fStartHeight; }

  // Auto fight through the AI control, and the AI's rate.
  void SetAutoFight(bool on);
  void SetAIRateCfg(float rate);
  CBattleUnitAI* GetAIControl() const { return m_pAIControl.get(); }
  void SetAIControl(std::unique_ptr<CBattleUnitAI> control);
  void setNeedAI(bool need) { m_bNeedAI = need; }
  bool IsNeedAI() const { return m_bNeedAI; }

  // Full HP and standing; the revival effect; any effect on the unit.
  void ReLive();
  void PlayReLiveEffect();
  void PlayEffectOnSelf(int effectId);

  // The unit plays a hitting action (hit, hit2-hit8, skill1-skill10).
  bool IsInAttackAction() const;

  // The skill use being shown and the last bullet received.
  SAttackDataInfo& GetAttackData() { return m_AttackData; }
  SSkillBulletData& GetBulletData() { return m_BulletData; }

  // The unit's skills: the client skill system's for the own player, the
  // unit's own for every other unit.
  CGLSkillDataMng_SwardSoul* GetSkillDataMng();
  // Keeps a copy of a skill under its id (replacing one of that id) for the
  // unit's summons and bullets; null, nothing kept, for skill id -1.
  CGLSkillData_SwardSoul* StoreSkillData(const CGLSkillData_SwardSoul& skill);

  // Skill queues and phases.
  virtual void ClearCurSkill() { m_nCurSkill = UINT32_MAX; }
  uint32_t GetCurSkill() const { return m_nCurSkill; }
  void SetCurSkill(uint32_t skill) { m_nCurSkill = skill; }
  void ClearSkillQueues();
  void SetSkillAction(int phase, bool withSubState, int subState);
  void SetSkillSubState(int subState);
  int GetSkillAction() const { return m_nSkillAction; }
  int GetSkillSubState() const { return m_nSkillSubState; }
  bool IsInIntonateAction() const { return m_nSkillAction == kPhaseIntonate; }
  bool IsInOrientAction() const { return m_nSkillAction == kPhaseOrient; }
  std::pmr::map<uint32_t, float>& GetIntonatingSkills() { return m_IntonateSkills; }
  std::pmr::map<uint32_t, float>& GetCastReadySkills() { return m_CastReadySkills; }
  std::pmr::map<uint32_t, float>& GetQueuedSkills() { return m_QueuedSkills; }
  void UpdateIntonation(float dt);
  // The skill manager's frame step: its cool-downs, and the skill engine's
  // count-down of the skill that intonates.
  void UpdateSkillMng(float dt);
  int32_t GetTargetTag() const { return m_nTargetTag; }
  void SetTargetTag(int32_t tag) { m_nTargetTag = tag; }
  // The battle unit of the target tag on the map, or null.
  CSmBattleUnit* GetTargetUnit() const;
  // Whether the person is an enemy, by both person types and, between
  // players and summons, by camp.
  bool IsEnemy(const CSmPerson* person) const;
  // The projectile of a flying skill, made from the record (which takes the
  // unit's id as its owner) and put on the map's person layer; null without
  // the skill's row, for a skill that does not fly, or when it cannot start.
  CSmBullet* CreateBulletFigure(const SSkillTemplate* skill, SSkillBulletData& record);
  // The attack data's skill shown: its presentation's action and, when its
  // logic row names a relative-position rule, the position control.
  void PlaySkillPresent();
  void PlayPresentAction(const SSkillPresentInfo& present);
  // Plain attacks run as combos of fixed skills per profession (0 for a
  // profession without one); idle for more than a second, counted in whole
  // seconds, restarts them.
  uint32_t GetComboSkill(int profession);
  bool IsComboOver(int profession) const;
  void AdvanceCombo() { ++m_nComboIndex; }
  void ResetCombo() { m_nComboIndex = 0; }

  // Attach-state flags.
  void SetAttachStateFlag(int flag) { m_AttachFlags.SetFlag(flag); }
  bool IsHaveAttachStateFlag(int flag) const { return m_AttachFlags.IsHaveFlag(flag); }
  void DelAttachStateFlag(int flag) { m_AttachFlags.DelFlag(flag); }
  void ClearAttachStateFlag() { m_AttachFlags.Clear(); }

  // Buffers.
  BufferList& GetBufferList() { return m_Buffers; }
  void AddBufferByID(uint32_t id);
  void AddBufferToList(const SBattleUnitBuffer_SwordSoul& buffer, int = 0);
  virtual bool ApplyBufferEffect(SBattleUnitBuffer_SwordSoul& buffer);
  // Undoes a buffer the caller has taken out of the list: its flag (also
  // when another buffer of its type remains), its hit-resolution work, its
  // display.
  void RemoveBufferEffects(const SBattleUnitBuffer_SwordSoul& buffer, int = 0);
  bool HasBuffer(uint32_t id) const;
  int CountBuffer(uint32_t id) const;
  void RemoveBufferByID(uint32_t id, int count);
  void RemoveBufferByType(int category, int count);
  void RemoveBuffersOnEvent();
  void RemoveAllBuffers();
  void UpdateBuffers(float dt);
  void ShowBufferDisplay(const SBattleUnitBuffer_SwordSoul& buffer);
  // Takes off the buffer's effects and colour flash, also those another
  // buffer of the list shows.
  void HideBufferDisplay(const SBattleUnitBuffer_SwordSoul& buffer);
  const std::map<int, CAtEffectPlayer*>& GetBufferEffects() const { return m_BufferEffects; }

  // The attach-state flag a buffer type sets, or -1.
  static int AttachFlagOfBufferType(int type);
  // A point of the figure by kind: 0 the middle, 16 the head, 19-24 above
  // and 25-29 below the middle in steps of 30, any other the foot.
  gx::GxPoint GetAttachPoint(int kind) const;

  // Position control.
  void StartPosControl(uint32_t ruleId, uint32_t curveId);
  void UpdatePosControl(float dt);
  void SetPosControlId(int index, int32_t value);
  gx::GxPoint GetPosControlStep() const { return m_tPosControlStep; }
  void ClearPosControl();
  SPosControlMng& GetPosControl() { return m_PosControl; }

  CSmRoleAttackData& GetRole() { return m_RoleData; }
  const CSmRoleAttackData& GetRole() const { return m_RoleData; }
  virtual int GetReservedValue() { return 0; }
  virtual SMonsterAttr* GetMonsterAttr() { return &m_MonsterAttr; }
  virtual void SetSeachEnemyLeftTime(float) {}
  virtual void OnUseSkillFaild(int) {}
  uint8_t GetPatrolType() const { return m_nPatrolType; }
  void SetPatrolType(uint8_t type) { m_nPatrolType = type; }
  uint8_t GetMonsterType() const { return m_nMonsterType; }
  void SetMonsterType(uint8_t type) { m_nMonsterType = type; }
  int GetComboIndex() const { return m_nComboIndex; }
  float GetMoveDistance() const { return m_fMoveDistance; }

 protected:
  // The engine clock in whole seconds, the unit of the last combo time.
  static int64_t ComboClockSeconds();

  virtual void OnEnterBigState();
  virtual void OnLeaveBigState();
  virtual void OnLeaveSkillSubState() {}
  virtual void OnEnterSkillSubState();
  // Around a change of the skill action phase; nothing happens there.
  void OnEndOldAction() {}
  void OnStartNewAction() {}

  // Code 4: the damage tip, the turn to the own player and the hit reaction.
  void OnDamageCommand(const SDamageDataInfo& damage);

  void UpdateBigState(float dt);
  void UpdateFly(float dt);
  void UpdateHitHop();
  // The end of a fall: the mission's death handling, the figure's removal
  // or fade, the revive offer or the mission's end.
  void OnDeathLanded();
  void RunSkillChain();
  // Leaves the map after the death fade.
  void OnDeathFadeDone();
  void BuildPosCurve();
  void InitPosControl();
  // The person the position control refers to, or null.
  CSmPerson* GetPosControlTarget() const;
  template <class Match>
  void RemoveBuffersWhere(Match match, int count);
  // Takes every buffer effect off the figure.
  void DropBufferEffects();
  // Hands the list's records, as they are, to the records kept for the next
  // buffers any unit adds.
  void GiveBackBuffers();
  void TurnTowards(float x);
  // The scene's walking rectangle in map units; false without a scene.
  bool GetMoveRectInMap(gx::GxRect& rect) const;

  SAttackDataInfo m_AttackData;
  SSkillBulletData m_BulletData;
  BufferList m_Buffers;
  SRoleAttachStateFlagInfo m_AttachFlags;
  uint8_t m_nBigState = BIG_STATE_NORMAL;
  float m_fBigStateTime = 0;
  CGLSkillDataMng_SwardSoul m_SkillMng;
  SPosControlMng m_PosControl;
  std::vector<gx::GxPoint> m_Path;
  int32_t m_nSkillAction = kPhaseNone;
  int32_t m_nSkillSubState = 0;
  float m_fSubStateFloat = 0;
  int32_t m_nSubStateInt = 0;
  uint32_t m_nCurSkill = UINT32_MAX;
  int32_t m_nTargetTag = -1;
  // The skill maps' entries come and go with every cast: their nodes are
  // taken from this unit's own pool and go back to it.
  std::pmr::unsynchronized_pool_resource m_SkillNodes;
  std::pmr::map<uint32_t, float> m_IntonateSkills{&m_SkillNodes};
  std::pmr::map<uint32_t, float> m_CastReadySkills{&m_SkillNodes};
  std::pmr::map<uint32_t, float> m_QueuedSkills{&m_SkillNodes};
  float m_fMoveDistance = 0;
  gx::GxPoint m_tPosControlStep{-100, -100};
  std::map<uint32_t, CGLSkillData_SwardSoul> m_StoredSkills;
  std::map<int, CAtEffectPlayer*> m_BufferEffects;  // each retained while shown
  int32_t m_nComboIndex = 0;
  int64_t m_tLastComboTime;  // engine clock, whole seconds
  float m_fStartHeight = 0;
  float m_fBounceTime = 0;
  bool m_bHitDownOnFloor = false;
  float m_fLaunchSpeed = 1000;
  CSmRoleAttackData m_RoleData;
  SMonsterAttr m_MonsterAttr;
  uint8_t m_nPatrolType = 0xFF;
  uint8_t m_nMonsterType = 0xFF;
  std::unique_ptr<CBattleUnitAI> m_pAIControl;
  bool m_bNeedAI = true;
};
