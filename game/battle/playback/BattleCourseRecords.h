#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/battle/playback/SComFlagInfo.h"
#include "game/net/ArchiveNet.h"

// The whole course of a battle, as the server computed it (35216).
constexpr uint16_t NMSG_GS_C_GodBattle_BattleInTotal = 35216;

// The attacker's part of one action.
struct SGodBattle_AttackSyncInfo {
  // Flag bit of a charging strike shown in place, without wind-up or lunge.
  static constexpr uint16_t kStrikeInPlace = 1;

  SGodBattle_AttackSyncInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Slot;
  uint8_t m_Byte2;
  uint32_t m_PresentID;  // row of the skill presentation table
  SComFlagInfo m_Flags;
};

// One target of one action, on the side opposite the attacker.
struct SGodBattle_BeHitSyncInfo {
  // Flag bits of a target.
  static constexpr uint16_t kDodged = 0;
  static constexpr uint16_t kKilled = 2;
  static constexpr uint16_t kCritical = 3;
  static constexpr uint16_t kElementHit = 4;

  SGodBattle_BeHitSyncInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Slot;
  uint8_t m_Byte2;
  int32_t m_Damage;
  SComFlagInfo m_Flags;
};

// One action: an attacker and every target it hits.
struct SGodBattle_HitOnce_New {
  // Resets the attack and empties the targets; the side stays.
  void Clear();
  void Serialize(CSerializer& ar);

  SGodBattle_AttackSyncInfo m_Attack;
  std::vector<SGodBattle_BeHitSyncInfo> m_Targets;
  uint8_t m_AttackerSide = 0;
};

// The actions of one round, in the order they are shown.
struct SGodBattle_RoundData {
  void Clear() { m_Actions.clear(); }
  void Serialize(CSerializer& ar);

  std::vector<SGodBattle_HitOnce_New> m_Actions;
};

// Who leaves the field after a bout: indices in each side's line-up of the bout.
struct SGodBattle_KickData {
  void Clear();
  void Serialize(CSerializer& ar);

  std::vector<uint8_t> m_Side0Leavers;
  std::vector<uint8_t> m_Side1Leavers;
};

// One bout: its rounds by number and who leaves after it.
struct SGodBattle_BoutData {
  void Clear();
  void Serialize(CSerializer& ar);

  std::map<uint8_t, SGodBattle_RoundData> m_Rounds;
  SGodBattle_KickData m_Kick;
};

// The whole battle: its bouts by number (from 1) and whether a third bout is
// announced after the last one.
struct SGodBattle_BattleInTotal {
  void Clear();
  void Serialize(CSerializer& ar);

  std::map<uint8_t, SGodBattle_BoutData> m_Bouts;
  uint8_t m_ThirdBoutFollows = 0;
  uint8_t m_ThirdBoutValue = 0;
};
