#pragma once

#include <cstdint>

class CSerializer;

// The fighting line-up of companions: the player's own or a viewed player's,
// and moving a companion into, out of or within it.
constexpr uint16_t NMSG_GS_C_GodLineup = 35210;
constexpr uint16_t NMSG_C_GS_GodLineupChange = 30210;

// Six slots, each a companion id and a position byte. At most six entries
// travel: a longer line-up is cut to six.
struct SGodLineupSInfo {
  static constexpr int kSlotCount = 6;
  static constexpr uint8_t kNone = 255;
  void Serialize(CSerializer& ar);
  static bool IsValidPos(int slot) { return slot >= 0 && slot < kSlotCount; }
  // The position byte of `slot`, or 255 for a slot that is not valid.
  uint8_t GetPosValue(int slot) const;
  // The first slot below the count whose position byte is `pos`, or 255.
  uint8_t GetSlotOfPos(uint8_t pos) const;

  uint8_t m_OtherPlayer = 0;  // 0: the player's own line-up
  uint8_t m_Count = 0;
  uint32_t m_IDs[kSlotCount] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  uint8_t m_Pos[kSlotCount] = {0, 1, 2, 3, 4, 5};
};

struct S_C_GS_GodLineupChange {
  void Serialize(CSerializer& ar);

  uint32_t m_BuddyID = 0xFFFFFFFF;
  uint8_t m_FromPos = 255;  // 255: not in the line-up yet
  uint8_t m_ToPos = 255;
};
