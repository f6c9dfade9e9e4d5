#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/CommandHeader.h"

// The arena's event log: command 1 asks for it; the server echoes the show flag
// (1: the arena dialog rebuilds its list).
constexpr uint16_t NMSG_C_GS_PlayerEventLog = 30185;
constexpr uint16_t NMSG_GS_C_PlayerEventLog = 37163;

struct SPlayerEventLogCmd : SCmdHeader {
  // One arena event.
  struct SPlayerEventLogInfo {
    void Serialize(CSerializer& ar);
    bool operator==(const SPlayerEventLogInfo&) const = default;

    uint32_t m_AttackerID = 0;  // the player's own global id when the player attacked
    std::string m_OpponentName;
    std::string m_Text;
    int m_Value3 = 0;
    int m_RankOnAttack = 0;   // new rank after winning an attack
    int m_RankOnDefence = 0;  // new rank after losing a defence
    int m_Result = 0;         // 0: the challenger won
    int m_Value7 = 0;
    int m_Value8 = 0;
  };

  SPlayerEventLogCmd() : SCmdHeader(0) {}
  void Clear() { *this = SPlayerEventLogCmd(); }
  void Serialize(CSerializer& ar);

  int m_ShowFlag = -1;
  int m_nEventCount = 0;
  std::vector<SPlayerEventLogInfo> m_Events;
};
