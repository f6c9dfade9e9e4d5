#pragma once

#include <cstdint>
#include <string>

#include "game/net/ArchiveNet.h"
#include "game/protocol/LoginRecords.h"

// The first requests to the game server.
constexpr uint16_t NMSG_C_GS_ClientInfo = 30150;
constexpr uint16_t NMSG_C_GS_EnterGame = 30151;
constexpr uint16_t NMSG_C_GS_ApplyPlayerInfo = 30153;

// The device the client runs on, filled from the device services.
struct S_C_GS_ClientInfo {
  void Serialize(CSerializer& ar);
  std::string m_strDeviceID;
  std::string m_strIP;
  std::string m_strMac;
};

// Enters the game server named by the login server's reply, whose two values
// go back crossed over: the reply's second value first, its first second.
struct S_C_GS_EnterGame {
  S_C_GS_EnterGame() = default;
  explicit S_C_GS_EnterGame(const SG2CEnterGameR& reply)
      : m_ValueA(reply.m_ValueB), m_ValueB(reply.m_ValueA), m_Guid(reply.m_Guid) {}
  void Serialize(CSerializer& ar);

  uint8_t m_Flag = 0;
  uint32_t m_ValueA = 0;
  uint32_t m_ValueB = 0;
  _GUID_EX m_Guid;
};

// Asks for a player's record.
struct SCC2GS_ApplyPlayerInfo {
  void Serialize(CSerializer& ar);
  uint8_t m_Kind = 0;
  uint32_t m_PlayerID = 0xFFFFFFFF;
};

// A request that is its id alone (30213, 30221, 30222, 30224).
struct SCC2GSMessageBase {
  void Serialize(CSerializer&) {}
};
