#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/protocol/ItemRecords.h"
#include "game/protocol/ShowItemInfo.h"

// The daily sign-in with its five chests and its item, the online-time reward,
// and the progress rewards with their claims (the login-day rewards are
// group 2).
constexpr uint16_t NMSG_C_GS_FuLiSignIn = 32002;
constexpr uint16_t NMSG_C_GS_FuLiOpenChest = 32003;
constexpr uint16_t NMSG_C_GS_OnlineReward = 32004;
constexpr uint16_t NMSG_C_GS_FuLiNew = 32007;
constexpr uint16_t NMSG_GS_C_FuLiRewardInfoNewTotal = 37092;
constexpr uint16_t NMSG_GS_C_GodQianDaoAtrr = 37093;
constexpr uint16_t NMSG_GS_C_GodFuLiFlag = 37094;
constexpr uint16_t NMSG_GS_C_GodOnlineReward = 37095;

// The sign-in and its chests.
struct SGodFuLiFlag {
  static constexpr int kChestCount = 5;
  void Clear() { *this = SGodFuLiFlag(); }
  void Serialize(CSerializer& ar);

  uint16_t m_ChestStates[kChestCount] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};  // 1: can be opened
  int m_SignedToday = 0;
  uint16_t m_Days = 0;
  std::string m_Message;  // shown in the message box on arrival
};

// The sign-in state with its item. The item travels first, then the four
// fields of the sign-in part, then the text.
struct SGodQianDaoAtrr {
  void Clear() { *this = SGodQianDaoAtrr(); }
  void Serialize(CSerializer& ar);

  SGodFuLiFlag m_FuLiFlag;  // also kept as the current sign-in state
  SGLItemInfo m_Item;
  std::string m_Text;
};

struct SGodOnlineRewardAtrr {
  void Clear() { *this = SGodOnlineRewardAtrr(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Stage = 0;
  uint8_t m_Button = 0;
  uint32_t m_TimeLeft = 0xFFFFFFFF;  // no claim while nonzero
};

struct SCC2GS_OnlineReward {
  void Clear() { *this = SCC2GS_OnlineReward(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Stage = 255;
};

// Action 0 signs in for today (32002); action 1 opens chest `m_Index` (32003).
struct SCC2GS_FuLi {
  void Clear() { *this = SCC2GS_FuLi(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Action = 255;
  uint8_t m_Index = 255;
};

struct SCC2GS_FuLiNew {
  void Clear() { *this = SCC2GS_FuLiNew(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Group = 255;  // 0 to 2
  uint32_t m_RewardKey = 0xFFFFFFFF;
};

// One group of rewards earned by progress. A reward can be claimed once the
// progress reaches its requirement and its key is not among the claimed keys.
// Reading replaces all three maps.
struct SFuLiRewardInfoNew {
  void Clear() { *this = SFuLiRewardInfoNew(); }
  void Serialize(CSerializer& ar);

  std::map<uint32_t, uint32_t> m_Requirements;      // reward key to the progress needed
  std::map<uint32_t, uint8_t> m_ClaimedKeys;        // only the keys travel; read values are 0
  std::map<uint32_t, SShowItemMap<int>> m_Rewards;  // reward key to the items shown for it
  uint32_t m_Progress = 0;
};

// The three progress-reward groups; group 2 is the login-day rewards.
struct SFuliRewardInfoNewTotal {
  static constexpr int kGroupCount = 3;
  void Clear() { *this = SFuliRewardInfoNewTotal(); }
  void Serialize(CSerializer& ar);
  // The server confirmed the claim of `key` in `group`; a group beyond the
  // three changes nothing.
  void MarkClaimed(uint32_t group, uint32_t key);

  std::array<SFuLiRewardInfoNew, kGroupCount> m_Groups;
};
