#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/CommandHeader.h"

// The cook pill (asked for once on entering the game; the reply is dropped),
// the cook-pill system values and the five-element pill values.
constexpr uint16_t NMSG_C_GS_CookPill = 30183;
constexpr uint16_t NMSG_GS_C_CookPill = 37161;
constexpr uint16_t NMSG_GS_C_GetCookPillSystemVariable = 37162;
constexpr uint16_t NMSG_GS_C_5XingDan = 35182;

struct SCookPillCmd {
  // One entry of the cook-pill record.
  struct SCaptureTargetInfo {
    void Serialize(CSerializer& ar);

    int m_Values[5] = {};
    std::string m_Text;
    uint8_t m_Flag1 = 0;
    uint8_t m_Flag2 = 0;
  };

  void Clear() { *this = SCookPillCmd(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Command = 0;
  uint32_t m_ID = 0xFFFFFFFF;
  std::string m_Text1;
  uint8_t m_ByteValue = 0;
  uint16_t m_ShortValue = 0;
  int m_Values1To5[5] = {-1, 0, -1, -1, 0};
  std::string m_Text2;
  std::string m_Text3;
  bool m_bFlag = false;
  int m_Value6 = 0;
  int m_Value7 = 0;
  int m_Values8To18[11] = {};
  int m_nTargetCount = 0;
  std::vector<SCaptureTargetInfo> m_Targets;
};

struct SGetCookPillSystemVariableCmd : SCmdHeader {
  SGetCookPillSystemVariableCmd() : SCmdHeader(0) {}
  void Clear() { *this = SGetCookPillSystemVariableCmd(); }
  void Serialize(CSerializer& ar);

  int m_Values[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};

// The result and the six element values travel unless the command is 2 and
// the kind 0.
struct S5XingDanCmd {
  void Clear() { *this = S5XingDanCmd(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Command = 0;
  uint32_t m_ID = 0xFFFFFFFF;
  uint8_t m_Kind = 0;
  uint16_t m_Result = 0;
  uint32_t m_ElementValues[6] = {};
};
