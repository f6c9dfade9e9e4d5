#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/WireFields.h"

struct SSkillEffectInfo;

// One skill's data for message 35502 (alone), inside the battle-unit
// create-info, and inside the player's whole skill manager (35501).
constexpr uint16_t NMSG_GS_C_SKILL_SkillMng = 35501;
constexpr uint16_t NMSG_GS_C_SKILL_SkillData = 35502;

// The optional fields of a skill record (flag 0: the cool-down value).
struct SSkillSerializeFlagInfo : SSerializeFlagBits<1> {};
// The optional fields of a buffer record (flags 0 to 3: float list, int list,
// flagged value, byte list).
struct SBufferSerializeFlagInfo : SSerializeFlagBits<1> {};

// A flag array on the wire: a `uchar` count of flag bytes, then those bytes.
// Writing sends the count 1 and the one byte.
void WriteFlagBytes(CSerializer& ar, uint8_t flags);
// Reads the count and the bytes; false when the read failed. `count` and
// `first` receive the count and the first byte (unchanged when the count is 0).
bool ReadFlagBytes(CSerializer& ar, uint8_t& count, uint8_t& first);

// One learnt sword-soul skill. A record read with a cool-down is cooling
// (state 3).
struct SSkillDataInfo_SwardSoul {
  SSkillDataInfo_SwardSoul() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_SkillID;
  uint8_t m_Stage;           // picks the logic row: 1 the first, 2 to 10 the further ones; else none
  uint16_t m_SkillLevel;     // 0 makes the skill unusable
  uint32_t m_Extra;          // carried and sent back
  uint8_t m_State;           // 0 ready, 3 cooling down
  float m_fIntonateLeft;     // seconds of intonation left; not on the wire
  float m_fCoolDownLeft;     // seconds of cool-down left, sent with flag 0
  SSkillSerializeFlagInfo m_Flag;  // flag 0: a cool-down runs; flag 1: the skill is blocked
};

// One buffer (timed status effect) on a unit, read from object command data
// or made by the skill effects. Its effect row, stored value and skill never
// travel.
struct SBattleUnitBuffer_SwordSoul {
  SBattleUnitBuffer_SwordSoul() { Clear(); }
  void Clear();
  void Serialize(CSerializer& ar);

  uint32_t m_BufferID;                         // the skill-effect row's id
  const SSkillEffectInfo* m_pEffectInfo;       // that row, or null
  float m_fElapsed;                            // seconds run
  uint32_t m_TickCount;
  uint8_t m_Level;
  uint32_t m_CasterID;                         // flag 2
  int32_t m_StoredValue;                       // a caster's attribute kept for the effect
  uint32_t m_SkillID;                          // the skill that applied it
  SBufferSerializeFlagInfo m_Flag;
  std::vector<float> m_FloatList;  // flag 0
  std::vector<int> m_IntList;      // flag 1
  std::vector<uint8_t> m_ByteList; // flag 3
  // Never on the wire: the change an attribute buffer made to each of its
  // attributes, taken back exactly when it goes.
  std::vector<int32_t> m_AttrChanges;
};
