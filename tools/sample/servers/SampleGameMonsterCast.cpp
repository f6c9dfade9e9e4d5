/*
 * Answers a step of the own player with the chief's cast, once, after the player has used its
 * first skill. Two replies work together through shared flags: the skill reply sets one, the move
 * reply reads it and claims the other.
 */
#include "tools/sample/servers/SampleGameMonsterCast.h"

#include "game/net/RecordBytes.h"
#include "game/protocol/FieldSyncRecords.h"
#include "game/protocol/ReadMsg.h"
#include "tools/sample/servers/SampleGame.h"
#include "tools/sample/tree/SampleScene.h"
#include "tools/sample/tree/SampleTables.h"

#include <atomic>
#include <memory>
#include <vector>

namespace {

constexpr uint8_t kFacingRight = 1;

}  // namespace

std::pair<uint16_t, nettest::Bytes> SampleMonsterCastMessage() {
  SNewSync_UseSkill cast;
  // The encounter places the bandit at kEncounterObject and the chief at the id after it.
  cast.m_ObjID = sample::kEncounterObject + 1;
  cast.m_SkillID = static_cast<uint32_t>(sample::kFlyingSkill);
  cast.m_Dir = kFacingRight;
  const CMemoryBuffer bytes = WriteRecord(cast);
  return {NMSG_GS_C_SYNC_UseSkill, nettest::Bytes(bytes.GetData(), bytes.GetData() + bytes.GetLength())};
}

void AddSampleMonsterCast(nettest::SGameScript& script) {
  // Once for the world, whichever copy of the script hears the skill and the
  // step.
  auto skillUsed = std::make_shared<std::atomic<bool>>(false);
  auto cast = std::make_shared<std::atomic<bool>>(false);
  script.replies[NMSG_C_GS_SYNC_UseSkill] = [skillUsed](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SNewSync_UseSkill use;
    // Another object's skill, another skill of the player or an unreadable message leaves the flag
    // as it is.
    if (ReadFromSerializeBufferEx(use, msg.payload.data(), msg.payload.size(), "sUseSkill", __FILE__, __LINE__) &&
        use.m_ObjID == kSampleSelfObject && use.m_SkillID == static_cast<uint32_t>(sample::kSkills[0])) {
      skillUsed->store(true);
    }
    return std::vector<std::pair<uint16_t, nettest::Bytes>>();
  };
  script.replies[NMSG_C_GS_SYNC_Move] = [skillUsed, cast](nettest::SGameScript&, const nettest::SClientMsg&) {
    std::vector<std::pair<uint16_t, nettest::Bytes>> messages;
    // The order matters: steps before the skill stop at the first test and do not use up the cast.
    // The exchange returns the old value, so only one step can find it false.
    if (skillUsed->load() && !cast->exchange(true)) messages.push_back(SampleMonsterCastMessage());
    return messages;
  };
}
