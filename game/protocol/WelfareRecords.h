#pragma once

#include <cstdint>
#include <string>

class CSerializer;

// The daily sign-in with its five chests, the online-time reward and the claim
// of a progress reward (the login-day rewards are group 2).
constexpr uint16_t NMSG_C_GS_FuLiSignIn = 32002;
constexpr uint16_t NMSG_C_GS_FuLiOpenChest = 32003;
constexpr uint16_t NMSG_C_GS_OnlineReward = 32004;
constexpr uint16_t NMSG_C_GS_FuLiNew = 32007;
constexpr uint16_t NMSG_GS_C_GodFuLiFlag = 37094;
constexpr uint16_t NMSG_GS_C_GodOnlineReward = 37095;

// The sign-in and its chests.
struct SGodFuLiFlag {
  static constexpr int kChestCount = 5;
  void Serialize(CSerializer& ar);

  uint16_t m_ChestStates[kChestCount] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};  // 1: can be opened
  int m_SignedToday = 0;
  uint16_t m_Days = 0;
  std::string m_Message;  // shown in the message box on arrival
};

struct SGodOnlineRewardAtrr {
  void Serialize(CSerializer& ar);

  uint8_t m_Stage = 0;
  uint8_t m_Button = 0;
  uint32_t m_TimeLeft = 0xFFFFFFFF;  // no claim while nonzero
};

struct SCC2GS_OnlineReward {
  void Serialize(CSerializer& ar);

  uint8_t m_Stage = 255;
};

// Action 0 signs in for today (32002); action 1 opens chest `m_Index` (32003).
struct SCC2GS_FuLi {
  void Serialize(CSerializer& ar);

  uint8_t m_Action = 255;
  uint8_t m_Index = 255;
};

struct SCC2GS_FuLiNew {
  void Serialize(CSerializer& ar);

  uint8_t m_Group = 255;  // 0 to 2
  uint32_t m_RewardKey = 0xFFFFFFFF;
};
