#pragma once

#include <cstdint>

// Types of a playback event. Slot arguments are 0 to 5, sides 0 (the
// player's) and 1, presentation ids rows of the skill presentation table.
enum EBattlePresentEventType : uint8_t {
  eBattleEvent_WindUp = 0,          // a attacker slot, b side, c presentation
  eBattleEvent_ChargeStrike = 1,    // a, b, c as above, d 1 for a strike in place
  eBattleEvent_Lunge = 4,           // a, b, c as above
  eBattleEvent_Projectile = 6,      // a attacker side, b attacker slot, c target slot, d presentation
  eBattleEvent_HitLabel = 7,        // a target slot, b target side, c 0 dodge or 1 critical
  eBattleEvent_Damage = 8,          // a, b target, c damage
  eBattleEvent_Recoil = 9,          // a, b target, c 1 for an element hit
  eBattleEvent_HitEffect = 10,      // a, b target, c presentation
  eBattleEvent_Fall = 11,           // a, b target
  eBattleEvent_Chant = 12,          // a, b attacker, c presentation
  eBattleEvent_SkillCaption = 13,   // a, b attacker, c presentation
  eBattleEvent_LineChant = 14,      // a, b attacker, c presentation
  eBattleEvent_BigSkillShow = 15,   // a, b attacker, c presentation
  eBattleEvent_AreaEffect = 16,     // a, b attacker, c presentation
  eBattleEvent_ThrownOff = 17,      // a, b target
  eBattleEvent_BoutLineUp = 18,     // c bout number, 0 for the first
  eBattleEvent_BoutBanner = 19,     // a bout number
  eBattleEvent_LineUpPause = 20,
  eBattleEvent_ThirdBoutSetUp = 22,
  eBattleEvent_End = 25,
  eBattleEvent_None = 255,
};

// One event of a playback: what to show, with what, and when (seconds of
// playback time).
struct SBattlePresentEvent {
  SBattlePresentEvent() { Clear(); }
  // Type none, arguments and time 0.
  void Clear() {
    m_Type = eBattleEvent_None;
    m_A = m_B = m_C = m_D = 0;
    m_fTime = 0.0f;
  }

  uint8_t m_Type;
  int32_t m_A;
  int32_t m_B;
  int32_t m_C;
  int32_t m_D;
  float m_fTime;
};
