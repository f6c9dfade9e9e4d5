/*
 * Converts battle unit records to and from their archive form, with the archive's direction
 * deciding whether fields are read or written. Packed positions, signed-byte kinds and mark bits
 * are handled per direction, while plain fields go through shared calls. Optional parts depend on
 * flags sent ahead of them, so the flags must precede the data they describe.
 */
#include "game/protocol/BattleUnitRecords.h"

#include <algorithm>

#include "game/net/MsgPos.h"
#include "game/protocol/WireFields.h"

namespace {

constexpr uint8_t kDamageCritical = 1;
constexpr uint8_t kDamageSecondMark = 2;
constexpr unsigned short kEffectBufferValues = 0;
constexpr size_t kMaxTargets = 255;

// A map coordinate as its packed 16-bit step count.
void SerializePosValue(CSerializer& ar, float& value) {
  if (ar.IsStoring()) {
    ar << PackMsgPosValue(value);
    return;
  }
  short packed = 0;
  ar >> packed;
  // A failed read leaves the old coordinate in place.
  if (!ar.IsFailed()) value = UnpackMsgPosValue(packed);
}

}  // namespace

// Targets left in the list set kFlagTargets again on the next write.
void SAttackDataInfo::Clear() {
  m_SkillID = 0xFFFFFFFF;
  m_fPosX = m_fPosY = m_fPosZ = 0;
  m_fExtra1 = m_fExtra2 = 0;
  m_bMark = false;
  m_Flag = 0;
}

void SAttackDataInfo::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    // Bits are added here and not removed, so one set beforehand still holds: kFlagTargets with an
    // empty list writes a count of 0.
    if (m_bMark) m_Flag |= kFlagMark;
    if (!m_Targets.empty()) m_Flag |= kFlagTargets;
    // An id of 70000 exceeds 65535 and takes 32 bits, while 500 takes 16; the default 0xFFFFFFFF
    // also goes long.
    if (m_SkillID > 0xFFFF) m_Flag |= kFlagLongID;
  }
  SerializeFields(ar, m_Flag);
  if (m_Flag & kFlagLongID) {
    SerializeFields(ar, m_SkillID);
  } else if (ar.IsStoring()) {
    ar << static_cast<unsigned short>(m_SkillID);
  } else {
    unsigned short id = 0;
    ar >> id;
    if (!ar.IsFailed()) m_SkillID = id;
  }
  SerializePosValue(ar, m_fPosX);
  SerializePosValue(ar, m_fPosY);
  SerializePosValue(ar, m_fPosZ);
  if (m_Flag & kFlagExtra) SerializeFields(ar, m_fExtra1, m_fExtra2);
  if (m_Flag & kFlagTargets) {
    if (ar.IsStoring()) {
      // The clamp keeps the cast from wrapping: 300 targets send 255, where a bare cast would give
      // 44.
      const auto count = static_cast<uint8_t>(std::min(m_Targets.size(), kMaxTargets));
      ar << count;
      for (size_t i = 0; i < count; ++i) ar << m_Targets[i];
    } else {
      m_Targets.clear();
      uint8_t count = 0;
      ar >> count;
      if (!ar.CheckCount(count, kMaxTargets)) return;
      for (uint8_t i = 0; i < count && !ar.IsFailed(); ++i) {
        uint32_t id = 0;
        ar >> id;
        if (!ar.IsFailed()) m_Targets.push_back(id);
      }
    }
  }
  // Set last, so a read that failed partway does not set the mark.
  if (ar.IsLoading() && !ar.IsFailed() && (m_Flag & kFlagMark)) m_bMark = true;
}

void SDamageDataInfo::Clear() {
  m_AttackerID = 0xFFFFFFFF;
  m_nKind = -1;
  m_nValue = 0;
  m_nElement = -1;
  m_bCritical = 0;
  m_bSecondMark = 0;
  m_SkillID = 0xFFFFFFFF;
  m_fFactor = -10.0f;
}

void SDamageDataInfo::Serialize(CSerializer& ar) {
  if (ar.IsStoring()) {
    // Critical alone gives 1, the second mark alone 2, both 3.
    const uint8_t marks = (m_bCritical ? kDamageCritical : 0) | (m_bSecondMark ? kDamageSecondMark : 0);
    // Going through signed char keeps -1 intact whether or not plain char is signed: it travels as
    // 0xFF and reads back as -1.
    ar << static_cast<char>(static_cast<signed char>(m_nKind)) << static_cast<char>(static_cast<signed char>(m_nElement))
       << marks;
  } else {
    char kind = 0;
    char element = 0;
    uint8_t marks = 0;
    ar >> kind >> element >> marks;
    if (ar.IsFailed()) return;
    m_nKind = static_cast<signed char>(kind);
    m_nElement = static_cast<signed char>(element);
    if (marks & kDamageCritical) m_bCritical = 1;
    if (marks & kDamageSecondMark) m_bSecondMark = 1;
  }
  SerializeFields(ar, m_AttackerID, m_nValue, m_SkillID, m_fFactor);
}

void SSkillBulletData::Clear() {
  m_SkillID = 0xFFFFFFFF;
  m_fValue1 = m_fDuration = m_fValue2 = 0;
  m_fStartX = m_fStartY = m_fDirection = 0;
}

void SSkillBulletData::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_SkillID, m_fValue1, m_fDuration, m_fValue2, m_fStartX, m_fStartY, m_fDirection);
}

void SRoleBigStateChange::Serialize(CSerializer& ar) { SerializeFields(ar, m_State); }

void SBeginIntonate::Clear() {
  m_SkillID = 0xFFFFFFFF;
  m_fValue = 0;
  m_fTime = -1.0f;
}

void SBeginIntonate::Serialize(CSerializer& ar) { SerializeFields(ar, m_SkillID, m_fValue, m_fTime); }

void SEffectBufferInfo::Clear() {
  m_BufferID = 0xFFFFFFFF;
  m_Flag.Clear();
  m_fValue1 = -1.0f;
  m_fValue2 = -1.0f;
}

void SEffectBufferInfo::Serialize(CSerializer& ar) {
  SerializeFields(ar, m_BufferID);
  if (ar.IsStoring()) {
    WriteFlagBytes(ar, m_Flag.m_Flags[0]);
  } else {
    uint8_t count = 0;
    // Stop on failure, since the flag that decides whether the values follow was not read.
    if (!ReadFlagBytes(ar, count, m_Flag.m_Flags[0])) return;
  }
  if (m_Flag.IsHaveFlag(kEffectBufferValues)) SerializeFields(ar, m_fValue1, m_fValue2);
}
