#include "tools/sample/servers/SampleGameSkills.h"

#include "game/net/RecordBytes.h"
#include "game/protocol/SceneObjectRecords.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillPutonSystem.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

constexpr uint8_t kAddBufferCommand = 24;

nettest::Bytes BytesOf(const CMemoryBuffer& buffer) {
  return nettest::Bytes(buffer.GetData(), buffer.GetData() + buffer.GetLength());
}

// The put-on slots, the skill count and each skill's record, as the client's
// skill manager reads them.
nettest::Bytes SkillList() {
  CSkillPutonSystem puton;
  puton.SetPutonSkills({static_cast<unsigned long>(sample::kSkills[0]), CSkillPutonSystem::kEmpty,
                        CSkillPutonSystem::kEmpty, CSkillPutonSystem::kEmpty});
  CMemoryBuffer buffer;
  CSerializer ar;
  ar.BeginWriting(buffer, true);
  puton.Serialize(ar);
  ar << static_cast<uint16_t>(std::size(sample::kSkills));
  for (int id : sample::kSkills) {
    SSkillDataInfo_SwardSoul skill;
    skill.m_SkillID = static_cast<uint32_t>(id);
    skill.m_Stage = 1;
    skill.m_SkillLevel = 1;
    skill.Serialize(ar);
  }
  ar.EndWriting();
  return BytesOf(buffer);
}

}  // namespace

void AddSampleSkills(nettest::SGameScript& script) {
  script.sceneMessages.push_back({NMSG_GS_C_SKILL_SkillMng, SkillList()});
}

std::pair<uint16_t, nettest::Bytes> SampleAuraCommand(uint32_t objectId) {
  SBattleUnitBuffer_SwordSoul aura;
  aura.m_BufferID = static_cast<uint32_t>(sample::kAuraBuffer);
  aura.m_Level = 1;
  SReceiveCommandMsgInfo command;
  command.m_ObjID = objectId;
  command.m_CmdCode = kAddBufferCommand;
  command.m_CmdData = WriteRecord(aura);
  return {NMSG_GS_C_SCENE_ReceiveCommand, BytesOf(WriteRecord(command))};
}
