#pragma once

#include <array>
#include <cstdint>

#include "game/net/ArchiveNet.h"

// Learning, practising and putting on skills, and the server's replies. A
// result of 0 means success.
constexpr uint16_t NMSG_C_GS_SKILL_LearnSkill = 30602;
constexpr uint16_t NMSG_C_GS_SKILL_PracticeSkill = 30604;
constexpr uint16_t NMSG_C_GS_SKILL_PutonSkill = 30606;
constexpr uint16_t NMSG_GS_C_SKILL_LearnSkillRT = 35504;
constexpr uint16_t NMSG_GS_C_SKILL_PracticeSkillRT = 35506;
constexpr uint16_t NMSG_GS_C_SKILL_PutonRT = 35511;

// Number of put-on skill slots.
constexpr int kPutonSkillSlots = 4;

struct SCC2GS_LearnSkill {
  SCC2GS_LearnSkill() { Clear(); }
  void Clear() { m_SkillID = 0xFFFFFFFF; }
  void Serialize(CSerializer& ar);
  uint32_t m_SkillID;
};

struct SCC2GS_PracticeSkill {
  SCC2GS_PracticeSkill() { Clear(); }
  void Clear() { m_SkillID = 0xFFFFFFFF; }
  void Serialize(CSerializer& ar);
  uint32_t m_SkillID;
};

// Puts a skill into a slot (0 to 3), or empties the slot with skill id -1.
struct SCC2GS_Puton_skill {
  SCC2GS_Puton_skill() { Clear(); }
  void Clear() {
    m_Slot = 0xFFFFFFFF;
    m_SkillID = 0xFFFFFFFF;
  }
  void Serialize(CSerializer& ar);
  uint32_t m_Slot;
  uint32_t m_SkillID;
};

// Results 1 to 5 are refusals.
struct SGS2CC_LearnSkillRT {
  SGS2CC_LearnSkillRT() { Clear(); }
  void Clear() {
    m_Result = 255;
    m_SkillID = 0xFFFFFFFF;
  }
  void Serialize(CSerializer& ar);
  uint8_t m_Result;
  uint32_t m_SkillID;
};

struct SGS2CC_PracticeSkillRT {
  SGS2CC_PracticeSkillRT() { Clear(); }
  void Clear() {
    m_Result = 0;
    m_SkillID = 0;
  }
  void Serialize(CSerializer& ar);
  uint8_t m_Result;
  uint32_t m_SkillID;
};

// The skills of the four slots after a put-on (-1 for an empty slot).
struct SGS2CC_Puton_rt {
  SGS2CC_Puton_rt() { Clear(); }
  void Clear() {
    m_Result = 0;
    m_SlotSkills.fill(0xFFFFFFFF);
  }
  void Serialize(CSerializer& ar);
  uint8_t m_Result;
  std::array<uint32_t, kPutonSkillSlots> m_SlotSkills;
};
