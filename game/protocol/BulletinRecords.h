#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ArchiveNet.h"

// The timed bulletins.
constexpr uint16_t NMSG_GS_C_BULLETIN_FixTimeBulletinList = 36231;

// One timed bulletin; its kind (and for kind 2 its sub-kind) selects what follows.
struct SGS2CCCBulletinInfo {
  SGS2CCCBulletinInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint8_t m_Kind;
  uint32_t m_BulletinID;      // kind 1
  uint32_t m_Value2;          // kind 1
  uint32_t m_Value3;          // kind 1
  std::array<uint8_t, 3> m_Bytes;  // kind 1
  std::string m_strText;      // kind 1, and kind 2 with sub-kind 2
  uint8_t m_SubKind;          // kind 2
  uint32_t m_ID;              // kind 3, and kind 2 with sub-kind 1
};

struct SGS2CCCBulletinListInfo {
  void Clear() { m_List.clear(); }
  void Serialize(CSerializer& ar);
  std::vector<SGS2CCCBulletinInfo> m_List;  // count as an `int`
};
