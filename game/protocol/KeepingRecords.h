#pragma once

#include <cstdint>

class CSerializer;

// The monthly card (keeping): its offer and state, and the request that opens
// the day-based ingot reward.
constexpr uint16_t NMSG_C_GS_KeepingRequestOpen = 31917;
constexpr uint16_t NMSG_GS_C_KeepingInit = 37028;
constexpr uint16_t NMSG_GS_C_KeepingOpen = 37029;

struct SCC2GS_Keeping_RequestOpen {
  void Clear() {}
  void Serialize(CSerializer&) {}
};

// The day marks travel only while the card is open.
struct SGodKeeping {
  static constexpr int kDayCount = 30;
  void Clear() { *this = SGodKeeping(); }
  void Serialize(CSerializer& ar);

  uint8_t m_bOpen = 0;
  uint8_t m_Days = 0;  // 1-based; the day that is today
  uint8_t m_DayState[kDayCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                   1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

struct SGS2CC_Keeping_Open {
  void Clear() { *this = SGS2CC_Keeping_Open(); }
  void Serialize(CSerializer& ar) { m_Keeping.Serialize(ar); }

  SGodKeeping m_Keeping;
};

// The marks carry their count; the record keeps the first ten and reads past
// any others.
struct SGS2CC_Keeping_Init {
  static constexpr int kMarkCount = 10;
  void Clear() { *this = SGS2CC_Keeping_Init(); }
  void Serialize(CSerializer& ar);

  uint8_t m_HasCard = 0;
  uint8_t m_CanCollectToday = 0;
  uint16_t m_Price = 0;  // yuan
  uint16_t m_Multiple = 0;
  uint32_t m_IngotsAtOnce = 0;
  uint32_t m_YuanBao = 0;  // ingots a day
  uint8_t m_Byte3 = 0;  // first recharge made
  uint8_t m_Byte4 = 0;  // first-recharge package claimed
  uint8_t m_Marks[kMarkCount] = {};
};
