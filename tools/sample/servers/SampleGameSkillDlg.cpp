/*
 * Serves the skill dialog's learn, level-up and put-on requests and adds the purse to every built
 * map. The handlers look up the current character and work directly on its stored skills and
 * honour, so a change holds for later requests. Learning and levelling go through Pay before a
 * level is touched, and a granted one reports the purse, the result and the skill in that order.
 * Putting on costs nothing and only changes which ids stand in the slots.
 */
#include "tools/sample/servers/SampleGameSkillDlg.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "game/protocol/PlayerInfo.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/SkillDataRecords.h"
#include "game/protocol/SkillRequestRecords.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/servers/SampleRefusal.h"
#include "tools/sample/tree/SampleSkillDialogs.h"
#include "tools/sample/tree/SampleTables.h"

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;
constexpr uint8_t kRefused = 1;

// Returns false when the payload does not parse; the callers then send no answer at all.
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

// What a request pays with: the script's silver and the character's honour.
struct SSkillPurse {
  nettest::SGameScript& m_Script;
  // Refers to the character's stored honour, so what Pay takes is gone from the character and not
  // from a copy.
  int& m_nHonour;
};

// The silver and honour left (35153).
std::pair<uint16_t, nettest::Bytes> PurseLeft(const SSkillPurse& purse) {
  // Call this after Pay, since it reads the amounts as they stand. The ingots go along although
  // skills cost none, because they share the currency field with the silver.
  SActPlayerInfo update;
  update.m_UpdateType = ePlayerInfo_Fields;
  update.m_CharInfo.m_GlobalID = purse.m_Script.character.globalID;
  update.m_UpdateFlags.SetFlag(ePlayerField_Currency);
  update.m_UpdateFlags.SetFlag(ePlayerField_XiuZhen);
  update.m_CharInfo.m_Currency.m_llMoney = purse.m_Script.silver;
  update.m_CharInfo.m_Currency.m_llPoint = purse.m_Script.character.ingots;
  update.m_CharInfo.m_XiuZhen = purse.m_nHonour;
  return {NMSG_GS_C_PlayerInfo, ServerPayload(update)};
}

// Takes the silver and honour of the skill level; the reason it cannot, else
// nothing.
std::optional<std::pair<uint16_t, nettest::Bytes>> Pay(const SSkillPurse& purse, int level) {
  // Checked first, so that no cost is looked up for a level above kSkillCostLevels.
  if (level > sample::kSkillCostLevels) return SampleRefusal("技能已达最高等级");
  const long long cost = sample::SkillLevelCost(level);
  // Both balances are checked before either is lowered, so a refusal leaves both whole. The same
  // cost comes off each: at a cost of 30, silver 500 and honour 40 become 470 and 10.
  if (purse.m_Script.silver < cost) return SampleRefusal("银两不足");
  if (purse.m_nHonour < cost) return SampleRefusal("荣誉不足");
  purse.m_Script.silver -= cost;
  purse.m_nHonour -= static_cast<int>(cost);
  return std::nullopt;
}

Messages OnLearn(SSampleSkills& skills, const SSkillPurse& purse, const nettest::SClientMsg& msg) {
  SCC2GS_LearnSkill request;
  if (!ReadSkillRequest(request, msg)) return {};
  SGS2CC_LearnSkillRT answer;
  answer.m_SkillID = request.m_SkillID;
  answer.m_Result = kRefused;
  // A skill already learnt is refused before Pay, so it costs nothing and keeps its level.
  if (skills.m_Levels.count(request.m_SkillID) != 0) return {{NMSG_GS_C_SKILL_LearnSkillRT, ServerPayload(answer)}};
  if (auto reason = Pay(purse, 1)) return {*reason, {NMSG_GS_C_SKILL_LearnSkillRT, ServerPayload(answer)}};
  skills.m_Levels[request.m_SkillID] = 1;
  answer.m_Result = 0;
  return {PurseLeft(purse), {NMSG_GS_C_SKILL_LearnSkillRT, ServerPayload(answer)}, SkillData(request.m_SkillID, 1)};
}

Messages OnPractice(SSampleSkills& skills, const SSkillPurse& purse, const nettest::SClientMsg& msg) {
  SCC2GS_PracticeSkill request;
  if (!ReadSkillRequest(request, msg)) return {};
  SGS2CC_PracticeSkillRT answer;
  answer.m_SkillID = request.m_SkillID;
  answer.m_Result = kRefused;
  const auto learnt = skills.m_Levels.find(request.m_SkillID);
  if (learnt == skills.m_Levels.end()) return {{NMSG_GS_C_SKILL_PracticeSkillRT, ServerPayload(answer)}};
  // The price is that of the level the skill has now: going from 2 to 3 pays SkillLevelCost(2). A
  // skill at kSkillCostLevels can still rise once, and the request after that is refused.
  if (auto reason = Pay(purse, learnt->second)) return {*reason, {NMSG_GS_C_SKILL_PracticeSkillRT, ServerPayload(answer)}};
  ++learnt->second;
  answer.m_Result = 0;
  return {PurseLeft(purse), {NMSG_GS_C_SKILL_PracticeSkillRT, ServerPayload(answer)},
          SkillData(learnt->first, learnt->second)};
}

Messages OnPuton(SSampleSkills& skills, const nettest::SClientMsg& msg) {
  SCC2GS_Puton_skill request;
  if (!ReadSkillRequest(request, msg)) return {};
  SGS2CC_Puton_rt answer;
  // kNoPutonSkill counts as known so that a request can empty a slot.
  const bool known = request.m_SkillID == sample::kNoPutonSkill || skills.m_Levels.count(request.m_SkillID) != 0;
  // With a skill in slot 0, putting it into slot 2 first empties slot 0 and then overwrites
  // whatever slot 2 held.
  if (request.m_Slot < skills.m_Slots.size() && known) {
    // A skill stands in one slot at most.
    std::replace(skills.m_Slots.begin(), skills.m_Slots.end(), request.m_SkillID, sample::kNoPutonSkill);
    skills.m_Slots[request.m_Slot] = request.m_SkillID;
    answer.m_Result = 0;
  } else {
    answer.m_Result = kRefused;
  }
  // Sent on a refusal too, then with the slots unchanged.
  answer.m_SlotSkills = skills.m_Slots;
  return {{NMSG_GS_C_SKILL_PutonRT, ServerPayload(answer)}};
}

}  // namespace

void AddSampleSkillLearning(nettest::SGameScript& script, const SampleCharacters& characters) {
  // Every built map brings the silver and the ingots the character holds then.
  script.onSceneBuilt = [previous = script.onSceneBuilt](nettest::SGameScript& built, Messages& messages) {
    // The hook set earlier runs first, so its messages stay ahead of the purse.
    if (previous) previous(built, messages);
    messages.push_back(sample::SampleSilverUpdate(built, built.silver));
  };
  const std::pair<uint16_t, Messages (*)(SSampleSkills&, const SSkillPurse&, const nettest::SClientMsg&)> paid[] = {
      {NMSG_C_GS_SKILL_LearnSkill, &OnLearn},
      {NMSG_C_GS_SKILL_PracticeSkill, &OnPractice},
  };
  for (const auto& [id, reply] : paid) {
    // The handler keeps its own copy of the function pointer, since the table is gone once this
    // function returns.
    script.replies[id] = [characters, handler = reply](nettest::SGameScript& current, const nettest::SClientMsg& msg) {
      SSampleCharacter& character = characters->Of(current);
      return handler(character.m_Skills, {current, character.m_Honour}, msg);
    };
  }
  script.replies[NMSG_C_GS_SKILL_PutonSkill] = [characters](nettest::SGameScript& current,
                                                            const nettest::SClientMsg& msg) {
    return OnPuton(characters->Of(current).m_Skills, msg);
  };
}
