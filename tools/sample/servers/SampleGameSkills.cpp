/*
 * Sends a character's skills once a map is built, and makes the command that puts an aura on a
 * figure. The list is written from the character's stored skills at that moment, so each new map
 * brings the levels and slots as they stand then.
 */
#include "tools/sample/servers/SampleGameSkills.h"

#include "game/net/RecordBytes.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillPutonSystem.h"
#include "tools/sample/servers/SampleCharacters.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

constexpr uint8_t kAddBufferCommand = 24;

// Copies the bytes out, so the result outlives the buffer.
nettest::Bytes BytesOf(const CMemoryBuffer& buffer) {
  return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// The put-on slots, the skill count and each skill's record, as the client's
// skill manager reads them.
nettest::Bytes SkillList(const SSampleSkills& skills) {
  CSkillPutonSystem puton;
  puton.SetPutonSkills({skills.m_Slots[0], skills.m_Slots[1], skills.m_Slots[2], skills.m_Slots[3]});
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  puton.Serialize(ar);
  // The count stands before the records and must match their number; the map yields them in rising
  // id order.
  ar << static_cast<uint16_t>(skills.m_Levels.size());
  for (const auto& [id, level] : skills.m_Levels) {
    SSkillDataInfo_SwardSoul skill;
    skill.m_SkillID = id;
    skill.m_Stage = 1;
    skill.m_SkillLevel = level;
    skill.Serialize(ar);
  }
  ar.EndWriting();
  return BytesOf(buffer);
}

}  // namespace

void AddSampleSkills(nettest::SGameScript& script, const SampleCharacters& characters) {
  script.onSceneBuilt = [previous = script.onSceneBuilt, characters](nettest::SGameScript& built,
                                                                     SampleMessages& messages) {
    if (previous) previous(built, messages);
    messages.emplace_back(NMSG_GS_C_SKILL_SkillMng, SkillList(characters->Of(built).m_Skills));
  };
}

std::pair<uint16_t, nettest::Bytes> SampleAuraCommand(uint32_t objectId) {
  SBattleUnitBuffer_SwordSoul aura;
  aura.m_BufferID = static_cast<uint32_t>(sample::kAuraBuffer);
  aura.m_Level = 1;
  SReceiveCommandMsgInfo command;
  command.m_ObjID = objectId;
  command.m_CmdCode = kAddBufferCommand;
  // The aura is serialized by itself first and travels as the data inside the command record,
  // which is then serialized in turn.
  command.m_CmdData = WriteRecord(aura);
  return {NMSG_GS_C_SCENE_ReceiveCommand, BytesOf(WriteRecord(command))};
}
