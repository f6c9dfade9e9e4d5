/*
 * Serialises one skill and one buffer, each as fixed fields, a counted array of flag bytes and
 * then the optional fields which those flags announce. Both go through WriteFlagBytes and
 * ReadFlagBytes, but they number their flags separately and treat extra flag bytes differently.
 * The flags alone decide what travels: a filled list whose flag is not set is not sent.
 */
#include "game/protocol/SkillDataRecords.h"

namespace {
constexpr uint16_t kFlagCoolDown = 0;
constexpr uint16_t kFlagFloatList = 0;
constexpr uint16_t kFlagIntList = 1;
constexpr uint16_t kFlagValue = 2;
constexpr uint16_t kFlagByteList = 3;
constexpr uint8_t kStateCooling = 3;
}  // namespace

void WriteFlagBytes(CSerializer& ar, uint8_t flags) { ar << static_cast<uint8_t>(1) << flags; }

bool ReadFlagBytes(CSerializer& ar, uint8_t& count, uint8_t& first) {
  ar >> count;
  if (!ar.CheckCount(count, 255)) {
    return false;
  }
  // Each byte is consumed although only the first is kept, so that the next field is read from the
  // right place.
  for (uint8_t i = 0; i < count; ++i) {
    uint8_t byte = 0;
    ar >> byte;
    if (i == 0) {
      first = byte;
    }
  }
  return !ar.IsFailed();
}

void SSkillDataInfo_SwardSoul::Clear() {
  m_SkillID = 0xFFFFFFFF;
  m_Stage = 0;
  m_SkillLevel = 0;
  m_Extra = 0;
  m_State = 0;
  m_fIntonateLeft = -1.0f;
  m_fCoolDownLeft = -1.0f;
  m_Flag.Clear();
}

void SSkillDataInfo_SwardSoul::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_SkillID, m_Stage, m_SkillLevel, m_Extra);
  if (ar.IsStoring()) {
    WriteFlagBytes(ar, m_Flag.m_Flags[0]);
  } else {
    // The first byte is taken here whatever the count is.
    uint8_t count = 0;
    if (!ReadFlagBytes(ar, count, m_Flag.m_Flags[0])) {
      return;
    }
  }
  if (m_Flag.IsHaveFlag(kFlagCoolDown)) {
    SerializeFields(ar, m_fCoolDownLeft);
    // The state itself does not travel, so the reader derives it from the flag. Without the flag,
    // m_State stays as it was.
    if (ar.IsLoading()) {
      m_State = kStateCooling;
    }
  }
}

void SBattleUnitBuffer_SwordSoul::Clear() {
  m_BufferID = 0xFFFFFFFF;
  m_pEffectInfo = nullptr;
  m_fElapsed = 0;
  m_TickCount = 0;
  m_Level = 0;
  m_Flag.Clear();
  m_FloatList.clear();
  m_IntList.clear();
  m_CasterID = 0xFFFFFFFF;
  m_StoredValue = 0;
  m_SkillID = 0xFFFFFFFF;
  m_ByteList.clear();
  m_AttrChanges.clear();
}

void SBattleUnitBuffer_SwordSoul::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_BufferID, m_fElapsed, m_TickCount, m_Level);
  if (ar.IsStoring()) {
    WriteFlagBytes(ar, m_Flag.m_Flags[0]);
  } else {
    // More than one flag byte is not understood: all are dropped and the
    // record keeps the flags it had.
    uint8_t count = 0;
    // Starting from the present flags makes a count of 0 write the same value back.
    uint8_t first = m_Flag.m_Flags[0];
    if (!ReadFlagBytes(ar, count, first)) {
      return;
    }
    if (count <= 1) {
      m_Flag.m_Flags[0] = first;
    }
  }
  // The optional fields follow in flag order: with flags 0 and 3 set, the byte list comes directly
  // after the float list.
  if (m_Flag.IsHaveFlag(kFlagFloatList) && !SerializeList<uint32_t>(ar, m_FloatList)) {
    return;
  }
  if (m_Flag.IsHaveFlag(kFlagIntList) && !SerializeList<uint32_t>(ar, m_IntList)) {
    return;
  }
  if (m_Flag.IsHaveFlag(kFlagValue)) {
    SerializeFields(ar, m_CasterID);
  }
  if (m_Flag.IsHaveFlag(kFlagByteList)) {
    SerializeList<uint32_t>(ar, m_ByteList);
  }
}
