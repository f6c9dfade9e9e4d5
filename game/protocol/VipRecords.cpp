/*
 * Reads and writes the VIP messages and answers questions about the daily counters they bring. The
 * index getters use the counter vector, the id getter uses the first map, and each gives 0 for a
 * counter that is not there, so they can be called before any data has arrived.
 */
#include "game/protocol/VipRecords.h"

#include "game/protocol/WireFields.h"

void SNumDayCount::Serialize(CSerializer& ar) { SerializeFields(ar, m_Values); }

uint16_t SNumDayCount::GetLeftCount() const {
  const uint16_t used = m_Values[2];
  const uint16_t max = m_Values[3];
  // The comparison prevents wraparound: 5 used of 3 would otherwise become 65534 left instead of
  // 0.
  return used > max ? 0 : static_cast<uint16_t>(max - used);
}

void SPlayerVIPInfo::Clear() {
  m_Counters.clear();
  m_CountersByID.clear();
  m_VipLevel = 0;
  m_TrialMinutes = 0;
  m_TypeInfo.Clear();
}

void SPlayerVIPInfo::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    m_Counters.clear();
    m_CountersByID.clear();
  }
  // Vector, first map, second map, then the scalars and privileges: reading must follow the order
  // of writing.
  SerializeList<uint16_t>(ar, m_Counters);
  SerializeMap<uint16_t>(ar, m_CountersByID);
  SerializeMap<uint16_t>(ar, m_SecondCountersByID);
  SerializeFields(ar, m_VipLevel, m_TrialMinutes);
  SerializeFields(ar, m_TypeInfo.m_Privileges);
  SerializeFields(ar, m_TypeInfo.m_Floats);
}

uint16_t SPlayerVIPInfo::GetLeftCount(uint16_t index) const {
  return index < m_Counters.size() ? m_Counters[index].GetLeftCount() : 0;
}

uint16_t SPlayerVIPInfo::GetUsedCount(uint16_t index) const {
  if (index >= m_Counters.size()) {
    return 0;
  }
  const SNumDayCount& counter = m_Counters[index];
  // Derived from the remainder, so it is capped at the maximum: 5 used of 3 reports 3, whereas
  // GetUsedCountByID returns the stored 5.
  return static_cast<uint16_t>(counter.GetMaxCount() - counter.GetLeftCount());
}

uint16_t SPlayerVIPInfo::GetMaxCount(uint16_t index) const {
  return index < m_Counters.size() ? m_Counters[index].GetMaxCount() : 0;
}

uint16_t SPlayerVIPInfo::GetUsedCountByID(uint32_t id) const {
  const auto it = m_CountersByID.find(id);
  return it != m_CountersByID.end() ? it->second.m_Values[2] : 0;
}

void SVipInfoDetail::Serialize(CSerializer& ar) { SerializeFields(ar, m_RechargeNeeded, m_SecondValue, m_ThirdValue); }

void SGS2CC_VipTypeInitInfo::Serialize(CSerializer& ar) {
  // Without this, levels or goods absent from the new table would survive from an earlier one.
  if (ar.IsLoading()) {
    m_Levels.clear();
    m_LimitedGoods.clear();
  }
  SerializeMap<uint8_t>(ar, m_Levels);
  SerializeMap<uint8_t>(ar, m_LimitedGoods);
}

void SCC2GS_VipTypeUse::Serialize(CSerializer& ar) { SerializeValue(ar, m_Type); }
