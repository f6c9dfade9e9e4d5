#pragma once

#include <cstdint>
#include <vector>

#include "game/net/ArchiveNet.h"
#include "game/protocol/SkillDataRecords.h"

// What the battle system keeps of a unit's attack, damage, bullet, big-state
// change, intonation and buffer reference. They travel as the payloads of
// object commands (35177) addressed to one figure, and the skill engine
// keeps the same records in memory.

// The skill use a unit shows: the skill, where it was used, whom it aims at.
struct SAttackDataInfo {
  // Optional parts of the record, as bits of its flag byte.
  static constexpr uint8_t kFlagMark = 1;
  static constexpr uint8_t kFlagExtra = 2;    // the extra pair travels
  static constexpr uint8_t kFlagTargets = 4;  // the target list travels
  static constexpr uint8_t kFlagLongID = 8;   // the skill id needs 32 bits

  SAttackDataInfo() { Clear(); }
  // Back to the defaults; the target list stays as it is.
  void Clear();
  // Writing first adds the mark, target and long-id bits the data calls for
  // (the extra pair goes out only when its bit is set). Reading replaces the
  // target list only when the record carries one, and sets the mark only when
  // its bit is set.
  void Serialize(CSerializer& ar);

  uint32_t m_SkillID;
  float m_fPosX;  // map units; positions travel packed in steps of 0.05
  float m_fPosY;
  float m_fPosZ;
  std::vector<uint32_t> m_Targets;  // object ids; at most 255 travel
  float m_fExtra1;
  float m_fExtra2;
  bool m_bMark;
  uint8_t m_Flag;
};

// One damage result shown on a unit.
struct SDamageDataInfo {
  SDamageDataInfo() { Clear(); }
  void Clear();
  // Kind and element travel as signed bytes, the two marks as bits 1 and 2 of
  // one byte (reading sets a mark whose bit is set and leaves the other).
  void Serialize(CSerializer& ar);
  bool IsDamageDataValid() const { return m_nKind >= 0; }

  uint32_t m_AttackerID;
  int32_t m_nKind;     // the result kind; -1 none
  int32_t m_nValue;    // damage or healing
  int32_t m_nElement;  // element index; -1 none
  int32_t m_bCritical;
  int32_t m_bSecondMark;
  uint32_t m_SkillID;
  float m_fFactor;
};

// The bullet a unit fires. The owner is filled where the bullet is made and
// never travels.
struct SSkillBulletData {
  SSkillBulletData() { Clear(); }
  // Back to the defaults; the owner stays as it is.
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_SkillID;
  uint32_t m_OwnerID = 0xFFFFFFFF;
  float m_fValue1;
  float m_fDuration;  // of the bullet's whole curve
  float m_fValue2;
  float m_fStartX;    // map units
  float m_fStartY;
  float m_fDirection;  // -1 facing left, 1 facing right
};

// A unit's new big state.
struct SRoleBigStateChange {
  void Clear() { m_State = 2; }
  void Serialize(CSerializer& ar);

  uint8_t m_State = 2;
};

// The start of an intonation.
struct SBeginIntonate {
  SBeginIntonate() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_SkillID;
  float m_fValue;
  float m_fTime;
};

// A reference to a buffer by id. Of the flag bytes that arrive only the first
// is kept; the others are read and dropped. The two values travel with flag 0.
struct SEffectBufferInfo {
  SEffectBufferInfo() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_BufferID;
  SBufferSerializeFlagInfo m_Flag;
  float m_fValue1;
  float m_fValue2;
};
