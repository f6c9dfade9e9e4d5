/*
 * Answers the end of the camp's mission and the card draws, then hands the player what those
 * answers show. AddSampleStageAward installs handlers that keep no state: each reads a request and
 * builds a won result, a leaving result or a card reply. AddSampleAwardGains wraps both handlers,
 * runs the earlier one first and appends purse and bag messages when its answer is not empty. It
 * has to be called second, because it captures the handlers the script holds at that moment. Both
 * layers take their items from the same builders, so the lists cannot drift apart.
 */
#include "tools/sample/servers/SampleGameAward.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/playback/BattleRandAwardRecords.h"
#include "game/battle/playback/BattleResultRecords.h"
#include "game/data/TextConvert.h"
#include "game/protocol/BattleRequestRecords.h"
#include "game/protocol/ReadMsg.h"
#include "game/protocol/WireFields.h"
#include "tools/sample/servers/SampleGameStrengthen.h"
#include "tools/sample/servers/SampleItemForm.h"
#include "tools/sample/tree/SampleRoleDialogs.h"
#include "tools/sample/tree/SampleTables.h"

using namespace sample;

namespace {

using Messages = std::vector<std::pair<uint16_t, nettest::Bytes>>;

constexpr uint8_t kAwardSet = 3;
constexpr uint8_t kDrawnCard = 4;
constexpr uint8_t kGranted = 5;
// Compared with the request's m_Step, not its m_Kind; every other step counts as the free draw.
constexpr uint8_t kPaidKind = 7;

// The table id follows from the item id, so item 81 gets 41081; a new item needs an id of its own
// within the two lists below.
SGLItemInfo AwardItem(unsigned long long id, int icon, const char* nameUtf8) {
  SGLItemInfo item;
  item.m_ItemID = id;
  item.m_ExcelID = 41000 + static_cast<uint32_t>(id);
  item.m_Kind = kItemKind_Equip;
  item.m_Icon = static_cast<uint32_t>(icon);
  item.m_StackCount = 1;
  item.m_Quality = 2;
  item.m_strName = UTF8ToGB18030(nameUtf8);
  return item;
}

// A battle result (35212) with its items in the full item form.
struct SServerBattleResult {
  // The order of the fields is the wire form: the item list sits between the mission's numbers and
  // the arena fields, so a field moved here shifts all that the client reads after it.
  void Serialize(CSerializer& ar) {
    SGodMission_Result& mission = m_Result.m_Mission;
    SerializeFields(ar, m_Result.m_Kind, m_Result.m_Won, mission.m_Exp, mission.m_Coins, mission.m_Value3,
                    mission.m_Cultivation, mission.m_Stars);
    auto count = static_cast<uint8_t>(mission.m_Items.size());
    ar << count;
    for (SGLItemInfo& item : mission.m_Items) WriteServerItem(ar, item);
    SerializeFields(ar, m_Result.m_Arena, m_Result.m_DeadWar, m_Result.m_StageID, m_Result.m_NoShow);
  }

  SGodBattle_Result m_Result;
};

// A card-flip reply (35219) with the set's items in the full item form.
struct SServerRandAward {
  void Serialize(CSerializer& ar) {
    SerializeFields(ar, m_Award.m_Kind, m_Award.m_Step);
    auto count = static_cast<int>(m_Award.m_Draw.m_Items.size());
    // The count goes out as an int here, while the battle result writes its count as a single
    // byte; the two forms must not be unified.
    ar << count;
    for (SGLItemInfo& item : m_Award.m_Draw.m_Items) WriteServerItem(ar, item);
    SerializeFields(ar, m_Award.m_Draw.m_Exp, m_Award.m_Draw.m_Silver, m_Award.m_CardIndex);
  }

  SBattleRandAward_GS_C m_Award;
};

std::vector<SGLItemInfo> WonItems() { return {AwardItem(81, kSwordIcon, "精钢剑"), AwardItem(82, kHelmetIcon, "铁盔")}; }

std::vector<SGLItemInfo> AwardSetItems() {
  return {AwardItem(91, kSwordIcon, "青锋剑"), AwardItem(92, kHelmetIcon, "铜盔"), AwardItem(93, kCoatIcon, "锦衣"),
          AwardItem(94, kSwordIcon, "玄铁剑")};
}

Messages StageWon() {
  SServerBattleResult won;
  won.m_Result.m_Kind = eGodBattle_Stage;
  won.m_Result.m_Won = 1;
  won.m_Result.m_StageID = static_cast<uint32_t>(kCampMission);
  SGodMission_Result& mission = won.m_Result.m_Mission;
  mission.m_Exp = kStageWinExp;
  mission.m_Cultivation = kStageWinCultivation;
  mission.m_Coins = kStageWinCoins;
  mission.m_Stars = 3;
  mission.m_Items = WonItems();
  return {{NMSG_GS_C_GodBattle_Result, ServerPayload(won)}};
}

// A given-up mission's answer: the player leaves the mission for the map.
Messages MissionLeft() {
  SServerBattleResult left;
  left.m_Result.m_Kind = eGodBattle_LeaveMission;
  left.m_Result.m_StageID = static_cast<uint32_t>(kCampMission);
  return {{NMSG_GS_C_GodBattle_Result, ServerPayload(left)}};
}

// The parameters cross the record's names: type goes into m_Kind and kind, the request's step, is
// echoed in m_Step. A request of kind 1 with step 7 thus comes back as type 4, step 7, with the
// paid card's index.
Messages RandAward(uint8_t type, uint8_t kind) {
  SServerRandAward reply;
  reply.m_Award.m_Kind = type;
  reply.m_Award.m_Step = kind;
  if (type == kAwardSet) {
    reply.m_Award.m_Draw.m_Items = AwardSetItems();
    reply.m_Award.m_Draw.m_Exp = kAwardExp;
    reply.m_Award.m_Draw.m_Silver = kAwardSilver;
  }
  if (type == kDrawnCard) reply.m_Award.m_CardIndex = kind == kPaidKind ? kPaidDrawCard : kFreeDrawCard;
  return {{NMSG_GS_C_BattleRandAward, ServerPayload(reply)}};
}

}  // namespace

SampleGmCommand AddSampleStageAward(nettest::SGameScript& script) {
  script.replies[NMSG_C_GS_BattleMissionBegin] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    S_C_GS_BattleMissionBegin finish;
    // An unreadable request or another mission gets an empty answer, which AddSampleAwardGains
    // takes as the sign that nothing was won.
    if (!ReadFromSerializeBufferEx(finish, msg.payload.data(), msg.payload.size(), "finish", __FILE__, __LINE__) ||
        finish.m_MissionID != static_cast<uint32_t>(kCampMission)) {
      return Messages();
    }
    return finish.m_Sweep == 0 ? MissionLeft() : StageWon();
  };
  script.replies[NMSG_C_GS_BattleRandAward] = [](nettest::SGameScript&, const nettest::SClientMsg& msg) {
    SBattleRandAward_C_GS request;
    if (!ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "draw", __FILE__, __LINE__)) {
      return Messages();
    }
    // The request's kinds 0, 1 and 2 become the reply types 3, 4 and 5; any other kind is left
    // unanswered.
    switch (request.m_Kind) {
      case 0:
        return RandAward(kAwardSet, request.m_Step);
      case 1:
        return RandAward(kDrawnCard, request.m_Step);
      case 2:
        return RandAward(kGranted, request.m_Step);
      default:
        return Messages();
    }
  };
  return [](nettest::SGameScript&, const std::string&) { return StageWon(); };
}

void AddSampleAwardGains(nettest::SGameScript& script, SampleBagGain gain) {
  // The card drawn last (free or paid), whose item the grant gives.
  auto drawn = std::make_shared<uint32_t>(kFreeDrawCard);
  // The present handler is copied into the capture before the entry is replaced, so the new one
  // can still call it.
  script.replies[NMSG_C_GS_BattleMissionBegin] = [finish = script.replies[NMSG_C_GS_BattleMissionBegin], gain](
                                                     nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    Messages answer = finish(current, msg);
    S_C_GS_BattleMissionBegin request;
    // The request is read again because the earlier handler returns only messages; a sweep of 0 is
    // the abort, which is answered but brings no gain.
    if (answer.empty() ||
        !ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "finish", __FILE__, __LINE__) ||
        request.m_Sweep == 0) {
      return answer;
    }
    // The silver is raised before the update is built, so the message carries the new total: a
    // purse of 1000 is reported as 1250.
    current.silver += kStageWinCoins;
    answer.push_back(SampleSilverUpdate(current, current.silver));
    for (auto& given : gain(current, WonItems())) answer.push_back(std::move(given));
    return answer;
  };
  script.replies[NMSG_C_GS_BattleRandAward] = [draw = script.replies[NMSG_C_GS_BattleRandAward], gain, drawn](
                                                  nettest::SGameScript& current, const nettest::SClientMsg& msg) {
    Messages answer = draw(current, msg);
    SBattleRandAward_C_GS request;
    if (answer.empty() ||
        !ReadFromSerializeBufferEx(request, msg.payload.data(), msg.payload.size(), "draw", __FILE__, __LINE__)) {
      return answer;
    }
    // This choice must match the one in RandAward, or the card shown and the card remembered would
    // differ.
    if (request.m_Kind == 1) *drawn = request.m_Step == kPaidKind ? kPaidDrawCard : kFreeDrawCard;
    const std::vector<SGLItemInfo> set = AwardSetItems();
    // The card index counts from 0, so the free draw's 2 picks the third item of the set, id 93.
    // An index at or past the set's size grants nothing.
    if (request.m_Kind == 2 && *drawn < set.size()) {
      for (auto& given : gain(current, {set[*drawn]})) answer.push_back(std::move(given));
    }
    return answer;
  };
}
