#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/MsgIds.h"

// The recruiting lists of team dungeons.
constexpr ENUM_NMSG_C_CS_TYPE NMSG_C_CS_TEAM_RequestTeamTerraceInfo_ZhaoMu{40232};
constexpr uint16_t NMSG_CS_C_TEAM_ReturnTeamTerraceInfo_ZhaoMu = 45251;

struct SCC2CS_RequestTeamTerraceInfo_ZhaoMu {
  void Clear() { *this = SCC2CS_RequestTeamTerraceInfo_ZhaoMu(); }
  void Serialize(CSerializer& ar);
  uint8_t m_RequestKind = 1;
  uint8_t m_Byte2 = 0;
  uint8_t m_Byte3 = 0;
  uint32_t m_DungeonID = 0;  // the dungeon whose list is asked for
};

// One recruiting entry.
struct STeamTerrace_ZhaoRen {
  void Clear() { *this = STeamTerrace_ZhaoRen(); }
  void Serialize(CSerializer& ar);

  uint32_t m_ID = 0xFFFFFFFF;
  unsigned short m_Short = 0xFFFF;
  std::array<uint8_t, 2> m_Bytes1{255, 255};
  std::string m_strText1;
  std::string m_strText2;
  uint32_t m_Value1 = 255;
  std::array<uint8_t, 4> m_Bytes3{255, 255, 255, 255};
  uint32_t m_Value2 = 0xFFFFFFFF;
};

// Read by the team manager.
struct SCS2CC_ReturnTeamTerraceInfo_ZhaoMu {
  void Clear() { *this = SCS2CC_ReturnTeamTerraceInfo_ZhaoMu(); }
  void Serialize(CSerializer& ar);
  uint8_t m_Byte = 0;
  std::vector<STeamTerrace_ZhaoRen> m_List;  // count as a `ushort`
};
