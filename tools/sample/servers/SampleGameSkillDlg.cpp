#include "tools/sample/servers/SampleGameSkillDlg.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillRequestRecords.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;
constexpr uint32_t kEmpty = 0xFFFFFFFF;
constexpr uint8_t kRefused = 1;

// The own character's skills as the server keeps them, and the purse
// message put among the scene messages for the character that entered.
struct SSkillWorld {
  std::map<uint32_t, uint16_t> m_Levels;
  std::array<uint32_t, kPutonSkillSlots> m_Slots{kEmpty, kEmpty, kEmpty, kEmpty};
  std::pair<uint16_t, nettest::Bytes> m_Purse;
};

// The entering character's silver beside its ingots, in place of the purse
// put there before.
void PutPurse(nettest::SGameScript& script, SSkillWorld& world) {
  auto& messages = script.sceneMessages;
  const auto found = std::find(messages.begin(), messages.end(), world.m_Purse);
  if (found != messages.end()) messages.erase(found);
  SActPlayerInfo update;
  update.m_UpdateType = ePlayerInfo_Fields;
  update.m_CharInfo.m_GlobalID = script.character.globalID;
  update.m_UpdateFlags.SetFlag(ePlayerField_Currency);
  update.m_CharInfo.m_Currency.m_llMoney = kSampleSilver;
  update.m_CharInfo.m_Currency.m_llPoint = script.character.ingots;
  world.m_Purse = {NMSG_GS_C_PlayerInfo, ServerPayload(update)};
  messages.push_back(world.m_Purse);
}

template <class Record>
bool ReadSkillRequest(Record& record, const nettest::SClientMsg& msg) {
  return ReadFromSerializeBufferEx(record, msg.payload.data(), msg.payload.size(), "sample skills", __FILE__, __LINE__);
}

std::pair<uint16_t, nettest::Bytes> SkillData(uint32_t id, uint16_t level) {
  SSkillDataInfo_SwardSoul record;
  record.m_SkillID = id;
  record.m_Stage = 1;
  record.m_SkillLevel = level;
  return {NMSG_GS_C_SKILL_SkillData, ServerPayload(record)};
}

Messages OnLearn(SSkillWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_LearnSkill request;
  if (!ReadSkillRequest(request, msg)) return {};
  SGS2CC_LearnSkillRT answer;
  answer.m_SkillID = request.m_SkillID;
  if (world.m_Levels.count(request.m_SkillID) != 0) {
    answer.m_Result = kRefused;
    return {{NMSG_GS_C_SKILL_LearnSkillRT, ServerPayload(answer)}};
  }
  world.m_Levels[request.m_SkillID] = 1;
  answer.m_Result = 0;
  return {{NMSG_GS_C_SKILL_LearnSkillRT, ServerPayload(answer)}, SkillData(request.m_SkillID, 1)};
}

Messages OnPractice(SSkillWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_PracticeSkill request;
  if (!ReadSkillRequest(request, msg)) return {};
  SGS2CC_PracticeSkillRT answer;
  answer.m_SkillID = request.m_SkillID;
  const auto learnt = world.m_Levels.find(request.m_SkillID);
  if (learnt == world.m_Levels.end()) {
    answer.m_Result = kRefused;
    return {{NMSG_GS_C_SKILL_PracticeSkillRT, ServerPayload(answer)}};
  }
  ++learnt->second;
  answer.m_Result = 0;
  return {{NMSG_GS_C_SKILL_PracticeSkillRT, ServerPayload(answer)}, SkillData(learnt->first, learnt->second)};
}

Messages OnPuton(SSkillWorld& world, const nettest::SClientMsg& msg) {
  SCC2GS_Puton_skill request;
  if (!ReadSkillRequest(request, msg)) return {};
  SGS2CC_Puton_rt answer;
  const bool known = request.m_SkillID == kEmpty || world.m_Levels.count(request.m_SkillID) != 0;
  if (request.m_Slot < world.m_Slots.size() && known) {
    // A skill stands in one slot at most.
    std::replace(world.m_Slots.begin(), world.m_Slots.end(), request.m_SkillID, kEmpty);
    world.m_Slots[request.m_Slot] = request.m_SkillID;
    answer.m_Result = 0;
  } else {
    answer.m_Result = kRefused;
  }
  answer.m_SlotSkills = world.m_Slots;
  return {{NMSG_GS_C_SKILL_PutonRT, ServerPayload(answer)}};
}

}  // namespace

void AddSampleSkillLearning(nettest::SGameScript& script) {
  auto world = std::make_shared<SSkillWorld>();
  for (int id : sample::kSkills) world->m_Levels[static_cast<uint32_t>(id)] = 1;
  world->m_Slots[0] = static_cast<uint32_t>(sample::kSkills[0]);
  PutPurse(script, *world);
  script.onEnter = [previous = script.onEnter, world](nettest::SGameScript& entered) {
    if (previous) previous(entered);
    PutPurse(entered, *world);
  };
  const std::pair<uint16_t, Messages (*)(SSkillWorld&, const nettest::SClientMsg&)> handlers[] = {
      {NMSG_C_GS_SKILL_LearnSkill, &OnLearn},
      {NMSG_C_GS_SKILL_PracticeSkill, &OnPractice},
      {NMSG_C_GS_SKILL_PutonSkill, &OnPuton},
  };
  for (const auto& [id, reply] : handlers) {
    script.replies[id] = [world, handler = reply](nettest::SGameScript&, const nettest::SClientMsg& msg) {
      return handler(*world, msg);
    };
  }
}
