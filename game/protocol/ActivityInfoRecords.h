#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/CommandHeader.h"

// Activity list of the activity selection window: command 0 asks for the list,
// command 1 for the details of the activity in the first int.
constexpr uint16_t NMSG_C_GS_GetActivityInfo = 30186;
constexpr uint16_t NMSG_GS_C_GetActivityInfo = 37164;

struct SGetActivityInfoCmd : SCmdHeader {
  // One activity of the list.
  struct SActivityInfo {
    void Clear() { *this = SActivityInfo(); }
    void Serialize(CSerializer& ar);

    int m_ActivityID = -1;
    int m_ConditionKind = -1;
    int m_Value2 = -1;
    int m_Value3 = -1;
    int m_UsedCount = 0;   // runs used today
    int m_TotalCount = 0;  // runs allowed per day
    bool m_bFlag = false;
    std::string m_ConditionText;
    uint32_t m_Values8To10[3] = {};
    std::string m_Title;
    std::string m_Text;
    std::string m_StartTime;
    std::string m_EndTime;
    std::string m_Text5;
    std::string m_ConditionText2;
    std::string m_RewardText;
  };

  SGetActivityInfoCmd() : SCmdHeader(2) {}
  void Clear() { *this = SGetActivityInfoCmd(); }
  void Serialize(CSerializer& ar);

  int m_FirstInt = -1;  // command 1: the activity id
  int m_SecondInt = 0;
  int m_ThirdInt = 0;
  uint8_t m_Flag = 0;
  int m_nActivityCount = 0;
  std::vector<SActivityInfo> m_Activities;
};
