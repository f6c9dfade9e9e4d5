#pragma once

#include <cstdint>
#include <map>
#include <vector>

class CSerializer;

// The player's VIP state with its per-day counters, the VIP level table and the
// VIP type use.
constexpr uint16_t NMSG_GS_C_PlayerVIPInfo = 37013;
constexpr uint16_t NMSG_GS_C_VipTypeInitInfo = 37015;
constexpr uint16_t NMSG_C_GS_VipTypeUse = 31907;

// One per-day counter: the third value is the count used today, the fourth the
// daily maximum.
struct SNumDayCount {
  void Clear() { *this = SNumDayCount(); }
  void Serialize(CSerializer& ar);
  uint16_t GetMaxCount() const { return m_Values[3]; }
  // Maximum minus used, or 0 when more than the maximum was used.
  uint16_t GetLeftCount() const;

  uint16_t m_Values[4] = {};
};

// The privileges of one VIP type; only the 12 privilege values and the 3
// floats travel (inside SPlayerVIPInfo).
struct SExcelVipTypeInfo {
  void Clear() { *this = SExcelVipTypeInfo(); }
  uint8_t m_Byte = 0;
  uint16_t m_Values[15] = {};
  uint16_t m_Privileges[12] = {};  // 0: the privilege is not granted
  float m_Floats[3] = {};
};

struct SPlayerVIPInfo {
  // Empties the counter vector and the first map and resets the rest; the
  // second map keeps its entries.
  void Clear();
  // Reading replaces the counter vector and the first map and merges into the
  // second map (a key that arrives again takes the new counter).
  void Serialize(CSerializer& ar);

  // By index into the counter vector; 0 for an index beyond it.
  uint16_t GetLeftCount(uint16_t index) const;
  uint16_t GetUsedCount(uint16_t index) const;
  uint16_t GetMaxCount(uint16_t index) const;
  // The used count of the first map's counter with `id`; 0 when absent.
  uint16_t GetUsedCountByID(uint32_t id) const;

  std::vector<SNumDayCount> m_Counters;
  std::map<uint32_t, SNumDayCount> m_CountersByID;
  std::map<uint32_t, SNumDayCount> m_SecondCountersByID;
  uint8_t m_VipLevel = 0;  // 0: not VIP
  uint32_t m_TrialMinutes = 0;
  SExcelVipTypeInfo m_TypeInfo;
};

// What one VIP level needs.
struct SVipInfoDetail {
  void Clear() { *this = SVipInfoDetail(); }
  void Serialize(CSerializer& ar);

  uint32_t m_RechargeNeeded = 0;  // total recharge (ingots) that reaches the level
  uint32_t m_SecondValue = 0;
  uint32_t m_ThirdValue = 0;
};

// Reading replaces both maps.
struct SGS2CC_VipTypeInitInfo {
  void Clear() { *this = SGS2CC_VipTypeInitInfo(); }
  void Serialize(CSerializer& ar);

  std::map<uint32_t, SVipInfoDetail> m_Levels;
  std::map<uint32_t, uint32_t> m_LimitedGoods;  // goods id -> per-day counter index
};

struct SCC2GS_VipTypeUse {
  void Clear() { *this = SCC2GS_VipTypeUse(); }
  void Serialize(CSerializer& ar);

  uint8_t m_Type = 255;
};
