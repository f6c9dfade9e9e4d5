// Turning the course of a battle into the playback's timed event list.
#include "game/battle/playback/CBattlePresentHooks.h"
#include "game/battle/playback/SBattlePresentMng.h"
#include "game/data/CExcelSkillPresentTable.h"
#include "game/protocol/FormulaPara.h"

#include <algorithm>
#include <cmath>

namespace {

// Seconds of playback time at time scale 1.
constexpr float kAfterWindUp = 0.05f;
constexpr float kAfterChargeStrike = 0.2f;
constexpr float kProjectileFlight = 0.4f;
constexpr float kAfterHit = 0.3f;
constexpr float kAfterDodgeOrFall = 0.75f;
constexpr float kAfterThrowOff = 2.0f;
constexpr float kAfterChant = 0.6f;
constexpr float kAfterLineChant = 1.8f;
constexpr float kAfterBigSkillShow = 1.3f;
constexpr float kAreaEffectDefault = 0.2f;
constexpr float kAfterBoutBanner = 2.2f;
constexpr float kLineUpPerFighter = 0.3f;
constexpr float kLineUpFixed = 0.5f + 0.2f;

// Skill presentation kinds and shows.
constexpr uint32_t kLastLungeKind = 3;
constexpr uint32_t kLineSkillKind = 4;
constexpr uint32_t kChargeKind = 5;
constexpr uint32_t kProjectileShow = 1;
constexpr uint32_t kAreaShow = 2;
constexpr uint32_t kNormalCaption = 1;
constexpr uint32_t kBigSkillCaption = 2;

constexpr char kBattleMusic[] = "bg_battle.mp3";

int LargerSide(size_t side0, size_t side1) { return static_cast<int>(std::max(side0, side1)); }

// Subtracts as signed numbers, so more leavers than fighters gives a negative count instead of a
// huge unsigned one; LineUpPause then treats it like an empty side.
int FightersLeft(size_t fighters, size_t leavers) { return static_cast<int>(fighters) - static_cast<int>(leavers); }

}  // namespace

// Events of equal time count as equivalent, so the stable sort in BuildBeHitEvents keeps them in
// the order they were pushed.
bool SBattlePresentMng::CompareEventTime(const SBattlePresentEvent& a, const SBattlePresentEvent& b) {
  return a.m_fTime < b.m_fTime;
}

// One step fewer than there are fighters, plus a fixed 0.7 s: five give 4 × 0.3 + 0.7 = 1.9 s,
// while one, none or a negative count give 0.7 s.
float SBattlePresentMng::LineUpPause(int n) { return static_cast<float>(std::max(n - 1, 0)) * kLineUpPerFighter + kLineUpFixed; }

// Stores a copy, so m_Building can be changed for the next event right after. Its m_A to m_D are
// not reset here and carry over from push to push; set those an event uses before the call.
void SBattlePresentMng::PushEvent(uint8_t type, float time) {
  m_Building.m_Type = type;
  m_Building.m_fTime = time;
  m_Events.push_back(m_Building);
}

// Lays the playback out in advance: m_fBuildCursor is the time the next step starts at, and moves
// on by the length of what was just pushed. With five fighters a side the first banner is at 0,
// the line-up at 2.2 and its pause event at 4.1.
void SBattlePresentMng::StartPresent() {
  m_fTimeScale = 1.0f;
  if (m_Quick != 0) {
    m_fTimeScale = UsableBattleTimeScale(gFormulaPara_Orlyx.m_fBattleSpeed);
  }
  m_fBuildCursor = 0.0f;
  m_fClock = 0.0f;
  m_bPlaying = true;
  m_NextEvent = 0;
  m_BoutCounter = 1;
  m_Events.clear();
  m_Building.Clear();
  m_bBattleOpen = true;
  m_bAwaitingResult = false;
  m_pHooks->OnPresentStarted();

  m_Building.m_A = 1;
  PushEvent(eBattleEvent_BoutBanner, m_fBuildCursor);
  m_fBuildCursor += kAfterBoutBanner;
  m_Building.m_C = 0;
  PushEvent(eBattleEvent_BoutLineUp, m_fBuildCursor);
  m_fBuildCursor += LineUpPause(LargerSide(m_FightBegin.m_Side0.size(), m_FightBegin.m_Side1.size()));
  PushEvent(eBattleEvent_LineUpPause, m_fBuildCursor);

  for (const auto& [number, bout] : m_FightInTotal.m_Bouts) {
    BuildBoutEvents(bout);
  }

  // BuildBoutEvents raises the counter once per bout, from 1, so 3 means that exactly two bouts
  // were recorded. The third then gets its banner and set-up, but no actions.
  if (m_BoutCounter == 3 && m_FightInTotal.m_ThirdBoutFollows == 1) {
    m_Building.m_A = 3;
    PushEvent(eBattleEvent_BoutBanner, m_fBuildCursor);
    m_fBuildCursor += kAfterBoutBanner;
    PushEvent(eBattleEvent_ThirdBoutSetUp, m_fBuildCursor);
    const float show = m_pHooks->GetThirdBoutShowDuration();
    // An infinite or NaN duration would put the end event at a time the clock cannot reach; such a
    // value, like one of 0 or less, adds nothing.
    if (std::isfinite(show) && show > 0.0f) {
      m_fBuildCursor += show;
    }
  }
  PushEvent(eBattleEvent_End, m_fBuildCursor);
  m_pHooks->PlayBgMusic(kBattleMusic, true);
}

void SBattlePresentMng::BuildBoutEvents(const SGodBattle_BoutData& bout) {
  for (const auto& [number, round] : bout.m_Rounds) {
    for (const SGodBattle_HitOnce_New& action : round.m_Actions) {
      BuildAttackEvents(action, action.m_AttackerSide);
      BuildBeHitEvents(action, action.m_AttackerSide);
    }
  }
  ++m_BoutCounter;
  // The counter now names the coming bout. Only the first of several bouts passes this test, with
  // the counter at 2; a lone bout is followed directly by the end event.
  if (m_BoutCounter < 3 && m_FightInTotal.m_Bouts.size() > 1) {
    m_Building.m_A = m_BoutCounter;
    PushEvent(eBattleEvent_BoutBanner, m_fBuildCursor);
    m_fBuildCursor += kAfterBoutBanner;
    m_Building.m_C = m_BoutCounter;
    PushEvent(eBattleEvent_BoutLineUp, m_fBuildCursor);
    StoreKickData(static_cast<uint8_t>(m_BoutCounter), bout.m_Kick);
    // m_FightBegin still counts the fighters that just left, so they are taken off here: five a
    // side with two and three leavers leave 3 and 2, and the pause is that of 3, 1.3 s.
    m_fBuildCursor += LineUpPause(
        std::max(FightersLeft(m_FightBegin.m_Side0.size(), bout.m_Kick.m_Side0Leavers.size()),
                 FightersLeft(m_FightBegin.m_Side1.size(), bout.m_Kick.m_Side1Leavers.size())));
    PushEvent(eBattleEvent_LineUpPause, m_fBuildCursor);
  }
  if (m_BoutCounter == 3) {
    StoreKickData(3, bout.m_Kick);
  }
}

void SBattlePresentMng::StoreKickData(uint8_t key, const SGodBattle_KickData& kick) {
  if (key < 4) {
    m_KickData[key] = kick;
  }
}

void SBattlePresentMng::BuildAttackEvents(const SGodBattle_HitOnce_New& action, uint8_t side) {
  const SExcelSkillPresent* row = g_ExcelSkillPresentTable.GetSkillPresent(action.m_Attack.m_PresentID);
  if (row == nullptr) {
    return;
  }
  m_Building.m_A = action.m_Attack.m_Slot;
  m_Building.m_B = side;
  m_Building.m_C = static_cast<int32_t>(action.m_Attack.m_PresentID);
  // A charge is complete with its strike: the return skips chant, captions and area effect. It
  // takes 0.25 s with the wind-up, 0.2 s in place.
  if (row->m_nKind == kChargeKind) {
    const bool inPlace = action.m_Attack.m_Flags.IsHaveFlag(SGodBattle_AttackSyncInfo::kStrikeInPlace);
    if (!inPlace) {
      PushEvent(eBattleEvent_WindUp, m_fBuildCursor);
      m_fBuildCursor += kAfterWindUp;
    }
    m_Building.m_D = inPlace ? 1 : 0;
    PushEvent(eBattleEvent_ChargeStrike, m_fBuildCursor);
    m_fBuildCursor += kAfterChargeStrike;
    return;
  }
  if (row->m_nKind == kLineSkillKind) {
    PushEvent(eBattleEvent_LineChant, m_fBuildCursor);
    m_fBuildCursor += kAfterLineChant;
  } else {
    // The chant and its caption play together with the event before them.
    PushEvent(eBattleEvent_Chant, 0.0f);
    if (row->m_nCaptionKind == kNormalCaption) {
      PushEvent(eBattleEvent_SkillCaption, 0.0f);
    }
    m_fBuildCursor += kAfterChant;
  }
  if (row->m_nCaptionKind == kBigSkillCaption) {
    PushEvent(eBattleEvent_BigSkillShow, m_fBuildCursor);
    m_fBuildCursor += kAfterBigSkillShow;
  }
  if (row->m_nTargetShow == kAreaShow) {
    PushEvent(eBattleEvent_AreaEffect, m_fBuildCursor);
    // The row's duration counts only when above 0; otherwise, NaN included, the default applies.
    m_fBuildCursor += row->m_fAreaDuration > 0.0f ? row->m_fAreaDuration : kAreaEffectDefault;
  }
}

void SBattlePresentMng::BuildBeHitEvents(const SGodBattle_HitOnce_New& action, uint8_t side) {
  const SExcelSkillPresent* row = g_ExcelSkillPresentTable.GetSkillPresent(action.m_Attack.m_PresentID);
  if (row == nullptr) {
    return;
  }
  const int32_t presentID = static_cast<int32_t>(action.m_Attack.m_PresentID);
  // The lunge leaves the cursor alone, so it starts together with the first hit or projectile.
  if (row->m_nKind <= kLastLungeKind) {
    m_Building.m_A = action.m_Attack.m_Slot;
    m_Building.m_B = side;
    m_Building.m_C = presentID;
    PushEvent(eBattleEvent_Lunge, m_fBuildCursor);
  }
  const int32_t targetSide = side == 0 ? 1 : 0;
  // Every target is hit from the same moment on; their events interleave by time.
  const size_t first = m_Events.size();
  float longest = 0.0f;
  for (const SGodBattle_BeHitSyncInfo& target : action.m_Targets) {
    float offset = 0.0f;
    if (row->m_nTargetShow == kProjectileShow) {
      m_Building.m_A = side;
      m_Building.m_B = action.m_Attack.m_Slot;
      m_Building.m_C = target.m_Slot;
      m_Building.m_D = presentID;
      PushEvent(eBattleEvent_Projectile, m_fBuildCursor + offset);
      offset += kProjectileFlight;
    }
    // Set again for each target, since a projectile puts the attacker's side and slot in these two
    // fields.
    m_Building.m_A = target.m_Slot;
    m_Building.m_B = targetSide;
    const bool killed = target.m_Flags.IsHaveFlag(SGodBattle_BeHitSyncInfo::kKilled);
    // A dodge is tested first and wins over a kill flag; it pushes no damage.
    if (target.m_Flags.IsHaveFlag(SGodBattle_BeHitSyncInfo::kDodged)) {
      m_Building.m_C = 0;
      PushEvent(eBattleEvent_HitLabel, m_fBuildCursor + offset);
      offset += kAfterDodgeOrFall;
    } else if (row->m_nKind == kLineSkillKind && killed) {
      PushEvent(eBattleEvent_ThrownOff, m_fBuildCursor + offset);
      offset += kAfterThrowOff;
    } else {
      const float hitTime = m_fBuildCursor + offset;
      m_Building.m_C = target.m_Flags.IsHaveFlag(SGodBattle_BeHitSyncInfo::kElementHit) ? 1 : 0;
      PushEvent(eBattleEvent_Recoil, hitTime);
      m_Building.m_C = target.m_Damage;
      PushEvent(eBattleEvent_Damage, hitTime);
      m_Building.m_C = presentID;
      PushEvent(eBattleEvent_HitEffect, hitTime);
      if (target.m_Flags.IsHaveFlag(SGodBattle_BeHitSyncInfo::kCritical)) {
        m_Building.m_C = 1;
        PushEvent(eBattleEvent_HitLabel, hitTime);
      }
      offset += kAfterHit;
      if (killed) {
        PushEvent(eBattleEvent_Fall, m_fBuildCursor + offset);
        offset += kAfterDodgeOrFall;
      }
    }
    // The action lasts as long as its slowest target: one hit plainly (0.3) and one killed (0.3 +
    // 0.75) move the cursor by 1.05 s. Without targets it stays.
    longest = std::max(longest, offset);
  }
  // Only this action's target events are sorted. Sorting the whole list would carry the chants and
  // captions, pushed with time 0, to its very start.
  std::stable_sort(m_Events.begin() + static_cast<std::ptrdiff_t>(first), m_Events.end(), CompareEventTime);
  m_fBuildCursor += longest;
}
