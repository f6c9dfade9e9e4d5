/*
 * Runs a battle unit frame by frame and carries it through its big states, from standing and
 * fighting to stagger, knockdown, death and victory. SetRoleBigState leaves the old state, stores
 * the new one and enters it; UpdateBigState then ends falls, staggers and finished attacks.
 * Casting, walking and the end of an action share three skill maps: intonating, cast-ready and
 * queued. Skill rules, AI creation, mission results and battle screens are reached through the
 * installed hooks.
 */
#include "game/scene/figures/CSmBattleUnit.h"

#include "game/data/CommonFunctions.h"
#include "game/data/SActFormulaPara.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/scene/CSmScene.h"
#include "game/scene/SceneAccessors.h"
#include "game/scene/animation/CAtAttackPlayer.h"
#include "game/scene/SceneEffects.h"
#include "game/scene/animation/CAtEffectPlayer.h"
#include "game/scene/figures/BattleUnitHooks.h"

#include <cmath>
#include <numbers>

namespace {

// Serves both as the length of a stagger and as the time allowed for the bounce after a fall; the
// bounce arc itself is over after 0.3 seconds.
constexpr float kHopTime = 0.35f;
// Lies far above the limit of 10000 that UpdateBigState tests, so a landing already handled is not
// handled again.
constexpr float kLandedMark = 1000000.0f;
constexpr float kDeathFadeTime = 1.0f;
constexpr int kDeathEffectZOrder = -100;
constexpr float kPi = std::numbers::pi_v<float>;
// Attach-state flags the unit tests itself.
constexpr int kFlagHeld = 48;
constexpr int kFlagFrozen = 52;

}  // namespace

CSmBattleUnit::CSmBattleUnit() : m_tLastComboTime(ComboClockSeconds()) {
  m_RoleData.Clear();
  m_AttachFlags.Clear();
}

CSmBattleUnit::~CSmBattleUnit() {
  for (auto& [id, effect] : m_BufferEffects) effect->release();
  GiveBackBuffers();
}

// The order matters: a finished cast is handled first, displacement and walking then settle the
// position, and the big state is brought up to date before the AI acts on the unit. Walking starts
// from wherever the displacement has just put the unit.
void CSmBattleUnit::UpdatePerson(float dt) {
  CBattleUnitHooks& hooks = GetBattleUnitHooks();
  // The HUD and the pads drive the own player once a frame, not once per unit.
  if (GetMyPlayer() == this) hooks.UpdatePlayerControls(*this, dt);
  UpdateIntonation(dt);
  UpdatePosControl(dt);
  UpdatePathMove(dt);
  UpdateBuffers(dt);
  UpdateBigState(dt);
  if (m_pAIControl) m_pAIControl->Update(dt);
  UpdateSkillMng(dt);
  CSmPerson::UpdatePerson(dt);
}

void CSmBattleUnit::UpdateSkillMng(float dt) { GetBattleUnitHooks().UpdateSkillMng(*this, dt); }

// Leaving works on m_nBigState, so it has to run before the new value is stored, and entering
// after it. Setting the same state again is not skipped: it runs both sides and restarts the state
// time.
void CSmBattleUnit::SetRoleBigState(uint8_t state) {
  const uint8_t old = m_nBigState;
  OnLeaveBigState();
  // A knocked unit that dies or is knocked again keeps its height, which OnEnterBigState takes as
  // the start of the new flight. Other changes out of a fall put the figure upright on the ground.
  if ((old == BIG_STATE_DEAD || old == BIG_STATE_KNOCKED) && state != old && state != BIG_STATE_DEAD) {
    // The flight ends.
    SetPlayerYPosOffset(0);
    if (m_pAttackPlayer) m_pAttackPlayer->setRotation(0);
    m_bHitDownOnFloor = false;
    m_fBounceTime = 0;
    m_fStartHeight = 0;
  }
  m_nBigState = state;
  m_fBigStateTime = 0;
  if (old == BIG_STATE_DEAD && state == BIG_STATE_NORMAL) ChangeAction(OBJ_ACTION_IDLE, true);
  OnEnterBigState();
}

// Sets up the action, AI and flight values of the state just stored. It must not be called before
// m_nBigState is set, since ResetToNormalState relies on that value to avoid changing the state
// again.
void CSmBattleUnit::OnEnterBigState() {
  switch (m_nBigState) {
    case BIG_STATE_NORMAL:
      ClearSkillQueues();
      ChangeAction(OBJ_ACTION_IDLE, true);
      break;
    case BIG_STATE_FIGHT:
      if (m_nSkillAction == kPhaseNone) ChangeAction(OBJ_ACTION_IDLE, true);
      break;
    case BIG_STATE_DEAD:
    case BIG_STATE_KNOCKED:
      // An open displacement would make UpdateBigState return early, and the fall would hang until
      // it closed.
      ClearPosControl();
      ClearSkillQueues();
      // The big state is already dead or knocked, so this only stops the walk and does not switch
      // to normal.
      ResetToNormalState();
      ChangeAction(OBJ_ACTION_DOWN, false);
      if (m_pAIControl) m_pAIControl->Pause();
      m_fStartHeight = m_fPlayerYPosOffset;
      m_fBounceTime = 0;
      if (m_nBigState == BIG_STATE_DEAD) {
        m_fLaunchSpeed = 700;
        SetAutoFight(false);
      } else if (m_fStartHeight < 100) {
        m_fLaunchSpeed = 1000;
      } else if (m_fStartHeight <= 400) {
        // The higher the unit already is, the weaker the next launch: 1000 at height 100, 550 at
        // 250 and 100 at 400, which joins the fixed values on both sides without a jump.
        m_fLaunchSpeed = 1300 - 3 * m_fStartHeight;
      } else {
        m_fLaunchSpeed = 100;
      }
      break;
    case BIG_STATE_STAGGER:
      ResetToNormalState();
      if (m_pAIControl) m_pAIControl->Pause();
      ChangeAction(OBJ_ACTION_BEHIT, false);
      break;
    case BIG_STATE_WIN:
      ClearSkillQueues();
      ChangeAction(OBJ_ACTION_WIN, false);
      break;
    default:
      break;
  }
}

void CSmBattleUnit::OnLeaveBigState() {
  switch (m_nBigState) {
    case BIG_STATE_DEAD:
    case BIG_STATE_WIN:
      ClearSkillQueues();
      break;
    case BIG_STATE_KNOCKED:
      if (m_pAIControl) m_pAIControl->Continue();
      ClearSkillQueues();
      break;
    case BIG_STATE_STAGGER:
      // A stagger can be cut off in the middle of its shake, so the height is put back here.
      SetPlayerYPosOffset(0);
      if (m_pAIControl) m_pAIControl->Continue();
      break;
    default:
      break;
  }
}

// Stops walking in every case, but returns to the normal state only when the unit is not held,
// frozen, falling or staggered; those states run to their own end.
void CSmBattleUnit::ResetToNormalState() {
  m_bMoving = false;
  if (IsHaveAttachStateFlag(kFlagHeld) || IsHaveAttachStateFlag(kFlagFrozen)) return;
  if (m_nBigState == BIG_STATE_DEAD || m_nBigState == BIG_STATE_KNOCKED || m_nBigState == BIG_STATE_STAGGER) return;
  SetRoleBigState(BIG_STATE_NORMAL);
}

// Ends the states that last a limited time. The state clock runs on while the unit is displaced or
// frozen, but nothing else here does.
void CSmBattleUnit::UpdateBigState(float dt) {
  m_fBigStateTime += dt;
  if (m_PosControl.IsOpen(0) || IsHaveAttachStateFlag(kFlagFrozen)) return;
  if (m_pAttackPlayer && m_pAttackPlayer->IsActionDoneOnce() && m_nBigState != BIG_STATE_DEAD &&
      m_nBigState != BIG_STATE_KNOCKED && m_nBigState != BIG_STATE_STAGGER && m_nBigState != BIG_STATE_WIN &&
      IsOnceAct(m_nCurActType)) {
    RunSkillChain();
  }
  if (m_nBigState == BIG_STATE_DEAD || m_nBigState == BIG_STATE_KNOCKED) {
    UpdateFly(dt);
    if (m_fBounceTime > kHopTime && m_fBounceTime < 10000) {
      // A dead unit stays in its state after landing, so without the mark OnDeathLanded would run
      // again on the following frames.
      m_fBounceTime = kLandedMark;  // lands once
      ClearSkillQueues();
      if (m_nBigState == BIG_STATE_KNOCKED) {
        SetRoleBigState(BIG_STATE_NORMAL);
      } else {
        OnDeathLanded();
      }
    }
  } else if (m_nBigState == BIG_STATE_STAGGER) {
    UpdateHitHop();
    if (m_fBigStateTime > kHopTime) {
      ClearSkillQueues();
      SetRoleBigState(BIG_STATE_NORMAL);
    }
  }
}

// Computes the flight from the state time rather than step by step, with a downward pull of 2000.
// A launch at 1000 from the ground peaks at 250 after 0.5 seconds and is back down after 1 second;
// then the bounce takes over.
void CSmBattleUnit::UpdateFly(float dt) {
  const float t = m_fBigStateTime;
  float v = m_fLaunchSpeed - 2000 * t;
  float h = m_fStartHeight + m_fLaunchSpeed * t - 1000 * t * t;
  if (v < 0 && h < 100) m_bHitDownOnFloor = true;
  // The first arc stays below zero from here on, as the state time keeps growing, so the bounce
  // time goes on counting.
  if (v < 0 && h < 0) m_fBounceTime += dt;
  if (m_fBounceTime > 0) {
    const float tb = m_fBounceTime;
    m_fStartHeight = 0;
    v = 300 - 2000 * tb;
    // The bounce is a small second arc from the ground: its peak is 22.5 at 0.15 seconds, and it
    // reaches zero again at 0.3.
    h = 300 * tb - 1000 * tb * tb;
  } else {
    // Drifts backwards, away from the way it faces.
    gx::GxPoint pos = m_tMapPos;
    // The drift is one map unit a second, and it stops once the bounce begins.
    pos.x += m_nDirection == 1 ? -dt : dt;
    SetMapPos(pos, true);
  }
  // On the ground the speed is cleared too, so that the figure stands without a lean.
  if (h < 0) {
    h = 0;
    v = 0;
  }
  SetPlayerYPosOffset(h);
  if (!m_pAttackPlayer) return;
  const float lean = m_nDirection == 1 ? 20.0f : -20.0f;
  m_pAttackPlayer->setRotation(v > 0.01f ? lean : v < -0.01f ? -lean : 0.0f);
}

// Shakes the figure through two full waves in 0.35 seconds, up to 7 either way. The added half
// turn makes it dip first: the height is -7 at about 0.044 seconds.
void CSmBattleUnit::UpdateHitHop() {
  const float t = m_fBigStateTime;
  SetPlayerYPosOffset(t <= kHopTime ? 7 * std::sin(t / kHopTime * 2 * kPi * 2 + kPi) : 0.0f);
}

// Reports the death, then splits by kind of figure. Others than players are replaced by a
// follow-up monster or fade away; for players the mission decides between a revive offer and the
// end of the mission.
void CSmBattleUnit::OnDeathLanded() {
  CBattleUnitHooks& hooks = GetBattleUnitHooks();
  hooks.OnUnitDead(*this);
  if (!IsPlayer()) {
    if (hooks.SpawnFollowUpMonster(*this)) {
      // The follow-up monster stands at the same place, so the dead one goes at once, without a
      // fade.
      RemoveFromScene();
      return;
    }
    if (m_pAttackPlayer && m_pAttackPlayer->GetFade() != 2) {
      // The figure leaves the scene only when the fade calls OnDeathFadeDone, one second later.
      m_pAttackPlayer->FadeOut(kDeathFadeTime, gx::gxSelector(&CSmBattleUnit::OnDeathFadeDone), this);
      if (CAtEffectPlayer* effect = TakeSceneEffect(kDeathEffect)) {
        addChild(effect, kDeathEffectZOrder);
        effect->Play(kDeathEffectZOrder, true, m_nDirection);
      }
    }
    return;
  }
  const int kind = hooks.GetBattleKind();
  if (hooks.GetMissionType() == 0 || kind == 4 || kind == 5) {
    if (!IsMyPlayer(this)) return;
    const bool special = hooks.GetMissionID() == hooks.GetSpecialMissionID();
    if (!special) hooks.HideBattleControls();
    hooks.OpenDeathOffer(special);
    return;
  }
  if (IsMyPlayer(this)) {
    hooks.AbortMission();
  } else {
    hooks.FinishMission();
  }
}

void CSmBattleUnit::OnDeathFadeDone() { RemoveFromScene(); }

// Decides what follows a finished one-time action: the first queued skill, or the normal state
// when none is queued. Other queued skills are dropped.
void CSmBattleUnit::RunSkillChain() {
  CBattleUnitHooks& hooks = GetBattleUnitHooks();
  if (IsPlayer() && m_pAIControl && m_pAIControl->IsPlay() && !m_CastReadySkills.empty()) {
    // Needs the cast-ready skill, so it runs before the maps are cleared; a skill it queues is
    // picked up below.
    hooks.ChainComboAttack(*this, m_CastReadySkills.begin()->first);
  }
  m_CastReadySkills.clear();
  m_IntonateSkills.clear();
  if (!m_QueuedSkills.empty()) {
    const uint32_t skill = m_QueuedSkills.begin()->first;
    // Emptied before the request, so that whatever the request queues is kept.
    m_QueuedSkills.clear();
    hooks.RequestUseSkill(*this, skill);
  } else {
    SetRoleBigState(BIG_STATE_NORMAL);
  }
}

void CSmBattleUnit::SetAutoFight(bool on) {
  if (m_pAIControl) {
    if (on) {
      m_pAIControl->Play();
    } else {
      m_pAIControl->Stop();
    }
  }
  if (GetMyPlayer() == this) {
    // The mark is read back from the control, so a unit without one shows auto fight as off even
    // when it was asked for.
    GetBattleUnitHooks().SetAutoFightMark(m_pAIControl && m_pAIControl->IsPlay());
  }
}

void CSmBattleUnit::SetAIRateCfg(float rate) {
  if (m_pAIControl) m_pAIControl->SetAIRateCfg(rate);
}

void CSmBattleUnit::SetAIControl(std::unique_ptr<CBattleUnitAI> control) { m_pAIControl = std::move(control); }

void CSmBattleUnit::ReLive() {
  SetHp(GetMaxHP());
  SetRoleBigState(BIG_STATE_NORMAL);
}

void CSmBattleUnit::PlayReLiveEffect() { PlayEffectOnSelf(kReliveEffect); }

void CSmBattleUnit::PlayEffectOnSelf(int effectId) {
  CAtEffectPlayer* effect = TakeSceneEffect(effectId);
  // An effect that cannot be built would never end: it is not added.
  if (!effect) return;
  effect->Play(kReliveEffectZOrder, true, m_nDirection);
  addChild(effect, kReliveEffectZOrder);
}

bool CSmBattleUnit::IsInAttackAction() const {
  if (!m_pAttackPlayer) return false;
  const int type = m_pAttackPlayer->GetPlayAttackType();
  return type == OBJ_ACTION_HIT || (type >= OBJ_ACTION_HIT2 && type <= OBJ_ACTION_HIT8);
}

void CSmBattleUnit::ClearSkillQueues() {
  m_IntonateSkills.clear();
  m_CastReadySkills.clear();
  m_QueuedSkills.clear();
}

// Changes the skill phase, with the end and start steps run only on a real change; the sub-state
// can change within the same phase. A dead unit accepts only kPhaseDead, and a knocked or
// staggered one accepts nothing.
void CSmBattleUnit::SetSkillAction(int phase, bool withSubState, int subState) {
  if (m_nBigState == BIG_STATE_DEAD && phase != kPhaseDead) return;
  if (m_nBigState == BIG_STATE_KNOCKED || m_nBigState == BIG_STATE_STAGGER) return;
  if (phase != m_nSkillAction) {
    OnEndOldAction();
    m_nSkillAction = phase;
    OnStartNewAction();
  }
  if (withSubState) SetSkillSubState(subState);
}

void CSmBattleUnit::SetSkillSubState(int subState) {
  if (subState == m_nSkillSubState) return;
  OnLeaveSkillSubState();
  m_nSkillSubState = subState;
  OnEnterSkillSubState();
}

void CSmBattleUnit::OnEnterSkillSubState() {
  if (m_nSkillSubState == 4) {
    m_nCurSkill = GetProfessionAttackSkill(GetProfession());
  } else if (m_nSkillSubState == 1) {
    m_fSubStateFloat = -1.0f;
    m_nSubStateInt = 0;
  }
}

// Counts the remaining cast times down and moves each finished skill to cast-ready. The whole
// countdown waits while the current skill has no data.
void CSmBattleUnit::UpdateIntonation(float dt) {
  CBattleUnitHooks& hooks = GetBattleUnitHooks();
  if (m_IntonateSkills.empty() || !hooks.HasSkillData(*this, m_nCurSkill)) return;
  for (auto it = m_IntonateSkills.begin(); it != m_IntonateSkills.end();) {
    it->second -= dt;
    if (it->second >= 0) {
      ++it;
      continue;
    }
    const uint32_t skill = it->first;
    // The hook must leave m_IntonateSkills alone, because the iterator is still used for the erase
    // below.
    if (hooks.BeginUseSkill(*this, skill) == 2) {
      ClearCurSkill();
      m_nCurSkill = UINT32_MAX;
    }
    // Only one skill is cast-ready at a time; if two casts end in one frame, the later one in the
    // map's order remains.
    m_CastReadySkills.clear();
    m_CastReadySkills[skill] = 0;
    it = m_IntonateSkills.erase(it);
  }
}

// Fills the unit from a server record. Without a battle block it returns -1 before anything is
// changed.
int CSmBattleUnit::InitFromActiveObj(const SGS2CC_GSActiveObj& obj) {
  const SGSCreateInfoBattleUnit* info = obj.GetInfoBattleUnit();
  if (!info) return -1;
  CSmPerson::InitFromActiveObj(obj);
  // Battle values 1 to 10: maximum HP, HP, attack, defence, attributes A
  // and B, hit rate, dodge rate, knowing, attribute C.
  const auto& values = info->m_BattleValues;
  m_RoleData.m_nAttack = values[2];
  m_RoleData.m_nDefence = values[3];
  m_RoleData.m_nAttrA = values[4];
  m_RoleData.m_nAttrB = values[5];
  m_RoleData.m_nHitRate = values[6];
  m_RoleData.m_nHideRate = values[7];
  m_RoleData.m_nKnowing = values[8];
  m_RoleData.m_nAttrC = values[9];
  m_RoleData.m_fFactorD = info->m_fFactor1;
  m_RoleData.m_fDamageArea = info->m_fFactor2;
  m_RoleData.m_nBreakArmor = info->m_BattleValue11;
  m_RoleData.m_nDefenceArmor = info->m_BattleValue12;
  m_RoleData.m_fFactorE = info->m_fFactor3;
  m_RoleData.m_nObjID = GetCRID();
  GetBattleUnitHooks().AddSkills(*this, info->m_Skills);
  SetSkillAction(kPhaseNone, false, 0);
  if (info->m_Flag.IsHaveFlag(0)) MoveToPos(gx::GxPoint(info->m_PosX, info->m_PosY));
  SetMaxHP(values[0]);
  SetHp(values[1]);
  SetAttackSpeed(info->m_fFactor);
  // The record's state value never travels; a value that is no big state
  // stands the unit.
  const uint32_t state = info->m_Value;
  SetRoleBigState(state >= BIG_STATE_NORMAL && state <= BIG_STATE_WIN ? static_cast<uint8_t>(state)
                                                                        : uint8_t{BIG_STATE_NORMAL});
  RemoveAllBuffers();
  return 0;
}

void CSmBattleUnit::cleanup() {
  DropBufferEffects();
  CSmPerson::cleanup();
}

// A point at exactly the same x keeps the present facing; 0 faces smaller x and 1 greater x.
void CSmBattleUnit::TurnTowards(float x) {
  if (x < m_tMapPos.x) {
    m_nDirection = 0;
  } else if (x > m_tMapPos.x) {
    m_nDirection = 1;
  }
}

// Converts the scene's walking area from screen to map coordinates, corner by corner. Without a
// scene it returns false and leaves rect unchanged.
bool CSmBattleUnit::GetMoveRectInMap(gx::GxRect& rect) const {
  const CSmScene* scene = GetScene();
  if (!scene) return false;
  const gx::GxRect screen = scene->GetPlayerMoveRect();
  const float minX = ScreenXtoMapX(static_cast<int>(screen.getMinX()));
  const float minY = ScreenYtoMapY(static_cast<int>(screen.getMinY()));
  // The rectangle takes a size, not a far corner, so the converted minimum is subtracted from the
  // converted maximum.
  rect = gx::GxRect(minX, minY, ScreenXtoMapX(static_cast<int>(screen.getMaxX())) - minX,
                    ScreenYtoMapY(static_cast<int>(screen.getMaxY())) - minY);
  return true;
}
