#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSerializer;

// The rewards centre: the list of rewards with their progress, the number
// ready, and claiming one.
constexpr uint16_t NMSG_C_GS_RequestList = 31903;
constexpr uint16_t NMSG_C_GS_RequestAward = 31904;
constexpr uint16_t NMSG_GS_C_JiangLiNumber = 37003;
constexpr uint16_t NMSG_GS_C_JiangLiList = 37004;
constexpr uint16_t NMSG_GS_C_JiangLiAward = 37005;

// The request for the reward list: its id alone.
struct SCC2GS_RequestList {
  void Clear() {}
  void Serialize(CSerializer&) {}
};

// One reward of the centre.
struct SJiangLiInfo {
  void Clear() { *this = SJiangLiInfo(); }
  void Serialize(CSerializer& ar);

  uint32_t m_RewardID = 0xFFFFFFFF;
  uint8_t m_Kind = 0;  // 19 and 21: ranking rewards, the current value is a rank
  std::string m_Name;
  std::string m_Description;
  uint32_t m_Icon = 0xFFFFFFFF;
  uint8_t m_Reached = 0;  // nonzero: can be claimed
  uint32_t m_CurrentValue = 0;
  uint32_t m_TargetValue = 0;
};

struct S_GS_C_JiangLiNumber {
  void Clear() { *this = S_GS_C_JiangLiNumber(); }
  void Serialize(CSerializer& ar);

  uint8_t m_ReadyCount = 0;
};

// Reading replaces the list.
struct S_GS_C_JiangLiList {
  void Clear() { *this = S_GS_C_JiangLiList(); }
  void Serialize(CSerializer& ar);

  std::vector<SJiangLiInfo> m_Rewards;
};

// A follow-up whose reward id is all bits set means the claimed reward leaves
// the list; any other takes its place.
struct S_GS_C_JiangLiAward {
  void Clear() { *this = S_GS_C_JiangLiAward(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ClaimedID = 0xFFFFFFFF;
  SJiangLiInfo m_FollowUp;
};

struct SCC2GS_RequestAward {
  void Clear() { *this = SCC2GS_RequestAward(); }
  void Serialize(CSerializer& ar);

  uint32_t m_RewardID = 0xFFFFFFFF;
};
