#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/ItemRecords.h"

// The dead war: a daily run through gates with stars, attribute bonuses, a
// lucky card draw every three gates and ranking-board prizes.
constexpr uint16_t NMSG_GS_C_DeadWarOpenDlg = 35221;
constexpr uint16_t NMSG_GS_C_DeadWarDoDeadWar = 35222;
constexpr uint16_t NMSG_GS_C_DeadWarSelGroup = 35223;
constexpr uint16_t NMSG_GS_C_DeadWarAskLastDayAttrAdd = 35225;
constexpr uint16_t NMSG_GS_C_DeadWarAskGateAttrAdd = 35226;
constexpr uint16_t NMSG_GS_C_DeadWar5GuanPrize = 35227;
constexpr uint16_t NMSG_GS_C_DeadWarHaveBoardPrize = 35228;
constexpr uint16_t NMSG_GS_C_DeadWarRemainTimes = 35229;
constexpr uint16_t NMSG_GS_C_DeadWarDoOpenRandAward = 35230;
constexpr uint16_t NMSG_GS_C_DeadWarDoAwardRst = 35231;
constexpr uint16_t NMSG_GS_C_DeadWarQueryBoardPrize = 35232;
// Asks to open the dead war; the id alone (SCC2GSMessageBase).
constexpr uint16_t NMSG_C_GS_DeadWarOpenDlg = 30221;
constexpr uint16_t NMSG_C_GS_DeadWarSelGroupRt = 30223;
constexpr uint16_t NMSG_C_GS_DeadWarLastDayAttrAdd = 30225;
constexpr uint16_t NMSG_C_GS_DeadWarGateAttrAdd = 30226;
constexpr uint16_t NMSG_C_GS_DeadWarGetBoardPrize = 30227;
constexpr uint16_t NMSG_C_GS_DeadWarSelGroupRtPrepare = 30228;
constexpr uint16_t NMSG_C_GS_DeadWarTurnCard = 30229;
constexpr uint16_t NMSG_C_GS_DeadWarDrawOnce = 30230;

struct S_GS_C_DeadWar_OpenDlgRt {
  void Serialize(CSerializer& ar);

  uint8_t m_RemainingRuns = 0;
  uint8_t m_RunsPerDay = 0;
  uint16_t m_BestStars = 0;
  uint16_t m_BestGates = 0;
  uint16_t m_CurrentGate = 0;
  uint8_t m_Byte = 0;
};

struct S_GS_C_DeadWar_RemainTimes {
  void Serialize(CSerializer& ar);

  uint8_t m_RemainingRuns = 0;
};

// Carries nothing.
struct S_GS_C_DeadWar_DoDeadWarRt {
  void Serialize(CSerializer&) {}
};

// The current gate state. Value 1 travels before value 0; each group's name,
// id and two bytes travel together.
struct S_GS_C_DeadWar_SelGroup {
  static constexpr int kGroupCount = 3;
  void Serialize(CSerializer& ar);

  uint16_t m_Value0 = 0;
  uint16_t m_Value1 = 0;
  uint16_t m_GatesPassed = 0;
  uint16_t m_Stars1 = 0;
  uint16_t m_Stars2 = 0;
  uint8_t m_ChosenGroup = 0;
  int m_Bonuses[5] = {};  // percentages; the first three for life, attack and defence
  std::string m_GroupNames[kGroupCount];
  uint32_t m_GroupIDs[kGroupCount] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  uint8_t m_GroupBytesA[kGroupCount] = {};
  uint8_t m_GroupBytesB[kGroupCount] = {};
  uint8_t m_Byte = 0;
  uint32_t m_Kept[3] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};  // not on the wire
};

struct S_GS_C_DeadWar_Ask_LastDay_AttrAdd {
  void Serialize(CSerializer& ar);

  uint16_t m_Value = 0;
  uint16_t m_Stars = 0;
  int m_Bonus = 0;  // percentage each attribute button adds
};

// Three options, each a kind (255 none), a star cost and a value, travelling
// together.
struct S_GS_C_DeadWar_Ask_Gate_AttrAdd {
  static constexpr int kOptionCount = 3;
  void Serialize(CSerializer& ar);

  uint16_t m_Value = 0;
  uint16_t m_Stars1 = 0;
  uint16_t m_StarsAvailable = 0;  // an option is enabled while its cost is at most this
  int m_CurrentBonuses[5] = {};
  uint8_t m_OptionKinds[kOptionCount] = {255, 255, 255};
  uint16_t m_OptionCosts[kOptionCount] = {};
  uint16_t m_OptionValues[kOptionCount] = {};
};

// The prize for the stars won within five gates.
struct S_GS_C_DeadWar_5GuanPrize {
  void Serialize(CSerializer& ar);

  uint16_t m_Stars = 0;
  uint16_t m_LastStars = 0;          // the previous best; below 1: none
  std::vector<SGLItemInfo> m_Items;  // count as a `ushort`
};

struct S_GS_C_DeadWar_HaveBoardPrize {
  void Serialize(CSerializer& ar);

  uint8_t m_DeadWarPrize = 0;
  uint8_t m_BoardPrize = 0;
};

// Carries nothing.
struct S_GS_C_DeadWar_DoOpenRandAward {
  void Serialize(CSerializer&) {}
};

struct S_GS_C_DeadWar_DoAwardRst {
  void Serialize(CSerializer& ar);

  uint8_t m_Card = 255;
  uint32_t m_Value1 = 0;
  uint32_t m_Value2 = 0;
  uint32_t m_CardValues[3][2] = {};  // pair i belongs to card i
};

struct S_DeadWar_QueryBoardPrizeRt {
  void Serialize(CSerializer& ar);

  int m_Prize = 0;
};

struct S_C_GS_DeadWar_SelGroupRt {
  void Serialize(CSerializer& ar);

  uint8_t m_Group = 255;
  uint8_t m_Byte = 0;
  bool m_bFlag = false;  // true when the player touched the chosen opponent
};

struct S_C_GS_DeadWar_SelGroupRtPrepare {
  void Serialize(CSerializer& ar);

  uint8_t m_Gate = 255;
};

// 0 to 4 with 30225, 0 to 2 with 30226.
struct S_C_GS_DeadWar_Ask_AttrAdd_Rt {
  void Serialize(CSerializer& ar);

  uint8_t m_Choice = 255;
};

struct S_DeadWar_GetBoardPrize {
  void Serialize(CSerializer& ar);

  uint8_t m_Flag1 = 0;
  uint8_t m_Flag2 = 0;
  uint8_t m_Flag3 = 0;
};

struct S_C_GS_DeadWar_DoOpenRandAwardRt {
  void Serialize(CSerializer& ar);

  uint8_t m_Card = 0;
};
