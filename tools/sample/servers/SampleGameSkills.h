#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "game/net/tests/support/GameConversation.h"
#include "game/protocol/SkillRequestRecords.h"
#include "tools/sample/tree/SampleTables.h"

class CSampleCharacters;

namespace sample {
inline constexpr uint32_t kNoPutonSkill = 0xFFFFFFFF;
}  // namespace sample

// The own character's skills as the server keeps them: each learnt skill's
// level by id and the skill in each put-on slot. A character starts with the
// three sample skills at level 1, the first put on.
struct SSampleSkills {
  std::map<uint32_t, uint16_t> m_Levels = {{static_cast<uint32_t>(sample::kSkills[0]), 1},
                                           {static_cast<uint32_t>(sample::kSkills[1]), 1},
                                           {static_cast<uint32_t>(sample::kSkills[2]), 1}};
  std::array<uint32_t, kPutonSkillSlots> m_Slots{static_cast<uint32_t>(sample::kSkills[0]), sample::kNoPutonSkill,
                                                 sample::kNoPutonSkill, sample::kNoPutonSkill};
  bool operator==(const SSampleSkills&) const = default;
};

// Once the map is built the server sends the character's whole skill list
// (35501) as it keeps it: the put-on slots and each skill at its level.
void AddSampleSkills(nettest::SGameScript& script, const std::shared_ptr<CSampleCharacters>& characters);

// The command (35177, code 24) that gives a figure the sample aura buffer.
std::pair<uint16_t, nettest::Bytes> SampleAuraCommand(uint32_t objectId);
