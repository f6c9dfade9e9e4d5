#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"

// The world boss's damage ranking and the set of running activities.
constexpr uint16_t NMSG_GS_C_BOSS_HitBossFrontList = 37231;
constexpr uint16_t NMSG_GS_C_BOSS_HitBossSortInfo = 37232;
constexpr uint16_t NMSG_GS_C_BOSS_SelfHitBossInfo = 37233;
constexpr uint16_t NMSG_GS_C_ACTIVITY_NewActivitySync = 37237;

// One line of the damage ranking.
struct PlayerHitBossInfo {
  void Clear() { *this = PlayerHitBossInfo(); }
  void Serialize(CSerializer& ar);

  uint32_t m_PlayerID = 0xFFFFFFFF;
  std::string m_strText1;
  long long m_llDamage = 0;
  int m_Value1 = 1;
  uint8_t m_Byte = 0;
  float m_fDamageShare = 0;  // percent of the boss's damage
  std::string m_strText2;
  int m_Value2 = 0;
  int m_Rank = -1;
};

// A ranking list on the wire: the count as an `int`, then each line. Reading
// replaces the list's contents.
bool SerializeHitBossList(CSerializer& ar, std::vector<PlayerHitBossInfo>& list);

struct PlayerHitBossFrontList {
  void Clear() { m_List.clear(); }
  void Serialize(CSerializer& ar) { SerializeHitBossList(ar, m_List); }
  std::vector<PlayerHitBossInfo> m_List;
};

struct SHitBossSortBaseInfo {
  void Clear() {
    m_List.clear();
    m_Extra.Clear();
  }
  std::vector<PlayerHitBossInfo> m_List;
  PlayerHitBossInfo m_Extra;  // not on the wire
};

// The ranking with the player's own line first.
struct SHitBossSortInfo {
  void Serialize(CSerializer& ar);
  PlayerHitBossInfo m_Self;
  SHitBossSortBaseInfo m_Sort;
};

// The running activities: each id maps to a byte that reading sets to 0.
struct SRefreshNewActivitySync {
  void Clear() { m_Activities.clear(); }
  void Serialize(CSerializer& ar);
  std::map<uint32_t, uint8_t> m_Activities;
};
