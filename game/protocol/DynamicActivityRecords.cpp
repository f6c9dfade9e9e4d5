/*
 * Serializes activity definitions and the player's progress in them. Containers are emptied before
 * a read, so a reused record keeps nothing from its last use. A batch of definitions is merged
 * into a held map, where ids absent from the batch stay, while the progress manager replaces its
 * whole content.
 */
#include "game/protocol/DynamicActivityRecords.h"

#include "game/protocol/WireFields.h"

bool IsDynamicActivityConditionKindResorce(uint32_t kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 9; }

void SExcelDynamicActivitySubInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Values);
  SerializeFields(ar, m_Factor, m_Description);
}

void SDynamicActivityToClientData::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_Texts, m_Numbers);
  if (ar.IsLoading()) {
    m_SubEntries.clear();
    m_Rewards.clear();
  }
  SerializeList<uint16_t>(ar, m_SubEntries);
  SerializeMap<uint16_t>(ar, m_Rewards);
}

void SDynamicActivityToClientGroup::Serialize(CSerializer& ar) {
  if (ar.IsLoading()) {
    m_Activities.clear();
  }
  SerializeMap<uint16_t>(ar, m_Activities);
}

void SDynamicActivityToClientGroup::MergeInto(std::map<uint32_t, SDynamicActivityToClientData>& held) const {
  for (const auto& [id, data] : m_Activities) {
    held.insert_or_assign(id, data);
  }
}

void SDynamicActivityData::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ActivityID, m_SecondID, m_Progress);
  if (ar.IsLoading()) {
    m_SubStates.clear();
    m_ClaimCounts.clear();
  }
  SerializeMap<uint16_t>(ar, m_SubStates);
  SerializeMap<uint16_t>(ar, m_ClaimCounts);
}

void SDynamicActivityClientMng::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    // The count has 16 bits, so a larger map sends its 65535 lowest ids; a bare cast would turn
    // 65536 into 0.
    const auto count = static_cast<uint16_t>(std::min<size_t>(m_Activities.size(), UINT16_MAX));
    ar << count;
    auto it = m_Activities.begin();
    for (uint16_t i = 0; i < count; ++i, ++it) {
      it->second.Serialize(ar);
    }
    return;
  }
  Clear();
  uint16_t count = 0;
  // On false the map stays empty, having been cleared above.
  if (!ReadArchiveCount(ar, count, UINT16_MAX)) {
    return;
  }
  for (uint16_t i = 0; i < count; ++i) {
    SDynamicActivityData data;
    data.Serialize(ar);
    // A failed entry is dropped before it can enter the map; the entries read before it stay.
    if (ar.IsFailed()) {
      return;
    }
    // The key comes from the entry just read, so this must follow its Serialize.
    m_Activities.insert_or_assign(data.m_ActivityID, std::move(data));
  }
}

void SDynamicActivitySyncSubDone::Serialize(CSerializer& ar) { SerializeFields(ar, m_ActivityID, m_SubID); }

void SDynamicActivitySyncRelativeCount::Serialize(CSerializer& ar) { SerializeFields(ar, m_ActivityID, m_Progress); }

void SDynamicActivitySyncGetRewardNum::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_ActivityID, m_SubID, m_ClaimCount);
}
