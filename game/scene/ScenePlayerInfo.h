#pragma once

#include <cstdint>
#include <string>

// What the scene tells of a player figure on the map.
struct SScenePlayerInfo {
  uint32_t m_nGID = 0xFFFFFFFF;
  int m_nSex = 0;
  int m_nProfession = 0;
  std::string m_strName;  // UTF-8
  int m_nLevel = 0;
};
