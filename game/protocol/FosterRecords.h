#pragma once

#include <cstdint>

class CSerializer;

// Fostering (refining) a companion's attributes: foster once (31882), keep the
// result (31883), foster in one go (31884).
constexpr uint16_t NMSG_C_GS_RoleFoster = 31882;
constexpr uint16_t NMSG_C_GS_RoleFosterSave = 31883;
constexpr uint16_t NMSG_C_GS_RoleFosterOneGo = 31884;
constexpr uint16_t NMSG_GS_C_RequestFosterConsume = 36981;
constexpr uint16_t NMSG_GS_C_RoleFosterAttr = 36982;

// The table id travels first.
struct SCC2GS_RoleFosterAttr {
  void Serialize(CSerializer& ar);

  uint8_t m_Mode = 0;
  uint32_t m_BuddyTableID = 0xFFFFFFFF;
};

struct S_GS_C_RoleFosterAttr {
  void Serialize(CSerializer& ar);

  int m_Attributes[5] = {};
  uint32_t m_BuddyTableID = 0;
};

struct S_GS_C_RequestFosterConsume {
  void Serialize(CSerializer& ar);

  uint32_t m_Costs[3] = {};
};
