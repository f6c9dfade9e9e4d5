#pragma once

#include <cstdint>
#include <vector>

#include "game/net/MemoryBuffer.h"
#include "game/net/ArchiveNet.h"
#include "game/net/tests/support/LoopbackServer.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillPutonSystem.h"

// The own character's skill list as a sample server sends it (35501): the
// put-on slots, then each skill's record.
struct SSampleSkillList {
  CSkillPutonSystem m_Puton;
  std::vector<SSkillDataInfo_SwardSoul> m_Skills;
  bool m_bRead = false;  // the whole payload read
};

inline SSampleSkillList ReadSampleSkillList(const nettest::Bytes& payload) {
  SSampleSkillList list;
  CMemoryBuffer bytes(payload.data(), static_cast<uint32_t>(payload.size()));
  CSerializer in;
  in.BeginReading(bytes, true);
  list.m_Puton.Serialize(in);
  uint16_t count = 0;
  in >> count;
  for (uint16_t i = 0; i < count && !in.IsFailed(); ++i) {
    SSkillDataInfo_SwardSoul skill;
    skill.Serialize(in);
    list.m_Skills.push_back(skill);
  }
  list.m_bRead = !in.IsFailed();
  return list;
}
