#pragma once

#include <cstdint>

#include "game/net/ArchiveNet.h"
#include "game/protocol/SimpleComMsg.h"

// Asks to enter or leave a dungeon copy; travels under
// NMSG_C_GS_SCENE_LeaveCopy, beside the generic record of scene entering.
struct SSceneCopyRequest {
  void Clear() { *this = SSceneCopyRequest(); }
  void Serialize(CSerializer& ar);

  unsigned short m_MapID = 0;
  unsigned short m_Value2 = 0;
  unsigned short m_Value3 = 0xFFFF;
  uint8_t m_Byte1 = 0;
  uint8_t m_Byte2 = 0;
  uint8_t m_Byte3 = 0;
};
